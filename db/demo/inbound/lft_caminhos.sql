-- Company 3 carries its own CT-e: its entity (79101, code 9101) is a carrier
-- that issues them, so "Inutiliza" of the CT-e centre starts on it.
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, id_entidade,
                                      gerar_conhecimento_transporte)
VALUES (96802, 'Frigorífico Demonstração Norte Ltda (frota própria)', '33222111000100', '33222111000100', 79101, 1);

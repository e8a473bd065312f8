-- ---- Multi CT-e: the load's CT-e imported as inbound invoices ----
-- Company 56's Multi CT-e parameters: the inbound category "Frete Multi
-- CT-e", the account "Fretes sobre vendas" (with cost centres) and its cost
-- object "Expedição Multi CT-e". "Resolve" on load list 1156 registers each
-- authorised CT-e among the received documents and hands it to the XML
-- mapping's save; any refusal is on the order's row (inbound list, "Multi
-- CTe" tab).
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao)
VALUES (97101, 'Frete Multi CT-e', 0, 0);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (97101, 56, 97101, 'Fretes sobre vendas', 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (97101, 'Expedição Multi CT-e', 1);
UPDATE korva_ven.parametros SET reduvizo_categoria = 97101, reduvizo_conta_contabil = 97101,
                                reduvizo_objeto_custo = 97101
 WHERE codigo_empresa = 56;

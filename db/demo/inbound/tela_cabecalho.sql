-- The inbound-invoice header of company 3: categories whose switches show
-- (freight, fixed-asset credit, cattle, a purchase that lists its documents),
-- the species and series of the firm's returns, two suppliers sharing one
-- CNPJ, a producer with two rural properties who also returns goods as a
-- customer, carriers for a CT-e (one inactive), a transport modality and a
-- free reception.
UPDATE korva_mat.categoria_nota_entrada SET ativa = 1, livro_fiscal = 1
 WHERE sequencial_categoria IN (9301, 9305);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              imprime_nota, imprime_nota_devolucao, ativa, frete, livro_fiscal,
                                              credito_icms_ativo_permanente, exige_ordem_compra_animais,
                                              informar_equipamento_item, relacionar_documentos,
                                              solicita_numero_recepcao, id_modelo_documento_efd)
VALUES (9311, 'Frete sobre compras', 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 57),
       (9312, 'Crédito de ICMS do ativo', 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1),
       (9313, 'Compra de gado com ordem', 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 55),
       (9314, 'Compra com documentos relacionados', 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 55);

UPDATE korva_ven.parametros
   SET especie_devolucao_saida = 'NFE', serie_devolucao_saida = '1',
       especie_materia_prima = 'NFE', serie_materia_prima = '1'
 WHERE codigo_empresa = 3;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa, id_pais)
VALUES (99321, 99321, 'Cerealista Irmãos Prado (matriz)', 'J', 1, 1),
       (99322, 99322, 'Cerealista Irmãos Prado (antiga)', 'J', 0, 1),
       (99323, 99323, 'Sebastião Ribeiro', 'F', 1, 1),
       (99324, 99324, 'Transportes Pantaneiro', 'J', 0, 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  endereco, situacao)
VALUES (9321, 99321, 'CEREALISTA IRMÃOS PRADO LTDA', 'Irmãos Prado', korva.demo_cnpj('445566770021'), 'J', 'MS',
        'Rua Pedro Celestino, 80', 'A'),
       (9322, 99322, 'CEREALISTA IRMÃOS PRADO LTDA (ANTIGA)', 'Irmãos Prado', korva.demo_cnpj('445566770021'), 'J',
        'MT', 'Av. Getúlio Vargas, 12', 'A'),
       (9323, 99323, 'SEBASTIÃO RIBEIRO', 'Sítio Ribeiro', '12345678909', 'F', 'MS', 'Estrada do Taquaral, km 8',
        'A');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, uf)
VALUES (9323, 99323, 'SEBASTIÃO RIBEIRO', 'Sítio Ribeiro', '12345678909', 'MS');
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (9321, 'Aquidauana', 'MS') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.v_propriedade_rural (id_propriedade_rural, descricao, codigo_cidade, id_entidade,
                                           inscricao_produtor, endereco)
VALUES (9321, 'Sítio Ribeiro', 9321, 99323, '283000111', 'Estrada do Taquaral, km 8'),
       (9322, 'Fazenda Boa Esperança', 9321, 99323, '283000222', 'Rodovia MS-450, km 31');

-- The CT-e issuer Serra Azul is itself a registered carrier.
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa)
VALUES (9321, 'TRANSPORTES SERRA AZUL', 99303, 'QAB4C21', 'MS'),
       (9322, 'TRANSPORTES PANTANEIRO (INATIVA)', 99324, 'HTR2B10', 'MT');
INSERT INTO korva_mat.modalidade_transporte (codigo_modalidade_transporte, descricao, utiliza_placa)
VALUES (9321, 'Rodoviário', 1), (9322, 'Retirada pelo cliente', 0) ON CONFLICT DO NOTHING;

-- A reception of Embalagens Pantanal no invoice took yet.
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota, serie,
                                        id_entidade, tipo_documento, numero_romaneio)
VALUES (9321, 3, CAST(korva.sysdate() AS date) - 2, 88321, '1', 99302, 'N', 77321);

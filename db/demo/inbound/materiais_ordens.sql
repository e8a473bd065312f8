-- ---- The imported document's materials, purchase orders and what a category demands ----
-- Laticínios Vale Verde (supplier 9461) of company 3: its cheese and the
-- carrier's components become usable materials with their units; the butter
-- MT-02 of NF-e 7461 has no material yet: "Manteiga de primeira" (96501) is
-- the one to give it, "Manteiga antiga" (96502) is blocked. Two stock
-- locations hold them; two open orders of the supplier: 2026/96501 through a
-- purchase request of direct application, 2026/96502 a direct order with its
-- own cost split. For the other boxes: an occurrence report of the supplier
-- as a customer, an animal order and a contract with a title pending.
UPDATE korva_mat.material SET situacao = 'D' WHERE codigo_material IN (94611, 94612, 94613);
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)
VALUES (96501, 3, 'Câmara de laticínios', 1), (96502, 3, 'Depósito seco', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta,
                                codigo_almoxarifado, codigo_produto_importacao)
VALUES (96501, 'Manteiga de primeira', 'KG', 'D', 0, 96501, 'MT-02'),
       (96502, 'Manteiga antiga', 'KG', 'B', 0, 96501, NULL);
UPDATE korva_mat.material SET codigo_almoxarifado = 96501 WHERE codigo_material = 94611;
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
VALUES (94611, 'KG', 1), (94612, 'UN', 1), (94613, 'UN', 1), (96501, 'KG', 1), (96501, 'CX', 10), (96502, 'KG', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material)
VALUES (3, 96501, 94611), (3, 96501, 96501), (3, 96502, 96501)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo)
VALUES (96501, 'Insumos de laticínios', 1), (96502, 'Manutenção de câmaras', 1);
-- The same accounts in the company's chart, which the distribution's account check reads.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (96511, 3, 96501, 'Insumos de laticínios'), (96512, 3, 96502, 'Manutenção de câmaras');
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (96501, 'Fábrica', 1);
INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 96501);
INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
                                    codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada,
                                    aprovado, direta, ano_processo, numero_processo, forma_pagamento)
VALUES (2026, 96501, 'OC-96501', 3, 9461, CAST(korva.sysdate() AS date) - 20, CAST(korva.sysdate() AS date) + 5,
        240, 1, 'S', 0, 2026, 96501, '28 dias'),
       (2026, 96502, 'OC-96502', 3, 9461, CAST(korva.sysdate() AS date) - 15, CAST(korva.sysdate() AS date) - 2,
        740, 1, 'S', 1, NULL, NULL, '30/60 dias');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   quantidade_recebida, codigo_unidade_medida, valor_unitario, valor_total, aprovado,
                                   tipo_aplicacao)
VALUES (96501, 2026, 96501, 96501, 20, 0, 'KG', 12, 240, 1, NULL),
       (96502, 2026, 96502, 94611, 40, 0, 'KG', 18.5, 740, 1, 'E');
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, ano_processo, numero_processo,
                                          codigo_material, tipo, codigo_almoxarifado, codigo_empenho,
                                          codigo_objeto_custo)
VALUES (96501, 96501, 2026, 96501, 96501, 2, 96502, 96501, 96501);
INSERT INTO korva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo,
                                         valor)
VALUES (96501, 96502, 96501, 96501, 500), (96502, 96502, 96502, NULL, 240);

-- Categories for the other boxes of the screen.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              solicitar_boletim_ocorrencia, exige_ordem_compra_animais,
                                              contrato_despesa)
VALUES (96501, 'Devolução de laticínios', 0, 1, 1, 0, 0), (96502, 'Compra de gado em pé', 0, 0, 0, 1, 0),
       (96503, 'Despesa de contrato', 0, 0, 0, 0, 1);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)
VALUES (96501, 99461, 'LATICÍNIOS VALE VERDE LTDA', korva.demo_cnpj('445566770045'), 'SP');
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido, codigo_cliente,
                                              codigo_empresa, operacao, nota_entrada, gera_recepcao_fisica)
VALUES (96501, CAST(korva.sysdate() AS date) - 3, 96501, 96501, 3, 'P', 0, 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_pedido, quantidade)
VALUES (96501, 96501, 96501, 5);
INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf)
VALUES (96501, 'Pecuarista Campo Bom', 'F', '96501000191', 'MS');
INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (96501, 96501);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, id_entidade, descricao)
VALUES (96501, 96501, 96501, 'Fazenda Campo Bom');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao)
VALUES (96501, 96501, 18500, CAST(korva.sysdate() AS date) - 4);
INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao) VALUES (96501, 'Manutenção');
INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, descricao)
VALUES (96501, 96501, 3, 9461, 'Manutenção das câmaras frias');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato,
                                    numero_titulo, data_emissao, data_vencimento, valor)
VALUES (96501, 3, 9461, 96501, 'MAN-01', CAST(korva.sysdate() AS date) - 10, CAST(korva.sysdate() AS date) + 20, 980);

-- Company 3's invoice 96801 of Pecuária Três Lagoas, for the list's prints:
-- three items on two purchase orders (one approved by the supervisor's
-- special authority, one by a normal authority), a customer and a carrier
-- for the print options, a second company to send the listing to.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              imprime_nota, imprime_nota_devolucao, ativa, id_modelo_documento_efd)
VALUES (96801, 'Compra de insumos', 0, 0, 0, 0, 1, 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
VALUES (96801, 'RAÇÃO DE CONFINAMENTO', 'KG', 'N'), (96802, 'SAL PROTEINADO', 'KG', 'N'),
       (96803, 'BRINCO DE IDENTIFICAÇÃO', 'UN', 'N');
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
VALUES (3, 93, 96801, 1), (3, 93, 96802, 1), (3, 93, 96803, 1);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social)
VALUES (96801, 'TRANSPORTES CAMPO NORTE LTDA');

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, codigo_cliente, total_produtos, valor_total,
                                    id_modelo_documento_efd)
VALUES (96801, 96801, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2,
        96801, 1, 9301, 91341, 3315, 3315, 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conferida, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario)
VALUES (9680101, 96801, 96801, 93, 'KG', 'KG', 2000, 2000, 1980, 1.35, 2700, 2700, 1.35),
       (9680102, 96801, 96802, 93, 'KG', 'KG', 300, 300, 300, 1.80, 540, 540, 1.80),
       (9680103, 96801, 96803, 93, 'UN', 'UN', 50, 50, 50, 1.50, 75, 75, 1.50);

-- Purchasing's orders, their authorities and buyers.
INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
                                    tipo_alcada, sequencial_alcada)
VALUES (2026, 96801, 3, 9301, 'E', 96801), (2026, 96802, 3, 9301, 'N', 96802);
INSERT INTO korva_mat.usuario_alcada_especial (sequencial_alcada, usuario) VALUES (96801, 'SUPERVISOR');
INSERT INTO korva_mat.usuario_alcada (sequencial_alcada, usuario) VALUES (96802, 'DEMO');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
                                   quantidade, usuario)
VALUES (96801, 2026, 96801, 96801, 2000, 'MARCOS'), (96802, 2026, 96802, 96802, 300, 'JULIANA'),
       (96803, 2026, 96802, 96803, 50, 'JULIANA');
INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada, ano_ordem_compra,
                                             numero_ordem_compra)
VALUES (96801, 96801, 2026, 96801), (96802, 96801, 2026, 96802);

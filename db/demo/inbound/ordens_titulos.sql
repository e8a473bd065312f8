-- Inbound invoices' purchase orders and payable titles of company 3: two open
-- orders of the supplier group Agropecuária Rio Verde (head office and
-- branch) for invoice 4131 of the branch, the branch's advances (one
-- settled, one not), and Serra Azul's freight invoice 4132 whose carrier
-- plan makes 30 % and 70 % titles at once.
UPDATE korva.config_korva SET gerar_item_entrada = 1, utiliza_fechamento_fin_frete = 1;
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, considera_desc_oc_ne)
VALUES (3, 96, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET sequencial_especie_default = 96, considera_desc_oc_ne = 1;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
VALUES (99331, 99331, 'Agropecuária Rio Verde', 'J', 1), (99332, 99332, 'Agropecuária Rio Verde - Filial', 'J', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, cgc_matriz,
                                  tipo_pessoa, uf, situacao)
VALUES (9331, 99331, 'AGROPECUÁRIA RIO VERDE LTDA', 'Rio Verde', korva.demo_cnpj('445566780001'), NULL, 'J', 'MS', 'A'),
       (9332, 99332, 'AGROPECUÁRIA RIO VERDE LTDA - FILIAL', 'Rio Verde Filial', korva.demo_cnpj('445566780002'),
        korva.demo_cnpj('445566780001'), 'J', 'MS', 'A');

INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao)
VALUES (9131, '30/60 dias da entrega');
INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra) VALUES (9131);
INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
                                                 id_condicao_pagamento_compra)
VALUES (9131, 9131, 9331, 9131);
INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
                                    codigo_fornecedor, data_emissao, codigo_indice, id_cotacao_compra, forma_pagamento,
                                    valor_total, valor_descontos, ipi, valor_acrescimos, enviada, aprovado)
VALUES (2026, 4131, 'OC-4131', 3, 9331, CAST(korva.sysdate() AS date) - 4, 1, 9131, NULL, 770, 0, 0, 0, 1, 'S'),
       (2026, 4132, 'OC-4132', 3, 9332, CAST(korva.sysdate() AS date) - 3, 1, NULL, 'À vista', 105, 0, 0, 0, 1, 'S');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   quantidade_recebida, codigo_unidade_medida, codigo_almoxarifado, valor_unitario,
                                   valor_total, aprovado)
VALUES (94131, 2026, 4131, 9402, 100, 0, 'UN', 93, 3.50, 350, 1),
       (94132, 2026, 4131, 9403, 200, 0, 'KG', 93, 2.10, 420, 1),
       (94133, 2026, 4132, 9403, 50, 0, 'KG', 93, 2.10, 105, 1);

-- 4131: the branch's purchase, no order linked yet.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total)
VALUES (9431, 4131, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 9310, 1,
        9332, 0, 0);
-- The branch's advances: 200.00 settled, 150.00 not yet.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                    numero_titulo, data_emissao, data_vencimento, valor, valor_pago, data_baixa, origem,
                                    sequencial_especie_titulo, codigo_indice, numero_titulo_banco, usuario_criacao)
VALUES (99131, 3, 3, 9332, 'ADT-9131', CAST(korva.sysdate() AS date) - 20, CAST(korva.sysdate() AS date) - 15, 200, 200,
        CAST(korva.sysdate() AS date) - 15, 'A', 96, 1, '.', 'DEMO'),
       (99132, 3, 3, 9332, 'ADT-9132', CAST(korva.sysdate() AS date) - 5, CAST(korva.sysdate() AS date) + 5, 150, 0,
        NULL, 'A', 96, 1, '.', 'DEMO');

-- 4132: Serra Azul's freight, its carrier paid 30 % now and 70 % in 30 days.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              frete, imprime_nota, id_modelo_documento_efd, sequencial_especie_titulo,
                                              obrigatorio_titulo_pagar)
VALUES (9331, 'Frete com parcelas do transportador', 0, 0, 1, 0, 1, 96, 1);
INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) VALUES (9131, '30/70');
INSERT INTO korva_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
                                                  percentual, dias_vencimento)
VALUES (91311, 9131, 1, 30, 0), (91312, 9131, 2, 70, 30);
UPDATE korva_ven.transportadora SET id_transp_parametros_regras = 9131 WHERE sequencial_transportadora = 9321;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (9131, 'Fretes sobre compras')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total)
VALUES (9432, 4132, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 9331, 1,
        9303, 1000, 1000);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor)
VALUES (9432, 9432, 9131, 1000);

-- Stock and reservations of the order lines: product 603 (liver, boxes of
-- 10 kg) stored in company 4's cold rooms: two pallets in the selling room
-- "Câmara 1", a pallet in the picking room and two boxes still within the
-- 24 h of incubation. On order 25720's line of 603 "Critério Expedição"
-- reserves pallets and boxes of them and takes FIFO / FEFO criteria; "Geral"
-- shows the commercial stock. The FIFO campaign "Giro de estoque - Alcatra"
-- is company 4's for agent 10 on "Tabela Geral".
UPDATE korva_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE username IN ('DEMO', 'SUPERVISOR');
UPDATE korva_ven.produto SET tempo_incubacao = 24, principal = 1 WHERE sequencial_produto IN (601, 602, 603, 604);
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
VALUES (40, 4, 'Câmaras frias') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado, nao_disponivel_venda)
VALUES (401, 'C1', 'Câmara 1', 40, 0), (402, 'SEP', 'Separação', 40, 0);
INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao)
VALUES (4011, 401, 'C1-A01'), (4012, 401, 'C1-A02'), (4021, 402, 'SEP-01');
UPDATE korva_ven.parametros SET almoxarifado_padrao = 40, id_camara_separacao = 402 WHERE codigo_empresa = 4;
INSERT INTO korva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado)
VALUES (7001, 'C', 4011), (7002, 'C', 4012), (7003, 'C', 4021), (7004, 'C', 4012);
-- Boxes 90001-90010: three and two on the selling pallets (produced three
-- and two days ago), three in the picking room, two of today's production.
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,
                                    data_validade, quantidade, peso_liquido)
SELECT 90000 + n, 90000 + n, 603,
       CASE WHEN n <= 3 THEN 7001 WHEN n <= 5 THEN 7002 WHEN n <= 8 THEN 7003 ELSE 7004 END,
       CASE WHEN n <= 3 THEN dia - interval '3 days' WHEN n <= 8 THEN dia - interval '2 days'
            ELSE korva.sysdate() - interval '2 hours' END,
       dia + interval '60 days', 1, 10
  FROM korva.demo_carga, generate_series(1, 10) n;

UPDATE korva_ven.campanha_fifo c
   SET codigo_empresa = 4, data_vigencia_inicial = c.data_inicial, data_vigencia_final = c.data_final
 WHERE c.id_campanha_fifo = 1;
INSERT INTO korva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto) VALUES (1, 602);
INSERT INTO korva_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) VALUES (1, 10);
INSERT INTO korva_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (1, 901);

-- An indirect export: category 41 "Venda Exportação Indireta" of company 4
-- and an inbound invoice of operation 1501 bought for export, 500 kg of
-- liver (material 6603) still to export.
-- Order 25735 of it sells 50 kg of 603; its "Exportação" tab takes the invoice.
CREATE TEMPORARY TABLE categoria_exportacao AS
  SELECT * FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido = 1;
UPDATE categoria_exportacao SET sequencial_categoria_pedido = 41, descricao = 'Venda Exportação Indireta',
                                sub_operacao = 'EXP', venda_exportacao_indireta = 1;
INSERT INTO korva_ven.categoria_pedido SELECT * FROM categoria_exportacao;
DROP TABLE categoria_exportacao;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                              sequencial_categoria_pedido, codigo_cliente, codigo_representante, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, sequencial_regiao_venda, codigo_modalidade_frete,
                              data_emissao, data_entrega, data_criacao, usuario_digitacao, usuario_criacao,
                              desconto_promocional, valor_total)
SELECT 5735, 4, 25735, 'E', 0, 1, 41, 2, 10, 901, 901, 1, 0, dia, dia + interval '2 days', dia + interval '12 hours',
       'DEMO', 'DEMO', 0, 750
  FROM korva.demo_carga;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_original, valor_unitario, valor_unitario_tabela, valor_unitario_minimo,
                                   modo_embarque, tipo_unidade_medida, expedido, permite_carregar_producao_dia,
                                   id_campanha_fifo, desconto)
VALUES (5735, 5735, 603, 50, 50, 15.0, 15.0, 14.0, 'B', 'P', 0, 1, 0, 0);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (4501, 'Trading Exportadora Sul')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_fornecedor,
                                    data_entrada, codigo_empresa)
SELECT 45001, 3120, '1', 'NFE', 4501, dia - interval '5 days', 4 FROM korva.demo_carga;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    codigo_natureza_operacao, unidade_entrada)
VALUES (45001, 45001, 6603, 500, 1501, 'KG');

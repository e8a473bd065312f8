-- Orders for the " Romaneio " and " Expedição " tabs: three shipped orders
-- waiting for a load list (two freight modalities, two regions) and one
-- approved order whose items are still being shipped without reader.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_modalidade_frete,
                                sequencial_regiao_venda, data_emissao, data_entrega, valor_total, expedido)
  VALUES (5701, 1, 25701, 'A', 1, 1, 2, 0, 1, hoje - interval '1 day', hoje + interval '1 day', 1375, 1),
         (5702, 1, 25702, 'A', 1, 1, 3, 0, 1, hoje - interval '1 day', hoje + interval '1 day', 825, 1),
         (5703, 1, 25703, 'A', 1, 1, 4, 1, 2, hoje, hoje + interval '2 days', 1100, 1),
         (5704, 1, 25704, 'A', 1, 1, 3, 0, 1, hoje, hoje + interval '1 day', 990, 0);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5701, 5701, 601, 50, 50, 50, 50, 50, 50, 50, 27.5, 'B', 'P', 1),
         (5702, 5702, 602, 30, 30, 30, 30, 30, 30, 30, 27.5, 'B', 'P', 1),
         (5703, 5703, 601, 40, 40, 40, 40, 40, 40, 40, 27.5, 'B', 'P', 1),
         (5704, 5704, 601, 20, 20, 20, 20, 20, 0, 0, 27.5, 'B', 'P', 0),
         (5705, 5704, 602, 16, 16, 16, 16, 16, 0, 0, 27.5, 'B', 'P', 0);
END $$;

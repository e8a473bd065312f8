-- ---- Shipped boxes moved to the order that replaces a cancelled invoice ----
-- Order 1201 of company 3's load list 1200 was shipped by reader in four
-- labelled boxes of traseiro (product 1); order 1211, still open in a load
-- list of its own, replaces it. Cancelling NF-e 1201 for "Novo Faturamento"
-- with 1211 as destination moves the four boxes ("Transferir Expedição");
-- leaving the cancellation without confirming brings them back.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, expedido, observacoes)
  VALUES (1210, 3, hoje + interval '8 hours', 'A', 0, 'Carga 1210 - refaturamento da NF-e 1201');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                valor_total)
  VALUES (1211, 3, 41211, 1210, 'A', 1, 30, 13, hoje, 1150);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_faturar, quantidade_peso, valor_unitario, tipo_unidade_medida,
                                     peso_medio_estoque)
  VALUES (1211, 1211, 1, 4, 0, 0, 11.50, 'U', 25);
  INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, id_lote,
                                          numero_lote, numero_caixa, data_producao, data_movimentacao, peso,
                                          peso_embalagem, quantidade, liberado)
  SELECT 1200 + c, 1201, 1, 'L' || (1200 + c), 'LT-1201', '0012010' || c, hoje - interval '3 days',
         hoje - interval '1 day', 24.5 + c, 0.8, 1, 1
    FROM generate_series(1, 4) c;
  INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, numero_caixa, codigo_sif)
  SELECT 1200 + c, '0012010' || c, 1234 FROM generate_series(1, 4) c;
END $$;

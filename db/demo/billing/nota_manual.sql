-- A load list distributed by hand: 1080, ready for "Faturar" on the demo's
-- day, two orders of the same cuts marked for distribution (DISTRIBUIR 'C').
-- Its run asks "Deseja distribuir?", and Yes (or "Dis&tribuir") opens the
-- manual invoices, where the representative's customers share its boxes.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
                                  distribuir, horario_saida, data_fechamento_frete, observacoes)
  VALUES (1080, 1, hoje + interval '8 hours', hoje, 'A', 'ABC1D23', 'MS', 'L-5580', 0, 1, 'C', '08:15', hoje,
          'Carga 80 - distribuir entre os clientes do agente');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento)
  VALUES (5801, 1, 25801, 1080, 'A', 1, 1, 1, 10, 0, hoje - interval '1 day', hoje, 3700, 1),
         (5802, 1, 25802, 1080, 'A', 1, 1, 2, 10, 0, hoje - interval '1 day', hoje, 2220, 2);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario, expedido)
  VALUES (5801, 5801, 1, 8, 8, 8, 200, 18.5, 1), (5802, 5802, 1, 6, 6, 6, 120, 18.5, 1);
  -- One box per unit shipped.
  INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                          quantidade, peso, peso_embalagem, distribuido)
  SELECT 58000 + i.sequencial_item_pedido % 10 * 100 + g, i.sequencial_item_pedido, 1,
         'L' || to_char(hoje, 'YYMMDD') || '-' || i.sequencial_item_pedido || '-' || g, 1,
         i.quantidade_peso / i.quantidade + 0.6, 0.6, 0
    FROM korva_ven.item_pedido i, generate_series(1, 8) g
   WHERE i.sequencial_item_pedido IN (5801, 5802) AND g <= i.quantidade;
END $$;
-- The customers the representative serves, with their trade names.
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT codigo_cliente, 10 FROM korva_fin.cliente WHERE uf = 'MS' ON CONFLICT DO NOTHING;
UPDATE korva_ven.entidade e SET fantasia = c.nome_fantazia
  FROM korva_fin.cliente c WHERE c.id_entidade = e.id_entidade AND e.fantasia IS NULL;

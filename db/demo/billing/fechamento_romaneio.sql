-- A pending load list to close on the closing screen: 1060, two orders of
-- two items each shipped without reader, with no freight (modality 9), so
-- that typing the shipped quantities and weights and the seal, then
-- "&Fechar Romaneio", makes it ready to invoice.
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
VALUES (601, '601', 'Picanha resfriada', 'KG', 1.25),
       (602, '602', 'Alcatra resfriada', 'KG', 1.5);
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, codigo_modalidade_frete, sequencial_regiao_venda, observacoes)
  VALUES (1060, 1, hoje + interval '8 hours', hoje, 'A', 'QWE4R56', 'MS', 9, 1, 'Carga 60 - retira no balcão');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento,
                                expedido)
  VALUES (5601, 1, 25601, 1060, 'A', 1, 1, 2, 9, hoje - interval '1 day', hoje, 1650, 1, 1),
         (5602, 1, 25602, 1060, 'A', 1, 1, 4, 9, hoje - interval '1 day', hoje, 1100, 2, 1);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_faturar, valor_unitario, modo_embarque,
                                     tipo_unidade_medida, expedido)
  VALUES (5601, 5601, 601, 40, 40, 40, 27.5, 'B', 'P', 1),
         (5602, 5601, 602, 20, 20, 20, 27.5, 'B', 'P', 1),
         (5603, 5602, 601, 24, 24, 24, 27.5, 'B', 'P', 1),
         (5604, 5602, 602, 16, 16, 16, 27.5, 'B', 'P', 1);
END $$;

-- The exit time is typed at the gate, before the run asks for it: 1060
-- invoices once closed.
UPDATE korva_ven.romaneio SET horario_saida = '10:30' WHERE sequencial_romaneio = 1060;

-- The plant's invoicing run: a production NF-e environment without NF-e
-- issue of its own, and the sales category's species and series.
UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1, utiliza_nfe = 0 WHERE codigo_empresa = 1;
UPDATE korva_ven.categoria_pedido SET especie = 'NFE', serie = '1' WHERE especie IS NULL;

-- Two load lists ready for the run on the demo's day: 1005 with its child
-- 1020, and 1050 of two orders without a child. The sales category asks no
-- tax-status consultation, every order has the category and priced items,
-- the exit times are typed and the freight of modality 0 is closed.
UPDATE korva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = 1;
UPDATE korva_ven.parametros SET hora_saida_faturamento = 1, fechamento_frete_faturamento = 1 WHERE codigo_empresa = 1;
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
                                  codigo_veiculo, codigo_motorista, codigo_entregador, sequencial_regiao_venda,
                                  valor_frete, observacoes)
  VALUES (1050, 1, hoje + interval '7 hours 30 minutes', hoje, 'A', 'XYZ9K87', 'MS', 'L-5510', 0, 1, 2, 101, 102, 1,
          0.12, 'Carga 50 - entrega até as 16h');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento)
  VALUES (5101, 1, 25101, 1050, 'A', 1, 1, 2, 0, hoje - interval '1 day', hoje, 2220, 1),
         (5102, 1, 25102, 1050, 'A', 1, 1, 4, 0, hoje - interval '1 day', hoje, 1480, 2);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                     quantidade_peso, expedido)
  VALUES (5101, 5101, 12, 12, 300, 1), (5102, 5102, 8, 8, 200, 1);
END $$;
UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 1
 WHERE sequencial_romaneio IN (1005, 1020, 1050) AND sequencial_categoria_pedido IS NULL;
UPDATE korva_ven.item_pedido SET valor_unitario = 185
 WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio IN (1005, 1020, 1050));
UPDATE korva_ven.romaneio SET horario_saida = '07:45', data_fechamento_frete = data
 WHERE sequencial_romaneio IN (1005, 1020, 1050);

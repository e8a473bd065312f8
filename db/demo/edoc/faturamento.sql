-- ---- From a load list to an authorised NF-e ----
-- Company 3's load list 1089 of today is apt: its truck, seal and carrier are
-- in, and its two orders ship cuts by weight to Supermercado Exemplo (Campo
-- Grande, on 30 days) and to Rede Carne Nobre (São Paulo, cash). "Faturar"
-- makes the invoices, their titles and their NF-e written whole; "&eDoc"
-- opens the centre on the load list, "Envia" sends both to the demo manager,
-- which checks them as the authority does and authorises them, and "Preview"
-- shows the DANFE it serves.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
                                  observacoes)
  VALUES (1089, 3, hoje + interval '8 hours', hoje, 'A', 'QAZ8E89', 'MS', 'L-8900', 0, 1,
          'Carga 89 - faturar e autorizar pelo gerenciador e-Doc');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, sequencial_condicao_pagamento,
                                codigo_cliente, codigo_modalidade_frete, data_emissao, data_entrega, valor_total,
                                ordem_carregamento)
  VALUES (8901, 3, 38901, 1089, 'A', 1, 30, 8502, 13, 0, hoje - interval '1 day', hoje, 4364.25, 1),
         (8902, 3, 38902, 1089, 'A', 1, 30, 8501, 3, 0, hoje - interval '1 day', hoje, 2775.00, 2);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_faturar, quantidade_peso, quantidade_peso_bruto, valor_unitario,
                                     expedido)
  VALUES (8901, 8901, 1, 6, 150, 150, 159, 18.50, 1),
         (8902, 8901, 2, 4, 97.5, 97.5, 103.5, 16.30, 1),
         (8903, 8902, 3, 5, 125, 125, 132.5, 22.20, 1);
END $$;

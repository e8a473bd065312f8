-- ---- A returned order whose shipped boxes go to the re-invoicing order ----
-- Brasa Viva's order 97607 (NF 7607, title 7607-1) was shipped by reader in
-- seven labelled boxes: four of picanha, three of alcatra. Returned whole as a
-- "Refaturamento" ("Integral"), the wizard's new order takes its boxes on the
-- export page: "Exportação dos Produtos Expedidos" moves all of them after
-- asking; with CALCULO_FATURAMENTO "METODO_E" the page also offers
-- "Exportação dos Produtos - Manual", where the shipped quantities are typed.
DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                data_emissao, valor_total, usuario_digitacao, mercado)
  VALUES (97607, 1, 97607, 97601, 'F', 1, 1, 97601, 97601, 97601, 901, 1, hoje - interval '6 days', 2400.00,
          'DEMO', 'I');
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     valor_total, expedido, tipo_unidade_medida, unidade_medida_faturamento,
                                     quantidade_faturamento, valor_unitario_faturamento, valor_unitario_tabela,
                                     desconto)
  VALUES (97607, 97607, 601, 30, 30, 4, 30, 54.00, 1620.00, 1, 'P', 'KG', 30, 54.00, 50.00, 0),
         (97608, 97607, 602, 19.5, 19.5, 3, 19.5, 40.00, 780.00, 1, 'P', 'KG', 19.5, 40.00, 37.50, 0);
  INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, id_lote,
                                          numero_lote, numero_caixa, data_producao, data_movimentacao, peso,
                                          peso_embalagem, quantidade, liberado)
  SELECT 97610 + c, CASE WHEN c <= 4 THEN 97607 ELSE 97608 END, CASE WHEN c <= 4 THEN 601 ELSE 602 END,
         'L' || (97610 + c), 'LT-97607', '0097607' || c, hoje - interval '8 days', hoje - interval '6 days',
         CASE WHEN c <= 4 THEN 7.5 ELSE 6.5 END, 0.6, 1, 1
    FROM generate_series(1, 7) c;
  INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, numero_caixa, codigo_sif)
  SELECT 97610 + c, '0097607' || c, 1234 FROM generate_series(1, 7) c;

  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                    codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_transportadora,
                                    sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                    placa_veiculo)
  VALUES (97607, 1, 'F', 'G', 7607, 'NF', '1', 97601, 97607, 97601, 1, 1, hoje - interval '5 days',
          hoje - interval '5 days', 2400.00, 2400.00, 'RBV2C31');
  INSERT INTO korva_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_produto,
                                         quantidade, quantidade_caixa, valor_unitario, valor_total, valor_desconto,
                                         valor_icms_st)
  VALUES (97607, 97607, 601, 30, 4, 54.00, 1620.00, 0, 0), (97608, 97607, 602, 19.5, 3, 40.00, 780.00, 0, 0);

  INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
     sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
     sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
     data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
  VALUES (97607, 1, 1, 97601, 97601, 1, 'BL', 1, 1, 237, 1, '7607-1', '00000097607', hoje - interval '5 days',
          hoje + interval '25 days', hoje + interval '25 days', 2400.00, 0, 1, 'F', 0, 2, 0.79, 'DEMO');
  INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                       sequencial_pedido, sequencial_nota_saida)
  VALUES (97607, 97607, 97607, 97607);
END $$;
SELECT setval('korva_fin.sq_titulo_receber',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber),
                       (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber))::bigint);

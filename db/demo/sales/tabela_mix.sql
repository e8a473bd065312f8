-- Price releases from an order and by product, company 4: "Tabela Mix" (6)
-- sells by the order's total quantity and its price varies by the units
-- sold (50, 100, above); order 25730 of customer 2 plans 100 units and its
-- lines reach 98.5, so 2 are still missing until "&Calcular" takes 98.
-- Picanha (601) and Alcatra (602) are the sheet's standard products; the
-- supervisor may release outside the bands.
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco,
                                    tipo_qtde_negociada, variacao_unidade_vendida, id_tipo_tabela, cancelado,
                                    codigo_empresa)
VALUES (906, 'Tabela Mix', 6, 'UN', 'P', 1, 1, 0, 4) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
VALUES (906, 10) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, faixa1, faixa2,
                                  faixa3, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3)
VALUES (906, 601, 28.0, 26.5, 50, 100, NULL, 0, -0.5, -1.0),
       (906, 602, 30.0, 28.4, 50, 100, NULL, 0, -0.5, -1.0),
       (906, 604, 24.5, 23.2, 50, 100, NULL, 0, -0.5, -1.0)
ON CONFLICT DO NOTHING;
UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = 'SUPERVISOR';
INSERT INTO korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
SELECT nextval('korva_ven.sq_liberacao_preco_produto'), p FROM (VALUES (601), (602)) v (p);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                sequencial_regiao_venda, codigo_modalidade_frete, data_emissao, data_entrega,
                                data_criacao, usuario_digitacao, usuario_criacao, desconto_promocional, valor_total,
                                quantidade_prevista)
  VALUES (5730, 4, 25730, 'E', 0, 1, 1, 2, 10, 906, 901, 1, 0, hoje, hoje + interval '2 days',
          hoje + interval '13 hours', 'DEMO', 'DEMO', 0, 3598.58, 100);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, valor_unitario, valor_unitario_tabela, valor_unitario_minimo,
                                     modo_embarque, tipo_unidade_medida, expedido, permite_carregar_producao_dia,
                                     id_campanha_fifo, desconto)
  VALUES (5730, 5730, 601, 50, 50, 28.0, 28.0, 26.5, 'L', 'U', 0, 1, 0, 0),
         (5731, 5730, 602, 30, 30, 30.0, 30.0, 28.4, 'L', 'U', 0, 1, 0, 0),
         (5732, 5730, 604, 18.5, 18.5, 24.5, 24.5, 23.2, 'L', 'U', 0, 1, 0, 0);
END $$;

-- The price terms of company 4's orders: on order 25720 the agent may take
-- "Tabela Geral" (1, one price for every condition), "Tabela Prazo" (2, by
-- condition: 28 and 42 days), "Tabela Atacado" (3, prices per condition:
-- 42 days only) and not "Tabela Suspensa" (4, blocked since yesterday);
-- customer 3 has a table of its own (5). Picanha has a maximum price.
UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN' WHERE sequencial_tabela_preco = 901;
INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (902, 42, '42 dias') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela,
                                        quantidade_dias)
VALUES (9901, 901, 1, 28), (9902, 902, 1, 42) ON CONFLICT DO NOTHING;
UPDATE korva_fin.cliente SET sequencial_situacao_cliente = 901 WHERE sequencial_situacao_cliente IS NULL;
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
VALUES (901, 901), (901, 902) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco,
                                    tipo_qtde_negociada, variacao_unidade_vendida, id_tipo_tabela, cancelado)
VALUES (902, 'Tabela Prazo', 2, 'CA', 'I', 0, 1, 0), (903, 'Tabela Atacado', 3, 'CO', 'I', 0, 1, 0),
       (904, 'Tabela Suspensa', 4, 'UN', 'I', 0, 1, 0), (905, 'Tabela Cliente 3', 5, 'UN', 'I', 0, 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
VALUES (901, 10), (902, 10), (903, 10), (904, 10) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (3, 905)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento)
VALUES (902, 901), (902, 902) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao)
SELECT 904, dia - interval '10 days', 'L' FROM korva.demo_carga
UNION ALL SELECT 904, dia - interval '1 day', 'B' FROM korva.demo_carga
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco,
                                  preco_minimo)
SELECT t.sequencial_tabela_preco, i.sequencial_produto, c.condicao, i.preco * t.fator, i.preco_minimo * t.fator
  FROM korva_ven.item_preco i
  CROSS JOIN (VALUES (902, 1.04), (903, 0.97), (904, 1.0), (905, 0.95)) t (sequencial_tabela_preco, fator)
  CROSS JOIN LATERAL (SELECT CASE WHEN t.sequencial_tabela_preco = 903 THEN 902 ELSE 0 END condicao) c
 WHERE i.sequencial_tabela_preco = 901
ON CONFLICT DO NOTHING;
UPDATE korva_ven.item_preco SET preco_maximo = 32 WHERE sequencial_tabela_preco = 901 AND sequencial_produto = 601;

-- Price releases of company 4 for customer 2 and agent 10 on "Tabela Geral":
-- Costela (605) released today at 20,5000 (a new line on order 25720 takes
-- it), Picanha (601) above its maximum for the week, Cupim (604) yesterday
-- only. Order 25712 still waits for the release it asked for. DEMO releases
-- up to 5 % or up to R$ 2,00 off; agent 10's Duplicata asks for R$ 500,00 a
-- order, and a card species shows the payment panel.
INSERT INTO korva_ven.produto
SELECT (jsonb_populate_record(NULL::korva_ven.produto,
          to_jsonb(p) || jsonb_build_object('sequencial_produto', 605, 'codigo_produto', '605',
                                            'descricao', 'Costela bovina resfriada'))).*
  FROM korva_ven.produto p WHERE p.sequencial_produto = 601
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
VALUES (901, 605, 22.0, 21.0) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
                                       sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto,
                                       preco_anterior, preco_liberado, data_vencimento, data_vencimento_final,
                                       altera_comissao, altera_preco_custo, venda_liberada, liberado_preco_fora_alcada,
                                       peso_minimo_liberacao, rede, usuario)
SELECT nextval('korva_ven.sq_liberacao_preco'), 4, 2, 10, 901, NULL, r.produto, r.anterior, r.liberado,
       date_trunc('day', d.dia) + r.inicio, date_trunc('day', d.dia) + r.fim, 0, 0, 0, 0, 0, 0, 'DEMO'
  FROM korva.demo_carga d
 CROSS JOIN (VALUES (605, 22.0, 20.5, interval '0 days', NULL::interval),
                    (601, 27.5, 33.0, interval '-1 day', interval '6 days'),
                    (604, 24.0, 23.5, interval '-1 day', NULL::interval)) r (produto, anterior, liberado, inicio, fim);
INSERT INTO korva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
VALUES (1, 0, 5, 'P'), (2, 0, 2, 'V') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario)
VALUES (1, 'DEMO'), (2, 'DEMO') ON CONFLICT DO NOTHING;
UPDATE korva_fin.especie_cobranca_repres SET pedido_minimo = 500
 WHERE codigo_representante = 10 AND id_especie_cobranca = 2;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (4, 'Cartão', 'CT')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (10, 4)
ON CONFLICT DO NOTHING;
UPDATE korva_ven.entidade SET fantasia = 'Carlos' WHERE id_entidade = 70100 AND fantasia IS NULL;

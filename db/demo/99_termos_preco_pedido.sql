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

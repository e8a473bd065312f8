-- The sales orders: the order list ("korva --tela pedidos", company 4) and
-- the header that billing's "&Editar Pedido" opens on order 5704. Every
-- order of the demo gets its agent, price table, payment condition, charge
-- species and region; company 4 gets orders in all eight situations, one
-- with two invoices and one of a sales team.
INSERT INTO korva_fin.situacao_cliente (id_situacao_cliente, descricao) VALUES (901, 'Normal') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco,
                                    tipo_qtde_negociada, variacao_unidade_vendida)
VALUES (901, 'Tabela Geral', 1, 'N', 'I', 0) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (901, 28, '28 dias') ON CONFLICT DO NOTHING;
UPDATE korva_fin.regiao_venda SET nome = descricao WHERE nome IS NULL;
-- Each customer is an entity (code = customer code), as the header shows it.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, cidade, uf, cep)
SELECT 880000 + c.codigo_cliente, c.codigo_cliente, c.razao_social, c.cgc, c.cidade, c.uf, c.cep
  FROM korva_fin.cliente c
 WHERE c.id_entidade IS NULL
ON CONFLICT DO NOTHING;
UPDATE korva_fin.cliente SET id_entidade = 880000 + codigo_cliente WHERE id_entidade IS NULL;
UPDATE korva_fin.cliente SET id_situacao_cliente = 901 WHERE id_situacao_cliente IS NULL;
UPDATE korva_fin.cliente SET tipo_pessoa = 'J' WHERE tipo_pessoa IS NULL;
UPDATE korva_ven.entidade e SET cpf_cnpj = c.cgc, cidade = coalesce(e.cidade, c.cidade), uf = coalesce(e.uf, c.uf)
  FROM korva_fin.cliente c
 WHERE c.id_entidade = e.id_entidade AND e.cpf_cnpj IS NULL;
UPDATE korva_ven.pedido
   SET codigo_representante = coalesce(codigo_representante, 10),
       sequencial_tabela_preco = coalesce(sequencial_tabela_preco, 901),
       sequencial_condicao_pagamento = coalesce(sequencial_condicao_pagamento, 901),
       id_especie_cobranca = coalesce(id_especie_cobranca, 1),
       sequencial_regiao_venda = coalesce(sequencial_regiao_venda, 1),
       sequencial_categoria_pedido = coalesce(sequencial_categoria_pedido, 1),
       usuario_digitacao = coalesce(usuario_digitacao, 'DEMO'),
       usuario_criacao = coalesce(usuario_criacao, 'DEMO'),
       data_criacao = coalesce(data_criacao, data_emissao),
       -- approved and invoiced orders were closed before they were approved
       fechado = CASE WHEN situacao IN ('A', 'F') AND sequencial_pedido <> 5704 THEN 1 ELSE coalesce(fechado, 0) END;
UPDATE korva_ven.pedido SET observacao_pedido = 'Entregar pela manhã, doca 2.' WHERE sequencial_pedido = 5704;

-- The demo user sees every region's orders and may change shipped and
-- approved ones and release prices; the supervisor likewise.
UPDATE korva_rh.funcionario
   SET visualizar_pedidos = 1, visualiza_pedidos_usuario = 0, alterar_pedidos = 1, altera_pedido_aprovado = 1,
       permite_liberar_preco_venda = 1
 WHERE username IN ('DEMO', 'SUPERVISOR');

-- Every agent sells by boleto and by duplicate; orders are delivered within
-- a week of their emission.
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca)
SELECT r.codigo_representante, e.id_especie_cobranca
  FROM korva_fin.representante r CROSS JOIN korva_fin.especie_cobranca e
ON CONFLICT DO NOTHING;
UPDATE korva_ven.parametros SET dias_maximo_entrega = 7, tipo_dias_maximo_entrega = 'C' WHERE dias_maximo_entrega IS NULL;

-- Company 4 asks for credit analyses; the demo user may not request one.
UPDATE korva_ven.parametros SET ativar_controle_anali_credito = 1, frete_padrao = coalesce(frete_padrao, '0')
 WHERE codigo_empresa = 4;
INSERT INTO korva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) VALUES (4, 'DEMO', 0);

INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (1, 10, 'Equipe Atacado');
INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) VALUES (1, 'DEMO', 1);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                sequencial_regiao_venda, id_equipe_venda, codigo_modalidade_frete, data_emissao,
                                data_entrega, data_criacao, usuario_digitacao, usuario_criacao, data_faturamento,
                                data_cancelamento, usuario_cancelamento, desconto_promocional)
  VALUES (5710, 4, 25710, 'E', 1, 1, 1, 2, 10, 901, 901, 1, NULL, 0, hoje, hoje + interval '2 days',
          hoje + interval '8 hours', 'DEMO', 'DEMO', NULL, NULL, NULL, 0),
         (5711, 4, 25711, 'A', 1, 1, 1, 3, 10, 901, 901, 1, NULL, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours 30 minutes', 'DEMO', 'DEMO', NULL, NULL, NULL, 0),
         (5712, 4, 25712, 'A', 1, 1, 1, 4, 10, 901, 901, 2, NULL, 1, hoje, hoje + interval '3 days',
          hoje + interval '9 hours', 'DEMO', 'DEMO', NULL, NULL, NULL, 12.5),
         (5713, 4, 25713, 'C', 1, 1, 1, 2, 10, 901, 901, 1, NULL, 0, hoje, hoje + interval '1 day',
          hoje + interval '9 hours 15 minutes', 'DEMO', 'DEMO', NULL, hoje + interval '10 hours', 'DEMO', 0),
         (5714, 4, 25714, 'F', 1, 1, 1, 3, 10, 901, 901, 1, NULL, 0, hoje, hoje, hoje + interval '7 hours', 'DEMO',
          'DEMO', hoje, NULL, NULL, 0),
         (5715, 4, 25715, 'R', 1, 1, 1, 4, 10, 901, 901, 2, NULL, 0, hoje, hoje + interval '1 day',
          hoje + interval '7 hours 40 minutes', 'DEMO', 'DEMO', NULL, NULL, NULL, 0),
         (5716, 4, 25716, 'A', 1, 1, 1, 2, 10, 901, 901, 1, 1, 0, hoje, hoje + interval '2 days',
          hoje + interval '11 hours', 'DEMO', 'DEMO', NULL, NULL, NULL, 0);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5710, 5710, 601, 30, 30, 30, 30, 30, 0, 0, 27.5, 'L', 'P', 0),
         (5711, 5711, 601, 25, 25, 25, 25, 25, 12, 12.35, 27.5, 'L', 'P', 0),
         (5712, 5712, 602, 18.5, 18.5, 18.5, 18.5, 18.5, 0, 0, 27.4567, 'L', 'P', 0),
         (5713, 5713, 601, 10, 10, 10, 10, 10, 0, 0, 27.5, 'L', 'P', 0),
         (5714, 5714, 601, 40, 40, 40, 40, 40, 40, 40, 27.5, 'L', 'P', 1),
         (5715, 5715, 602, 12, 12, 12, 12, 12, 0, 0, 27.5, 'L', 'P', 0),
         (5716, 5716, 601, 7.333, 7.333, 7.333, 7.333, 7.333, 0, 0, 27.4567, 'L', 'P', 0),
         (5717, 5716, 602, 3.125, 3.125, 3.125, 3.125, 3.125, 0, 0, 19.9999, 'L', 'P', 0);
  -- One order invoiced in two invoices: it is listed twice.
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, numero_nota, serie,
                                    especie, data_emissao, data_saida, codigo_cliente, origem, situacao, valor_total)
  VALUES (957141, 4, 5714, 8801, '1', 'NF', hoje, hoje, 3, 'P', 'A', 550),
         (957142, 4, 5714, 8802, '1', 'NF', hoje, hoje, 3, 'P', 'A', 550);
END $$;
-- A price asked for and not yet released: the release box lists 5712.
INSERT INTO korva_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao, valor_unitario, usuario)
VALUES (1, 5712, 0, 26.9, 'DEMO');

-- Load lists built from the order list ("korva --tela pedidos", "&Gerar
-- Romaneio"). Company 4 builds by sales team: closed orders of teams Atacado
-- and Varejo, one of the overdue customer 86141, two of the marchant agent
-- 990 (selling to its own entity, customer 3); DEMO's unsent load list 5981
-- of 10 days and 5982 sent 91 days ago (never offered). Company 44 loads by
-- shared positions: closed orders of region 1, one of a category with another
-- cost object, its open load list 5985 with two orders at positions 1 and 2,
-- and 5983 already sent to its route planner, Pathfind (DEMO may not change it).
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, consulta_sit_cliente_sefaz, ativa)
VALUES (991, 'Venda Romaneio', 0, 1), (992, 'Bonificação Romaneio', 0, 1);
UPDATE korva_ven.categoria_pedido SET codigo_objeto_custo = '2.01' WHERE sequencial_categoria_pedido = 992;
INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (2, 20, 'Equipe Varejo');
INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) VALUES (2, 'DEMO', 1);
INSERT INTO korva_fin.tipo_comissao (id_tipo_comissao, composicao, percentual) VALUES (991, 'R', 0);
INSERT INTO korva_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, razao_social, nome_fantasia)
SELECT 990, id_entidade, 991, 'Marchant Repasse Demo', 'Marchant Demo' FROM korva_fin.cliente WHERE codigo_cliente = 3;
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (990, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (44, 'Frigorífico Carregamento Demonstração Ltda', 'Carregamento Demo', korva.demo_cnpj('112223330044'),
        korva.demo_cnpj('112223330044'), 'FRIG', '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_ordem_carregamento, filtro_digitacao_pedido, frete_padrao,
                                  utiliza_ordem_entrega, dias_maximo_entrega, tipo_dias_maximo_entrega,
                                  layout_exportacao_dados)
VALUES (44, 1, 'R', '0', 0, 7, 'C', 3);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (44);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 44), ('SUPERVISOR', 44)
ON CONFLICT DO NOTHING;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda,
                                  usuario_visto, codigo_modalidade_frete, expedido)
  VALUES (5981, 4, hoje - interval '10 days', hoje - interval '10 days', 1, 'DEMO', 0, 0),
         (5982, 4, hoje - interval '91 days', hoje - interval '91 days', 1, 'DEMO', 0, 1),
         (5983, 44, hoje - interval '1 day', hoje - interval '1 day', 1, 'DEMO', 0, 0),
         (5985, 44, hoje - interval '2 days', hoje - interval '2 days', 1, 'DEMO', 0, 0);
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                id_equipe_venda, codigo_modalidade_frete, tipo_frete, data_emissao, data_entrega,
                                data_criacao, usuario_digitacao, usuario_criacao, sequencial_romaneio,
                                ordem_carregamento)
  VALUES (5961, 4, 25961, 'A', 1, 1, 991, 2, 10, 901, 901, 1, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5962, 4, 25962, 'A', 1, 1, 991, 3, 10, 901, 901, 1, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5963, 4, 25963, 'A', 1, 1, 991, 2, 10, 901, 901, 1, 2, 0, 'F', hoje, hoje + interval '2 days', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5964, 4, 25964, 'A', 1, 1, 991, 86141, 10, 901, 901, 1, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5966, 4, 25966, 'A', 1, 1, 991, 3, 990, 901, 901, 1, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5967, 4, 25967, 'A', 1, 1, 991, 3, 990, 901, 901, 1, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5971, 4, 25971, 'A', 1, 1, 991, 2, 10, 901, 901, 1, 1, 0, 'C', hoje - interval '10 days', hoje, hoje - interval '10 days', 'DEMO', 'DEMO', 5981, 1),
         (5972, 4, 25972, 'A', 1, 1, 991, 3, 10, 901, 901, 1, 1, 0, 'C', hoje - interval '91 days', hoje - interval '90 days', hoje - interval '91 days', 'DEMO', 'DEMO', 5982, 1),
         (5973, 44, 25973, 'A', 1, 1, 991, 2, 10, 901, 901, 1, NULL, 0, 'C', hoje - interval '1 day', hoje, hoje - interval '1 day', 'DEMO', 'DEMO', 5983, 1),
         (5986, 44, 25986, 'A', 1, 1, 991, 2, 10, 901, 901, 1, NULL, 0, 'C', hoje - interval '2 days', hoje, hoje - interval '2 days', 'DEMO', 'DEMO', 5985, 1),
         (5987, 44, 25987, 'A', 1, 1, 991, 3, 10, 901, 901, 1, NULL, 0, 'C', hoje - interval '2 days', hoje, hoje - interval '2 days', 'DEMO', 'DEMO', 5985, 2),
         (5991, 44, 25991, 'A', 1, 1, 991, 2, 10, 901, 901, 1, NULL, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5992, 44, 25992, 'E', 1, 1, 991, 3, 10, 901, 901, 1, NULL, 0, 'F', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5993, 44, 25993, 'A', 0, 1, 991, 2, 10, 901, 901, 1, NULL, 0, 'C', hoje, hoje + interval '2 days', hoje, 'DEMO', 'DEMO', NULL, NULL),
         (5994, 44, 25994, 'A', 1, 1, 992, 3, 10, 901, 901, 1, NULL, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO', 'DEMO', NULL, NULL);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  SELECT p.sequencial_pedido * 10 + i, p.sequencial_pedido, 600 + i, q, q, q, q, q, 0, 0, 27.5, 'L', 'P', 0
    FROM korva_ven.pedido p
   CROSS JOIN LATERAL (VALUES (1, 12 + (p.sequencial_pedido % 7)), (2, 8 + (p.sequencial_pedido % 5))) v(i, q)
   WHERE p.sequencial_pedido IN (5961, 5962, 5963, 5964, 5966, 5967, 5971, 5972, 5973, 5986, 5987, 5991, 5992,
                                 5993, 5994);
END $$;
INSERT INTO korva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, integracao, situacao_integracao)
VALUES (5973, 5973, 'PATHFIND', 'E');

-- The order that re-invoices returned goods (korva --tela devolucao, then the
-- wizard's "&Gerar Pedido"), and the details of a return (korva --tela
-- detalhes-devolucao 97602). Restaurante Brasa Viva (customer 97601) buys
-- through agent 97601 (type "S"): its situation allows one payment condition,
-- it has its own price table (976, on the base table 977). Its order 97601 of
-- three lines (one a barbecue kit made of two cuts) is NF 7601 with an open
-- title; its order 97602 (NF 7602, title 97602) was returned in part and is
-- re-invoiced by order 97603 (open): its title has the return's instructions, its
-- lines the discounts and reasons, its agent the commission and its reversal.
INSERT INTO korva_fin.situacao_cliente (id_situacao_cliente, descricao) VALUES (97601, 'Cliente refaturamento');
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, codigo_empresa, principal)
VALUES (97601, 901, 1, 1);

INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco, tipo_qtde_negociada,
                                    variacao_unidade_vendida, codigo_empresa, cancelado)
VALUES (97602, 'Tabela Base Brasa', 977, 'N', 'I', 0, 1, 0);
INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco, tipo_qtde_negociada,
                                    variacao_unidade_vendida, codigo_empresa, cancelado, sequencial_tabela_base)
VALUES (97601, 'Tabela Brasa Viva', 976, 'N', 'I', 0, 1, 0, 97602);

INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto, codigo_unidade_medida)
VALUES (97601, 9761, 'Kit churrasco (picanha e alcatra)', 2.7500, 2.7500, 'UN');
INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade)
VALUES (97601, 601, 1), (97601, 602, 1);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
VALUES (97601, 601, 54.00, 50.00), (97601, 602, 40.00, 37.50), (97601, 97601, 95.00, 90.00),
       (97602, 601, 48.00, 48.00), (97602, 602, 36.00, 36.00);

-- The customer and the agent, each an entity.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, ativa)
VALUES (97601, 97601, 'Restaurante Brasa Viva Ltda', 'Brasa Viva', '48391726000129', 'Campo Grande', 'MS', 1),
       (97602, 97602, 'Marcos Antunes Representações', 'Marcos Antunes', '52730419000100', 'Campo Grande', 'MS', 1);
INSERT INTO korva_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, razao_social, nome_fantasia,
                                     tipo_agente, venda_padrao, desconto_promocional, desconto_concedido)
VALUES (97601, 97602, 1, 'Marcos Antunes Representações', 'Marcos Antunes', 'S', 'V', 1, 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, tipo_pessoa, cidade, uf,
                               sequencial_regiao_venda, id_situacao_cliente, sequencial_situacao_cliente,
                               sequencial_tabela_preco, limite_credito, limite_pedido)
VALUES (97601, 97601, 'Restaurante Brasa Viva Ltda', 'Brasa Viva', '48391726000129', 'J', 'Campo Grande', 'MS', 1,
        97601, 97601, 97601, 20000, 8000);
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (97601, 97601);
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 97601);
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
VALUES (97601, 97601), (97602, 97601);
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca)
SELECT 97601, id_especie_cobranca FROM korva_fin.especie_cobranca;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido, placa_veiculo, numero_lacre,
                                sequencial_transportadora)
VALUES (97601, 1, date_trunc('day', korva.sysdate()) - interval '5 days', 1, 'RBV2C31', 'LC-976011', 1);

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                              id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                              data_emissao, valor_total, usuario_digitacao, mercado)
VALUES (97601, 1, 97601, 97601, 'F', 1, 1, 97601, 97601, 97601, 901, 1,
        date_trunc('day', korva.sysdate()) - interval '6 days', 3960.00, 'DEMO', 'I'),
       (97602, 1, 97602, 97601, 'F', 1, 1, 97601, 97601, 97601, 901, 1,
        date_trunc('day', korva.sysdate()) - interval '6 days', 2700.00, 'DEMO', 'I'),
       (97603, 1, 97603, NULL, 'A', 1, 1, 97601, 97601, 97601, 901, 1,
        date_trunc('day', korva.sysdate()) - interval '2 days', 540.00, 'DEMO', 'I');
-- Kilos billed by the kilo, boxes of units without a billing unit (their stock weighing a kilo a box, so that
-- the order is worth its invoice), kits by the unit.
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, valor_unitario, valor_total, expedido, tipo_unidade_medida,
                                   unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,
                                   valor_unitario_tabela, desconto, quantidade_devolvida, codigo_motivo_devolucao,
                                   tipo_devolucao, peso_medio_estoque)
VALUES (97601, 97601, 601, 40, 40, 54.00, 2160.00, 1, 'P', 'KG', 40, 54.00, 50.00, 0, NULL, NULL, NULL, NULL),
       (97602, 97601, 602, 30, 30, 40.00, 1200.00, 1, 'U', NULL, NULL, NULL, 37.50, 0, NULL, NULL, NULL, 1),
       (97603, 97601, 97601, 6, 6, 100.00, 600.00, 1, 'P', 'KG', 6, 100.00, 90.00, 0, NULL, NULL, NULL, NULL),
       (97604, 97602, 601, 30, 30, 54.00, 1620.00, 1, 'P', 'KG', 30, 54.00, 50.00, 540.00, 10, 97501, 'R', NULL),
       (97605, 97602, 602, 27, 27, 40.00, 1080.00, 1, 'P', 'KG', 27, 40.00, 37.50, 120.00, 3, 97504, 'D', NULL),
       (97606, 97603, 601, 10, 10, 54.00, 540.00, 0, 'P', 'KG', 10, 54.00, 50.00, 0, NULL, NULL, NULL, NULL);

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_transportadora,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  placa_veiculo)
SELECT 97600 + k, 1, 'F', 'G', 7600 + k, 'NF', '1', 97601, 97600 + k, 97601, 1, 1,
       date_trunc('day', korva.sysdate()) - interval '5 days', date_trunc('day', korva.sysdate()) - interval '5 days',
       valor, valor, 'RBV2C31'
  FROM (VALUES (1, 3960.00), (2, 2700.00)) AS t(k, valor);
INSERT INTO korva_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_produto,
                                       quantidade, quantidade_caixa, valor_unitario, valor_total, valor_desconto,
                                       valor_icms_st)
VALUES (97601, 97601, 601, 40, 4, 54.00, 2160.00, 0, 0),
       (97602, 97601, 602, 30, 3, 40.00, 1200.00, 0, 0),
       (97603, 97601, 97601, 6, 6, 100.00, 600.00, 0, 0),
       (97604, 97602, 601, 30, 3, 54.00, 1620.00, 0, 0),
       (97605, 97602, 602, 27, 3, 40.00, 1080.00, 0, 0);

INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
   data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
SELECT 97600 + k, 1, 1, 97601, 97601, 1, 'BL', 1, 1, 237, 1, numero, banco,
       date_trunc('day', korva.sysdate()) - interval '5 days', date_trunc('day', korva.sysdate()) + interval '25 days',
       date_trunc('day', korva.sysdate()) + interval '25 days', valor, 0, 1, 'F', 0, 2, round(valor * 0.00033, 2), 'DEMO'
  FROM (VALUES (1, '7601-1', '00000097601', 3960.00), (2, '7602-1', '00000097602', 2700.00)) AS t(k, numero, banco, valor);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
VALUES (97601, 97601, 97601, 97601), (97602, 97602, 97602, 97602);
SELECT setval('korva_fin.sq_titulo_receber',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber),
                       (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber))::bigint);

-- The return of order 97602: the instruction on its title.
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        complemento, data, usuario, usuario_criacao, observacao, data_criacao)
VALUES (97601, 97602, 97501, 660.00, date_trunc('day', korva.sysdate()) - interval '2 days', 1, 'DEMO',
        'Abatimento da devolução: 10 kg de picanha e 3 kg de alcatra.',
        date_trunc('day', korva.sysdate()) - interval '2 days');

-- The agent's commission on order 97602 and the part the return reverses.
INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao)
VALUES (97601, 'Comissão sobre venda', 'C'), (97602, 'Estorno por devolução', 'D');
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, sequencial_pedido,
                                             id_especie_comissao, data_criacao, data, operacao, documento, valor_base,
                                             aliquota_comissao, valor, tipo_liberacao, usuario)
VALUES (97601, 97601, 97602, 97601, date_trunc('day', korva.sysdate()) - interval '5 days',
        date_trunc('day', korva.sysdate()) - interval '5 days', 'C', 'NF 7602', 2700.00, 5, 135.00, 'C', 'DEMO'),
       (97602, 97601, 97602, 97602, date_trunc('day', korva.sysdate()) - interval '2 days',
        date_trunc('day', korva.sysdate()) - interval '2 days', 'D', 'DEV 7602', 660.00, 5, 33.00, 'D', 'DEMO');

-- Company 1 enters orders by sales region: agent 97601 sells in the capital.
UPDATE korva_ven.parametros SET filtro_digitacao_pedido = coalesce(filtro_digitacao_pedido, 'R') WHERE codigo_empresa = 1;
INSERT INTO korva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (97601, 1);

-- The demo user types orders for two sales teams: the wholesale one and Brasa
-- Viva's agent's food-service team (seeing only his own orders there). Company
-- 1 enters by region, so its orders name no team; entered by team, the save
-- asks which of the two.
INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (97600, 976, 'Equipe Food Service');
INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) VALUES (97600, 'DEMO', 0);
INSERT INTO korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (97600, 97601);

-- Returns of goods (korva --tela devolucao): Fogo Bravo's order 97501 of three
-- items invoiced as NF 7501 with two open titles; order 97502 invoiced as NF
-- 7502 through the distribution of order 97503 (NF 7503, its open title);
-- order 97504 with an open title to take an abatement; a bonus order 97505
-- (category of operation "B", NF 7505); the reasons (active, inactive,
-- weight loss), their sectors, the instruction codes the returns propose and
-- Fogo Bravo as a supplier.
INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao)
VALUES (97501, 'Expedição'), (97502, 'Comercial'), (97503, 'Transporte');
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo)
VALUES (97501, 'Produto avariado', 0, 1, 97501, 1),
       (97502, 'Pedido em duplicidade', 0, 0, 97502, 0),
       (97503, 'Quebra de peso no transporte', 1, 1, 97503, 1),
       (97504, 'Temperatura fora do padrão', 0, 1, 97501, 1);
SELECT setval('korva_ven.sq_motivo_devolucao_venda', 97504);

INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          complemento, gera_remessa, atualiza_titulo, visivel_titulo_receber)
VALUES (97501, 'Abatimento parcial por devolução', 'A', 'N', 1, 1, 0, 1),
       (97502, 'Abatimento integral por devolução', 'A', 'N', 1, 1, 0, 1),
       (97503, 'Classificação sem envio ao banco', 'A', 'N', 1, 0, 0, 1),
       (97504, 'Bonificação', 'A', 'N', 1, 0, 0, 1),
       (97505, 'Abatimento em outra venda', 'A', 'N', 1, 0, 0, 1)
ON CONFLICT (codigo_instrucao_cobranca) DO NOTHING;
UPDATE korva_fin.parametros
   SET codigo_instrucao_parcial = 97501, codigo_instrucao_integral = 97502, classificacao_sem_envio = 97503,
       codigo_bonificacao = 97504, devolucao_outra_venda_s_envio = 97505
 WHERE codigo_empresa = 1;

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao)
VALUES (97501, 'Bonificação', 'B');

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, ativo)
SELECT 97501, razao_social, nome_fantazia, cgc, 'J', 1 FROM korva_fin.cliente WHERE codigo_cliente = 4;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido, placa_veiculo, numero_lacre,
                                sequencial_transportadora)
VALUES (97501, 1, date_trunc('day', korva.sysdate()) - interval '6 days', 1, 'QAB4E21', 'LC-975011', 1);

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                              id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                              data_emissao, valor_total)
VALUES (97501, 1, 97501, 97501, 'F', 1, 1, 4, 10, date_trunc('day', korva.sysdate()) - interval '7 days', 4850.00),
       (97502, 1, 97502, 97501, 'F', 1, 1, 4, 10, date_trunc('day', korva.sysdate()) - interval '7 days', 1200.00),
       (97503, 1, 97503, 97501, 'F', 1, 1, 4, 10, date_trunc('day', korva.sysdate()) - interval '7 days', 2600.00),
       (97504, 1, 97504, NULL, 'F', 1, 1, 4, 10, date_trunc('day', korva.sysdate()) - interval '3 days', 1900.00),
       (97505, 1, 97505, 97501, 'F', 1, 97501, 4, 10, date_trunc('day', korva.sysdate()) - interval '7 days', 300.00);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, valor_unitario, valor_total, expedido)
VALUES (97501, 97501, 601, 50, 50, 52.00, 2600.00, 1),
       (97502, 97501, 602, 40, 40, 38.75, 1550.00, 1),
       (97503, 97501, 1, 35, 35, 20.00, 700.00, 1),
       (97504, 97502, 601, 20, 20, 60.00, 1200.00, 1),
       (97505, 97503, 601, 50, 50, 52.00, 2600.00, 1),
       (97506, 97504, 602, 49, 49, 38.7755, 1900.00, 1),
       (97507, 97505, 1, 15, 15, 20.00, 300.00, 1);
INSERT INTO korva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (97501, 97503);
INSERT INTO korva_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido, sequencial_pedido,
                                                sequencial_item_pedido, codigo_cliente, quantidade)
VALUES (97501, 97501, 97502, 97504, 4, 20);

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_transportadora,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  placa_veiculo)
SELECT 97500 + k, 1, 'F', 'G', 7500 + k, 'NF', '1', 4, 97500 + k, 97501, 1, categoria,
       date_trunc('day', korva.sysdate()) - interval '6 days', date_trunc('day', korva.sysdate()) - interval '6 days',
       valor, valor + st, 'QAB4E21'
  FROM (VALUES (1, 1, 4850.00, 145.50), (2, 1, 1200.00, 0), (3, 1, 2600.00, 0), (4, 1, 1900.00, 0),
               (5, 97501, 300.00, 0)) AS t(k, categoria, valor, st);
INSERT INTO korva_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_produto,
                                       quantidade, quantidade_caixa, valor_unitario, valor_total, valor_desconto,
                                       valor_icms_st)
VALUES (97501, 97501, 601, 50, 5, 52.00, 2600.00, 0, 78.00),
       (97502, 97501, 602, 40, 4, 38.75, 1550.00, 0, 46.50),
       (97503, 97501, 1, 35, 7, 20.00, 700.00, 0, 21.00),
       (97504, 97502, 601, 20, 2, 60.00, 1200.00, 0, 0),
       (97505, 97503, 601, 50, 5, 52.00, 2600.00, 0, 0),
       (97506, 97504, 602, 49, 5, 38.78, 1900.00, 0, 0),
       (97507, 97505, 1, 15, 3, 20.00, 300.00, 0, 0);

INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
   data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
SELECT 97500 + k, 1, 1, 4, 10, 1, 'BL', 1, 1, 237, 1, numero, banco,
       date_trunc('day', korva.sysdate()) - interval '6 days',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, 0, 1, 'F', 0, 2, round(valor * 0.00033, 2), 'DEMO'
  FROM (VALUES (1, '7501-1', '00000097501', 24, 2497.75), (2, '7501-2', '00000097502', 54, 2497.75),
               (3, '7503-1', '00000097503', 24, 2600.00), (4, '7504-1', '00000097504', 27, 1900.00))
       AS t(k, numero, banco, vence, valor);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
VALUES (97501, 97501, 97501, 97501), (97502, 97502, 97501, 97501), (97503, 97503, 97503, 97503),
       (97504, 97504, 97504, 97504);
SELECT setval('korva_fin.sq_titulo_receber',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber),
                       (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber))::bigint);

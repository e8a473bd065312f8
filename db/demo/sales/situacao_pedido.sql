-- Closing, reopening and the customer's credit on company 4's order list
-- ("korva --tela pedidos"): DEMO may reopen orders.
--  25921 open, ready to close ("&Fechar"), then "&Reabrir";
--  25922 closed on load list 9221, sealed: reopening is refused;
--  25923 made by a transfer order: only shown;
--  25924 cancelled after its chain distribution made 25925 and 25926:
--        "&Reabrir" takes it back and deletes them;
--  25927/25928 of 86123, limited to R$ 1.000,00 a day: 600 closed, 300 open;
--  25929 of the branch 86122, under its head office's R$ 2.000,00 per order.
-- Company 3 reads its customers' credit from the replicated history.
UPDATE korva_rh.funcionario SET permite_reabrir_pedido = 1 WHERE username = 'DEMO';

-- Head office, branch and a customer limited by day (entity code = customer code).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
SELECT 900000 + n, n, r, f, korva.demo_cnpj(d), 'CAMPINAS', 'SP', '13010-100', 1
  FROM (VALUES (86121, 'Rede Sul Carnes Matriz Ltda', 'Rede Sul Matriz', '445556660001'),
               (86122, 'Rede Sul Carnes Filial Centro Ltda', 'Rede Sul Centro', '445556660002'),
               (86123, 'Açougue Limite Diário Ltda', 'Limite Diário', '445556670001')) v (n, r, f, d);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro, limite_pedido, tipo_limite_pedido, limite_credito)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, e.cidade, e.uf, e.cep, e.cpf_cnpj, 'J', 901, 901, 1,
       'Centro', CASE e.codigo_entidade WHEN 86121 THEN 2000 WHEN 86122 THEN 0 ELSE 1000 END,
       CASE WHEN e.codigo_entidade = 86123 THEN 'D' ELSE 'P' END, 50000
  FROM korva_ven.entidade e WHERE e.id_entidade BETWEEN 986121 AND 986123;
UPDATE korva_fin.cliente SET cgc_matriz = (SELECT cgc FROM korva_fin.cliente WHERE codigo_cliente = 86121)
 WHERE codigo_cliente = 86122;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
VALUES (86121, 10), (86122, 10), (86123, 10);

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, numero_lacre)
VALUES (9221, 4, 'RST4A21', 'LC-0092');
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                codigo_modalidade_frete, data_emissao, data_entrega, data_criacao, usuario_digitacao,
                                usuario_criacao, sequencial_romaneio, distribuicao_rede, sequencial_pedido_origem,
                                data_cancelamento, usuario_cancelamento, desconto_promocional)
  VALUES (5921, 4, 25921, 'A', 0, 1, 1, 2, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', NULL, 0, NULL, NULL, NULL, 0),
         (5922, 4, 25922, 'A', 1, 1, 1, 3, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 9221, 0, NULL, NULL, NULL, 0),
         (5923, 4, 25923, 'A', 0, 1, 1, 4, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', NULL, 0, NULL, NULL, NULL, 0),
         (5924, 4, 25924, 'C', 1, 1, 1, 86122, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours', 'DEMO', 'DEMO', NULL, 1, NULL, hoje + interval '9 hours', 'DEMO', 0),
         (5925, 4, 25925, 'A', 1, 1, 1, 86122, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '9 hours', 'DEMO', 'DEMO', NULL, 0, 5924, NULL, NULL, 0),
         (5926, 4, 25926, 'A', 1, 1, 1, 86121, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '9 hours', 'DEMO', 'DEMO', NULL, 0, 5924, NULL, NULL, 0),
         (5927, 4, 25927, 'A', 1, 1, 1, 86123, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '7 hours', 'DEMO', 'DEMO', NULL, 0, NULL, NULL, NULL, 0),
         (5928, 4, 25928, 'A', 0, 1, 1, 86123, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '10 hours', 'DEMO', 'DEMO', NULL, 0, NULL, NULL, NULL, 0),
         (5929, 4, 25929, 'A', 0, 1, 1, 86122, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '10 hours', 'DEMO', 'DEMO', NULL, 0, NULL, NULL, NULL, 0);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5921, 5921, 601, 10, 10, 10, 10, 10, 0, 0, 27.5, 'L', 'P', 0),
         (5922, 5922, 601, 12, 12, 12, 12, 12, 0, 0, 27.5, 'L', 'P', 0),
         (5923, 5923, 602, 8, 8, 8, 8, 8, 0, 0, 27.5, 'L', 'P', 0),
         (5924, 5924, 601, 20, 20, 20, 20, 20, 0, 0, 27.5, 'L', 'P', 0),
         (5925, 5925, 601, 12, 12, 12, 12, 12, 0, 0, 27.5, 'L', 'P', 0),
         (5926, 5926, 601, 8, 8, 8, 8, 8, 0, 0, 27.5, 'L', 'P', 0),
         (5927, 5927, 601, 20, 20, 20, 20, 20, 0, 0, 30, 'L', 'P', 0),
         (5928, 5928, 601, 10, 10, 10, 10, 10, 0, 0, 30, 'L', 'P', 0),
         (5929, 5929, 601, 50, 50, 50, 50, 50, 0, 0, 30, 'L', 'P', 0);
END $$;
INSERT INTO korva_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (9221, 5923);

-- Company 3 on the replicated credit data; 86105's latest history row.
UPDATE korva_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 3;
INSERT INTO korva_ven.historico_limite_credito_rpl (codigo_cliente, codigo_empresa_local, data_atualizacao,
                                                    valor_credito_total, valor_debito_financeiro,
                                                    valor_debito_pedidos_pendentes, valor_debito_total,
                                                    valor_disponivel, observacao_atualizacao, situacao_atualizacao)
SELECT 86105, 3, dia - interval '1 day', 20000, 4500, 1500, 6000, 14000, 'LIMITE ATUALIZADO', 1 FROM korva.demo_carga;

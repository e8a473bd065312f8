-- The order list's actions on company 4 ("korva --tela pedidos"): DEMO may
-- cancel orders, start load lists from the list and move orders.
--  25941 closed, paid by the checkout's card: its link made, no payment yet;
--        "&Cancela" with a reason deletes the link at the checkout;
--  25942 invoiced, its invoice cancelled: "&Cancela" asks once more;
--  25943 routed (route result 7701): "&Cancela" asks whether to go on;
--  25944 closed, "&Mover" makes it again in another company;
--  25945 open, of the checkout's card: "&Fechar" asks the checkout for a link.
-- Customer 86141 owes a title due last week: company 4 checks such customers
-- before a load list.
UPDATE korva_rh.funcionario SET permite_gerar_rom_tela_pedido = 1 WHERE username = 'DEMO';
UPDATE korva.config_korva SET gerar_romaneio_pedido = 1;
UPDATE korva_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 4;

INSERT INTO korva_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao)
VALUES (1, 'Cancelamento automático'), (2, 'Desistência do cliente'), (3, 'Preço não aceito'),
       (4, 'Pedido em duplicidade')
ON CONFLICT DO NOTHING;

-- The card of the online checkout (its API not registered: nothing is sent).
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
VALUES (5, 'Cartão Checkout', 'CT', 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (10, 5)
ON CONFLICT DO NOTHING;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                codigo_modalidade_frete, data_emissao, data_entrega, data_criacao, usuario_digitacao,
                                usuario_criacao, distribuicao_rede, desconto_promocional, id_link, url_link,
                                cartao_situacao, valor_enviado)
  VALUES (5941, 4, 25941, 'E', 1, 5, 1, 2, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 0, 0, 'b5d8a2c4-0f3e-4d7a-9b61-25941', 'https://cielolink.com.br/25941', 'P', 302.50),
         (5942, 4, 25942, 'F', 1, 1, 1, 3, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 0, 0, NULL, NULL, NULL, NULL),
         (5943, 4, 25943, 'A', 1, 1, 1, 2, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 0, 0, NULL, NULL, NULL, NULL),
         (5944, 4, 25944, 'A', 1, 1, 1, 3, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 0, 0, NULL, NULL, NULL, NULL),
         (5945, 4, 25945, 'A', 0, 5, 1, 2, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day', hoje + interval '8 hours',
          'DEMO', 'DEMO', 0, 0, NULL, NULL, NULL, NULL);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5941, 5941, 601, 11, 11, 11, 11, 11, 0, 0, 27.5, 'L', 'P', 0),
         (5942, 5942, 601, 6, 6, 6, 6, 6, 0, 0, 27.5, 'L', 'P', 0),
         (5943, 5943, 602, 9, 9, 9, 9, 9, 0, 0, 27.5, 'L', 'P', 0),
         (5944, 5944, 601, 14, 14, 14, 14, 14, 0, 0, 27.5, 'L', 'P', 0),
         (5945, 5945, 601, 10, 10, 10, 10, 10, 0, 0, 27.5, 'L', 'P', 0);
END $$;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES (5942, 5942, 'C');
INSERT INTO korva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
                                                   sequencial_pedido, codigo_empresa)
VALUES (77011, 7701, 5943, 4);

-- The overdue customer and its title.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
VALUES (986141, 86141, 'Açougue Em Atraso Ltda', 'Em Atraso', korva.demo_cnpj('445556680001'), 'CAMPINAS', 'SP',
        '13010-100', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc, tipo_pessoa,
                               id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda, bairro)
SELECT codigo_entidade, id_entidade, nome, fantasia, cidade, uf, cep, cpf_cnpj, 'J', 901, 901, 1, 'Centro'
  FROM korva_ven.entidade WHERE id_entidade = 986141;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (86141, 10);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor)
SELECT 95941, 4, 4, 86141, 2, '25901-1', date_trunc('day', dia) - interval '35 days',
       date_trunc('day', dia) - interval '7 days', 1250.00
  FROM korva.demo_carga;

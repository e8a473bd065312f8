-- Manual invoices of the two-area forms, each printed with
-- `korva --demo --print EXPORT KEY`: 99031 on TeboRuvi's form
-- (ex_impressao_nota_avulsa_teboruvi), a sale to a public body with a 5%
-- discount, eleven products and three services (two with withheld income
-- tax) over two forms; 99032 on VunoTreb's (ex_impressao_nota_avulsa_vunotreb),
-- twelve products and two services over two forms with five titles. Both
-- carry their own printed number; the set-up's preview decides whether the
-- run marks them. 99033 on Cosvelanta's form, below.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, venda_orgao_publico)
VALUES (97, 'Venda a orgao publico', 1);
UPDATE korva_fin.cliente SET nome_fantazia = 'MERCADO CENTRAL' WHERE codigo_cliente = 3 AND nome_fantazia IS NULL;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, marca, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99031, 1, 'M', 'G', 611, 'NF', '1', 3, 1, 97, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 6022.50, 7772.50, 0, 0, 'C', 'ABC1D23', 11, 'CAIXAS', 'KORVA', 285, 275,
        'ENTREGA NA COZINHA DO HOSPITAL REGIONAL, DOCA 2.', 'EMPENHO 2026NE000451 - SECRETARIA DE SAUDE'),
       (99032, 1, 'M', 'G', 612, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 6570.00, 7070.00, 0, 0, 'F', 'ABC1D23', 12, 'CAIXAS', 'KORVA', 310, 300,
        'CARGA RESFRIADA.', 'PEDIDO DO CLIENTE 5610');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida, codigo_natureza_operacao)
SELECT 990400 + v.base + k, v.n, 'P', (ARRAY['101', '205', '310'])[1 + k % 3],
       CASE WHEN k = 2 THEN 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS'
            ELSE 'CORTE BOVINO RESFRIADO ' || k END,
       25, 21.9, 547.50, 25, 12, '000', 'KG', 5101
  FROM (VALUES (99031, 0, 11), (99032, 20, 12)) v(n, base, itens),
       generate_series(1, v.itens) k;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, irrf, iss, codigo_unidade_medida)
VALUES (990491, 99031, 'S', 'MANUTENÇÃO PREVENTIVA DA CÂMARA FRIA DO CLIENTE NA UNIDADE SUL', 1, 1000, 1000, 1.5, 5, 'UN'),
       (990492, 99031, 'S', 'FRETE DE RETORNO DAS CAIXAS', 1, 200, 200, 1, 5, 'UN'),
       (990493, 99031, 'S', 'ARMAZENAGEM', 1, 550, 550, 0, 5, 'UN'),
       (990494, 99032, 'S', 'TRANSPORTE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO', 1, 300, 300, 1.5, 5, 'UN'),
       (990495, 99032, 'S', 'DESCARGA', 1, 200, 200, 0, 5, 'UN');
INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (99031, 99031, 'CO', 5, 301.13);
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99031, 99031, 1, 1, 5101, 6022.50, 12, 722.70), (99035, 99031, 11, 1, NULL, 1750.00, 5, 87.50),
       (99032, 99032, 1, 1, 5101, 6570.00, 12, 788.40), (99036, 99032, 11, 1, NULL, 500.00, 5, 25.00);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 991600 + v.n % 100 * 10 + k, 3, v.numero || '-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99031, 611, 7772.50, 2), (99032, 612, 7070.00, 5)) v(n, numero, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99000 + floor((t.sequencial_titulo_receber - 991600) / 10)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 991911 AND 991929;

-- 99033 on Cosvelanta's form (ex_impressao_nota_avulsa_cosvelanta): after
-- the print dialog its preview, which marks it under its own number; four
-- products and two services with two discounts, seven titles (six printed),
-- its payment condition and a tax observation.
INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao)
VALUES (97, '30/60/90/120/150/180/210 DIAS');
INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          observacao)
VALUES (1, 5101, 1, 'ICMS RECOLHIDO CONFORME REGULAMENTO DO ESTADO, SAIDA DE PRODUCAO PROPRIA DO ESTABELECIMENTO');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  sequencial_condicao_pagamento, data_emissao, data_saida, total_produtos, valor_total,
                                  frete, despesas_acessorias, tipo_frete, placa_veiculo, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99033, 1, 'M', 'G', 613, 'NF', '1', 3, 1, 1, 97, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 2190.00, 2557.10, 0, 0, 'C', 'ABC1D23', 4, 'CAIXAS', 105, 100,
        'MERCADORIA ENTREGUE NA CAMARA 1.', 'PEDIDO DO CLIENTE 5620');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990450 + k, 99033, 'P', (ARRAY['101', '205', '310'])[1 + k % 3],
       CASE WHEN k = 2 THEN 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS'
            ELSE 'CORTE BOVINO RESFRIADO ' || k END,
       25, 21.9, 547.50, 25, 12, '000', 'KG'
  FROM generate_series(1, 4) k;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, iss, codigo_unidade_medida)
VALUES (990496, 99033, 'S', 'ARMAZENAGEM EM CÂMARA FRIA A MENOS DEZOITO GRAUS COM CONTROLE DIÁRIO', 1, 300, 300, 5, 'UN'),
       (990497, 99033, 'S', 'DESCARGA', 1, 100, 100, 5, 'UN');
INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (99033, 99033, 'CO', 2, 43.80), (99034, 99033, 'PR', 1, 21.90);
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99033, 99033, 1, 1, 5101, 2190.00, 12, 262.80), (99037, 99033, 11, 1, NULL, 400.00, 5, 20.00);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 991930 + k, 3, '613-' || k, round(2557.10 / 7, 2), date_trunc('day', korva.sysdate()),
       date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM generate_series(1, 7) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99033
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 991931 AND 991937;

-- The order print, the stock still for sale and the postal-code lookup.
-- Company 5 gets order 25790 of three items (a sausage outside every ICMS
-- group, a price of three decimals, freight on the customer) and order
-- 25791 of 25 items; company 2 prints on model B (orders 25792 and 25793).
-- Today's stock allocated to region 1 and to team 10 of company 5 (its list
-- searches by region: "Est&oque" after a search on "Região de Venda" 1).
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido,
                               codigo_unidade_peso, tipo_classificacao, peso_bruto)
VALUES (5790, '5790', 'Picanha porcionada resfriada', 'KG', 1.2, 'KG', NULL, 1.26),
       (5791, '5791', 'Alcatra porcionada resfriada', 'KG', 1.5, 'KG', NULL, 1.58),
       (5792, '5792', 'Costela janela congelada cx 20 kg', 'CX', 20, NULL, NULL, 21),
       (5793, '5793', 'Fraldinha resfriada', 'KG', 1.1, 'KG', NULL, 1.16),
       (5794, '5794', 'Linguiça toscana resfriada', 'KG', 1, 'KG', 'CCO', 1.05);
-- The ICMS group of the beef cuts, for the customers of region 1 in MS.
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, aliquota_ipi)
VALUES (5790, 'A', '02013000', 'Carnes desossadas de bovino, frescas ou refrigeradas', 0) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (5790, 'CB') ON CONFLICT DO NOTHING;
UPDATE korva_ven.produto SET sequencial_grupo_icms = 5790, id_classificacao_fiscal = 5790
 WHERE sequencial_produto IN (5790, 5791, 5792, 5793);
INSERT INTO korva_mat.estado (uf, nome) VALUES ('MS', 'Mato Grosso do Sul') ON CONFLICT DO NOTHING;
UPDATE korva_mat.estado SET codigo_regiao_uf = coalesce(codigo_regiao_uf, 'CO') WHERE uf = 'MS';
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       aliquota_icms)
SELECT 5790, 5790, 1, codigo_regiao_uf, 12 FROM korva_mat.estado WHERE uf = 'MS';
-- Two customers of the print, in MS and region 1, with their full address.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep, fone)
VALUES (885790, 5790, 'Casa de Carnes Pantanal Ltda', korva.demo_cnpj('457900010001'), 'Rua Barão do Rio Branco', '1450',
        'Centro', 'Campo Grande', 'MS', '79002-000', '(67) 3321-4455'),
       (885791, 5791, 'Mercado Serra Azul Ltda', korva.demo_cnpj('457910010001'), 'Av. Marcelino Pires', '2100',
        'Jardim Caramuru', 'Dourados', 'MS', '79800-001', '(67) 3422-1188');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, endereco, numero, bairro, cidade,
                               uf, cgc, tipo_pessoa, id_situacao_cliente, sequencial_regiao_venda)
SELECT codigo_entidade, id_entidade, nome, split_part(nome, ' Ltda', 1), endereco, numero, bairro, cidade, uf, cpf_cnpj,
       'J', 901, 1
  FROM korva_ven.entidade WHERE id_entidade IN (885790, 885791);
UPDATE korva_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 2;
UPDATE korva_ven.parametros SET filtro_digitacao_pedido = coalesce(filtro_digitacao_pedido, 'R') WHERE codigo_empresa = 5;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                sequencial_regiao_venda, codigo_modalidade_frete, data_emissao, data_entrega,
                                data_criacao, usuario_digitacao, usuario_criacao, desconto_promocional, tipo_frete,
                                valor_frete, observacao_pedido, observacao, impresso)
  VALUES (5790, 5, 25790, 'A', 1, 1, 1, 5790, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours', 'DEMO', 'DEMO', 0, 'C', 35, 'Cliente recebe até as 11h.', 'Doca 3.', 0),
         (5791, 5, 25791, 'A', 1, 1, 1, 5791, 10, 901, 901, 1, 0, hoje, hoje + interval '2 days',
          hoje + interval '9 hours', 'DEMO', 'DEMO', 0, NULL, 0, NULL, NULL, 0),
         (5792, 2, 25792, 'A', 1, 1, 1, 5790, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours', 'DEMO', 'DEMO', 0, NULL, 0, NULL, NULL, 0),
         (5793, 2, 25793, 'A', 1, 1, 1, 5791, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours 20 minutes', 'DEMO', 'DEMO', 0, NULL, 0, NULL, NULL, 0);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, valor_unitario, valor_unitario_tabela, modo_embarque,
                                     tipo_unidade_medida, expedido)
  VALUES (57900, 5790, 5790, 20, 20, 27.5, 27.5, 'L', 'P', 0),
         (57901, 5790, 5794, 15, 15, 18.125, 18.125, 'L', 'P', 0),
         (57902, 5790, 5792, 4, 4, 15.0, 15.0, 'L', 'U', 0),
         (57920, 5792, 5790, 12, 12, 27.5, 27.5, 'L', 'P', 0),
         (57921, 5792, 5791, 8, 8, 29.9, 29.9, 'L', 'P', 0),
         (57930, 5793, 5793, 6, 6, 24.0, 24.0, 'L', 'P', 0);
  -- 25 lines of the five products in turn.
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, valor_unitario, valor_unitario_tabela, modo_embarque,
                                     tipo_unidade_medida, expedido)
  SELECT 57940 + k, 5791, (ARRAY[5790, 5791, 5792, 5793, 5794])[1 + k % 5], 2 + k, 2 + k,
         (ARRAY[27.5, 29.9, 15.0, 24.0, 18.125])[1 + k % 5], (ARRAY[27.5, 29.9, 15.0, 24.0, 18.125])[1 + k % 5],
         'L', CASE WHEN k % 5 = 2 THEN 'U' ELSE 'P' END, 0
    FROM generate_series(0, 24) k;

  -- Today's allocation: region 1 and team 10 of company 5.
  INSERT INTO korva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES (5790, 5, hoje);
  INSERT INTO korva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
  VALUES (57901, 5790, 5790), (57902, 5790, 5791), (57903, 5790, 5792), (57904, 5790, 5793), (57905, 5790, 5794);
  INSERT INTO korva_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial,
                                                quantidade_realocada, vendido)
  VALUES (57901, 1, 800, 120, 545.5), (57902, 1, 400, 0, 412), (57903, 1, 150, 30, 60), (57904, 1, 0, 90, 0),
         (57905, 1, 250, -20, 35);
  INSERT INTO korva_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, quantidade_inicial,
                                                      quantidade_realocada, vendido)
  VALUES (57901, 1, 300, 0, 120), (57902, 1, 200, 50, 75);
END $$;

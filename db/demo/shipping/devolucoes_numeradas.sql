-- Two more unprinted returns to the cooperative (company 7, its counter at
-- 4500), numbered as controla_formulario 0 asks:
-- 9891, Rede Carne Nobre's five cuts over invoice 4395, on Dusmera's form
-- with the return screen's property 9891 (a cooperative property without
-- district) and three natures of credited ICMS
-- (korva --demo --print ex_impressao_nota_devolucao_dusmera --propriedade 9891 9891);
-- 9892, Supermercado Bom Preço's three chilled cuts over invoices 4396 and
-- 4398, each from two batches, on Paquimbeira's form with the address of
-- farm 9892, named by invoice 4396
-- (korva --demo --print ex_impressao_nota_devolucao_paquimbeira 9892).
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome)
VALUES (2202, 'E', 'DEVOLUCAO DE VENDA FORA DO ESTADO', 'DEVOLUCAO DE VENDA DE PRODUCAO FORA DO ESTADO')
ON CONFLICT DO NOTHING;
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf)
VALUES (9891, '110042491114', 'Sitio Agua Limpa, Estrada do Barreiro km 4', 'Piraquara', '13560-970', 'SP');
INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, endereco, inscricao_estadual, cidade, cep, uf)
VALUES (9892, 'Fazenda Santa Luzia', 'Rod. MS-080 km 18', '28.345.678-1', 'Campo Grande', '79100-000', 'MS');

-- The Paquimbeira cuts: each its own base product (material in kilos, one per
-- box), of the line of chilled cuts, family and group of the beef cuts.
INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (98, 'CARNES BOVINAS');
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (98, 1, 'CORTES RESFRIADOS');
INSERT INTO korva_ven.linha (codigo_linha, descricao, sequencial_linha) VALUES (9890, 'RESFRIADOS', 9890);
INSERT INTO korva_mat.material (codigo_material, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (9891, 'KG', 98, 1), (9892, 'KG', 98, 1), (9893, 'KG', 98, 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                               sequencial_grupo_icms, codigo_material, quantidade_caixa, sequencial_linha, observacao)
VALUES (9891, '891', 'Picanha resfriada', 'PICANHA BOVINA RESFRIADA', 'KG', 1, 9891, 1, 9890,
        'CONSERVAR ENTRE 0 E 4 GRAUS'),
       (9892, '892', 'Contrafile resfriado', 'CONTRAFILE BOVINO RESFRIADO', 'KG', 1, 9892, 1, 9890,
        'CONSERVAR ENTRE 0 E 4 GRAUS'),
       (9893, '893', 'Alcatra resfriada', 'ALCATRA BOVINA RESFRIADA', 'KG', 1, 9893, 1, 9890, NULL);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
BEGIN
  -- The returned invoices: 4395 of customer 3; 4396 (naming the farm) and
  -- 4398 of customer 1.
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida, serie,
                                    especie, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                    quantidade_volumes, id_propriedade_rural)
  VALUES (9890, 7, 'A', 'I', 4395, 4395, '1', 'NF', 3, 1, hoje - interval '6 days', hoje - interval '6 days', 20, NULL),
         (9891, 7, 'A', 'I', 4396, 4396, '1', 'NF', 1, 1, hoje - interval '4 days', hoje - interval '4 days', 18, 9892),
         (9892, 7, 'A', 'I', 4398, 4398, '1', 'NF', 1, 1, hoje - interval '3 days', hoje - interval '3 days', 6, NULL);
  INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                            quantidade, codigo_unidade_medida, valor_unitario, valor_total, peso_liquido,
                                            aliquota_ipi, valor_ipi)
  VALUES (98901, 9890, 1, 200, 'KG', 28.5, 5700, 200, 0, 0),
         (98902, 9890, 2, 150, 'KG', 19.9, 2985, 150, 0, 0),
         (98903, 9890, 3, 100, 'KG', 17.4, 1740, 100, 0, 0),
         (98911, 9891, 9891, 60, 'KG', 62.9, 3774, 60, 0, 0),
         (98912, 9891, 9892, 80, 'KG', 44.5, 3560, 80, 0, 0),
         (98913, 9891, 9893, 70, 'KG', 38.9, 2723, 70, 0, 0);

  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                      data_entrada, data_emissao, total_produtos, valor_total, frete,
                                      sequencial_transportadora, tipo_frete, especie_volumes, peso_bruto, peso_liquido)
  VALUES (9891, 3111, 7, 3, 'N', hoje + interval '10 hours', hoje - interval '1 day', 1043.72, 1043.72, 0, 2, 'C',
          'CAIXAS', 40.5, 38.7),
         (9892, 3112, 7, 1, 'N', hoje + interval '11 hours', hoje - interval '1 day', 1180.5, 1180.5, 0, NULL, 'F',
          'CAIXAS', 26.4, 25);
  INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, codigo_natureza_operacao)
  VALUES (9891, 9891, 1043.72, 1202), (9892, 9892, 1180.5, 1202);
  INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado,
                                            codigo_natureza_operacao, observacoes)
  VALUES (98911, 9891, 1, 1, 1043.72, 12, 125.25, NULL, NULL),
         (98912, 9891, 1, 3, 612.5, 12, 73.5, 1202, 'DEVOLUCAO NO ESTADO'),
         (98913, 9891, 1, 3, 281.22, 7, 19.69, 2202, 'DEVOLUCAO INTERESTADUAL'),
         (98914, 9891, 1, 3, 150, 4, 6, 1411, 'DEVOLUCAO IMPORTADOS'),
         (98921, 9892, 1, 1, 1180.5, 17, 200.69, NULL, NULL);

  INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao, tipo_nota)
  VALUES (9891, 9891, 'P', 'CORTES COM EMBALAGEM VIOLADA NO RECEBIMENTO', 'D'),
         (9892, 9892, 'P', 'DEVOLUCAO DAS NF 4396 E 4398: PRODUTO FORA DA TEMPERATURA NA ENTREGA', 'D');
  INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
  VALUES (9891, 9891, 9890), (9892, 9892, 9891), (9893, 9892, 9892);
  -- Dusmera's five items weighed (the cuts sold by the kilo are valued by weight).
  FOR k IN 1..5 LOOP
    INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                  sequencial_produto, quantidade, valor_unitario, peso)
    VALUES (98910 + k, 9891, 1 + (k - 1) % 3, k, CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END,
            round(6.2 * k, 3));
  END LOOP;
  INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                                quantidade, valor_unitario, peso)
  VALUES (98921, 9892, 9891, 8, 62.9, 8), (98922, 9892, 9892, 10, 44.5, 10), (98923, 9892, 9893, 4, 38.9, 4);
  -- Two batches of each Paquimbeira cut, rows of the products' current accounts.
  INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, operacao, quantidade, peso)
  SELECT 989200 + 10 * (i - 98920) + b, i - 98921 + 9891, 'E', 1, 1 FROM generate_series(98921, 98923) i, generate_series(1, 2) b;
  INSERT INTO korva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,
                                                     sequencial_conta_corrente, numero_lote)
  SELECT 989200 + 10 * (i - 98920) + b, i, 989200 + 10 * (i - 98920) + b,
         'L' || to_char(hoje - interval '8 days', 'YYMMDD') || '-' || (i - 98920) || b
    FROM generate_series(98921, 98923) i, generate_series(1, 2) b;
END $$;

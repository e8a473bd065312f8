-- Two more unprinted returns to the cooperative (company 7, its counter at
-- 4500), numbered as controla_formulario 0 asks:
-- 9871, Rede Carne Nobre's five cuts over invoice 4395, on Dusmera's form
-- with the return screen's property 9871 (a cooperative property without
-- district) and three natures of credited ICMS
-- (korva --demo --print ex_impressao_nota_devolucao_dusmera --propriedade 9871 9871);
-- 9872, Supermercado Bom Preço's three chilled cuts over invoices 4396 and
-- 4398, each from two batches, on Paquimbeira's form with the address of
-- farm 9872, named by invoice 4396
-- (korva --demo --print ex_impressao_nota_devolucao_paquimbeira 9872).
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome)
VALUES (2202, 'E', 'DEVOLUCAO DE VENDA FORA DO ESTADO', 'DEVOLUCAO DE VENDA DE PRODUCAO FORA DO ESTADO')
ON CONFLICT DO NOTHING;
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf)
VALUES (9871, '110042491114', 'Sitio Agua Limpa, Estrada do Barreiro km 4', 'Piraquara', '13560-970', 'SP');
INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, endereco, inscricao_estadual, cidade, cep, uf)
VALUES (9872, 'Fazenda Santa Luzia', 'Rod. MS-080 km 18', '28.345.678-1', 'Campo Grande', '79100-000', 'MS');

-- The Paquimbeira cuts: each its own base product (material in kilos, one per
-- box), of the line of chilled cuts, family and group of the beef cuts.
INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (98, 'CARNES BOVINAS');
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (98, 1, 'CORTES RESFRIADOS');
INSERT INTO korva_ven.linha (codigo_linha, descricao, sequencial_linha) VALUES (9870, 'RESFRIADOS', 9870);
INSERT INTO korva_mat.material (codigo_material, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (9871, 'KG', 98, 1), (9872, 'KG', 98, 1), (9873, 'KG', 98, 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                               sequencial_grupo_icms, codigo_material, quantidade_caixa, sequencial_linha, observacao)
VALUES (9871, '871', 'Picanha resfriada', 'PICANHA BOVINA RESFRIADA', 'KG', 1, 9871, 1, 9870,
        'CONSERVAR ENTRE 0 E 4 GRAUS'),
       (9872, '872', 'Contrafile resfriado', 'CONTRAFILE BOVINO RESFRIADO', 'KG', 1, 9872, 1, 9870,
        'CONSERVAR ENTRE 0 E 4 GRAUS'),
       (9873, '873', 'Alcatra resfriada', 'ALCATRA BOVINA RESFRIADA', 'KG', 1, 9873, 1, 9870, NULL);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
BEGIN
  -- The returned invoices: 4395 of customer 3; 4396 (naming the farm) and
  -- 4398 of customer 1.
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida, serie,
                                    especie, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                    quantidade_volumes, id_propriedade_rural)
  VALUES (9870, 7, 'A', 'I', 4395, 4395, '1', 'NF', 3, 1, hoje - interval '6 days', hoje - interval '6 days', 20, NULL),
         (9871, 7, 'A', 'I', 4396, 4396, '1', 'NF', 1, 1, hoje - interval '4 days', hoje - interval '4 days', 18, 9872),
         (9872, 7, 'A', 'I', 4398, 4398, '1', 'NF', 1, 1, hoje - interval '3 days', hoje - interval '3 days', 6, NULL);
  INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                            quantidade, codigo_unidade_medida, valor_unitario, valor_total, peso_liquido,
                                            aliquota_ipi, valor_ipi)
  VALUES (98701, 9870, 1, 200, 'KG', 28.5, 5700, 200, 0, 0),
         (98702, 9870, 2, 150, 'KG', 19.9, 2985, 150, 0, 0),
         (98703, 9870, 3, 100, 'KG', 17.4, 1740, 100, 0, 0),
         (98711, 9871, 9871, 60, 'KG', 62.9, 3774, 60, 0, 0),
         (98712, 9871, 9872, 80, 'KG', 44.5, 3560, 80, 0, 0),
         (98713, 9871, 9873, 70, 'KG', 38.9, 2723, 70, 0, 0);

  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                      data_entrada, data_emissao, total_produtos, valor_total, frete,
                                      sequencial_transportadora, tipo_frete, especie_volumes, peso_bruto, peso_liquido)
  VALUES (9871, 3111, 7, 3, 'N', hoje + interval '10 hours', hoje - interval '1 day', 1043.72, 1043.72, 0, 2, 'C',
          'CAIXAS', 40.5, 38.7),
         (9872, 3112, 7, 1, 'N', hoje + interval '11 hours', hoje - interval '1 day', 1180.5, 1180.5, 0, NULL, 'F',
          'CAIXAS', 26.4, 25);
  INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, codigo_natureza_operacao)
  VALUES (9871, 9871, 1043.72, 1202), (9872, 9872, 1180.5, 1202);
  INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado,
                                            codigo_natureza_operacao, observacoes)
  VALUES (98711, 9871, 1, 1, 1043.72, 12, 125.25, NULL, NULL),
         (98712, 9871, 1, 3, 612.5, 12, 73.5, 1202, 'DEVOLUCAO NO ESTADO'),
         (98713, 9871, 1, 3, 281.22, 7, 19.69, 2202, 'DEVOLUCAO INTERESTADUAL'),
         (98714, 9871, 1, 3, 150, 4, 6, 1411, 'DEVOLUCAO IMPORTADOS'),
         (98721, 9872, 1, 1, 1180.5, 17, 200.69, NULL, NULL);

  INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao, tipo_nota)
  VALUES (9871, 9871, 'P', 'CORTES COM EMBALAGEM VIOLADA NO RECEBIMENTO', 'D'),
         (9872, 9872, 'P', 'DEVOLUCAO DAS NF 4396 E 4398: PRODUTO FORA DA TEMPERATURA NA ENTREGA', 'D');
  INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
  VALUES (9871, 9871, 9870), (9872, 9872, 9871), (9873, 9872, 9872);
  -- Dusmera's five items weighed (the cuts sold by the kilo are valued by weight).
  FOR k IN 1..5 LOOP
    INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                  sequencial_produto, quantidade, valor_unitario, peso)
    VALUES (98710 + k, 9871, 1 + (k - 1) % 3, k, CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END,
            round(6.2 * k, 3));
  END LOOP;
  INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                                quantidade, valor_unitario, peso)
  VALUES (98721, 9872, 9871, 8, 62.9, 8), (98722, 9872, 9872, 10, 44.5, 10), (98723, 9872, 9873, 4, 38.9, 4);
  -- Two batches of each Paquimbeira cut, rows of the products' current accounts.
  INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, operacao, quantidade, peso)
  SELECT 987200 + 10 * (i - 98720) + b, i - 98721 + 9871, 'E', 1, 1 FROM generate_series(98721, 98723) i, generate_series(1, 2) b;
  INSERT INTO korva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,
                                                     sequencial_conta_corrente, numero_lote)
  SELECT 987200 + 10 * (i - 98720) + b, i, 987200 + 10 * (i - 98720) + b,
         'L' || to_char(hoje - interval '8 days', 'YYMMDD') || '-' || (i - 98720) || b
    FROM generate_series(98721, 98723) i, generate_series(1, 2) b;
END $$;

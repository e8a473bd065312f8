-- The sanitary certificate and transit guide of the manual invoices: the
-- layouts company 1 uses, its certificate defaults and inspection number,
-- and the products' certificate descriptions (the cuts are edible).
UPDATE korva.config_korva
   SET imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_lumovask',
       imprime_guia_transito = 'ex_impressao_guia_transito_lumovask';
UPDATE korva_ven.parametros
   SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 3, imprime_dados_certificado = 0,
       informar_numero_sif = 1
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa SET sif = COALESCE(sif, '2468') WHERE codigo_empresa = 1;
UPDATE korva_ven.produto
   SET descricao_certificado = concat(upper(descricao), ' - CARNE BOVINA INSPECIONADA'), comestivel = 1,
       especie_volume = COALESCE(especie_volume, 'CAIXAS')
 WHERE codigo_produto IN ('101', '205', '310');
-- A printed manual invoice of company 1 for `korva --tela certificado 99086`:
-- 19 product lines of both kinds (twelve cuts, seven by-products not fit to
-- eat), so every form takes its inedible variant and two pages.
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado,
                               codigo_unidade_medida, especie_volume, comestivel)
SELECT 8600 + k, (8600 + k)::text, 'CORTE ' || k,
       CASE WHEN k <= 12 THEN (ARRAY['PICANHA', 'ALCATRA', 'CONTRAFILE', 'FILE MIGNON', 'MAMINHA', 'FRALDINHA',
                                     'COXAO MOLE', 'COXAO DURO', 'PATINHO', 'LAGARTO', 'CUPIM', 'MUSCULO'])[k]
                           || ' BOVINO RESFRIADO' END,
       'KG', CASE WHEN k <= 12 THEN 'CAIXAS' ELSE 'SACOS' END, CASE WHEN k <= 12 THEN 1 ELSE 0 END
  FROM generate_series(1, 19) k;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, data_emissao, data_saida, marca)
VALUES (99086, 1, 'M', 'I', 4086, 'NF', '1', 1, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()),
        'FRIGO BARRETOS');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, codigo_unidade_medida)
SELECT 990860 + k, 99086, (8600 + k)::text,
       CASE WHEN k <= 12 THEN 'CORTE BOVINO ' || k
            ELSE (ARRAY['SEBO BOVINO INDUSTRIAL', 'OSSO BOVINO PARA FARINHA', 'CHIFRE E CASCO', 'SANGUE BOVINO',
                        'COURO VERDE SALGADO', 'BILIS BOVINA', 'GORDURA DE ABATE'])[k - 12] END,
       2 * k, 18.5, 18.5 * 24.5 * k, 24.5 * k, 'KG'
  FROM generate_series(1, 19) k;
-- Company 2 prints its own data on the forms (IMPRIME_DADOS_CERTIFICADO 1):
-- its printed manual invoice 99087 of 13 product lines for
-- `korva --tela certificado 99087`: two pages on the guides of 10 and 12
-- lines, one on the pairs of 16.
UPDATE korva_fis.empresa
   SET cidade = COALESCE(cidade, 'DOURADOS'), uf = COALESCE(uf, 'MS'), sif = COALESCE(sif, '1357'),
       endereco = COALESCE(endereco, 'ROD. MS 156 KM 4')
 WHERE codigo_empresa = 2;
UPDATE korva_ven.parametros
   SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 2, imprime_dados_certificado = 1,
       informar_numero_sif = 1
 WHERE codigo_empresa = 2;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, data_emissao, data_saida, marca)
VALUES (99087, 2, 'M', 'I', 4087, 'NF', '1', 1, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()),
        'AGRO DEMO');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, codigo_unidade_medida)
SELECT 990900 + k, 99087, (8600 + k)::text, 'CORTE BOVINO ' || k, 3 * k, 19.9, 19.9 * 30 * k, 30 * k, 'KG'
  FROM generate_series(1, 13) k;

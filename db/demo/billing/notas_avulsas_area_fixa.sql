-- Manual invoices of the fixed-area forms, each printed with
-- `korva --demo --print EXPORT KEY`: 99011 of company 4 on the Caxeru form
-- (ex_impressao_nota_avulsa_quenvar_caxeru, or ex_impressao_nota_avulsa_quenvar,
-- which hands company 4 over), six titles and a description of three lines;
-- 99012 of company 5 on the Suvedo form (ex_impressao_nota_avulsa_quenvar_suvedo)
-- to a foreign client, five titles; 99013 of company 1 on the Quenvar form
-- (ex_impressao_nota_avulsa_quenvar), its total in words over two lines;
-- 99014 of company 1 on the CuxamBresto form (ex_ImpressaoNotaAvulsaCuxamBresto),
-- eleven titles along three rows; 99015 of company 1 on the Quenvar continuous
-- form (ex_impressao_nota_avulsa_quenvar_continuo, also _lacurova and
-- _tevoluma) and on the Mirvossas form (ex_ImpressaoNotaAvulsaMirvossasQuelidorenga),
-- thirty-four items over two pages. Each carries its own printed number.
UPDATE korva_fis.empresa SET sif = CASE codigo_empresa WHEN 1 THEN '1207' WHEN 4 THEN '2911' END
 WHERE codigo_empresa IN (1, 4) AND sif IS NULL;
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
SELECT c, 0 FROM (VALUES (4), (5)) v(c)
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida_sequencia s WHERE s.codigo_empresa = v.c);
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao)
VALUES (8201, 'A', '02013000', 'Carnes desossadas de bovino, frescas ou refrigeradas'),
       (8202, 'B', '02062900', 'Miudezas comestiveis de bovino, congeladas');
UPDATE korva_ven.produto SET id_classificacao_fiscal = CASE codigo_produto WHEN '310' THEN 8202 ELSE 8201 END
 WHERE codigo_produto IN ('101', '205', '310') AND id_classificacao_fiscal IS NULL;

-- The foreign client: no tax number, postal code or state registration.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, uf)
VALUES (79901, 9901, 'Distribuidora Rio de la Plata S.A.', 'Av. 18 de Julio', '1450', 'Centro', 'Montevideo', 'EX');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, cidade, uf, id_entidade,
                               tipo_pessoa)
VALUES (9901, 'Distribuidora Rio de la Plata S.A.', 'Rio de la Plata', 'Av. 18 de Julio', '1450', 'Montevideo', 'EX',
        79901, 'E');

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99011, 4, 'M', 'G', 301, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 2737.50, 2857.50, 120, 0, 'C', 'ABC1D23', 5, 'CAIXAS', 128, 125,
        'CARGA RESFRIADA A 0 GRAUS. ENTREGA AGENDADA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.',
        'PEDIDO DO CLIENTE 5540. CONFERIR LACRES NA DESCARGA.'),
       (99012, 5, 'M', 'G', 401, 'NF', '1', 9901, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 1642.50, 1642.50, 0, 0, 'F', 'ABC1D23', 3, 'CAIXAS', 77, 75,
        'EXPORTACAO DIRETA. MERCADORIA DESTINADA AO EXTERIOR.', NULL),
       (99013, 1, 'M', 'G', 501, 'NF', '1', 3, NULL, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 1284567.89, 1284567.89, 0, 0, 'F', NULL, 2346, 'CAIXAS', 58700, 58650,
        NULL, 'CONTRATO ANUAL DE FORNECIMENTO 2026/14'),
       (99014, 1, 'M', 'G', 502, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 6022.50, 6142.50, 120, 0, 'C', 'ABC1D23', 11, 'CAIXAS', 280, 275,
        'VENDA PARCELADA EM ONZE VEZES.', NULL),
       (99015, 1, 'M', 'G', 503, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 18615.00, 18615.00, 0, 0, 'F', 'ABC1D23', 34, 'CAIXAS', 860, 850,
        'CARGA RESFRIADA. TRINTA E QUATRO CORTES EM DUAS FOLHAS.', 'PEDIDO DO CLIENTE 5561');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990110 + k, n, (ARRAY['101', '205', '310'])[1 + k % 3],
       CASE WHEN k = 2 THEN 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE PAPELAO ONDULADO '
                            'DE VINTE QUILOS, LOTE 2026-0412'
            ELSE 'CORTE BOVINO RESFRIADO EMBALADO A VACUO ' || k END,
       25, 21.9, 547.50, 25, 12, '000', 'KG'
  FROM (VALUES (99011, 0, 5), (99012, 10, 3), (99013, 20, 3), (99014, 30, 11), (99015, 50, 34)) v(n, base, itens),
       generate_series(1, v.itens) k0, LATERAL (SELECT v.base + k0 AS k) kk;
UPDATE korva_mat.item_nota_servico SET quantidade = 782, peso = 19550, valor_total = 428189.30
 WHERE sequencial_nota_saida = 99013;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99011, 99011, 1, 1, 6101, 2737.50, 12, 328.50), (99012, 99012, 1, 1, 7101, 0, 0, 0),
       (99013, 99013, 1, 1, 5101, 1284567.89, 17, 218376.54), (99014, 99014, 1, 1, 5101, 6022.50, 17, 1023.83),
       (99015, 99015, 1, 1, 5101, 18615.00, 17, 3164.55);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 991000 + v.n % 100 * 20 + k, v.cliente, v.numero || '-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99011, 3, 81, 2857.50, 6), (99012, 9901, 82, 1642.50, 5), (99013, 3, 83, 1284567.89, 1),
               (99014, 3, 84, 6142.50, 11), (99015, 3, 85, 18615.00, 3)) v(n, cliente, numero, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99000 + floor((t.sequencial_titulo_receber - 991000) / 20)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 991001 AND 991399;

-- Dovraneta's 36-line forms, as text to the printer port
-- (`korva --demo --print ex_impressao_nota_avulsa_dovraneta 99016 99017`):
-- 99016 of thirty items over three forms, 99017 of thirteen items with a
-- promotional discount over two.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, observacoes_corpo)
VALUES (99016, 1, 'M', 'G', 504, 'NF', '1', 3, NULL, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 16425.00, 16425.00, 0, 0, 'F',
        'MERCADORIA ENTREGUE NA LOJA 4. CONFERIR LACRES E TEMPERATURA NA DESCARGA. PEDIDO DO CLIENTE 5570.'),
       (99017, 1, 'M', 'G', 505, 'NF', '1', 3, NULL, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 7117.50, 6761.62, 0, 0, 'F', NULL);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990200 + v.base + k, v.n, (ARRAY['101', '205', '310'])[1 + k % 3], 'CORTE BOVINO RESFRIADO ' || k,
       25, 21.9, 547.50, 25, 12, '000', 'KG'
  FROM (VALUES (99016, 0, 30), (99017, 40, 13)) v(n, base, itens), generate_series(1, v.itens) k;
INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (99017, 99017, 'PR', 5, 355.88);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 991400 + v.n % 100 * 10 + k, 3, v.numero || '-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99016, 86, 16425.00, 3), (99017, 87, 6761.62, 2)) v(n, numero, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99000 + floor((t.sequencial_titulo_receber - 991400) / 10)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 991561 AND 991579;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99016, 99016, 1, 1, 5101, 16425.00, 17, 2792.25), (99017, 99017, 1, 1, 5101, 6761.62, 17, 1149.48);

-- Items of company 3's inbound invoices: 4001 (a kilogram item, a box item
-- and a batch item), 4009 (imported from an XML: five items, deleted all at
-- once) and 4017 (two items and the DIFAL title that goes with the last one).
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
VALUES (9401, 'BOI GORDO EM PÉ', 'KG', 'N'), (9402, 'CAIXA DE PAPELÃO 30KG', 'UN', 'N'),
       (9403, 'SAL MINERAL', 'KG', 'S') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, peso_liquido,
                               apuracao_quantidade_expedida)
VALUES (9401, 9401, 'BOI GORDO', 1, 1), (9402, 9402, 'CAIXA PAPELÃO', 0.8, 0);
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)
VALUES (93, 3, 'Almoxarifado Geral', 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
VALUES (3, 93, 9401, 1), (3, 93, 9402, 1), (3, 93, 9403, 1);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, substituicao_tributaria,
                                           codigo_tipo_reducao, codigo_tipo_tributacao)
VALUES ('000', 'Tributada integralmente', 0, 0, 1), ('040', 'Isenta', 0, 0, 2)
ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza)
VALUES (1101, 'Compra para industrialização', 'DE'), (2101, 'Compra para industrialização', 'FE')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) VALUES (3, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET gerar_titulo_pagar_difal = 1;

-- (invoice, item, material, unit, quantity, unit value, CFOP, CST, ICMS rate, ST)
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria,
                                    icms, base_calculo_icms, valor_icms_nfe, valor_icms_st, valor_frete,
                                    icms_diferido, situacao_tributaria_pis, situacao_tributaria_cofins, credita_icms,
                                    credita_ipi, credita_pis, credita_cofins)
SELECT v.n * 100 + v.i, v.n, v.m, 93, v.u, v.u, v.q, v.q, v.q, v.p, round(v.q * v.p, 2), round(v.q * v.p, 2), v.p,
       v.c, v.cst, v.a, CASE WHEN v.a > 0 THEN round(v.q * v.p, 2) ELSE 0 END,
       round(CASE WHEN v.a > 0 THEN v.q * v.p * v.a / 100 ELSE 0 END, 2), v.st, 0, 0, '70', '70', 1, 0, 0, 0
  FROM (VALUES (9301, 1, 9401, 'KG', 450.0, 10.50, 1101, '000', 12.0, 0.0),
               (9301, 2, 9402, 'UN', 20.0, 4.25, 1101, '000', 12.0, 0.0),
               (9301, 3, 9403, 'KG', 100.0, 2.10, 1101, '040', 0.0, 0.0),
               (9309, 1, 9401, 'KG', 300.0, 10.00, 1101, '000', 12.0, 0.0),
               (9309, 2, 9401, 'KG', 280.0, 10.00, 1101, '000', 12.0, 0.0),
               (9309, 3, 9402, 'UN', 10.0, 4.00, 1101, '000', 12.0, 0.0),
               (9309, 4, 9402, 'UN', 15.0, 4.00, 1101, '000', 12.0, 0.0),
               (9309, 5, 9403, 'KG', 50.0, 2.00, 1101, '040', 0.0, 0.0),
               (9317, 1, 9401, 'KG', 200.0, 11.00, 2101, '000', 7.0, 35.0),
               (9317, 2, 9402, 'UN', 40.0, 4.50, 2101, '000', 7.0, 0.0)) v (n, i, m, u, q, p, c, cst, a, st);
-- The batch of 4001's salt.
INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, etiqueta_impressa)
VALUES (930103, 930103, 100, 0);
UPDATE korva_mat.nota_entrada n
   SET total_produtos = t.total, valor_total = t.total + t.st, substituicao_icms = t.st, frete = 0, descontos = 0,
       despesas_acessorias = 0, valor_ipi = 0, valor_servico = 0
  FROM (SELECT sequencial_nota_entrada, sum(valor_total) total, sum(valor_icms_st) st
          FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (9301, 9309, 9317)
         GROUP BY sequencial_nota_entrada) t
 WHERE n.sequencial_nota_entrada = t.sequencial_nota_entrada;
-- The automatic tax rows of the three, and 4017's DIFAL line with its title.
SELECT korva_mat.pkg_tributacao_entrada__gera_tributacao_item(n) FROM (VALUES (9301), (9309), (9317)) v (n);
INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                          diferencial_aliquota, imposto_creditado, origem)
VALUES (931701, 9317, 1, 4, 2101, 2380.00, 5, 5, 119.00, 'M');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, valor, sequencial_nota_entrada,
                                    sequencial_tributacao_entrada)
SELECT 931701, 3, n.codigo_fornecedor, 'DIFAL-4017', n.data_entrada, n.data_entrada + INTERVAL '30 days', 119.00, 9317, 931701
  FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 9317;
-- 4017's supplier is in São Paulo: its key carries that state, so the
-- header saves when its items change.
UPDATE korva_mat.nota_entrada n
   SET chave_acesso_nfe = korva_nfe.chave_acesso(35, n.data_emissao, f.cgc, '55', '1', 4017, 1, '20000017')
  FROM korva_mat.fornecedor f
 WHERE f.codigo_fornecedor = n.codigo_fornecedor AND n.sequencial_nota_entrada = 9317;

-- The inbound item screen: the inbound CFOPs and their PIS/COFINS credits,
-- situations of each tax type, categories that move stock with boxes, move
-- none, import or make assets; 4001 and 4017 carry valid codes, 4025 (open)
-- two imported items, 4006 (closed) one item.
UPDATE korva_mat.natureza_operacao SET operacao = 'E' WHERE codigo_natureza_operacao IN (1101, 2101);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, diferimento)
VALUES ('051', 'Diferimento', 1, 1), ('090', 'Outras', 3, 0)
ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,
                                                       diferimento = EXCLUDED.diferimento;
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero)
VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1, 0), ('01', 'Entrada tributada com alíquota zero', 'E', 1, 1),
       ('02', 'Entrada isenta', 'E', 2, 0), ('49', 'Outras entradas', 'E', 3, 0), ('50', 'Saída tributada', 'S', 1, 0)
ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET operacao = EXCLUDED.operacao,
                                                codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,
                                                tributado_aliquota_zero = EXCLUDED.tributado_aliquota_zero;
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero,
                                                      permite_pessoa_fisica)
VALUES ('50', 'Operação com direito a crédito', 'E', 1, 0, 0),
       ('70', 'Operação de aquisição sem direito a crédito', 'E', 2, 0, 1),
       ('73', 'Operação de aquisição a alíquota zero', 'E', 1, 1, 1),
       ('98', 'Outras operações de entrada', 'E', 3, 0, 1),
       ('01', 'Operação tributável com alíquota básica', 'S', 1, 0, 1)
ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = EXCLUDED.operacao,
    codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao, tributado_aliquota_zero = EXCLUDED.tributado_aliquota_zero,
    permite_pessoa_fisica = EXCLUDED.permite_pessoa_fisica;
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao)
VALUES (1, 'Alíquota Básica'), (2, 'Alíquotas Diferenciadas') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao)
VALUES (1, 'Aquisição de bens para revenda'), (2, 'Aquisição de bens utilizados como insumo') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
VALUES (1101, 1), (2101, 1), (2101, 2) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
VALUES (1101, 2), (2101, 2) ON CONFLICT DO NOTHING;

-- 9301 moves stock with box quantities; the others of the screen.
UPDATE korva_mat.categoria_nota_entrada SET estoque = 1, utiliza_quantidade_caixa = 1 WHERE sequencial_categoria = 9301;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque,
                                              importacao, controle_patrimonial, operacao_controle_patrimonial)
VALUES (9371, 'Uso e consumo', 0, 0, 1, 1, 0, 55, 0, 0, 0, NULL),
       (9372, 'Importação de insumos', 0, 0, 1, 1, 0, 55, 1, 1, 0, NULL),
       (9373, 'Aquisição de ativo imobilizado', 0, 0, 1, 1, 0, 55, 1, 0, 1, 'A');
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao)
VALUES (9401, 'KG'), (9402, 'UN'), (9402, 'CX'), (9403, 'KG') ON CONFLICT DO NOTHING;

UPDATE korva_mat.item_entrada
   SET situacao_tributaria_ipi = '02', codigo_base_credito = 2, codigo_tipo_credito = 1, quantidade_caixa = 1
 WHERE sequencial_nota_entrada IN (9301, 9309, 9317);

-- 4025, entered again three days ago, so that the list shows it.
UPDATE korva_mat.nota_entrada SET sequencial_categoria = 9372, data_entrada = CAST(korva.sysdate() AS date) - 3
 WHERE sequencial_nota_entrada = 9325;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,
                                    valor_mercadoria, valor_total, valor_unitario, codigo_natureza_operacao,
                                    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
                                    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
                                    codigo_base_credito, codigo_tipo_credito, valor_icms_st, valor_frete, icms_diferido)
SELECT v.n * 100 + v.i, v.n, v.m, 93, v.u, v.u, v.q, v.q, v.q, 1, v.p, round(v.q * v.p, 2), round(v.q * v.p, 2), v.p,
       1101, '000', 12, round(v.q * v.p, 2), round(v.q * v.p * 0.12, 2), '02', '70', '70', 2, 1, 0, 0, 0
  FROM (VALUES (9325, 1, 9401, 'KG', 120.0, 10.00), (9325, 2, 9402, 'UN', 30.0, 4.00),
               (9306, 1, 9401, 'KG', 80.0, 10.50)) v (n, i, m, u, q, p);
UPDATE korva_mat.nota_entrada n
   SET total_produtos = t.total, valor_total = t.total, substituicao_icms = 0, frete = 0, descontos = 0,
       despesas_acessorias = 0, valor_ipi = 0, valor_servico = 0
  FROM (SELECT sequencial_nota_entrada, sum(valor_total) total
          FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (9325, 9306)
         GROUP BY sequencial_nota_entrada) t
 WHERE n.sequencial_nota_entrada = t.sequencial_nota_entrada;

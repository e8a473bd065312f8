-- ---- Mapping an imported document by its inbound category ----
-- Category 9461 "Compra de laticínios" of company 3: what earlier imports of
-- Laticínios Vale Verde learned (its cheese QJ-01 is material 94611, its
-- butter MT-02 is still unknown; its CFOP 6102 is the firm's 2102), the
-- parameters of the carrier's CT-e components "FRETE PESO" and "PEDAGIO",
-- and the category's automatic rules, in force like the other demo rules.
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
VALUES (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra para comercialização', 'FE', 'E'),
       (3102, 'Compra para comercialização do exterior', 'EI', 'E'),
       (1353, 'Aquisição de serviço de transporte', 'DE', 'E'),
       (2353, 'Aquisição de serviço de transporte', 'FE', 'E')
ON CONFLICT (codigo_natureza_operacao) DO UPDATE
  SET operacao = coalesce(korva_mat.natureza_operacao.operacao, EXCLUDED.operacao),
      tipo_natureza = coalesce(korva_mat.natureza_operacao.tipo_natureza, EXCLUDED.tipo_natureza),
      nome = coalesce(korva_mat.natureza_operacao.nome, EXCLUDED.nome);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
                                           codigo_tipo_reducao)
VALUES ('020', 'Com redução de base de cálculo', 1, 1), ('090', 'Outras', 3, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
-- The default rates of the PIS/COFINS credit by regime (company 3 is
-- non-cumulative: its regime is null).
UPDATE korva_fis.situacao_tributaria_pis_cofins
   SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65,
       aliq_cofins_cumulativo = 3
 WHERE codigo_situacao_tributaria = '50';

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao)
VALUES (9461, 'Compra de laticínios', 0, 0);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida)
VALUES (94611, 'Queijo mussarela', 'KG'), (94612, 'Frete de compra', 'UN'), (94613, 'Pedágio de compra', 'UN');
INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_material, codigo_fornecedor,
                                           codigo_material_fornecedor, descricao, codigo_unidade_medida)
VALUES (94611, 94611, 9461, 'QJ-01', 'QUEIJO MUSSARELA PECA', 'KG');
INSERT INTO korva_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
                                                codigo_natureza_operacao_de, codigo_natureza_operacao_para)
VALUES (94611, 9461, '6102', '2102'), (94612, 9461, '5353', '1353');
INSERT INTO korva_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de,
                                                  codigo_st_para)
VALUES (94611, 9461, '000', '000'), (94612, 9461, '40', '040');
INSERT INTO korva_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada,
                                                      codigo_situacao_ipi_de, codigo_situacao_ipi_para)
VALUES (94611, 9461, '000', '49'), (94612, 9461, '053', '49');
INSERT INTO korva_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada,
                                            codigo_st_pis_cofins_de, codigo_st_pis_cofins_para)
VALUES (94611, 9461, '01', '50');
INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
  material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
  cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (94611, 9461, 'FRETE PESO', 94612, 'UN', '040', 0, '49', 0, '50', 1.65, 7.6),
       (94612, 9461, 'PEDAGIO', 94613, 'UN', '040', 0, '49', 0, '70', 0, 0);

-- The category's rules: any purchase from SP (CFOP 2102) and any freight
-- within MS (1353), IPI outside the tax and the PIS/COFINS credit.
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  usuario_criacao, data_criacao, credita_icms)
VALUES (9461, 9461, 'SP', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 2102, '000', 12, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours', 1),
       (9462, 9461, 'MS', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 1353, '040', 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours 5 minutes', 0);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial,
  codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, credita_ipi, debita_ipi)
VALUES (9461, 9461, date_trunc('day', korva.sysdate()) - interval '60 days', '49', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours 10 minutes', 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  usuario_criacao, data_criacao, credita_pis, credita_cofins)
VALUES (9461, 9461, date_trunc('day', korva.sysdate()) - interval '60 days', '01', '101', '50', 1.65, 7.6, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours 15 minutes', 1, 1);

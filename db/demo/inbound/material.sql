-- The inbound item's material entry: invoice 96300 of Moinho São Jorge (MS),
-- entered 2 days ago in category 96300 "Compra de insumos", has no items yet.
-- "Adiciona" and the material code: SAL GROSSO (96301) brings its rules for
-- ICMS, IPI and PIS/COFINS, which lock the tax fields; FILME A VÁCUO (96302)
-- lacks its IPI rule, so the "ATENÇÃO" window shows the IPI group alone.
-- Also a blocked material (red in the search), a service applied directly, a
-- kit with a composition, diesel of company 3's fuel group and family, and
-- the supplier's own code "SAL-25" for SAL GROSSO.
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (96301, '25010020', 'Sal a granel'), (96302, '39202019', 'Filmes de polipropileno');
INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (96306, 'Combustíveis') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, situacao,
                                codigo_almoxarifado, id_classificacao_fiscal, utiliza_lote_validade, aplicacao_direta,
                                codigo_grupo, codigo_familia)
VALUES (96301, 'SAL GROSSO', 'KG', 'M', 'D', 93, 96301, 'S', 0, NULL, NULL),
       (96302, 'FILME A VÁCUO', 'KG', 'M', 'D', 93, 96302, 'N', 0, NULL, NULL),
       (96303, 'CONDIMENTO DESCONTINUADO', 'KG', 'M', 'B', 93, 96301, 'N', 0, NULL, NULL),
       (96304, 'MANUTENÇÃO DE CÂMARA FRIA', 'KG', 'S', 'D', 93, 96301, 'N', 0, NULL, NULL),
       (96305, 'KIT TEMPEROS', 'KG', 'P', 'D', 93, 96301, 'N', 0, NULL, NULL),
       (96306, 'ÓLEO DIESEL S10', 'KG', 'M', 'D', 93, 96301, 'N', 1, 96306, 96306);
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao)
VALUES (96301, 'KG'), (96302, 'KG'), (96303, 'KG'), (96304, 'KG'), (96305, 'KG'), (96306, 'KG');
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
VALUES (3, 93, 96301, 1), (3, 93, 96302, 1), (3, 93, 96303, 1), (3, 93, 96304, 1), (3, 93, 96305, 1),
       (3, 93, 96306, 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
                               substituicao_pis_cofins)
VALUES (96305, '96305', 'KIT TEMPEROS', 96305, 'KG', 0), (96306, '96306', 'SAL DO KIT', 96301, 'KG', 0);
INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (96305, 96306, 1);
INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
VALUES (96301, 9381, 'SAL-25');
INSERT INTO korva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)
VALUES (3, 96306, 96306) ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
VALUES ('03', 'Entrada não tributada', 'E', 2) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, incide_custo_medio)
VALUES ('70', 'Operação de aquisição sem direito a crédito', 'E', 2, 0) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque)
VALUES (96300, 'Compra de insumos', 0, 0, 1, 1, 0, 55, 1);

-- The category's rules, within MS, from the automatic rules' start (60 days ago).
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao,
  id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota)
VALUES (96301, 96300, 'MS', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 1101, '000', 17, 0, 0, 0,
        0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days', 96301, 0, 1, 0, 0),
       (96302, 96300, 'MS', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 1101, '000', 17, 0, 0, 0,
        0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days', 96302, 0, 1, 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
  data_inicial, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, id_classificacao_fiscal,
  credita_ipi, debita_ipi)
VALUES (96301, 96300, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', '03', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 96301, 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  credito_presumido, usuario_criacao, data_criacao, id_classificacao_fiscal, credita_pis, credita_cofins)
VALUES (96301, 96300, date_trunc('day', korva.sysdate()) - interval '60 days', 2, 1, '70', 0, 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 96301, 0, 0),
       (96302, 96300, date_trunc('day', korva.sysdate()) - interval '60 days', 2, 1, '70', 0, 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 96302, 0, 0);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, descontos, despesas_acessorias,
                                    frete, valor_ipi, valor_servico, substituicao_icms)
VALUES (96300, 96300, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3,
        96300, 1, 9381, 500, 500, 0, 0, 0, 0, 0, 0);

-- The asset purchases and transfers (categories 9373 and 9375, invoices 4143
-- and 4146) are under the automatic rules too: from their supplier's state
-- into MS, CFOP 2102 (the supplier is of another state), ICMS "000" at
-- 12 %, IPI "02", PIS/COFINS "70", as their items were typed.
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao,
  aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota)
SELECT 96310 + v.n, v.c, f.uf, 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 2102, '000', 12, 0, 0,
       0, 0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0, 0, 0
  FROM (VALUES (3, 9373), (5, 9375)) v (n, c) JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = 9302;
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
  data_inicial, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, credita_ipi, debita_ipi)
SELECT 96310 + v.n, v.c, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', '02', 0, 'DEMO',
       date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0
  FROM (VALUES (3, 9373), (5, 9375)) v (n, c);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  credito_presumido, usuario_criacao, data_criacao, credita_pis, credita_cofins)
SELECT 96310 + v.n, v.c, date_trunc('day', korva.sysdate()) - interval '60 days', 2, 1, '70', 0, 0, 0, 'DEMO',
       date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0
  FROM (VALUES (3, 9373), (5, 9375)) v (n, c);

-- Invoice 96201 of Doceria Paulista (SP) is under the automatic rules too:
-- the biscuits get their NCM, and category 9301 its rules from SP into MS and
-- for that NCM, as the item was typed (CFOP 2102, ICMS "000" at 12 % with a
-- 6 % DIFAL, IPI "02", PIS/COFINS "50").
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (96201, '19053100', 'Biscoitos e bolachas');
UPDATE korva_mat.material SET id_classificacao_fiscal = 96201 WHERE codigo_material = 96201;
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao,
  id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota,
  aliquota_origem, aliquota_icms_interno)
VALUES (96201, 9301, 'SP', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 2102, '000', 12, 0, 0, 0,
        0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days', 96201, 6, 1, 0, 0, 12, 18);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
  data_inicial, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, id_classificacao_fiscal,
  credita_ipi, debita_ipi)
VALUES (96201, 9301, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', '02', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 96201, 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  credito_presumido, usuario_criacao, data_criacao, id_classificacao_fiscal, credita_pis, credita_cofins)
VALUES (96201, 9301, date_trunc('day', korva.sysdate()) - interval '60 days', 2, 1, '50', 1.65, 7.6, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 96201, 0, 0);
-- The PIS/COFINS credit base and type the item was typed with, allowed for CFOP 2102.
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
VALUES (2102, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
VALUES (2102, 2) ON CONFLICT DO NOTHING;

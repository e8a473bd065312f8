-- The automatic inbound tax rules of company 3 (MS) for raw-material purchases,
-- in force from 60 days ago: ICMS at levels 1 (a manufacturer from MT, the
-- beef cuts' NCM), 2 (the same without NCM) and 8 (any purchase within MS);
-- IPI at levels 1 (Embalagens Pantanal, the NCM) and 3 (anything else);
-- PIS/COFINS at levels 1 (Embalagens Pantanal as a legal person) and 5.
UPDATE korva.config_korva SET inicio_imposto_entrada_auto = date_trunc('day', korva.sysdate()) - interval '60 days';

INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, data_final,
  codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva,
  perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao,
  id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota,
  formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, difal_forma_calculo)
VALUES (1, 9301, 'MT', 'MS', 2, 0, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, 2101, '000', 12,
        0, 17, 35.5, 0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days' + interval '9 hours 30 minutes',
        NULL, NULL, 3001, 5, 1, 0, 1, 1, 12, 17, 'D'),
       (2, 9301, 'MT', 'MS', 2, 0, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, 2101, '020', 12,
        33.33, 0, 0, 0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days' + interval '9 hours 35 minutes',
        'DEMO', date_trunc('day', korva.sysdate()) - interval '10 days' + interval '14 hours', NULL, 5, 1, 0, 1, NULL,
        12, 17, 'F'),
       (3, 9301, 'MS', 'MS', NULL, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, 1101, '000',
        17, 0, 0, 0, 0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days' + interval '9 hours 40 minutes',
        NULL, NULL, NULL, 0, 1, 0, 0, NULL, 17, 17, NULL);

INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
  data_inicial, data_final, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, usuario_alteracao,
  data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi)
VALUES (1, 9301, 99302, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, '00', 5, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '10 hours', NULL, NULL, 3001, 1, 0),
       (2, 9301, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, '03', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '10 hours 5 minutes', NULL, NULL, NULL, 0, 0);

INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito, codigo_tipo_credito,
  codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, usuario_criacao, data_criacao,
  usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_pis, credita_cofins)
VALUES (1, 9301, 1, 99302, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, '01', '101', '50', 1.65,
        7.6, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days' + interval '10 hours 10 minutes', NULL,
        NULL, 3001, 1, 1),
       (2, 9301, NULL, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', NULL, '13', '199', '70', 0, 0, 0,
        'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days' + interval '10 hours 15 minutes', NULL, NULL,
        NULL, 0, 0);

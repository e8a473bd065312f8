-- Invoice 96401's category (maintenance, direct application) is under the
-- automatic rules too: within MS, CFOP 1101, ICMS "000" at 12 %, IPI "02",
-- PIS/COFINS "70", as its item was typed.
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao,
  aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota)
VALUES (96401, 96401, 'MS', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 1101, '000', 12, 0, 0, 0,
        0, 0, 'DEMO', date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0, 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
  data_inicial, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, credita_ipi, debita_ipi)
VALUES (96401, 96401, NULL, date_trunc('day', korva.sysdate()) - interval '60 days', '02', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  credito_presumido, usuario_criacao, data_criacao, credita_pis, credita_cofins)
VALUES (96401, 96401, date_trunc('day', korva.sysdate()) - interval '60 days', 2, 1, '70', 0, 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days', 0, 0);

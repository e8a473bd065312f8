/*
 * Supplies the SQL text that turns a stored CT-e into the fields of its tx2 and writes the tx2
 * text back to the same record. kRegistro reads the CT-e itself and the detail queries read its
 * repeated groups, while a few others serve the vehicle checks, the taker's e-mail and the access
 * key. Rules on type, service and layout sit inside the queries: a field that does not apply comes
 * back null, and a group that does not apply comes back without rows. kComplemento has to run
 * before kComplementoComponentes, which binds a complement id it returns. Binding, execution and
 * commit are left to the code that uses these texts.
 */
#pragma once

// The CT-e's tx2 queries: aliases are the tx2 names, the row's key last (never
// written), values bound; amounts and dates are formatted here, never by the
// dataset (whose texts use ",").

#include <QString>

namespace korva::sqlcte {

// The record: three alternatives by the CT-e's versao_modal ("3.00", "4.00",
// any other: the old layout 'A').
inline const QString kRegistro = QStringLiteral(R"sql(SELECT /*PRG# 8300*/
       CASE x.lay WHEN 'A' THEN '2.00' ELSE v.versao_modal END versao_2,
       concat('CTe', v.chave_acesso) id_3,
       v.emitente_uf_codigo_ibge cUF_5, v.cct cCT_6, v.cfop CFOP_7, v.cfop_descricao natOp_8,
       CASE WHEN x.lay = 'A' THEN v.forma_pagamento END forpag_9,
       v.modelo_documento_fiscal mod_10, v.serie serie_11, v.numero_documento nCT_12,
       CASE WHEN x.lay = 'A' THEN v.data_emissao_formatada
            ELSE concat(v.data_emissao_formatada, v.fuso_horario) END dhEmi_13,
       v.tipo_impressao tpImp_14, v.forma_emissao tpEmis_15, v.chave_acesso_dv cDV_16, v.tipo_ambiente tpAmb_17,
       v.tipo_cte tpCTE_18,
       CASE WHEN x.lay = '3' AND v.tipo_cte = 1 THEN v.chave_acesso_complemento END chCTE_1414,
       v.processo_emissao_cte procEmi_19, v.processo_emissao_cte_versao verProc_20,
       CASE WHEN x.lay = 'A' THEN v.chave_acesso_referenciado END RefCTE_21,
       v.emitente_cidade_codigo_ibge cMunEnv_672, v.emitente_cidade xMunEnv_673, v.emitente_uf UFEnv_674,
       v.modal modal_25, v.tipo_servico tpServ_26,
       v.cidade_ini_cmun cMunIni_27, v.cidade_ini_xmun xMunIni_28, v.cidade_ini_uf UFini_29,
       v.cidade_fim_cmun cMunFim_30, v.cidade_fim_xmun xMunFim_31, v.cidade_fim_uf UFFim_32, v.retira retira_33,
       CASE WHEN x.lay <> 'A' THEN
            CASE WHEN t.contribuinte = 1 THEN 9
                 WHEN t.contribuinte = 0 AND upper(trim(t.ie)) = 'ISENTO' THEN 2
                 WHEN t.contribuinte = 0 THEN 1 END END indIEToma_1406,
       CASE WHEN v.tomador_papel IN (0, 1, 2, 3) THEN v.tomador_papel END toma_36,
       CASE WHEN v.tomador_papel = 4 THEN 4 END toma_38,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_cnpj END cnpj_39,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_cpf END cpf_40,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_inscricao_estadual END IE_41,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_razao_social END xNome_42,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_nome_fantasia END xFant_43,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_telefone END fone_44,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_logradouro END xlgr_46,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_numero END nro_47,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_complemento END xcpl_48,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_bairro END xBairro_49,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_cidade_codigo_ibge END cMun_50,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_cidade END xMun_51,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_cep END cep_52,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_uf END uf_53,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_pais_codigo_ibge END cPais_54,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_pais END xPais_55,
       CASE WHEN v.tomador_papel = 4 THEN v.tomador_email END Email_601,
       to_char(v.contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') dhCont_602, v.contingencia_justificativa xJust_603,
       v.observacoes_gerais xObs_87,
       v.emitente_cnpj cnpj_95, v.emitente_inscricao_estadual ie_96,
       CASE WHEN x.homologacao THEN x.texto_homologacao ELSE v.emitente_razao_social END xNome_97,
       v.emitente_nome_fantasia xFant_98, v.emitente_logradouro xLgr_100, v.emitente_numero nro_101,
       v.emitente_complemento xCpl_102, v.emitente_bairro xBairro_103, v.emitente_cidade_codigo_ibge cMun_104,
       v.emitente_cidade xMun_105, v.emitente_cep cep_106, v.emitente_uf uf_107, v.emitente_fone fone_110,
       CASE WHEN x.lay = '4' THEN v.regime_tributario END CRT_1573,
       v.remetente_cnpj cnpj_112, v.remetente_cpf cpf_113, v.remetente_inscricao_estadual ie_114,
       CASE WHEN x.homologacao THEN x.texto_homologacao ELSE v.remetente_razao_social END xNome_115,
       v.remetente_nome_fantasia xFant_116, v.remetente_fone fone_117, v.remetente_logradouro xLgr_119,
       v.remetente_numero nro_120, v.remetente_complemento xCpl_121, v.remetente_bairro xBairro_122,
       v.remetente_cidade_codigo_ibge cMun_123, v.remetente_cidade xMun_124, v.remetente_cep cep_125,
       v.remetente_uf uf_126, v.remetente_pais_codigo_ibge cPais_127, v.remetente_pais xPais_128,
       v.remetente_email email_604,
       v.expedidor_cnpj cnpj_165, v.expedidor_cpf cpf_166, v.expedidor_inscricao_estadual ie_167,
       CASE WHEN v.expedidor_cnpj IS NULL AND v.expedidor_cpf IS NULL THEN NULL
            WHEN x.homologacao THEN x.texto_homologacao ELSE v.expedidor_razao_social END xNome_168,
       v.expedidor_fone fone_169, v.expedidor_endereco xLgr_171, v.expedidor_numero nro_172,
       v.expedidor_complemento xCpl_173, v.expedidor_bairro xBairro_174, v.expedidor_cidade_codigo_ibge cMun_175,
       v.expedidor_cidade xMun_176, v.expedidor_cep CEP_177, v.expedidor_uf UF_178,
       v.expedidor_pais_codigo_ibge cpais_179, v.expedidor_pais xPais_180,
       v.recebedor_cnpj cnpj_182, v.recebedor_cpf cpf_183, v.recebedor_inscricao_estadual ie_184,
       CASE WHEN v.recebedor_cnpj IS NULL AND v.recebedor_cpf IS NULL THEN NULL
            WHEN x.homologacao THEN x.texto_homologacao ELSE v.recebedor_razao_social END xNome_185,
       v.recebedor_fone fone_186, v.recebedor_endereco xLgr_188, v.recebedor_numero nro_189,
       v.recebedor_complemento xCpl_190, v.recebedor_bairro xBairro_191, v.recebedor_cidade_codigo_ibge cMun_192,
       v.recebedor_cidade xMun_193, v.recebedor_cep CEP_194, v.recebedor_uf UF_195,
       v.recebedor_pais_codigo_ibge cpais_196, v.recebedor_pais xPais_197,
       v.destinatario_cnpj cnpj_199, v.destinatario_cpf cpf_200, v.destinatario_inscri_estadual ie_201,
       CASE WHEN x.homologacao THEN x.texto_homologacao ELSE v.destinatario_razao_social END xNome_202,
       v.destinatario_fone fone_203, v.destinatario_isuf isuf_204, v.destinatario_logradouro xLgr_206,
       v.destinatario_numero nro_207, v.destinatario_complemento xCpl_208, v.destinatario_bairro xBairro_209,
       v.destinatario_cidade_cod_ibge cMun_210, v.destinatario_cidade xMun_211, v.destinatario_cep cep_212,
       v.destinatario_uf uf_213, v.destinatario_pais_codigo_ibge cPais_214, v.destinatario_pais xPais_215,
       v.destinatario_email email_608,
       CASE WHEN x.retirada THEN v.retirada_cnpj END cnpj_217,
       CASE WHEN x.retirada THEN v.retirada_razao_social END xNome_219,
       CASE WHEN x.retirada THEN v.retirada_endereco END xLgr_220,
       CASE WHEN x.retirada THEN v.retirada_numero END nro_221,
       CASE WHEN x.retirada THEN v.retirada_bairro END xBairro_223,
       CASE WHEN x.retirada THEN v.retirada_cidade_cod_ibge END cMun_224,
       CASE WHEN x.retirada THEN v.retirada_cidade END xMun_225,
       CASE WHEN x.retirada THEN v.retirada_uf END uf_226,
       to_char(v.valor_prestacao_servico_total, 'FM9999999999990.00') vTPrest_228,
       to_char(v.valor_prestacao_serv_receber, 'FM9999999999990.00') vRec_229,
       CASE WHEN v.icms_cst = '00' THEN v.icms_cst END cst_609,
       CASE WHEN v.icms_cst = '00' THEN to_char(v.icms_base_calculo, 'FM9999999999990.00') END vBC_610,
       CASE WHEN v.icms_cst = '00' THEN to_char(v.icms_aliquota, 'FM9990.00') END pICMS_611,
       CASE WHEN v.icms_cst = '00' THEN to_char(v.icms_valor, 'FM9999999999990.00') END vICMS_612,
       CASE WHEN v.icms_cst = '20' THEN v.icms_cst END cst_613,
       CASE WHEN v.icms_cst = '20' THEN to_char(v.icms_aliquota_reducao, 'FM9990.00') END pRedBC_614,
       CASE WHEN v.icms_cst = '20' THEN to_char(v.icms_base_calculo, 'FM9999999999990.00') END vBC_615,
       CASE WHEN v.icms_cst = '20' THEN to_char(v.icms_aliquota, 'FM9990.00') END pICMS_616,
       CASE WHEN v.icms_cst = '20' THEN to_char(v.icms_valor, 'FM9999999999990.00') END vICMS_617,
       CASE WHEN v.icms_cst IN ('40', '41', '51') THEN v.icms_cst END cst_618,
       CASE WHEN v.icms_cst = '60' THEN v.icms_cst END cst_619,
       CASE WHEN v.icms_cst = '60' THEN to_char(v.icms_base_calculo, 'FM9999999999990.00') END vBCSTRet_620,
       CASE WHEN v.icms_cst = '60' THEN to_char(v.icms_valor, 'FM9999999999990.00') END vICMSSTRet_621,
       CASE WHEN v.icms_cst = '60' THEN to_char(v.icms_aliquota, 'FM9990.00') END pICMSSTRet_622,
       CASE WHEN x.cst90_uf THEN v.icms_cst END cst_624,
       CASE WHEN x.cst90_uf THEN to_char(v.icms_aliquota_reducao, 'FM9990.00') END pRedBC_625,
       CASE WHEN x.cst90_uf THEN to_char(v.icms_base_calculo, 'FM9999999999990.00') END vBC_626,
       CASE WHEN x.cst90_uf THEN to_char(v.icms_aliquota, 'FM9990.00') END pICMS_627,
       CASE WHEN x.cst90_uf THEN to_char(v.icms_valor, 'FM9999999999990.00') END vICMS_628,
       CASE WHEN x.cst90_outra THEN v.icms_cst END cst_630,
       CASE WHEN x.cst90_outra THEN to_char(v.icms_aliquota_reducao, 'FM9990.00') END pRedBCOutraUF_631,
       CASE WHEN x.cst90_outra THEN to_char(v.icms_base_calculo, 'FM9999999999990.00') END vBCOutraUF_632,
       CASE WHEN x.cst90_outra THEN to_char(v.icms_aliquota, 'FM9990.00') END pICMSOutraUF_633,
       CASE WHEN x.cst90_outra THEN to_char(v.icms_valor, 'FM9999999999990.00') END vICMSOutraUF_634,
       CASE WHEN v.icms_simples_nacional = 1 THEN 1 END indSN_635,
       v.observacoes_fisco infAdFisco_267,
       CASE WHEN x.normal THEN to_char(v.valor_total_carga, 'FM9999999999990.00') END vCarga_671,
       CASE WHEN x.normal THEN v.produto_predominante END proPred_271,
       CASE WHEN x.normal THEN v.versao_modal END versaoModal_636,
       CASE WHEN x.normal THEN v.numero_documento END nfat_637,
       CASE WHEN x.normal THEN to_char(v.valor_prestacao_servico_total, 'FM9999999999990.00') END vOrig_638,
       NULL::varchar vDesc_639,
       CASE WHEN x.normal THEN to_char(v.valor_prestacao_servico_total, 'FM9999999999990.00') END vLiq_640,
       CASE WHEN v.tipo_cte = 3 THEN v.ctesub_ch_acesso_cte_original END chcte_452,
       CASE WHEN x.lay = '4' AND v.tipo_cte = 3
             AND (NVL(s.tomador_papel, 0) <> NVL(v.tomador_papel, 0)
                  OR NVL(s.tomador_id_entidade, 0) <> NVL(v.tomador_id_entidade, 0)) THEN 1 END indAlteraToma_1412,
       CASE WHEN x.sub_icms AND v.ctesub_chv_nfe_emitido_tomador = 1 THEN v.ctesub_ch_acesso_nfe END refNFe_454,
       CASE WHEN x.lay <> '4' AND x.sub_icms AND v.ctesub_chv_cte_emitido_tomador = 1 THEN v.ctesub_ch_acesso_cte END
         refCTe_463,
       CASE WHEN x.sub_info THEN v.ctesub_cnpj END cnpj_456,
       CASE WHEN x.sub_info THEN v.ctesub_modelo_documento END mod_457,
       CASE WHEN x.sub_info THEN v.ctesub_serie END serie_458,
       CASE WHEN x.sub_info THEN v.ctesub_numero_documento END nro_460,
       CASE WHEN x.sub_info THEN to_char(v.ctesub_valor_documento, 'FM9999999999990.00') END valor_461,
       CASE WHEN x.sub_info THEN to_char(v.ctesub_data_emissao, 'YYYY-MM-DD') END dEmi_462,
       CASE WHEN x.lay = 'A' AND v.tipo_cte = 3 AND v.ctesub_tomador_icms = 0 THEN v.ctesub_ch_acesso_anulacao END
         refCTeAnu_465,
       CASE WHEN x.lay <> '4' AND v.tipo_cte = 2 THEN v.cteanu_ch_acesso_anulada END chCTe_509,
       CASE WHEN x.lay <> '4' AND v.tipo_cte = 2 THEN to_char(v.cteanu_data_declara_nao_icms, 'YYYY-MM-DD') END dEmi_510,
       CASE WHEN x.normal THEN v.mrodo_rntrc END rntrc_305,
       CASE WHEN x.normal AND x.lay = 'A' THEN to_char(v.mrodo_data_previsao_entrega, 'YYYY-MM-DD') END dPrev_306,
       CASE WHEN x.normal AND x.lay = 'A' THEN v.mrodo_lotacao END lota_307,
       CASE WHEN x.lay = 'A' THEN v.registro_ciot END CIOT_1001,
       v.mrodo_motorista_nome xNome_354, v.mrodo_cpf cpf_355,
       CASE WHEN x.lay = 'A' THEN v.chave_acesso_complemento END chave_467,
       CASE WHEN x.difal THEN to_char(v.difa_base_calc_uf_destino, 'FM9999999999990.00') END vBCUFFim_676,
       CASE WHEN x.difal THEN to_char(v.difa_aliquota_uf_destino, 'FM9990.00') END pICMSUFFim_677,
       CASE WHEN x.difal THEN to_char(v.difa_aliquota_interestadual, 'FM9990.00') END pICMSInter_678,
       CASE WHEN x.difal THEN to_char(v.difa_percentual_partilha, 'FM9990.00') END pICMSInterPart_679,
       CASE WHEN x.difal THEN to_char(v.difa_valor_icms_uf_destino, 'FM9999999999990.00') END vICMSUFFim_680,
       CASE WHEN x.difal THEN to_char(v.difa_valor_icms_uf_inicio, 'FM9999999999990.00') END vICMSUFIni_681,
       CASE WHEN x.difal THEN to_char(v.difa_percentual_combate_pobre, 'FM9990.00') END pFCPUFFim_682,
       CASE WHEN x.difal THEN to_char(v.difa_valor_combate_pobreza, 'FM9999999999990.00') END vFCPUFFim_683,
       p.cnpj_resp_tecnico CNPJ_471, p.nome_resp_tecnico xContato_472, p.email_resp_tecnico email_473,
       p.fone_resp_tecnico fone_474,
       CASE WHEN NVL(p.envia_hash_resp_tecnico, 0) = 1 AND :hashCSRT::varchar IS NOT NULL
            THEN p.id_csrt_resp_tecnico END idCSRT_475,
       CASE WHEN NVL(p.envia_hash_resp_tecnico, 0) = 1 THEN :hashCSRT::varchar END hashCSRT_476,
       v.id_cte
  FROM KORVA_FIS.V_CTE v
  LEFT JOIN KORVA_NFE.PARAMETROS p ON p.codigo_empresa = v.codigo_empresa
  LEFT JOIN KORVA_FIS.CTE s ON s.id_cte = v.id_cte_substituido
 CROSS JOIN LATERAL (
       SELECT CASE v.tomador_papel WHEN 0 THEN v.rem_naocontribuinte_icms WHEN 1 THEN v.exp_naocontribuinte_icms
                                   WHEN 2 THEN v.rec_naocontribuinte_icms WHEN 3 THEN v.dest_naocontribuinte_icms
                                   WHEN 4 THEN v.tom_naocontribuinte_icms END contribuinte,
              CASE v.tomador_papel WHEN 0 THEN v.remetente_inscricao_estadual
                                   WHEN 1 THEN v.expedidor_inscricao_estadual
                                   WHEN 2 THEN v.recebedor_inscricao_estadual
                                   WHEN 3 THEN v.destinatario_inscri_estadual
                                   WHEN 4 THEN v.tomador_inscricao_estadual END ie) t
 CROSS JOIN LATERAL (
       SELECT l.lay,
              NVL(v.tipo_ambiente, 2) <> 1 homologacao,
              'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'::varchar texto_homologacao,
              l.lay = 'A' AND v.retirada_diferente = 1 retirada,
              v.icms_cst = '90' AND v.cidade_ini_uf = v.emitente_uf cst90_uf,
              v.icms_cst = '90' AND v.cidade_ini_uf IS DISTINCT FROM v.emitente_uf cst90_outra,
              NVL(v.tipo_cte, 0) IN (0, 3) normal,
              v.tipo_cte = 3 AND v.ctesub_tomador_icms = 1 sub_icms,
              v.tipo_cte = 3 AND v.ctesub_tomador_icms = 1 AND v.ctesub_inf_nfe_cte_tomador = 1 sub_info,
              NVL(v.difa_aliquota_uf_destino, 0) > 0 difal
         FROM (SELECT CASE v.versao_modal WHEN '3.00' THEN '3' WHEN '4.00' THEN '4' ELSE 'A' END lay) l) x
 WHERE v.id_cte = :id_cte)sql");

// NF-e (model 55) and other fiscal notes (1, 4): a row whose mod_605 is null
// is an NF-e.
inline const QString kDocumentos = QStringLiteral(R"sql(SELECT /*PRG# 8301*/
       CASE WHEN d.modelo = 55 THEN d.nfe_chave_acesso END chave_156,
       CASE WHEN d.modelo = 55 THEN d.nfe_pin END pin_157,
       CASE WHEN d.modelo <> 55 THEN lpad(d.modelo::text, 2, '0') END mod_605,
       CASE WHEN d.modelo <> 55 THEN d.serie END serie_132,
       CASE WHEN d.modelo <> 55 THEN d.numero_documento END nDoc_133,
       CASE WHEN d.modelo <> 55 THEN to_char(d.data_emissao, 'YYYY-MM-DD') END dEmi_134,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_base_calculo, 'FM9999999999990.00') END vBC_135,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_icms, 'FM9999999999990.00') END vICMS_136,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_base_calculo_st, 'FM9999999999990.00') END vBCST_137,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_st, 'FM9999999999990.00') END vST_138,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_produtos, 'FM9999999999990.00') END vProd_139,
       CASE WHEN d.modelo <> 55 THEN to_char(d.valor_nota, 'FM9999999999990.00') END vNF_140,
       CASE WHEN d.modelo <> 55 THEN d.cfop END nCFOP_141,
       CASE WHEN r.retirada THEN c.retirada_cnpj END cnpj_145,
       CASE WHEN r.retirada THEN c.retirada_razao_social END xNome_147,
       CASE WHEN r.retirada THEN c.retirada_endereco END xLgr_148,
       CASE WHEN r.retirada THEN c.retirada_numero END nro_149,
       CASE WHEN r.retirada THEN c.retirada_bairro END xBairro_151,
       CASE WHEN r.retirada THEN c.retirada_cidade_cod_ibge END cMun_152,
       CASE WHEN r.retirada THEN c.retirada_cidade END xMun_153,
       CASE WHEN r.retirada THEN c.retirada_uf END uf_154,
       d.id_cte_documento
  FROM KORVA_FIS.CTE_DOCUMENTO d
  JOIN KORVA_FIS.CTE c ON c.id_cte = d.id_cte
 CROSS JOIN LATERAL (SELECT d.modelo <> 55 AND NVL(c.versao_modal, ' ') NOT IN ('3.00', '4.00')
                            AND c.retirada_diferente = 1 retirada) r
 WHERE d.id_cte = :id_cte
   AND d.modelo IN (1, 4, 55)
   AND NVL(c.tipo_cte, 0) NOT IN (1, 2)
   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento)sql");

// Documents of models 0, 10 and 99, a set with no overlap with the 1, 4 and 55 of kDocumentos, so
// a document row appears in at most one of the two groups; a model in neither list is returned by
// neither query. The model goes out as two characters: 0 becomes '00', while 10 and 99 stay as
// they are, and only 99 carries the fixed description. CT-e type 2 still gets rows here although
// kDocumentos leaves it out. NVL counts a null type or service as 0; without it the comparison
// would be null and the row would vanish.
inline const QString kOutros = QStringLiteral(R"sql(SELECT /*PRG# 8302*/ lpad(d.modelo::text, 2, '0') tpDoc_159,
       CASE WHEN d.modelo = 99 THEN 'Outros' END descOutros_160, d.numero_documento nDoc_161,
       to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_162, to_char(d.valor_nota, 'FM9999999999990.00') vDocFisc_163,
       to_char(d.data_previsao_entrega, 'YYYY-MM-DD') dPrev_801, d.id_cte_documento
  FROM KORVA_FIS.CTE_DOCUMENTO d
  JOIN KORVA_FIS.CTE c ON c.id_cte = d.id_cte
 WHERE d.id_cte = :id_cte
   AND d.modelo IN (0, 10, 99)
   AND NVL(c.tipo_cte, 0) <> 1
   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY d.id_cte_documento)sql");

inline const QString kComponentes = QStringLiteral(R"sql(SELECT /*PRG# 8303*/ substr(m.nome, 1, 15) xNome_231,
       to_char(sc.valor, 'FM9999999999990.00') vComp_232, sc.id_cte_servico_componente
  FROM KORVA_FIS.CTE_SERVICO_COMPONENTE sc
  JOIN KORVA_FIS.CTE_COMPONENTE_TRANSPORTE ct ON ct.id_cte_componente_transporte = sc.id_cte_componente_transporte
  JOIN KORVA_FIS.CTE c ON c.id_cte = sc.id_cte
  LEFT JOIN KORVA_MAT.MATERIAL m ON m.codigo_material = ct.codigo_material
 WHERE sc.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) <> 1
 ORDER BY sc.id_cte_servico_componente)sql");

// The measure type comes from the view when it knows the unit, otherwise from the text stored on
// the cargo row; the cast gives both sides of COALESCE a text type. The left join keeps a cargo
// row whose unit is not in the view, but the view must hold one row per unit, since a second one
// would repeat the cargo line in the result. Quantities have four decimals, unlike the two of the
// amounts: 1250.5 becomes '1250.5000'. A number with more integer digits than the mask comes out
// as # signs instead of raising an error. Types 1 and 2 get no rows.
inline const QString kCarga = QStringLiteral(R"sql(SELECT /*PRG# 8304*/ cg.unidade cUnid_274,
       COALESCE(tm.tipo_medida::varchar, cg.tipo_medida) tpMed_275, to_char(cg.quantidade, 'FM99999999990.0000') qCarga_276,
       cg.id_cte_carga
  FROM KORVA_FIS.CTE_CARGA cg
  JOIN KORVA_FIS.CTE c ON c.id_cte = cg.id_cte
  LEFT JOIN KORVA_FIS.V_CTE_TIPO_MEDIDA tm ON tm.unidade = cg.unidade
 WHERE cg.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) IN (0, 3)
 ORDER BY cg.id_cte_carga)sql");

// Rows exist only for the old layout, the one kRegistro calls 'A'. NVL turns a null versao_modal
// into a blank, which is in neither listed version, so such a CT-e counts as old layout here just
// as it does there; a bare NOT IN on null would drop its rows. Type 3 keeps the insurer and the
// policy but gets a null nAver_302, which is filled for type 0 or a null type. A cargo value of 0
// is returned as null and not as '0.00', and a null value also stays null, because neither passes
// the <> 0 test; 1500 becomes '1500.00'.
inline const QString kSeguro = QStringLiteral(R"sql(SELECT /*PRG# 8305*/ s.responsavel_seguro respSeg_299,
       s.nome_seguradora xSeg_300, s.numero_apolice nApol_301,
       CASE WHEN NVL(c.tipo_cte, 0) = 0 THEN s.numero_averbacao END nAver_302,
       CASE WHEN s.valor_carga <> 0 THEN to_char(s.valor_carga, 'FM9999999999990.00') END vCarga_675, s.id_cte_seguro
  FROM KORVA_FIS.CTE_SEGURO s
  JOIN KORVA_FIS.CTE c ON c.id_cte = s.id_cte
 WHERE s.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) IN (0, 3)
   AND NVL(c.versao_modal, ' ') NOT IN ('3.00', '4.00')
 ORDER BY s.id_cte_seguro)sql");

// The previous documents' keys: the trip order's, or the CT-e's own when it
// has no trip order; for the issuer group (multimodal 0, service types 3 and
// 4 left out) or the multimodal group (1, service type 4 only).
inline const QString kChavesAnteriores = QStringLiteral(R"sql(WITH k AS (
  SELECT vd.chave_acesso chave, vd.id_viagem_pedido_docanterior id
    FROM KORVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR vd
    JOIN KORVA_FIS.CTE c ON c.id_cte_viagem_pedido = vd.id_cte_viagem_pedido
   WHERE c.id_cte = :id_cte
  UNION ALL
  SELECT cd.chave_acesso, cd.id_cte_docanterior
    FROM KORVA_FIS.CTE_DOCANTERIOR cd
    JOIN KORVA_FIS.CTE c ON c.id_cte = cd.id_cte
   WHERE cd.id_cte = :id_cte AND c.id_cte_viagem_pedido IS NULL)
SELECT /*PRG# 8306*/ CASE WHEN :multimodal = 0 THEN k.chave END chCTe_1410,
       CASE WHEN :multimodal = 1 THEN k.chave END ChCTeMultimodal_1415, k.id
  FROM k
  JOIN KORVA_FIS.CTE c ON c.id_cte = :id_cte
 WHERE (:multimodal = 0 AND NVL(c.tipo_servico, 0) NOT IN (3, 4))
    OR (:multimodal = 1 AND c.tipo_servico = 4)
 ORDER BY k.id)sql");

// The issuer of the previous documents: the party of its role, or, without a
// role, the registered entity of the CNPJ inside each key; rows merged.
inline const QString kEmissorAnterior = QStringLiteral(R"sql(WITH k AS (
  SELECT vd.chave_acesso chave FROM KORVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR vd
    JOIN KORVA_FIS.CTE c ON c.id_cte_viagem_pedido = vd.id_cte_viagem_pedido
   WHERE c.id_cte = :id_cte
  UNION ALL
  SELECT cd.chave_acesso FROM KORVA_FIS.CTE_DOCANTERIOR cd
    JOIN KORVA_FIS.CTE c ON c.id_cte = cd.id_cte
   WHERE cd.id_cte = :id_cte AND c.id_cte_viagem_pedido IS NULL)
SELECT /*PRG# 8307*/ DISTINCT i.cnpj CNPJ_284, i.ie IE_286, i.uf UF_287, i.nome xNome_288, 0 chave
  FROM KORVA_FIS.CTE c
  LEFT JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido
 CROSS JOIN LATERAL (SELECT CASE WHEN c.id_cte_viagem_pedido IS NULL THEN c.emissor_doc_anterior_papel
                                 ELSE vp.emissor_doc_anterior_papel END papel) r
  JOIN k ON TRUE
  LEFT JOIN KORVA_VEN.ENTIDADE en ON r.papel IS NULL AND korva.so_numero(en.cpf_cnpj) = substr(k.chave, 7, 14)
 CROSS JOIN LATERAL (
       SELECT CASE r.papel WHEN 0 THEN c.remetente_cnpj WHEN 1 THEN c.expedidor_cnpj WHEN 2 THEN c.recebedor_cnpj
                           WHEN 3 THEN c.destinatario_cnpj WHEN 4 THEN c.tomador_cnpj
                           ELSE substr(k.chave, 7, 14) END cnpj,
              CASE r.papel WHEN 0 THEN c.remetente_inscricao_estadual WHEN 1 THEN c.expedidor_inscricao_estadual
                           WHEN 2 THEN c.recebedor_inscricao_estadual WHEN 3 THEN c.destinatario_inscri_estadual
                           WHEN 4 THEN c.tomador_inscricao_estadual ELSE en.rg_inscricao END ie,
              CASE r.papel WHEN 0 THEN c.remetente_uf WHEN 1 THEN c.expedidor_uf WHEN 2 THEN c.recebedor_uf
                           WHEN 3 THEN c.destinatario_uf WHEN 4 THEN c.tomador_uf ELSE en.uf END uf,
              CASE r.papel WHEN 0 THEN c.remetente_razao_social WHEN 1 THEN c.expedidor_razao_social
                           WHEN 2 THEN c.recebedor_razao_social WHEN 3 THEN c.destinatario_razao_social
                           WHEN 4 THEN c.tomador_razao_social ELSE en.nome END nome) i
 WHERE c.id_cte = :id_cte
   AND NVL(c.tipo_servico, 0) NOT IN (3, 4)
 ORDER BY 1, 2, 3, 4)sql");

// A complement CT-e's rows: each complemented key, and from layout 4 on one
// more with the CT-e's own complement key; the last two columns (order and
// complement id) are not written.
inline const QString kComplemento = QStringLiteral(R"sql(SELECT /*PRG# 8308*/ t.chave_467, t.chCTE_1414, t.ordem, t.id_complemento
  FROM (SELECT cc.chave_acesso_complementado chave_467, NULL::varchar chCTE_1414, cc.id_cte_complemento ordem,
               cc.id_cte_complemento id_complemento
          FROM KORVA_FIS.CTE_COMPLEMENTO cc
          JOIN KORVA_FIS.CTE c ON c.id_cte = cc.id_cte
         WHERE cc.id_cte = :id_cte AND c.tipo_cte = 1
        UNION ALL
        SELECT NULL, c.chave_acesso_complemento, 999999999999, 0
          FROM KORVA_FIS.CTE c
         WHERE c.id_cte = :id_cte AND c.tipo_cte = 1 AND c.versao_modal >= '4.00') t
 ORDER BY t.ordem)sql");

// Binds :id_complemento, the last column of a kComplemento row, and not :id_cte, so it has to be
// run again for each complement. It does not test the CT-e's type because kComplemento has already
// limited its rows to type 1; an id taken from elsewhere would skip that test. The extra row
// kComplemento adds from layout 4 on carries id 0, which stands for no stored complement and so is
// not expected to find components. The name is passed whole here, whereas kComponentes cuts it to
// 15 characters, and a component without a matching material stays in the list with a null name.
inline const QString kComplementoComponentes = QStringLiteral(R"sql(SELECT /*PRG# 8309*/ m.nome xNome_471,
       to_char(cc.valor, 'FM9999999999990.00') vComp_472, cc.id_cte_complemento_componente
  FROM KORVA_FIS.CTE_COMPLEMENTO_COMPONENTE cc
  LEFT JOIN KORVA_MAT.MATERIAL m ON m.codigo_material = cc.codigo_material
 WHERE cc.id_cte_complemento = :id_complemento
 ORDER BY cc.id_cte_complemento_componente)sql");

// Both tax numbers are filled on the left to 14 characters with blanks, not with the zeros that
// kVeiculos and kMotoristas use: an 11-character number gets three blanks in front, and one of 14
// is unchanged. lpad also shortens, so a longer text would keep just its first 14 characters, and
// a null number stays null. The group belongs to types 0 and 3 in the old layout, the same
// conditions as kSeguro, with a null type read as 0 and a null version read as old layout. A
// change to the list of new layouts has to be made in both queries.
inline const QString kValePedagio = QStringLiteral(R"sql(SELECT /*PRG# 8310*/
       lpad(korva.so_numero(vp.cnpj_fornecedor), 14, ' ') CNPJForn_1002, vp.numero_compra nCompra_1003,
       lpad(korva.so_numero(vp.cnpj_pagador), 14, ' ') CNPJPg_1004, vp.id_cte_vale_pedagio
  FROM KORVA_FIS.CTE_VALE_PEDAGIO vp
  JOIN KORVA_FIS.CTE c ON c.id_cte = vp.id_cte
 WHERE vp.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) IN (0, 3)
   AND NVL(c.versao_modal, ' ') NOT IN ('3.00', '4.00')
 ORDER BY vp.id_cte_vale_pedagio)sql");

// The first four vehicles the database returns, then trailers (tpVeic 1)
// first; in the 3.00 and 4.00 layouts each is an observation with its plate.
inline const QString kVeiculos = QStringLiteral(R"sql(SELECT /*PRG# 8311*/ t.xCampo_89, t.xTexto_90, t.cInt_332,
       t.renavam_333, t.placa_334, t.tara_335, t.capKG_336, t.capM3_337, t.tpProp_338, t.tpVeic_339, t.tpRod_340,
       t.tpCar_341, t.uf_342, t.CPF_344, t.CNPJ_345, t.RNTRC_346, t.xNome_347, t.IE_348, t.UF_349, t.tpProp_350,
       t.id_cte_veiculo
  FROM (SELECT CASE WHEN o.obs THEN 'PLACA' END xCampo_89, CASE WHEN o.obs THEN ve.placa END xTexto_90,
               CASE WHEN NOT o.obs THEN ve.codigo_equipamento END cInt_332,
               CASE WHEN NOT o.obs THEN lpad(ve.renavam, 9, '0') END renavam_333,
               CASE WHEN NOT o.obs THEN ve.placa END placa_334,
               CASE WHEN NOT o.obs THEN ve.tara END tara_335,
               CASE WHEN NOT o.obs THEN ve.capacidade_kg END capKG_336,
               CASE WHEN NOT o.obs THEN NVL(ve.capacidade_m3, 0) END capM3_337,
               CASE WHEN NOT o.obs THEN ve.tipo_propriedade_veiculo END tpProp_338,
               CASE WHEN NOT o.obs THEN o.tpveic END tpVeic_339,
               CASE WHEN NOT o.obs THEN NVL(ve.tipo_rodado, '00') END tpRod_340,
               CASE WHEN NOT o.obs THEN NVL(ve.tipo_carroceria, '00') END tpCar_341,
               CASE WHEN NOT o.obs THEN ve.uf END uf_342,
               CASE WHEN o.terceiro AND ve.proprietario_tipo_pessoa = 'F'
                    THEN lpad(korva.so_numero(ve.proprietario_cpf_cnpj), 11, '0') END CPF_344,
               CASE WHEN o.terceiro AND ve.proprietario_tipo_pessoa = 'J'
                    THEN lpad(korva.so_numero(ve.proprietario_cpf_cnpj), 14, '0') END CNPJ_345,
               CASE WHEN o.terceiro THEN lpad(ve.proprietario_rntrc, 8, '0') END RNTRC_346,
               CASE WHEN o.terceiro THEN ve.proprietario_nome END xNome_347,
               CASE WHEN o.terceiro THEN CASE WHEN upper(trim(ve.proprietario_ie)) = 'ISENTO' THEN 'ISENTO'
                                              ELSE korva.so_numero(ve.proprietario_ie) END END IE_348,
               CASE WHEN o.terceiro THEN ve.proprietario_uf END UF_349,
               CASE WHEN o.terceiro THEN 2 END tpProp_350,
               o.tpveic ordem, ve.id_cte_veiculo
          FROM KORVA_FIS.CTE_VEICULO ve
          JOIN KORVA_FIS.CTE c ON c.id_cte = ve.id_cte
         CROSS JOIN LATERAL (SELECT NVL(c.versao_modal, ' ') IN ('3.00', '4.00') obs,
                                    CASE WHEN NVL(ve.tipo_rodado, '00') = '00' THEN 1 ELSE 0 END tpveic,
                                    NVL(c.versao_modal, ' ') NOT IN ('3.00', '4.00')
                                    AND ve.tipo_propriedade_veiculo = 'T' terceiro) o
         WHERE ve.id_cte = :id_cte
           AND NVL(c.tipo_cte, 0) IN (0, 3)
         ORDER BY ve.id_cte_veiculo
         LIMIT 4) t
 ORDER BY t.ordem DESC, t.id_cte_veiculo)sql");

// The vehicle checks read every layout's plate, capacity and states.
// The 3.00 and 4.00 layouts send a vehicle as an observation with its plate
// alone: nothing else of it is checked.
inline const QString kVeiculosVerificacao = QStringLiteral(R"sql(SELECT /*PRG# 8312*/ ve.placa placa_334,
       CASE WHEN NOT o.obs THEN ve.capacidade_kg END capKG_336, CASE WHEN NOT o.obs THEN ve.uf END uf_342,
       CASE WHEN NOT o.obs AND ve.tipo_propriedade_veiculo = 'T' THEN ve.proprietario_uf END UF_349, ve.id_cte_veiculo
  FROM KORVA_FIS.CTE_VEICULO ve
  JOIN KORVA_FIS.CTE c ON c.id_cte = ve.id_cte
 CROSS JOIN LATERAL (SELECT NVL(c.versao_modal, ' ') IN ('3.00', '4.00') obs) o
 WHERE ve.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) IN (0, 3)
 ORDER BY ve.id_cte_veiculo
 LIMIT 4)sql");

// A driver takes one of two shapes. Under 3.00 and 4.00 it is an observation, 'MOTORISTA' with the
// name and no CPF, in the same two fields kVeiculos uses for plates; under any other version it is
// a name with a CPF. The NVL in obs matters: with a null version, obs would be null, both obs and
// NOT obs would fail, and the row would come back with nothing but its key. The CPF is filled with
// zeros to 11 digits, so '1234567890' becomes '01234567890' and a lost leading zero is restored.
// There is no limit on rows, unlike the four of the vehicles.
inline const QString kMotoristas = QStringLiteral(R"sql(SELECT /*PRG# 8313*/
       CASE WHEN o.obs THEN 'MOTORISTA' END xCampo_89, CASE WHEN o.obs THEN mo.nome END xTexto_90,
       CASE WHEN NOT o.obs THEN mo.nome END xNome_354,
       CASE WHEN NOT o.obs THEN lpad(korva.so_numero(mo.cpf), 11, '0') END CPF_355, mo.id_cte_motorista
  FROM KORVA_FIS.CTE_MOTORISTA mo
  JOIN KORVA_FIS.CTE c ON c.id_cte = mo.id_cte
 CROSS JOIN LATERAL (SELECT NVL(c.versao_modal, ' ') IN ('3.00', '4.00') obs) o
 WHERE mo.id_cte = :id_cte
   AND NVL(c.tipo_cte, 0) IN (0, 3)
 ORDER BY mo.id_cte_motorista)sql");

// The 'FA' addresses of the entity in the taker's role; a row without an
// address when it has none.
inline const QString kEmailTomador = QStringLiteral(R"sql(SELECT /*PRG# 8314*/ e.email,
       CASE c.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor'
                            WHEN 3 THEN 'Destinatario' WHEN 4 THEN 'Tomador' END rotulo,
       en.id_entidade, en.nome
  FROM KORVA_FIS.CTE c
  JOIN KORVA_VEN.ENTIDADE en
    ON en.id_entidade = CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade
                                             WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade
                                             WHEN 4 THEN c.tomador_id_entidade END
  LEFT JOIN KORVA_VEN.ENTIDADE_EMAIL e ON e.id_entidade = en.id_entidade AND e.tipo_mail = 'FA'
 WHERE c.id_cte = :id_cte
 GROUP BY e.email, c.tomador_papel, en.id_entidade, en.nome
 ORDER BY min(e.id_entidade_email))sql");

// The one statement here that changes data. It replaces the whole stored text, so running it again
// for the same CT-e leaves the last tx2, and a null :tx2 empties the column. The CT-e's state is
// not part of the condition: the text is replaced whatever the state, and any restriction has to
// be applied before the call. An unknown id updates no row and raises no error, so the number of
// affected rows is the sole sign that nothing was stored. The text does not commit; it takes
// effect with the transaction it runs in.
inline const QString kGravaTx2 =
    QStringLiteral("UPDATE /*PRG# 8315*/ KORVA_FIS.CTE SET arquivo_tx2 = :tx2 WHERE id_cte = :id_cte");
// Reads the access key from the table itself, without the view and joins behind kRegistro. Two
// empty outcomes differ: an unknown id gives no row, while a CT-e that has no key yet gives one
// row with a null, so a caller has to check for both before using the value. The key comes back
// bare; kRegistro puts 'CTe' in front of it for id_3, and since concat skips nulls, a CT-e without
// a key would show just 'CTe' there. Testing the key through this query is therefore more telling
// than testing whether id_3 is filled.
inline const QString kChave =
    QStringLiteral("SELECT /*PRG# 8316*/ c.chave_acesso FROM KORVA_FIS.CTE c WHERE c.id_cte = :id_cte");

} // namespace korva::sqlcte

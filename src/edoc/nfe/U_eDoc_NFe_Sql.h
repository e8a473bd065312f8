/*
 * Holds the SQL that turns one NF-e into tx2 fields, plus the look-ups and updates the writer
 * needs around it. Choices are made inside the SQL: CASE tests on the layout version or a
 * technical note's validity date leave a column null when its field does not apply. The texts are
 * raw literals joined with macro pieces at compile time, so macro arguments must be string
 * literals. Header and reference queries select by document id, while the separate item parts
 * fetch all items' rows at once and carry the item id for matching. The id is bound as :id_nota in
 * some texts and :id_nota_fiscal in others.
 */
#pragma once

#include <QString>

// The tag queries of the NF-e text. Their aliases are the tx2 field names;
// the last column is the row's key and yields no line ("Chave - Não gera tag -
// Sempre deixar na ultima coluna"). Amounts and dates leave them as text.
namespace korva::sqlnfe {

// In force: a technical note's version whose validity date has come.
#define KORVA_NT(nota, versao)                                                                                         \
    "nvl(korva_pdv.datavigencianotatecnica(v.codigo_empresa, v.modelo_documento, :AMBIENTE::varchar, '" nota "', '"    \
    versao "'), korva.sysdate() + 1) <= korva.sysdate()"

// The lateral x works out shared decisions once per row, such as id_dest: 3 for a recipient in
// 'EX', 1 for the emitter's own state, 2 otherwise. Outside layout 3.10 the FCP share is taken out
// of the ICMS total because it has its own field: valor_icms 180.00 with valor_fcp 20.00 gives
// vICMS_W04 160.00, while 3.10 keeps 180.00. With regime 1 and :existeCST900 at 0, ICMS base and
// value go out as '0'. Carrier and load list are left joins, so a document without them still
// gives its row; visualizar 0 gives none.
inline const QString kTagsNFe = QStringLiteral(R"sql(SELECT /*PRG# 8141*/
       v.versao_layout versao_A02,
       concat('NFe', v.chave_acesso) ID_A03,
       v.codigo_uf_emitente cUF_B02,
       lpad(coalesce(v.senha_chave_acesso, substr(v.chave_acesso, 36, 8)), 8, '0') cNF_B03,
       v.natureza_operacao natOp_B04,
       CASE WHEN v.versao_layout = '3.10' THEN nvl(v.indicador_pagamento, 0) END indPag_B05,
       v.modelo_documento mod_B06,
       v.serie serie_B07,
       v.numero nNF_B08,
       NULL::varchar dEmi_B09,
       concat(to_char(v.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS'), v.fuso_horario) dhEmi_B09,
       NULL::varchar dSaiEnt_B10,
       CASE WHEN v.data_saida_entrada IS NOT NULL
            THEN concat(to_char(v.data_saida_entrada, 'YYYY-MM-DD"T"HH24:MI:SS'), v.fuso_horario) END dhSaiEnt_B10,
       NULL::varchar hSaiEnt_B10a,
       v.tipo_nf tpNF_B11,
       v.municipio_emitente cMunFG_B12,
       1 tpImp_B21,
       nvl(v.forma_emissao, 1) tpEmis_B22,
       substr(v.chave_acesso, 44, 1) cDV_B23,
       v.ambiente_nfe tpAmb_B24,
       nvl(v.finalidade, 1) finNFe_B25,
       CASE WHEN nvl(v.consumidor_final, 0) = 1 OR nvl(v.valor_icms_uf_dest, 0) > 0 OR v.ie_dest IS NULL
                 OR v.indicador_ie_dest IN (9, 2) THEN 1 ELSE 0 END indFinal_B25a,
       x.ind_pres indPres_B25b,
       CASE WHEN v.versao_layout <> '3.10' AND )sql" KORVA_NT("2020.006", "1.10") R"sql(
            THEN CASE WHEN v.tipo_nf = 0 THEN 0
                      WHEN x.ind_pres IN (1, 2, 3, 4, 9) THEN nvl(v.utiliza_intermediador, 0) END
            WHEN v.versao_layout = '3.10' AND )sql" KORVA_NT("2020.006", "1.00") R"sql(
            THEN CASE WHEN v.tipo_nf = 0 THEN 0
                      WHEN x.ind_pres IN (2, 3, 4, 9) THEN nvl(v.utiliza_intermediador, 0) END
       END indIntermed_b25c,
       0 procEmi_B26,
       'KORVA 1.0' verProc_B27,
       CASE WHEN nvl(v.forma_emissao, 1) <> 1 AND v.data_contingencia IS NOT NULL
            THEN concat(to_char(v.data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS'), v.fuso_horario) END dhCont_B28,
       CASE WHEN nvl(v.forma_emissao, 1) <> 1 THEN v.justificativa_contingencia END xJust_B29,
       CASE WHEN nvl(v.tipo_pessoa_emitente, 'J') <> 'F' THEN v.documento_emitente END CNPJ_C02,
       CASE WHEN v.tipo_pessoa_emitente = 'F' THEN v.documento_emitente END CPF_C02a,
       v.razao_social_emitente xNome_C03,
       v.fantasia_emitente xFant_C04,
       v.endereco_emitente xLgr_C06,
       v.numero_emitente nro_C07,
       v.complemento_emitente xCpl_C08,
       v.bairro_emitente xBairro_C09,
       v.municipio_emitente cMun_C10,
       v.cidade_emitente xMun_C11,
       v.uf_emitente UF_C12,
       v.cep_emitente CEP_C13,
       1058 cPais_C14,
       'BRASIL' xPais_C15,
       v.fone_emitente fone_C16,
       v.ie_emitente IE_C17,
       v.iest_emitente IEST_C18,
       v.regime_tributario CRT_C21,
       CASE WHEN x.doc_dest IS NULL OR v.uf_dest = 'EX' THEN ' '
            WHEN length(x.doc_dest) = 14 THEN x.doc_dest END CNPJ_E02,
       CASE WHEN nvl(v.uf_dest, ' ') <> 'EX' AND length(x.doc_dest) < 14 THEN x.doc_dest END CPF_E03,
       CASE WHEN v.uf_dest = 'EX' THEN v.documento_dest END idEstrangeiro_E03a,
       CASE WHEN v.ambiente_nfe = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE v.razao_social END xNome_E04,
       nvl(v.indicador_ie_dest, CASE WHEN v.ie_dest IS NULL THEN 9 ELSE 1 END) indIEDest_E16a,
       v.endereco_dest xLgr_E06,
       v.numero_dest nro_E07,
       NULL::varchar xCpl_E08,
       v.bairro_dest xBairro_E09,
       v.codigo_municipio_dest cMun_E10,
       v.cidade_dest xMun_E11,
       v.uf_dest UF_E12,
       v.cep_dest CEP_E13,
       v.codigo_pais_dest cPais_E14,
       v.pais_dest xPais_E15,
       v.fone_dest fone_E16,
       CASE WHEN v.ie_dest IS NULL OR v.indicador_ie_dest IN (9, 2) THEN NULL ELSE v.ie_dest END IE_E17,
       nullif(trim(v.suframa_dest), '') ISUF_E18,
       substr(trim(v.email_dest), 1, 60) email_E19,
       CASE WHEN v.regime_tributario = 1 AND :existeCST900 = 0 THEN '0'
            ELSE nvl(to_char(v.base_icms, 'FM9999999999990.00'), '0') END vBC_W03,
       CASE WHEN v.regime_tributario = 1 AND :existeCST900 = 0 THEN '0'
            WHEN v.versao_layout = '3.10' THEN nvl(to_char(v.valor_icms, 'FM9999999999990.00'), '0')
            ELSE nvl(to_char(nvl(v.valor_icms, 0) - nvl(v.valor_fcp, 0), 'FM9999999999990.00'), '0') END vICMS_W04,
       nvl(to_char(v.valor_icms_desonerado, 'FM9999999999990.00'), '0') vICMSDeson_W04a,
       nvl(to_char(v.base_icms_st, 'FM9999999999990.00'), '0') vBCST_W05,
       CASE WHEN v.versao_layout = '3.10' THEN nvl(to_char(v.valor_icms_st, 'FM9999999999990.00'), '0')
            ELSE to_char(nvl(v.valor_icms_st, 0) - nvl(v.valor_fcp_st, 0) - nvl(v.valor_fcp_st_retido, 0),
                         'FM9999999999990.00') END vST_W06,
       CASE WHEN v.versao_layout <> '3.10' THEN nvl(to_char(v.valor_fcp_st, 'FM9999999999990.00'), '0') END vFCPST_W06a,
       CASE WHEN v.versao_layout <> '3.10' THEN nvl(to_char(v.valor_fcp_st_retido, 'FM9999999999990.00'), '0') END
         vFCPSTRet_W06b,
       nvl(to_char(v.valor_produtos, 'FM9999999999990.00'), '0') vProd_W07,
       nvl(to_char(v.valor_frete, 'FM9999999999990.00'), '0') vFrete_W08,
       nvl(to_char(v.valor_seguro, 'FM9999999999990.00'), '0') vSeg_W09,
       nvl(to_char(v.valor_desconto, 'FM9999999999990.00'), '0') vDesc_W10,
       nvl(to_char(v.valor_ii, 'FM9999999999990.00'), '0') vII_W11,
       nvl(to_char(v.valor_ipi, 'FM9999999999990.00'), '0') vIPI_W12,
       CASE WHEN v.versao_layout <> '3.10' THEN '0.00' END vIPIDevol_W12a,
       nvl(to_char(v.valor_pis, 'FM9999999999990.00'), '0') vPIS_W13,
       nvl(to_char(v.valor_cofins, 'FM9999999999990.00'), '0') vCOFINS_W14,
       nvl(to_char(v.valor_outras_despesas, 'FM9999999999990.00'), '0') vOutro_W15,
       nvl(to_char(v.valor_total, 'FM9999999999990.00'), '0') vNF_W16,
       nvl(to_char(v.valor_tributos, 'FM9999999999990.00'), '0') vTotTrib_W16a,
       v.modalidade_frete modFrete_X02,
       CASE WHEN x.doc_transp IS NULL OR t.uf = 'EX' THEN NULL
            WHEN length(x.doc_transp) = 14 THEN x.doc_transp END CNPJ_X04,
       CASE WHEN x.doc_transp IS NULL OR t.uf = 'EX' THEN NULL
            WHEN length(x.doc_transp) < 14 THEN x.doc_transp END CPF_X05,
       CASE WHEN x.doc_transp IS NOT NULL OR t.uf = 'EX' THEN t.razao_social END xNome_X06,
       CASE WHEN x.doc_transp IS NOT NULL OR t.uf = 'EX'
            THEN pg_catalog.regexp_replace(t.inscricao_estadual, '[^0-9A-Za-z]', '', 'g') END IE_X07,
       CASE WHEN x.doc_transp IS NOT NULL OR t.uf = 'EX'
            THEN trim(concat(t.endereco, CASE WHEN t.numero IS NOT NULL THEN concat(', ', t.numero) END)) END xEnder_X08,
       CASE WHEN x.doc_transp IS NOT NULL OR t.uf = 'EX' THEN t.cidade END xMun_X09,
       CASE WHEN x.doc_transp IS NOT NULL OR t.uf = 'EX' THEN t.uf END UF_X10,
       CASE WHEN x.envia_veiculo THEN upper(pg_catalog.translate(v.placa_veiculo, '- .', '')) END placa_X19,
       CASE WHEN x.envia_veiculo THEN v.uf_veiculo END UF_X20,
       CASE WHEN x.envia_veiculo THEN v.rntc END RNTC_X21,
       CASE WHEN x.envia_veiculo THEN car.placa END placa_X23,
       CASE WHEN x.envia_veiculo AND car.placa IS NOT NULL THEN korva_fro.pkg_equipamento__uf_placa(car.placa) END UF_X24,
       v.quantidade_volumes qVol_X27,
       v.especie_volumes esp_X28,
       v.marca_volumes marca_X29,
       to_char(v.peso_liquido, 'FM9999999999990.000') pesoL_X31,
       to_char(v.peso_bruto, 'FM9999999999990.000') pesoB_X32,
       v.numero_lacre nLacre_X34,
       v.informacoes_complementares infCpl_Z03,
       nullif(:impressora_edoc::varchar, '') impressora,
       x.id_dest idDest_B11a,
       CASE WHEN nvl(v.valor_icms_uf_dest, 0) > 0 THEN to_char(nvl(v.valor_fcp_uf_dest, 0), 'FM9999999999990.00') END
         vFCPUFDest_W04c,
       CASE WHEN nvl(v.valor_icms_uf_dest, 0) > 0 THEN to_char(v.valor_icms_uf_dest, 'FM9999999999990.00') END
         vICMSUFDest_W04e,
       CASE WHEN nvl(v.valor_icms_uf_dest, 0) > 0 THEN to_char(nvl(v.valor_icms_uf_remet, 0), 'FM9999999999990.00') END
         vICMSUFRemet_W04g,
       CASE WHEN v.versao_layout = '3.10' THEN NULL
            WHEN v.indicador_ie_dest = 9 AND x.id_dest = 2 THEN '0'
            ELSE nvl(to_char(v.valor_fcp, 'FM9999999999990.00'), '0') END vFCP_W04h,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN to_char(v.valor_servico_ret, 'FM9999999999990.00') END vServ_X12,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN to_char(v.base_icms_ret, 'FM9999999999990.00') END vBCRet_X13,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN to_char(v.aliquota_icms_ret, 'FM990.0000') END pICMSRet_X14,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN to_char(v.valor_icms_ret, 'FM9999999999990.00') END vICMSRet_X15,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN v.cfop_ret END CFOP_X16,
       CASE WHEN nvl(v.valor_icms_ret, 0) <> 0 THEN v.municipio_ret END cMunFG_X17,
       CASE WHEN v.versao_layout <> '3.10' THEN v.cnpj_resp_tecnico END CNPJ_ZD02,
       CASE WHEN v.versao_layout <> '3.10' THEN v.contato_resp_tecnico END XCONTATO_ZD04,
       CASE WHEN v.versao_layout <> '3.10' THEN v.email_resp_tecnico END EMAIL_ZD05,
       CASE WHEN v.versao_layout <> '3.10' THEN v.fone_resp_tecnico END FONE_ZD06,
       CASE WHEN x.envia_hash THEN v.id_csrt_resp_tecnico END idCSRT_ZD08,
       CASE WHEN x.envia_hash THEN :hashCSRT::varchar END hashCSRT_ZD09,
       v.id_nota_fiscal chave
  FROM korva_nfe.vw_nfe2 v
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = v.sequencial_transportadora
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = v.sequencial_romaneio
  LEFT JOIN LATERAL (
       SELECT upper(pg_catalog.translate(nvl(c.placa_carreta2, c.placa_carreta), '- .', '')) placa
         FROM korva_ven.romaneio c
        WHERE c.sequencial_romaneio = CASE WHEN nvl(r.transbordo_carga, 0) = 1 AND r.sequencial_romaneio_mestre IS NOT NULL
                                           THEN r.sequencial_romaneio_mestre ELSE r.sequencial_romaneio END) car ON true
  CROSS JOIN LATERAL (
       SELECT nullif(pg_catalog.regexp_replace(v.documento_dest, '[^0-9]', '', 'g'), '') doc_dest,
              nullif(pg_catalog.regexp_replace(t.cgc, '[^0-9]', '', 'g'), '') doc_transp,
              CASE WHEN v.finalidade IN (2, 3) THEN 0 ELSE 9 END ind_pres,
              CASE WHEN v.uf_dest = 'EX' THEN 3 WHEN v.uf_dest = v.uf_emitente THEN 1 ELSE 2 END id_dest,
              CASE WHEN :NAO_ENVIA_TRANSP = 0
                   THEN v.versao_layout = '3.10' OR v.uf_dest = 'EX' OR v.uf_dest = v.uf_emitente
                   ELSE v.uf_dest = v.uf_emitente AND v.codigo_municipio_dest = v.municipio_emitente END envia_veiculo,
              v.versao_layout <> '3.10' AND v.envia_hash_resp_tecnico = 1 AND :hashCSRT::varchar IS NOT NULL
                AND )sql" KORVA_NT("2020.005", "1.20") R"sql( envia_hash) x
 WHERE v.id_nota_fiscal = :id_nota
   AND nvl(v.visualizar, 1) = 1)sql");

// Items of layout 4.00; layout 3.10 differs where the CASEs on the version say.
inline const QString kTagsNFeItem = QStringLiteral(R"sql(SELECT /*PRG# 8142*/
       i.n_item nItem_H02,
       i.codigo_produto cProd_I02,
       CASE WHEN v.versao_layout = '3.10' THEN nvl(i.ean, ' ') ELSE nvl(i.gtin_caixa, nvl(i.dun14, nvl(i.ean, 'SEM GTIN'))) END
         cEAN_I03,
       CASE WHEN )sql" KORVA_NT("2020.005", "1.00") R"sql( THEN i.codigo_barra END cBarra_I03a,
       CASE WHEN i.codigo_item_cliente IS NOT NULL THEN concat(i.codigo_item_cliente, ' - ', i.descricao)
            ELSE i.descricao END xProd_I04,
       i.ncm NCM_I05,
       i.cest CEST_I05c,
       CASE WHEN i.cest IS NOT NULL THEN 'S' END indEscala_I05d,
       i.cnpj_fabricante CNPJFab_I05e,
       i.codigo_beneficio cBenef_I05f,
       i.extipi EXTIPI_I06,
       i.cfop CFOP_I08,
       CASE WHEN i.caixa THEN 'CX' ELSE nvl(i.unidade_comercial, i.unidade_medida) END uCom_I09,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0'
            WHEN i.caixa THEN to_char(i.quantidade / i.quantidade_embalagem, 'FM9999999999990.0000')
            ELSE to_char(nvl(i.quantidade_comercial, i.quantidade), 'FM9999999999990.0000') END qCom_I10,
       CASE WHEN i.caixa THEN to_char(i.valor_unitario * i.quantidade_embalagem, 'FM9999999990.0000000000')
            ELSE to_char(i.valor_unitario, 'FM9999999990.0000000000') END vUnCom_I10a,
       CASE WHEN v.origem = 'A' AND nvl(i.valor_desconto, 0) > 0
            THEN to_char(round(i.quantidade * i.valor_unitario, 2), 'FM9999999999990.00')
            ELSE to_char(i.valor_total, 'FM9999999999990.00') END vProd_I11,
       CASE WHEN v.versao_layout = '3.10' THEN nvl(i.ean, ' ') ELSE nvl(i.gtin_caixa, nvl(i.dun14, nvl(i.ean, 'SEM GTIN'))) END
         cEANTrib_I12,
       CASE WHEN )sql" KORVA_NT("2020.005", "1.00") R"sql( THEN i.codigo_barra END cBarraTrib_I71,
       nvl(i.unidade_tributavel, i.unidade_medida) uTrib_I13,
       CASE WHEN i.tipo_devolucao = 'V' THEN '0'
            ELSE to_char(nvl(i.quantidade_tributavel, i.quantidade), 'FM9999999999990.0000') END qTrib_I14,
       to_char(nvl(i.valor_unitario_tributavel, i.valor_unitario), 'FM9999999990.0000000000') vUnTrib_I14a,
       nullif(to_char(i.valor_frete, 'FM9999999999990.00'), '0.00') vFrete_I15,
       nullif(to_char(i.valor_seguro, 'FM9999999999990.00'), '0.00') vSeg_I16,
       nullif(to_char(i.valor_desconto, 'FM9999999999990.00'), '0.00') vDesc_I17,
       nullif(to_char(i.valor_outros, 'FM9999999999990.00'), '0.00') vOutro_I17a,
       nvl(i.indicador_total, 1) indTot_I17b,
       i.informacoes_adicionais infAdProd_V01,
       CASE WHEN i.origem = 9 THEN 0 WHEN i.simples AND v.regime_tributario = 1 THEN 0 ELSE i.origem END orig_N11,
       CASE WHEN i.simples AND v.regime_tributario = 1 THEN NULL ELSE substr(i.tag_icms, 2, 2) END CST_N12,
       CASE WHEN i.g_bc THEN i.modalidade_bc END modBC_N13,
       CASE WHEN i.g_bc AND NOT i.cst51_sem_base THEN to_char(nvl(i.base_icms, 0), 'FM9999999999990.00') END vBC_N15,
       CASE WHEN i.g_bc AND NOT i.cst51_sem_base
            THEN to_char(nvl(i.aliquota_icms, 0) - nvl(i.aliquota_fcp, 0), 'FM990.0000') END pICMS_N16,
       CASE WHEN i.g_bc AND NOT i.cst51_sem_base
            THEN to_char(nvl(i.valor_icms, 0) - nvl(i.valor_fcp, 0), 'FM9999999999990.00') END vICMS_N17,
       CASE WHEN i.g_fcp AND i.cst_grupo <> '00' THEN to_char(nvl(i.base_fcp, 0), 'FM9999999999990.00') END vBCFCP_N17a,
       CASE WHEN i.g_fcp THEN to_char(i.aliquota_fcp, 'FM990.0000') END pFCP_N17b,
       CASE WHEN i.g_fcp THEN to_char(nvl(i.valor_fcp, 0), 'FM9999999999990.00') END vFCP_N17c,
       CASE WHEN i.g_st AND nvl(i.aliquota_fcp_st, 0) <> 0 THEN to_char(nvl(i.base_fcp_st, 0), 'FM9999999999990.00') END
         vBCFCPST_N23a,
       CASE WHEN i.g_st AND nvl(i.aliquota_fcp_st, 0) <> 0 THEN to_char(i.aliquota_fcp_st, 'FM990.0000') END pFCPST_N23b,
       CASE WHEN i.g_st AND nvl(i.aliquota_fcp_st, 0) <> 0 THEN to_char(nvl(i.valor_fcp_st, 0), 'FM9999999999990.00') END
         vFCPST_N23d,
       CASE WHEN i.g_ret THEN to_char(nvl(i.aliquota_st_consumidor, 0), 'FM990.0000') END pST_N26a,
       CASE WHEN i.g_ret THEN to_char(nvl(i.valor_icms_substituto, 0), 'FM9999999999990.00') END vICMSSubstituto_N26b,
       CASE WHEN i.g_ret AND nvl(i.aliquota_fcp_st_retido, 0) <> 0
            THEN to_char(nvl(i.base_fcp_st_retido, 0), 'FM9999999999990.00') END vBCFCPSTRet_N27a,
       CASE WHEN i.g_ret AND nvl(i.aliquota_fcp_st_retido, 0) <> 0
            THEN to_char(i.aliquota_fcp_st_retido, 'FM990.0000') END pFCPSTRet_N27b,
       CASE WHEN i.g_ret AND nvl(i.aliquota_fcp_st_retido, 0) <> 0
            THEN to_char(nvl(i.valor_fcp_st_retido, 0), 'FM9999999999990.00') END vFCPSTRet_N27d,
       CASE WHEN i.g_deson AND nvl(i.valor_desonerado, 0) > 0 THEN to_char(i.valor_desonerado, 'FM9999999999990.00') END
         vICMSDeson_N28a,
       CASE WHEN i.g_st THEN i.modalidade_bc_st END modBCST_N18,
       CASE WHEN i.g_st AND i.modalidade_bc_st = 4 AND nvl(i.margem_st, 0) <> 0 THEN to_char(i.margem_st, 'FM990.0000') END
         pMVAST_N19,
       CASE WHEN i.g_st AND nvl(i.valor_icms_st, 0) > 0 THEN to_char(nvl(i.base_icms_st, 0), 'FM9999999999990.00') END
         vBCST_N21,
       CASE WHEN i.g_st AND nvl(i.valor_icms_st, 0) > 0
            THEN to_char(nvl(i.aliquota_icms_st, 0) - nvl(i.aliquota_fcp_st, 0), 'FM990.0000') END pICMSST_N22,
       CASE WHEN i.g_st AND nvl(i.valor_icms_st, 0) > 0 THEN to_char(i.valor_icms_st, 'FM9999999999990.00') END vICMSST_N23,
       CASE WHEN i.g_red AND nvl(i.reducao_bc, 0) <> 0 THEN to_char(i.reducao_bc, 'FM990.0000') END pRedBC_N14,
       CASE WHEN i.g_st AND nvl(i.reducao_bc_st, 0) <> 0 THEN to_char(i.reducao_bc_st, 'FM990.0000') END pRedBCST_N20,
       CASE WHEN i.g_deson AND i.codigo_beneficio IS NOT NULL AND nvl(i.valor_desonerado, 0) > 0
                 AND i.motivo_desoneracao IS NOT NULL THEN i.motivo_desoneracao END motDesICMS_N28,
       CASE WHEN i.cst_grupo = '51' AND NOT i.simples AND nvl(i.valor_icms_diferido, 0) > 0
            THEN to_char(nvl(i.valor_icms_operacao, 0), 'FM9999999999990.00') END VICMSOP_N16A,
       CASE WHEN i.cst_grupo = '51' AND NOT i.simples AND nvl(i.valor_icms_diferido, 0) > 0
            THEN to_char(nvl(i.percentual_diferimento, 0), 'FM990.0000') END PDIF_N16B,
       CASE WHEN i.cst_grupo = '51' AND NOT i.simples AND nvl(i.valor_icms_diferido, 0) > 0
            THEN to_char(nvl(i.valor_icms_diferido, 0), 'FM9999999999990.00') END VICMSDIF_N16C,
       CASE WHEN i.g_ret THEN to_char(nvl(i.base_st_retido, 0), 'FM9999999999990.00') END vBCSTRet_N26,
       CASE WHEN i.g_ret THEN to_char(nvl(i.valor_st_retido, 0), 'FM9999999999990.00') END vICMSSTRet_N27,
       CASE WHEN i.cst_grupo = '60' AND NOT i.simples THEN to_char(nvl(i.base_st_destino, 0), 'FM9999999999990.00') END
         vBCSTDest_N31,
       CASE WHEN i.cst_grupo = '60' AND NOT i.simples THEN to_char(nvl(i.valor_st_destino, 0), 'FM9999999999990.00') END
         vICMSSTDest_N32,
       NULL::varchar vICMSDeson_N27a,
       CASE WHEN i.simples AND (i.csosn IN ('101', '102', '201', '202', '900') OR v.regime_tributario = 1) THEN i.csosn END
         CSOSN_N12a,
       CASE WHEN i.csosn IN ('101', '201', '900') AND nvl(i.aliquota_credito_sn, 0) <> 0
            THEN to_char(i.aliquota_credito_sn, 'FM990.0000') END pCredSN_N29,
       CASE WHEN i.csosn IN ('101', '201', '900') AND nvl(i.valor_credito_sn, 0) <> 0
            THEN to_char(i.valor_credito_sn, 'FM9999999999990.00') END vCredICMSSN_N30,
       lpad(i.enquadramento_ipi, 3, '0') cEnq_O06,
       i.cst_ipi CST_O09,
       CASE WHEN i.grupo_ipi = '07' THEN to_char(nvl(i.base_ipi, 0), 'FM9999999999990.00') END vBC_O10,
       CASE WHEN i.grupo_ipi = '07' THEN to_char(nvl(i.aliquota_ipi, 0), 'FM990.0000') END pIPI_O13,
       CASE WHEN i.grupo_ipi = '07' THEN to_char(nvl(i.valor_ipi, 0), 'FM9999999999990.00') END vIPI_O14,
       CASE WHEN nvl(i.valor_ii, 0) <> 0 THEN to_char(nvl(i.base_ii, 0), 'FM9999999999990.00') END vBC_P02,
       CASE WHEN nvl(i.valor_ii, 0) <> 0 THEN to_char(nvl(i.despesas_aduaneiras, 0), 'FM9999999999990.00') END vDespAdu_P03,
       CASE WHEN nvl(i.valor_ii, 0) <> 0 THEN to_char(i.valor_ii, 'FM9999999999990.00') END vII_P04,
       CASE WHEN nvl(i.valor_ii, 0) <> 0 THEN to_char(nvl(i.valor_iof, 0), 'FM9999999999990.00') END vIOF_P05,
       i.cst_pis CST_Q06,
       CASE WHEN i.cst_pis NOT IN ('03', '04', '06', '07', '08', '09')
            THEN to_char(nvl(i.base_pis, 0), 'FM9999999999990.00') END vBC_Q07,
       CASE WHEN i.cst_pis NOT IN ('03', '04', '06', '07', '08', '09')
            THEN to_char(nvl(i.aliquota_pis, 0), 'FM990.0000') END pPis_Q08,
       CASE WHEN i.cst_pis NOT IN ('04', '06', '07', '08', '09')
            THEN to_char(nvl(i.valor_pis, 0), 'FM9999999999990.00') END vPIS_Q09,
       CASE WHEN i.cst_pis = '03' THEN to_char(nvl(i.quantidade, 0), 'FM9999999999990.0000') END qBCProd_Q10,
       CASE WHEN i.cst_pis = '03' THEN to_char(nvl(i.aliquota_pis_unidade, 0), 'FM9999999999990.0000') END vAliqProd_Q11,
       i.cst_cofins CST_S06,
       CASE WHEN i.cst_cofins NOT IN ('03', '04', '06', '07', '08', '09')
            THEN to_char(nvl(i.base_cofins, 0), 'FM9999999999990.00') END vBC_S07,
       CASE WHEN i.cst_cofins NOT IN ('03', '04', '06', '07', '08', '09')
            THEN to_char(nvl(i.aliquota_cofins, 0), 'FM990.0000') END pcofins_S08,
       CASE WHEN i.cst_cofins NOT IN ('04', '06', '07', '08', '09')
            THEN to_char(nvl(i.valor_cofins, 0), 'FM9999999999990.00') END vcofins_S11,
       CASE WHEN i.cst_cofins = '03' THEN to_char(nvl(i.quantidade, 0), 'FM9999999999990.0000') END qBCProd_S09,
       CASE WHEN i.cst_cofins = '03' THEN to_char(nvl(i.aliquota_cofins_unidade, 0), 'FM9999999999990.0000') END
         vAliqProd_S10,
       NULL::varchar cProdANP_L102,
       NULL::varchar UFCons_L120,
       nvl(to_char(i.valor_tributos, 'FM9999999999990.00'), '0') vTotTrib_M02,
       CASE WHEN i.codigo_anp IS NOT NULL THEN nvl(i.uf_consumo, v.uf_dest) END UFCons_LA06,
       i.codigo_anp cProdANP_LA02,
       CASE WHEN i.codigo_anp IS NOT NULL THEN i.descricao_anp END descANP_LA03,
       NULL::varchar nRECOPI_LB01,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.base_icms_uf_dest, 0), 'FM9999999999990.00') END
         vBCUFDest_NA03,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 AND nvl(i.valor_fcp_uf_dest, 0) > 0
            THEN to_char(nvl(i.base_fcp_uf_dest, 0), 'FM9999999999990.00') END vBCFCPUfDest_NA04,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.aliquota_fcp_uf_dest, 0), 'FM990.0000') END
         pFCPUFDest_NA05,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(i.aliquota_icms_uf_dest, 'FM990.0000') END
         pICMSUFDest_NA07,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.aliquota_icms_interestadual, 0), 'FM990.00') END
         pICMSInter_NA09,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.percentual_partilha, 0), 'FM990.0000') END
         pICMSInterPart_NA11,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.valor_fcp_uf_dest, 0), 'FM9999999999990.00') END
         vFCPUFDest_NA13,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.valor_icms_uf_dest, 0), 'FM9999999999990.00') END
         vICMSUFDest_NA15,
       CASE WHEN nvl(i.aliquota_icms_uf_dest, 0) > 0 THEN to_char(nvl(i.valor_icms_uf_remet, 0), 'FM9999999999990.00') END
         vICMSUFRemet_NA17,
       NULL::varchar xPED_I30,
       NULL::varchar nItemPed_I31,
       nullif(pg_catalog.regexp_replace(i.pedido_cliente, '[^0-9]', '', 'g'), '') xPED_I60,
       CASE WHEN i.pedido_cliente IS NOT NULL THEN lpad(coalesce(i.item_pedido_cliente, i.n_item)::varchar, 6, '0') END
         nItemPed_I61,
       i.id_item_nota_fiscal chave
  FROM korva_nfe.vw_nfe2 v
  CROSS JOIN LATERAL (
       SELECT it.*, row_number() OVER (ORDER BY it.sequencia, it.id_item_nota_fiscal) n_item,
              g.cst_grupo, g.simples,
              g.simples AND g.cst_grupo = '900' OR NOT g.simples AND g.cst_grupo IN ('00', '10', '20', '51', '70', '90') g_bc,
              g.simples AND g.cst_grupo = '900' OR NOT g.simples AND g.cst_grupo IN ('20', '51', '70', '90') g_red,
              NOT g.simples AND g.cst_grupo IN ('00', '10', '20', '51', '70', '90') AND nvl(it.aliquota_fcp, 0) <> 0
                AND NOT (v.indicador_ie_dest = 9 AND v.uf_dest <> v.uf_emitente AND v.uf_dest <> 'EX') g_fcp,
              g.simples AND g.cst_grupo IN ('201', '202', '203', '900')
                OR NOT g.simples AND g.cst_grupo IN ('10', '30', '70', '90') g_st,
              g.simples AND g.cst_grupo = '500' OR NOT g.simples AND g.cst_grupo = '60' g_ret,
              NOT g.simples AND g.cst_grupo IN ('20', '30', '40', '41', '50', '70', '90') g_deson,
              NOT g.simples AND g.cst_grupo = '51' AND to_char(nvl(it.base_icms, 0), 'FM9999999999990.00') = '0.00'
                cst51_sem_base,
              v.versao_layout <> '3.10' AND :KXCDUVO = 1 AND nvl(it.conta_quantidade_expedida, 0) = 1
                AND nvl(it.quantidade_embalagem, 0) > 1 caixa,
              CASE WHEN v.versao_layout <> '3.10' AND :KXCDUVO = 1 AND nvl(it.conta_quantidade_expedida, 0) = 1
                        AND nvl(it.quantidade_embalagem, 0) > 1 AND korva.valida_gtin(pg.gtin) = 1 THEN pg.gtin END gtin_caixa
         FROM korva_nfe.vw_item_nfe2 it
         CROSS JOIN LATERAL (SELECT coalesce(it.csosn, lpad(it.cst_icms, 2, '0')) cst_grupo, it.csosn IS NOT NULL simples) g
         LEFT JOIN korva_mat.produto_gtin pg
           ON pg.sequencial_produto = it.sequencial_produto AND pg.codigo_empresa = v.codigo_empresa AND pg.padrao = '14'
        WHERE it.id_nota_fiscal = v.id_nota_fiscal) i
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND v.modelo_documento = :MODELO_DOC::varchar
   AND v.codigo_empresa = :EMPRESA::numeric
 ORDER BY i.n_item)sql");


// Referenced documents, in the writer's order. Each fills the names of its
// layout: group B for 3.10, group BA for 4.00.
#define KORVA_B(campo) "CASE WHEN v.versao_layout = '3.10' THEN " campo " END"
// Counterpart of KORVA_B: the CASE has no ELSE, so the column is null under layout 3.10. A query
// lists both wrappers around the same expression, and one row then fills one set of names and
// leaves the other null. For example, KORVA_BA("r.cnpj") gives the number under 4.00 and null
// under 3.10, while KORVA_B does the reverse. A null version satisfies neither test and empties
// both sets. The text names v.versao_layout directly, so a query using it must have vw_nfe2 in its
// FROM under the alias v.
#define KORVA_BA(campo) "CASE WHEN v.versao_layout <> '3.10' THEN " campo " END"
// Gives year and month as four digits: 5 March 2024 becomes '2403'. A null date stays null, so the
// field is simply absent. It expands to adjacent string literals, which is why it can be nested in
// KORVA_B and KORVA_BA or placed between two pieces of a CASE; an argument that is not a literal
// would not compile. Like the two wrappers, it is undefined after the last reference query, so a
// query that needs it has to stand above that point.
#define KORVA_AAMM(data) "to_char(" data ", 'YYMM')"

// Serves inbound documents only (tipo_nf 0) and their references of type 'C'. A reference in state
// 'A' sends just its access key; any other is described by state code, year and month, CNPJ, model
// '01', series and number. The nvl on the state matters: a null compared with 'A' yields null, and
// without the blank in its place neither branch would fill anything. Under 4.00, a reference with
// null state dated 5 March 2024 gives AAMM_BA05 '2403' and mod_BA07 '01', with refNFe_BA02 and the
// B names null. The constant null columns keep the other BA names in the row without giving them a
// value.
inline const QString kTagsNFeRefComplementoEntrada = QStringLiteral(R"sql(SELECT /*PRG# 8143*/
       )sql" KORVA_B("CASE WHEN r.situacao = 'A' THEN r.chave_acesso END") R"sql( refNFe_B13,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.codigo_uf END") R"sql( cUF_B15,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN " KORVA_AAMM("r.data_emissao") " END") R"sql( AAMM_B16,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.cnpj END") R"sql( CNPJ_B17,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN '01' END") R"sql( mod_B18,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.serie END") R"sql( serie_B19,
       )sql" KORVA_B("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.numero END") R"sql( nNF_B20,
       )sql" KORVA_BA("CASE WHEN r.situacao = 'A' THEN r.chave_acesso END") R"sql( refNFe_BA02,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.codigo_uf END") R"sql( cUF_BA04,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN " KORVA_AAMM("r.data_emissao") " END") R"sql( AAMM_BA05,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.cnpj END") R"sql( CNPJ_BA06,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN '01' END") R"sql( mod_BA07,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.serie END") R"sql( serie_BA08,
       )sql" KORVA_BA("CASE WHEN nvl(r.situacao, ' ') <> 'A' THEN r.numero END") R"sql( nNF_BA09,
       NULL::varchar cUF_BA11, NULL::varchar AAMM_BA12, NULL::varchar CNPJ_BA13, NULL::varchar CPF_BA14,
       NULL::varchar IE_BA15, NULL::varchar mod_BA16, NULL::varchar serie_BA17, NULL::varchar nNF_BA18,
       NULL::varchar refCTe_BA19, NULL::varchar refECF_BA20, NULL::varchar mod_BA21, NULL::varchar nECF_BA22,
       NULL::varchar nCOO_BA23,
       r.id_nota_fiscal_referencia chave
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal_referencia r ON r.id_nota_fiscal = v.id_nota_fiscal AND r.tipo = 'C'
 WHERE v.id_nota_fiscal = :id_nota
   AND v.tipo_nf = 0
 ORDER BY r.id_nota_fiscal_referencia)sql");

// Keys by reference kind: the indirect-export shipments ('X', purpose 1 of an
// export category), the inbound invoice's linked documents ('E', not
// cancelled nor 'R'), the export invoice's ('S'), the returns of an indirect
// export ('V'), consumer receipts named in the return table (models 59 and 65).
inline const QString kTagsNFeRefChave = QStringLiteral(R"sql(SELECT /*PRG# 8144*/ r.chave_acesso refNFe_BA02,
       r.id_nota_fiscal_referencia chave
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal_referencia r ON r.id_nota_fiscal = v.id_nota_fiscal
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = v.categoria
 WHERE v.id_nota_fiscal = :id_nota
   AND r.tipo = :tipo::varchar
   AND (r.tipo <> 'X' OR (v.tipo_nf = 1 AND nvl(v.finalidade, 1) = 1 AND cp.sub_operacao = 'EXP'
                          AND r.situacao IN ('F', 'A')))
   AND (r.tipo <> 'E' OR nvl(r.situacao, ' ') NOT IN ('C', 'R'))
   AND (r.tipo <> 'S' OR (cp.sub_operacao = 'EXP' AND v.origem IN ('F', 'A')))
 ORDER BY r.id_nota_fiscal_referencia)sql");

inline const QString kTagsNFeRefDevolucao = QStringLiteral(R"sql(SELECT /*PRG# 8145*/
       )sql" KORVA_B("CASE WHEN d.modelo = '55' THEN d.chave_acesso END") R"sql( refNFe_B13,
       )sql" KORVA_BA("CASE WHEN d.modelo = '55' THEN d.chave_acesso END") R"sql( refNFe_BA02,
       NULL::varchar cUF_B15, NULL::varchar cUF_BA04,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.codigo_uf END") R"sql( cUF_B20b,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.codigo_uf END") R"sql( cUF_BA11,
       NULL::varchar AAMM_B16, NULL::varchar AAMM_BA05,
       )sql" KORVA_B("CASE WHEN x.produtor THEN " KORVA_AAMM("d.data_emissao") " END") R"sql( AAMM_B20c,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN " KORVA_AAMM("d.data_emissao") " END") R"sql( AAMM_BA12,
       NULL::varchar CNPJ_B17, NULL::varchar CNPJ_BA06,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.cnpj END") R"sql( CNPJ_B20d,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.cnpj END") R"sql( CNPJ_BA13,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.cpf END") R"sql( CPF_B20e,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.cpf END") R"sql( CPF_BA14,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.inscricao_estadual END") R"sql( IE_B20f,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.inscricao_estadual END") R"sql( IE_BA15,
       NULL::varchar mod_B18, NULL::varchar mod_BA07,
       )sql" KORVA_B("CASE WHEN x.produtor THEN '04' END") R"sql( mod_B20g,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN '04' END") R"sql( mod_BA16,
       NULL::varchar serie_B19, NULL::varchar serie_BA08,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.serie END") R"sql( serie_B20h,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.serie END") R"sql( serie_BA17,
       NULL::varchar nNF_B20, NULL::varchar nNF_BA09,
       )sql" KORVA_B("CASE WHEN x.produtor THEN d.numero END") R"sql( nNF_B20ha,
       )sql" KORVA_BA("CASE WHEN x.produtor THEN d.numero END") R"sql( nNF_BA18,
       CASE WHEN d.modelo = '57' THEN d.chave_acesso END refCTe_BA19,
       d.id_nota_fiscal_devolucao chave
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal_devolucao d ON d.id_nota_fiscal = v.id_nota_fiscal
  CROSS JOIN LATERAL (SELECT d.origem IN ('FE', 'ES') AND d.especie LIKE 'NFP%' produtor) x
 WHERE v.id_nota_fiscal = :id_nota
   AND (d.modelo IN ('55', '57') AND d.chave_acesso IS NOT NULL
        AND (d.situacao = 'A' OR EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal o
                                          WHERE o.chave_acesso = d.chave_acesso AND o.situacao = 'A'))
        OR x.produtor)
 ORDER BY d.id_nota_fiscal_devolucao)sql");

// Fiscal printer coupons have no access key, so the reference consists of the model, the printer's
// number and the coupon's counter. The model is written as the constant '2D' because the WHERE
// clause lets no other through; widening that filter means selecting d.modelo instead. There is
// one reference for each return row, in the order of the rows' ids. The layout version plays no
// part: vw_nfe2 is not joined, and the BA names are filled for whatever version the document has.
inline const QString kTagsNFeRefECF = QStringLiteral(R"sql(SELECT /*PRG# 8146*/ '2D' mod_BA21, d.numero_ecf nECF_BA22,
       d.numero_coo nCOO_BA23, d.id_nota_fiscal_devolucao chave
  FROM korva_nfe.nota_fiscal_devolucao d
 WHERE d.id_nota_fiscal = :id_nota
   AND d.modelo = '2D'
 ORDER BY d.id_nota_fiscal_devolucao)sql");

// Returned consumer receipts of models 59 and 65 are referenced by their access key alone, in the
// same field refNFe_BA02 that the other key references use. Rows without a key are left out, since
// they would give a reference with nothing in it. Models 55 and 57 belong to kTagsNFeRefDevolucao,
// so adding one of them to this list would send the same key twice. Unlike that query, this one
// asks for no authorised state and does not look at the layout version, which is why it reads the
// return table without joining the view.
inline const QString kTagsNFeRefCupom = QStringLiteral(R"sql(SELECT /*PRG# 8147*/ d.chave_acesso refNFe_BA02,
       d.id_nota_fiscal_devolucao chave
  FROM korva_nfe.nota_fiscal_devolucao d
 WHERE d.id_nota_fiscal = :id_nota
   AND d.modelo IN ('59', '65')
   AND d.chave_acesso IS NOT NULL
 ORDER BY d.id_nota_fiscal_devolucao)sql");

// Takes the references of type 'P', inbound or outbound alike, and describes each by state code,
// year and month, CNPJ or CPF, state registration, model, series and number. A missing model
// counts as '04' in the model field, but the key test uses the raw column: a row with null model
// and number 123 gives mod_BA16 '04', nNF_BA18 123 and no REFNFE_BA02, while model '55' sends its
// access key as well. The join to vw_nfe2 is there for the layout version that the wrappers read,
// so it cannot be dropped although no column of v is selected by itself.
inline const QString kTagsNFeRefNotasProdutor = QStringLiteral(R"sql(SELECT /*PRG# 8148*/
       )sql" KORVA_B("r.codigo_uf") R"sql( cUF_B20b, )sql" KORVA_BA("r.codigo_uf") R"sql( cUF_BA11,
       )sql" KORVA_B(KORVA_AAMM("r.data_emissao")) R"sql( AAMM_B20c, )sql" KORVA_BA(KORVA_AAMM("r.data_emissao")) R"sql( AAMM_BA12,
       )sql" KORVA_B("r.cnpj") R"sql( CNPJ_B20d, )sql" KORVA_BA("r.cnpj") R"sql( CNPJ_BA13,
       )sql" KORVA_B("r.cpf") R"sql( CPF_B20e, )sql" KORVA_BA("r.cpf") R"sql( CPF_BA14,
       )sql" KORVA_B("r.inscricao_estadual") R"sql( IE_B20f, )sql" KORVA_BA("r.inscricao_estadual") R"sql( IE_BA15,
       )sql" KORVA_B("nvl(r.modelo, '04')") R"sql( mod_B20g, )sql" KORVA_BA("nvl(r.modelo, '04')") R"sql( mod_BA16,
       )sql" KORVA_B("r.serie") R"sql( serie_B20h, )sql" KORVA_BA("r.serie") R"sql( serie_BA17,
       )sql" KORVA_B("r.numero") R"sql( nNF_B20ha, )sql" KORVA_BA("r.numero") R"sql( nNF_BA18,
       CASE WHEN r.modelo = '55' THEN r.chave_acesso END REFNFE_BA02,
       r.id_nota_fiscal_referencia chave
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal_referencia r ON r.id_nota_fiscal = v.id_nota_fiscal AND r.tipo = 'P'
 WHERE v.id_nota_fiscal = :id_nota
 ORDER BY r.id_nota_fiscal_referencia)sql");

#undef KORVA_B
#undef KORVA_BA
#undef KORVA_AAMM

// The discount field is conditional: it is sent when :ambiente is 2, when the database's date has
// reached 3 September 2018, or when the discount is not zero. From that date a null discount
// therefore goes out as '0.00'; before it, outside environment 2, the column was null and gave no
// field. :ambiente is compared with a number here, whereas the technical note checks take
// :AMBIENTE as text, so the two binds must not be confused. The amounts use a fixed format with
// two decimals and a point: 1234.5 becomes '1234.50'. A document without a row in vw_fatura2 gives
// nothing.
inline const QString kTagsNFeFatura = QStringLiteral(R"sql(SELECT /*PRG# 8149*/ f.numero_fatura nFat_Y03,
       to_char(f.valor_original, 'FM9999999999990.00') vOrig_Y04,
       CASE WHEN :ambiente = 2 OR korva.sysdate() >= TO_DATE('03/09/2018', 'DD/MM/YYYY') OR nvl(f.valor_desconto, 0) <> 0
            THEN to_char(nvl(f.valor_desconto, 0), 'FM9999999999990.00') END vDesc_Y05,
       to_char(f.valor_liquido, 'FM9999999999990.00') vLiq_Y06,
       f.id_nota_fiscal chave
  FROM korva_nfe.vw_fatura2 f
 WHERE f.id_nota_fiscal = :id_nota)sql");

// Instalments are renumbered for the document instead of sending their stored number. The WHERE
// clause is applied before the window function, so rows with a zero, negative or null amount leave
// no gap: amounts 100, 0 and 50 in that order give '001' for 100 and '002' for 50. The window and
// the final ORDER BY list the same columns and must stay alike, or the numbers would come out of
// sequence in the text. The number is padded to three digits, which covers up to 999 instalments.
inline const QString kTagsNFeDuplicatas = QStringLiteral(R"sql(SELECT /*PRG# 8150*/
       lpad((row_number() OVER (ORDER BY d.numero, d.data_vencimento, d.valor))::varchar, 3, '0') nDup_Y08,
       to_char(d.data_vencimento, 'YYYY-MM-DD') dVenc_Y09,
       to_char(d.valor, 'FM9999999999990.00') vDup_Y10,
       d.id_nota_fiscal_duplicata chave
  FROM korva_nfe.nota_fiscal_duplicata d
 WHERE d.id_nota_fiscal = :id_nota
   AND d.valor > 0
 ORDER BY d.numero, d.data_vencimento, d.valor)sql");

// A row appears when the document has foreign trade data, or when it has a place of shipment and
// meets one of three tests: an operation code starting with '7', origin 'A' with purpose 2, or
// purpose 1 under an 'EXP' category. Both joins are left joins, so a document without trade data
// or category can still qualify through the other tests. The foreign trade record wins field by
// field: if it has the state but no place, the state comes from it and the place from the
// document. UFEmbarq_ZA02 and xLocEmbarq_ZA03 stay null; the values go to the other two names.
inline const QString kTagsNFeExportacao = QStringLiteral(R"sql(SELECT /*PRG# 8151*/ NULL::varchar UFEmbarq_ZA02,
       nvl(ce.uf_embarque, v.uf_embarque) UFSaidaPais_ZA02,
       NULL::varchar xLocEmbarq_ZA03,
       nvl(ce.local_embarque, v.local_embarque) xLocExporta_ZA03,
       v.id_nota_fiscal chave
  FROM korva_nfe.vw_nfe2 v
  LEFT JOIN korva_nfe.vw_comercio_exterior2 ce ON ce.id_nota_fiscal = v.id_nota_fiscal
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = v.categoria
 WHERE v.id_nota_fiscal = :id_nota
   AND (ce.id_nota_fiscal IS NOT NULL
        OR v.local_embarque IS NOT NULL
           AND (v.codigo_natureza_operacao LIKE '7%' OR v.origem = 'A' AND v.finalidade = 2
                OR v.finalidade = 1 AND cp.sub_operacao = 'EXP')))sql");

// Joins up to three named observations, and ordem serves both as the output order and as the row's
// key, so a new branch needs a number of its own. The first branch's casts to varchar settle the
// column types for the whole union. The filter on the text stands outside the union, so one test
// removes an observation of any branch that has no value, such as an inbound document for which
// the function returns null. The container line needs the company's parameter at 1 and a positive
// amount: 1500 is sent as '1500.00'.
inline const QString kObsCont = QStringLiteral(R"sql(SELECT /*PRG# 8152*/ o.xCampo_Z05, o.xTexto_Z06, o.ordem chave
  FROM (SELECT 1 ordem, 'Filial'::varchar xCampo_Z05, v.obs_cont::varchar xTexto_Z06
          FROM korva_nfe.vw_nfe2 v
         WHERE v.id_nota_fiscal = :id_nota AND v.origem = 'F'
        UNION ALL
        SELECT 2, 'Precoce_MS', korva_pec.pkg_acerto__numero_mapa_incentivo_precoce(v.id_nota_fiscal)
          FROM korva_nfe.vw_nfe2 v
         WHERE v.id_nota_fiscal = :id_nota AND v.tipo_nf = 0
        UNION ALL
        SELECT 3, 'ValorContainer', to_char(v.valor_cobertura_container, 'FM9999999999990.00')
          FROM korva_nfe.vw_nfe2 v
          JOIN korva_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa
         WHERE v.id_nota_fiscal = :id_nota AND p.inclui_valor_container_xml = 1
           AND v.valor_cobertura_container > 0) o
 WHERE o.xTexto_Z06 IS NOT NULL
 ORDER BY o.ordem)sql");

// The document is reduced to its digits and the length decides the field: 14 digits are a CNPJ,
// fewer a CPF. For example, '123.456.789-00' becomes '12345678900', 11 digits, and fills CPF_GA03
// while CNPJ_GA02 stays null. A null document leaves both null, as its length is null too. The 'g'
// flag makes the replacement cover every separator; without it only the first would go and the
// length would be wrong. The pg_catalog prefix fixes PostgreSQL's own function, whose fourth
// argument is that flag text.
inline const QString kTagsNFeAutXML = QStringLiteral(R"sql(SELECT /*PRG# 8153*/
       CASE WHEN length(x.doc) = 14 THEN x.doc END CNPJ_GA02,
       CASE WHEN length(x.doc) < 14 THEN x.doc END CPF_GA03,
       a.id_nota_fiscal_autoriza_xml chave
  FROM korva_nfe.nota_fiscal_autoriza_xml a
  CROSS JOIN LATERAL (SELECT pg_catalog.regexp_replace(a.documento, '[^0-9]', '', 'g') doc) x
 WHERE a.id_nota_fiscal = :id_nota
 ORDER BY a.id_nota_fiscal_autoriza_xml)sql");

// The item parts below are read once for the whole NF-e; each row carries
// its item (the last column, after the part's own key) and the rows of one
// item keep the order the part gives them.
inline const QString kTagsNFeItemDI = QStringLiteral(R"sql(SELECT /*PRG# 8154*/ i.numero_di nDI_I19,
       to_char(i.data_di, 'YYYY-MM-DD') dDI_I20,
       i.local_desembaraco xLocDesemb_I21,
       i.uf_desembaraco UFDesemb_I22,
       CASE WHEN nvl(i.tipo_intermedio, 1) <> 1 THEN ci.uf END ufTerceiro_I23e,
       to_char(i.data_desembaraco, 'YYYY-MM-DD') dDesemb_I23,
       i.via_transporte tpViaTransp_I23a,
       CASE WHEN i.via_transporte = 1 THEN to_char(nvl(i.despesas_aduaneiras, 0), 'FM9999999999990.00') END vAFRMM_I23b,
       i.tipo_intermedio tpIntermedio_I23c,
       CASE WHEN nvl(i.tipo_intermedio, 1) <> 1 THEN i.documento_exportador END cnpj_I23d,
       i.id_entidade_exportador cExportador_I24,
       i.id_item_nota_fiscal chave,
       i.id_item_nota_fiscal item
  FROM korva_nfe.item_nota_fiscal i
  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
  LEFT JOIN korva_fin.cep c ON c.cep = pg_catalog.regexp_replace(i.cep_intermediario, '[^0-9]', '', 'g')
  LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = c.codigo_cidade
 WHERE i.id_nota_fiscal = :id_nota
   AND nf.tipo_documento = 'E'
   AND i.numero_di IS NOT NULL
 ORDER BY i.id_item_nota_fiscal)sql");

// The sequence restarts at 1 for each item through PARTITION BY and orders equal addition numbers
// by their id: an item with additions 1, 1 and 2 gets sequences 1, 2 and 3. The final ORDER BY
// begins with the item and then repeats the window's order, so an item's rows come together and
// already numbered upwards. The discount is null when zero or missing, which leaves the field out.
// The drawback number is held by the item, so it is repeated on each of its additions. This query
// does not look at numero_di; that condition belongs to kTagsNFeItemDI.
inline const QString kTagsNFeItemDIAdicoes = QStringLiteral(R"sql(SELECT /*PRG# 8155*/ a.numero_adicao nAdicao_I26,
       row_number() OVER (PARTITION BY a.id_item_nota_fiscal
                          ORDER BY a.numero_adicao, a.id_item_nota_fiscal_adicao) nSeqAdic_I27,
       a.codigo_fabricante cFabricante_I28,
       CASE WHEN nvl(a.valor_desconto, 0) <> 0 THEN to_char(a.valor_desconto, 'FM9999999999990.00') END vDescDI_I29,
       i.numero_drawnback nDraw_I29a,
       a.id_item_nota_fiscal_adicao chave,
       a.id_item_nota_fiscal item
  FROM korva_nfe.item_nota_fiscal_adicao a
  JOIN korva_nfe.item_nota_fiscal i ON i.id_item_nota_fiscal = a.id_item_nota_fiscal
 WHERE i.id_nota_fiscal = :id_nota
 ORDER BY a.id_item_nota_fiscal, a.numero_adicao, a.id_item_nota_fiscal_adicao)sql");

// Reaches the export data through the order item: an invoice item without an order item, or whose
// order item has no container, gives no row here. An order item in several containers gives
// several rows, all with the same chave and item, so chave does not tell them apart. chNFe_I54 and
// qExport_I55 are selected as null because this source has neither; kDetExportIndireta fills the
// same names for indirect exports. Keep the aliases of the two queries alike, since they stand for
// the same tx2 fields.
inline const QString kTagsNFeItemExportacao = QStringLiteral(R"sql(SELECT /*PRG# 8156*/ c.numero_drawnback nDraw_I51,
       c.registro_exportacao nRE_I53, NULL::varchar chNFe_I54, NULL::varchar qExport_I55,
       i.id_item_nota_fiscal chave,
       i.id_item_nota_fiscal item
  FROM korva_nfe.item_nota_fiscal i
  JOIN korva_ven.item_pedido_container c ON c.sequencial_item_pedido = i.sequencial_item_pedido
 WHERE i.id_nota_fiscal = :id_nota
 ORDER BY i.id_item_nota_fiscal)sql");

// Restricted to outbound documents of origin 'A' in an 'EXP' category of type 'I' or 'L'. The ELSE
// of the key's CASE therefore means type 'I' alone: 'L' sends the shipment's key, 'I' the inbound
// invoice's. Allowing another type in the WHERE clause would silently give it the inbound key. The
// export register is cut to its first 12 characters, so '123456789012345' goes out as
// '123456789012', and the quantity carries four decimals, 1500 becoming '1500.0000'. The category
// is an inner join, so a document without one gives no rows.
inline const QString kDetExportIndireta = QStringLiteral(R"sql(SELECT /*PRG# 8157*/ substr(e.registro_exportacao, 1, 12) nRE_I53,
       CASE WHEN cp.tipo_exportacao = 'L' THEN e.chave_acesso_remessa ELSE e.chave_acesso_entrada END chNFe_I54,
       to_char(e.quantidade_exportada, 'FM9999999999990.0000') qExport_I55,
       e.id_item_nota_fiscal_exportacao chave,
       e.id_item_nota_fiscal item
  FROM korva_nfe.item_nota_fiscal_exportacao e
  JOIN korva_nfe.item_nota_fiscal i ON i.id_item_nota_fiscal = e.id_item_nota_fiscal
  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal
  JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = nf.categoria
 WHERE i.id_nota_fiscal = :id_nota
   AND nf.tipo_documento = 'S'
   AND nf.origem = 'A'
   AND cp.sub_operacao = 'EXP'
   AND cp.tipo_exportacao IN ('I', 'L')
 ORDER BY e.id_item_nota_fiscal, e.id_item_nota_fiscal_exportacao)sql");

// A look-up, not a tag query: it has no chave column, and its first alias is a plain column name.
// The item's own drawback number comes first and the container's is used only when the item has
// none; an item with 'A1' whose container says 'B2' gives 'A1'. The left join keeps items without
// an order or container in the result, with a null number if they have none themselves, so a row's
// presence does not prove that there is a number. An item in several containers comes back once
// for each.
inline const QString kDrawback = QStringLiteral(R"sql(SELECT /*PRG# 8158*/ nvl(i.numero_drawnback, c.numero_drawnback) numero_drawnback,
       i.id_item_nota_fiscal item
  FROM korva_nfe.item_nota_fiscal i
  LEFT JOIN korva_ven.item_pedido_container c ON c.sequencial_item_pedido = i.sequencial_item_pedido
 WHERE i.id_nota_fiscal = :id_nota
 ORDER BY i.id_item_nota_fiscal)sql");

// In force for the payment parts: the environment letter is bound.
#define KORVA_NT_PAG(nota, versao)                                                                                     \
    "nvl(korva_pdv.datavigencianotatecnica(:EMPRESA::numeric, :MODELO_DOC::varchar, :AMBIENTE::varchar, '" nota        \
    "', '" versao "'), korva.sysdate() + 1) <= korva.sysdate()"

// One row per invoice paid by card, using the order's latest transaction. Sharing a total of
// 100.00 among three invoices without amounts gives 33.33, 33.33 and 100.00 - 2 * 33.33 = 33.34,
// so the parts add up exactly; if a fourth had its own 40.00, the three would share 60.00. The
// window sums run in the inner query and the row is picked outside it: filtering earlier would
// leave each window a single row. When all have amounts n_sem_valor is 0, but the first CASE
// branch is taken and nothing is divided by it.
inline const QString kTagsNFePagamentoCartao = QStringLiteral(R"sql(SELECT /*PRG# 8159*/ nvl(nf.forma_pagamento, '03') TPAG_YA02,
       CASE WHEN )sql" KORVA_NT_PAG("2020.006", "1.20") R"sql( AND nf.forma_pagamento = '99' THEN nf.descricao_pagamento END
         xPag_YA02a,
       to_char(CASE WHEN t.valor IS NOT NULL THEN t.valor
                    WHEN r.sem_valor = r.n_sem_valor THEN r.resto - round(r.resto / r.n_sem_valor, 2) * (r.n_sem_valor - 1)
                    ELSE round(r.resto / r.n_sem_valor, 2) END, 'FM9999999999990.00') VPAG_YA03,
       CASE WHEN nf.tipo_documento = 'S' THEN '1' END TPINTEGRA_YA04A,
       CASE WHEN NOT )sql" KORVA_NT_PAG("2020.006", "1.10") R"sql( THEN ec.cnpj_adquirente
            WHEN nf.tipo_documento = 'S' THEN CASE WHEN :ENVIOU_B25C::varchar = '1' THEN :CNPJ_INTERMED::varchar
                                                   ELSE ec.cnpj_adquirente END END CNPJ_YA05,
       nvl(b.codigo, '99') TBAND_YA06,
       t.codigo_autorizacao CAUT_YA07,
       '0.00' VTROCO_YA09,
       CASE WHEN :ENVIOU_B25C::varchar = '1' THEN :CNPJ_INTERMED::varchar END CNPJ_YB02,
       CASE WHEN :ENVIOU_B25C::varchar = '1' THEN cp.identificacao_perfil END idCadIntTran_YB02,
       t.id_pedido_transacao_cartao chave
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN korva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
  JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = nf.categoria
  JOIN LATERAL (SELECT x.* FROM korva_ven.pedido_transacao_cartao x
                 WHERE x.sequencial_pedido = p.sequencial_pedido
                 ORDER BY x.data_transacao DESC, x.id_pedido_transacao_cartao DESC
                 LIMIT 1) t ON true
  LEFT JOIN korva_nfe.bandeira_cartao b ON b.descricao = upper(trim(t.bandeira))
  -- The card parts add up to the total: a row without an amount of its own
  -- shares what the others leave, in the rows' order, the last taking the rest.
  CROSS JOIN LATERAL (
       SELECT s.resto, s.n_sem_valor, s.sem_valor
         FROM (SELECT x.id_nota_saida,
                      nvl(nf.valor_total, 0) - coalesce(sum(x.valor) OVER (), 0) resto,
                      count(*) FILTER (WHERE x.valor IS NULL) OVER () n_sem_valor,
                      count(*) FILTER (WHERE x.valor IS NULL) OVER (ORDER BY x.id_nota_saida) sem_valor
                 FROM (SELECT ns2.sequencial_nota_saida id_nota_saida,
                              (SELECT y.valor FROM korva_ven.pedido_transacao_cartao y
                                WHERE y.sequencial_pedido = ns2.sequencial_pedido
                                ORDER BY y.data_transacao DESC, y.id_pedido_transacao_cartao DESC
                                LIMIT 1) valor
                         FROM korva_mat.nota_saida ns2
                         JOIN korva_ven.pedido p2 ON p2.sequencial_pedido = ns2.sequencial_pedido
                         JOIN korva_fin.especie_cobranca ec2 ON ec2.id_especie_cobranca = p2.id_especie_cobranca
                        WHERE ns2.id_nota_fiscal = nf.id_nota_fiscal
                          AND ec2.tipo = 'CT'
                          AND ec2.cnpj_adquirente IS NOT NULL
                          AND EXISTS (SELECT 1 FROM korva_ven.pedido_transacao_cartao z
                                       WHERE z.sequencial_pedido = p2.sequencial_pedido)) x) s
        WHERE s.id_nota_saida = ns.sequencial_nota_saida) r
 WHERE nf.id_nota_fiscal = :id_nota_fiscal
   AND ec.tipo = 'CT'
   AND ec.cnpj_adquirente IS NOT NULL
 ORDER BY ns.sequencial_nota_saida)sql");

// The lateral x settles the payment code first, because description, amount and integration type
// all depend on it. A stored forma_pagamento wins; otherwise a purpose other than 1 gives '90', an
// inbound document '99', and an outbound one the code for the collection kind of its first
// invoice, or '99' without any. An outbound document of 250.00 with no stored code and kind 'CO'
// gives '15' and '250.00'. Code '90' or a purpose other than 1 sends '0.00' whatever the total.
// Layout 3.10 yields no row.
inline const QString kParteNFe = QStringLiteral(R"sql(SELECT /*PRG# 8160*/ x.tpag TPAG_YA02,
       CASE WHEN )sql" KORVA_NT_PAG("2020.006", "1.20") R"sql( AND x.tpag = '99' THEN v.descricao_pagamento END XPAG_YA02A,
       CASE WHEN x.tpag = '90' OR nvl(v.finalidade, 1) <> 1 THEN '0.00'
            ELSE to_char(nvl(v.valor_total, 0), 'FM9999999999990.00') END VPAG_YA03,
       CASE WHEN v.tipo_nf = 0 THEN NULL
            WHEN x.tpag IN ('03', '04') OR :ENVIOU_B25C::varchar = '1' THEN '1' END TPINTEGRA_YA04a,
       CASE WHEN v.tipo_nf = 1 AND )sql" KORVA_NT_PAG("2020.006", "1.10") R"sql( AND :ENVIOU_B25C::varchar = '1'
            THEN :CNPJ_INTERMED::varchar END CNPJ_YA05,
       v.id_nota_fiscal chave
  FROM korva_nfe.vw_nfe2 v
  CROSS JOIN LATERAL (
       SELECT CASE WHEN nvl(v.finalidade, 1) <> 1 THEN nvl(v.forma_pagamento, '90')
                   WHEN v.tipo_nf = 0 THEN nvl(v.forma_pagamento, '99')
                   ELSE coalesce(v.forma_pagamento,
                            (SELECT CASE ec.tipo WHEN 'AV' THEN '01' WHEN 'CH' THEN '02' WHEN 'CA' THEN '05'
                                                 WHEN 'CO' THEN '15' ELSE '99' END
                               FROM korva_mat.nota_saida ns
                               JOIN korva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
                               JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
                              WHERE ns.id_nota_fiscal = v.id_nota_fiscal
                              ORDER BY ns.sequencial_nota_saida
                              LIMIT 1),
                            '99') END tpag) x
 WHERE v.id_nota_fiscal = :ID_NOTA_FISCAL
   AND v.versao_layout <> '3.10')sql");

#undef KORVA_NT_PAG

// Selects from DUAL, so there is one row whatever the document, with the constant 1 as its key.
// Both fields depend on :ENVIOU_B25C being the text '1'; with '0' or null they are null and give
// no line, so the intermediary's data goes out only together with that indicator. The casts to
// varchar give each placeholder a type, which matters for parameters that may be null and have no
// column beside them to take a type from. Nothing is read from the document here: the
// intermediary's CNPJ and profile must be looked up and bound beforehand.
inline const QString kParteYB = QStringLiteral(R"sql(SELECT /*PRG# 8161*/
       CASE WHEN :ENVIOU_B25C::varchar = '1' THEN :CNPJ_INTERMED::varchar END CNPJ_YB02,
       CASE WHEN :ENVIOU_B25C::varchar = '1' THEN :ID_PERFIL::varchar END idCadIntTran_YB03,
       1 chave
  FROM DUAL)sql");

// Gathers the addresses of kind 'FA' in one read, marked 'D' for the recipient's and 'T' for the
// carrier's so that they can be told apart afterwards. UNION ALL keeps an address registered for
// both, once under each mark; a plain UNION would keep them too, because the mark differs, but
// would drop repeats within one side. The document's number is repeated on each row. If neither
// side has such an address the result is empty and gives no number either. No order is set, so the
// rows must be sorted out by tipo and not by position.
inline const QString kEmailsNFe = QStringLiteral(R"sql(SELECT /*PRG# 8162*/ 'D' tipo, ee.email, nf.numero
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_ven.entidade_email ee ON ee.id_entidade = nf.id_entidade_dest
 WHERE nf.id_nota_fiscal = :id_nota_fiscal
   AND ee.tipo_mail = 'FA'
UNION ALL
SELECT 'T' tipo, ee.email, nf.numero
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_ven.transportadora t ON t.sequencial_transportadora = nf.sequencial_transportadora
  JOIN korva_ven.entidade_email ee ON ee.id_entidade = t.id_entidade
 WHERE nf.id_nota_fiscal = :id_nota_fiscal
   AND ee.tipo_mail = 'FA')sql");

// Reads the number from the table alone, so it is found even for a document with no registered
// address, where kEmailsNFe returns no row to take it from.
inline const QString kNumeroNFe = QStringLiteral(
    "SELECT /*PRG# 8163*/ nf.numero FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = :id_nota_fiscal");

// What the writer needs of the document before its header: its key, the ICMS
// situation 900 among its items, its company's person type, model and category.
inline const QString kDadosNFe = QStringLiteral(R"sql(SELECT /*PRG# 8164*/ v.chave_acesso, v.codigo_empresa,
       v.tipo_pessoa_emitente, v.modelo_documento, v.tipo_documento,
       CASE WHEN EXISTS (SELECT 1 FROM korva_nfe.vw_item_nfe2 i WHERE i.id_nota_fiscal = v.id_nota_fiscal
                            AND i.tag_icms = '900') THEN 1 ELSE 0 END existe_cst900,
       cp.cnpj_intermediador, cp.identificacao_perfil,
       nvl((SELECT pv.nao_enviar_transp_op_intermun FROM korva_ven.parametros pv
             WHERE pv.codigo_empresa = v.codigo_empresa), 0) nao_envia_transp
  FROM korva_nfe.vw_nfe2 v
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = v.categoria
 WHERE v.id_nota_fiscal = :id_nota)sql");

// Gives a row only when all conditions meet: the document has origin 'ES', its category does not
// update stock on entry ('N') and has no movement kind for cancellation. A category with 'N' and a
// filled movement kind gives nothing. Here nf.categoria is matched with the inbound categories of
// korva_mat, while the tag queries match the same column with korva_ven.categoria_pedido; the
// origin test keeps a number that belongs to the other table from being read as an inbound
// category.
inline const QString kValidaCategoriaEntrada = QStringLiteral(R"sql(SELECT /*PRG# 8165*/ c.sequencial_categoria, c.descricao
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria = nf.categoria
 WHERE nf.id_nota_fiscal = :id_nota
   AND c.atualiza_estoque_entrada = 'N'
   AND c.tipo_movimentacao_cancelamento IS NULL
   AND nf.origem = 'ES')sql");

// Replaces the whole stored text, so a second generation leaves only its own result. The state is
// not touched.
inline const QString kGravaTx2 = QStringLiteral(
    "UPDATE /*PRG# 8166*/ korva_nfe.nota_fiscal SET arquivo_tx2 = :arquivo WHERE id_nota_fiscal = :id_nota");

// Carries no condition on the present state, so it puts the document back from any of them, and
// leaves its other columns as they are. 'D' is also the state that the reservation before sending
// asks for, so a document put back this way can be taken for sending again.
inline const QString kDigitacao = QStringLiteral(
    "UPDATE /*PRG# 8167*/ korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :id_nota");

// Counts items whose unit differs from the taxable one, over all documents listed under key 1 in
// korva.clausula_in; the list has to be filled beforehand, and an empty one gives 0. A missing
// taxable unit falls back to the item's own and so never counts as different. With 'CX' against
// 'UN' the item counts; with 'CX' against null it does not; with null against 'KG' it does, since
// the blank stands in for the missing unit. Without the nvl calls a null on either side would make
// the comparison null and drop the item. There is one result row even when nothing differs.
inline const QString kUnidadeTributada = QStringLiteral(R"sql(SELECT /*PRG# 8168*/ count(*) n
  FROM korva_nfe.item_nota_fiscal i
 WHERE i.id_nota_fiscal IN (SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = 1)
   AND nvl(i.unidade_medida, ' ') <> nvl(i.unidade_tributavel, nvl(i.unidade_medida, ' ')))sql");

#undef KORVA_NT

} // namespace korva::sqlnfe

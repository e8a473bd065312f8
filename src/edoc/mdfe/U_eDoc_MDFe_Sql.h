/*
 * Supplies the SELECT texts that fill one manifest's tx2 sections, from identification and towns
 * to road data, insurance and freight payment. Each query binds :ID_MDFE; those touched by a
 * technical note also bind a flag such as :NT_2021_001, and while it is not 1 the note's fields
 * come out NULL. The access key must be known before kTags runs, because the hash bound there is
 * taken over it. Repeating sections have a fixed ORDER BY; documents carry their unloading town
 * and endorsements their insurance, so they can be matched to the parent row.
 */
#pragma once

// The MDF-e's tx2 queries: aliases are the tx2 names, the row's key last (never
// written), values bound; amounts and dates are formatted here, never by the
// dataset (whose texts use ",").

#include <QString>

namespace korva::sqlmdfe {

// The manifest's own key and company, read before the record (the hash is over the key).
inline const QString kModelo = QStringLiteral(R"sql(SELECT /*PRG# 8400*/ m.codigo_empresa,
       NVL(m.modelo_codigo_documento, '58') modelo, m.chave_acesso
  FROM KORVA_FIS.MDFE m
 WHERE m.id_mdfe = :ID_MDFE)sql");

// In the 44-digit access key positions 36 to 43 are the numeric code, hence substr(..., 36, 8).
// The emission date gets its T by replacing the blank, since DDTH in a to_char format reads as a
// day with an ordinal suffix: 2024-03-05 08:30:00 in a session at -03:00 becomes
// 2024-03-05T08:30:00-03:00. Counts of zero turn NULL through nullif. vCarga_73 holds up to
// 999999999.99; beyond that to_char prints # signs. Both joins are LEFT, so a manifest without
// parameters or fiscal class still returns its row.
inline const QString kTags = QStringLiteral(R"sql(SELECT /*PRG# 8401*/ '3.00' versao_2,
       concat('MDFe', v.chave_acesso) id_3,
       lpad(v.emitente_uf_codigo_ibge::text, 2, '0') cUF_5, v.tipo_ambiente tpAmb_6, v.tipo_emitente tpEmit_7,
       CASE v.tipo_transportador WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END tpTransp_20,
       lpad(NVL(v.modelo_codigo_documento, '58'), 2, '0') mod_8, v.serie serie_9, v.numero_mdfe nMDF_10,
       substr(v.chave_acesso, 36, 8) cMDF_11, v.chave_acesso_digito cDV_12, v.modalidade_transporte modal_13,
       concat(replace(to_char(v.data_emissao, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T'),
              to_char(current_timestamp, 'TZH:TZM')) dhEmi_14,
       v.forma_emissao tpEmis_15, v.processo_emissao procEmi_16, v.processo_emissao_versao verProc_17,
       v.uf_carregamento_inicial UFIni_18, v.uf_descarregamento_final UFFim_19,
       v.emitente_cnpj CNPJ_26, v.emitente_ie IE_27, v.emitente_razao_social xNome_28,
       v.emitente_nome_fantasia xFant_29, v.emitente_logradouro xLgr_31, v.emitente_numero nro_32,
       v.emitente_complemento xCpl_33, v.emitente_bairro xBairro_34,
       lpad(v.emitente_municipio_codigo::bigint::text, 7, '0') cMun_35, v.emitente_municipio xMun_36,
       korva.so_numero(v.emitente_cep) CEP_37, v.emitente_uf UF_38, v.emitente_fone fone_39,
       v.emitente_email email_40, v.processo_emissao_versao versaoModal_42,
       replace(nullif(v.total_cte, 0)::text, ',', '.') qCTe_69, replace(nullif(v.total_ct, 0)::text, ',', '.') qCT_70,
       replace(nullif(v.total_nfe, 0)::text, ',', '.') qNFe_71, replace(nullif(v.total_nf, 0)::text, ',', '.') qNF_72,
       replace(to_char(v.total_valor_mercadoria_transp, 'fm999999990.00'), ',', '.') vCarga_73,
       v.total_unidade_medida_carga cUnid_74,
       trim(replace(to_char(v.total_peso_bruto_carga + 0.0001, '999999990.0000'), ',', '.')) qCarga_75,
       v.informacao_fisco infAdFisco_79, v.informacao_complementar infCpl_80,
       lpad(v.tipo_carga, 2, '0') tpCarga_200, v.produto_predominante xProd_201, v.cean cEAN_202,
       korva.so_numero(NVL(c.codigo_ncm, v.ncm)) NCM_203,
       korva.so_numero(v.cep_inicial) CEP_204, korva.so_numero(v.cep_final) CEP_207,
       p.cnpj_resp_tecnico CNPJ_179, p.nome_resp_tecnico XCONTATO_180, p.email_resp_tecnico EMAIL_181,
       p.fone_resp_tecnico FONE_182,
       -- without a security code neither goes
       CASE WHEN NVL(p.envia_hash_resp_tecnico, 0) = 1 AND :hashCSRT::varchar IS NOT NULL
            THEN p.id_csrt_resp_tecnico END idCSRT_183,
       CASE WHEN NVL(p.envia_hash_resp_tecnico, 0) = 1 THEN :hashCSRT::varchar END hashCSRT_184,
       v.id_mdfe
  FROM KORVA_FIS.V_MDFE v
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL c ON c.id_classificacao_fiscal = v.id_classificacao_fiscal
  LEFT JOIN KORVA_NFE.PARAMETROS p ON p.codigo_empresa = v.codigo_empresa
 WHERE v.id_mdfe = :ID_MDFE)sql");

// Several loading places in one town collapse to one row through DISTINCT, so there is no single
// row id and a constant 0 stands as the key. The cast to bigint drops decimals before the code is
// padded to seven digits. ORDER BY uses positions 1 and 2 because DISTINCT accepts only sort
// expressions that are in the select list.
inline const QString kMunCarrega = QStringLiteral(R"sql(SELECT /*PRG# 8402*/ DISTINCT
       lpad(l.municipio_codigo::bigint::text, 7, '0') cMunCarrega_21, substr(l.municipio_descricao, 1, 60) xMunCarrega_22,
       0 chave
  FROM KORVA_FIS.MDFE_LOCAL_CARREGAMENTO l
 WHERE l.id_mdfe = :ID_MDFE
 ORDER BY 1, 2)sql");

// The states come out by row id, not by name, so the ids carry the order of the route.
inline const QString kPercurso = QStringLiteral(R"sql(SELECT /*PRG# 8403*/ u.uf UFPer_24, u.id_mdfe_uf_percurso
  FROM KORVA_FIS.MDFE_UF_PERCURSO u
 WHERE u.id_mdfe = :ID_MDFE
 ORDER BY u.id_mdfe_uf_percurso)sql");

// One row per IBGE code even when several city rows share it; max() then settles on one
// description. The inner join leaves out documents without an unloading town. The order by code is
// the same as in documentos(), so towns and their documents can be walked side by side.
inline const QString kMunDescarga = QStringLiteral(R"sql(SELECT /*PRG# 8404*/ ci.codigo_municipio_ibge cMunDescarga_46,
       max(ci.descricao) xMunDescarga_47, 0 chave
  FROM KORVA_FIS.MDFE_DOCUMENTO d
  JOIN KORVA_FIN.CIDADE ci ON ci.codigo_cidade = d.municipio_descarregamento_id
 WHERE d.id_mdfe = :ID_MDFE
 GROUP BY ci.codigo_municipio_ibge
 ORDER BY ci.codigo_municipio_ibge)sql");

// The documents of one model kind of every unloading town, by town (%1 the
// columns; the town and the key close each row).
inline QString documentos(const char* colunas, int modelo)
{
    // The LEFT joins keep documents that have no linked CT-e or invoice record. The first arg()
    // puts the columns in and the second looks for the lowest marker left in the whole text, so
    // the column list must not hold a percent sign followed by a digit.
    return QStringLiteral(R"sql(SELECT /*PRG# 8405*/ %1, ci.codigo_municipio_ibge municipio_descarga, d.id_mdfe_documento
  FROM KORVA_FIS.MDFE_DOCUMENTO d
  JOIN KORVA_FIN.CIDADE ci ON ci.codigo_cidade = d.municipio_descarregamento_id
  LEFT JOIN KORVA_FIS.CTE ct ON ct.id_cte = d.id_cte
  LEFT JOIN KORVA_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = d.id_nfe
 WHERE d.id_mdfe = :ID_MDFE AND d.modelo_tipo = %2
 ORDER BY ci.codigo_municipio_ibge, d.id_mdfe_documento)sql")
        .arg(QLatin1String(colunas))
        .arg(modelo);
}

// The key of the linked CT-e wins; the key stored on the document row serves when there is no link
// or the linked record has no key yet.
inline const QString kInfCTe = documentos("NVL(ct.chave_acesso, d.chave_acesso) chCTe_49", 1);
// These rows select no access key, so they are identified by number, series and issue date. The
// amount is printed with a point and two decimals, 1500.5 as 1500.50, and fits up to 999999999.99.
inline const QString kInfCT = documentos(
    "d.numero nCT_52, d.serie serie_53, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_55, "
    "replace(to_char(d.valor_total_carga, 'fm999999990.00'), ',', '.') vCarga_56",
    2);
// As with the CT-e, the linked record's key comes before the typed one. The second bar code is
// filled just for invoices with forma_emissao 5 and stays NULL for the rest, including rows
// without a linked invoice.
inline const QString kInfNFe = documentos(
    "NVL(nf.chave_acesso, d.chave_acesso) chNFe_58, "
    "CASE WHEN nf.forma_emissao = 5 THEN nf.chave_acesso_contingencia END SegCodBarra_59",
    3);
inline const QString kInfNF = documentos(
    "d.emitente_cnpj CNPJ_61, ci.uf UF_62, d.numero nNF_63, d.serie serie_64, "
    "to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_65, "
    "replace(to_char(d.valor_total_carga, 'fm999999990.00'), ',', '.') vNF_66, d.emitente_pin_suframa PIN_67",
    4);

inline const QString kLacres = QStringLiteral(R"sql(SELECT /*PRG# 8406*/ l.lacre nLacre_77, l.id_mdfe_lacre
  FROM KORVA_FIS.MDFE_LACRE l
 WHERE l.id_mdfe = :ID_MDFE
 ORDER BY l.id_mdfe_lacre)sql");

// The lateral join works out once whether vehicle 1 belongs to someone else, with NULL counting as
// no; the owner fields and tpProp_33 hang on that flag and stay NULL for an own vehicle. Owner
// type F fills the CPF and J the CNPJ, so never both. RNTRC is padded to eight digits, 123456
// becoming 00123456, and lpad would also cut a longer text to eight. The vehicle combination is
// the highest one among the toll vouchers, or NULL when there are none.
inline const QString kRodo = QStringLiteral(R"sql(SELECT /*PRG# 8407*/ lpad(v.rntrc, 8, '0') RNTRC_rodo_2,
       v.veiculo1_codigo cInt_rodo_5, v.veiculo1_placa placa_rodo_6, v.veiculo1_tara tara_rodo_7,
       v.veiculo1_capacidade_kg capKG_rodo_8, v.veiculo1_capacidade_m3 capM3_rodo_9,
       CASE WHEN o.outro AND v.veiculo1_proprietario_tipo = 'F' THEN v.veiculo1_proprietario_cpf_cnpj END CPF_rodo_28,
       CASE WHEN o.outro AND v.veiculo1_proprietario_tipo = 'J' THEN v.veiculo1_proprietario_cpf_cnpj END CNPJ_rodo_29,
       CASE WHEN o.outro THEN lpad(v.veiculo1_proprietario_rntc, 8, '0') END RNTRC_rodo_11,
       CASE WHEN o.outro THEN v.veiculo1_proprietario_nome END xNome_rodo_30,
       CASE WHEN o.outro THEN v.veiculo1_proprietario_ie END IE_rodo_31,
       CASE WHEN o.outro THEN v.veiculo1_proprietario_uf END UF_rodo_32,
       CASE WHEN o.outro THEN '2' END tpProp_33,
       v.veiculo1_tipo_rodado tpRod_rodo_34, v.veiculo1_tipo_carroceria tpCar_rodo_35, v.veiculo1_uf UF_rodo_36,
       CASE WHEN :NT_2021_001 = 1 THEN
            (SELECT lpad(max(vp.combinacao_veicular), 2, '0') FROM KORVA_FIS.MDFE_VALE_PEDAGIO vp
              WHERE vp.id_mdfe = v.id_mdfe) END CATEGCOMBVEIC_RODO_213,
       v.id_mdfe
  FROM KORVA_FIS.V_MDFE v
 CROSS JOIN LATERAL (SELECT NVL(v.veiculo1_outro_proprietario, 0) <> 0 outro) o
 WHERE v.id_mdfe = :ID_MDFE)sql");

// A CIOT counts as complete when both its number and the responsible CNPJ are present.
// kContratante repeats this test to decide whether hirers are sent, so the two conditions must be
// changed together. The number is padded to twelve digits.
inline const QString kCiot = QStringLiteral(R"sql(SELECT /*PRG# 8408*/ lpad(c.registro_ciot, 12, '0') CIOT_rodo_3,
       c.cnpj_responsavel_ciot CNPJ_rodo_161, c.id_mdfe_ciot
  FROM KORVA_FIS.MDFE_CIOT c
 WHERE c.id_mdfe = :ID_MDFE AND c.registro_ciot IS NOT NULL AND c.cnpj_responsavel_ciot IS NOT NULL
 ORDER BY c.id_mdfe_ciot)sql");

// One row per driver in id order, with no limit on their number.
inline const QString kCondutor = QStringLiteral(R"sql(SELECT /*PRG# 8409*/ m.nome xNome_rodo_13, m.cpf CPF_rodo_14,
       m.id_mdfe_motorista
  FROM KORVA_FIS.MDFE_MOTORISTA m
 WHERE m.id_mdfe = :ID_MDFE
 ORDER BY m.id_mdfe_motorista)sql");

// Trailers: vehicles 2, 3 and 4 in this order, each only with its code.
inline const QString kReboque = QStringLiteral(R"sql(SELECT /*PRG# 8410*/ r.codigo cInt_rodo_16, r.placa placa_rodo_17,
       r.tara tara_rodo_18, r.capkg capKG_rodo_19, r.capm3 capM3_rodo_20,
       CASE WHEN r.outro AND r.ptipo = 'F' THEN r.pdoc END CPF_rodo_37,
       CASE WHEN r.outro AND r.ptipo = 'J' THEN r.pdoc END CNPJ_rodo_38,
       CASE WHEN r.outro THEN lpad(r.prntc, 8, '0') END RNTRC_rodo_22,
       CASE WHEN r.outro THEN r.pnome END xNome_rodo_39, CASE WHEN r.outro THEN r.pie END IE_rodo_40,
       CASE WHEN r.outro THEN r.puf END UF_rodo_41, CASE WHEN r.outro THEN '2' END tpProp_42,
       r.tpcar tpCar_rodo_43, r.uf UF_rodo_44, r.n
  FROM KORVA_FIS.V_MDFE v
 CROSS JOIN LATERAL (VALUES
   (2, v.veiculo2_codigo, v.veiculo2_placa, v.veiculo2_tara, v.veiculo2_capacidade_kg, v.veiculo2_capacidade_m3,
    NVL(v.veiculo2_outro_proprietario, 0) <> 0, v.veiculo2_proprietario_tipo, v.veiculo2_proprietario_cpf_cnpj,
    v.veiculo2_proprietario_rntc, v.veiculo2_proprietario_nome, v.veiculo2_proprietario_ie,
    v.veiculo2_proprietario_uf, v.veiculo2_tipo_carroceria, v.veiculo2_uf),
   (3, v.veiculo3_codigo, v.veiculo3_placa, v.veiculo3_tara, v.veiculo3_capacidade_kg, v.veiculo3_capacidade_m3,
    NVL(v.veiculo3_outro_proprietario, 0) <> 0, v.veiculo3_proprietario_tipo, v.veiculo3_proprietario_cpf_cnpj,
    v.veiculo3_proprietario_rntc, v.veiculo3_proprietario_nome, v.veiculo3_proprietario_ie,
    v.veiculo3_proprietario_uf, v.veiculo3_tipo_carroceria, v.veiculo3_uf),
   (4, v.veiculo4_codigo, v.veiculo4_placa, v.veiculo4_tara, v.veiculo4_capacidade_kg, v.veiculo4_capacidade_m3,
    NVL(v.veiculo4_outro_proprietario, 0) <> 0, v.veiculo4_proprietario_tipo, v.veiculo4_proprietario_cpf_cnpj,
    v.veiculo4_proprietario_rntc, v.veiculo4_proprietario_nome, v.veiculo4_proprietario_ie,
    v.veiculo4_proprietario_uf, v.veiculo4_tipo_carroceria, v.veiculo4_uf))
   r(n, codigo, placa, tara, capkg, capm3, outro, ptipo, pdoc, prntc, pnome, pie, puf, tpcar, uf)
 WHERE v.id_mdfe = :ID_MDFE AND r.codigo IS NOT NULL
 ORDER BY r.n)sql");

// Any row here, even one with few fields filled, also keeps the hirers of kContratante out of the
// file.
inline const QString kDisp = QStringLiteral(R"sql(SELECT /*PRG# 8411*/ p.cnpj_fornecedor CNPJForn_rodo_25,
       p.cnpj_responsavel CNPJPg_rodo_26, p.numero_compra nCompra_rodo_27,
       replace(to_char(p.valor, 'fm999999990.00'), ',', '.') vValePed_rodo_71,
       CASE WHEN :NT_2021_001 = 1 THEN p.tipo END tpValePed_rodo_212, p.id_mdfe_vale_pedagio
  FROM KORVA_FIS.MDFE_VALE_PEDAGIO p
 WHERE p.id_mdfe = :ID_MDFE
 ORDER BY p.id_mdfe_vale_pedagio)sql");

// Hirers only when the manifest has neither a complete CIOT nor a toll voucher.
inline const QString kContratante = QStringLiteral(R"sql(SELECT /*PRG# 8412*/ c.cpf CPF_rodo_172, c.cnpj CNPJ_rodo_173,
       c.nome xNome_210, c.id_estrangeiro idEstrangeiro_211,
       CASE WHEN :NT_2022_001 = 1 THEN c.numero_contrato END NroContrato_219,
       CASE WHEN :NT_2022_001 = 1 THEN replace(to_char(c.valor_global_contrato, 'FM99999999990.00'), ',', '.')
            END vContratoGlobal_220,
       c.id_mdfe_contratante
  FROM KORVA_FIS.MDFE_CONTRATANTE c
 WHERE c.id_mdfe = :ID_MDFE
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.MDFE_CIOT ci
                    WHERE ci.id_mdfe = c.id_mdfe AND ci.registro_ciot IS NOT NULL
                      AND ci.cnpj_responsavel_ciot IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.MDFE_VALE_PEDAGIO vp WHERE vp.id_mdfe = c.id_mdfe)
 ORDER BY c.id_mdfe_contratante)sql");

// The stored codes 4 and 5 are translated to 1 and 2; other values pass unchanged, so a stored 1
// and a stored 4 both go out as 1.
inline const QString kSeguro = QStringLiteral(R"sql(SELECT /*PRG# 8413*/
       CASE s.responsavel_seguro WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE s.responsavel_seguro END respSeg_153,
       s.cnpj_responsavel CNPJ_154, s.nome_seguradora xSeg_156, s.cnpj_seguradora CNPJ_157,
       s.numero_apolice nApol_158, s.id_mdfe_seguro
  FROM KORVA_FIS.MDFE_SEGURO s
 WHERE s.id_mdfe = :ID_MDFE
 ORDER BY s.id_mdfe_seguro)sql");

// Every endorsement of the manifest, its insurance as a last column.
inline const QString kAverbacao = QStringLiteral(R"sql(SELECT /*PRG# 8414*/ trim(a.numero_averbacao) nAver_159,
       a.id_mdfe_seguro_averbacao, a.id_mdfe_seguro
  FROM KORVA_FIS.MDFE_SEGURO_AVERBACAO a
  JOIN KORVA_FIS.MDFE_SEGURO s ON s.id_mdfe_seguro = a.id_mdfe_seguro
 WHERE s.id_mdfe = :ID_MDFE AND nullif(trim(a.numero_averbacao), '') IS NOT NULL
 ORDER BY a.id_mdfe_seguro_averbacao)sql");

// x.pix is true when the 2021.001 flag is 1 and the PIX key is not blank; the bank, branch and
// CNPJIPEF fields are then left NULL, so a payment carries PIX or bank data. With the flag off the
// bank data go even if a PIX key is stored. The entity type picks one of CPF, CNPJ or foreign id.
// A missing contract value is written 0.00, and so is a missing advance, but the advance appears
// just for tipo_pagamento 1. Amounts here have room for eleven integer digits.
inline const QString kPagamento = QStringLiteral(R"sql(SELECT /*PRG# 8415*/ e.nome xnome_185,
       CASE WHEN e.tipo_entidade = 'F' THEN e.cpf_cnpj END CPF_186,
       CASE WHEN e.tipo_entidade = 'J' THEN e.cpf_cnpj END CNPJ_187,
       CASE WHEN e.tipo_entidade = 'E' THEN e.cpf_cnpj END idEstrangeiro_188,
       replace(to_char(NVL(p.valor_contrato, 0), 'FM99999999990.00'), ',', '.') vContrato_189,
       CASE WHEN :NT_2021_001 = 1 AND p.transporte_alto_desempenho = 1 THEN p.transporte_alto_desempenho
            END indAltoDesemp_214,
       p.tipo_pagamento indPag_190,
       CASE WHEN :NT_2021_001 = 1 THEN p.chave_pix END PIX_215,
       CASE WHEN NOT x.pix THEN lpad(p.codigo_banco, 3, '0') END codBanco_191,
       CASE WHEN NOT x.pix THEN concat(p.agencia, p.agencia_digito) END codAgencia_192,
       CASE WHEN NOT x.pix THEN p.cnpj_epef END CNPJIPEF_193,
       CASE WHEN :NT_2021_002 = 1 AND p.tipo_pagamento = 1
            THEN replace(to_char(NVL(p.valor_adiantamento, 0), 'FM99999999990.00'), ',', '.') END vAdiant_216,
       CASE WHEN :NT_2022_001 = 1 AND p.permite_antecipar_adiantamento > 0 THEN p.permite_antecipar_adiantamento
            END indAntecipaAdiant_217,
       CASE WHEN :NT_2022_001 = 1 THEN NVL(p.antecipacao_parcela, 0) END tpAntecip_218,
       p.id_mdfe_pagamento_frete
  FROM KORVA_FIS.MDFE_PAGAMENTO_FRETE p
  LEFT JOIN KORVA_VEN.ENTIDADE e ON e.id_entidade = p.id_entidade
 CROSS JOIN LATERAL (SELECT :NT_2021_001 = 1 AND nullif(trim(p.chave_pix), '') IS NOT NULL pix) x
 WHERE p.id_mdfe = :ID_MDFE
 ORDER BY p.id_mdfe_pagamento_frete)sql");

// Sorting by payment first keeps the components of one payment together. The type is padded before
// the join because the view's codes are compared as two-character texts, 2 as 02. A type unknown
// to the view still comes out, with a NULL description.
inline const QString kComponentes = QStringLiteral(R"sql(SELECT /*PRG# 8416*/ lpad(c.tipo_componente, 2, '0') tpComp_194,
       replace(to_char(c.valor, 'FM99999999990.00'), ',', '.') vComp_195, substr(t.descricao, 1, 60) xComp_196,
       c.id_mdfe_componentes_pag_frete
  FROM KORVA_FIS.MDFE_COMPONENTES_PAG_FRETE c
  JOIN KORVA_FIS.MDFE_PAGAMENTO_FRETE p ON p.id_mdfe_pagamento_frete = c.id_mdfe_pagamento_frete
  LEFT JOIN KORVA_FIS.V_TIPO_COMPONENTE_FRETE t ON t.codigo = lpad(c.tipo_componente, 2, '0')
 WHERE p.id_mdfe = :ID_MDFE
 ORDER BY p.id_mdfe_pagamento_frete, c.id_mdfe_componentes_pag_frete)sql");

// Instalments exist just for payments of type 1. The number is not stored: row_number() counts
// after the WHERE, so there are no gaps, and it uses the same order as the final ORDER BY, so the
// earliest due date is 001, the next 002. The id breaks ties between equal dates and keeps the
// numbering stable from one run to the next.
inline const QString kPrazo = QStringLiteral(R"sql(SELECT /*PRG# 8417*/
       lpad((row_number() OVER (ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo))::text, 3, '0') nParcela_197,
       to_char(z.data_vencimento, 'YYYY-MM-DD') dVenc_198,
       replace(to_char(z.valor_contrato, 'FM99999999990.00'), ',', '.') vParcela_199, z.id_mdfe_pagamento_prazo
  FROM KORVA_FIS.MDFE_PAGAMENTO_PRAZO z
  JOIN KORVA_FIS.MDFE_PAGAMENTO_FRETE p ON p.id_mdfe_pagamento_frete = z.id_mdfe_pagamento_frete
 WHERE p.id_mdfe = :ID_MDFE AND NVL(p.tipo_pagamento, 0) = 1
 ORDER BY z.data_vencimento, z.id_mdfe_pagamento_prazo)sql");

} // namespace korva::sqlmdfe

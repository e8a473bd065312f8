/*
 * Holds the SQL that reads a coupon so it can be written and sent: settings, header, totals,
 * items, payments and technical-note dates. The texts are constants with named parameters, and the
 * code lists sit in macros that expand to string literals, so the compiler joins them into the
 * query and nothing is pasted in at run time. Some results are needed before other queries can be
 * bound: the coupon's company and model go into the technical-note test, and the '900' check into
 * the totals. A tag that does not apply comes back as null, so a query's column list does not
 * change from coupon to coupon.
 */
#pragma once

#include <QString>

// The queries of the point-of-sale coupons (second connection but where
// said). Tag queries: aliases are the tx2 names, the last column the row's
// key; amounts through korva_pdv.format_valor_nfce, dates format_date_nfce.
namespace korva::sqlnfce {

// In force: a technical note's version whose validity date has come.
#define KORVA_NT_NFCE(nota, versao)                                                                                    \
    "coalesce(korva_pdv.datavigencianotatecnica(:EMPRESA::numeric, :MODELO_DOC::varchar, :AMBIENTE::varchar, '" nota        \
    "', '" versao "'), korva.sysdate() + 1) <= korva.sysdate()"

// Passing 0 as :SEQUENCIAL_PDV drops the terminal filter and returns one row per terminal of the
// company, lowest sequence first, so a caller reading only the first row gets that terminal's
// printer, series and contingency settings. The joins are inner: a company with no terminal or no
// sales parameters gives no row at all. A contingency emission type of null or 0 becomes 9, while
// a stored 4 stays 4. The default contingency reason replaces null only; an empty text is returned
// as it is. SERIE_NOTA comes from the terminal, but SERIE_NFE from the company's sales parameters.
inline const QString kParametrosDBE = QStringLiteral(R"sql(SELECT /*PRG# 8601*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, korva.segredo('PDV_EDOC_SENHA', P.CODIGO_EMPRESA) EDOC_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,
       KORVA_PDV.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO,
       PDV.SERIE_NOTA, VE.SERIE SERIE_NFE, PDV.CONTINGENCIA_FORMA,
       CASE WHEN coalesce(PDV.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE PDV.TIPO_EMISSAO_CONTINGENCIA END
         TIPO_EMISSAO_CONTINGENCIA,
       coalesce(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')
         CONTINGENCIA_MOTIVO
  FROM KORVA_PDV.PARAMETROS P
  JOIN KORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)
 ORDER BY PDV.SEQUENCIAL_PDV)sql");

// Reads the coupon as it is stored now, by its key, so there is at most one row, and no row means
// the id does not exist. SITUACAO and CHAVE_ACESSO can be null in a row that does exist, so test
// for the row first and for the values afterwards.
inline const QString kNFCe = QStringLiteral(R"sql(SELECT /*PRG# 8602*/ SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER,
       TIPO_EMISSAO_NFCE, SITUACAO_CUPOM_IGNORADO
  FROM KORVA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM)sql");

// An aggregate without GROUP BY returns exactly one row, so the answer is in the value and not in
// the row count: the coupon's id when at least one item has code '900', null when none has or the
// coupon has no items. The totals query compares its :PEXISTECST900 with 0 to blank the ICMS base
// of a company in regime 1. A null bound there is not equal to 0 and would leave the base filled
// in, so null has to be turned into 0 first.
inline const QString kExisteCST900 = QStringLiteral(R"sql(SELECT /*PRG# 8603*/ max(ID_CUPOM) ID_CUPOM
  FROM KORVA_PDV.CUPOM_ITEM
 WHERE ID_CUPOM = :P_ID_CUPOM
   AND ICMS_CST = '900')sql");

// The lateral x works out once what many tags depend on: nfe (send type other than 'NFCE'), novo
// (newer layout) and identificado (a CPF that is neither null nor eleven zeros). A linked rural
// property replaces the client's address, phone and tax number. Otherwise a 14-character document
// fills CNPJ_E02 and a shorter one CPF_E03, so the two are not both set. Phones are padded to 12
// digits and lose the first: 1133334444 becomes 001133334444, then 01133334444. NATOP_B04 is the
// operation with the highest gross value, ties going to the lowest code. A technical note without
// a date counts as starting tomorrow, hence not in force.
inline const QString kTagsNFCe = QStringLiteral(R"sql(SELECT /*PRG# 8604*/
       concat(:PTIPO_ENVIO::varchar, C.CHAVE_ACESSO) ID_A03,
       CASE WHEN x.nfe THEN PNFE.VERSAO_XML ELSE PNFE.VERSAO_XML_NFCE END VERSAO_A02,
       substr(E.CODIGO_IBGE_CIDADE, 1, 2) CUF_B02,
       coalesce(C.SENHA_CHAVE_ACESSO, C.ID_CUPOM::varchar) CNF_B03,
       (SELECT substr(concat(N.CODIGO_NATUREZA_OPERACAO, ' ', N.DESCRICAO), 1, 60)
          FROM KORVA_PDV.CUPOM_ITEM I
          JOIN KORVA_PDV.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO
         WHERE I.ID_CUPOM = C.ID_CUPOM
         GROUP BY N.CODIGO_NATUREZA_OPERACAO, N.DESCRICAO
         ORDER BY sum(I.VALOR_BRUTO) DESC, N.CODIGO_NATUREZA_OPERACAO
         LIMIT 1) NATOP_B04,
       CASE WHEN :PVERSAO_XML_NFE::varchar = '3.10' THEN KORVA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END INDPAG_B05,
       C.CODIGO_MODELO_DOCUMENTO MOD_B06,
       CASE WHEN x.nfe THEN C.SERIE_NFE ELSE C.SERIE END SERIE_B07,
       CASE WHEN x.nfe THEN C.NUMERO_DOCUMENTO ELSE C.NUMERO_CUPOM END NNF_B08,
       CASE WHEN x.novo THEN KORVA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END DHEMI_B09,
       CASE WHEN NOT x.novo THEN to_char(C.DATA_EMISSAO, 'YYYY-MM-DD"T"HH24:MI:SS') END DEMI_B09,
       1 TPNF_B11,
       CASE WHEN x.novo THEN 1 END IDDEST_B11A,
       E.CODIGO_IBGE_CIDADE CMUNFG_B12,
       CASE WHEN x.nfe THEN 1 ELSE 4 END TPIMP_B21,
       C.TIPO_EMISSAO_NFCE TPEMIS_B22,
       substr(C.CHAVE_ACESSO, 44, 1) CDV_B23,
       PNFE.IDENTIFICACAO_AMBIENTE_NFCE TPAMB_B24,
       '1' FINNFE_B25,
       CASE WHEN x.novo THEN '1' END INDFINAL_B25A,
       CASE WHEN x.novo THEN '1' END INDPRES_B25B,
       CASE WHEN )sql" KORVA_NT_NFCE("2020.006", "1.10") R"sql( THEN coalesce(CATP.UTILIZA_INTERMEDIADOR, 0) END indIntermed_b25c,
       0 PROCEMI_B26,
       0 VERPROC_B27,
       lpad(KORVA_PDV.SO_NUMERO(E.CGC), 14, '0') CNPJ_C02,
       E.RAZAO_SOCIAL XNOME_C03,
       E.NOME_FANTASIA XFANT_C04,
       trim(E.ENDERECO) XLGR_C06,
       coalesce(E.NUMERO, 'SN') NRO_C07,
       E.BAIRRO XBAIRRO_C09,
       E.CODIGO_IBGE_CIDADE CMUN_C10,
       trim(E.CIDADE) XMUN_C11,
       E.UF UF_C12,
       replace(E.CEP, '-', '') CEP_C13,
       '1058' CPAIS_C14,
       'BRASIL' XPAIS_C15,
       CASE WHEN nullif(trim(E.FONE), '') IS NOT NULL AND KORVA_PDV.SO_NUMERO(E.FONE) <> ''
            THEN substr(lpad(KORVA_PDV.SO_NUMERO(E.FONE), 12, '0'), 2, 11) END FONE_C16,
       KORVA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_C17,
       E.REGIME_TRIBUTARIO CRT_C21,
       CASE WHEN PR.CNPJ IS NULL THEN
              CASE WHEN length(C.CPF) = 14 AND C.CPF <> '00000000000' AND coalesce(CLI.UF, ' ') <> 'EX' THEN C.CPF END
            WHEN C.CPF IS NOT NULL THEN KORVA_PDV.SO_NUMERO(PR.CNPJ) END CNPJ_E02,
       CASE WHEN PR.CNPJ IS NULL AND length(C.CPF) < 14 AND C.CPF <> '00000000000' AND coalesce(CLI.UF, ' ') <> 'EX'
            THEN C.CPF END CPF_E03,
       CASE WHEN C.CPF = '00000000000' THEN NULL
            WHEN PNFE.IDENTIFICACAO_AMBIENTE_NFCE = '2' AND x.identificado THEN
              CASE WHEN x.nfe THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
                   ELSE 'NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' END
            ELSE CLI.RAZAO_SOCIAL END XNOME_E04,
       CASE WHEN x.identificado THEN trim(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CLI.ENDERECO END) END XLGR_E06,
       CASE WHEN x.identificado THEN coalesce(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.NUMERO ELSE CLI.NUMERO END, 'S/N') END NRO_E07,
       NULL::varchar XCPL_E08,
       CASE WHEN x.identificado THEN CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CLI.BAIRRO END END XBAIRRO_E09,
       CASE WHEN x.identificado THEN CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CODIGO_IBGE_CIDADE ELSE CLI.CODIGO_IBGE_CIDADE END END
         CMUN_E10,
       CASE WHEN x.identificado THEN initcap(trim(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE CLI.CIDADE END)) END XMUN_E11,
       CASE WHEN x.identificado THEN CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE CLI.UF END END UF_E12,
       CASE WHEN x.identificado THEN replace(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE CLI.CEP END, '-', '') END CEP_E13,
       CASE WHEN x.identificado THEN '1058' END CPAIS_E14,
       CASE WHEN x.identificado THEN 'BRASIL' END XPAIS_E15,
       CASE WHEN x.identificado AND KORVA_PDV.SO_NUMERO(x.fone) <> ''
            THEN substr(lpad(KORVA_PDV.SO_NUMERO(x.fone), 12, '0'), 2, 11) END FONE_E16,
       CASE WHEN NOT x.nfe THEN NULL
            WHEN :PVERSAO_XML_NFE::varchar NOT IN ('3.10', '4.00') THEN KORVA_PDV.SO_NUMERO(x.ie)
            WHEN upper(trim(x.ie)) IN ('ISENTO', 'ISENTA') OR KORVA_PDV.SO_NUMERO(x.ie) = '' THEN NULL
            ELSE KORVA_PDV.SO_NUMERO(x.ie) END IE_E17,
       CASE WHEN NOT x.nfe THEN CASE WHEN :PVERSAO_XML::varchar <> '3.00' THEN '9' END
            WHEN :PVERSAO_XML_NFE::varchar NOT IN ('3.10', '4.00') THEN NULL
            WHEN CLI.TIPO_PESSOA IN ('E', 'F') OR CLI.NAO_CONTRIBUINTE_ICMS = 1 THEN '9'
            WHEN x.ie IS NULL OR upper(trim(x.ie)) IN ('ISENTO', 'ISENTA') OR KORVA_PDV.SO_NUMERO(x.ie) = '' THEN '2'
            ELSE '1' END INDIEDEST_E16A,
       CASE WHEN x.identificado AND nullif(trim(CLI.SUFRAMA), '') IS NOT NULL THEN CLI.SUFRAMA END ISUF_E18,
       C.OBSERVACOES INFCPL_Z03,
       CASE WHEN NOT x.nfe AND :PVERSAO_XML::varchar <> '3.10'
            THEN KORVA_PDV.FORMAT_VALOR_NFCE(x.desoneracao, 2) END VICMSDESON_W04A,
       CASE WHEN :PVERSAO_XML::varchar <> '3.10' THEN '0.00' END VFCP_W04H,
       PNFE.CNPJ_RESP_TECNICO CNPJ_ZD02,
       PNFE.NOME_RESP_TECNICO XCONTATO_ZD04,
       PNFE.EMAIL_RESP_TECNICO EMAIL_ZD05,
       PNFE.FONE_RESP_TECNICO FONE_ZD06,
       C.ID_CUPOM
  FROM KORVA_PDV.CUPOM C
  JOIN KORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KORVA_PDV.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KORVA_PDV.CLIENTE CLI ON CLI.ID_CLIENTE = C.ID_CLIENTE
  LEFT JOIN KORVA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN KORVA_PDV.CATEGORIA_PEDIDO CATP ON CATP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
 CROSS JOIN LATERAL (
       SELECT :PTIPO_ENVIO::varchar <> 'NFCE' nfe,
              (:PTIPO_ENVIO::varchar = 'NFCE' OR :PVERSAO_XML_NFE::varchar IN ('3.10', '4.00')) novo,
              (C.CPF IS NOT NULL AND C.CPF <> '00000000000') identificado,
              CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.FONE ELSE CLI.FONE END fone,
              coalesce(C.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL) ie,
              (SELECT coalesce(sum(I.VALOR_DESONERACAO_BENEFICIO), 0) FROM KORVA_PDV.CUPOM_ITEM I
                WHERE I.ID_CUPOM = C.ID_CUPOM) desoneracao) x
 WHERE C.ID_CUPOM = :P_ID_CUPOM)sql");

// Codes by the ICMS situation of an item (origin digit and CST, or CSOSN).
#define KORVA_TRIBUTADA                                                                                                \
    "('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', " \
    "'270', '290', '900')"
// Selects the items whose tax substitution enters the coupon totals. The totals query uses it
// three times: for the base VBCST_W05, for the value VST_W06 and inside the coupon total VNF_W16.
// Adding or removing a code therefore changes the amount of the coupon and not just the two
// substitution tags. An item with code '010' and a substitution value of 5.00 adds 5.00 to both
// VST_W06 and VNF_W16; the same item with code '000' adds nothing to either.
#define KORVA_ST_TOTAIS                                                                                                \
    "('010', '030', '070', '090', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
// The item query's own list for tax substitution, separate from the one for the totals, so a
// change to one does not reach the other. It decides together whether modality, base, rate and
// value of the substitution (N18, N21, N22, N23) are filled, so an item does not get just some of
// them through its code. The margin PMVAST_N19 does not use this list: it is filled for '201' and
// '202' alone.
#define KORVA_ST                                                                                                       \
    "('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')"
// Being in this list is only half of the condition for PREDBC_N14: the reduction rate must also
// differ from 0. Code '020' with a rate of 33.33 gets the tag, '020' with a rate of 0 does not,
// and '000' does not whatever its rate. A null rate also leaves the tag null, because null <> 0 is
// not true in SQL.
#define KORVA_REDUCAO                                                                                                  \
    "('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900')"
// True for a three-character code made of an origin digit 0 to 2 and a two-digit CST. The argument
// is a string literal holding an SQL expression and is repeated three times in the text, so it
// should be a plain column and not something costly. Code '020' passes as origin 0 and CST 20, and
// CST_N12 then takes the '20'. Code '201' fails although it starts with 2, because '01' is not
// among the CSTs, and '900' fails on its first digit. That keeps this test apart from the CSOSN
// list below.
#define KORVA_NORMAL(cst)                                                                                              \
    "(substr(" cst ", 1, 1) IN ('0', '1', '2') AND substr(" cst ", 2, 2) IN ('00', '10', '20', '30', '40', '41', "     \
    "'50', '51', '60', '70', '90') AND length(" cst ") = 3)"
// These codes are written whole as CSOSN_N12A, where the normal ones lose their origin digit for
// CST_N12. None of the six passes KORVA_NORMAL, so an item has a CST or a CSOSN but never both; a
// code added here must keep that true. Both groups share ORIG_N11, taken from the item's ORIGEM
// column with 9 turned into 0. A code in neither group leaves ORIG_N11, CST_N12 and CSOSN_N12A
// null. The credit tags N29 and N30 are narrower: only '101', '201' and '900', and only when the
// rate or value is not 0.
#define KORVA_SIMPLES "('101', '102', '201', '202', '500', '900')"

// One row per coupon, and none for a coupon without items, because the item join is inner. VNF_W16
// is gross less discounts plus substitution, surcharges and IPI: 100.00 - 4.00 + 5.00 + 2.00 +
// 1.00 gives 104.00. SQL's sum skips nulls but is null when every value is null, and only the
// substitution part is guarded by coalesce, so a discount, surcharge or IPI column that is null on
// all items makes VNF_W16 null. The ICMS base is '0.00' for regime 1 unless an item has code
// '900'. The tax estimate is chosen item by item: the approximate value when positive, otherwise
// the total one.
inline const QString kTagsNFCeSomaTotais = QStringLiteral(R"sql(SELECT /*PRG# 8605*/
       CASE WHEN sum(I.ICMS_BASE_CALCULO) = 0 OR (E.REGIME_TRIBUTARIO = 1 AND :PEXISTECST900 = 0) THEN '0.00'
            ELSE KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(sum(CASE WHEN I.ICMS_CST IN )sql" KORVA_TRIBUTADA R"sql(
                                                       THEN I.ICMS_BASE_CALCULO END), 0), 2) END VBC_W03,
       KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(sum(CASE WHEN I.ICMS_CST IN )sql" KORVA_TRIBUTADA R"sql( THEN I.ICMS_VALOR END), 0), 2)
         VICMS_W04,
       KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(sum(CASE WHEN I.ICMS_CST IN )sql" KORVA_ST_TOTAIS R"sql(
                                                THEN I.ICMS_ST_BASE_CALCULO END), 0), 2) VBCST_W05,
       KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(sum(CASE WHEN I.ICMS_CST IN )sql" KORVA_ST_TOTAIS R"sql( THEN I.ICMS_ST_VALOR END), 0), 2)
         VST_W06,
       CASE WHEN :PVERSAO_XML_NFE::varchar <> '3.10' THEN '0.00' END VFCPST_W06A,
       CASE WHEN :PVERSAO_XML_NFE::varchar <> '3.10' THEN '0.00' END VFCPSTRET_W06B,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.VALOR_BRUTO), 2) VPROD_W07,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.IPI_VALOR), 2) VII_W11,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.IPI_VALOR), 2) VIPI_W12,
       CASE WHEN :PVERSAO_XML_NFE::varchar = '3.10' THEN NULL ELSE '0' END VIPIDEVOL_W12A,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.PIS_VALOR), 2) VPIS_W13,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.COFINS_VALOR), 2) VCOFINS_W14,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA), 2) VOUTRO_W15,
       KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(sum(I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA), 0), 2) VDESC_W10,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.VALOR_BRUTO) - sum(I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA)
                                   + coalesce(sum(CASE WHEN I.ICMS_CST IN )sql" KORVA_ST_TOTAIS R"sql( THEN I.ICMS_ST_VALOR END), 0)
                                   + sum(I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA) + sum(I.IPI_VALOR), 2) VNF_W16,
       KORVA_PDV.FORMAT_VALOR_NFCE(sum(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS
                                            ELSE I.VALOR_TOTAL_TRIBUTOS END), 2) vTotTrib_W16a,
       CASE WHEN C.TIPO_NOTA = 'NFCE' AND :PVERSAO_XML::varchar <> '3.10'
            THEN KORVA_PDV.FORMAT_VALOR_NFCE(sum(I.VALOR_DESONERACAO_BENEFICIO), 2) END vICMSDeson_W04a,
       CASE WHEN :PVERSAO_XML::varchar <> '3.10' THEN '0.00' END VFCP_W04H,
       '0.00' VFRETE_W08,
       '0.00' VSEG_W09,
       9 MODFRETE_X02,
       C.ID_CUPOM
  FROM KORVA_PDV.CUPOM C
  JOIN KORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KORVA_PDV.CUPOM_ITEM I ON I.ID_CUPOM = C.ID_CUPOM
 WHERE C.ID_CUPOM = :P_ID_CUPOM
 GROUP BY C.ID_CUPOM, C.TIPO_NOTA, E.REGIME_TRIBUTARIO)sql");

// A null change is written as zero, so this tag is always filled for an existing coupon. The same
// change also affects the payments query: when the layout version does not start with '3', a cash
// payment (form '01') is written with the change added. A stored value of 45.00 with change of
// 5.00 gives VPAG_YA03 50.00 and VTROCO_YA09 5.00. With a version starting with '3' the payment
// stays at 45.00 and VTROCO_YA09 is null.
inline const QString kTagsNFCeExtra = QStringLiteral(R"sql(SELECT /*PRG# 8606*/
       KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(C.VALOR_TROCO, 0), 2) ValorTroco,
       C.ID_CUPOM
  FROM KORVA_PDV.CUPOM C
 WHERE C.ID_CUPOM = :P_ID_CUPOM)sql");

// The items: the layout-3 variant and the other differ in the EAN, the
// benefit code and the ICMS relief.
#define KORVA_ITEM_SQL(prg, cean, cbenef, ceantrib, deson, motdes)                                                     \
    "SELECT /*PRG# " prg "*/ t.* FROM (SELECT row_number() OVER (ORDER BY CPI.SEQUENCIAL_INS, CPI.ID_CUPOM_ITEM) "   \
    "NITEM_H02,\n"                                                                                                     \
    "       " cean " CEAN_I03,\n"                                                                                      \
    "       P.CODIGO_PRODUTO CPROD_I02,\n"                                                                             \
    "       CASE WHEN PN.IDENTIFICACAO_AMBIENTE_NFCE = '2' AND CPI.SEQUENCIAL_INS = (SELECT min(X.SEQUENCIAL_INS) "     \
    "FROM KORVA_PDV.CUPOM_ITEM X WHERE X.ID_CUPOM = CPI.ID_CUPOM)\n"                                                   \
    "            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE P.DESCRICAO END "       \
    "XPROD_I04,\n"                                                                                                     \
    "       CASE WHEN trim(CF.CODIGO_NCM) = '99' THEN CF.CODIGO_NCM ELSE lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0') " \
    "END NCM_I05,\n"                                                                                                   \
    "       CASE WHEN CF.CODIGO_CEST IS NOT NULL THEN lpad(replace(CF.CODIGO_CEST, '.', ''), 7, '0') END CEST_I05c,\n"  \
    "       NULL::varchar indEscala_I05d, NULL::varchar CNPJFab_I05e,\n"                                               \
    "       " cbenef " cBenef_I05f,\n"                                                                                 \
    "       NULL::varchar EXTIPI_I06,\n"                                                                               \
    "       CPI.CODIGO_NATUREZA_OPERACAO CFOP_I08, P.CODIGO_UNIDADE_MEDIDA UCOM_I09,\n"                                \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CPI.QUANTIDADE, 4) QCOM_I10,\n"                                                \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_UNITARIO, 2) VUNCOM_I10A,\n"                                         \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_BRUTO, 2) VPROD_I11,\n"                                              \
    "       " ceantrib " cEANTrib_I12,\n"                                                                              \
    "       P.CODIGO_UNIDADE_MEDIDA UTRIB_I13,\n"                                                                      \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CPI.QUANTIDADE, 4) QTRIB_I14,\n"                                               \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_UNITARIO, 2) VUNTRIB_I14A,\n"                                        \
    "       CASE WHEN " KORVA_NORMAL("CPI.ICMS_CST") " OR CPI.ICMS_CST IN " KORVA_SIMPLES                              \
    " THEN CASE WHEN CPI.ORIGEM = 9 THEN 0 ELSE CPI.ORIGEM END END ORIG_N11,\n"                                        \
    "       CASE WHEN " KORVA_NORMAL("CPI.ICMS_CST") " THEN substr(CPI.ICMS_CST, 2, 2) END CST_N12,\n"                 \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_TRIBUTADA " THEN CPI.ORIGEM END MODBC_N13,\n"                            \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_TRIBUTADA                                                                \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_BASE_CALCULO, 2) END VBC_N15,\n"                                       \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_TRIBUTADA                                                                \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ALIQUOTA, 2) END PICMS_N16,\n"                                         \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_TRIBUTADA                                                                \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_VALOR, 2) END VICMS_N17,\n"                                            \
    "       NULL::varchar vBCFCP_N17a, NULL::varchar pFCP_N17b, NULL::varchar vFCP_N17c, NULL::varchar vBCFCPST_N23a,\n" \
    "       NULL::varchar pFCPST_N23b, NULL::varchar vFCPST_N23d, NULL::varchar pST_N26a,\n"                           \
    "       NULL::varchar vICMSSubstituto_N26b, NULL::varchar vBCFCPSTRet_N27a, NULL::varchar pFCPSTRet_N27b,\n"       \
    "       NULL::varchar vFCPSTRet_N27d,\n"                                                                           \
    "       " deson " vICMSDeson_N28a,\n"                                                                              \
    "       " motdes " MOTDESICMS_N28,\n"                                                                              \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_ST " THEN CPI.ICMS_MODALIDADE END MODBCST_N18,\n"                        \
    "       CASE WHEN CPI.ICMS_CST IN ('201', '202') THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ST_MARGEM_LUCRO, 2) "    \
    "END PMVAST_N19,\n"                                                                                                \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_REDUCAO                                                                  \
    " AND CPI.ICMS_ALIQUOTA_REDUCAO <> 0 THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ALIQUOTA_REDUCAO, 2) END "          \
    "PREDBC_N14,\n"                                                                                                    \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_ST                                                                       \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ST_BASE_CALCULO, 2) END VBCST_N21,\n"                                  \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_ST                                                                       \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ALIQUOTA, 2) END PICMSST_N22,\n"                                       \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_ST                                                                       \
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ST_VALOR, 2) END VICMSST_N23,\n"                                       \
    "       CASE WHEN CPI.ICMS_CST IN " KORVA_SIMPLES " THEN CPI.ICMS_CST END CSOSN_N12A,\n"                           \
    "       CASE WHEN CPI.ICMS_CST IN ('101', '201', '900') AND CPI.ICMS_ALIQUOTA <> 0 "                               \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_ALIQUOTA, 2) END PCREDSN_N29,\n"                                        \
    "       CASE WHEN CPI.ICMS_CST IN ('101', '201', '900') AND CPI.ICMS_VALOR <> 0 "                                  \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.ICMS_VALOR, 2) END VCREDICMSSN_N30,\n"                                       \
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN '999' END CENQ_O06,\n"                                                \
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' AND CPI.IPI_VALOR > 0 THEN substr(lpad(CPI.IPI_CST, 2, '0'), 1, 2) END "    \
    "CST_O09,\n"                                                                                                       \
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.IPI_BASE_CALCULO, 2) END vBC_O10,\n"   \
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.IPI_ALIQUOTA, 2) END pIPI_O13,\n"      \
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.IPI_VALOR, 2) END vIPI_O14,\n"         \
    "       CPI.PIS_CST CST_Q06,\n"                                                                                    \
    "       CASE WHEN CPI.PIS_CST NOT IN ('03', '04', '06', '07', '08', '09') "                                        \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.PIS_BASE_CALCULO, 2) END VBC_Q07,\n"                                         \
    "       CASE WHEN CPI.PIS_CST NOT IN ('03', '04', '06', '07', '08', '09') "                                        \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.PIS_ALIQUOTA, 2) END PPIS_Q08,\n"                                            \
    "       CASE WHEN CPI.PIS_CST NOT IN ('04', '06', '07', '08', '09') "                                              \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.PIS_VALOR, 2) END VPIS_Q09,\n"                                               \
    "       CASE WHEN CPI.PIS_CST = '03' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.QUANTIDADE, 4) END QBCPROD_Q10,\n"        \
    "       CASE WHEN CPI.PIS_CST = '03' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.PIS_VALOR, 2) END VALIQPROD_Q11,\n"       \
    "       CPI.COFINS_CST CST_S06,\n"                                                                                 \
    "       CASE WHEN CPI.COFINS_CST NOT IN ('03', '04', '06', '07', '08', '09') "                                     \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.COFINS_BASE_CALCULO, 2) END VBC_S07,\n"                                      \
    "       CASE WHEN CPI.COFINS_CST NOT IN ('03', '04', '06', '07', '08', '09') "                                     \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.COFINS_ALIQUOTA, 2) END PCOFINS_S08,\n"                                      \
    "       CASE WHEN CPI.COFINS_CST NOT IN ('04', '06', '07', '08', '09') "                                           \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.COFINS_VALOR, 2) END VCOFINS_S11,\n"                                         \
    "       CASE WHEN CPI.COFINS_CST = '03' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.QUANTIDADE, 4) END QBCPROD_S09,\n"     \
    "       CASE WHEN CPI.COFINS_CST = '03' THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.COFINS_VALOR, 2) END VALIQPROD_S10,\n" \
    "       CASE WHEN CPI.VALOR_DESCONTO + CPI.VALOR_DESCONTO_VENDA <> 0 "                                             \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_DESCONTO + CPI.VALOR_DESCONTO_VENDA, 2) END VDESC_I17,\n"              \
    "       CASE WHEN CPI.VALOR_ACRESCIMO + CPI.VALOR_ACRESCIMO_VENDA <> 0 "                                           \
    "THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_ACRESCIMO + CPI.VALOR_ACRESCIMO_VENDA, 2) END VOUTRO_I17A,\n"          \
    "       1 INDTOT_I17B,\n"                                                                                          \
    "       KORVA_PDV.FORMAT_VALOR_NFCE(CASE WHEN CPI.VALOR_APROXIMADO_TRIBUTOS > 0 THEN CPI.VALOR_APROXIMADO_TRIBUTOS " \
    "ELSE CPI.VALOR_TOTAL_TRIBUTOS END, 2) vTotTrib_M02,\n"                                                           \
    "       CPI.ID_CUPOM\n"                                                                                            \
    "  FROM KORVA_PDV.CUPOM_ITEM CPI\n"                                                                                \
    "  JOIN KORVA_PDV.CUPOM C ON C.ID_CUPOM = CPI.ID_CUPOM\n"                                                          \
    "  JOIN KORVA_PDV.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"                                         \
    "  JOIN KORVA_PDV.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CPI.SEQUENCIAL_PRODUTO\n"                                    \
    "  JOIN KORVA_PDV.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"             \
    " WHERE CPI.ID_CUPOM = :P_ID_CUPOM) t\n"                                                                           \
    " ORDER BY t.NITEM_H02"

// Limits the relief value vICMSDeson_N28a to seven CSTs (20, 30, 40, 41, 50, 70, 90), each written
// out for the origin digits 0, 1 and 2. The comparison is on the whole three-character code, so
// allowing another CST takes three entries: with '040' alone, an imported item coded '140' would
// lose the tag. CSOSN codes are not in the list, so such items carry no relief value.
#define KORVA_DESON_CODIGOS                                                                                            \
    "('020', '030', '040', '041', '050', '070', '090', '120', '130', '140', '141', '150', '170', '190', '220', '230', " \
    "'240', '241', '250', '270', '290')"

// The macro's arguments go in by position: query number, EAN, benefit code, taxable EAN, relief
// value, relief reason. Here the EAN is a single blank and the rest are nulls, cast so that each
// column has a definite type. Both item queries number the items by insertion sequence, then item
// id, without gaps: sequences 3, 7 and 9 become 1, 2 and 3. In environment '2' the item with the
// lowest sequence gets the fixed test description. NCM codes lose their dots and are padded to 8
// digits, so 101.21.00 becomes 01012100, but '99' stays as it is.
inline const QString kTagsNFCeItem3 = QStringLiteral(
    KORVA_ITEM_SQL("8607", "' '::varchar", "NULL::varchar", "NULL::varchar", "NULL::varchar", "NULL::numeric"));

// Both EAN tags take the item's stored bar code. The relief value needs an amount above 0 and a
// code from the list above: '040' with 12.50 gives 12.50, and '040' with 0 or null gives null. The
// reason has its own condition, an amount above 0 and either a CST of 30, 40, 41 or 51 or a
// benefit code with a modality. The shared part joins product and fiscal classification with inner
// joins, so an item whose product has no classification is left out of the result. For PIS and
// COFINS, CST '04' and '06' to '09' fill only the CST tag.
inline const QString kTagsNFCeItem = QStringLiteral(KORVA_ITEM_SQL(
    "8608", "CPI.CODIGO_BARRA", "CPI.CODIGO_BENEFICIO_ICMS", "CPI.CODIGO_BARRA",
    "CASE WHEN CPI.VALOR_DESONERACAO_BENEFICIO > 0 AND CPI.ICMS_CST IN " KORVA_DESON_CODIGOS
    " THEN KORVA_PDV.FORMAT_VALOR_NFCE(CPI.VALOR_DESONERACAO_BENEFICIO, 2) END",
    "CASE WHEN (substr(CPI.ICMS_CST, 2, 2) IN ('30', '40', '41', '51') AND CPI.VALOR_DESONERACAO_BENEFICIO > 0) "
    "OR (CPI.CODIGO_BENEFICIO_ICMS IS NOT NULL AND CPI.VALOR_DESONERACAO_BENEFICIO > 0 AND CPI.ICMS_MODALIDADE IS "
    "NOT NULL) THEN CPI.ICMS_MODALIDADE END"));

// The payments: card payments through TEF first, then the typed ones.
inline const QString kParteNFCe = QStringLiteral(R"sql(SELECT /*PRG# 8609*/ t.TPAG_YA02, t.XPAG_YA02A, t.VPAG_YA03,
       t.TPINTEGRA_YA04A, t.CNPJ_YA05, t.TBAND_YA06, t.CAUT_YA07, t.VTROCO_YA09, t.ID_CUPOM
  FROM (SELECT 1 grupo, CR.ID_CUPOM_RECEBIMENTO ordem, FP.CODIGO_FORMA_PGTO_SEFAZ TPAG_YA02,
               CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '99' AND )sql" KORVA_NT_NFCE("2020.006", "1.20") R"sql(
                    THEN coalesce(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESC_MEIO_PAGAMENTO_SEFAZ) END XPAG_YA02A,
               KORVA_PDV.FORMAT_VALOR_NFCE(CR.VALOR + CASE WHEN substr(:PVERSAO_XML::varchar, 1, 1) <> '3'
                                                            AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
                                                           THEN coalesce(C.VALOR_TROCO, 0) ELSE 0 END, 2) VPAG_YA03,
               '1' TPINTEGRA_YA04A,
               CASE WHEN )sql" KORVA_NT_NFCE("2020.006", "1.10") R"sql( AND :ENVIOU_B25C::varchar = '1'
                    THEN :CNPJ_INTERMED::varchar
                    ELSE coalesce((SELECT ENT.CPF_CNPJ FROM KORVA_PDV.ENTIDADE ENT WHERE ENT.ID_ENTIDADE = OP.ID_ENTIDADE),
                                  (SELECT ENT.CPF_CNPJ FROM KORVA_PDV.ENTIDADE ENT
                                    WHERE ENT.ID_ENTIDADE = (SELECT max(O.ID_ENTIDADE) FROM KORVA_PDV.OPERADORA_CARTAO O
                                                              WHERE O.REDE = CR.REDE
                                                                AND upper(O.DESCRICAO) LIKE concat('%', upper(CR.NOME_ADM_CARTAO), '%'))),
                                  (SELECT ENT.CPF_CNPJ FROM KORVA_PDV.ENTIDADE ENT
                                    WHERE ENT.ID_ENTIDADE = (SELECT max(O.ID_OPERADORA_CARTAO) FROM KORVA_PDV.OPERADORA_CARTAO O
                                                              WHERE O.REDE = CR.REDE))) END CNPJ_YA05,
               coalesce((SELECT B.CODIGO FROM KORVA_NFE.BANDEIRA_CARTAO B
                     WHERE upper(coalesce(OP.DESCRICAO, CR.NOME_ADM_CARTAO)) LIKE concat('%', replace(B.DESCRICAO, ' ', '%'), '%')
                     ORDER BY B.CODIGO LIMIT 1), '99') TBAND_YA06,
               CR.PROTOCOLO_AUTORIZACAO CAUT_YA07,
               CASE WHEN substr(:PVERSAO_XML::varchar, 1, 1) <> '3' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
                    THEN KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(C.VALOR_TROCO, 0), 2) END VTROCO_YA09,
               C.ID_CUPOM
          FROM KORVA_PDV.CUPOM_RECEBIMENTO CR
          JOIN KORVA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM
          JOIN KORVA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
          LEFT JOIN KORVA_PDV.OPERADORA_CARTAO OP ON OP.ID_OPERADORA_CARTAO = CR.ID_OPERADORA_CARTAO
         WHERE CR.ID_CUPOM = :P_ID_CUPOM
           AND CR.ORIGEM = 'T'
           AND EXISTS (SELECT 1 FROM KORVA_PDV.TEF_OPERACAO T
                        WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CRT')
           AND NOT EXISTS (SELECT 1 FROM KORVA_PDV.TEF_OPERACAO T
                            WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CNC')
        UNION ALL
        SELECT 2, CR.ID_CUPOM_RECEBIMENTO, FP.CODIGO_FORMA_PGTO_SEFAZ,
               CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '99' AND )sql" KORVA_NT_NFCE("2020.006", "1.20") R"sql(
                    THEN coalesce(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESC_MEIO_PAGAMENTO_SEFAZ) END,
               KORVA_PDV.FORMAT_VALOR_NFCE(CR.VALOR + CASE WHEN substr(:PVERSAO_XML::varchar, 1, 1) <> '3'
                                                            AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
                                                           THEN coalesce(C.VALOR_TROCO, 0) ELSE 0 END, 2),
               CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN '2' END,
               CASE WHEN )sql" KORVA_NT_NFCE("2020.006", "1.10") R"sql( AND :ENVIOU_B25C::varchar = '1'
                    THEN :CNPJ_INTERMED::varchar END,
               NULL::varchar,
               NULL::varchar,
               CASE WHEN substr(:PVERSAO_XML::varchar, 1, 1) <> '3' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
                    THEN KORVA_PDV.FORMAT_VALOR_NFCE(coalesce(C.VALOR_TROCO, 0), 2) END,
               C.ID_CUPOM
          FROM KORVA_PDV.CUPOM_RECEBIMENTO CR
          JOIN KORVA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM
          JOIN KORVA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
         WHERE CR.ID_CUPOM = :P_ID_CUPOM
           AND coalesce(CR.ORIGEM, 'M') = 'M') t
 ORDER BY t.grupo, t.ordem)sql");

// The intermediary group (session database).
inline const QString kParteYB = QStringLiteral(R"sql(SELECT /*PRG# 8610*/ :CNPJ_INTERMED::varchar CNPJ_YB02,
       :ID_PERFIL::varchar idCadIntTran_YB03,
       1 CHAVE
  FROM DUAL
 WHERE :ENVIOU_B25C::varchar = '1')sql");

// A coupon without an address still returns its row, with EMAIL null or empty; no row at all means
// the coupon does not exist. The two cases need separate tests.
inline const QString kEmail = QStringLiteral(R"sql(SELECT /*PRG# 8611*/ EMAIL FROM KORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM)sql");

// Gives the values other queries depend on. Company and model are arguments of the technical-note
// date function, and SEQUENCIAL_CATEGORIA_PEDIDO is the key of the category query below. The model
// is reached through a left join, so a coupon without one still returns its row, and a missing
// model code falls back to '65'. The category can be null. TIPO_NOTA is what the totals and item
// queries compare with 'NFCE' to decide, for instance, whether the IPI tags are filled.
inline const QString kEmpresaCupom = QStringLiteral(R"sql(SELECT /*PRG# 8612*/ C.CODIGO_EMPRESA,
       coalesce(M.CODIGO, '65') MODELO, C.SEQUENCIAL_CATEGORIA_PEDIDO, C.TIPO_NOTA
  FROM KORVA_PDV.CUPOM C
  LEFT JOIN KORVA_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE C.ID_CUPOM = :P_ID_CUPOM)sql");

// Reads the intermediary of a sales category. A null :CATEGORIA matches no row, since a comparison
// with null is never true, so a coupon without a category gives an empty result and not a row of
// nulls. The intermediary queries above take a CNPJ and a profile as :CNPJ_INTERMED and
// :ID_PERFIL. They use them only when :ENVIOU_B25C is '1'; with any other value the YB group
// returns no row. In the payments the CNPJ also needs version 1.10 of note 2020.006 to be in
// force, and it then replaces the card operator's.
inline const QString kCategoria = QStringLiteral(R"sql(SELECT /*PRG# 8613*/ CP.CNPJ_INTERMEDIADOR, CP.IDENTIFICACAO_PERFIL
  FROM KORVA_PDV.CATEGORIA_PEDIDO CP
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA)sql");

// Calls the same function as KORVA_NT_NFCE, but with the note and version as parameters and with
// the raw date as result, so one text serves for any note. The macro turns a null date into
// tomorrow, meaning not in force; here null is passed on, and a caller wanting the same answer has
// to treat null that way and otherwise check that the date is not after the database's current
// time. The model parameter is :MODELO_DOCUMENTO here but :MODELO_DOC in the macro, so binding
// code cannot be shared unchanged.
inline const QString kVigencia = QStringLiteral(R"sql(SELECT /*PRG# 8614*/
       korva_pdv.datavigencianotatecnica(:EMPRESA::numeric, :MODELO_DOCUMENTO::varchar, :AMBIENTE::varchar,
                                         :CODTECNICO::varchar, :VERSAO::varchar) DATA_VIGENCIA
  FROM DUAL)sql");

} // namespace korva::sqlnfce

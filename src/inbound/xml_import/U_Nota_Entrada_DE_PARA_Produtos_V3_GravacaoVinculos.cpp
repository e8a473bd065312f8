// The save's links and lessons: animal orders, occurrence reports, the
// supplier's product codes, unit factors and the category's DE-PARA codes
// learned, CT-e parameters, purchase orders, payable titles and the related
// documents of the new invoice.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "inbound/xml_import/GravacaoXmlApoio.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "core/Utf8.h"

#include <QDate>

#include <algorithm>

namespace korva {

using namespace xml_import::gravacao;

namespace {

// Starts a fresh parameter set holding :NOTA, the key of the invoice being saved. Callers add
// their own parameters to the returned copy, so nothing left over from one statement reaches the
// next.
db::Params nota(double sequencial)
{
    db::Params p;
    p.add(QStringLiteral("NOTA")).setAsFloat(sequencial);
    return p;
}

// Pads on the left with zeros up to three characters: "49" gives "049" and "0" gives "000". Longer
// codes pass unchanged. An empty text would also give "000", so callers decide on a default for an
// empty code before calling.
QString tresDigitos(const QString& c) { return c.rightJustified(3, QLatin1Char('0')); }

// A failure of a link step, named by the step's own text.
template <typename F>
void comTexto(const QString& prefixo, F&& passo)
{
    // Catches whatever the step throws and throws it again as an Exception whose message is the
    // prefix followed by the original text. The original type is lost, so callers can rely only on
    // the message. Wrapping the whole loop stops it at the first failing row.
    try {
        passo();
    } catch (...) {
        throw Exception(prefixo + ui::exceptionText(std::current_exception()));
    }
}

} // namespace

// ---- steps 23-24 ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais()
{
    // Links the chosen animal purchase orders to the invoice, one link row per order. It needs
    // SequencialNotaEntrada already set, because each row is keyed by it.
    db::MemTable& a = *RxMemoryOcAnimais;
    // Both conditions count: with the setting off, rows left in the table are ignored, and with
    // the setting on, an empty table is accepted without an error.
    if (ordem_compra_animais != 1 || a.isEmpty())
        return;
    comTexto(nNF + S(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!"), [&] {
        for (int r = 1; r <= a.recordCount(); ++r) {
            // Record numbers start at 1, and fieldByName reads the current record, so the cursor
            // must move before the order's id is read.
            a.setRecNo(r);
            db::Params p = nota(SequencialNotaEntrada);
            p.add(QStringLiteral("ORDEM")).setAsFloat(a.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat());
            sessao().exec(QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"
                                         " (ID_NOTA_ENTRADA_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_ANIMAL)"
                                         " VALUES (nextval('korva_mat.sq_nota_entrada_ord_comp_gado'), :NOTA, :ORDEM)"),
                          p);
        }
    });
}

// Tells whether an occurrence report linked to this invoice comes from a sales order whose charge
// kind has TIPO 'CT'. The search starts from the link column on the report, so it finds only
// reports already tied to the invoice. The query returns 1 or no row, and a non-null first value
// therefore means yes.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::boletimOcorrenciaPagoCartao(double SequencialNotaEntrada)
{
    return !db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                                   "  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
                                   "  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
                                   " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.TIPO = 'CT' LIMIT 1"),
                    nota(SequencialNotaEntrada))
                .isNull();
}

// Ties the listed occurrence reports to the new invoice and then, if one of them was charged with
// kind 'CT', sets the invoice's return rule to 'R'. The links must be written first because the
// check reads them back.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia()
{
    db::MemTable& b = *RxMemoryBO;
    if (solicita_boletim_ocorrencia != 1 || b.isEmpty())
        return;
    comTexto(nNF + S(" - Operação não realizada! Problemas ao adicionar o B.O.!"), [&] {
        // The category decides this for the whole invoice, so it is read once before the loop.
        // Only a value of 0 in IMPRIME_NOTA_DEVOLUCAO makes the update set NOTA_ENTRADA.
        const bool marcaNota = campoCategoria(*q_CategoriaEntrada, "IMPRIME_NOTA_DEVOLUCAO") == 0;
        for (int r = 1; r <= b.recordCount(); ++r) {
            b.setRecNo(r);
            db::Params p = nota(SequencialNotaEntrada);
            p.add(QStringLiteral("BO")).setAsFloat(b.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asFloat());
            p.add(QStringLiteral("MARCA")).setAsFloat(marcaNota ? 1 : 0);
            // With :MARCA at 0 the CASE writes back the value already there, so an earlier mark is
            // kept. The COALESCE matters: a null OPERACAO compared directly with 'R' would give
            // null and the report would be left out. Reports with OPERACAO 'R' are passed over
            // without an error.
            sessao().exec(QStringLiteral("UPDATE /*PRG 1766*/ KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA,"
                                         " NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 1 ELSE NOTA_ENTRADA END"
                                         " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO AND COALESCE(OPERACAO, ' ') <> 'R'"),
                          p);
        }
        // Runs once after the loop, when all the links are in place. One matching report is enough
        // to change the rule of the whole invoice.
        if (boletimOcorrenciaPagoCartao(SequencialNotaEntrada))
            sessao().exec(QStringLiteral("UPDATE /*PRG 1766*/ KORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R'"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                          nota(SequencialNotaEntrada));
    });
}

// ---- step 25: the supplier's codes as the document writes them, every code of a material ----

const QString& xml_import::SqlAprendeMaterialFornecedor()
{
    // Built on first use and shared by reference afterwards. The row comes from a SELECT on
    // MATERIAL, so a code that matches no material inserts nothing and raises no error, and the
    // unit is the one registered for the material. The supplier's own code is part of the conflict
    // key: one material can hold several codes of the same supplier, and learning the same code
    // again refreshes its description, unit and sequence number.
    static const QString sql = QStringLiteral(
        "INSERT /*PRG 1766*/ INTO KORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
        " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)"
        " SELECT nextval('korva_mat.sq_material_fornecedor'), :FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO,"
        " M.CODIGO_UNIDADE_MEDIDA, :DE"
        "   FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = CAST(KORVA.SO_NUMERO(:PARA) AS numeric)"
        " ON CONFLICT (CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) DO UPDATE"
        "   SET SEQUENCIAL_MATERIAL_FORNECEDOR = EXCLUDED.SEQUENCIAL_MATERIAL_FORNECEDOR,"
        "       DESCRICAO = EXCLUDED.DESCRICAO, CODIGO_UNIDADE_MEDIDA = EXCLUDED.CODIGO_UNIDADE_MEDIDA");
    return sql;
}

// Builds the upsert that teaches one source code of a category. The index picks the table and must
// be 0 to 3: 0 for the operation nature (CFOP), 1 for the ICMS situation, 2 for the IPI situation,
// 3 for PIS/COFINS. The order of the rows below is therefore part of the contract with the
// callers.
QString xml_import::SqlAprendeDePara(int tabela)
{
    // One upsert per table on its unique key: the later row, or the later
    // of two saves, leaves its code.
    struct DePara {
        const char* tabela;
        const char* id;
        const char* sequencia;
        const char* de;
        const char* para;
    };
    // The fields follow the struct: table, id column, sequence, source column, target column.
    // Moving a row changes the meaning of the index passed by gravaConversoesEDePara.
    static const DePara kTabelas[] = {
        {"KORVA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO", "korva_mat.sq_depara_natureza_operacao",
         "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA"},
        {"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST", "korva_mat.sq_depara_situacao_tributaria", "CODIGO_ST_DE",
         "CODIGO_ST_PARA"},
        {"KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "korva_mat.sq_depara_st_ipi",
         "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA"},
        {"KORVA_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS", "korva_mat.sq_depara_st_pis_cofins",
         "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA"},
    };
    const DePara& d = kTabelas[tabela];
    // Table and column names cannot be bound as parameters, so they are filled in from the
    // constants above, while category and codes stay bound. The arguments go in the order of the
    // marks, not of the struct: the sequence comes last, as %5. For index 0 the conflict key
    // becomes SEQUENCIAL_CATEGORIA_ENTRADA with CODIGO_NATUREZA_OPERACAO_DE, and a repeat replaces
    // CODIGO_NATUREZA_OPERACAO_PARA.
    return QStringLiteral("INSERT /*PRG 1766*/ INTO %1 (%2, SEQUENCIAL_CATEGORIA_ENTRADA, %3, %4)"
                          " VALUES (nextval('%5'), :CATEGORIA, :DE, :PARA)"
                          " ON CONFLICT (SEQUENCIAL_CATEGORIA_ENTRADA, %3) DO UPDATE SET %4 = EXCLUDED.%4")
        .arg(QLatin1String(d.tabela), QLatin1String(d.id), QLatin1String(d.de), QLatin1String(d.para),
             QLatin1String(d.sequencia));
}

// Teaches the supplier's code of each grid row for the material it was mapped to. Rows run in grid
// order, and those sharing material and supplier code end in one record holding the last row's
// description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaMateriaisFornecedor()
{
    db::MemTable& t = *RxMemoryData;
    const QString& sql = xml_import::SqlAprendeMaterialFornecedor();
    for (int r = 1; r <= t.recordCount(); ++r) {
        t.setRecNo(r);
        // The code kept in the form the mapping looks it up (letters and
        // leading zeros included).
        const QString de = t.fieldByName(QStringLiteral("ProdutoDe")).asString();
        const QString para = t.fieldByName(QStringLiteral("ProdutoPara")).asString();
        // A row needs a source code and at least one digit in the target, because the statement
        // turns the target into a number. Other rows are skipped without stopping the save.
        if (de.isEmpty() || SomenteNumeros(para).isEmpty())
            continue;
        db::Params p;
        p.add(QStringLiteral("FORNECEDOR")).setAsFloat(codFornec);
        p.add(QStringLiteral("DESCRICAO"), db::DataType::String)
            .setAsString(t.fieldByName(QStringLiteral("DescricaoProdutoPara")).asString());
        // Source and target are bound as strings, so a source such as "00123" keeps its leading
        // zeros. The target is reduced to a number only inside the statement.
        p.add(QStringLiteral("DE"), db::DataType::String).setAsString(de);
        p.add(QStringLiteral("PARA"), db::DataType::String).setAsString(para);
        sessao().exec(sql, p);
    }
}

// ---- step 27: unit factors and the category's DE-PARA codes ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaConversoesEDePara()
{
    // Handles each row in two parts: first the unit's conversion factor for the material, then the
    // tax and operation codes of the category. A missing conversion can stop the save, depending
    // on the settings in geracao.
    db::MemTable& t = *RxMemoryData;
    // Looks the field up on the current record at each call, so the same short name follows the
    // cursor through the loop.
    auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QLatin1String(c)); };
    const double categoria = edt_CategoriaEntrada->Value();
    // Runs the upsert for one table with the screen's category. The category is read once above,
    // so all rows teach the same one.
    auto aprende = [&](int tabela, const QString& de, const QString& para) {
        db::Params p;
        p.add(QStringLiteral("CATEGORIA")).setAsFloat(categoria);
        p.add(QStringLiteral("DE"), db::DataType::String).setAsString(de);
        p.add(QStringLiteral("PARA"), db::DataType::String).setAsString(para);
        sessao().exec(xml_import::SqlAprendeDePara(tabela), p);
    };
    for (int r = 1; r <= t.recordCount(); ++r) {
        t.setRecNo(r);
        // 1. The register's conversion must exist; the save makes none.
        const bool criaConversao = geracao.conversaoDoItem || geracao.conversaoComPadrao;
        // The register is searched by exact text. When this save may create the conversion, the
        // unit stays as the document wrote it; otherwise it is upper-cased first, so "cx" is
        // searched as "CX".
        const QString unidade =
            criaConversao ? f("UnidadeMedida").asString() : f("UnidadeMedida").asString().toUpper();
        // A row without a unit skips only the conversion part. Its codes are still learned further
        // down.
        if (!unidade.isEmpty()) {
            db::Params p;
            p.add(QStringLiteral("MATERIAL")).setAsFloat(TextoParaValor(f("ProdutoPara").asString(), 0));
            p.add(QStringLiteral("UNIDADE"), db::DataType::String).setAsString(unidade);
            // Looks for the pair of material and unit. No row means the conversion is not
            // registered, and the setting then decides between creating it and refusing the save.
            if (db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :MATERIAL"
                                       " AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE"),
                        p)
                    .isNull()) {
                // An older screen registers the unit with the item's factor.
                if (criaConversao) {
                    // Works on a copy because p is used again for the update below, which adds its
                    // own FATOR. Adding it to p here would put the same parameter in the set
                    // twice.
                    db::Params n = p;
                    n.add(QStringLiteral("FATOR")).setValue(f("FatorConversao").value());
                    // The two settings differ only in UNIDADE_DEFAULT: one form writes it as 0,
                    // the other leaves the column out so that the database fills it. When both are
                    // on, conversaoComPadrao wins.
                    sessao().exec(geracao.conversaoComPadrao
                                      ? QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL,"
                                                       " UNIDADE_MEDIDA_CONVERSAO, FATOR, UNIDADE_DEFAULT)"
                                                       " VALUES (:MATERIAL, :UNIDADE, :FATOR, 0)")
                                      : QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL,"
                                                       " UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:MATERIAL, :UNIDADE, :FATOR)"),
                                  n);
                } else {
                    // Refuses the save and names the unit, so the user knows which conversion to
                    // register or which unit to replace by hand.
                    throw Exception(S("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                                      "unidade ")
                                    + unidade + S(" ou informar manualmente um tipo de unidade já cadastrado."));
                }
            }
            // A row without a factor leaves the register's factor as it is.
            if (!f("FatorConversao").isNull()) {
                // The item's factor replaces the registered one, so with several rows of one
                // material and unit the last factor stays. After a conversion created just above,
                // this writes the same factor again.
                p.add(QStringLiteral("FATOR")).setAsFloat(f("FatorConversao").asFloat());
                sessao().exec(QStringLiteral("UPDATE /*PRG 1766*/ KORVA_MAT.CONVERSAO_UNIDADE SET FATOR = :FATOR"
                                             " WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE"),
                              p);
            }
        }
        // 2.
        if (marcado(f("AgruparMaterial")))
            continue;
        // A document naming no CFOP (a CT-e may not) has nothing to teach:
        // no later import could look an empty code up.
        const QString cfopDe = f("CfopDe").asString();
        // The trimmed text serves only for the test. What is learned is the code as the document
        // wrote it.
        if (!cfopDe.trimmed().isEmpty())
            aprende(0, cfopDe, f("CfopPara").asString());
        const QString icmsDe = f("IcmsDe").asString();
        // A missing ICMS code is learned under "000", and a short one is padded, so "20" is stored
        // as "020". Only the source side is padded; the target goes in as the grid holds it.
        aprende(1, icmsDe.isEmpty() ? QStringLiteral("000") : tresDigitos(icmsDe), f("IcmsPara").asString());
        // The same idea with another default: a missing IPI code is learned under "049", while
        // "50" becomes "050".
        const QString ipiDe = f("IpiDe").asString();
        // The PARA as the grid's check accepted it: a padded code the IPI
        // register does not hold would be refused by the next import.
        aprende(2, ipiDe.isEmpty() ? QStringLiteral("049") : tresDigitos(ipiDe), f("IpiPara").asString());
        // The COFINS columns feed the shared PIS/COFINS table. This code gets no default and no
        // padding, so a row without it teaches nothing here.
        if (!f("CofinsDe").asString().isEmpty())
            aprende(3, f("CofinsDe").asString(), f("CofinsPara").asString());
    }
}

// After each CT-e item: each save looks for its own category and component
// and records the component's mapping once.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte(const db::Params& item)
{
    // The flag is raised only after a successful insert. Until then each CT-e item tries again,
    // which includes the case where the component turned out to be registered already.
    if (vParametroCteGravado)
        return;
    // The component's description: the first document row of the merged item.
    db::MemTable& t = *RxMemoryData;
    // Reads the id from the current record of RxMemoryDataAux, so the caller must have left that
    // table on the item just saved.
    const QVariant id = RxMemoryDataAux->fieldByName(QStringLiteral("id_item")).value();
    QString descricao;
    // valueAt counts rows from 0, unlike setRecNo, and reads without moving the cursor of
    // RxMemoryData. The first row with the same id wins; with no match the description stays
    // empty.
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.valueAt(r, t.fieldByName(QStringLiteral("id_item")).index()) == id) {
            // Upper case is used for both the search and the stored text, so "Frete Peso" and
            // "FRETE PESO" lead to one mapping.
            descricao = t.valueAt(r, t.fieldByName(QStringLiteral("ProdutoDescricao")).index()).toString().toUpper();
            break;
        }
    db::Params p;
    p.add(QStringLiteral("CATEGORIA")).setAsFloat(SeqCategoriaEntrada().toDouble());
    p.add(QStringLiteral("DESCRICAO"), db::DataType::String).setAsString(descricao);
    // An existing mapping for this category and description is left as it is, even when the item
    // now carries other rates. Only unknown components are added.
    if (!db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE"
                                " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND MATERIAL_DESCRICAO_DE = :DESCRICAO"),
                 p)
             .isNull())
        return;
    // Copies values from the parameters of the item just saved. Each name asked for below must
    // exist in that set, since the result of findParam is used directly.
    auto valor = [&item](const char* c) { return item.findParam(QLatin1String(c))->value(); };
    // The number is drawn only after the search found nothing, so a known component uses none.
    p.add(QStringLiteral("ID")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE")));
    p.add(QStringLiteral("MATERIAL")).setValue(valor("CODIGO_MATERIAL"));
    p.add(QStringLiteral("UNIDADE"), db::DataType::String).setValue(valor("CODIGO_UNIDADE_MEDIDA"));
    p.add(QStringLiteral("CST_ICMS"), db::DataType::String).setValue(valor("CODIGO_SITUACAO_TRIBUTARIA"));
    p.add(QStringLiteral("ALIQUOTA_ICMS")).setValue(valor("ALIQUOTA_ICMS_NFE"));
    p.add(QStringLiteral("CST_IPI"), db::DataType::String).setValue(valor("SITUACAO_TRIBUTARIA_IPI"));
    p.add(QStringLiteral("ALIQUOTA_IPI")).setValue(valor("ALIQUOTA_IPI_NFE"));
    // One column serves both taxes, and it takes the PIS situation. The two rates are kept apart.
    p.add(QStringLiteral("CST_PIS_COFINS"), db::DataType::String).setValue(valor("SITUACAO_TRIBUTARIA_PIS"));
    p.add(QStringLiteral("ALIQUOTA_PIS")).setValue(valor("ALIQUOTA_PIS"));
    p.add(QStringLiteral("ALIQUOTA_COFINS")).setValue(valor("ALIQUOTA_COFINS"));
    // Parameters that received no value are cleared explicitly, so that optional codes and rates
    // reach the insert as null.
    for (db::Param& x : p)
        if (!x.isBound())
            x.clear();
    sessao().exec(QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
                                 " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
                                 " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)"
                                 " VALUES (:ID, :CATEGORIA, :DESCRICAO, :MATERIAL, :UNIDADE, :CST_ICMS, :ALIQUOTA_ICMS,"
                                 " :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS)"),
                  p);
    // Set last: if the insert throws, the flag stays false.
    vParametroCteGravado = true;
}

// ---- step 30: each listed order once ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompra()
{
    // The box's "year/number" lines, each order once however often listed.
    QStringList linhas;
    // Lines are compared after trimming, so " 2024/15 " and "2024/15" count as one order. The
    // first appearance sets the position, and blank lines are dropped.
    for (const QString& l : Memo_OrdemCompra)
        if (!l.trimmed().isEmpty() && !linhas.contains(l.trimmed()))
            linhas << l.trimmed();
    if (linhas.isEmpty())
        return;
    db::Params l;
    // The whole list travels as one bound text, joined by line feeds and split again with chr(10)
    // in the query. A single statement therefore serves a list of any length.
    l.add(QStringLiteral("LINHAS"), db::DataType::String).setAsString(linhas.join(QLatin1Char('\n')));
    db::Query o(nullptr, &sessao());
    // The match is on the text "year/number", so a line has to be written just as the database
    // renders the two columns. A line that matches no order yields no row and raises no error.
    o.setSql(QStringLiteral("SELECT /*PRG 1766*/ ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM KORVA_MAT.ORDEM_COMPRA"
                            " WHERE concat(ANO_ORDEM_COMPRA, '/', NUMERO_ORDEM_COMPRA) = ANY (string_to_array(:LINHAS, chr(10)))"
                            " ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA"));
    o.params().assignValues(l);
    o.open();
    const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
    for (o.first(); !o.eof(); o.next()) {
        db::Params p = nota(SequencialNotaEntrada);
        p.add(QStringLiteral("ANO")).setAsFloat(o.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat());
        p.add(QStringLiteral("NUMERO")).setAsFloat(o.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asFloat());
        p.add(QStringLiteral("ENTRADA"), db::DataType::DateTime).setAsDateTime(QDateTime(entrada, QTime()));
        // The link is written before the routine below is called. That routine receives only the
        // invoice's number, so the order handled in this pass is not named to it.
        sessao().exec(QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
                                     " SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
                                     " VALUES (nextval('korva_mat.sq_ordem_compra_entregue'), :NOTA, :ANO, :NUMERO)"),
                      p);
        // The WHERE decides whether the routine runs at all: no start date configured, or an entry
        // date before it. With a start of 1 March at midnight, an entry on 28 February runs the
        // routine and one on 1 March does not.
        sessao().exec(QStringLiteral("SELECT /*PRG 1766*/ korva_mat.pkg_nota_entrada__atualiza_ordem_compra(CAST(:NOTA AS numeric))"
                                     " FROM korva.config_korva"
                                     " WHERE inicio_baixa_oc_fechamento IS NULL"
                                     "    OR CAST(:ENTRADA AS timestamp) < inicio_baixa_oc_fechamento"),
                      p);
    }
}

// ---- step 31: the titles by due date; advance titles linked while free ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaTitulos()
{
    // Creates the payable titles of the invoice, or ties advance titles that already exist to it.
    // Each grid row is either an advance, which ends with the continue, or a new title with its
    // costs and approval. It needs the invoice row, its total and its number in place.
    db::MemTable& t = *RxMTitulos;
    if (!t.active() || t.isEmpty())
        return;
    db::Params u;
    u.add(QStringLiteral("USUARIO"), db::DataType::String).setAsString(UsuarioBanco().trimmed());
    u.add(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
    // The company where the title is collected, for this user and company. A null answer is
    // settled further down, where the invoice's own company takes its place.
    const QVariant local = db::firstValue(geracao.localCobrancaDosParametros ? xml_import::SqlLocalCobrancaComParametros()
                                                                       : QStringLiteral("SELECT /*PRG 1766*/ CODIGO_EMPRESA_LOCAL FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA"
                                                                                        " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :EMPRESA"),
                                   u);
    // The default kind is the same for all titles of the company, so it is read once. It may be
    // null and is then stored as null.
    const QVariant especie = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ SEQUENCIAL_ESPECIE_DEFAULT FROM KORVA_MAT.PARAMETRO_MATERIAIS"
                                                    " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                     u);
    const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
    // The grid's order by due date.
    std::vector<int> ordem;
    for (int r = 1; r <= t.recordCount(); ++r)
        ordem.push_back(r);
    const int venc = t.fieldByName(QStringLiteral("DataVencimento")).index();
    // Sorts record numbers instead of moving rows. They start at 1 while valueAt counts from 0,
    // hence the minus one. With due dates 10/05, 10/04 and 10/05 the order becomes 2, 1, 3: equal
    // dates keep their grid order, which keeps the title numbers predictable.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return t.valueAt(a - 1, venc).toDate() < t.valueAt(b - 1, venc).toDate();
    });
    for (std::size_t pos = 0; pos < ordem.size(); ++pos) {
        t.setRecNo(ordem[pos]);
        auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QLatin1String(c)); };
        // 1.
        const QVariant entidade = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_FORNECEDOR"), QString(), f("Fornecedor").value());
        if (entidade.isNull())
            throw Exception(S("Fornecedor ") + f("Fornecedor").asString() + S(" do título não cadastrado."));
        // The setting chooses how an inactive supplier is reported, through recusa or as an
        // exception carrying the invoice number. The second test does not depend on the setting,
        // so the title is not written even if recusa returns.
        if (EntidadeAtiva(entidade.toDouble()) == 0 && geracao.recusaEmCaixa)
            recusa(QString(), S("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   ui::MsgType::Error, QString());
        if (EntidadeAtiva(entidade.toDouble()) == 0)
            throw Exception(nNF + S(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                    "de Entidades! "));
        db::Params n = nota(SequencialNotaEntrada);
        if (f("Adiantamento").asInteger() == 1) {
            // 2. Taken while no other invoice holds it, or holds only the part
            // its due-date row names; the row is locked until the commit.
            n.add(QStringLiteral("TITULO")).setAsFloat(f("SequencialTitulo").asFloat());
            // Check and claim are one statement, and the number of affected rows is the answer.
            // Zero means that no title with this number met the condition.
            const db::Result r = sessao().exec(
                QStringLiteral("UPDATE /*PRG 1766*/ KORVA_FIN.TITULO_PAGAR T SET SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                               " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO"
                               "   AND (T.SEQUENCIAL_NOTA_ENTRADA IS NULL OR T.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                               "        OR EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V"
                               "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                               "                      AND V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA))"),
                n);
            if (r.affected() == 0)
                throw Exception(S("Título de adiantamento já vinculado a outra nota de entrada."));
            // Its due-date row: what this invoice took of it, so that the
            // next loading offers only what is still open.
            n.add(QStringLiteral("FORNECEDOR")).setAsFloat(f("Fornecedor").asFloat());
            // Rounded to cents like the value of a new title, so the sums compared below are made
            // of whole cents.
            n.add(QStringLiteral("VALOR")).setAsFloat(ArredondaDecimal(f("Valor").asFloat(), 2));
            sessao().exec(QStringLiteral("INSERT /*PRG 1766*/ INTO KORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA,"
                                         " CODIGO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO)"
                                         " VALUES (:NOTA, :FORNECEDOR, :TITULO, :VALOR)"),
                          n);
            // Read after the lock, so with what every other invoice committed:
            // the advance is never taken beyond what it has open.
            db::Params titulo;
            titulo.add(QStringLiteral("TITULO")).setAsFloat(f("SequencialTitulo").asFloat());
            // Title value less all parts taken by invoices, compensations and refunds. This
            // invoice's part was inserted just before and is already in the sum. For a title of
            // 1000 with 600 taken elsewhere, taking 500 here gives -100 and is refused, while
            // taking 400 gives 0 and passes.
            const double aberto =
                db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ T.VALOR"
                                       " - (SELECT COALESCE(SUM(V.VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA V"
                                       "     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                                       " - COALESCE(KORVA_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO("
                                       "T.SEQUENCIAL_TITULO_PAGAR), 0)"
                                       " - COALESCE((SELECT SUM(KORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO("
                                       "A.ID_ADIANTAMENTO_FORNECEDOR)) FROM KORVA_FIN.ADIANTAMENTO_FORNECEDOR A"
                                       "     WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)"
                                       "  FROM KORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                        titulo)
                    .toDouble();
            // Half a cent of tolerance keeps the small error of floating-point subtraction from
            // refusing an advance that is used up exactly.
            if (aberto < -0.005)
                throw Exception(S("Título de adiantamento já vinculado a outra nota de entrada."));
            // Adds up what the invoice has taken so far, this row included, leaving out titles
            // tied to a tax entry. The check is repeated per advance: with a total of 800, rows of
            // 500 and 400 pass at 500 and stop at 900.
            const double pago = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ COALESCE(SUM(V.VALOR_PAGO), 0)"
                                                       "  FROM KORVA_MAT.VENCIMENTOS_NOTA V"
                                                       "  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
                                                       " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                                       "   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL"),
                                        nota(SequencialNotaEntrada))
                                    .toDouble();
            // Stands apart from the next test because zero taken against a zero total would pass a
            // check for greater than.
            if (pago == 0 && nValotTotalNF == 0)
                throw Exception(nNF + S("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
            if (pago > nValotTotalNF)
                throw Exception(nNF + S("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior "
                                        "ao valor total da nota!"));
            // An advance row has no title of its own for the cost routine or the approval.
            continue;
        }
        // 3.
        const double titulo = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
        const QDate vencimento = f("DataVencimento").asDateTime().date();
        db::Params p;
        p.add(QStringLiteral("TITULO")).setAsFloat(titulo);
        p.add(QStringLiteral("FORNECEDOR")).setAsFloat(f("Fornecedor").asFloat());
        p.add(QStringLiteral("EMISSAO"), db::DataType::DateTime).setAsDateTime(QDateTime(entrada, QTime()));
        p.add(QStringLiteral("VENCIMENTO"), db::DataType::DateTime).setAsDateTime(QDateTime(vencimento, QTime()));
        p.add(QStringLiteral("VALOR")).setAsFloat(ArredondaDecimal(f("Valor").asFloat(), 2));
        // The suffix is the position in due-date order and counts advance rows too. If invoice
        // 1234 has an advance first and a title second, that title is numbered 1234-2.
        p.add(QStringLiteral("NUMERO"), db::DataType::String).setAsString(NumeroNota + QLatin1Char('-') + QString::number(pos + 1));
        p.add(QStringLiteral("ESPECIE")).setValue(especie);
        if (especie.isNull())
            p.paramByName(QStringLiteral("ESPECIE")).clear();
        p.add(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
        p.add(QStringLiteral("NOTA")).setAsFloat(SequencialNotaEntrada);
        p.add(QStringLiteral("LOCAL")).setAsFloat(local.isNull() ? CodigoEmpresa : local.toDouble());
        // Both due-date columns start with the same date, and the amounts for fines, discounts and
        // payments start at zero. The index code comes from the invoice row, so without that row
        // the SELECT would insert no title.
        sessao().exec(QStringLiteral(
                          "INSERT /*PRG 1766*/ INTO KORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR,"
                          " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA,"
                          " DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,"
                          " SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,"
                          " SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL)"
                          " SELECT :TITULO, :FORNECEDOR, :EMISSAO, :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO, 0, 0, 0, 0, 0, 0,"
                          " 0, 0, 0, :ESPECIE, 'M', :EMPRESA, N.CODIGO_INDICE, '.', :NOTA, :LOCAL"
                          "   FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                      p);
        // 4. The title's cost rows from the invoice's, when it has any.
        db::Params c = nota(SequencialNotaEntrada);
        c.add(QStringLiteral("TITULO")).setAsFloat(titulo);
        // The function sits in the select list and runs only when the WHERE lets a row through. An
        // invoice without a positive cost row skips it without an error.
        sessao().exec(QStringLiteral("SELECT /*PRG 1766*/ KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR("
                                     "CAST(:NOTA AS numeric), CAST(:TITULO AS numeric))"
                                     " WHERE EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_CUSTO C"
                                     "                WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND C.VALOR > 0)"),
                      c);
        if (f("Aprovado").asInteger() == 1) {
            // The mode is switched on just for the approval update and off right after it, so the
            // title's insert and its cost rows are handled outside it. Keep the three statements
            // together and in this order.
            sessao().exec(QStringLiteral("SELECT /*PRG 1766*/ KORVA.PKG_RPL__ENABLE_REPLICATION_MODE()"));
            // Touches only a title not yet at 'A'. The COALESCE lets a null status through, which
            // a plain comparison would leave out.
            sessao().exec(QStringLiteral("UPDATE /*PRG 1766*/ KORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
                                         " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND COALESCE(SITUACAO_APROVACAO, ' ') <> 'A'"),
                          c);
            sessao().exec(QStringLiteral("SELECT /*PRG 1766*/ KORVA.PKG_RPL__DISABLE_REPLICATION_MODE()"));
        }
    }
}

} // namespace korva

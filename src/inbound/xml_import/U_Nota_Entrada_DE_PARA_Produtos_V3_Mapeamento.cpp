// The current mapping screen's category: its exit, the filling hint, the
// mapping run over the supplier-product table, the CT-e component parameters,
// the category's learned codes or the automatic tax rules, and the rules'
// switch with its columns and viewer.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QDate>
#include <QLabel>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace korva {

namespace {

// Builds a query owned by the given object, which frees it along with itself. The object name and
// SQL are set here, but nothing is opened: each user closes, binds and opens the query for itself.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    return q;
}

// Turns the document's operation code into the category's own. This query and the ICMS one call
// the category parameter SEQUENCIAL_CATEGORIA_ENTRADA, while the IPI and PIS/COFINS queries call
// it CODIGO_CATEGORIA_ENTRADA. Binding goes by name, so the two spellings must not be mixed up.
const QString kSqlNatOperacao = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_NATUREZA_OPERACAO_PARA FROM KORVA_MAT.DEPARA_NATUREZA_OPERACAO"
    " WHERE CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE"
    "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
const QString kSqlSTIcmsPara = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_ST_PARA FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA"
    " WHERE CODIGO_ST_DE = :CODIGO_ST_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
// The DE code is bound in the form ipiDe gives it, without points and padded to three digits, so
// rows of this table match only when they hold that same form.
const QString kSqlIPIPara = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_SITUACAO_IPI_PARA FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI"
    " WHERE CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE"
    "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA");
// The PARA code's default rates follow the company's regime: 1 or null
// non-cumulative, anything else cumulative.
const QString kSqlPISCofinsPara = QStringLiteral(
    "SELECT /*PRG 1766*/ D.CODIGO_ST_PIS_COFINS_PARA,"
    " CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO"
    "      ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,"
    " CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO"
    "      ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT"
    "  FROM KORVA_MAT.DEPARA_ST_PIS_COFINS D"
    "  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S"
    "    ON S.CODIGO_SITUACAO_TRIBUTARIA = D.CODIGO_ST_PIS_COFINS_PARA"
    "  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    " WHERE D.CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE"
    "   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA");
// The one supplier of the CNPJ: two suppliers of one CNPJ fail the sub-select.
// Of several materials of one code the lowest comes first.
const QString kSqlMaterialFornecedor = QStringLiteral(
    "SELECT /*PRG 1766*/ MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_FORNECEDOR, M.ID_CLASSIFICACAO_FISCAL"
    "  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF"
    "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL"
    " WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR"
    "   AND MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)"
    " ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR DESC NULLS LAST, MF.CODIGO_MATERIAL");
// The codes learned for one price component of a CT-e, found by its description without regard to
// case. The left join keeps a parameter whose material is not found. When a description has
// several parameters the one with the lowest id counts, since the mapping run reads just the first
// row.
const QString kSqlBuscaParametroImport = QStringLiteral(
    "SELECT /*PRG 1766*/ P.*, M.ID_CLASSIFICACAO_FISCAL FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE P"
    "  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
    " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA"
    "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)"
    " ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE");
// The latest earlier item of the material, CFOP and supplier by entry date.
const QString kSqlUltimoLancamento = QStringLiteral(
    "SELECT /*PRG 1766*/ I.SITUACAO_TRIBUTARIA_IPI, I.SITUACAO_TRIBUTARIA_ICMS, I.SITUACAO_TRIBUTARIA_PIS"
    "  FROM KORVA_MAT.ITEM_ENTRADA I"
    "  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
    " WHERE I.CODIGO_MATERIAL = :codigo_material AND I.CODIGO_NATUREZA_OPERACAO = :codigo_natureza_operacao"
    "   AND N.CODIGO_FORNECEDOR = :codigo_fornecedor"
    " ORDER BY N.DATA_ENTRADA DESC NULLS LAST, I.SEQUENCIAL_ITEM_ENTRADA DESC LIMIT 1");
// The situation by its number (a DE code "020" is 20).
const QString kSqlSituacaoTributaria = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, SUBSTITUICAO_TRIBUTARIA,"
    " CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
    " WHERE CASE WHEN CODIGO_SITUACAO_TRIBUTARIA ~ '^[0-9]+$' THEN CODIGO_SITUACAO_TRIBUTARIA::numeric END"
    "       = :SITUACAO_ICMS"
    " ORDER BY CODIGO_SITUACAO_TRIBUTARIA");
// Read once per mapping run of an NFe, into calcula_qtd.
const QString kSqlCalculaQtd = QStringLiteral(
    "SELECT /*PRG 1766*/ INFORMAR_QTDE_AUX_MOV_ESTOQUE FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA"
    " WHERE SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA");

// A work text of the document into its field, read as the document writes
// its decimals (a point before them); an empty text leaves the field as it
// was, a text that is no decimal gives 0.
void numeroDoDocumento(db::Field& f, const QString& texto)
{
    // The empty test is what separates "the document says nothing" from "the document says zero":
    // with an empty text a value already in the row survives, while "0" overwrites it.
    if (!texto.isEmpty())
        f.setAsFloat(xml_import::NumeroXml(texto).value_or(0));
}

// Takes "-1" out of a situation code before it is shown, so a code of "-1" appears as an empty
// cell and "00" stays "00". It works on a copy: the lookups go on using the code as it was read.
QString semMenosUm(const QString& t) { return QString(t).remove(QStringLiteral("-1")); }

// The lookup form of an IPI code: points removed, then zeros on the left up to three characters.
// "50" becomes "050", "053" stays as it is, and an empty code becomes "000", so an item without
// IPI is still looked up, under that key. Longer codes are not cut.
QString ipiDe(const QString& cst) { return QString(cst).remove(QLatin1Char('.')).rightJustified(3, QLatin1Char('0')); }

// The twelve tax columns the automatic rules fill.
const char* const kColunasImposto[] = {"CfopPara", "IcmsPara",   "AliquotaIcms", "IpiPara", "AliquotaIPI",
                                       "CofinsPara", "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe",
                                       "IpiDe", "CofinsDe"};

} // namespace

// The text itself is local to this file, so other units reach it through this reference. It must
// not be called while another file's static objects are still being built, because the order of
// construction between files is not fixed.
const QString& xml_import::SqlMaterialFornecedor() { return kSqlMaterialFornecedor; }
const QString& xml_import::SqlUltimoLancamento() { return kSqlUltimoLancamento; }

// Creates the lookup queries and connects the category, date and viewer controls. The controls
// must exist already, as they are used directly. It is meant for one call per screen: a second
// would replace the query pointers and connect every handler twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaMapeamento()
{
    Q_NatOperacao = consulta(this, "Q_NatOperacao", kSqlNatOperacao);
    Q_STIcmsPara = consulta(this, "Q_STIcmsPara", kSqlSTIcmsPara);
    Q_IPIPara = consulta(this, "Q_IPIPara", kSqlIPIPara);
    Q_PISCofinsPara = consulta(this, "Q_PISCofinsPara", kSqlPISCofinsPara);
    Q_MaterialFornecedor = consulta(this, "Q_MaterialFornecedor", kSqlMaterialFornecedor);
    Q_BuscaParametroImport = consulta(this, "Q_BuscaParametroImport", kSqlBuscaParametroImport);
    Q_UltimoLancamento = consulta(this, "Q_UltimoLancamento", kSqlUltimoLancamento);
    Q_SituacaoTributaria = consulta(this, "Q_SituacaoTributaria", kSqlSituacaoTributaria);
    // These parameters carry codes and descriptions, not quantities, so they are declared as text
    // before any value is bound. Codes such as "020" or a CNPJ with leading zeros depend on
    // staying text. The material query appears twice because both of its parameters need this.
    for (auto [q, nome] : {std::pair{Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE"}, {Q_STIcmsPara, "CODIGO_ST_DE"},
                           {Q_IPIPara, "CODIGO_SITUACAO_IPI_DE"}, {Q_PISCofinsPara, "CODIGO_ST_PIS_COFINS_DE"},
                           {Q_MaterialFornecedor, "CODIGO_MATERIAL_FORNECEDOR"}, {Q_MaterialFornecedor, "CGC"},
                           {Q_BuscaParametroImport, "P_MATERIAL"}})
        q->paramByName(QLatin1String(nome)).setDataType(db::DataType::String);

    // This signal comes with each change of the text, typed or set by code, so its handler does no
    // more than refresh the filling hint. The real work of the category waits for the exit.
    ui::on(edt_CategoriaEntrada, &QLineEdit::textChanged, this, [this] { edt_CategoriaEntradaChange(edt_CategoriaEntrada); });
    ui::on(edt_Data, &QLineEdit::textChanged, this, [this] { edt_DataPropertiesChange(edt_Data); });
    // Qt sends editingFinished on Enter and again when the focus leaves. The modified flag lets
    // just the first one after a real edit through, and a date written with setText does not count
    // as an edit. The flag is cleared before the warning opens, because the box takes the focus
    // and could bring the same signal back while it is open.
    ui::on(edt_Data, &QLineEdit::editingFinished, this, [this] {
        if (edt_Data->isModified()) {
            edt_Data->setModified(false);
            // An impossible day is said as such, and changes nothing of the
            // items or the rules until it is corrected.
            if (const std::optional<QString> recusa = xml_import::RecusaDataEntrada(edt_Data->text())) {
                ui::Dialogs::instance().warning(*recusa);
                // After the box has given the focus back to where it went.
                QTimer::singleShot(0, edt_Data, [this] { edt_Data->setFocus(); });
                // Leaving here skips the handler that decides the rules again, so a refused day
                // reaches neither them nor the columns.
                return;
            }
            edt_DataPropertiesEditValueChanged(edt_Data);
        }
    });
    // F3 on the category: its search.
    ui::ligaTeclaBusca(edt_CategoriaEntrada, b_Pesquisa);
    ui::on(btnVisualizaRegrasImpostos, &QAbstractButton::clicked, this,
           [this] { btnVisualizaRegrasImpostosClick(btnVisualizaRegrasImpostos); });
    // Hidden until the rules' switch or a mapped row shows it.
    btnVisualizaRegrasImpostos->setVisible(false);
}

// ---- the rules' switch ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    // A generation without automatic rules ends here with the flag off and the button hidden. The
    // columns are still set again, since they take their typing state from the flag.
    if (geracao.semRegrasAutomaticas) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->setVisible(false);
        HabilitaDesabilitaColunasImpostoAuto();
        return;
    }
    // Decides from three things whether the automatic rules apply: whether they are in use at all,
    // the day they start, and the entry date typed. The start day is asked for only when they are
    // in use; otherwise an empty value goes into the decision.
    const bool utiliza = UtilizaImpostoEntradaAutomatico();
    const QVariant inicio = utiliza ? RetornaInicioImpostoEntradaAuto() : QVariant();
    // While the typed day is impossible the rules stay as they were: it is
    // no "day not entered" that would switch them off under mapped items.
    if (xml_import::RecusaDataEntrada(edt_Data->text()))
        return;
    // Only a complete date in this format is accepted. An empty or half-typed one becomes a null
    // date and time, which the decision receives as "no entry date", and a valid one counts from
    // the start of its day.
    const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
    const DecisaoImpostoEntrada d =
        DecideImpostoEntradaAutomatico(utiliza, inicio, entrada.isValid() ? entrada.startOfDay() : QDateTime());
    vImpostoEntradaAutomatico = d.vImpostoEntradaAutomatico;
    // With the rules not in use the stored start date keeps its earlier value instead of being
    // overwritten.
    if (utiliza)
        vDataImpostoEntradaAutomatico = d.vDataImpostoEntradaAutomatico;
    btnVisualizaRegrasImpostos->setVisible(d.btnVisualizaRegrasImpostosVisivel);
    // Must follow the assignment of vImpostoEntradaAutomatico, which the column pass reads.
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto()
{
    // With the rules on the codes and rates are theirs: nothing to type.
    // With them off the PARA columns and rates take typing again; the DE
    // columns stay the document's.
    QList<ui::DatasetModel::Column> c = grdItens->columns();
    // The grid's columns are edited as a copy and handed back whole after the loop; without that
    // last call nothing would change on screen. A tax column the grid does not have is skipped.
    for (const char* campo : kColunasImposto) {
        const int i = colunaDe(QLatin1String(campo));
        if (i < 0)
            continue;
        // The ending of the field name tells the sides apart: "CfopDe" is locked whatever the
        // switch says, while "CfopPara" and "AliquotaIcms" are locked only while the rules are on.
        const bool de = QLatin1String(campo).endsWith(QLatin1String("De"));
        c[i].readOnly = de || vImpostoEntradaAutomatico;
    }
    grdItens->setColumns(c);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(QObject*)
{
    // Opens the viewer for the current row, using the three rule ids that the aplicaRegras methods
    // stored in it. Without an open table holding a row there are no ids to pass, and the click
    // does nothing.
    db::MemTable& t = *RxMemoryData;
    if (!t.active() || t.isEmpty())
        return;
    RegrasImpostoEntrada().ChamaTela(t.fieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).asFloat(),
                                     t.fieldByName(QStringLiteral("id_parametro_imp_ent_IPI")).asFloat(),
                                     t.fieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS")).asFloat());
}

// ---- the category ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaChange(QObject*)
{
    // Shows the filling hint while something is still to be typed. The date counts as empty when
    // nothing but slashes and blanks is left of it. The category must be a whole number other than
    // zero after its points are dropped, so "1.234" passes as 1234, while an empty text fails the
    // conversion. Whether the day is possible or the category is registered is not checked here.
    bool inteiro = false;
    const qint64 categoria = edt_CategoriaEntrada->text().remove(QLatin1Char('.')).toLongLong(&inteiro);
    lbPreenchimento->setVisible(QString(edt_Data->text()).remove(QLatin1Char('/')).trimmed().isEmpty() || !inteiro
                                || categoria == 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesChange(QObject* Sender)
{
    edt_CategoriaEntradaChange(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesEditValueChanged(QObject* Sender)
{
    // Runs after a finished and accepted date edit. Besides the hint it decides the rules again,
    // unless this generation settles them only on opening. Rows already mapped are not
    // recalculated by this; only the switch, the viewer button and the columns follow the new
    // date.
    edt_CategoriaEntradaChange(Sender);
    if (!geracao.regrasSoNaAbertura)
        HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::exibeColunaNotaRemessa()
{
    // The column is visible only when the category asks for the return of remittance notes to be
    // recorded. Its read-only state is passed back as it was, because defineColuna sets both
    // properties together.
    const QString campo = QStringLiteral("NotaRemessa");
    defineColuna(campo, colunaSomenteLeitura(campo), vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(QObject*)
{
    // Generations that fix the category on its first use have an exit of their own, and none of
    // the steps below run for them.
    if (geracao.categoriaFixaNaPrimeira) {
        saidaCategoriaFixa();
        return;
    }
    // 1.
    vRealizaApontamentoRetornoNotaRemessa = vIdModalidadeTransporte = vCategoriaServico = 0;
    // 2.
    const QString texto = edt_CategoriaEntrada->text().remove(QLatin1Char('.'));
    lblCategoria->setText(BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(), texto)
                              .toString());
    // 3.-4.
    const double categoria = edt_CategoriaEntrada->Value();
    if (categoria > 0) {
        // Another category withdraws the permission to change the PIS/COFINS rates. This has to
        // happen before the mapping run, which may grant it again when it applies default rates.
        if (categoria != old_Categoria)
            permiteAlterarAliqPISCOFINS = false;
        q_CategoriaEntrada->close();
        q_CategoriaEntrada->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setAsFloat(categoria);
        q_CategoriaEntrada->open();
        // Reads a setting of the category, or 0 when the query found none. The box quantity column
        // just below relies on this, because it is set before the check for a missing category.
        const auto campo = [this](const char* nome) {
            return q_CategoriaEntrada->isEmpty() ? 0 : q_CategoriaEntrada->fieldByName(QLatin1String(nome)).asInteger();
        };
        const QString caixa = QStringLiteral("QtdeCxPc");
        defineColuna(caixa, colunaSomenteLeitura(caixa), campo("UTILIZA_QUANTIDADE_CAIXA") == 1);
        // An unknown category puts the focus back and stops the exit here. The settings cleared at
        // the start stay at 0, the sequence is not changed and no row is mapped.
        if (q_CategoriaEntrada->isEmpty()) {
            edt_CategoriaEntrada->setFocus();
            throw std::runtime_error("Categoria de entrada não cadastrada");
        }
        // Set before the mapping run, which reads it back as the category key of its DE/PARA
        // lookups.
        setSeqCategoriaEntrada(categoria);
        // One mapping per screen: a later category keeps the rows.
        if (old_Categoria == 0) {
            buscaDeParaCategoria();
            carregaOrdensCompraSelecionadas();
        }
        vRealizaApontamentoRetornoNotaRemessa = int(campo("REALIZAR_APONTAMENTO_RET_REM"));
        vCategoriaServico = int(campo("SERVICOS"));
        vIdModalidadeTransporte = int(campo("ID_MODALIDADE_TRANSPORTE"));
        // The second argument of defineColuna is the read-only state, so these two quantity
        // columns take typing only when the category is a return or a complementary note. Their
        // visibility is left as it was.
        const bool quantidades = campo("DEVOLUCAO") == 1 || campo("NOTA_COMPLEMENTO") == 1;
        for (const char* c : {"QuantidadeConvertida", "QuantidadeCompra"})
            defineColuna(QLatin1String(c), !quantidades, colunaVisivel(QLatin1String(c)));
        geraTitulosAutomaticos();
    }
    // 5.
    exibeColunaNotaRemessa();
    // 6.
    db::MemTable& t = *RxMemoryData;
    // Looks at the ICMS situation of the current row only. The reduction column is shown when that
    // situation is of taxation type 1 and has a reduction type other than 0; with no matching
    // situation both count as 0 and the column is hidden. A code that is no number is searched as
    // 0.
    if (t.active() && !t.isEmpty()) {
        Q_SituacaoTributaria->close();
        Q_SituacaoTributaria->paramByName(QStringLiteral("SITUACAO_ICMS"))
            .setAsFloat(TextoParaValor(t.fieldByName(QStringLiteral("IcmsDe")).asString(), 0));
        Q_SituacaoTributaria->open();
        const bool linha = !Q_SituacaoTributaria->isEmpty();
        const qint64 tipo = linha ? Q_SituacaoTributaria->fieldByName(QStringLiteral("TIPO_TRIBUTACAO_ICMS")).asInteger() : 0;
        const qint64 reducao = linha ? Q_SituacaoTributaria->fieldByName(QStringLiteral("TIPO_REDUCAO_ICMS")).asInteger() : 0;
        const QString red = QStringLiteral("ReducaoIcms");
        defineColuna(red, colunaSomenteLeitura(red), tipo == 1 && reducao != 0);
        // Type 1 without a reduction must not keep an old percentage from the row being typed, so
        // it is zeroed in both tables. This is done only while the auxiliary table is being
        // edited. A table that is merely browsing is put into edit first, as its fields take no
        // value otherwise.
        if (tipo == 1 && reducao == 0 && RxMemoryDataAux->active()
            && (RxMemoryDataAux->state() == db::DatasetState::Edit || RxMemoryDataAux->state() == db::DatasetState::Insert)) {
            for (db::MemTable* m : {RxMemoryData, RxMemoryDataAux}) {
                if (m->state() == db::DatasetState::Browse)
                    m->edit();
                m->fieldByName(red).setAsFloat(0);
            }
        }
        // The old parameters are cleared before those of the present category are loaded; in the
        // other order the fresh ones would be lost. This runs on each exit with rows, not only
        // after the first mapping.
        limpaParametrosCategoria();
        carregaParametrosCategoria();
    }
    // 7.
    edt_CategoriaEntradaChange(edt_CategoriaEntrada);
    // 8.
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

// ---- the mapping run ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria()
{
    // Turns the document into rows of RxMemoryData: a CT-e gives a row per price component, an NFe
    // a row per item. Each row gets its material and its own-side tax codes, either from the
    // category's DE/PARA tables or from the automatic rules. The category query, the sequence, the
    // issuer data and the rules' flag must be settled before the call, because the rows are built
    // from them. A category that is not positive leaves everything untouched.
    const QString texto = edt_CategoriaEntrada->text().remove(QLatin1Char('.'));
    if (TextoParaValor(texto, 0) <= 0)
        return;
    // Stored before the first row, because the rule methods search with this member and it also
    // marks the mapping as started for the category's exit.
    old_Categoria = TextoParaValor(texto, 0);
    db::MemTable& t = *RxMemoryData;
    const auto f = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    // The first row's text, or an empty one when the lookup found nothing, so a code without a
    // mapping leaves its PARA field empty.
    const auto texto0 = [](db::Query* q, const char* campo) {
        return q->isEmpty() ? QString() : q->fieldByName(QLatin1String(campo)).asString();
    };
    // A work text into its field when the document had it.
    const auto numero = [&f](const QString& w, const char* campo) { numeroDoDocumento(f(campo), w); };
    // Closes, binds and reopens a query for the current row. The close comes first so that the new
    // values take effect instead of the rows of the previous item. Results therefore last only
    // until the same query is opened again.
    const auto abre = [](db::Query* q, std::initializer_list<std::pair<const char*, QVariant>> ps) {
        q->close();
        for (const auto& [nome, valor] : ps)
            q->paramByName(QLatin1String(nome)).setValue(valor);
        q->open();
    };
    const QVariant seq = SeqCategoriaEntrada();
    // Tells the ICMS and PIS/COFINS rules which tax classification to use: the customer's for a
    // return, the supplier's otherwise.
    const bool devolucao = !q_CategoriaEntrada->isEmpty()
                           && q_CategoriaEntrada->fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1;
    // Copies one reading of the ICMS into the screen's work texts. Each is overwritten, with an
    // empty text if need be, so nothing of the previous item remains when valoresDosImpostosNoItem
    // or the withheld ST fields take their values from them.
    const auto leICMS = [this](const xml_import::TributoLido& r) {
        AliquotaICMS = r.Aliquota;
        AliquotaICMSST = r.AliquotaST;
        BaseICMS = r.Base;
        BaseICMSST = r.BaseST;
        ValorICMS = r.Valor;
        ValorICMSST = r.ValorST;
        // An older layout's reductions are not read.
        AliquotaICMSReducao = geracao.reducaoBase ? r.ReducaoBase : QString();
        AliquotaICMSReducaoST = geracao.reducaoBase ? r.ReducaoBaseST : QString();
        CstICMS = r.CST;
    };

    // Any kind of document other than an NFe takes this path, which returns at its end without
    // reaching the item loop further down.
    if (vEspecieXML != QLatin1String("NFe")) {
        // C1-C4: one row per price component, or the freight row.
        const xml_import::PrestacaoCTe p = xml_import::LePrestacaoCTe(documento());
        std::vector<xml_import::ComponenteCTe> linhas = p.componentes;
        // A CT-e that lists no price components still needs a row, so the full service price goes
        // in as a single component named FRETE.
        const bool frete = linhas.empty();
        ParametroLembrado lembrado;
        if (frete)
            linhas.push_back({QStringLiteral("FRETE"), p.vTPrest});
        for (int i = 0; i < int(linhas.size()); ++i) {
            t.append();
            f("ProdutoDe").clear();
            // The component's position, counted from 0, serves as the item id, since a component
            // brings no supplier product code.
            f("id_item").setAsInteger(i);
            f("ProdutoDescricao").setAsString(linhas[i].xNome);
            f("ProdutoUnitario").setAsFloat(linhas[i].vComp.value_or(0));
            f("ProdutoValor").setAsFloat(linhas[i].vComp.value_or(0));
            f("ProdutoValorLiquido").setAsFloat(f("ProdutoValor").asFloat());
            // Only plain ASCII letters are raised here: "Pedágio" becomes "PEDáGIO". The accented
            // ones are left to UPPER in the query, which is applied to both sides of the
            // comparison.
            QString material = f("ProdutoDescricao").asString();
            for (QChar& c : material)
                if (c.unicode() < 128)
                    c = c.toUpper();
            abre(Q_BuscaParametroImport, {{"P_MATERIAL", material}, {"P_SEQUENCIAL_CATEGORIA", seq}});
            // The CFOP and ICMS belong to the whole service, so each component gets the same ones.
            // The lookup takes the code as it was read, while the column shows it without "-1".
            // Both queries stay open afterwards for the branch that reads their PARA codes.
            const auto cfopEIcms = [&] {
                f("CfopDe").setAsString(p.CFOP);
                abre(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", p.CFOP}, {"SEQUENCIAL_CATEGORIA_ENTRADA", seq}});
                leICMS(p.icms);
                f("IcmsDe").setAsString(semMenosUm(CstICMS));
                abre(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", seq}});
            };
            if (!Q_BuscaParametroImport->isEmpty()) {
                // C3.
                db::Query& r = *Q_BuscaParametroImport;
                // Read before the rules run, because they take the fiscal classification from this
                // member and not from the row.
                IdClassificacaoFiscal = int(r.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).asInteger());
                f("ProdutoQtde").setAsFloat(1);
                f("UnidadeMedida").setAsString(r.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).asString());
                f("ProdutoPara").setAsString(r.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
                f("DescricaoProdutoPara").setAsString(r.fieldByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).asString());
                // Kept outside the loop so that later components without a parameter of their own
                // can be given it. A component that comes before any registered one gets the empty
                // default.
                if (geracao.componenteHerdaParametro)
                    lembrado = parametroLembrado(r);
                cfopEIcms();
                if (vImpostoEntradaAutomatico) {
                    aplicaRegrasICMS(devolucao);
                    aplicaRegrasIPI();
                    aplicaRegrasPISCOFINS(devolucao);
                    btnVisualizaRegrasImpostos->setVisible(true);
                } else {
                    // With the rules off the codes come from the learned parameter. The rates are
                    // copied as they are stored, not by way of a number.
                    f("IcmsPara").setAsString(r.fieldByName(QStringLiteral("CST_ICMS")).asString());
                    f("IpiPara").setAsString(r.fieldByName(QStringLiteral("CST_IPI")).asString());
                    f("CofinsPara").setAsString(r.fieldByName(QStringLiteral("CST_PIS_COFINS")).asString());
                    f("AliquotaIPI").setValue(r.fieldByName(QStringLiteral("ALIQUOTA_IPI")).value());
                    f("AliquotaPis").setValue(r.fieldByName(QStringLiteral("ALIQUOTA_PIS")).value());
                    f("AliquotaCofins").setValue(r.fieldByName(QStringLiteral("ALIQUOTA_COFINS")).value());
                    f("AliquotaIcms").setValue(r.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).value());
                    f("CfopPara").setAsString(texto0(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_PARA"));
                    // The category's ICMS mapping wins over the learned code. When it has no row,
                    // the CST_ICMS written above stays in place.
                    if (!Q_STIcmsPara->isEmpty())
                        f("IcmsPara").setAsString(texto0(Q_STIcmsPara, "CODIGO_ST_PARA"));
                    btnVisualizaRegrasImpostos->setVisible(false);
                }
            } else if (geracao.componenteHerdaParametro) {
                componenteSemParametro(p, seq, lembrado);
            } else {
                // C4.
                f("ProdutoQtde").setAsFloat(1);
                // No material means no classification. Without this the rules would search with
                // the one left over from the previous component.
                IdClassificacaoFiscal = 0;
                for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
                    f(c).clear();
                cfopEIcms();
                // The IPI "DE" is the text the last component left.
                f("IpiDe").setAsString(CstIPI);
                abre(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", ipiDe(CstIPI)}, {"CODIGO_CATEGORIA_ENTRADA", seq}});
                if (vImpostoEntradaAutomatico) {
                    aplicaRegrasICMS(devolucao);
                    aplicaRegrasIPI();
                    aplicaRegrasPISCOFINS(devolucao);
                    // The PIS/COFINS rule brings a code and rates but no amounts, so the bases and
                    // values are set to zero explicitly.
                    for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
                        f(c).setAsFloat(0);
                    CstPIS.clear();
                    btnVisualizaRegrasImpostos->setVisible(true);
                } else {
                    f("CfopPara").setAsString(texto0(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_PARA"));
                    f("IcmsPara").setAsString(texto0(Q_STIcmsPara, "CODIGO_ST_PARA"));
                    // Set after this row's IPI lookup, so it acts on the next component without a
                    // parameter: that one shows "053" and is looked up by it. The zero texts, on
                    // the other hand, already count for this row, through
                    // valoresDosImpostosNoItem.
                    CstIPI = QStringLiteral("053");
                    AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
                    if (!Q_IPIPara->isEmpty())
                        f("IpiPara").setAsString(texto0(Q_IPIPara, "CODIGO_SITUACAO_IPI_PARA"));
                    CstCOFINS.clear();
                    CstPIS.clear();
                    f("CofinsDe").clear();
                    for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis",
                                          "BaseCalculoPIS", "ValorPIS"})
                        f(c).setAsFloat(0);
                    f("CofinsPara").clear();
                    // Writes the service's whole ICMS base and value into the row for now. The
                    // sharing after the loop replaces both with this component's part.
                    valoresDosImpostosNoItem();
                    btnVisualizaRegrasImpostos->setVisible(false);
                }
                for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
                    f(c).setAsFloat(0);
                f("UnidadeMedida").clear();
            }
            t.post();
        }
        // C5. The document's ICMS and its base are the service's, written
        // once: spread over the rows by their values, the last taking what
        // the rounding left, so that the items add up to the document's
        // whichever of them are registered (and however they merge).
        // A service without an ICMS base (nor value) has the whole price as
        // its base, as the save wrote it before.
        std::optional<double> baseCTe = xml_import::NumeroXml(p.icms.Base);
        const std::optional<double> icmsCTe = xml_import::NumeroXml(p.icms.Valor);
        // For example, a price of 500.00 with neither base nor ICMS gives a base of 500.00. If
        // either figure is present and not zero, the document's base is kept.
        if (baseCTe.value_or(0) == 0 && icmsCTe.value_or(0) == 0)
            baseCTe = p.vTPrest;
        if (t.recordCount() > 0) {
            double total = 0;
            // The total has to be complete before any share can be worked out, hence two passes.
            // Record numbers start at 1.
            for (int r = 1; r <= t.recordCount(); ++r) {
                t.setRecNo(r);
                total += f("ProdutoValor").asFloat();
            }
            double baseDada = 0, icmsDado = 0;
            for (int r = 1; r <= t.recordCount(); ++r) {
                t.setRecNo(r);
                const bool ultima = r == t.recordCount();
                // With components that add up to zero there is no proportion to follow, so the
                // first row takes everything and the others nothing. A single row is also the last
                // one and receives the full amounts directly.
                const double parte = total != 0 ? f("ProdutoValor").asFloat() / total : (r == 1 ? 1.0 : 0.0);
                // The last row takes what is left instead of its own rounded share. A base of
                // 100.00 over three equal components gives 33.33 and 33.33, then 100.00 - 66.66 =
                // 33.34; rounding each share alone would add up to 99.99.
                const double base = ultima ? ArredondaDecimal(baseCTe.value_or(0) - baseDada, 2)
                                           : ArredondaDecimal(baseCTe.value_or(0) * parte, 2);
                const double icms = ultima ? ArredondaDecimal(icmsCTe.value_or(0) - icmsDado, 2)
                                           : ArredondaDecimal(icmsCTe.value_or(0) * parte, 2);
                baseDada += base;
                icmsDado += icms;
                t.edit();
                // Replaces whatever the component branches had written in these two fields.
                f("BaseCalculoIcms").setAsFloat(base);
                f("ValorIcms").setAsFloat(icms);
                t.post();
            }
            // Leaves the first component as the current row, where the passes above had ended on
            // the last.
            t.first();
        }
        return;
    }

    // N1.
    db::Query qtd(this);
    // Asks whether this category uses the auxiliary stock quantity. The query is a local object,
    // so it is gone when the method ends in spite of having the screen as parent. Without a
    // category row the setting is 0.
    qtd.setSql(kSqlCalculaQtd);
    qtd.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setAsFloat(old_Categoria);
    qtd.open();
    calcula_qtd = qtd.isEmpty() ? 0 : qtd.fieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).asFloat();
    // N2.
    for (const xml_import::ItemNFe& it : xml_import::LeItensNFe(documento())) {
        // 1.-3.
        t.append();
        f("ProdutoDe").setAsString(it.ProdutoDe);
        f("ProdutoDescricao").setAsString(it.ProdutoDescricao);
        f("id_item").setAsInteger(it.id_item);
        f("ProdutoQtde").setAsFloat(it.ProdutoQtde.value_or(0));
        f("UnidadeMedida").setAsString(it.UnidadeMedida);
        f("ProdutoUnitario").setAsFloat(it.ProdutoUnitario.value_or(0));
        f("ProdutoValor").setAsFloat(it.ProdutoValor.value_or(0));
        // Freight, discount and expenses are written only when the item has them. A missing one
        // leaves the field of the new row as it was appended, instead of an explicit zero.
        if (it.ValorFrete)
            f("ValorFrete").setAsFloat(*it.ValorFrete);
        if (it.DescontoItem)
            f("DescontoItem").setAsFloat(*it.DescontoItem);
        if (it.DespesasAcessorias)
            f("DespesasAcessorias").setAsFloat(*it.DespesasAcessorias);
        // The net value is the product's value less discount plus expenses, rounded at each step:
        // 100.00 with 10.00 off and 5.00 of expenses gives 95.00. Freight is not part of it. The
        // default PIS/COFINS base further down starts from this figure.
        double liquido = f("ProdutoValor").asFloat();
        if (f("DescontoItem").asFloat() > 0)
            liquido = ArredondaDecimal(liquido - f("DescontoItem").asFloat(), 2);
        if (f("DespesasAcessorias").asFloat() > 0)
            liquido = ArredondaDecimal(liquido + f("DespesasAcessorias").asFloat(), 2);
        f("ProdutoValorLiquido").setAsFloat(liquido);
        f("CfopDe").setAsString(it.CfopDe);
        // The item's own purchase order, once per item that names one.
        if (geracao.ordemCompraDoItem && !it.xPed.isEmpty()) {
            db::MemTable& o = *RxMemoryOrdemCompra;
            o.append();
            o.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(it.xPed);
            o.post();
        }
        // 4.
        abre(Q_MaterialFornecedor, {{"CGC", CNPJEmitente}, {"CODIGO_MATERIAL_FORNECEDOR", it.ProdutoDe}});
        const bool material = !Q_MaterialFornecedor->isEmpty();
        if (material) {
            IdClassificacaoFiscal = int(Q_MaterialFornecedor->fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).asInteger());
            f("ProdutoPara").setAsString(Q_MaterialFornecedor->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
        } else {
            // An unknown product is not an error: the row stays with an empty material. The
            // classification becomes 0 so that the rules do not search with the one of the item
            // before.
            IdClassificacaoFiscal = 0;
            for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
                f(c).clear();
        }
        // 5.-6.
        abre(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", it.CfopDe}, {"SEQUENCIAL_CATEGORIA_ENTRADA", seq}});
        leICMS(it.icms);
        f("IcmsDe").setAsString(semMenosUm(CstICMS));
        abre(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", seq}});
        // 7.
        if (vImpostoEntradaAutomatico) {
            aplicaRegrasICMS(devolucao);
            // The rule supplies the format of the withheld ST, while its rate, base, reduction and
            // value come from the document. The call to aplicaRegrasICMS stays outside this try
            // because it already puts the same opening on its errors, which would otherwise appear
            // twice.
            if (geracao.icmsStRetido) try {
                numero(AliquotaICMSST, "ALIQUOTA_ICMS_ST_RETIDO");
                numero(BaseICMSST, "BASE_CALCULO_ICMS_ST_RETIDO");
                numero(AliquotaICMSReducaoST, "ALIQUOTA_RED_ICMS_ST_RETIDO");
                numero(ValorICMSST, "VALOR_ICMS_ST_RETIDO");
            } catch (...) {
                throw std::runtime_error(
                    (S("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r") + ui::exceptionText(std::current_exception()))
                        .toStdString());
            }
        } else {
            // A code the category does not map gives an empty PARA field.
            f("CfopPara").setAsString(texto0(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_PARA"));
            f("IcmsPara").setAsString(texto0(Q_STIcmsPara, "CODIGO_ST_PARA"));
        }
        // 8.-9.
        AliquotaIPI = it.ipi.Aliquota;
        BaseIPI = it.ipi.Base;
        ValorIPI = it.ipi.Valor;
        CstIPI = it.ipi.CST;
        f("IpiDe").setAsString(semMenosUm(CstIPI));
        abre(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", ipiDe(CstIPI)}, {"CODIGO_CATEGORIA_ENTRADA", seq}});
        if (vImpostoEntradaAutomatico) {
            aplicaRegrasIPI();
        } else {
            f("IpiPara").setAsString(texto0(Q_IPIPara, "CODIGO_SITUACAO_IPI_PARA"));
            // An item without an IPI code was looked up as "000" above. For a known material the
            // code used in its latest entry with the same supplier and mapped CFOP takes
            // precedence; if there is no such entry, the result of the "000" lookup stays. An
            // unmapped CFOP is searched as 0.
            if (CstIPI.isEmpty() && material && geracao.ipiUltimoLancamento) {
                abre(Q_UltimoLancamento,
                     {{"codigo_fornecedor", Q_MaterialFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
                      {"codigo_material", Q_MaterialFornecedor->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
                      {"codigo_natureza_operacao",
                       TextoParaValor(texto0(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_PARA"), 0)}});
                if (!Q_UltimoLancamento->isEmpty())
                    f("IpiPara").setAsString(texto0(Q_UltimoLancamento, "SITUACAO_TRIBUTARIA_IPI"));
            }
        }
        // 10.-11. The PIS code replaces the COFINS one shown.
        AliquotaCOFINS = it.cofins.Aliquota;
        BaseCOFINS = it.cofins.Base;
        ValorCOFINS = it.cofins.Valor;
        CstCOFINS = it.cofins.CST;
        f("CofinsDe").setAsString(semMenosUm(CstCOFINS));
        AliquotaPIS = it.pis.Aliquota;
        BasePIS = it.pis.Base;
        ValorPIS = it.pis.Valor;
        CstPIS = it.pis.CST;
        f("CofinsDe").setAsString(semMenosUm(CstPIS));
        if (vImpostoEntradaAutomatico) {
            // 12.
            aplicaRegrasPISCOFINS(devolucao);
            btnVisualizaRegrasImpostos->setVisible(true);
        } else {
            // 13.
            numero(AliquotaCOFINS, "AliquotaCofins");
            numero(BaseCOFINS, "BaseCalculoCofins");
            numero(ValorCOFINS, "ValorCofins");
            numero(AliquotaPIS, "AliquotaPis");
            numero(BasePIS, "BaseCalculoPIS");
            numero(ValorPIS, "ValorPIS");
            // The lookup goes by the COFINS code and finds one PARA code for both taxes. The
            // company is bound as well because its regime decides which pair of default rates the
            // query returns.
            abre(Q_PISCofinsPara, {{"CODIGO_ST_PIS_COFINS_DE", CstCOFINS}, {"CODIGO_EMPRESA", CodigoEmpresa},
                                   {"CODIGO_CATEGORIA_ENTRADA", seq}});
            if (!Q_PISCofinsPara->isEmpty()) {
                db::Query& r = *Q_PISCofinsPara;
                const bool padroes = geracao.padraoPisCofins;
                // Applies the default rate of one tax when the generation uses defaults and the
                // rate is above zero. The rate replaces the document's; a base already in the row
                // is kept, and a zero one becomes the net value. The value is then recalculated: a
                // rate of 3 on a net value of 200.00 gives 3 * 200 / 100 = 6.00.
                const auto padrao = [&](const char* aliq, const char* campoAliq, const char* campoBase,
                                        const char* campoValor) {
                    const double a = r.fieldByName(QLatin1String(aliq)).asFloat();
                    if (!padroes || a <= 0)
                        return;
                    f(campoAliq).setAsFloat(a);
                    if (f(campoBase).asFloat() == 0)
                        f(campoBase).setAsFloat(f("ProdutoValorLiquido").asFloat());
                    f(campoValor).setAsFloat(ArredondaDecimal(f(campoAliq).asFloat() * f(campoBase).asFloat() / 100, 2));
                    // A flag of the whole screen, not of the row: one item with a default rate is
                    // enough to open the rates for changes.
                    permiteAlterarAliqPISCOFINS = true;
                };
                padrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
                padrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
                f("CofinsPara").setAsString(r.fieldByName(QStringLiteral("CODIGO_ST_PIS_COFINS_PARA")).asString());
            } else {
                // Without a mapping the document's rates and amounts stay in the row and only the
                // code is left empty.
                f("CofinsPara").clear();
            }
            // 14.
            valoresDosImpostosNoItem();
            // The reduction is not among the texts valoresDosImpostosNoItem writes, so it is added
            // here for the generations that read it.
            if (geracao.reducaoBase)
                numero(AliquotaICMSReducao, "ReducaoIcms");
            if (geracao.icmsStRetido) {
                numero(ValorICMSST, "VALOR_ICMS_ST_RETIDO");
                numero(AliquotaICMSST, "ALIQUOTA_ICMS_ST_RETIDO");
                numero(AliquotaICMSReducaoST, "ALIQUOTA_RED_ICMS_ST_RETIDO");
                numero(BaseICMSST, "BASE_CALCULO_ICMS_ST_RETIDO");
                // The format goes by the text of the withheld value, not by its number: an empty
                // text or exactly "0" clears it, anything else sets 1.
                if (!ValorICMSST.isEmpty() && ValorICMSST != QLatin1String("0"))
                    f("FORMATO_ICMS_ST_RETIDO").setAsFloat(1);
                else
                    f("FORMATO_ICMS_ST_RETIDO").clear();
            }
            // IPI becomes part of the net value: 95.00 with 5.00 of IPI ends as 100.00, and a PIS
            // base other than zero grows by the same 5.00. It must come after
            // valoresDosImpostosNoItem, which fills ValorIPI, and after the defaults, whose base
            // is thus the net value without IPI.
            if (!ValorIPI.isEmpty() && geracao.ipiNoLiquido) {
                const double ipi = f("ValorIPI").asFloat();
                f("ProdutoValorLiquido").setAsFloat(ArredondaDecimal(f("ProdutoValorLiquido").asFloat() + ipi, 2));
                if (f("BaseCalculoPIS").asFloat() != 0)
                    f("BaseCalculoPIS").setAsFloat(ArredondaDecimal(f("BaseCalculoPIS").asFloat() + ipi, 2));
            }
            btnVisualizaRegrasImpostos->setVisible(false);
        }
        // 15.
        t.post();
    }
}

// Copies the work texts of ICMS, ICMS ST and IPI into the current row, which must be in insertion
// or edit. It writes whatever the last reading left in those members, so they have to be set for
// this row first. An empty text does not touch its field.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::valoresDosImpostosNoItem()
{
    db::MemTable& t = *RxMemoryData;
    // Pairs each text with its field. The texts are held by address, so the members are not
    // copied.
    const std::pair<const QString*, const char*> valores[] = {
        {&AliquotaICMS, "AliquotaIcms"},  {&AliquotaICMSST, "AliquotaIcmsST"}, {&AliquotaIPI, "AliquotaIPI"},
        {&BaseICMS, "BaseCalculoIcms"},   {&BaseICMSST, "BaseCalculoIcmsST"}, {&BaseIPI, "BaseCalculoIPI"},
        {&ValorICMS, "ValorIcms"},        {&ValorICMSST, "ValorIcmsST"},       {&ValorIPI, "ValorIPI"}};
    for (const auto& [texto, campo] : valores)
        numeroDoDocumento(t.fieldByName(QLatin1String(campo)), *texto);
}

// ---- the automatic rules of the current row ----

namespace {

// An element of the rule's answer by position, or a null value when the answer is shorter. An
// empty answer can thus be tested and read like any other.
QVariant elemento(const TRetornaRegra& r, int i) { return i < r.size() ? r.at(i) : QVariant(); }

// Unlike the document's numbers, where a missing value leaves the field alone, a null from a rule
// clears it, so no code of an earlier origin remains beside the rule's.
void texto(db::Field& f, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        f.clear();
    else
        f.setAsString(v.toString());
}

// A null rate clears the field instead of writing 0, which keeps "the rule gives no rate" apart
// from "the rate is zero".
void numero(db::Field& f, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        f.clear();
    else
        f.setAsFloat(v.toDouble());
}

// Any failure while a rule is applied, the missing rule included, under the
// tax's own opening.
template <typename F>
void envolve(const char* imposto, F&& f)
{
    // Catches any kind of exception and throws a new runtime_error with the tax's name before the
    // original text. Callers therefore see a single type, and the missing-rule errors raised
    // inside get the same opening as a failure of the search.
    try {
        f();
    } catch (...) {
        throw std::runtime_error((S("Ocorreu um erro ao buscar as Regras de Impostos de ") + QLatin1String(imposto)
                                  + QStringLiteral(": \r") + ui::exceptionText(std::current_exception()))
                                     .toStdString());
    }
}

} // namespace

// Finds the ICMS rule for the current row and writes its id, codes and rates there. The search
// uses the category, both states, the establishment's nature, the tax classification, the fiscal
// classification and the entry date, so those members must already hold this item's data. Anything
// it throws carries the tax's name.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegrasICMS(bool devolucao)
{
    envolve("ICMS", [&] {
        db::MemTable& t = *RxMemoryData;
        const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
        const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
        const TRetornaRegra r = RetornaRegraICMS(int(old_Categoria), UF, UfEmpresa, NaturezaEstabelecimento,
                                                 enquadramento, IdClassificacaoFiscal, entrada.startOfDay());
        // Written as a negation so that each form of "no rule" ends here: an empty answer, a null
        // id, zero or a negative one. The message repeats the search keys, so the user can see
        // which combination has no rule.
        if (!(elemento(r, 0).toDouble() > 0)) {
            // The description is only for the message, and an empty category query gives an empty
            // text instead of a second error.
            const QString descricao = q_CategoriaEntrada->isEmpty()
                                          ? QString()
                                          : q_CategoriaEntrada->fieldByName(QStringLiteral("DESCRICAO")).asString();
            throw std::runtime_error(
                (S("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: ")
                 + t.fieldByName(QStringLiteral("ProdutoPara")).asString() + QStringLiteral(" - ")
                 + t.fieldByName(QStringLiteral("ProdutoDescricao")).asString() + QStringLiteral("\r")
                 + QStringLiteral(" Categoria: ") + QString::number(qint64(old_Categoria)) + QStringLiteral(" - ")
                 + descricao + QStringLiteral("\r") + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r")
                 + QStringLiteral(" UF Destino: ") + UfEmpresa + QStringLiteral("\r") + QStringLiteral(" Natureza: ")
                 + QString::number(NaturezaEstabelecimento) + QStringLiteral("\r") + QStringLiteral(" Enquadramento: ")
                 + (devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao) + QStringLiteral("\r")
                 + QStringLiteral(" Data Entrada: ") + edt_Data->text())
                    .toStdString());
        }
        // The positions are those of the list RetornaRegraICMS returns and have to change together
        // with it. The id is stored so that the viewer can later open the very rule this row used.
        numero(t.fieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")), elemento(r, 0));
        texto(t.fieldByName(QStringLiteral("CfopPara")), elemento(r, 8));
        texto(t.fieldByName(QStringLiteral("IcmsPara")), elemento(r, 9));
        numero(t.fieldByName(QStringLiteral("AliquotaIcms")), elemento(r, 10));
        numero(t.fieldByName(QStringLiteral("ReducaoIcms")), elemento(r, 11));
        // Position 25 is read only by generations that handle the withheld ST; for the others the
        // field is left alone.
        if (geracao.icmsStRetido)
            numero(t.fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")), elemento(r, 25));
    });
}

// Works like the ICMS rule, but searches by category, fiscal classification, supplier and entry
// date. Neither the states nor the kind of return play a part, which is why it takes no argument.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegrasIPI()
{
    envolve("IPI", [&] {
        db::MemTable& t = *RxMemoryData;
        const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
        const TRetornaRegra r =
            RetornaRegraIPI(int(old_Categoria), IdClassificacaoFiscal, int(IdEntidade), entrada.startOfDay());
        if (!(elemento(r, 0).toDouble() > 0)) {
            const QString descricao = q_CategoriaEntrada->isEmpty()
                                          ? QString()
                                          : q_CategoriaEntrada->fieldByName(QStringLiteral("DESCRICAO")).asString();
            // Names the supplier and the fiscal classification, the keys that set this search
            // apart from the ICMS one.
            throw std::runtime_error(
                (S("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: ")
                 + t.fieldByName(QStringLiteral("ProdutoPara")).asString() + QStringLiteral(" - ")
                 + t.fieldByName(QStringLiteral("ProdutoDescricao")).asString() + QStringLiteral("\r")
                 + QStringLiteral(" Categoria: ") + QString::number(qint64(old_Categoria)) + QStringLiteral(" - ")
                 + descricao + QStringLiteral("\r") + QStringLiteral(" Fornecedor: ") + QString::number(qint64(IdEntidade))
                 + QStringLiteral(" - ") + L_Remetente->text() + QStringLiteral("\r") + QStringLiteral(" Data Entrada: ")
                 + edt_Data->text() + QStringLiteral("\r") + S("Classificação Fiscal: ")
                 + QString::number(IdClassificacaoFiscal))
                    .toStdString());
        }
        // The answer's layout differs from the ICMS one: here the code is at position 5 and the
        // rate at 6.
        numero(t.fieldByName(QStringLiteral("id_parametro_imp_ent_IPI")), elemento(r, 0));
        texto(t.fieldByName(QStringLiteral("IpiPara")), elemento(r, 5));
        numero(t.fieldByName(QStringLiteral("AliquotaIPI")), elemento(r, 6));
    });
}

// Searches by category, fiscal classification, tax classification, supplier and entry date. One
// rule covers both taxes: it gives a single situation code, kept in CofinsPara, and a separate
// rate for each.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegrasPISCOFINS(bool devolucao)
{
    envolve("PISCOFINS", [&] {
        db::MemTable& t = *RxMemoryData;
        const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
        const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
        const TRetornaRegra r = RetornaRegraPISCOFINS(int(old_Categoria), IdClassificacaoFiscal, enquadramento,
                                                      int(IdEntidade), entrada.startOfDay());
        if (!(elemento(r, 0).toDouble() > 0)) {
            const QString descricao = q_CategoriaEntrada->isEmpty()
                                          ? QString()
                                          : q_CategoriaEntrada->fieldByName(QStringLiteral("DESCRICAO")).asString();
            throw std::runtime_error(
                (S("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r Produto: ")
                 + t.fieldByName(QStringLiteral("ProdutoPara")).asString() + QStringLiteral(" - ")
                 + t.fieldByName(QStringLiteral("ProdutoDescricao")).asString() + QStringLiteral("\r")
                 + QStringLiteral(" Categoria: ") + QString::number(qint64(old_Categoria)) + QStringLiteral(" - ")
                 + descricao + QStringLiteral("\r") + QStringLiteral(" UF Origem: ") + UF + QStringLiteral("\r")
                 + QStringLiteral(" UF Destino: ") + UfEmpresa + QStringLiteral("\r") + QStringLiteral(" Natureza: ")
                 + QString::number(NaturezaEstabelecimento) + QStringLiteral("\r") + QStringLiteral(" Enquadramento: ")
                 + (devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao))
                    .toStdString());
        }
        // Position 8 is the shared code, 9 the PIS rate and 10 the COFINS rate. Bases and amounts
        // are not touched here, so a caller that wants them must write them itself.
        numero(t.fieldByName(QStringLiteral("id_parametro_imp_ent_PISCOFINS")), elemento(r, 0));
        texto(t.fieldByName(QStringLiteral("CofinsPara")), elemento(r, 8));
        numero(t.fieldByName(QStringLiteral("AliquotaPis")), elemento(r, 9));
        numero(t.fieldByName(QStringLiteral("AliquotaCofins")), elemento(r, 10));
    });
}

} // namespace korva

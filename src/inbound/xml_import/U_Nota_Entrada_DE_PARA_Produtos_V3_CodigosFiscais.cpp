// The current mapping screen's PARA tax codes: the checks of CFOP, ICMS, IPI
// and PIS/COFINS codes with their defaults and editable rate columns, the
// CFOP direction of the operation, the "% Redução" check and the four "PARA"
// searches.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/OrdensCompraXml.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QShortcut>

#include <stdexcept>

namespace korva {

namespace {

// The lowest supplier code comes first and only the first row is read, so a CGC registered twice
// gives the same supplier each time.
const QString kSqlFornecedorCgc = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_FORNECEDOR, UF FROM KORVA_MAT.FORNECEDOR WHERE CGC = :CGC ORDER BY CODIGO_FORNECEDOR");
// Finds the supplier through its entity, matching the entity's CPF_CNPJ and taking the state from
// there. The CFOP search uses this one, the CFOP check the one above.
const QString kSqlFornecedorEntidade = QStringLiteral(
    "SELECT /*PRG 1766*/ F.CODIGO_FORNECEDOR, E.UF FROM KORVA_MAT.FORNECEDOR F"
    "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
    " WHERE E.CPF_CNPJ = :CGC ORDER BY F.CODIGO_FORNECEDOR");
// Starts with AND because both CFOP statements end inside their WHERE clause. The code is compared
// as text, so input that is not a number finds no row instead of failing in a conversion.
const QString kCondicaoCfop = QStringLiteral(" AND CODIGO_NATUREZA_OPERACAO::text = :CODIGO_NATUREZA_OPERACAO ");

// Brings codes to one form before their first digit is looked at: " 05102 " becomes "5102". Text
// that is not a whole number, such as "5.102" or an empty string, comes back merely trimmed.
QString numeroComoTexto(const QString& t)
{
    bool ok = false;
    const qint64 n = QString(t).trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QString(t).trimmed();
}

// The number and the three characters " - " in front are cut off again by validaCFOP, which counts
// on exactly that length.
QString mensagemCfop(const QString& nNF, const QString& cfop, const char* uso)
{
    return nNF + QStringLiteral(" - O CFOP informado ") + cfop
           + S(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização ")
           + S(uso) + QStringLiteral("! Por favor, verifique!");
}

} // namespace

// ---- the grid's columns ----

int TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::colunaDe(const QString& campo) const
{
    // Case is ignored and the first match wins; -1 means the grid has no such column, which each
    // caller handles.
    const QList<ui::DatasetModel::Column> c = grdItens->columns();
    for (int i = 0; i < c.size(); ++i)
        if (c[i].fieldName.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::colunaSomenteLeitura(const QString& campo) const
{
    const int i = colunaDe(campo);
    // A column that does not exist counts as read-only, and in colunaVisivel as not visible, so
    // callers need no test of their own.
    return i < 0 || grdItens->columns()[i].readOnly;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::colunaVisivel(const QString& campo) const
{
    const int i = colunaDe(campo);
    return i >= 0 && grdItens->columns()[i].visible;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::defineColuna(const QString& campo, bool leitura, bool visivel)
{
    const int i = colunaDe(campo);
    if (i < 0)
        return;
    QList<ui::DatasetModel::Column> c = grdItens->columns();
    // Setting the columns again is skipped when nothing changes, as the tax-code handlers call
    // this at each change of a code.
    if (c[i].readOnly == leitura && c[i].visible == visivel)
        return;
    c[i].readOnly = leitura;
    c[i].visible = visivel;
    grdItens->setColumns(c);
}

namespace {

using Clique = void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*)(QObject*);

// The columns with a search and what their button runs.
const std::pair<const char*, Clique> kBotoesCelula[] = {
    {"CfopPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick},
    {"IcmsPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick},
    {"IpiPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick},
    {"CofinsPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick},
    {"ProdutoPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick},
    {"NotaRemessa", &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick},
    {"UnidadeMaterial",
     &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick},
    {"CodigoAlmoxarifado",
     &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick}};

// Keeps the cell button above the cell's editor, which a click on an
// editable cell opens over it.
class BotaoAcimaDoEditor : public QObject {
public:
    // The filter belongs to dono, while the button is only watched; the caller passes the button
    // for both, so the two end together.
    BotaoAcimaDoEditor(QWidget* botao, QObject* dono) : QObject(dono), m_botao(botao) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Once the editor is in place, not while the grid is still making it.
        if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child() != m_botao)
            QTimer::singleShot(0, m_botao, [b = m_botao] {
                // The button may have been hidden between the event and the timer. The button is
                // also the timer's context, so the call is dropped if it is destroyed first.
                if (b->isVisible())
                    b->raise();
            });
        // The filter only observes; the event goes on to the viewport unchanged.
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_botao;
};

// Returns an entry of the constant table, valid for the whole run, or null for a column without a
// search. The match is exact in case, unlike colunaDe.
const std::pair<const char*, Clique>* botaoDaColuna(const QString& campo)
{
    for (const auto& b : kBotoesCelula)
        if (campo == QLatin1String(b.first))
            return &b;
    return nullptr;
}

} // namespace

// One button serves the whole grid: it is moved onto the current cell, renamed for its column and
// hidden where there is no search.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::posicionaBotaoCelula()
{
    // May be called before criaCodigosFiscais has made the button.
    if (!m_botaoCelula)
        return;
    const QModelIndex i = grdItens->currentIndex();
    const auto* botao = i.isValid() ? botaoDaColuna(grdItens->columnFieldName(i.column())) : nullptr;
    const QRect celula = botao ? grdItens->visualRect(i) : QRect();
    // An empty rectangle or a cell scrolled out of the viewport hides the button, which would
    // otherwise stay over some other cell.
    if (!botao || !celula.isValid() || !grdItens->viewport()->rect().intersects(celula)) {
        m_botaoCelula->hide();
        return;
    }
    const QString campo = QLatin1String(botao->first);
    // The name follows the column, so on CfopPara the shared button is called CfopParaBotao.
    m_botaoCelula->setObjectName(campo + QStringLiteral("Botao"));
    m_botaoCelula->setToolTip(campo.endsWith(QLatin1String("Para")) ? QStringLiteral("PARA") : QString());
    // QRect::right() is the last pixel inside the cell, so 19 is subtracted for a width of 20. A
    // cell from 100 to 179 gets its button from 160 to 179, flush with the edge.
    m_botaoCelula->setGeometry(celula.right() - 19, celula.top(), 20, celula.height());
    m_botaoCelula->show();
    m_botaoCelula->raise();
}

// Moves the grid's current cell as a side effect. Returns null for an unknown column, a row out of
// range or a column without a search, and expects criaCodigosFiscais to have run.
ui::SpeedButton* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::botaoPara(const QString& campo, int linha)
{
    const int coluna = colunaDe(campo);
    if (coluna < 0 || !grdItens->model() || linha < 0 || linha >= grdItens->model()->rowCount())
        return nullptr;
    const QModelIndex i = grdItens->model()->index(linha, coluna);
    grdItens->setCurrentIndex(i);
    // The cell must be in view first, or posicionaBotaoCelula would hide the button.
    grdItens->scrollTo(i);
    // Called directly because selecting a cell that is already current emits no change signal.
    posicionaBotaoCelula();
    return m_botaoCelula->isVisible() ? m_botaoCelula : nullptr;
}

// Ties the four code fields to their checks and to the handlers that set rates and column access.
// The CFOP has a check but no change handler; the null given for it also clears one set earlier.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ligaCodigosFiscais()
{
    db::MemTable& t = *RxMemoryData;
    auto liga = [&t](const char* campo, auto valida, auto muda) {
        db::Field& f = t.fieldByName(QLatin1String(campo));
        f.onValidate = valida;
        f.onChange = muda;
    };
    liga("CfopPara", [this](db::Field& f) { RxMemoryDataCfopParaValidate(f); }, nullptr);
    liga("IcmsPara", [this](db::Field& f) { RxMemoryDataIcmsParaValidate(f); },
         [this](db::Field& f) { RxMemoryDataIcmsParaChange(f); });
    liga("IpiPara", [this](db::Field& f) { RxMemoryDataIpiParaValidate(f); },
         [this](db::Field& f) { RxMemoryDataIpiParaChange(f); });
    liga("CofinsPara", [this](db::Field& f) { RxMemoryDataCofinsParaValidate(f); },
         [this](db::Field& f) { RxMemoryDataCofinsParaChange(f); });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaCodigosFiscais()
{
    // Cells are told apart by field name, not by column number, so the routing holds when columns
    // change place. Columns other than these two pass without a check here.
    grdItens->datasetModel()->cellValidate = [this](int coluna, const QString& texto) {
        if (grdItens->columnFieldName(coluna) == QLatin1String("ReducaoIcms"))
            cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(texto);
        else if (grdItens->columnFieldName(coluna) == QLatin1String("ProdutoPara"))
            cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(texto);
    };
    m_botaoCelula = new ui::SpeedButton(QStringLiteral("..."), grdItens->viewport());
    // Without focus of its own, a click on the button does not pull the focus away from the grid.
    m_botaoCelula->setFocusPolicy(Qt::NoFocus);
    m_botaoCelula->hide();
    grdItens->viewport()->installEventFilter(new BotaoAcimaDoEditor(m_botaoCelula, m_botaoCelula));
    ui::on(m_botaoCelula, &QAbstractButton::clicked, this, [this] {
        // The cell is looked up at the click, because the same button may have moved since it was
        // last placed.
        const QModelIndex i = grdItens->currentIndex();
        const auto* botao = i.isValid() ? botaoDaColuna(grdItens->columnFieldName(i.column())) : nullptr;
        if (!botao)
            return;
        // An editor open on the cell (a click on it opens one) is closed
        // first: the grid's editors write their text at the next post, which
        // would put the old text back over the search's choice.
        for (QWidget* w : grdItens->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != m_botaoCelula && w->isVisible())
                QMetaObject::invokeMethod(grdItens, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, w),
                                          Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        // Grid rows count from 0 and records from 1, so row 4 is record 5. The searches write into
        // the dataset's current record, which must be the row of the button.
        RxMemoryData->setRecNo(i.row() + 1);
        (this->*(botao->second))(m_botaoCelula);
    });
    QAbstractItemModel* m = grdItens->model();
    // The same placement runs after a reset, a new layout, removed rows, another current cell,
    // scrolling and resized or moved columns. A new cause of movement needs its own connection
    // here.
    const auto reposiciona = [this] { posicionaBotaoCelula(); };
    ui::on(m, &QAbstractItemModel::modelReset, this, reposiciona);
    ui::on(m, &QAbstractItemModel::layoutChanged, this, reposiciona);
    ui::on(m, &QAbstractItemModel::rowsRemoved, this, reposiciona);
    ui::on(grdItens->selectionModel(), &QItemSelectionModel::currentChanged, this, reposiciona);
    ui::on(grdItens->horizontalScrollBar(), &QScrollBar::valueChanged, this, reposiciona);
    ui::on(grdItens->verticalScrollBar(), &QScrollBar::valueChanged, this, reposiciona);
    ui::on(grdItens->horizontalHeader(), &QHeaderView::sectionResized, this, reposiciona);
    ui::on(grdItens->horizontalHeader(), &QHeaderView::sectionMoved, this, reposiciona);
    // F3 in a PARA cell: its search.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), grdItens, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The shortcut also works while a cell editor has the focus, as the editor is a child of the
    // grid. Columns outside this chain, including NotaRemessa, UnidadeMaterial and
    // CodigoAlmoxarifado, go to the general key handler.
    ui::on(f3, &QShortcut::activated, this, [this] {
        const QString campo = grdItens->columnFieldName(grdItens->currentIndex().column());
        if (campo == QLatin1String("CfopPara"))
            cxGrid1DBBandedTableView1Column8PropertiesButtonClick(grdItens);
        else if (campo == QLatin1String("IcmsPara"))
            cxGrid1DBBandedTableView1Column10PropertiesButtonClick(grdItens);
        else if (campo == QLatin1String("IpiPara"))
            cxGrid1DBBandedTableView1Column12PropertiesButtonClick(grdItens);
        else if (campo == QLatin1String("CofinsPara"))
            cxGrid1DBBandedTableView1Column14PropertiesButtonClick(grdItens);
        else if (campo == QLatin1String("ProdutoPara"))
            cxGrid1DBBandedTableView1Column2PropertiesButtonClick(grdItens);
        else
            cxGrid1DBBandedTableView1EditKeyDown(Qt::Key_F3);
    });
}

// ---- the allowed CFOPs ----

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::fornecedorEmitenteUF(double& codigo)
{
    // The state is the return value and the supplier code comes back through codigo. An issuer
    // that is not registered gives 0 and an empty state.
    db::Query q(this);
    q.setSql(kSqlFornecedorCgc);
    // Bound as a string so that leading zeros of the CNPJ count in the comparison.
    q.paramByName(QStringLiteral("CGC")).setDataType(db::DataType::String);
    q.paramByName(QStringLiteral("CGC")).setAsString(CNPJEmitente);
    q.open();
    codigo = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("UF")).asString();
}

// The entry CFOPs of the supplier's direction ('DE' in the company's state,
// 'FE' otherwise), every one for a supplier in "RO".
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sqlListaGeralCFOP(double codigo, const QString& uf,
                                                                   db::Params& parametros)
{
    QString sql = S("SELECT /*PRG 1766*/ CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\""
                    " FROM KORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'");
    // The state "RO" lifts the direction only when the generation has cfopLivreRO set. The two
    // parameters are added together with the condition that uses them, so otherwise parametros
    // stays as it came.
    if (uf != QLatin1String("RO") || !geracao.cfopLivreRO) {
        // If the supplier is not found, its state is null, the comparison is not true and the CASE
        // falls to 'FE'.
        sql += QStringLiteral(
            " AND TIPO_NATUREZA = CASE WHEN (SELECT UF FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"
            " = (SELECT UF FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA) THEN 'DE' ELSE 'FE' END");
        parametros.add(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo);
        parametros.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    }
    // The statement ends inside its WHERE clause; callers append either a further condition or the
    // ORDER BY.
    return sql;
}

// Prepares the CFOP list for the current record from the first digit of CfopDe, leaving the result
// in ExisteRegraNFE and SQLRegraCFOPNFE. Callers read SQLRegraCFOPNFE only while ExisteRegraNFE is
// true and otherwise use the general list.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::montaSQLRegraCFOP()
{
    const QString de = numeroComoTexto(RxMemoryData->fieldByName(QStringLiteral("CfopDe")).asString());
    // A generation that goes by the states has no digit rule, so callers fall back to
    // sqlListaGeralCFOP.
    if (geracao.cfopPelosEstados) {
        ExisteRegraNFE = false;
        return;
    }
    if (vEspecieXML != QLatin1String("NFe") && !geracao.cfopCTePorDigito)
        return;
    const QChar primeiro = de.isEmpty() ? QChar() : de.at(0);
    // The issuer's exit digit becomes the entry digit: 5102 leads to codes starting with 1, 6102
    // to 2 and 7102 to 3.
    QChar entrada;
    if (primeiro == QLatin1Char('5'))
        entrada = QLatin1Char('1');
    else if (primeiro == QLatin1Char('6'))
        entrada = QLatin1Char('2');
    else if (primeiro == QLatin1Char('7'))
        entrada = QLatin1Char('3');
    // An empty CfopDe or another first digit gives no direction, and the general list applies.
    if (entrada.isNull()) {
        ExisteRegraNFE = false;
        return;
    }
    ExisteRegraNFE = true;
    // The direction's digit is fixed text of ours, never input.
    SQLRegraCFOPNFE = S("SELECT /*PRG 1766*/ CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\""
                        " FROM KORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'"
                        " AND SUBSTR(CODIGO_NATUREZA_OPERACAO::text, 1, 1) = '")
                      + entrada + QStringLiteral("'");
}

// Picks the message that explains a CFOP already found invalid: the direction comes from the first
// digit of CfopDe or, for other documents, from comparing the two states. It must be called with
// the refused record current.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaCFOP()
{
    db::MemTable& t = *RxMemoryData;
    const QString de = numeroComoTexto(t.fieldByName(QStringLiteral("CfopDe")).asString());
    const QString cfop = t.fieldByName(QStringLiteral("CfopPara")).asString();
    const QString para = numeroComoTexto(cfop);
    const auto comeca = [](const QString& s, char c) { return s.startsWith(QLatin1Char(c)); };
    // The box of an older screen names no document in front.
    const auto recusaCfop = [&](const char* uso) {
        // The message shows the code as typed, while the comparisons below use its normalised
        // form.
        const QString m = mensagemCfop(nNF, cfop, uso);
        // With nNF "4512" the text starts with "4512 - ", seven characters, and mid(4 + 3) leaves
        // the message from "O CFOP" on.
        recusa(m, m.mid(nNF.size() + 3), ui::MsgType::Warning, QString());
    };
    if (vEspecieXML == QLatin1String("NFe") || geracao.cfopCTePorDigito) {
        // A CfopDe of 5102 with a CfopPara of 2102 is refused here, while 1102 raises no
        // objection.
        if (comeca(de, '5') && !comeca(para, '1'))
            recusaCfop("Dentro do Estado");
        if (comeca(de, '6') && !comeca(para, '2'))
            recusaCfop("Fora do Estado");
        if (comeca(de, '7') && !comeca(para, '3'))
            recusaCfop("em Exportação");
        // The states are compared only for documents whose direction is not read from the digit.
        return;
    }
    // A recipient in "RO" is exempt from this in-state message but not from the out-of-state one
    // below.
    if (UF == UfDestinatario && !comeca(para, '1') && UfDestinatario != QLatin1String("RO"))
        recusaCfop("Dentro do Estado");
    if (UF != UfDestinatario && !comeca(para, '2'))
        recusaCfop("Fora do Estado");
}

// ---- the code checks ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate(db::Field& Sender)
{
    // With Confere off, the code is stored without a query and no IPI default is set.
    if (!Confere)
        return;
    // Must come before ExisteRegraNFE is read, because the rule depends on the CfopDe of the
    // current record.
    montaSQLRegraCFOP();
    double codigo = 0;
    const QString uf = fornecedorEmitenteUF(codigo);
    db::Params ps;
    QString sql = ExisteRegraNFE ? SQLRegraCFOPNFE : sqlListaGeralCFOP(codigo, uf, ps);
    sql += kCondicaoCfop;
    db::Query q(this);
    q.setSql(sql);
    // ps has values only when the general list added its parameters; with the digit rule it is
    // empty and only the code itself is bound.
    q.params().assignValues(ps);
    q.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setDataType(db::DataType::String);
    q.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsString(Sender.asString());
    q.open();
    // An empty code finds no row either but is accepted, so the field can be cleared.
    if (q.isEmpty() && !Sender.asString().isEmpty()) {
        if (geracao.cfopPelosEstados)
            recusa(S("CFOP inválido."), S("CFOP inválido."), ui::MsgType::Information, QStringLiteral("CFOP"));
        // The direction's message is tried before the general one, which also covers codes that
        // are not registered at all.
        validaCFOP();
        recusa(S("CFOP Inválido, ou não cadastrado!"), S("CFOP Inválido, ou não cadastrado!"), ui::MsgType::Warning,
               QString());
    }
    // An empty code gets here as well and is passed on as it is.
    if (geracao.cfopPelosEstados)
        ipiPadraoDaCfop(Sender.asString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate(db::Field& Sender)
{
    // An empty code is accepted without asking the database.
    if (!Confere || Sender.asString().isEmpty())
        return;
    bool achou = false;
    db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                               " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
          {{"CODIGO", Sender.asString()}}, &achou);
    if (!achou)
        recusa(S("ICMS inválido."), nNF + S(" - ICMS inválido."), ui::MsgType::Information, QStringLiteral("ICMS"));
}

// Unlike the ICMS check, only codes registered for entry (OPERACAO 'E') are accepted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate(db::Field& Sender)
{
    if (!Confere || Sender.asString().isEmpty())
        return;
    bool achou = false;
    db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                               " WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'"),
          {{"CODIGO", Sender.asString()}}, &achou);
    if (!achou)
        recusa(S("IPI inválido."), nNF + S(" - IPI inválido."), ui::MsgType::Information, QStringLiteral("IPI"));
}

// Checks the one code that stands for PIS and COFINS together and, where the generation has
// padraoPisCofins, fills both rates and their missing bases from it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(db::Field& Sender)
{
    if (!Confere)
        return;
    db::Query q(this);
    // The non-cumulative rate first, whatever the company's regime.
    q.setSql(QStringLiteral(
        "SELECT /*PRG 1766*/ COALESCE(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO,"
        "   CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END) ALIQ_PIS,"
        " COALESCE(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO,"
        "   CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END) ALIQ_COFINS"
        "  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO AND OPERACAO = 'E'"));
    // In the statement above, a code without registered rates yields NULL when its taxation type
    // is 1 and 0 for the other types. The difference matters in aplica: NULL leaves the rate
    // alone, 0 overwrites it.
    q.paramByName(QStringLiteral("CODIGO")).setDataType(db::DataType::String);
    q.paramByName(QStringLiteral("CODIGO")).setAsString(Sender.asString());
    q.open();
    if (q.isEmpty()) {
        if (!Sender.asString().isEmpty())
            recusa(S("PIS/Cofins inválido."), nNF + S(" - PIS/Cofins inválido."), ui::MsgType::Information,
                   QStringLiteral("PIS/Cofins"));
        // An empty code ends here quietly, leaving the rates and bases as they are.
        return;
    }
    // An older screen only checks that the code exists.
    if (!geracao.padraoPisCofins)
        return;
    db::MemTable& t = *RxMemoryData;
    const auto aplica = [&](const char* aliq, const char* campoAliq, const char* campoBase) {
        const db::Field& a = q.fieldByName(QLatin1String(aliq));
        if (a.isNull())
            return;
        t.fieldByName(QLatin1String(campoAliq)).setAsFloat(a.asFloat());
        // Only a missing base is filled, and only for a positive rate. With a rate of 1.65, a base
        // of 0 and a net value of 200 the base becomes 200; a base of 150 would stay.
        if (t.fieldByName(QLatin1String(campoBase)).asFloat() == 0 && t.fieldByName(QLatin1String(campoAliq)).asFloat() > 0)
            t.fieldByName(QLatin1String(campoBase)).setAsFloat(t.fieldByName(QStringLiteral("ProdutoValorLiquido")).asFloat());
    };
    aplica("ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS");
    aplica("ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins");
}

// Sets whether the ICMS rate can be typed. The read-only flag belongs to the whole column, so the
// code changed last decides it for all rows.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange(db::Field& Sender)
{
    const QString coluna = QStringLiteral("AliquotaIcms");
    if (vEspecieXML == QLatin1String("NFe")) {
        // The rate of an NFe is locked whatever the code; its visibility is passed back unchanged.
        defineColuna(coluna, true, colunaVisivel(coluna));
        return;
    }
    const QString tipo = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO::text"
                                                    " FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                               {{"CODIGO", Sender.asString()}})
                             .toString();
    // Only type 1 keeps a rate. An unknown or cleared code gives an empty type, so its rate is set
    // to zero and the column locked.
    if (tipo != QLatin1String("1"))
        RxMemoryData->fieldByName(coluna).setAsFloat(0);
    defineColuna(coluna, tipo != QLatin1String("1"), colunaVisivel(coluna));
}

// Works like the ICMS handler for the IPI rate, but it does nothing with Confere off and looks the
// code up among entry codes only.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange(db::Field& Sender)
{
    if (!Confere)
        return;
    bool achou = false;
    const QString tipo = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO::text"
                                                    " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                                                    " WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'"),
                               {{"CODIGO", Sender.asString()}}, &achou)
                             .toString();
    // achou tells a missing code from one whose type is null; an empty code goes on and is handled
    // as not taxed.
    if (!achou && !Sender.asString().isEmpty())
        recusa(S("IPI inválido."), nNF + S(" - IPI inválido."), ui::MsgType::Information, QStringLiteral("IPI"));
    const QString coluna = QStringLiteral("AliquotaIPI");
    if (vEspecieXML == QLatin1String("NFe")) {
        defineColuna(coluna, true, colunaVisivel(coluna));
        return;
    }
    if (tipo != QLatin1String("1"))
        RxMemoryData->fieldByName(coluna).setAsFloat(0);
    defineColuna(coluna, tipo != QLatin1String("1"), colunaVisivel(coluna));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(db::Field& Sender)
{
    const QString pis = QStringLiteral("AliquotaPis"), cofins = QStringLiteral("AliquotaCofins");
    // For an NFe both rates stay locked and keep their values unless the permission below opens
    // them.
    bool leitura = true;
    if (vEspecieXML != QLatin1String("NFe")) {
        const QString tipo = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO::text"
                                                        " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                                        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"
                                                        " ORDER BY OPERACAO"),
                                   {{"CODIGO", Sender.asString()}})
                                 .toString();
        leitura = tipo != QLatin1String("1");
        // Both rates are cleared before the columns are locked, because the user could no longer
        // correct a value left behind.
        if (leitura) {
            RxMemoryData->fieldByName(cofins).setAsFloat(0);
            RxMemoryData->fieldByName(pis).setAsFloat(0);
        }
    }
    // The permission opens both columns for any document, but zeros already written above stay
    // until someone types a rate.
    if (permiteAlterarAliqPISCOFINS)
        leitura = false;
    defineColuna(pis, leitura, colunaVisivel(pis));
    defineColuna(cofins, leitura, colunaVisivel(cofins));
}

// Allows a reduction only beside ICMS code 020 or 070 in the current record. The codes are
// compared as exact text, so "20" is refused.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(
    const QString& DisplayValue)
{
    // An empty cell is accepted, which lets the user remove a reduction whatever the ICMS code.
    if (DisplayValue.trimmed().isEmpty())
        return;
    const QString icms = RxMemoryData->fieldByName(QStringLiteral("IcmsPara")).asString();
    QString erro;
    if (icms.isEmpty())
        erro = S("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
    else if (icms != QLatin1String("020") && icms != QLatin1String("070"))
        erro = S("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    if (erro.isEmpty())
        return;
    // An automatic import has no one to answer a message box, so the text travels as an exception
    // and the record stays untouched.
    if (ImportacaoNotaEntrada::atual().vImportacaoAutomatica)
        throw std::runtime_error(erro.toStdString());
    ui::Dialogs::instance().error(erro);
    // The reduction is cleared and the cursor put on the ICMS cell of the same record, where the
    // correction starts. Records count from 1 and rows from 0, hence the minus one below.
    RxMemoryData->fieldByName(QStringLiteral("ReducaoIcms")).clear();
    const int coluna = colunaDe(QStringLiteral("IcmsPara"));
    grdItens->setCurrentIndex(grdItens->model()->index(RxMemoryData->recNo() - 1, coluna));
    grdItens->setFocus();
    ui::Abort();
}

// ---- the searches ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::abrePesquisa(const QString& SQL, QVariant& resultado, int campoPadrao,
                                                            const db::Params& parametros)
{
    // The search form is made at first use and then shared by later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(SQL, 1, campoPadrao, 3, pgWordSearch, {}, parametros);
    // A cancelled search becomes an empty string, so callers only need to test for empty text.
    resultado = v.isNull() || !v.isValid() ? QVariant(QString()) : v;
}

// Runs the search numbered tipo and returns the chosen code through valorEscolhido. Types 1 to 4
// are the tax codes built here; the rest come from PesquisaMaterial.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaColunaGrade(int tipo, QString& valorEscolhido)
{
    // Cleared first, so each early return below reads as nothing chosen.
    valorEscolhido.clear();
    QString sql;
    db::Params ps;
    switch (tipo) {
    case 1: {
        // The supplier of the issuer's entity, its state.
        db::Query q(this);
        q.setSql(kSqlFornecedorEntidade);
        q.paramByName(QStringLiteral("CGC")).setDataType(db::DataType::String);
        q.paramByName(QStringLiteral("CGC")).setAsString(CNPJEmitente);
        q.open();
        const double codigo = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
        const QString uf = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("UF")).asString();
        montaSQLRegraCFOP();
        // Built like the list in RxMemoryDataCfopParaValidate, with an order at the end in place
        // of the condition on a single code. The digit rule again wins over the general list.
        sql = ExisteRegraNFE ? SQLRegraCFOPNFE : sqlListaGeralCFOP(codigo, uf, ps);
        sql += QStringLiteral(" ORDER BY 1");
        break;
    }
    case 2:
        sql = S("SELECT /*PRG 1766*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\""
                " FROM KORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1");
        break;
    case 3:
        sql = S("SELECT /*PRG 1766*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\""
                " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' ORDER BY 1");
        break;
    case 4:
        sql = S("SELECT /*PRG 1766*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\""
                " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' ORDER BY 1");
        break;
    default: {
        // The material, stock, supplier, account, cost-object and remittance searches.
        if (geracao.pesquisasAteSete && tipo > 7)
            return;
        // Fills sql and ps by reference and returns the default search column; 0 means there is no
        // search for this type, and nothing opens.
        const int padrao = xml_import::PesquisaMaterial(*this, tipo, sql, ps);
        if (padrao == 0)
            return;
        QVariant r;
        // Generations limited to seven searches use column 2 whatever default came back.
        abrePesquisa(sql, r, geracao.pesquisasAteSete ? 2 : padrao, ps);
        valorEscolhido = r.toString();
        return;
    }
    }
    QVariant r;
    abrePesquisa(sql, r, 2, ps);
    valorEscolhido = r.toString();
}

namespace {

// Shared path of the four tax-code buttons: search, then write the choice into the current record.
// The caller must have made the right record current.
void buscaCodigo(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t, int tipo, const char* campo)
{
    // The rules give the codes while they are on.
    if (t.vImpostoEntradaAutomatico)
        ui::Abort();
    QString codigo;
    t.pesquisaColunaGrade(tipo, codigo);
    // Nothing chosen leaves the record unopened and its old code in place.
    if (codigo.isEmpty())
        return;
    db::MemTable& m = *t.RxMemoryData;
    // A record already being edited or inserted is continued, keeping what was entered in it.
    if (m.state() == db::DatasetState::Browse)
        m.edit();
    // Written through the field, where ligaCodigosFiscais attached the check and the rate handler
    // for the code.
    m.fieldByName(QLatin1String(campo)).setAsString(codigo);
    m.post();
}

} // namespace

// In this and the next three handlers the number picks the case in pesquisaColunaGrade and the
// name picks the field written. The two must match, or a code from one table would land in
// another's column.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(QObject*)
{
    buscaCodigo(*this, 1, "CfopPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(QObject*)
{
    buscaCodigo(*this, 2, "IcmsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(QObject*)
{
    buscaCodigo(*this, 3, "IpiPara");
}

// There is no separate PIS search: the code stored in CofinsPara governs both the PIS and the
// COFINS rate.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(QObject*)
{
    buscaCodigo(*this, 4, "CofinsPara");
}

} // namespace korva

/*
 * Splits an incoming invoice's value into cost lines, each with a commitment, a cost object and an
 * accounting account, and keeps the commitment and cost object of the header itself. The header
 * row belongs to the list's query, so methods read the invoice key from there, save the header
 * first, and then let the database add up or generate lines from what is stored. Add, modify and
 * delete pass through permission and state checks to the line editor, whose posts come back to the
 * BeforePost handler here for validation. Each change ends in reabre, which reads lines and totals
 * again. The totals in turn decide whether the title buttons of the same tab are usable, because
 * titles wait until nothing is left to distribute.
 */
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"

#include "inbound/detail/AbaDetalhe.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/custo/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace korva {

namespace {

// Writes a key as plain digits for use inside SQL text and lookups. The default number format
// would turn 1234567 into 1.23457e+06, which no longer names the same record; with 'f' and no
// decimals it stays 1234567. A fraction would be rounded, so this is for whole codes, not for
// amounts.
QString numero(double v)
{
    return QString::number(v, 'f', 0);
}

// The joins are outer joins so that a line missing its commitment, cost object or account still
// shows in the grid. CONTA and the descriptions come from the joined tables: they are there to be
// shown and checked, and the insert and update statements below don't write them.
const char* const kSqlDistribuicao = R"sql(SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA,
       C.CODIGO_OBJETO_CUSTO, C.CODIGO_EMPENHO, C.CODIGO_CONTA_CONTABIL, C.VALOR, C.ORIGEM,
       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA
  FROM KORVA_MAT.NOTA_ENTRADA_CUSTO C
  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY C.ID_NOTA_ENTRADA_CUSTO)sql";

const char* const kInsereDistribuicao = R"sql(INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_CONTA_CONTABIL,
        :VALOR, :ORIGEM))sql";

// ORIGEM and the invoice key are left out on purpose of the SET list's reach: a modified line
// keeps the origin and the invoice it was inserted with. The row is found through the OLD_
// parameter of its key.
const char* const kModificaDistribuicao = R"sql(UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_CUSTO
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO)sql";

const char* const kExcluiDistribuicao = R"sql(DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_CUSTO
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO)sql";

// The outer join gives one row even for an invoice without lines. With VALOR_TOTAL 1000 and lines
// of 300 and 200 the result is 500 distributed and 500 to distribute; with no lines it is 0 and
// 1000. Only an invoice that isn't stored gives no row, which is why readers test isEmpty. Lines
// still pending on the client are not part of the sum.
const char* const kSqlTotal = R"sql(SELECT /*PRG #1754*/ NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,
       N.VALOR_TOTAL - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR
  FROM KORVA_MAT.NOTA_ENTRADA N
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA_CUSTO C ON C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 GROUP BY N.VALOR_TOTAL)sql";

// Returns a row when the items of the invoice carry a distribution for the same commitment, which
// means the line has to be changed through the item. A line without a commitment matches nothing
// here, since NULL never equals NULL in SQL.
const char* const kValidaAlteracao = R"sql(SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO
  FROM KORVA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EXISTS (SELECT 1 FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA I
                WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_EMPENHO = C.CODIGO_EMPENHO))sql";

// The accounts of the invoice's company or of a company it is a branch of.
const char* const kEscopo = "(%1.CODIGO_EMPRESA = %2 OR %1.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                            " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %2))";

// Runs a read on the default session with named values. A QString is bound as text and everything
// else as a float, so integers and doubles can be passed alike; a date would need a case of its
// own.
db::Result le(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return db::Session::defaultSession()->exec(sql, p);
}

// An inserted header counts as being edited too; testing for Edit alone would make callers call
// edit() on a new invoice.
bool editando(const db::Dataset& d)
{
    return d.state() == db::DatasetState::Edit || d.state() == db::DatasetState::Insert;
}

} // namespace

// The order matters. The queries and data sources come first because the grid binds to them,
// montaGrupo takes the commitment's label out of the top panel before montaContabil places it in
// its tab, and the line editor is created last because it receives this object with its queries
// and controls in place.
TF_Nota_Entrada_Custo::TF_Nota_Entrada_Custo(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo,
                                             QWidget* contabil)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Custo"));
    Q_DistribuicaoCusto = new db::Query(this);
    Q_DistribuicaoCusto->setObjectName(QStringLiteral("Q_DistribuicaoCusto"));
    Q_DistribuicaoCusto->setSql(S(kSqlDistribuicao));
    // Posted lines stay in the dataset's cache until the updates are applied, and the three
    // statements set below are what writes them then. The SELECT joins four tables, so the target
    // table and its columns have to be spelled out.
    Q_DistribuicaoCusto->setCachedUpdates(true);
    Q_DistribuicaoCusto->updateSql().insertSQL = QStringList{S(kInsereDistribuicao)};
    Q_DistribuicaoCusto->updateSql().modifySQL = QStringList{S(kModificaDistribuicao)};
    Q_DistribuicaoCusto->updateSql().deleteSQL = QStringList{S(kExcluiDistribuicao)};
    // The handlers capture this, and the queries are children of this object, so they don't
    // outlive what they call.
    Q_DistribuicaoCusto->afterOpen = [this](db::Dataset& d) { Q_DistribuicaoCustoAfterOpen(d); };
    Q_DistribuicaoCusto->afterInsert = [this](db::Dataset& d) { Q_DistribuicaoCustoAfterInsert(d); };
    Q_DistribuicaoCusto->beforePost = [this](db::Dataset& d) { Q_DistribuicaoCustoBeforePost(d); };
    Q_DistribuicaoCusto->afterScroll = [this](db::Dataset& d) { Q_DistribuicaoCustoAfterScroll(d); };
    DS_DistribuicaoCusto = new ui::DataSource(Q_DistribuicaoCusto, this);
    Q_Total_Custo = new db::Query(this);
    Q_Total_Custo->setObjectName(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo->setSql(S(kSqlTotal));
    Q_Total_Custo->afterOpen = [this](db::Dataset& d) { Q_Total_CustoAfterOpen(d); };
    DS_Total_Custo = new ui::DataSource(Q_Total_Custo, this);
    Q_VerificaNotasReferenciadas = new db::Query(this);
    Q_VerificaNotasReferenciadas->setObjectName(QStringLiteral("Q_VerificaNotasReferenciadas"));
    Q_VerificaNotasReferenciadas->setSql(
        S("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA__VERIFICANOTAREFERENCIADA(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))"
          " REFERENCIADA"));
    Q_validaAlteracaoDistribuicao = new db::Query(this);
    Q_validaAlteracaoDistribuicao->setObjectName(QStringLiteral("Q_validaAlteracaoDistribuicao"));
    Q_validaAlteracaoDistribuicao->setSql(S(kValidaAlteracao));
    // configuraPlano tests this pointer and is called from montaGrupo, before montaContabil gives
    // it a value. Without the null here that test would read an uninitialised pointer.
    L_Empenho = nullptr;
    montaGrupo(grupo);
    montaContabil(contabil);
    Linha = new TF_Nota_Entrada_Detalhe_Custo_Novo(detalhe, *this);
}

TF_Nota_Entrada_Custo::~TF_Nota_Entrada_Custo() = default;

// Builds the apportionment bar, the grid with its buttons and the totals line inside the existing
// group. The group must already have a QVBoxLayout and its top panel a QHBoxLayout, since the new
// widgets are added to those.
void TF_Nota_Entrada_Custo::montaGrupo(QGroupBox* grupo)
{
    auto* v = qobject_cast<QVBoxLayout*>(grupo->layout());
    // The group's top panel holds the apportionment table; the commitment's
    // label goes to the "Contábil" tab with its field.
    pnTabelaRateio = m_detalhe.pnDistribuicaoFinanceiraTopo;
    auto* t = qobject_cast<QHBoxLayout*>(pnTabelaRateio->layout());
    // This only takes the label out of the layout; it remains a child of the panel until
    // montaContabil gives it a new parent.
    t->removeWidget(m_detalhe.L_Empenho);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(new QLabel(QStringLiteral("Tabela de Rateio"), pnTabelaRateio));
    Edit2 = new QLineEdit(pnTabelaRateio);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(70);
    // The table's code is a number.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}")), Edit2));
    t->addWidget(Edit2);
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("..."), pnTabelaRateio);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    t->addWidget(SpeedButton2);
    Label39 = new QLabel(pnTabelaRateio);
    Label39->setObjectName(QStringLiteral("Label39"));
    t->addWidget(Label39, 1);
    SpeedButton3 = new ui::SpeedButton(QStringLiteral("Aplicar"), pnTabelaRateio);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(S("Incluir a Distribuição Financeira com base na Tabela de Rateio"));
    t->addWidget(SpeedButton3);

    view_DistribuicaoCusto = new ui::DBTableView(grupo);
    view_DistribuicaoCusto->setObjectName(QStringLiteral("view_DistribuicaoCusto"));
    view_DistribuicaoCusto->setDataSource(DS_DistribuicaoCusto);
    view_DistribuicaoCusto->setReadOnly(true);
    // Starts with the titles of the separate chart so that the grid has columns from the
    // beginning. A later call with true replaces them all and also retitles the label, which isn't
    // set yet at this point.
    configuraPlano(false);
    v->addLayout(nota_entrada::GradeComBotoes(grupo, view_DistribuicaoCusto,
                                              {"b_AdicionaCusto", "b_ModificaCusto", "b_ExcluiCusto"},
                                              {&b_AdicionaCusto, &b_ModificaCusto, &b_ExcluiCusto}),
                 1);

    auto* rodape = new QHBoxLayout;
    // Adds a caption and an empty value label to the footer. The object name is set on the value
    // label, the one Q_Total_CustoAfterOpen fills in.
    const auto total = [grupo, rodape](const char* titulo, const char* nome) {
        rodape->addWidget(new QLabel(S(titulo), grupo));
        auto* l = new QLabel(grupo);
        l->setObjectName(QLatin1String(nome));
        rodape->addWidget(l);
        return l;
    };
    lblValorNota = total("Valor Nota", "lblValorNota");
    lblDistribuido = total("Distribuído", "lblDistribuido");
    lblADistribuir = total("A Distribuir", "lblADistribuir");
    rodape->addStretch(1);
    v->addLayout(rodape);

    PopupMenu8 = nota_entrada::MenuDaGrade(view_DistribuicaoCusto,
                                           {{"MenuItem2", "Adiciona", Qt::Key_Insert},
                                            {"MenuItem4", "Modifica", Qt::Key_Return},
                                            {"MenuItem5", "Exclui", Qt::CTRL | Qt::Key_Delete}},
                                           {&MenuItem2, &MenuItem4, &MenuItem5});
    PopupMenu8->setObjectName(QStringLiteral("PopupMenu8"));
    // Menu entries and the double click go through the button's click(), which does nothing while
    // the button is disabled. The button's state therefore governs every way into the action, and
    // a new shortcut should take the same path.
    ui::on(MenuItem2, &QAction::triggered, this, [this] { b_AdicionaCusto->click(); });
    ui::on(MenuItem4, &QAction::triggered, this, [this] { b_ModificaCusto->click(); });
    ui::on(MenuItem5, &QAction::triggered, this, [this] { b_ExcluiCusto->click(); });
    ui::on(view_DistribuicaoCusto, &QAbstractItemView::doubleClicked, this, [this] { b_ModificaCusto->click(); });
    ui::on(b_AdicionaCusto, &QAbstractButton::clicked, this, [this] { b_AdicionaCustoClick(); });
    ui::on(b_ModificaCusto, &QAbstractButton::clicked, this, [this] { b_ModificaCustoClick(); });
    ui::on(b_ExcluiCusto, &QAbstractButton::clicked, this, [this] { b_ExcluiCustoClick(); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    // editingFinished comes with Enter or loss of focus, and only when the validator accepts the
    // text. The pattern accepts an empty field, so clearing the code also reaches Edit2Exit and
    // clears the description.
    ui::on(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    ui::ligaTeclaBusca(Edit2, SpeedButton2);
}

// Builds the header's fields. They are bound to the list's data source, so what is typed goes into
// the invoice row itself and is saved with it by the detail's Grava, not by the cached updates of
// the cost lines.
void TF_Nota_Entrada_Custo::montaContabil(QWidget* contabil)
{
    ui::DataSource* ds = m_detalhe.Lista->DS_Nota_Entrada;
    auto* g = new QGridLayout(contabil);
    // A read-only field shows a description and takes no focus, so the Tab key goes from code to
    // code. The fixed width is for the editable codes alone; the descriptions stretch with column
    // 3.
    const auto edit = [contabil, ds](const char* nome, const char* campo, bool leitura) {
        auto* e = new ui::DBEdit(contabil);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        } else {
            e->setFixedWidth(90);
        }
        return e;
    };
    // From here on configuraPlano can rename this label, so that it reads as an account or as a
    // commitment according to the chart in use.
    L_Empenho = m_detalhe.L_Empenho;
    L_Empenho->setParent(contabil);
    g->addWidget(L_Empenho, 0, 0);
    DBEdit23 = edit("DBEdit23", "CODIGO_EMPENHO", false);
    g->addWidget(DBEdit23, 0, 1);
    b_empenho = new ui::SpeedButton(QStringLiteral("..."), contabil);
    b_empenho->setObjectName(QStringLiteral("b_empenho"));
    g->addWidget(b_empenho, 0, 2);
    DBText_Empenho = edit("DBText_Empenho", "DESCRICAO_EMPENHO", true);
    g->addWidget(DBText_Empenho, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Código Objeto Custo"), contabil), 1, 0);
    DBEdit24 = edit("DBEdit24", "CODIGO_OBJETO_CUSTO", false);
    g->addWidget(DBEdit24, 1, 1);
    b_objeto_custo = new ui::SpeedButton(QStringLiteral("..."), contabil);
    b_objeto_custo->setObjectName(QStringLiteral("b_objeto_custo"));
    g->addWidget(b_objeto_custo, 1, 2);
    DBText_ObjetoCusto = edit("DBText_ObjetoCusto", "DESCRICAO_OBJETO_CUSTO", true);
    g->addWidget(DBText_ObjetoCusto, 1, 3);
    g->setColumnStretch(3, 1);
    DBEdit23->onExit = [this](QObject* s) { DBEdit23Exit(s); };
    DBEdit24->onExit = [this](QObject* s) { DBEdit24Exit(s); };
    ui::on(b_empenho, &QAbstractButton::clicked, this, [this] { b_empenhoClick(); });
    ui::on(b_objeto_custo, &QAbstractButton::clicked, this, [this] { b_objeto_custoClick(); });
    ui::ligaTeclaBusca(DBEdit23, b_empenho, true);
    ui::ligaTeclaBusca(DBEdit24, b_objeto_custo, true);
}

// The query is the list's own and not a copy: when it moves to another row, all that is read here
// is about another invoice, while the cost queries keep the old one until reabre runs.
db::Query& TF_Nota_Entrada_Custo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

QVariant TF_Nota_Entrada_Custo::nota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

QVariant TF_Nota_Entrada_Custo::empresa() const
{
    return Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

// Rebuilds the grid's columns for the chart in use. In the unified chart the commitment's code is
// the account's number, as the joins of CC.CONTA with CODIGO_EMPENHO show, so the first pair of
// columns is titled as the account and the separate account pair is hidden to avoid showing it
// twice.
void TF_Nota_Entrada_Custo::configuraPlano(bool unificado)
{
    QList<ui::DatasetModel::Column> cs;
    const auto coluna = [&cs](const char* campo, const QString& titulo, int largura, bool visivel = true) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = titulo;
        c.readOnly = true;
        c.width = largura;
        c.visible = visivel;
        cs << c;
    };
    coluna("CODIGO_EMPENHO", S("Cód."), 70);
    coluna("DESCRICAO_EMPENHO", unificado ? S("Conta Contábil") : S("Empenho"), 220);
    coluna("CODIGO_OBJETO_CUSTO", S("Cód."), 60);
    coluna("DESCRICAO_OBJETO_CUSTO", S("Objeto Custo"), 200);
    coluna("CONTA", S("Cód."), 70, !unificado);
    coluna("DESCRICAO_CONTA_CONTABIL", S("Conta Contábil"), 200, !unificado);
    coluna("VALOR", S("Valor"), 100);
    view_DistribuicaoCusto->setColumns(cs);
    if (L_Empenho)
        L_Empenho->setText(unificado ? S("Conta Contábil") : S("Empenho"));
}

// Answers 0 while the query is closed or empty, which makes restricaoReferencias add no condition.
// reabreReferenciadas has to run for the current invoice before the answer says anything about it.
int TF_Nota_Entrada_Custo::referenciada() const
{
    if (!Q_VerificaNotasReferenciadas->active() || Q_VerificaNotasReferenciadas->isEmpty())
        return 0;
    return int(Q_VerificaNotasReferenciadas->fieldByName(QStringLiteral("REFERENCIADA")).asFloat());
}

void TF_Nota_Entrada_Custo::reabreReferenciadas()
{
    Q_VerificaNotasReferenciadas->close();
    Q_VerificaNotasReferenciadas->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_VerificaNotasReferenciadas->open();
}

// Gives a condition to append to a WHERE that already has content, as it starts with AND. Alias
// must be the name the outer query gives to CONTA_CONTABIL. For invoice 500 and alias CC, case 1
// compares RD.SEQUENCIAL_NOTA_ENTRADA with 500 and RC.CODIGO_CONTA_CONTABIL with
// CC.CODIGO_CONTA_CONTABIL.
QString TF_Nota_Entrada_Custo::restricaoReferencias(const QString& Alias) const
{
    const QString chave = numero(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
    switch (referenciada()) {
    // Allows the accounts already used in the cost lines of the invoices this one is related to.
    case 1:
        return S(" AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS RD"
                 " JOIN KORVA_MAT.NOTA_ENTRADA_CUSTO RC ON RC.SEQUENCIAL_NOTA_ENTRADA = RD.NOTA_ENTRADA_RELACIONADA"
                 " WHERE RD.SEQUENCIAL_NOTA_ENTRADA = %1 AND RC.CODIGO_CONTA_CONTABIL = %2.CODIGO_CONTA_CONTABIL)")
            .arg(chave, Alias);
    // Allows the accounts that the invoice's company has set as stock expense account for the
    // family and group of the materials among the items.
    case 2:
        return S(" AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA RI"
                 " JOIN KORVA_MAT.MATERIAL RM ON RM.CODIGO_MATERIAL = RI.CODIGO_MATERIAL"
                 " JOIN KORVA_MAT.GRUPO_CONTA_CONTABIL RG ON RG.CODIGO_FAMILIA = RM.CODIGO_FAMILIA"
                 " AND RG.CODIGO_GRUPO = RM.CODIGO_GRUPO AND RG.CODIGO_EMPRESA = %3"
                 " WHERE RI.SEQUENCIAL_NOTA_ENTRADA = %1 AND RG.CONTA_DESPESA_ESTOQUE = %2.CODIGO_CONTA_CONTABIL)")
            .arg(chave, Alias, numero(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()));
    default:
        return {};
    }
}

// True when the configured start date exists, the invoice has an entry date, and that date is not
// earlier than the start. With a start on the 10th, an entry at midnight of the 10th applies and
// one on the 9th doesn't. A missing value on either side means no distribution.
bool TF_Nota_Entrada_Custo::distribuicaoAplica() const
{
    const QVariant corte = BuscaConfig(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    const db::Field& entrada = Nota().fieldByName(QStringLiteral("DATA_ENTRADA"));
    return !corte.isNull() && !corte.toString().isEmpty() && !entrada.isNull()
           && corte.toDateTime() <= entrada.asDateTime();
}

// On insert the entry date can't be relied on yet, so a configured start date is enough to show
// the group. For an existing invoice the two dates are compared.
void TF_Nota_Entrada_Custo::exibeGrupo(bool inserindo)
{
    const QVariant corte = BuscaConfig(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    const bool mostra = inserindo ? !corte.isNull() && !corte.toString().isEmpty() : distribuicaoAplica();
    m_detalhe.GrCusto->setVisible(mostra);
}

// Reads everything again for the current invoice; the parameter is set while the query is closed
// so that open uses the new key. The total is reopened here and not left to the scroll handler,
// because that handler returns early for a closed invoice and its totals would stay those of the
// previous one.
void TF_Nota_Entrada_Custo::reabre()
{
    Q_DistribuicaoCusto->close();
    Q_DistribuicaoCusto->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_DistribuicaoCusto->open();
    reabreTotal();
    Q_DistribuicaoCustoAfterScroll(*Q_DistribuicaoCusto);
}

// Opening the query also runs Q_Total_CustoAfterOpen, so each call refreshes the footer labels and
// may switch the title buttons on or off.
void TF_Nota_Entrada_Custo::reabreTotal()
{
    Q_Total_Custo->close();
    Q_Total_Custo->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_Total_Custo->open();
}

// The header saved (a closed invoice is not) and kept in edit.
void TF_Nota_Entrada_Custo::gravaCabecalho()
{
    db::Query& n = Nota();
    // A header that isn't being edited is neither saved nor put in edit, so looking at an invoice
    // doesn't change its state.
    if (!editando(n))
        return;
    m_detalhe.Grava();
    // Saving may leave the row out of edit, and the user goes on typing in the same form.
    if (!editando(n))
        n.edit();
}

// Prepares the tab each time it is entered. The save comes first because the procedure below gets
// just the invoice's key and can't see values that are still in the form.
void TF_Nota_Entrada_Custo::abaAtivada()
{
    db::Query& n = Nota();
    if (n.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
        // Unlike gravaCabecalho, this puts the header in edit when it isn't, so an open invoice is
        // saved on every entry to the tab.
        if (!editando(n))
            n.edit();
        m_detalhe.Grava();
        if (!editando(n))
            n.edit();
    }
    // Evaluated after the save, so that the entry date the user has just changed decides whether
    // the group is shown and the procedure runs.
    const bool aplica = distribuicaoAplica();
    m_detalhe.GrCusto->setVisible(aplica);
    if (aplica) {
        // The header's own session is preferred, so the procedure works over the same connection
        // as the header; the default session is the fallback when the query has none.
        db::Session* s = n.session() ? n.session() : db::Session::defaultSession();
        s->transact([&] { s->call(QStringLiteral("KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_NOTA_FRETE"), {nota()}); });
    }
    // Comes after the transaction so that the grid shows what the procedure wrote.
    reabre();
}

void TF_Nota_Entrada_Custo::ativaDesativaTela(bool Ativa)
{
    HabilitaControles(m_detalhe.GrCusto, Ativa);
    HabilitaControles(m_detalhe.tbsContabil, Ativa);
    // A closed invoice's line can still be opened to be read.
    b_ModificaCusto->setEnabled(true);
    view_DistribuicaoCusto->setEnabled(true);
    // HabilitaControles has just enabled the whole group, the delete button included. Running the
    // scroll handler again sets that button according to the current line's origin.
    if (Ativa && Q_DistribuicaoCusto->active())
        Q_DistribuicaoCustoAfterScroll(*Q_DistribuicaoCusto);
}

void TF_Nota_Entrada_Custo::travaObjetoCabecalho(bool trava)
{
    // Locks both ways of changing the code, the search button and typing. The field is made
    // read-only and not disabled, so its content can still be selected.
    b_objeto_custo->setEnabled(!trava);
    DBEdit24->setReadOnly(trava);
}

// Warns and returns true only when both dates are known and the entry is earlier than the start.
// It is not the exact opposite of distribuicaoAplica: with either date missing both return false,
// so nothing is refused and nothing applies.
bool TF_Nota_Entrada_Custo::dataCustoRecusada()
{
    const QVariant corte = BuscaConfig(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    const db::Field& entrada = Nota().fieldByName(QStringLiteral("DATA_ENTRADA"));
    if (corte.isNull() || corte.toString().isEmpty() || entrada.isNull()
        || corte.toDateTime() <= entrada.asDateTime())
        return false;
    ui::Dialogs::instance().warning(S("Data de Entrada menor que a Data do Sistema de Custo!!!"));
    return true;
}

// The total is worked out in the database from the stored VALOR_TOTAL, so the header has to be
// saved and the total reopened before the balance is tested.
void TF_Nota_Entrada_Custo::b_AdicionaCustoClick()
{
    if (!b_AdicionaCusto->isEnabled() || dataCustoRecusada())
        return;
    gravaCabecalho();
    reabreTotal();
    // A zero balance alone doesn't stop the user: an invoice of value 0 without lines has 0 to
    // distribute and 0 distributed, and passes. An invoice of 1000 with 1000 distributed is
    // stopped.
    if (Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() == 0
        && Q_Total_Custo->fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat() > 0) {
        ui::Dialogs::instance().warning(S("Não há mais Saldo a ser Distribuído!!!"));
        return;
    }
    Linha->NovoRegistro(*Q_DistribuicaoCusto);
    reabre();
}

// The staff record of the database user allows it (no record: no).
bool TF_Nota_Entrada_Custo::funcionarioPermite(const char* coluna) const
{
    // The descending order puts the highest value first, so when a user has several staff records
    // with 0 and 1, the 1 decides and the action is allowed. The column name goes into the SQL
    // text as it is, so it must be a literal from the code and not input.
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(%1, 0) FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = UPPER(USER)"
                              " ORDER BY 1 DESC LIMIT 1")
                                .arg(QLatin1String(coluna)),
                            {});
    return r.rows() > 0 && r.text(0, 0).toDouble() != 0;
}

// An approved or endorsed title of the invoice, not an advance, bars a user
// without ALTERAR_DISTRIBUICAO: from the current title on, or the current only.
bool TF_Nota_Entrada_Custo::tituloAprovadoBarra(bool atual) const
{
    // Without an open list of titles there is nothing that could bar the user.
    db::Query& t = *m_detalhe.Q_Titulo_Pagar;
    if (!t.active() || t.isEmpty())
        return false;
    const db::Result usuario =
        le(S("SELECT /*PRG #1754*/ NVL(ALTERAR_DISTRIBUICAO, 0) FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = UPPER(USER)"
             " ORDER BY 1 DESC LIMIT 1"),
           {});
    // A user without a staff record doesn't count as lacking the right here. Both callers ask
    // funcionarioPermite first, and that one already refuses such a user; keep that order.
    const bool semDireito = usuario.rows() > 0 && usuario.text(0, 0).toDouble() == 0;
    // recNo counts from 1 and valueAt from 0. On record 2 of 5 the loop covers indexes 1 to 4, or
    // index 1 alone when atual is true. The max keeps the start at 0 when there is no current
    // record number.
    const int inicio = std::max(0, t.recNo() - 1);
    const int fim = atual ? inicio + 1 : t.recordCount();
    for (int i = inicio; i < fim; ++i) {
        // The approval is read from the table for each title and not from the open list, so one
        // given after the list was loaded counts. A title that no longer exists is skipped.
        const db::Result r = le(S("SELECT /*PRG #1754*/ SITUACAO_APROVACAO, ORIGEM FROM KORVA_FIN.TITULO_PAGAR"
                                  " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                                {{"CHAVE", t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).valueAt(i)}});
        if (r.rows() == 0)
            continue;
        const QString aprovacao = r.text(0, 0);
        if ((aprovacao == QLatin1String("A") || aprovacao == QLatin1String("V")) && r.text(0, 1) != QLatin1String("P")
            && semDireito)
            return true;
    }
    return false;
}

// The tests on the line's origin come before the one on the button, so the user learns that the
// line must be changed through the item or the material's settings. Only then come the permission,
// the titles' approval and the saving of the header.
void TF_Nota_Entrada_Custo::b_ModificaCustoClick()
{
    if (!Q_DistribuicaoCusto->active() || Q_DistribuicaoCusto->isEmpty())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    Q_validaAlteracaoDistribuicao->close();
    Q_validaAlteracaoDistribuicao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_validaAlteracaoDistribuicao->paramByName(QStringLiteral("CODIGO_EMPENHO"))
        .setValue(Q_DistribuicaoCusto->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    Q_validaAlteracaoDistribuicao->open();
    if (!Q_validaAlteracaoDistribuicao->isEmpty()) {
        dlg.information(S("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição "
                          "do item. Por favor, altere a distribuição pelo item !"));
        return;
    }
    // Lines inserted through the form get origin M in the AfterInsert handler; those with A are
    // not to be edited by hand. The deletion is held back for the same lines through the button's
    // state.
    if (Q_DistribuicaoCusto->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A")) {
        dlg.information(S("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição "
                          "do item.\rCaso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de "
                          "Custo do Material!"));
        return;
    }
    if (!b_ModificaCusto->isEnabled())
        return;
    vNotaImportadaXML = false;
    if (!funcionarioPermite("PERMITE_EXCLUIR_DISTRIB_FIN")) {
        dlg.information(S("Usuário não possui permissão para alterar a Distribuição Financeira !"));
        return;
    }
    // The approval test runs only when approval of payments is switched on in the configuration.
    // Modifying looks at the titles from the current one to the end, while deleting looks at the
    // current one alone.
    if (BuscaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && tituloAprovadoBarra(false)) {
        dlg.information(S("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
                          "Vistados !"));
        return;
    }
    db::Query& n = Nota();
    try {
        // A closed invoice isn't saved, but its line is still opened further down.
        if (editando(n) && n.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
            m_detalhe.Grava();
            if (!editando(n))
                n.edit();
        }
    } catch (const ui::SilentAbort&) {
        // This handler has to stay ahead of the general one: an abort has already told the user
        // what was wrong and must pass through without a second message.
        throw;
    } catch (const std::exception& e) {
        dlg.message(QString::fromUtf8(e.what()), ui::MsgType::Warning, ui::Ok, QStringLiteral("Atenção"));
        // When saving fails, the pending header changes are dropped and the row goes back into
        // edit with its earlier values; after that the line editor still opens.
        n.cancel();
        if (!editando(n))
            n.edit();
    }
    Linha->vchecaFormShow = false;
    Linha->AlteraRegistro(*Q_DistribuicaoCusto);
    reabre();
}

void TF_Nota_Entrada_Custo::b_ExcluiCustoClick()
{
    // The button's state carries a rule here, not just looks: the scroll handler disables it for
    // lines of origin A, so this test is what keeps them from being deleted.
    if (!b_ExcluiCusto->isEnabled() || !Q_DistribuicaoCusto->active() || Q_DistribuicaoCusto->isEmpty())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (!funcionarioPermite("PERMITE_EXCLUIR_DISTRIB_FIN")) {
        dlg.information(S("Usuário não possui permissão para excluir a Distribuição Financeira !"));
        return;
    }
    if (BuscaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && tituloAprovadoBarra(true)) {
        dlg.information(S("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
                          "Vistados !"));
        return;
    }
    Linha->ExcluiRegistro(*Q_DistribuicaoCusto);
    reabre();
}

void TF_Nota_Entrada_Custo::Q_DistribuicaoCustoAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Fills in what the user doesn't type: the key from the sequence, the invoice, and origin M, which
// leaves the line open to later changes and deletion.
void TF_Nota_Entrada_Custo::Q_DistribuicaoCustoAfterInsert(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    // The total is read again just before it is used, so the proposed value is the current
    // balance: with 1000 in the invoice and 300 distributed, the new line starts at 700.
    reabreTotal();
    d.fieldByName(QStringLiteral("VALOR")).setValue(Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).value());
}

// Validates a line before it is posted: the pair of commitment and cost object, the commitment's
// group, the account, and then the extra rules of the unified chart. Each refusal shows a message,
// moves the focus where that helps and calls ui::Abort, on which the code relies to leave the
// handler so that the line isn't posted.
void TF_Nota_Entrada_Custo::Q_DistribuicaoCustoBeforePost(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    TF_Nota_Entrada_Detalhe_Custo_Novo& tela = *Linha;
    // For company 3 this becomes a condition on CC.CODIGO_EMPRESA being 3 or a company that has 3
    // as a branch. It is in brackets, so it can be joined with AND to other conditions in spite of
    // its OR.
    const QString escopo = S(kEscopo).arg(QStringLiteral("CC"), numero(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()));
    const db::Field& empenho = d.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    const db::Field& objeto = d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // A hidden or disabled control can't take the focus in a useful way, so the message stands
    // alone in that case.
    const auto foca = [](QWidget* w) {
        if (w->isVisible() && w->isEnabled())
            w->setFocus();
    };
    // The detail's copy of the chart: 1 is the unified chart, any other value the separate one.
    const bool unificado = m_detalhe.plano_contas_unificado == 1;
    // Either code may be empty, and then there is no pair to check. In both charts the cost object
    // must be linked to the staff record of the database user; the separate chart also wants the
    // pair registered for the company, the unified one an active object and a last-level account
    // within scope.
    if (!empenho.isNull() && !objeto.isNull()) {
        const QString sql =
            unificado
                ? S("SELECT 1 FROM KORVA_GER.OBJETO_CUSTO O"
                    " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                    " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                    " AND FU.USERNAME = UPPER(USER)"
                    " JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = :EMPENHO"
                    " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                    " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1"
                    " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
                      + escopo + restricaoReferencias(QStringLiteral("CC")) + S(" LIMIT 1")
                : S("SELECT 1 FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                    " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                    " AND FU.USERNAME = UPPER(USER)"
                    " JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
                    " AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
                    " WHERE OCF.CODIGO_OBJETO_CUSTO = :OBJETO LIMIT 1");
        const db::Result r = le(sql, {{"EMPENHO", empenho.asFloat()},
                                      {"OBJETO", objeto.asFloat()},
                                      {"EMPRESA", Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()}});
        // In the separate chart finding no row ends the matter. In the unified one it refuses the
        // line only if the account lists more than one cost object; otherwise the rules further
        // down decide.
        if (r.rows() == 0) {
            if (!unificado) {
                dlg.warning(S("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"));
                foca(tela.DBEdit1);
                ui::Abort();
            }
            // The account of the line's own commitment decides, not the header's last lookup.
            tela.verifica_conta_contabil(empenho.asFloat());
            if (tela.Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1) {
                dlg.warning(S("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"));
                foca(tela.DBEdit1);
                ui::Abort();
            }
        }
    }
    if (!empenho.isNull()) {
        const db::Result g = le(S("SELECT G.TIPO FROM KORVA_GER.EMPENHO E"
                                  " LEFT JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                  " WHERE E.CODIGO_EMPENHO = :EMPENHO"),
                                {{"EMPENHO", empenho.asFloat()}});
        const QString tipo = g.rows() > 0 ? g.text(0, 0) : QString();
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I")) {
            dlg.error(S("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"));
            ui::Abort();
        }
    }
    // CONTA is the number the user knows, while the table stores CODIGO_CONTA_CONTABIL, so the
    // number is translated here. If several accounts in scope share it, the lowest code is taken.
    // With CONTA empty the stored code stays as it is.
    const db::Field& conta = d.fieldByName(QStringLiteral("CONTA"));
    if (!conta.isNull()) {
        const db::Result c = le(S("SELECT CC.CODIGO_CONTA_CONTABIL,"
                                  " KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL)"
                                  " FROM KORVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND ")
                                    + escopo + S(" ORDER BY CC.CODIGO_CONTA_CONTABIL LIMIT 1"),
                                {{"CONTA", conta.asFloat()}});
        if (c.rows() == 0) {
            dlg.error(S("Conta Contábil inválida !"));
            foca(tela.DBEdit3);
            ui::Abort();
        }
        // An account with others below it just groups them, so a line has to point to one of the
        // last level.
        if (c.text(0, 1).toDouble() == 1) {
            dlg.error(S("Conta Contábil não é do último nível !"));
            foca(tela.DBEdit3);
            ui::Abort();
        }
        // Set before the post goes on, so the insert and update statements receive the translated
        // code.
        d.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.text(0, 0).toDouble());
    }
    // This part follows the line editor's own copy of the chart setting, while the pair check
    // above follows the detail's. Both have to hold the same value for the rules to fit together.
    if (tela.plano_contas_unificado == 1) {
        tela.verifica_conta_contabil(empenho.asFloat());
        db::Query& cc = *tela.Q_ContaContabil;
        // An account that isn't found counts as having no cost objects and requiring none, so a
        // cost object given with it is refused below.
        const double objetos = cc.isEmpty() ? 0 : cc.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat();
        const double centro = cc.isEmpty() ? 0 : cc.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat();
        // An account that lists cost objects makes one of them mandatory. If it lists 7 and 9,
        // then 8 is refused, and so is an empty object, or 7 when it is no longer active.
        if (objetos >= 1) {
            const bool listado =
                !objeto.isNull()
                && le(S("SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                        " JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"
                        " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO"),
                      {{"CONTA", cc.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()},
                       {"OBJETO", objeto.asFloat()}})
                           .rows()
                       > 0;
            if (!listado) {
                dlg.error(S("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
                foca(tela.DBEdit1);
                ui::Abort();
            }
        }
        // The opposite case: an account that doesn't require a cost object accepts none.
        if (centro == 0 && !objeto.isNull()) {
            dlg.error(S("Objeto de Custo não Permitido! A Conta Contábil %1 não requer Objeto de Custo! Verifique o "
                        "Cadastro de Plano de Contas !")
                          .arg(numero(empenho.asFloat())));
            foca(tela.DBEdit1);
            ui::Abort();
        }
        if (!empenho.isNull()) {
            // Checks the commitment on its own, so it also covers lines without a cost object,
            // which skip the pair check. It must be active, enabled for finance and matched by a
            // last-level account in the company's scope, within the limits set by the referenced
            // invoices.
            const db::Result r = le(S("SELECT 1 FROM KORVA_GER.EMPENHO E"
                                      " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                                      " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                                      " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
                                        + escopo + restricaoReferencias(QStringLiteral("CC")) + S(" LIMIT 1"),
                                    {{"EMPENHO", empenho.asFloat()}});
            if (r.rows() == 0) {
                dlg.error(S("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                            "necessário configurá-la no cadastro de Plano de Contas! "));
                foca(tela.DBEdit2);
                ui::Abort();
            }
        }
    }
}

// Runs on each change of line and when reabre or ativaDesativaTela call it. For a closed invoice
// it returns at once, so it can't bring the delete button back to life there.
void TF_Nota_Entrada_Custo::Q_DistribuicaoCustoAfterScroll(db::Dataset& d)
{
    if (!d.active() || Nota().fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F"))
        return;
    reabreTotal();
    // The test for an empty grid comes first because there is no row to read the origin from.
    // Delete then stays enabled, and its click does nothing without a line.
    const bool manual = d.isEmpty() || d.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("A");
    b_ExcluiCusto->setEnabled(manual);
    MenuItem5->setEnabled(manual);
}

// Shows the totals and sets the title buttons. The invoice's value comes from the header in memory
// and the other two from the database, so they agree once the header has been saved.
void TF_Nota_Entrada_Custo::Q_Total_CustoAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).setDisplayFormat(QStringLiteral(",0.00"));
    d.fieldByName(QStringLiteral("A_DISTRIBUIR")).setDisplayFormat(QStringLiteral(",0.00"));
    lblValorNota->setText(Nota().fieldByName(QStringLiteral("VALOR_TOTAL")).displayText());
    lblDistribuido->setText(d.isEmpty() ? QString() : d.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).displayText());
    lblADistribuir->setText(d.isEmpty() ? QString() : d.fieldByName(QStringLiteral("A_DISTRIBUIR")).displayText());
    // When the distribution doesn't apply to the invoice, the title buttons are left as other code
    // set them.
    if (!distribuicaoAplica() || d.isEmpty())
        return;
    const double resto = d.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat();
    const bool semCredito = m_detalhe.v_credito_icms_ativo_permanente == 0;
    // With 1000 in the invoice and 600 distributed, 400 remain and the titles are locked. At a
    // balance of 0, an open invoice gets all three buttons back, provided
    // v_credito_icms_ativo_permanente is 0.
    if (resto != 0) {
        travaTitulosComResto();
    } else if (Nota().fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")
               && m_detalhe.vObrigatorioTituloPagar != 2) {
        for (QWidget* w : botoesTitulos())
            if (w)
                w->setEnabled(semCredito);
    } else {
        const QList<QWidget*> b = botoesTitulos();
        // Positions follow botoesTitulos: 0 adds, 1 modifies, 2 deletes. For a closed invoice, or
        // when vObrigatorioTituloPagar is 2, titles can be neither added nor deleted, and at most
        // modified.
        for (int i : {0, 2})
            if (b[i])
                b[i]->setEnabled(false);
        if (b[1])
            b[1]->setEnabled(semCredito);
    }
}

// The titles' add, modify and delete buttons of the same tab, where the titles' group has them.
QList<QWidget*> TF_Nota_Entrada_Custo::botoesTitulos() const
{
    // The buttons are looked up by object name, and one that isn't there leaves a null in its
    // place. The list therefore keeps three entries in a fixed order, which callers index and must
    // test for null.
    QGroupBox* titulos = m_detalhe.GrTitulo;
    QList<QWidget*> r;
    for (const char* nome : {"b_add_vencimento", "b_modifica_vencimento", "b_exclui_vencimento"})
        r << titulos->findChild<QWidget*>(QLatin1String(nome));
    return r;
}

// Checks all its conditions itself, so it can be called at any moment: with the totals closed,
// empty or at zero it changes nothing. It only locks; unlocking is left to Q_Total_CustoAfterOpen.
void TF_Nota_Entrada_Custo::travaTitulosComResto()
{
    if (!distribuicaoAplica() || !Q_Total_Custo->active() || Q_Total_Custo->isEmpty()
        || Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() == 0)
        return;
    for (QWidget* w : botoesTitulos())
        if (w)
            w->setEnabled(false);
    // The menu entries are separate actions with shortcuts of their own, so disabling the buttons
    // alone would leave a way in.
    for (const char* a : {"Adiciona2", "Modifica2", "Exclui2"})
        if (QAction* x = m_detalhe.GrTitulo->findChild<QAction*>(QLatin1String(a)))
            x->setEnabled(false);
}

// ---- The header's commitment and cost object ("Contábil") ------------------

void TF_Nota_Entrada_Custo::b_empenhoClick()
{
    DBEdit23->setFocus();
    const bool unificado = m_detalhe.plano_contas_unificado == 1;
    QString sql = S("SELECT /*PRG #1754*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM KORVA_GER.EMPENHO E"
                    " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    // In the unified chart a commitment is offered only if its code is the number of a last-level
    // account in the company's scope.
    if (unificado)
        sql += S(" AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM KORVA_FIS.CONTA_CONTABIL CC"
                 " WHERE KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
               + S(kEscopo).arg(QStringLiteral("CC"), numero(empresa().toDouble())) + S(")");
    sql += S(" ORDER BY E.DESCRICAO");
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    // The search form is shared and kept between uses, so the SQL, the result column and the
    // search mode are set each time; otherwise those of the last search would remain. Column 2 is
    // the code, which is what goes into the header.
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || v.toString().isEmpty())
        return;
    db::Query& n = Nota();
    if (!editando(n))
        n.edit();
    n.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
    // The value was set by code and not typed, so the exit handler is called directly to fetch the
    // description and run the checks.
    DBEdit23Exit(b_empenho);
}

// Acts only on a header being edited with a code filled in: passing through the field while
// reading an invoice changes nothing, and an empty commitment is allowed.
void TF_Nota_Entrada_Custo::DBEdit23Exit(QObject*)
{
    db::Query& n = Nota();
    if (!editando(n))
        return;
    const db::Field& codigo = n.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty())
        return;
    const bool unificado = m_detalhe.plano_contas_unificado == 1;
    if (unificado)
        m_detalhe.verifica_conta_contabil(codigo.asFloat());
    // findField is used because the description may not be among the header query's fields. It is
    // set before the checks, so the user sees which commitment the warning is about.
    if (db::Field* d = n.findField(QStringLiteral("DESCRICAO_EMPENHO")))
        d->setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_EMPENHO"), QString(), numero(codigo.asFloat())));
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(ATIVO, 0), NVL(TIPO_EMPENHO_FINANCEIRO, 0) FROM KORVA_GER.EMPENHO"
                              " WHERE CODIGO_EMPENHO = :CODIGO"),
                            {{"CODIGO", codigo.asFloat()}});
    if (r.rows() == 0)
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // The focus goes back to the code and the abort stops whatever was to follow, so the user
    // stays on the refused value.
    if (r.text(0, 0).toDouble() == 0) {
        dlg.warning(unificado ? S("Conta Contábil Desativada!!") : S("Empenho Desativado!!"));
        DBEdit23->setFocus();
        ui::Abort();
    }
    if (r.text(0, 1).toDouble() == 0) {
        dlg.warning(unificado ? S("Conta Contábil não ativada para Financeiro!!") : S("Empenho não ativado para Financeiro!!"));
        DBEdit23->setFocus();
        ui::Abort();
    }
}

void TF_Nota_Entrada_Custo::b_objeto_custoClick()
{
    DBEdit24->setFocus();
    db::Query& n = Nota();
    const bool unificado = m_detalhe.plano_contas_unificado == 1;
    QString sql = S("SELECT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                    " FROM KORVA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    if (unificado) {
        // The account is looked up again here, because the header may have moved to another row or
        // commitment since the last lookup.
        m_detalhe.verifica_conta_contabil(n.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
        db::Query& cc = *m_detalhe.Q_ContaContabil;
        // The list is narrowed only when the account has more than one cost object of its own;
        // with one or none, all active objects are offered.
        if (!cc.isEmpty() && cc.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1)
            sql += S(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                     " WHERE X.CODIGO_CONTA_CONTABIL = %1)")
                       .arg(numero(cc.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()));
    }
    sql += S(" ORDER BY O.DESCRICAO");
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || v.toString().isEmpty())
        return;
    if (!editando(n))
        n.edit();
    n.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
    DBEdit24Exit(b_objeto_custo);
}

void TF_Nota_Entrada_Custo::DBEdit24Exit(QObject*)
{
    db::Query& n = Nota();
    if (!editando(n))
        return;
    const db::Field& codigo = n.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty())
        return;
    if (db::Field* d = n.findField(QStringLiteral("DESCRICAO_OBJETO_CUSTO")))
        d->setValue(BuscaValor(QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), numero(codigo.asFloat())));
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(ATIVO, 0) FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO"),
                            {{"CODIGO", codigo.asFloat()}});
    // A code without a record is refused just like an inactive one, whereas the commitment's
    // handler lets an unknown code through without a message.
    if (r.rows() == 0 || r.text(0, 0).toDouble() == 0) {
        ui::Dialogs::instance().warning(S("Objeto de Custo não esta Ativo!!"));
        DBEdit24->setFocus();
        ui::Abort();
    }
}

// ---- The apportionment table ------------------------------------------------

void TF_Nota_Entrada_Custo::SpeedButton2Click()
{
    Edit2->setFocus();
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(S("SELECT /*PRG #1754*/ T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\""
                                                 " FROM KORVA_GER.TABELA_RATEIO T ORDER BY T.DESCRICAO"),
                                               1, 2, 1, pgWordSearch);
    if (v.isNull() || v.toString().isEmpty())
        return;
    // setText doesn't trigger editingFinished, hence the direct call that follows to show the
    // description.
    Edit2->setText(v.toString());
    Edit2Exit();
}

// Shows the description of the typed table, or nothing when the field is empty, so that no
// description of an earlier code is left behind.
void TF_Nota_Entrada_Custo::Edit2Exit()
{
    bool ok = false;
    const double tabela = Edit2->text().trimmed().toDouble(&ok);
    Label39->setText(ok ? BuscaValor(QStringLiteral("KORVA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("ID_TABELA_RATEIO"), QString(), numero(tabela))
                              .toString()
                        : QString());
}

// Creates cost lines from the apportionment table. The header is saved first because the procedure
// receives only the table and the invoice key and finds the invoice's values in the database.
void TF_Nota_Entrada_Custo::SpeedButton3Click()
{
    if (dataCustoRecusada())
        return;
    gravaCabecalho();
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    const double tabela = texto.toDouble();
    // Refreshes the description right before the question, so that the user confirms the table
    // that is in the field now.
    Edit2Exit();
    if (!ui::Dialogs::instance().question(S("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label39->text())))
        return;
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    // The lines are inserted in one transaction, so a failure halfway doesn't leave part of the
    // table applied. reabre runs afterwards and shows the new lines and the remaining balance.
    s->transact([&] {
        s->call(QStringLiteral("KORVA_GER.PKG_TABELA_RATEIO_ITEM__INCLUIR_NOTA_ENTRADA_CUSTO"), {tabela, nota()});
    });
    reabre();
}

} // namespace korva

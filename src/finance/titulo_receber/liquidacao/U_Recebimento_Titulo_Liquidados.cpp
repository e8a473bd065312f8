/*
 * Builds the tab that lists settled receivables of a period and lets the user inspect, change,
 * cancel or print them. One union query fills the upper grid, and its key columns tell which of
 * four kinds of settlement the current row is. That kind picks the detail query for the lower
 * grid, the buttons that are enabled and the database function that cancels. A search opens the
 * list, the open fills the totals, and each move in the list reloads the details. The owning
 * screen supplies company, base date, cancel permission and the query borrowed for changes, and is
 * told to refresh after a cancellation.
 */
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Liquidados.h"

#include "banking/U_RRelatorioNotaPromissoria.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Banco.h"
#include "framework/C_EntryGrid2.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

using titulo_receber::sessao;

// Stands for "no date", since a QDateEdit cannot hold an empty value. It is set as the edits'
// minimum, so a typed 01/01/1900 also counts as empty.
const QDate kVazia(1900, 1, 1);

// Every kind keeps the company, local company and type rights of the user.
const char* const kCondicoes = "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL"
                               "   AND TB.RECEBER = 1 AND KORVA_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n";

} // namespace

// The settled list of Q_Baixa: the four kinds of a period.
QString SqlTitulosLiquidados()
{
    // The shared conditions start with AND and name the aliases T and TB, so every branch they are
    // added to needs its own WHERE first and must join the title as T and the settlement type as
    // TB.
    const QString c = QString::fromLatin1(kCondicoes);
    // The first branch names the columns and the others match them by position, so a column added
    // to one must be added to the rest in the same place. DISTINCT keeps a movement from repeating
    // for each title it paid: 300.00 paid over three titles of one settlement type is one row of
    // 300.00, not three. Type 'V' is left out of the first branch because the conversion branch
    // shows it. SUM and COUNT run over the outer query, after the type filter, so the totals match
    // the rows listed.
    return QStringLiteral(
               "SELECT /*PRG# 4610*/ B.*, SUM(B.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL FROM (\n"
               "SELECT DISTINCT date_trunc('day', RF.DATA) DATA, 'T I T'::varchar ESPECIE, T.NUMERO_TITULO::varchar DOCUMENTO,"
               " RF.VALOR_LIQUIDO VALOR, RF.ID_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA,"
               " T.SEQUENCIAL_TITULO_RECEBER TITULO, 0::numeric MOVIMENTO_BANCARIO, 0::numeric CHEQUE_PRE,"
               " TB.DESCRICAO::varchar DESCRICAO_HISTORICO, RF.CODIGO_TIPO_BAIXA\n"
               "  FROM KORVA_FIN.RECEBIMENTO_FATURA RF\n"
               "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
               "  JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA\n"
               " WHERE TB.TIPO <> 'V' AND RF.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n") +
           c +
           QStringLiteral(
               "UNION\n"
               "SELECT DISTINCT date_trunc('day', M.DATA), M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.VALOR, 0, 0,"
               " M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, H.DESCRICAO, RT.CODIGO_TIPO_BAIXA\n"
               "  FROM KORVA_FIN.MOVIMENTO_BANCARIO M\n"
               "  JOIN KORVA_FIN.RECEBIMENTO_TITULO RT ON RT.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
               "  JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
               " WHERE RT.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL\n") +
           c +
           QStringLiteral(
               "UNION\n"
               "SELECT DISTINCT date_trunc('day', P.DATA), 'P R E', P.NUMERO_CHEQUE::varchar, P.VALOR, 0, 0, 0,"
               " P.SEQUENCIAL_CHEQUE_PRE, TB.DESCRICAO, RC.CODIGO_TIPO_BAIXA\n"
               "  FROM KORVA_FIN.CHEQUE_PRE P\n"
               "  JOIN KORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.SEQUENCIAL_CHEQUE_PRE = P.SEQUENCIAL_CHEQUE_PRE\n"
               "  JOIN KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE RC ON RC.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE\n"
               "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER\n"
               "  JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA\n"
               " WHERE RC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL\n") +
           c +
           QStringLiteral(
               "UNION\n"
               "SELECT DISTINCT C.DATA, 'CONV.', C.SEQUENCIAL_CONVERSAO::varchar,"
               " (SELECT SUM(D.VALOR) FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER ID"
               "    JOIN KORVA_FIN.TITULO_RECEBER D ON D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO"
               "   WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO), C.SEQUENCIAL_CONVERSAO, 0, 0, 0,"
               " 'CONVERSÃO DE TÍTULOS', RF.CODIGO_TIPO_BAIXA\n"
               "  FROM KORVA_FIN.CONVERSAO_RECEBER C\n"
               "  JOIN KORVA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
               "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
               "  JOIN KORVA_FIN.RECEBIMENTO_FATURA RF ON RF.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "  JOIN KORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA AND TB.TIPO = 'V'\n"
               " WHERE C.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n") +
           c +
           QStringLiteral(") B WHERE (:TIPO_BAIXA = 0 OR B.CODIGO_TIPO_BAIXA = :TIPO_BAIXA) ORDER BY B.DATA");
}

namespace {

// The settled titles of one settlement: its table, its condition and key.
QString sqlDetalhe(const char* tabela, const char* junta, const char* onde, const char* chave)
{
    // The tables share the same amount columns, so one text serves the four detail queries and the
    // grid needs a single column list. The condition must use the alias R or one from the given
    // join, and the key column lets the change find the record again. The four texts go in through
    // one arg call, which does not look for place marks inside the inserted text.
    return QStringLiteral("SELECT /*PRG# 4610*/ E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER,"
                          " T.CODIGO_CLIENTE, SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40)"
                          " DESCRICAO, R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,"
                          " NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, %4\n"
                          "  FROM KORVA_FIN.%1 R %2\n"
                          "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                          " WHERE %3 ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(junta), QString::fromLatin1(onde),
             QString::fromLatin1(chave));
}

// A settlement record as a work row: the work query's columns, the other
// keys 1 so that its condition holds, the record's own key as CHAVE_BAIXA.
QString registro(const char* chave, const char* movimento, const char* observacao, const char* tabela)
{
    // For a direct settlement this gives "R.ID_RECEBIMENTO_FATURA CHAVE_BAIXA, 1
    // SEQUENCIAL_MOVIMENTO_BANCARIO, 1 SEQUENCIAL_CHEQUE_PRE"; a bank movement passes its real
    // movement column instead of the 1. The cast on OBSERVACAO gives the column a type even when
    // the caller passes NULL.
    return QStringLiteral("SELECT R.%1 CHAVE_BAIXA, %2 SEQUENCIAL_MOVIMENTO_BANCARIO, 1 SEQUENCIAL_CHEQUE_PRE,"
                          " R.SEQUENCIAL_TITULO_RECEBER, R.CONTA_ACRESCIMO1, R.CODIGO_TIPO_BAIXA, R.VALOR_BRUTO,"
                          " R.VALOR_LIQUIDO, R.ACRESCIMO1, R.ACRESCIMO2, R.DESCONTO1, R.DESCONTO2, R.DATA,"
                          " R.CONTA_ACRESCIMO2, R.CONTA_DESCONTO1, R.CONTA_DESCONTO2, %3::varchar OBSERVACAO"
                          "  FROM KORVA_FIN.%4 R")
        .arg(QString::fromLatin1(chave), QString::fromLatin1(movimento), QString::fromLatin1(observacao),
             QString::fromLatin1(tabela));
}

// Sets one display mask on several fields of an open dataset. A name the dataset lacks is skipped,
// so a query may leave a column out.
void formato(db::Dataset& d, std::initializer_list<const char*> campos, const char* mascara)
{
    for (const char* c : campos)
        if (db::Field* f = d.findField(QString::fromLatin1(c)))
            f->setDisplayFormat(QString::fromLatin1(mascara));
}

// A period date that starts empty; entered empty it takes the base date, so
// that the user types over a date.
class DataPeriodo : public QDateEdit {
public:
    // The base date comes as a function and not as a value, so that it is read when the user
    // enters the field and follows later changes on the screen.
    DataPeriodo(std::function<QDate()> base, QWidget* parent) : QDateEdit(parent), m_base(std::move(base)) {}

protected:
    // The date is filled in before the base class handles the focus, so the edit already holds a
    // real date when normal focus handling starts. A date other than the minimum is left as it is.
    void focusInEvent(QFocusEvent* e) override
    {
        if (date() == minimumDate())
            setDate(m_base());
        QDateEdit::focusInEvent(e);
    }

private:
    std::function<QDate()> m_base;
};

// Creates a detail query owned by dono and leaves it closed; its key parameter is set only when a
// list row is followed. The masks are applied in afterOpen, so they are set again each time the
// query is reopened for another row.
db::Query* detalhe(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    q->afterOpen = [](db::Dataset& d) {
        formato(d, {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}, ",0.00");
    };
    return q;
}

} // namespace

// Compares with the edit's own minimum, so it gives a meaningful answer just for edits whose
// minimum stands for blank, such as those made by this tab's constructor.
bool DataVazia(const QDateEdit* d) { return d->date() == d->minimumDate(); }

// The query handlers use labels, buttons and grids that are created further down. That works
// because the constructor opens no query; opening one here would run a handler on pointers not yet
// set. Tela is kept as a plain pointer and read in later events, so it must outlive the tab's use.
TS_Titulos_Liquidados::TS_Titulos_Liquidados(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : QWidget(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("TabSheet_Liquidados"));
    Q_Baixa = new db::Query(this);
    Q_Baixa->setObjectName(QStringLiteral("Q_Baixa"));
    Q_Baixa->setSql(SqlTitulosLiquidados());
    Q_Baixa->afterOpen = [this](db::Dataset& d) {
        formato(d, {"VALOR", "VALOR_TOTAL"}, "##,###,##0.00");
        aposAbrir();
    };
    Q_Baixa->afterScroll = [this](db::Dataset&) { acompanha(); };
    Q_Tipo_Baixa = new db::Query(this);
    Q_Tipo_Baixa->setObjectName(QStringLiteral("Q_Tipo_Baixa"));
    // The added row with code 0 is the "all" choice: its key goes to :TIPO_BAIXA, where 0 turns
    // the type filter off. The permission test is the same as the list's, so the user is offered
    // no type whose rows the list would hide.
    Q_Tipo_Baixa->setSql(QStringLiteral(
        "SELECT /*PRG# 4610*/ CODIGO_TIPO_BAIXA, DESCRICAO FROM ("
        "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM KORVA_FIN.TIPO_BAIXA WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V')"
        "   AND RECEBER = 1 AND KORVA_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1"
        " UNION SELECT 0, '<Todos>') X ORDER BY CODIGO_TIPO_BAIXA"));
    // The key is renamed to SEQUENCIAL_RECEBIMENTO_FATURA, the name under which the change of a
    // direct settlement reads it from the detail row.
    Q_Recebimento_Fatura = detalhe(this, "Q_Recebimento_Fatura",
                                   sqlDetalhe("RECEBIMENTO_FATURA", "", "R.ID_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA",
                                              "R.ID_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA"));
    Q_Recebimento = detalhe(this, "Q_Recebimento",
                            sqlDetalhe("RECEBIMENTO_TITULO", "", "R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO",
                                       "R.SEQUENCIAL_MOVIMENTO_BANCARIO"));
    // A cheque is tied to its settlement records through a link table, so the filter is on the
    // link's cheque number while the key returned is that of the settlement record itself.
    Q_Recebimento_Titulo_Cheque = detalhe(
        this, "Q_Recebimento_Titulo_Cheque",
        sqlDetalhe("RECEBIMENTO_TITULO_CHEQUE",
                   "JOIN KORVA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE",
                   "L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE", "R.ID_RECEBIMENTO_TITULO_CHEQUE"));
    // Reads the same table as the direct settlements, but reaches the records through the items of
    // the conversion, so one conversion can show several titles.
    Q_Recebimento_Conversao = detalhe(
        this, "Q_Recebimento_Conversao",
        sqlDetalhe("RECEBIMENTO_FATURA",
                   "JOIN KORVA_FIN.ITEM_CONVERSAO_RECEBER I ON I.ID_RECEBIMENTO_FATURA = R.ID_RECEBIMENTO_FATURA",
                   "I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO",
                   "R.ID_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA"));
    DS_Baixa = new ui::DataSource(Q_Baixa, this);
    DS_Tipo_Baixa = new ui::DataSource(Q_Tipo_Baixa, this);
    DS_Fatura = new ui::DataSource(Q_Recebimento_Fatura, this);
    DS_Recebimento = new ui::DataSource(Q_Recebimento, this);
    DS_Cheque = new ui::DataSource(Q_Recebimento_Titulo_Cheque, this);
    DS_Conversao = new ui::DataSource(Q_Recebimento_Conversao, this);

    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // The special text is a single space because Qt switches this feature off for an empty string;
    // the minimum date would then show as 01/01/1900. Both period edits must be made here, as the
    // blank tests rely on date and minimum being equal.
    const auto data = [&](const char* nome) {
        auto* d = new DataPeriodo([this] { return m_tela->DataBase->date(); }, this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(kVazia);
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(kVazia);
        return d;
    };
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    DateEdit3 = data("DateEdit3");
    DateEdit4 = data("DateEdit4");
    ComboBox_Tipo = new ui::DBLookupComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->setListSource(DS_Tipo_Baixa);
    ComboBox_Tipo->setKeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    ComboBox_Tipo->setListField(QStringLiteral("DESCRICAO"));
    ComboBox_Tipo->setMinimumWidth(220);
    SpeedButton1 = botao("SpeedButton1", "Consulta");
    topo->addWidget(new QLabel(QStringLiteral("Período"), this));
    topo->addWidget(DateEdit3);
    topo->addWidget(new QLabel(QStringLiteral("a"), this));
    topo->addWidget(DateEdit4);
    topo->addWidget(new QLabel(QStringLiteral("Tipo de Baixa"), this));
    topo->addWidget(ComboBox_Tipo);
    topo->addWidget(SpeedButton1);
    topo->addStretch(1);
    l->addLayout(topo);
    DBGrid2 = new ui::DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Baixa);
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{QStringLiteral("DATA"), QStringLiteral("Data")},
                         {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo")},
                         {QStringLiteral("ESPECIE"), QStringLiteral("Esp.")},
                         {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                         {QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico"), false, {}, Qt::AlignLeft, 260},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    l->addWidget(DBGrid2, 2);
    auto* meio = new QHBoxLayout;
    b_cancelar = botao("b_cancelar", "C&ancelar");
    B_Imprime = botao("B_Imprime", "Im&prime");
    Label_Quantidade = new QLabel(this);
    Label_Quantidade->setObjectName(QStringLiteral("Label_Quantidade"));
    Label_Valor_Total = new QLabel(this);
    Label_Valor_Total->setObjectName(QStringLiteral("Label_Valor_Total"));
    meio->addWidget(b_cancelar);
    meio->addWidget(B_Imprime);
    meio->addStretch(1);
    meio->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    meio->addWidget(Label_Quantidade);
    meio->addWidget(new QLabel(QStringLiteral("Valor Total"), this));
    meio->addWidget(Label_Valor_Total);
    l->addLayout(meio);
    l->addWidget(new QLabel(QStringLiteral("Detalhes do Movimento"), this));
    DBGrid3 = new ui::DBGrid(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setReadOnly(true);
    l->addWidget(DBGrid3, 1);
    auto* baixo = new QHBoxLayout;
    b_modifica = botao("b_modifica", "&Modifica");
    SpeedButton2 = botao("SpeedButton2", "Ca&ncelar");
    baixo->addWidget(b_modifica);
    baixo->addWidget(SpeedButton2);
    baixo->addStretch(1);
    l->addLayout(baixo);
    // No row is selected yet, so actions that need one start hidden or disabled. Opening the list
    // and moving in it set these states later.
    B_Imprime->setVisible(false);
    for (ui::SpeedButton* b : {b_cancelar, b_modifica, SpeedButton2})
        b->setEnabled(false);

    // F9 works while the focus is on the tab or on any widget inside it. The visibility test keeps
    // the shortcut from searching when the button itself could not be clicked.
    auto* executa = new QAction(QStringLiteral("Executa Consulta"), this);
    executa->setShortcut(QKeySequence(Qt::Key_F9));
    executa->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(executa);
    connect(executa, &QAction::triggered, this, [this] {
        if (SpeedButton1->isVisible())
            ui::guard([this] { SpeedButton1Click(SpeedButton1); });
    });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(b_cancelar, &QAbstractButton::clicked, this, [this] { b_cancelarClick(b_cancelar); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(b_modifica); });
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });
    // A double click does not pass through the button, so the button's state is tested here.
    // Without the test, a row whose change is disabled could still reach the handler.
    ui::on(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_modifica->isEnabled() && b_modifica->isVisible())
            b_modificaClick(DBGrid3);
    });
    DBGrid2->onTitleClick = [this](int c) { TF_EntryGrid2::OrdenaGridColuna(DBGrid2, c); };
    DBGrid3->onTitleClick = [this](int c) { TF_EntryGrid2::OrdenaGridColuna(DBGrid3, c); };
}

// The order matters: the dates are filled first, then the type is set to 0, and only then can the
// first search run with complete parameters. The period is copied only if both dates are blank, so
// one typed by the user is kept. Later visits find the list active and do not search again; the
// user keeps the same rows and position.
void TS_Titulos_Liquidados::Entra()
{
    if (DataVazia(DateEdit3) && DataVazia(DateEdit4) && m_tela->ComboBox1->currentText() == QStringLiteral("Período")) {
        DateEdit3->setDate(m_tela->DateEdit1->date());
        DateEdit4->setDate(m_tela->DateEdit2->date());
    }
    if (!Q_Tipo_Baixa->active()) {
        Q_Tipo_Baixa->open();
        ComboBox_Tipo->setKeyValue(0);
    }
    if (!Q_Baixa->active() && !DataVazia(DateEdit3) && !DataVazia(DateEdit4))
        SpeedButton1Click(SpeedButton1);
}

// Reruns the list with the values now on the screen; cancellations also call it to refresh.
// Opening the query starts the chain that sets totals, buttons and details.
void TS_Titulos_Liquidados::SpeedButton1Click(QObject*)
{
    db::Query& q = *Q_Baixa;
    q.close();
    // With no company chosen the key converts to 0, which the query reads as every company. The
    // type parameter below works the same way.
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(m_tela->DBLookupComboBox2->keyValue().toDouble());
    q.paramByName(QStringLiteral("LOCAL")).setAsFloat(m_tela->EmpresaLocal());
    q.paramByName(QStringLiteral("DATA_INICIAL")).setDataType(db::DataType::DateTime);
    // An invalid time with a valid date becomes midnight, so the period starts at 00:00:00. The
    // end is set to 23:59:59 so that BETWEEN takes in the last day: 01/03 to 31/03 still includes
    // a settlement made on 31/03 at 15:30.
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DateEdit3->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setDataType(db::DataType::DateTime);
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DateEdit4->date(), QTime(23, 59, 59)));
    q.paramByName(QStringLiteral("TIPO_BAIXA")).setAsFloat(ComboBox_Tipo->keyValue().toDouble());
    q.open();
}

// Reads a key of the current list row, so the list must be open with a row in it; callers check
// this through TipoAtual. A double holds whole numbers exactly up to 2^53.
double TS_Titulos_Liquidados::chave(const char* campo) const
{
    return Q_Baixa->fieldByName(QString::fromLatin1(campo)).asFloat();
}

// Relies on each branch of the list query filling its own key and putting 0 in the others. A row
// with TITULO 0, MOVIMENTO_BANCARIO 812 and CHEQUE_PRE 0 is a bank movement. A conversion has 0 in
// all three, so it is what remains at the end; a new kind of row would need its own test before
// that return.
TS_Titulos_Liquidados::Tipo TS_Titulos_Liquidados::TipoAtual() const
{
    if (!Q_Baixa->active() || Q_Baixa->isEmpty())
        return Tipo::Nenhum;
    if (chave("TITULO") != 0)
        return Tipo::Fatura;
    if (chave("MOVIMENTO_BANCARIO") != 0)
        return Tipo::Movimento;
    if (chave("CHEQUE_PRE") != 0)
        return Tipo::Cheque;
    return Tipo::Conversao;
}

// Returns null when there is no current row, so a caller must check the result or the kind before
// using it.
db::Query* TS_Titulos_Liquidados::DetalheAtual() const
{
    switch (TipoAtual()) {
    case Tipo::Fatura: return Q_Recebimento_Fatura;
    case Tipo::Movimento: return Q_Recebimento;
    case Tipo::Cheque: return Q_Recebimento_Titulo_Cheque;
    case Tipo::Conversao: return Q_Recebimento_Conversao;
    case Tipo::Nenhum: break;
    }
    return nullptr;
}

void TS_Titulos_Liquidados::aposAbrir()
{
    const bool vazio = Q_Baixa->isEmpty();
    // The count and the sum are window values repeated on every row, so the current row is enough
    // to read them. An empty list has no row to read, which is why both zeros are written by hand.
    Label_Quantidade->setText(vazio ? QStringLiteral("0") : Q_Baixa->fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asString());
    Label_Valor_Total->setText(
        db::formatFloat(QStringLiteral("##,###,##0.00"),
                        vazio ? 0.0 : Q_Baixa->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()));
    b_modifica->setEnabled(!vazio);
    // This reads the state of b_modifica set just above, so the two lines must keep their order.
    // The later move to a conversion row turns off b_modifica but leaves this button alone, so a
    // conversion can be cancelled though not changed.
    b_cancelar->setEnabled(!vazio && m_tela->permite_cancelar == 1 && b_modifica->isEnabled());
    // An empty list has no row to follow, and acompanha would return at once. The details are
    // closed here, or the lower grid would go on showing titles of the previous search.
    if (vazio) {
        for (db::Query* d : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
            d->close();
        SpeedButton2->setEnabled(false);
        B_Imprime->setVisible(false);
        return;
    }
    acompanha();
}

// Brings the lower grid and the buttons in line with the current list row. It runs after each
// scroll and after each open, so it must give the same result when called twice for one row.
void TS_Titulos_Liquidados::acompanha()
{
    const Tipo t = TipoAtual();
    if (t == Tipo::Nenhum)
        return;
    db::Query* aberta = DetalheAtual();
    for (db::Query* d : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        if (d != aberta)
            d->close();
    // Closed even if it was already the right query, because the new key takes effect only with a
    // fresh open.
    aberta->close();
    switch (t) {
    case Tipo::Fatura:
        aberta->paramByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).setAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Tipo::Movimento:
        aberta->paramByName(QStringLiteral("MOVIMENTO_BANCARIO")).setAsFloat(chave("MOVIMENTO_BANCARIO"));
        break;
    case Tipo::Cheque:
        aberta->paramByName(QStringLiteral("CHEQUE_PRE")).setAsFloat(chave("CHEQUE_PRE"));
        break;
    case Tipo::Conversao:
        // The list carries the conversion number in SEQUENCIAL_RECEBIMENTO_FATURA, so for this
        // kind that column is not the key of a settlement record.
        aberta->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Tipo::Nenhum: break;
    }
    aberta->open();
    ui::DataSource* ds = t == Tipo::Fatura ? DS_Fatura : t == Tipo::Movimento ? DS_Recebimento
                                                       : t == Tipo::Cheque   ? DS_Cheque
                                                                             : DS_Conversao;
    // The grid changes source with the kind of row. The columns can stay the same because the
    // detail queries return the same names, apart from the key.
    DBGrid3->setDataSource(ds);
    DBGrid3->setColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Sacado"), false, {}, Qt::AlignLeft, 240},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acrésc.")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Desc.")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
    // Taking one title out applies only to bank movements, and it needs the cancel permission as
    // well. Printing is offered just for conversions, the only kind with new titles to print notes
    // for.
    b_modifica->setEnabled(t != Tipo::Conversao);
    SpeedButton2->setEnabled(t == Tipo::Movimento && m_tela->permite_cancelar == 1);
    B_Imprime->setVisible(t == Tipo::Conversao);
}

// Runs the work in a transaction of its own, unless the screen is in devolucao mode. In that mode
// it does not start, commit or roll back anything: the outcome is left to whoever opened the
// transaction, and the work still goes through savepointCall.
void TS_Titulos_Liquidados::emTransacao(const std::function<void()>& trabalho)
{
    db::Session& s = sessao();
    const bool propria = !m_tela->devolucao;
    if (propria && !s.inTransaction())
        s.startTransaction();
    try {
        s.savepointCall(trabalho);
        if (propria)
            s.commit();
    } catch (...) {
        // The session is asked again because a failed commit may have ended the transaction
        // already. The error is then thrown on, so a caller does not reach its refresh steps as if
        // the cancellation had worked.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
}

void TS_Titulos_Liquidados::b_cancelarClick(QObject*)
{
    const Tipo t = TipoAtual();
    // The button state is tested again because the handler is public and can be called without a
    // click. It carries the cancel permission.
    if (t == Tipo::Nenhum || !b_cancelar->isEnabled())
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja Realmente Cancelar a Baixa ?")))
        return;
    db::Params p;
    QString sql;
    // Each kind has its own database function and key. The key is read from the list row here,
    // before the refresh below closes the list.
    switch (t) {
    case Tipo::Fatura:
        sql = QStringLiteral("SELECT /*PRG# 4610*/ korva_fin.pkg_liquidacao__cancela_fatura(:chave)");
        p.add(QStringLiteral("chave")).setAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Tipo::Movimento:
        sql = QStringLiteral("SELECT /*PRG# 4610*/ korva_fin.pkg_liquidacao__cancela_movimento(:chave)");
        p.add(QStringLiteral("chave")).setAsFloat(chave("MOVIMENTO_BANCARIO"));
        break;
    case Tipo::Cheque:
        sql = QStringLiteral("SELECT /*PRG# 4610*/ korva_fin.pkg_cheque_pre__excluir(:chave)");
        p.add(QStringLiteral("chave")).setAsFloat(chave("CHEQUE_PRE"));
        break;
    case Tipo::Conversao:
        sql = QStringLiteral("SELECT /*PRG# 4610*/ korva_fin.pkg_conversao_receber__cancelar(:chave)");
        p.add(QStringLiteral("chave")).setAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Tipo::Nenhum: return;
    }
    emTransacao([&] { sessao().exec(sql, p); });
    // Reached only when the work ended without an exception. The screen is refreshed first, then
    // this tab's list, whose open also renews totals and details.
    m_tela->Reativa_Sql(m_tela);
    SpeedButton1Click(SpeedButton1);
}

// Takes the title on the current detail row out of its bank movement and leaves the movement's
// other titles settled.
void TS_Titulos_Liquidados::SpeedButton2Click(QObject*)
{
    db::Query& d = *Q_Recebimento;
    if (TipoAtual() != Tipo::Movimento || !SpeedButton2->isEnabled() || !d.active() || d.isEmpty())
        return;
    db::Params p;
    p.add(QStringLiteral("movimento")).setAsFloat(chave("MOVIMENTO_BANCARIO"));
    p.add(QStringLiteral("titulo")).setAsFloat(d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    double restam = 0;
    emTransacao([&] {
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT /*PRG# 4610*/ korva_fin.pkg_liquidacao__cancela_titulo_movimento(:movimento, :titulo)"), p);
        // The function's result decides the refresh: 0 means there is no movement row to return
        // to, while any other number means the movement is still listed. For a movement of three
        // titles, taking one out should bring the user back to that same movement.
        restam = r.text(0, 0).toDouble();
    });
    if (restam == 0) {
        SpeedButton1Click(SpeedButton1);
    } else {
        // The list's value follows the movement's.
        const QVariant chaveAtual = Q_Baixa->fieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).value();
        // The key had to be copied before this call, which closes the list and loses the current
        // row. Locating by key and not by position finds the movement even if the order of the
        // rows has changed.
        SpeedButton1Click(SpeedButton1);
        Q_Baixa->locate(QStringLiteral("MOVIMENTO_BANCARIO"), chaveAtual);
    }
    m_tela->Reativa_Sql(m_tela);
}

// Edits a stored settlement through the screen's own work query and dialog. The query's SQL is
// rewritten for a while to read the settlement record under the alias W, and its update is pointed
// at the real table. Conversions are refused, as is a detail query without rows.
void TS_Titulos_Liquidados::b_modificaClick(QObject*)
{
    const Tipo t = TipoAtual();
    db::Query* d = DetalheAtual();
    if (t == Tipo::Nenhum || t == Tipo::Conversao || !d || !d->active() || d->isEmpty())
        return;
    // The work query over the settlement record, under the work table's alias.
    QString origem, onde, tabela, chaveTabela;
    db::Params p;
    switch (t) {
    case Tipo::Fatura:
        origem = registro("ID_RECEBIMENTO_FATURA", "1", "R.OBSERVACAO", "RECEBIMENTO_FATURA");
        onde = QStringLiteral("W.CHAVE_BAIXA = :CHAVE");
        tabela = QStringLiteral("KORVA_FIN.RECEBIMENTO_FATURA");
        // The OLD_ parameter takes the key from the row as it was read, which is why the query has
        // to return CHAVE_BAIXA. The cheque case works the same way.
        chaveTabela = QStringLiteral("ID_RECEBIMENTO_FATURA = :OLD_CHAVE_BAIXA");
        p.add(QStringLiteral("CHAVE")).setAsFloat(d->fieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).asFloat());
        break;
    case Tipo::Movimento:
        origem = registro("ID_RECEBIMENTO_TITULO", "R.SEQUENCIAL_MOVIMENTO_BANCARIO", "NULL", "RECEBIMENTO_TITULO");
        // One movement can settle several titles, so the movement number alone would match several
        // records. Movement and title together pick the record, both in this condition and in the
        // update.
        onde = QStringLiteral("W.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE AND W.SEQUENCIAL_TITULO_RECEBER = :TITULO");
        tabela = QStringLiteral("KORVA_FIN.RECEBIMENTO_TITULO");
        chaveTabela = QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
                                     " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
        p.add(QStringLiteral("CHAVE")).setAsFloat(d->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asFloat());
        p.add(QStringLiteral("TITULO")).setAsFloat(d->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
        break;
    case Tipo::Cheque:
        origem = registro("ID_RECEBIMENTO_TITULO_CHEQUE", "1", "NULL", "RECEBIMENTO_TITULO_CHEQUE");
        onde = QStringLiteral("W.CHAVE_BAIXA = :CHAVE");
        tabela = QStringLiteral("KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE");
        chaveTabela = QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_CHAVE_BAIXA");
        p.add(QStringLiteral("CHAVE")).setAsFloat(d->fieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).asFloat());
        break;
    default: return;
    }
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    const QString sqlAnterior = w.sqlText();
    const db::UpdateSql escritaAnterior = w.updateSql();
    // Gives the work query back its SQL and write statements on every way out, including an
    // exception while the dialog is open. It is declared before the dialog, so the dialog is
    // destroyed first and never sees the restored query. The query is left closed, and a later
    // user has to open it again.
    struct Devolve {
        db::Query& w;
        QString sql;
        db::UpdateSql escrita;
        ~Devolve()
        {
            w.close();
            w.setSql(sql);
            w.updateSql() = escrita;
        }
    } devolve{w, sqlAnterior, escritaAnterior};
    // These replacements depend on the exact text of sql_anterior: if the select start or the
    // table name is written differently, replace changes nothing and raises no error. The text
    // must also already hold a WHERE, since the record's condition is added with AND.
    QString sql = m_tela->sql_anterior;
    sql.replace(QStringLiteral("SELECT /*PRG# 4610*/ W."), QStringLiteral("SELECT /*PRG# 4610*/ W.CHAVE_BAIXA, W."));
    sql.replace(QStringLiteral("FROM WORK_RECEBIMENTO W"), QStringLiteral("FROM (") + origem + QStringLiteral(") W"));
    sql += QStringLiteral(" AND ") + onde;
    w.close();
    w.setSql(sql);
    // Starting from an empty set leaves no insert or delete statement from the work table behind.
    // The update writes the four account columns only, so amounts and dates of a stored settlement
    // cannot change here.
    w.updateSql() = db::UpdateSql{};
    w.updateSql().modifySQL = {QStringLiteral("UPDATE /*PRG# 4610*/ ") + tabela +
                               QStringLiteral(" SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"
                                              " CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2 WHERE ") +
                               chaveTabela};
    // The values are assigned after the new SQL, whose parameters they fill, and before the open
    // that needs them.
    w.params().assignValues(p);
    w.open();
    auto dialogo = std::make_unique<TF_Recebimento_Titulo_Banco_Detalhe>(m_tela, this);
    // These edits are locked and greyed because the update above would not save a value typed in
    // them.
    for (ui::DBEdit* e : {dialogo->DBEdit1, dialogo->DBEdit6, dialogo->DBEdit7, dialogo->DBEdit8, dialogo->DBEdit9,
                          dialogo->DBEdit10}) {
        e->setReadOnly(true);
        e->setStyleSheet(titulo_receber::cinza());
    }
    dialogo->AlteraRegistro(w);
    // Reopened with the same parameter to show what is now stored. The upper list is not searched
    // again, since changing accounts does not alter its values.
    d->close();
    d->open();
}

void TS_Titulos_Liquidados::B_ImprimeClick(QObject*)
{
    if (TipoAtual() != Tipo::Conversao)
        return;
    // The list is emptied before it is filled, so titles from an earlier print do not join this
    // one. The report gets no parameter here, so the titles must be in list 0 before its query
    // opens.
    LimpaClausulaIn(0);
    db::Params p;
    p.add(QStringLiteral("conversao")).setAsFloat(chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
    // Only the titles created by the conversion are read, not those it settled. Null destinations
    // are filtered out because their empty text would convert to 0 and enter the list as a title
    // number.
    const db::Result r = sessao().exec(QStringLiteral("select /*PRG# 4610*/ i.sequencial_titulo_destino sequencial"
                                                      "  from korva_fin.item_conversao_receber i"
                                                      " where i.sequencial_conversao = :conversao"
                                                      "   and i.sequencial_titulo_destino is not null"),
                                       p);
    for (int i = 0; i < r.rows(); ++i)
        InsereClausulaIn(0, r.text(i, 0).toDouble());
    TF_RRelatorioNotaPromissoria nota;
    // Closing first makes sure the open runs the query anew, with the titles just inserted.
    nota.Q_Relatorio->close();
    nota.Q_Relatorio->open();
    nota.Visualiza();
}

} // namespace korva

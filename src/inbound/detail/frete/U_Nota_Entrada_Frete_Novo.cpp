// The freight apportionment of a freight invoice: the detail's "Rateio de
// Frete" tab and the screen that links one goods invoice. The database turns
// the links into cost lines when the financial tab shows.
#include "inbound/detail/frete/U_Nota_Entrada_Frete_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/AbaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace korva {

// Points to the link screen built last and does not own it. The constructor sets it and the
// destructor clears it; the owner is the m_tela of the detail's tab.
TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo = nullptr;

namespace {

// A goods invoice whose supplier is missing is not listed.
const char* const kSqlFreteNota = R"sql(SELECT /*PRG #1754*/ F.SEQUENCIAL_FRETE_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_FRETE,
       F.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL,
       FO.RAZAO_SOCIAL, FO.CODIGO_FORNECEDOR
  FROM KORVA_MAT.FRETE_NOTA_ENTRADA F
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE F.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA)sql";

// Serves twice in ObtemSequencialNota: first to count the matches, then as the list to choose
// from. The key is read by its alias "Sequencial" in the first case and by its position, the sixth
// column, in the second, so neither the alias nor the column order can change alone.
const char* const kSqlNotasDoNumero = R"sql(SELECT /*PRG #1754*/ NOTA_ENTRADA "Nota Entrada", SERIE "Série", ESPECIE "Espécie",
       DATA_ENTRADA "Data Entrada", DATA_EMISSAO "Data Emissão", SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY DATA_EMISSAO DESC)sql";

// Formats a date for the question in Q_Frete_NotaBeforePost, with a null date as empty text. In
// Qt's pattern the month must be a capital MM, because mm stands for minutes.
QString data(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// ---- The link's screen ----

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                                       ui::DataSource* DS_Frete_Nota)
    // No parent: the detail finds its own controls by name, and these share some names.
    : TF_DetailGrid2(nullptr), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Frete_Novo"));
    setWindowTitle(QStringLiteral("Rateio de Frete"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto* rotuloFornecedor = new QLabel(QStringLiteral("Fornecedor"), corpo);
    g->addWidget(rotuloFornecedor, 0, 0);
    DBEdit1 = new ui::DBEdit(corpo);
    rotuloFornecedor->setBuddy(DBEdit1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    // Both edits work on the tab's own data source, so what is typed goes to the row that the
    // tab's grid shows.
    DBEdit1->setDataSource(DS_Frete_Nota);
    DBEdit1->setDataField(QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdit1->setFixedWidth(90);
    g->addWidget(DBEdit1, 0, 1);
    b_fornecedor = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_fornecedor->setObjectName(QStringLiteral("b_fornecedor"));
    g->addWidget(b_fornecedor, 0, 2);
    DBText1 = new QLabel(corpo);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    g->addWidget(DBText1, 0, 3);
    auto* rotuloNota = new QLabel(QStringLiteral("Nota Entrada"), corpo);
    g->addWidget(rotuloNota, 1, 0);
    DBEdit2 = new ui::DBEdit(corpo);
    rotuloNota->setBuddy(DBEdit2);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(DS_Frete_Nota);
    // The user types the invoice number, which is not the link's key. ObtemSequencialNota turns it
    // into SEQUENCIAL_NOTA_ENTRADA before the row is saved.
    DBEdit2->setDataField(QStringLiteral("NOTA_ENTRADA"));
    DBEdit2->setFixedWidth(90);
    g->addWidget(DBEdit2, 1, 1);
    b_Nota = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_Nota->setObjectName(QStringLiteral("b_Nota"));
    g->addWidget(b_Nota, 1, 2);
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 160);
    FirstTabField = DBEdit1;
    // Leaving the supplier's code looks up the name and decides whether the invoice search is
    // available.
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    ui::ligaTeclaBusca(DBEdit1, b_fornecedor);
    ui::on(b_fornecedor, &QAbstractButton::clicked, this, [this] { b_fornecedorClick(); });
    ui::on(b_Nota, &QAbstractButton::clicked, this, [this] { b_NotaClick(); });
    // DBText1 is a plain label with no field of its own, so it is refilled at each change of the
    // data. MainTable is set by the tab only after this constructor has run, and the query may be
    // closed, hence the two tests before the field is read.
    connect(DS_Frete_Nota, &ui::DataSource::dataChange, this, [this] {
        DBText1->setText(MainTable && MainTable->active()
                             ? MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()
                             : QString());
    });
    F_Nota_Entrada_Frete_Novo = this;
}

TF_Nota_Entrada_Frete_Novo::~TF_Nota_Entrada_Frete_Novo()
{
    // A newer screen may have taken over the global pointer, in which case it must stay as it is.
    if (F_Nota_Entrada_Frete_Novo == this)
        F_Nota_Entrada_Frete_Novo = nullptr;
}

// The invoice search starts disabled each time the screen shows, because it needs a supplier;
// DBEdit1Exit enables it once the code is filled in.
void TF_Nota_Entrada_Frete_Novo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    b_Nota->setEnabled(false);
    TF_DetailGrid2::FormShow(Sender);
}

// Lets the user pick the supplier from a search and puts the code into the row, with the same
// effect as typing it and leaving the field.
void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick()
{
    DBEdit1->setFocus();
    // The search screen is shared through a global pointer and created at its first use.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #1754*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\","
                       " NOME_FANTASIA \"Fantasia\" FROM KORVA_MAT.FORNECEDOR"),
        2, 1, 1, pgWordSearch);
    // A null or empty answer means nothing was chosen, and the row is left untouched.
    if (escolhido.isNull() || escolhido.toString().isEmpty() || !MainTable)
        return;
    // A field can be set only while its row is in edit or insert state. A row already being
    // inserted or edited is left in that state.
    if (!DetailSave::editing(MainTable))
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(escolhido);
    // The value was set from code and not by leaving the field, so the exit handler is called
    // directly to refresh the supplier's name and the state of b_Nota.
    DBEdit1Exit(DBEdit1);
}

// The supplier's and the header's company are numbers of the rows, never typed text.
void TF_Nota_Entrada_Frete_Novo::b_NotaClick()
{
    // The search lists the invoices of the row's supplier in the company of the freight invoice,
    // newest issue date first. Without either of the two numbers it ends with no message.
    DBEdit2->setFocus();
    if (!MainTable || !MainTable->active())
        return;
    const db::Field& fornecedor = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // The company comes from the invoice header in the list's query, as the link row has no such
    // column.
    const db::Field& empresa = m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (fornecedor.isNull() || empresa.isNull())
        return;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant escolhida = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #1754*/ NOTA_ENTRADA \"Nota Entrada\", SERIE \"Série\", ESPECIE \"Espécie\","
                       " DATA_ENTRADA \"Data Entrada\" FROM KORVA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = %1"
                       " AND CODIGO_EMPRESA = %2 ORDER BY DATA_EMISSAO DESC")
            .arg(db::floatToStr(fornecedor.asFloat()), db::floatToStr(empresa.asFloat())),
        1, 2, 1, pgWordSearch);
    if (escolhida.isNull() || escolhida.toString().isEmpty())
        return;
    if (!DetailSave::editing(MainTable))
        MainTable->edit();
    // Only the invoice number is taken over, not its key. The key is looked up at saving, where a
    // number that occurs more than once for the supplier leads to a second choice.
    MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).setValue(escolhida);
}

// The order matters: the exit handlers run first so that the row holds what was typed last, then
// the key is found, and only then does the base class save. The insert statement writes
// SEQUENCIAL_NOTA_ENTRADA, so the key has to be there by then. If the lookup throws, the base
// class is not reached.
void TF_Nota_Entrada_Frete_Novo::B_GravaClick(QObject* Sender)
{
    ExecutaOnExit();
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Takes the same steps as B_GravaClick before the base class goes on to a new row, so that the
// current link has its key here too.
void TF_Nota_Entrada_Frete_Novo::B_NovoClick(QObject* Sender)
{
    ExecutaOnExit();
    ObtemSequencialNota();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(QObject*)
{
    // The button follows the text in the edit, whether or not the row is being edited. The lookup
    // below writes to the row and so runs only in edit or insert state.
    b_Nota->setEnabled(!DBEdit1->text().trimmed().isEmpty());
    if (!MainTable || !DetailSave::editing(MainTable))
        return;
    const db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // The name is for display only: neither the insert nor the update statement of the tab's query
    // writes it. A cleared code clears the name as well, so no earlier supplier's name stays
    // beside it.
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(codigo.isNull() ? QVariant()
                                  : BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo.value()));
}

// Finds the key of the goods invoice from the number, the supplier and the company. One match sets
// the key directly, none stops the saving with an error, and several let the user choose. It does
// nothing when the row is not being edited.
void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota()
{
    if (!MainTable || !DetailSave::editing(MainTable))
        return;
    // A number with a fraction is no invoice number: it would find another one.
    const db::Field& numero = MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA"));
    // For 12.5 the floor is 12, the two differ and the saving stops with a message that quotes the
    // number. Without this test the cast to qint64 in liga would cut it to 12 and link invoice 12.
    if (!numero.isNull() && std::floor(numero.asFloat()) != numero.asFloat())
        throw std::runtime_error(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(numero.displayText()).toStdString());
    // Fills the three parameters for whichever query it is given, so that the count and the list
    // of choices are about the same invoices.
    auto liga = [this](db::Query& q) {
        q.paramByName(QStringLiteral("NOTA_ENTRADA"))
            .setAsFloat(double(qint64(MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asFloat())));
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .setValue(MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(m_detalhe.Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    };
    db::Query q;
    q.setSql(QString::fromUtf8(kSqlNotasDoNumero));
    liga(q);
    q.open();
    db::Field& chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // A single match needs no question, and the number the user typed is enough.
    if (q.recordCount() == 1) {
        chave.setValue(q.fieldByName(QStringLiteral("Sequencial")).value());
        return;
    }
    // None of the supplier and company: refused, no link without its goods invoice.
    if (q.recordCount() == 0) {
        // After the message the focus goes back to the invoice number, where the user can correct
        // it. The abort then keeps B_GravaClick and B_NovoClick from reaching the base class.
        ui::Dialogs::instance().error(QStringLiteral("Nota de entrada não encontrada!"));
        DBEdit2->setFocus();
        ui::Abort();
    }
    // The same number can occur again for a supplier, for example under another series, so the
    // number alone does not tell which invoice is meant.
    ui::Dialogs::instance().warning(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ")
                                        + MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString()
                                        + QStringLiteral(" cadastrada para este Fornecedor\r\n"
                                                         "Por favor clique em OK e selecione a Nota desejada"),
                                    QStringLiteral("Atenção"));
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    // This query belongs to the shared search screen and may still hold another search, so it is
    // closed before it gets its SQL and parameters.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(QString::fromUtf8(kSqlNotasDoNumero));
    liga(*F_PesquisaGlobal->Query);
    // The sixth column of kSqlNotasDoNumero is "Sequencial", the key that goes into the row below.
    // As the screen is shared, its settings are made anew before it opens.
    F_PesquisaGlobal->ResultField = 6;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    if (!escolhida.isNull())
        chave.setValue(escolhida);
}

// ---- The detail's tab ----

TF_Nota_Entrada_Rateio_Frete::TF_Nota_Entrada_Rateio_Frete(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    // The tab owns the whole cycle of a link: this query reads the links of the freight invoice,
    // the grid shows them, and m_tela adds and removes them on the same query.
    Q_Frete_Nota = new db::Query(&detalhe);
    Q_Frete_Nota->setObjectName(QStringLiteral("Q_Frete_Nota"));
    Q_Frete_Nota->setSql(QString::fromUtf8(kSqlFreteNota));
    // Posted changes are held in the query until they are applied with the statements below. The
    // select joins three tables, so the writing is spelled out and touches only
    // FRETE_NOTA_ENTRADA.
    Q_Frete_Nota->setCachedUpdates(true);
    db::UpdateSql& u = Q_Frete_Nota->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1754*/ INTO KORVA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)")};
    // The OLD_ parameter carries the key as it was read, so the right row is found even if the
    // field has changed since.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1754*/ KORVA_MAT.FRETE_NOTA_ENTRADA SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,"
        " SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #1754*/ FROM KORVA_MAT.FRETE_NOTA_ENTRADA"
                                             " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA")};
    // These handlers give a new row its keys, set the format of the amount and compare the entry
    // dates before a row is posted.
    Q_Frete_Nota->afterInsert = [this](db::Dataset& d) { Q_Frete_NotaAfterInsert(d); };
    Q_Frete_Nota->afterOpen = [this](db::Dataset& d) { Q_Frete_NotaAfterOpen(d); };
    Q_Frete_Nota->beforePost = [this](db::Dataset& d) { Q_Frete_NotaBeforePost(d); };
    DS_Frete_Nota = new ui::DataSource(Q_Frete_Nota, this);

    auto* h = new QHBoxLayout(aba);
    h->setContentsMargins(2, 2, 2, 2);
    view_FreteNota = new ui::DBGrid(aba);
    view_FreteNota->setObjectName(QStringLiteral("view_FreteNota"));
    view_FreteNota->setDataSource(DS_Frete_Nota);
    // The grid only shows the links; they are added through the screen, where the goods invoice is
    // looked up and checked.
    view_FreteNota->setReadOnly(true);
    using ui::ColunaLargura;
    view_FreteNota->setColumns({ColunaLargura("ESPECIE", "Esp.", 50, true),
                                ColunaLargura("NOTA_ENTRADA", "Nota Entrada", 90, true),
                                ColunaLargura("SERIE", "Série", 50, true),
                                ColunaLargura("CODIGO_FORNECEDOR", "Fornecedor", 80, true),
                                ColunaLargura("RAZAO_SOCIAL", "Razão Social", 320, true),
                                ColunaLargura("VALOR_TOTAL", "Valor", 110, true)});
    h->addWidget(view_FreteNota, 1);
    PanelFrete = new QWidget(aba);
    PanelFrete->setObjectName(QStringLiteral("PanelFrete"));
    auto* botoes = new QVBoxLayout(PanelFrete);
    botoes->setContentsMargins(0, 0, 0, 0);
    B_Adiciona_Nota = nota_entrada::BotaoDaAba(PanelFrete, "B_Adiciona_Nota", "Adiciona", "Adiciona registro ");
    B_Exclui_Nota = nota_entrada::BotaoDaAba(PanelFrete, "B_Exclui_Nota", "Exclui", "Exclui registro ");
    botoes->addWidget(B_Adiciona_Nota);
    botoes->addWidget(B_Exclui_Nota);
    botoes->addStretch(1);
    h->addWidget(PanelFrete);
    // The menu offers the two actions again with keys, Insert and Ctrl+Delete. Its actions are not
    // inside PanelFrete, so disabling the panel does not disable them; the click handlers test the
    // buttons for that reason.
    PopupMenuFrete = nota_entrada::MenuDaGrade(
        view_FreteNota, {{"MenuAdicionaNota", "Adiciona", Qt::Key_Insert}, {"MenuExcluiNota", "Exclui", Qt::CTRL | Qt::Key_Delete}},
        {&MenuAdicionaNota, &MenuExcluiNota});

    // The screen takes the data source in its constructor, so it is built after it. MainTable
    // follows at once, and the screen's methods do nothing with the row until it is set.
    m_tela = std::make_unique<TF_Nota_Entrada_Frete_Novo>(detalhe, DS_Frete_Nota);
    m_tela->MainTable = Q_Frete_Nota;

    ui::on(B_Adiciona_Nota, &QAbstractButton::clicked, this, [this] { B_Adiciona_NotaClick(B_Adiciona_Nota); });
    ui::on(B_Exclui_Nota, &QAbstractButton::clicked, this, [this] { B_Exclui_NotaClick(B_Exclui_Nota); });
    ui::on(MenuAdicionaNota, &QAction::triggered, this, [this] { B_Adiciona_NotaClick(MenuAdicionaNota); });
    ui::on(MenuExcluiNota, &QAction::triggered, this, [this] { B_Exclui_NotaClick(MenuExcluiNota); });
}

TF_Nota_Entrada_Rateio_Frete::~TF_Nota_Entrada_Rateio_Frete() = default;

// The header row of the freight invoice, taken from the list's query. The tab keeps no copy, so it
// follows the row the list stands on.
db::Query& TF_Nota_Entrada_Rateio_Frete::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Reloads the links of the current invoice. The parameter is named after the header's key, but the
// query compares it with SEQUENCIAL_NOTA_FRETE: the open invoice is the freight side of the link,
// not the goods side.
void TF_Nota_Entrada_Rateio_Frete::abre()
{
    Q_Frete_Nota->close();
    Q_Frete_Nota->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_Frete_Nota->open();
}

void TF_Nota_Entrada_Rateio_Frete::ativaDesativaTela(bool Ativa)
{
    // Disabling the panel also makes isEnabled false for the buttons in it, which is what the
    // click handlers test. That way the menu and its keys are blocked together with the buttons.
    PanelFrete->setEnabled(Ativa);
    view_FreteNota->setEnabled(Ativa);
}

void TF_Nota_Entrada_Rateio_Frete::Q_Frete_NotaAfterOpen(db::Dataset& d)
{
    // Set after each opening, and skipped if the result has no such column. An amount of 1234.5
    // shows with two decimals and a thousands separator.
    if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
        f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Rateio_Frete::Q_Frete_NotaAfterInsert(db::Dataset& d)
{
    // A new link gets its own key from the sequence and the open invoice as its freight side. The
    // goods side stays empty until ObtemSequencialNota finds it.
    d.fieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_FRETE_NOTA_ENTRADA")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
}

// Both entry dates shown: the freight invoice's is the one compared.
void TF_Nota_Entrada_Rateio_Frete::Q_Frete_NotaBeforePost(db::Dataset& d)
{
    // Reads the goods invoice by the key in the row and not by the typed number, so the key must
    // have been found before the row is posted.
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ NOTA_ENTRADA, DATA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    // No goods invoice found: the link's key is refused by the database.
    if (q.isEmpty())
        return;
    // The goods invoice's date comes from the database, the freight invoice's from the header row.
    // Equal dates let the row through with no question.
    const QDate mercadoria = q.fieldByName(QStringLiteral("DATA_ENTRADA")).asDate();
    const QDate frete = Nota().fieldByName(QStringLiteral("DATA_ENTRADA")).asDate();
    if (mercadoria == frete)
        return;
    // Different dates are allowed, but only if the user agrees: goods entered on 10/03 and freight
    // on 12/03 bring up the question. A refusal aborts, and the row is not posted.
    if (!ui::Dialogs::instance().question(
            QStringLiteral("A nota entrada ") + q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString()
            + QStringLiteral(" a qual irá fazer o rateio possui data entrada ")
            + data(q.fieldByName(QStringLiteral("DATA_ENTRADA")).value()) + QStringLiteral(" diferente da nota do frete ")
            + data(Nota().fieldByName(QStringLiteral("DATA_ENTRADA")).value()) + QStringLiteral(", deseja prosseguir ?")))
        ui::Abort();
}

void TF_Nota_Entrada_Rateio_Frete::B_Adiciona_NotaClick(QObject*)
{
    if (!B_Adiciona_Nota->isEnabled())
        return;
    // The header is dealt with first, because the links are read by its key and a new link stores
    // that key.
    nota_entrada::GravaCabecalhoAntes(m_detalhe, true);
    abre();
    m_tela->NovoRegistro(*Q_Frete_Nota);
    // The rows are read again because a new link is stored with three keys only. The series,
    // species and total in the grid come from the joined invoice and appear after this second
    // reading.
    abre();
}

void TF_Nota_Entrada_Rateio_Frete::B_Exclui_NotaClick(QObject*)
{
    // Besides the button's state, there must be an open query with at least one row, since the
    // menu key can be pressed on an empty grid.
    if (!B_Exclui_Nota->isEnabled() || !Q_Frete_Nota->active() || Q_Frete_Nota->isEmpty())
        return;
    m_tela->ExcluiRegistro(*Q_Frete_Nota);
}

} // namespace korva

/*
 * Edits a bank's bar-code type and, in a grid below it, the fields that make up its code. The
 * grid's rows are added, changed and deleted through a second dialog, TF_Config_Boleto, which
 * shares Q_Config_Boleto with the grid. A type has to be stored before its fields are edited, so
 * the button handler saves it first, puts it back into edit and rereads the grid afterwards. Field
 * names are checked against the database catalogue twice: as a hint when the edit is left, and as
 * a barrier before the row is posted.
 */
#include "banking/banco/U_TipoCodBar.h"

#include "banking/banco/CamposBanco.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Coluna.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

TF_TipoCodBar* F_TipoCodBar = nullptr;
// Set by the TF_TipoCodBar constructor and reset by its destructor, so it can be used only while
// such a form exists.
TF_Config_Boleto* F_Config_Boleto = nullptr;

namespace {

// The record's columns as the server's catalogue names them; the name is bound.
const QString kSqlColunas = QStringLiteral(
    "SELECT /*PRG #3467*/ upper(column_name) \"Nome do Campo\" FROM information_schema.columns"
    " WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar_modalidade'");

} // namespace

// Tells whether the name is a column of the record, with outer blanks and case ignored: " ABC " is
// looked up as "abc". A failing query also answers false, so the user then sees the name reported
// as invalid.
bool CampoDaModalidade(const QString& Nome)
{
    try {
        db::Query q;
        // kSqlColunas ends inside its WHERE clause, so a further condition is added with AND, as
        // here, or an ORDER BY is put at the end.
        q.setSql(kSqlColunas + QStringLiteral(" AND column_name = lower(CAST(:NOME AS varchar))"));
        q.paramByName(QStringLiteral("NOME")).setAsString(Nome.trimmed());
        q.open();
        return !q.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

TF_TipoCodBar::TF_TipoCodBar(QWidget* parent, ui::DataSource* dsTipo) : TF_DetailGrid2(parent), m_dsTipo(dsTipo)
{
    setObjectName(QStringLiteral("F_TipoCodBar"));
    setWindowTitle(QStringLiteral("Tipo de CodBar"));
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* f = new QFormLayout;
    auto* codigo = banco::CampoBanco(corpo, dsTipo, "DBText1", "ID_TIPO_CODBAR", 80);
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    f->addRow(QStringLiteral("Código"), codigo);
    DBEdit1 = banco::CampoBanco(corpo, dsTipo, "DBEdit1", "DESCRICAO");
    DBEdit1->setMaxLength(100);
    f->addRow(QStringLiteral("Descrição"), DBEdit1);
    f->addRow(QString(), banco::MarcaBanco(corpo, dsTipo, "ckbPadrao", QStringLiteral("Padrão"), "CODIGO_BARRA_PADRAO"));
    v->addLayout(f);

    Q_Config_Boleto = new db::Query(this);
    Q_Config_Boleto->setObjectName(QStringLiteral("Q_Config_Boleto"));
    Q_Config_Boleto->setSql(QStringLiteral(
        "SELECT /*PRG #3467*/ SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO,"
        " TAMANHO, TIPO, DESCRICAO_TIPO FROM KORVA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"
        " ORDER BY TIPO, ORDEM"));
    // The rows come from a view, which adds DESCRICAO_TIPO; the three statements below send the
    // changes to the table CONFIG_BOLETO and leave that column out. A new editable column has to
    // be added to the SELECT, the INSERT and the UPDATE.
    Q_Config_Boleto->setCachedUpdates(true);
    db::UpdateSql& u = Q_Config_Boleto->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT INTO KORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,"
        " NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ID_TIPO_CODBAR, :ORDEM,"
        " :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)")};
    // The row is found by the key it had when read, the OLD_ value, as the key is itself among the
    // columns set.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE KORVA_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO = :CODIGO_BANCO,"
        " ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO,"
        " POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    u.deleteSQL = QStringList{
        QStringLiteral("DELETE FROM KORVA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    // Prepares a new field row: its key from the sequence, the link to the type now current in
    // m_dsTipo, kind 0 and the next order number.
    Q_Config_Boleto->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CONFIG_BOLETO")));
        const QVariant tipo = m_dsTipo->dataset()->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
        q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(tipo);
        q.fieldByName(QStringLiteral("TIPO")).setAsFloat(0);
        db::Query o;
        // Next number within this type and kind 0: with no rows yet max is null and the result 1,
        // with 7 as the highest it is 8.
        o.setSql(QStringLiteral("SELECT /*PRG #3467*/ nvl(max(ordem),0)+1 ORDEM FROM KORVA_FIN.CONFIG_BOLETO"
                                " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = :TIPO"));
        o.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(tipo);
        o.paramByName(QStringLiteral("TIPO")).setAsFloat(0);
        o.open();
        q.fieldByName(QStringLiteral("ORDEM")).setAsFloat(o.fieldByName(QStringLiteral("ORDEM")).asFloat());
    };
    // The barrier for each post, however the name got into the row; the abort keeps an invalid one
    // from being posted.
    Q_Config_Boleto->beforePost = [](db::Dataset& q) {
        if (!CampoDaModalidade(q.fieldByName(QStringLiteral("NOME_CAMPO")).asString())) {
            ui::Dialogs::instance().error(QStringLiteral("Nome de Campo Inválido!"));
            ui::Abort();
        }
    };
    DS_Config_Boleto = new ui::DataSource(Q_Config_Boleto, this);
    GridCampos = banco::GradeBanco(corpo, "GridCampos", DS_Config_Boleto);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        return ui::ColunaLargura(campo, titulo, largura, false);
    };
    GridCampos->setColumns({coluna("DESCRICAO_TIPO", "Tipo", 110), coluna("ORDEM", "Ordem", 50),
                            coluna("NOME_CAMPO", "Campo", 180), coluna("DESCRICAO", "Descrição Campo", 180),
                            coluna("POSICAO", "Posição", 60), coluna("TAMANHO", "Tamanho", 60)});
    v->addWidget(GridCampos, 1);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    const auto botao = [&](const char* nome, const char* texto) {
        auto* s = new ui::SpeedButton(QString::fromLatin1(texto), corpo);
        s->setObjectName(QString::fromLatin1(nome));
        // The button passes itself as Sender, and the handler tells the three apart by comparing
        // pointers. It is captured by value because the lambda outlives this constructor.
        ui::on(s, &QAbstractButton::clicked, this, [this, s] { ChamaCadastroConfigBoleto(s); });
        b->addWidget(s);
        return s;
    };
    btnAdiciona = botao("btnAdiciona", "Adiciona");
    btnModifica = botao("btnModifica", "Modifica");
    btnExclui = botao("btnExclui", "Exclui");
    v->addLayout(b);
    mainLayout()->addWidget(corpo, 1);
    resize(720, 460);
    FirstTabField = DBEdit1;
    // Comes last since the dialog binds its edits to DS_Config_Boleto, which has to exist by then.
    F_Config_Boleto = new TF_Config_Boleto(this, DS_Config_Boleto);
}

// The dialog is deleted here, while the data source its edits are bound to is still alive; Qt
// destroys the child objects only after this body. F_TipoCodBar is reset only if it points to this
// form, so another instance keeps its pointer.
TF_TipoCodBar::~TF_TipoCodBar()
{
    delete F_Config_Boleto;
    F_Config_Boleto = nullptr;
    if (F_TipoCodBar == this)
        F_TipoCodBar = nullptr;
}

// Rereads the fields of the current type. The query is closed first so that it opens with the new
// parameter; the position in the grid is lost, and a caller that needs it must restore it.
void TF_TipoCodBar::AbreCampos()
{
    Q_Config_Boleto->close();
    const db::Field& id = m_dsTipo->dataset()->fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    Q_Config_Boleto->paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(id.asFloat());
    Q_Config_Boleto->open();
}

void TF_TipoCodBar::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // Done at each show, because the form may now stand on another type than the last time.
    AbreCampos();
}

// Serves the three buttons. Deleting needs no stored type and returns early; adding and modifying
// store the type first. In both paths a type found in browse goes back into edit, so that the form
// can go on changing it.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(QObject* Sender)
{
    db::Query& tipo = *MainTable;
    db::Query& c = *Q_Config_Boleto;
    if (Sender == btnExclui) {
        // With an empty grid there is no row to delete.
        if (c.active() && !c.isEmpty())
            F_Config_Boleto->ExcluiRegistro(c);
        if (tipo.state() == db::DatasetState::Browse)
            tipo.edit();
        return;
    }
    // The fields refer to a stored type.
    if (DetailSave::editing(&tipo))
        Grava();
    if (tipo.state() == db::DatasetState::Browse)
        tipo.edit();
    // Taken before the dialog opens, as the reread below loses the position. After an addition the
    // grid therefore returns to the row that was current before, not to the new one.
    const QVariant atual = c.active() && !c.isEmpty() ? c.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).value() : QVariant();
    // Adding works on an empty grid, modifying does nothing there.
    if (Sender == btnAdiciona)
        F_Config_Boleto->NovoRegistro(c);
    else if (c.active() && !c.isEmpty())
        F_Config_Boleto->AlteraRegistro(c);
    // Brings in what the view supplies, the kind's description and the sorting by kind and order,
    // which an edit may have changed.
    AbreCampos();
    if (!atual.isNull())
        c.locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

TF_Config_Boleto::TF_Config_Boleto(QWidget* parent, ui::DataSource* ds) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Config_Boleto"));
    setWindowTitle(QStringLiteral("Detalhes Pagamento Eletrônico"));
    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    const auto edit = [&](const char* nome, const char* campo, int largura) {
        return banco::CampoBanco(corpo, ds, nome, campo, largura);
    };
    f->addRow(QStringLiteral("Ordem"), edit("DBEdit1", "ORDEM", 60));
    DBEdit2 = edit("DBEdit2", "NOME_CAMPO", 0);
    DBEdit2->setCharCase(ui::CharCase::Upper);
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    btnPesquisaCampo = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnPesquisaCampo->setObjectName(QStringLiteral("btnPesquisaCampo"));
    btnPesquisaCampo->setToolTip(QStringLiteral("Pesquisa Proprietário"));
    ui::on(btnPesquisaCampo, &QAbstractButton::clicked, this, [this] { btnPesquisaCampoClick(); });
    ui::ligaTeclaBusca(DBEdit2, btnPesquisaCampo);
    auto* campo = new QHBoxLayout;
    campo->addWidget(DBEdit2, 1);
    campo->addWidget(btnPesquisaCampo);
    f->addRow(QStringLiteral("Campo"), campo);
    f->addRow(QStringLiteral("Descrição"), edit("DBEdit3", "DESCRICAO", 0));
    f->addRow(QStringLiteral("Posição"), edit("DBEdit4", "POSICAO", 60));
    f->addRow(QStringLiteral("Tamanho"), edit("DBEdit5", "TAMANHO", 60));
    f->addRow(QString(), banco::OpcoesBanco(corpo, ds, "rgTipo", QStringLiteral(" Tipo "),
                                            {QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")}, "TIPO"));
    mainLayout()->addWidget(corpo, 1);
    resize(480, 260);
    // Starts at the field name instead of the order above it, which a new row already has from
    // afterInsert.
    FirstTabField = DBEdit2;
}

void TF_Config_Boleto::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(Sender);
}

// Checks the name early, on the row's value. An invalid one only gives a message and the user may
// move on, since beforePost will stop the row. An empty name passes here without a word.
void TF_Config_Boleto::DBEdit2Exit()
{
    db::Query& c = *MainTable;
    const QString nome = c.fieldByName(QStringLiteral("NOME_CAMPO")).asString().trimmed();
    if (nome.isEmpty())
        return;
    if (!CampoDaModalidade(nome)) {
        ui::Dialogs::instance().error(QStringLiteral("Nome de Campo Inválido!"));
        return;
    }
    // A new row without a description takes the name for it: "ABC" gives "ABC". A text already
    // entered stays, and so does the description of an existing row.
    if (c.state() == db::DatasetState::Insert && c.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty())
        c.fieldByName(QStringLiteral("DESCRICAO")).setAsString(nome);
}

void TF_Config_Boleto::btnPesquisaCampoClick()
{
    ui::setActiveControl(this, DBEdit2);
    // The list has one column, so the result is column 1. Nothing needs to follow a choice: the
    // focus is on DBEdit2, and leaving it runs the check and fills the description.
    banco::EscolheNaPesquisa(kSqlColunas + QStringLiteral(" ORDER BY 1"), 1, false, *MainTable, "NOME_CAMPO");
}

} // namespace korva

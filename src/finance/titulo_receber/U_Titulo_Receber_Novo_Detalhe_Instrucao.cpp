// The instruction form of the receivable title detail, and the detail's
// "Instruções" tab: its list, button states, checks and the three buttons.
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Aba.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "framework/DetailSave.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Lets a user list, add, change and delete the collection instructions of one receivable title.
// montaInstrucao wires a cached-update query, the grid and the buttons, and creates one form that
// edits the query's current row. The buttons put the title into the right state, set the form's
// OnCommit and hand it the query; the rules then run in two places, the form's exit handler for
// the code and the query's beforePost and beforeDelete hooks. Both sides look the instruction type
// up with tipo(). A refused operation shows a dialog and leaves through ui::Abort().
TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

using namespace titulo_receber;

namespace {

// The column order matters: tipo() copies the result by position. PERMISSAO comes from a database
// function that receives just the code, so which user it tests is settled on the database side.
const char* const kSqlTipo = R"sql(SELECT /*PRG #4050*/ TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO,
       KORVA_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO
  FROM KORVA_FIN.INSTRUCAO_COBRANCA
 WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO)sql";

// The left joins keep instructions that have no remittance or return yet; their null
// NUMERO_REMESSA and SEQUENCIAL_RETORNO are what Q_InstrucaoAfterScroll tests before it allows a
// delete. The MAX subselects yield exactly one value, null when no 'V' or 'A' row exists, so
// several approval rows can't duplicate an instruction in the list. USUARIO is the user's code,
// while USERNAME is an alias of USUARIO_CRIACAO.
const char* const kSqlInstrucao = R"sql(SELECT /*PRG #4050*/ IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER,
       IT.CODIGO_INSTRUCAO_COBRANCA, IT.DATA, IT.DATA_CRIACAO, IT.USUARIO, IT.USUARIO_CRIACAO USERNAME, IT.COMPLEMENTO,
       IT.OBSERVACAO, SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, IT.SITUACAO_APROVACAO, IT.ID_BOLETIM_OCORRENCIA_DEV,
       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO, R.NUMERO_REMESSA, R.DATA_REMESSA,
       RT.SEQUENCIAL_RETORNO, RT.DATA_RETORNO,
       (SELECT MAX(A.USUARIO) FROM KORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') USUARIO_VISTO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') DATA_VISTO,
       (SELECT MAX(A.USUARIO) FROM KORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') USUARIO_APROVACAO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') DATA_APROVACAO
  FROM KORVA_FIN.INSTRUCAO_TITULO IT
  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
  LEFT JOIN KORVA_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = IT.SEQUENCIAL_REMESSA
  LEFT JOIN KORVA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = IT.SEQUENCIAL_RETORNO
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL
 ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER)sql";

const QString kDevolucao = QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este "
                                          "programa (Devolução Financeira) para efetuar a manutenção da instrução.");

std::unique_ptr<db::Params> tipo(const QVariant& Codigo)
{
    db::Params p;
    p.add(QStringLiteral("CODIGO")).setValue(Codigo);
    const db::Result r = sessao().exec(QString::fromUtf8(kSqlTipo), p);
    if (r.rows() == 0)
        return nullptr;
    auto out = std::make_unique<db::Params>();
    // These names must follow the select list of kSqlTipo, in the same order, and the 6 in the
    // loop below must match their number. A column added to the query needs all three changed
    // together.
    for (const char* c : {"TIPO_COMPLEMENTO", "DESCRICAO", "COMPLEMENTO", "CAMPO_MODIFICACAO", "ATUALIZA_TITULO", "PERMISSAO"})
        out->add(QString::fromLatin1(c));
    for (int i = 0; i < 6; ++i)
        (*out)[i].setValue(r.isNull(0, i) ? QVariant() : QVariant(r.text(0, i)));
    return out;
}

} // namespace

// Builds the controls over the detail's own data source, so typing here changes the current row of
// Q_Instrucao directly. Titulo is kept just for its dataset state, which FormShow reads to decide
// whether the date is open.
TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::DataSource* Instrucoes,
                                                                                   db::Query* Titulo, QWidget* parent)
    : TF_DetailGrid2(parent), m_titulo(Titulo)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(Instrucoes);
        e->setDataField(QString::fromLatin1(campo));
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 0, 0);
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(corpo);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataSource(Instrucoes);
    AdrockDBDateTimeEdit1->setDataField(QStringLiteral("DATA"));
    g->addWidget(AdrockDBDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Instrução"), corpo), 1, 0);
    DBEdit1 = edit("DBEdit1", "CODIGO_INSTRUCAO_COBRANCA");
    g->addWidget(DBEdit1, 1, 1);
    b_instrucao = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_instrucao->setObjectName(QStringLiteral("b_instrucao"));
    g->addWidget(b_instrucao, 1, 2);
    DBText3 = edit("DBText3", "DESCRICAO");
    estilo(DBText3, false);
    g->addWidget(DBText3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Complemento"), corpo), 2, 0);
    DBEdit2 = edit("DBEdit2", "COMPLEMENTO");
    g->addWidget(DBEdit2, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 3, 0);
    DBMemo1 = new ui::DBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(Instrucoes);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(DBMemo1, 3, 1, 1, 3);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 320);
    // The lookup of the type hangs on leaving the code field. Picking from the search doesn't
    // leave it, so b_instrucaoClick calls the same handler itself.
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    ui::on(b_instrucao, &QAbstractButton::clicked, this, [this] { b_instrucaoClick(b_instrucao); });
    ui::ligaTeclaBusca(DBEdit1, b_instrucao);
}

// An append, not an insert at the cursor.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo()
{
    MainTable->append();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(QObject* Sender)
{
    // A disabled control can't take the focus, and the code is disabled whenever the row isn't a
    // new one, hence the test.
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Sets which controls are open on each showing, since the one form serves both new and existing
// rows. For an existing row the date, code, description, complement and search button are closed
// and the observation stays open, which fits the update statement, where OBSERVACAO is the one
// column written.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(QObject* Sender)
{
    // Assigned ahead of the inherited handler so that it is already in place when that runs.
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    const bool nova = MainTable && MainTable->state() == db::DatasetState::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit1, DBEdit1, DBText3, DBEdit2, b_instrucao})
        w->setEnabled(nova);
    // A title still being inserted gets instructions dated with the server's day at midnight: an
    // invalid QTime with a valid date gives 00:00. So the 14:35 that afterInsert stored in DATA
    // becomes 00:00 of that day. DATA_CRIACAO keeps its full time, which the delete order depends
    // on.
    if (m_titulo->state() == db::DatasetState::Insert) {
        MainTable->fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
        AdrockDBDateTimeEdit1->setEnabled(false);
    } else if (m_titulo->state() == db::DatasetState::Edit) {
        AdrockDBDateTimeEdit1->setEnabled(false);
    }
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
}

// The types meant for single titles that the user may use.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(QObject*)
{
    // Puts the focus on the code before the search opens, so the later call to DBEdit1Exit works
    // on the field that is active.
    DBEdit1->setFocus();
    TF_PesquisaGlobal& p = pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral(
        "SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
        "  FROM KORVA_FIN.INSTRUCAO_COBRANCA"
        " WHERE upper(DESCRICAO) LIKE :wordsearch AND VISIVEL_TITULO_RECEBER = 1"
        "   AND KORVA_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1"
        " ORDER BY 1"));
    // The second column, CODIGO_INSTRUCAO_COBRANCA, is what the search returns; the description
    // comes first because it is what the user searches and sorts by. Swapping the columns means
    // changing this number too.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(escolhido);
    DBEdit1Exit(DBEdit1);
}

// Checks the typed code, then sets the complement and the description from its type. The state it
// leaves on DBEdit2 is read again by Q_InstrucaoBeforePost, so the two have to change together.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(QObject*)
{
    // The code stays the active control of the hidden form after a save; the
    // detail shown again may move the focus off it over rows only listed.
    if (!DetailSave::editing(MainTable))
        return;
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    db::Field& complemento = MainTable->fieldByName(QStringLiteral("COMPLEMENTO"));
    // With no code there is no type to look up, so a complement left from an earlier code is
    // dropped and the user may leave the field.
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
        complemento.clear();
        return;
    }
    const std::unique_ptr<db::Params> t = tipo(codigo.value());
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!t || t->paramByName(QStringLiteral("PERMISSAO")).value().isNull() ||
        BuscaValor(QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("VISIVEL_TITULO_RECEBER"),
                   QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, codigo.value())
                .toDouble() != 1) {
        d.error(QStringLiteral("A instrução de cobrança informada não é válida."));
        DBEdit1->setFocus();
        // This call must not return: t may be null here and is dereferenced just below.
        ui::Abort();
    }
    const QString descricao = t->paramByName(QStringLiteral("DESCRICAO")).value().toString();
    if (t->paramByName(QStringLiteral("PERMISSAO")).value().toDouble() == 0) {
        d.information(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                                     "\"%2\".  Por favor, verifique")
                          .arg(UsuarioBanco(), descricao));
        ui::Abort();
    }
    if (t->paramByName(QStringLiteral("COMPLEMENTO")).value().toDouble() == 1) {
        ativa(DBEdit2, true);
        // The form is reused, so a read-only state left by an earlier 'V' type has to be undone
        // before the current type is looked at.
        DBEdit2->setReadOnly(false);
        // A 'V' type takes no typed complement: the field stays enabled but read-only and holds
        // ".". Being non-null, that value also satisfies the complement rule at post time.
        if (t->paramByName(QStringLiteral("TIPO_COMPLEMENTO")).value().toString() == QLatin1String("V")) {
            complemento.setAsString(QStringLiteral("."));
            DBEdit2->setReadOnly(true);
        }
    } else {
        // A type without complement gets the same "." and a closed field, so COMPLEMENTO isn't
        // stored as null for it.
        complemento.setAsString(QStringLiteral("."));
        ativa(DBEdit2, false);
    }
    // DESCRICAO belongs to the joined type table and isn't in the insert statement; it is filled
    // here so that the form and the list show it for the unsaved row.
    MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
}

// ---- The detail's "Instruções" tab ----

void TF_Titulo_Receber_Novo_Detalhe::montaInstrucao()
{
    // The hooks below use the tab's buttons, and afterOpen fires on the first open. The query
    // therefore has to stay closed until this method has created them.
    Q_Instrucao = new db::Query(this);
    Q_Instrucao->setObjectName(QStringLiteral("Q_Instrucao"));
    Q_Instrucao->setSql(QString::fromUtf8(kSqlInstrucao));
    Q_Instrucao->setCachedUpdates(true);
    db::UpdateSql& u = Q_Instrucao->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4050*/ INTO KORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
        " SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER,"
        " :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)")};
    // Saves the observation alone, so a change made to another field of an existing row would not
    // reach the database. The OLD_ parameter addresses the row by the key it had when it was read.
    u.modifySQL = QStringList{QStringLiteral("UPDATE /*PRG #4050*/ KORVA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO"
                                             " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4050*/ FROM KORVA_FIN.INSTRUCAO_TITULO"
                                             " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER")};
    // Called explicitly so that the buttons are also set when the open finds no rows.
    Q_Instrucao->afterOpen = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
        Q_InstrucaoAfterScroll();
    };
    Q_Instrucao->afterScroll = [this](db::Dataset&) { Q_InstrucaoAfterScroll(); };
    // Fills the key from the sequence and ties the row to the open title before the user types
    // anything. USUARIO is stored; USERNAME is for display and isn't among the inserted columns.
    // Dates come from the server rather than the workstation clock.
    Q_Instrucao->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
            .setAsFloat(ProximoSequencial(QStringLiteral("korva_fin.sq_instrucao_titulo")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
        q.fieldByName(QStringLiteral("USUARIO")).setAsFloat(CodigoUsuarioBanco());
        q.fieldByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
        q.fieldByName(QStringLiteral("DATA")).setAsDateTime(DataServidor());
        q.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(DataServidor());
    };
    Q_Instrucao->beforePost = [this](db::Dataset& q) { Q_InstrucaoBeforePost(q); };
    Q_Instrucao->beforeDelete = [this](db::Dataset& q) { Q_InstrucaoBeforeDelete(q); };
    DSQ_Instrucao_Titulo = new ui::DataSource(Q_Instrucao, this);

    AbaGrade aba(TabSheet5);
    b_add_instrucao = aba.botao("b_add_instrucao", "Adiciona");
    b_mod_Instrucao = aba.botao("b_mod_Instrucao", "Modifica");
    b_del_instrucao = aba.botao("b_del_instrucao", "Exclui");
    using ui::Coluna;
    DBGrid2 = aba.grade("DBGrid2", DSQ_Instrucao_Titulo,
                        {Coluna("SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"), Coluna("DATA", "Data"), Coluna("USERNAME", "Usuário"),
                         Coluna("CODIGO_INSTRUCAO_COBRANCA", "Instrução"), Coluna("DESCRICAO", "Descrição"),
                         Coluna("COMPLEMENTO", "Complemento"), Coluna("OBSERVACAO_MOSTRAR", "Observação"),
                         Coluna("NUMERO_REMESSA", "Remessa"), Coluna("SEQUENCIAL_RETORNO", "Retorno"),
                         Coluna("DATA_REMESSA", "Data Remessa"), Coluna("DATA_RETORNO", "Data Retorno"),
                         Coluna("USUARIO_VISTO", "Usuário Visto"), Coluna("DATA_VISTO", "Data Visto"),
                         Coluna("USUARIO_APROVACAO", "Usuário Aprovação"), Coluna("DATA_APROVACAO", "Data Aprovação"),
                         Coluna("DATA_CRIACAO", "Data Criação")});
    DBGrid2->setToolTip(QStringLiteral("Duplo clique para mostrar a observação"));
    ui::on(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(DBGrid2); });
    // Created after the data source because its constructor binds the controls to it. The detail
    // is its parent and so destroys it; the handlers here reach it through the global pointer,
    // which must be set before a button is clicked or a row is posted.
    F_Titulo_Receber_Novo_Detalhe_Instrucao =
        new TF_Titulo_Receber_Novo_Detalhe_Instrucao(DSQ_Instrucao_Titulo, m_lista->Q_Titulo_Receber, this);
    ui::on(b_add_instrucao, &QAbstractButton::clicked, this, [this] { b_add_instrucaoClick(b_add_instrucao); });
    ui::on(b_mod_Instrucao, &QAbstractButton::clicked, this, [this] { b_mod_InstrucaoClick(b_mod_Instrucao); });
    ui::on(b_del_instrucao, &QAbstractButton::clicked, this, [this] { b_del_instrucaoClick(b_del_instrucao); });
}

// Reloads the list for the title now open. The key is bound at each call, so this has to run again
// whenever the detail moves to another title.
void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucao()
{
    Q_Instrucao->close();
    Q_Instrucao->paramByName(QStringLiteral("SEQUENCIAL")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    Q_Instrucao->open();
}

// Sets the delete and modify buttons for the current row. Fields are read only once the query is
// known to be active and non-empty; the && on the delete line stops early for the same reason.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll()
{
    db::Query& q = *Q_Instrucao;
    const bool vazio = !q.active() || q.isEmpty();
    // An instruction already in a remittance or tied to a return can't be deleted: one with
    // NUMERO_REMESSA 12 and no return has the button off.
    b_del_instrucao->setEnabled(!vazio && q.fieldByName(QStringLiteral("SEQUENCIAL_RETORNO")).isNull() &&
                                q.fieldByName(QStringLiteral("NUMERO_REMESSA")).isNull());
    if (vazio) {
        b_mod_Instrucao->setEnabled(false);
        return;
    }
    const bool aprovada = q.fieldByName(QStringLiteral("NECESSITA_APROVACAO")).asFloat() == 1 &&
                          q.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString() == QLatin1String("A");
    // With the setting aprovacao_pagamento at 0, or absent and so read as 0, modifying is allowed
    // whatever the approval. Otherwise a row whose type needs approval and whose status is "A" is
    // locked; an "A" on a type that needs none doesn't lock it.
    b_mod_Instrucao->setEnabled(BuscaConfig(QStringLiteral("aprovacao_pagamento")).toDouble() == 0 || !aprovada);
}

// The last gate before a row is accepted, for inserts and edits alike. Each refusal ends in
// ui::Abort(), which keeps the post from going on and leaves the row open in the form.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(db::Dataset& q)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& f = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    const db::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    if (codigo.isNull()) {
        d.error(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
        // While an existing row is edited the code is disabled, so the focus is moved just for new
        // ones.
        if (f.DBEdit1->isEnabled())
            f.DBEdit1->setFocus();
        ui::Abort();
    }
    // The type is read afresh instead of relying on the exit handler, because a post may come
    // without the code field having been left. A null PERMISSAO counts as 0 here, and an unknown
    // code shows an empty name in the message.
    const std::unique_ptr<db::Params> t = tipo(codigo.value());
    if (!t || t->paramByName(QStringLiteral("PERMISSAO")).value().toDouble() == 0) {
        d.information(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                                     "\"%2\".  Por favor, verifique")
                          .arg(UsuarioBanco(), t ? t->paramByName(QStringLiteral("DESCRICAO")).value().toString() : QString()));
        ui::Abort();
    }
    if (t->paramByName(QStringLiteral("CAMPO_MODIFICACAO")).value().toString() == QLatin1String("I")) {
        d.message(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a "
                                 "partir do programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                  ui::MsgType::Information, ui::Ok, QStringLiteral(".:: Atenção ::."));
        ui::Abort();
    }
    // Repeats the SUBSTR of the list query, so the grid shows the new text without a reread: from
    // 300 characters the first 250 are kept.
    q.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).setAsString(q.fieldByName(QStringLiteral("OBSERVACAO")).asString().left(250));
    if (!q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull()) {
        d.error(kDevolucao);
        ui::Abort();
    }
    // Relies on how the form left DBEdit2: enabled and writable means the type wants a typed
    // complement. For an existing row FormShow has disabled it, so an old null complement doesn't
    // block a change of the observation.
    if (f.DBEdit2->isEnabled() && !f.DBEdit2->isReadOnly() && q.fieldByName(QStringLiteral("COMPLEMENTO")).isNull()) {
        d.error(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
        ui::Abort();
    }
}

// Runs before a row is removed and holds the rules about the instruction itself; the user's
// permissions are checked earlier, in b_del_instrucaoClick.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(db::Dataset& q)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const std::unique_ptr<db::Params> t = tipo(q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value());
    // Instructions that update the title must be undone newest first. With two of them created at
    // 10:00 and 10:05, deleting the first compares 10:05 with 10:00, gives 1 and is refused;
    // deleting the second gives 0 and passes. Types that don't update the title neither are
    // checked nor count towards the maximum.
    if (t && t->paramByName(QStringLiteral("ATUALIZA_TITULO")).value().toDouble() == 1) {
        db::Params p;
        p.add(QStringLiteral("CHAVE")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
        p.add(QStringLiteral("CRIACAO")).setValue(q.fieldByName(QStringLiteral("DATA_CRIACAO")).value());
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT /*PRG #4050*/ CASE WHEN MAX(IT.DATA_CRIACAO) IS NOT NULL"
                           " AND MAX(IT.DATA_CRIACAO) <> CAST(:CRIACAO AS timestamp) THEN 1 ELSE 0 END"
                           "  FROM KORVA_FIN.INSTRUCAO_TITULO IT"
                           "  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
                           " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.ATUALIZA_TITULO = 1"),
            p);
        if (r.rows() > 0 && r.text(0, 0) == QLatin1String("1")) {
            d.error(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                   "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                   "criada deverá ser a primeira a ser excluída."));
            ui::Abort();
        }
    }
    if (!q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull()) {
        d.error(kDevolucao);
        ui::Abort();
    }
}

// Shared ending of add and delete. The set of instructions may have changed, so the fields that an
// "L" or "T" instruction locks are worked out again, in both directions: deleting the last such
// instruction unlocks them. The title is then left in edit.
void TF_Titulo_Receber_Novo_Detalhe::depoisDaInstrucao()
{
    HabilitaLocal(!PossuiInstrucao(QStringLiteral("L")));
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    if (!editando())
        titulo().edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(QObject*)
{
    db::Query& t = titulo();
    // Pending changes of the title are saved first, so the instruction is added to stored data; a
    // return title or an unchanged one skips the save. Saving can end the edit state, so it is
    // restored before the form opens, because FormShow reads that state to lock the date.
    if (editando()) {
        if (!m_lista->TituloDevolucao && RegistroAlterado(&t))
            Grava();
        if (!editando())
            t.edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& f = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    f.OnCommit = RecarregaTituloReceber;
    f.NovoRegistro(*Q_Instrucao);
    // Read after NovoRegistro has returned, since an instruction may have changed the title's
    // value. Zero at this point marks the title as fully written down.
    if (t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat() == 0)
        gerou_abatimento_integral = 1;
    depoisDaInstrucao();
}

// Unlike adding, this saves the title without first comparing it for changes. It doesn't call
// depoisDaInstrucao: just the observation can change, so the locks on the title's fields stay as
// they were.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(QObject*)
{
    db::Query& t = titulo();
    if (editando()) {
        Grava();
        t.edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& f = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    f.OnCommit = RecarregaTituloReceber;
    f.AlteraRegistro(*Q_Instrucao);
    if (!editando())
        t.edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Deleting needs two permissions: this flag on the user's employee record, then the right to
    // the instruction type. A user with no record, or with a null flag, is refused.
    const QVariant permite = BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES"),
                                        QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
    if (permite.isNull() || permite.toDouble() == 0) {
        d.information(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"));
        ui::Abort();
    }
    const std::unique_ptr<db::Params> t = tipo(Q_Instrucao->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value());
    if (!t || t->paramByName(QStringLiteral("PERMISSAO")).value().toDouble() == 0) {
        d.information(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança.  "
                                     "Por favor, verifique!")
                          .arg(UsuarioBanco()));
        ui::Abort();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& f = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    f.OnCommit = RecarregaTituloReceber;
    // The delete order and the rule on financial returns are still ahead at this point; they are
    // applied by the query's beforeDelete hook.
    f.ExcluiRegistro(*Q_Instrucao);
    depoisDaInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(QObject*)
{
    if (!Q_Instrucao->active() || Q_Instrucao->isEmpty() ||
        Q_Instrucao->fieldByName(QStringLiteral("OBSERVACAO")).asString().isEmpty())
        return;
    // The unique_ptr destroys the window at the end of this method although the detail is its
    // parent; Qt then removes it from the parent's children, so it isn't deleted twice.
    auto tela = std::make_unique<TF_Titulo_Receber_Novo_Observacao_Instrucao>(DSQ_Instrucao_Titulo, this);
    F_Titulo_Receber_Novo_Observacao_Instrucao = tela.get();
    // The window shares the list's data source, so a writable memo would edit the row outside the
    // form and the steps of the modify button.
    tela->DBMemo1->setReadOnly(true);
    ui::Dialogs::instance().showModal(tela.get());
    // Cleared before tela goes out of scope, so the global never points at a destroyed window.
    F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
}

} // namespace korva

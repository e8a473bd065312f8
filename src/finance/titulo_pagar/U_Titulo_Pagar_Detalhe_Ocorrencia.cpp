// The occurrences of a payable title: the detail's "Ocorrências" tab, the
// editor of a new occurrence and the viewer of a long observation.
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/FormKeyboard.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// Shows, adds and deletes the occurrences of one payable title. The detail form and the editor
// share one cached query: the detail opens it by title key, the editor's controls edit its current
// row, and the query's own events fill in new rows and veto bad posts and deletions. An occurrence
// type, read from the database by code, decides whether the user may use it and what its
// complement may hold. Adding and deleting both save the title first when its state allows, then
// change the occurrence, then reload the title and put it back in edit mode.
TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {

// The inner join supplies the type's description, while the left join keeps occurrences that have
// no logistics record and leaves ID_OCORRENCIA_LOGISTICA null for them. Rows come in creation
// order, with the id breaking ties. Columns from the joins and OBSERVACAO_MOSTRAR exist only for
// display and checks; the insert and update statements do not write them.
const char* const kSqlHistorico = R"sql(SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR,
       H.DATA, H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,
       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,
       L.ID_OCORRENCIA_LOGISTICA
  FROM KORVA_FIN.HISTORICO_OCORRENCIA H
  JOIN KORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR
  LEFT JOIN KORVA_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE
 ORDER BY H.DATA_CRIACAO, H.ID_HISTORICO_OCORRENCIA)sql";

// The reader below picks these columns by position, 0 to 5, so a change in their order must be
// made in both places.
const char* const kSqlTipo = R"sql(SELECT /*PRG #4044*/ TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO, ATUALIZA_TITULO,
       KORVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO
  FROM KORVA_FIN.OCORRENCIA_PAGAR
 WHERE ID_OCORRENCIA_PAGAR = :ID)sql";

// The type's facts, or no row.
struct Tipo {
    // The remaining members mean something only when this is true. Without a row permissao stays
    // 0, which reads like a refusal, so callers that refuse on permissao test existe first.
    bool existe = false;
    QString tipoComplemento, descricao, campoModificacao;
    // Flags kept as numbers and compared with 0 or 1.
    double complemento = 0, atualiza = 0, permissao = 0;
};

// Queries the database on each call, so permission and configuration are current at every exit,
// post and delete. A null or blank code returns the default Tipo without a query.
Tipo tipo(const db::Field& Id)
{
    Tipo t;
    if (Id.isNull() || Id.asString().trimmed().isEmpty())
        return t;
    db::Params p;
    p.add(QStringLiteral("ID"), db::DataType::Float).setValue(Id.asFloat());
    const db::Result r = db::Session::defaultSession()->exec(QString::fromUtf8(kSqlTipo), p);
    if (r.rows() == 0)
        return t;
    t.existe = true;
    t.tipoComplemento = r.text(0, 0);
    t.descricao = r.text(0, 1);
    t.campoModificacao = r.text(0, 2);
    t.complemento = r.text(0, 3).toDouble();
    t.atualiza = r.text(0, 4).toDouble();
    t.permissao = r.text(0, 5).toDouble();
    return t;
}

// Both values go into a single arg call, so a percent sign followed by a digit inside the user
// name is not taken for a placeholder.
QString semPermissao(const QString& Descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: \"%2\".  "
                          "Por favor, verifique!")
        .arg(UsuarioBanco(), Descricao);
}

// Replaces the widget's whole style sheet, so each call undoes the colour set by the one before.
// The text may be a colour name or a palette role, as in palette(button).
void cor(QWidget* w, const char* papel)
{
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(papel)));
}

} // namespace

// ---- The editor ----

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* Detalhe,
                                                                       ui::DataSource* Ocorrencias)
    // No parent: the detail finds its own controls by name, and these share some names.
    : TF_DetailGrid2(nullptr), m_detalhe(Detalhe)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(QStringLiteral("Detalhes Ocorrências"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 0, 0);
    DBDateEdit1 = new ui::DBDateEdit(corpo);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    // The bound controls work on the row of the query that the detail owns, so whatever is typed
    // here goes to the same record that the grid shows.
    DBDateEdit1->setDataSource(Ocorrencias);
    DBDateEdit1->setDataField(QStringLiteral("DATA"));
    DBDateEdit1->setFixedWidth(100);
    g->addWidget(DBDateEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ocorrência"), corpo), 1, 0);
    DBEdit1 = new ui::DBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(Ocorrencias);
    DBEdit1->setDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBEdit1->setFixedWidth(90);
    g->addWidget(DBEdit1, 1, 1);
    b_ocorrencia = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_ocorrencia->setObjectName(QStringLiteral("b_ocorrencia"));
    g->addWidget(b_ocorrencia, 1, 2);
    DBText1 = new ui::DBEdit(corpo);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(Ocorrencias);
    DBText1->setDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    // The description follows from the type code and is filled in by DBEdit1Exit, so it can be
    // neither typed into nor focused.
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    cor(DBText1, "palette(button)");
    g->addWidget(DBText1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Complemento"), corpo), 2, 0);
    // Not bound to the field, because a date shows slashes that must not be stored.
    // edtComplementoChange copies the text to COMPLEMENTO, and FormShow has to clear what the last
    // use left behind.
    edtComplemento = new ui::Edit(corpo);
    edtComplemento->setObjectName(QStringLiteral("edtComplemento"));
    edtComplemento->setMaxLength(100);
    g->addWidget(edtComplemento, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação"), corpo), 3, 0);
    DBMemo1 = new ui::DBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(Ocorrencias);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    g->addWidget(DBMemo1, 3, 1, 1, 3);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 320);
    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    ui::on(b_ocorrencia, &QAbstractButton::clicked, this, [this] { b_ocorrenciaClick(); });
    ui::ligaTeclaBusca(DBEdit1, b_ocorrencia);
    connect(edtComplemento, &QLineEdit::textChanged, this, [this] { edtComplementoChange(); });
    // The memo takes at most 1024 characters.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the shortened text fires this handler again, but the second pass finds exactly
        // 1024 characters and stops. A paste that brings the memo to 1030 characters loses the
        // last 6.
        const QString t = DBMemo1->toPlainText();
        if (t.size() > 1024)
            DBMemo1->setPlainText(t.left(1024));
    });
}

// Resets the complement box on each showing, since the same editor object serves every occurrence
// and the previous type may have left a mask, a grey background or a disabled box.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject* Sender)
{
    // Assigned before the base call so that it is already in place when the base FormShow runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The user does not choose the date; it keeps the server date that the query's afterInsert put
    // in the row.
    DBDateEdit1->setEnabled(false);
    // Cleared before the text, because clearing can fire edtComplementoChange, which reads this
    // flag.
    m_data = false;
    edtComplemento->setInputMask(QString());
    edtComplemento->clear();
    edtComplemento->setEnabled(true);
    cor(edtComplemento, "white");
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(QObject* Sender)
{
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Lets the user pick a type by description and then handles the choice as if the code had been
// typed.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    if (!b_ocorrencia->isEnabled())
        return;
    DBEdit1->setFocus();
    // One search form is created at first use and then kept in a global, so the query and settings
    // of an earlier search must be replaced on every use.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    // Lists only types for which the permission function returns 1. A code typed by hand bypasses
    // this list, which is why DBEdit1Exit tests the permission again.
    p.Query->setSql(QStringLiteral(
        "SELECT /*PRG #4044*/ O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\" FROM KORVA_FIN.OCORRENCIA_PAGAR O"
        " WHERE UPPER(O.DESCRICAO) LIKE UPPER(:WordSearch::varchar)"
        " AND KORVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) = 1 ORDER BY O.DESCRICAO"));
    // The second selected column is the code, the value stored in ID_OCORRENCIA_PAGAR; the first
    // is the description the user searches by.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    // Setting the field from code does not make the user leave DBEdit1, so the exit handler is
    // called by hand to fill the description and prepare the complement.
    MainTable->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(escolhido);
    DBEdit1Exit();
}

// Adapts the complement box to the type. A type that takes no complement gets "." in the field,
// because the query's beforePost refuses an empty COMPLEMENTO.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    db::Query& h = *MainTable;
    const Tipo t = tipo(h.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")));
    db::Field& complemento = h.fieldByName(QStringLiteral("COMPLEMENTO"));
    if (t.existe) {
        // Drops the date mask of a previously chosen type first. Otherwise, after changing from a
        // date type to a text type, the box would still accept only digits in the date pattern.
        m_data = false;
        edtComplemento->setInputMask(QString());
        if (t.permissao == 0) {
            ui::Dialogs::instance().error(semPermissao(t.descricao));
            DBEdit1->setFocus();
            // Nothing below may run for a refused type: the code relies on Abort not returning
            // here.
            ui::Abort();
        }
        if (t.complemento == 1) {
            edtComplemento->setEnabled(true);
            cor(edtComplemento, "white");
            if (t.tipoComplemento == QLatin1String("D")) {
                // Set before the mask, so that any text change the mask causes is already handled
                // as a date.
                m_data = true;
                edtComplemento->setInputMask(QStringLiteral("00/00/0000;_"));
            } else if (t.tipoComplemento == QLatin1String("C")) {
                // For a text complement, the title supplies a starting value: U offers the title
                // number and R the bank's number, both still editable. Setting the text also
                // stores it in COMPLEMENTO through edtComplementoChange. Other values of
                // campoModificacao leave the box as it is, except G, which takes no input.
                db::Query& titulo = *m_detalhe->MainTable;
                if (t.campoModificacao == QLatin1String("U")) {
                    edtComplemento->setText(titulo.fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
                } else if (t.campoModificacao == QLatin1String("R")) {
                    edtComplemento->setText(titulo.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString());
                } else if (t.campoModificacao == QLatin1String("G")) {
                    edtComplemento->setText(QStringLiteral("."));
                    // The field is written directly as well, because textChanged does not fire
                    // when the box already shows ".".
                    complemento.setAsString(QStringLiteral("."));
                    edtComplemento->setEnabled(false);
                    cor(edtComplemento, "palette(button)");
                }
            } else if (t.tipoComplemento == QLatin1String("V")) {
                complemento.setAsString(QStringLiteral("."));
                edtComplemento->setEnabled(false);
            }
        } else {
            complemento.setAsString(QStringLiteral("."));
            edtComplemento->setEnabled(false);
            cor(edtComplemento, "palette(window)");
        }
    }
    // Runs for an unknown or blank code too; the default Tipo has an empty description, so the
    // text of the previous type does not stay on screen.
    h.fieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).setAsString(t.descricao);
}

// Carries the typed complement to the record on every change, so nothing remains to be copied when
// the record is posted.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::edtComplementoChange()
{
    // The guard is needed because the box also changes when the form merely clears it, possibly
    // with no record in Insert or Edit, and because MainTable is assigned only after the
    // constructor has finished.
    if (!MainTable || (MainTable->state() != db::DatasetState::Insert && MainTable->state() != db::DatasetState::Edit))
        return;
    // With the mask on, 12/05/2030 is stored as 12052030, and an untouched mask, having no digits,
    // is stored as empty text, which beforePost then refuses.
    QString texto = edtComplemento->text();
    // A date keeps its digits only.
    if (m_data)
        texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    MainTable->fieldByName(QStringLiteral("COMPLEMENTO")).setAsString(texto);
}

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(QStringLiteral("Observação"));
    mObservacao = new ui::Memo(this);
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    mObservacao->clear();
    mainLayout()->addWidget(mObservacao, 1);
    resize(500, 300);
}

// ---- The detail's tab ----

void TF_Titulo_Pagar_Detalhe::montaOcorrencia()
{
    Q_HistoricoOcorrencia = new db::Query(this);
    Q_HistoricoOcorrencia->setObjectName(QStringLiteral("Q_HistoricoOcorrencia"));
    Q_HistoricoOcorrencia->setSql(QString::fromUtf8(kSqlHistorico));
    // Posts and deletions stay in memory until applyUpdates sends them with the statements below.
    Q_HistoricoOcorrencia->setCachedUpdates(true);
    db::UpdateSql& u = Q_HistoricoOcorrencia->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4044*/ INTO KORVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
        " SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (:ID_HISTORICO_OCORRENCIA,"
        " :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)")};
    // DATA_CRIACAO is left out, so an edit does not change an occurrence's place in the creation
    // order on which the deletion rule depends. The row is found by its old id.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4044*/ KORVA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,"
        " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO,"
        " OBSERVACAO = :OBSERVACAO WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4044*/ FROM KORVA_FIN.HISTORICO_OCORRENCIA"
                                             " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")};
    // The format is applied again after every open.
    Q_HistoricoOcorrencia->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("DD/MM/YYYY"));
    };
    // Fills the columns that the user does not enter. The id is taken from the sequence at once,
    // so an abandoned insert leaves a gap in the numbering.
    Q_HistoricoOcorrencia->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_HISTORICO_OCORRENCIA")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        q.fieldByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
        // The server clock is read once so that both columns agree even around midnight. At 14:35,
        // DATA gets that day at 00:00, and DATA_CRIACAO keeps 14:35.
        const QDateTime agora = DataServidor();
        q.fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(agora.date(), QTime()));
        q.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(agora);
    };
    Q_HistoricoOcorrencia->beforePost = [this](db::Dataset& q) { Q_HistoricoOcorrenciaBeforePost(q); };
    // Rebuilds the log text on the list form from the title, not from the occurrence. Each post
    // overwrites the text of the one before.
    Q_HistoricoOcorrencia->afterPost = [this](db::Dataset&) {
        db::Query& t = titulo();
        const auto campo = [&t](const char* c) { return t.fieldByName(QString::fromLatin1(c)).asString(); };
        const auto valor = [&t](const char* c) {
            return db::formatFloat(QStringLiteral("###,###,##0.00"), t.fieldByName(QString::fromLatin1(c)).asFloat());
        };
        m_lista->Log_Korva = QStringLiteral("Chave: ") + campo("SEQUENCIAL_TITULO_PAGAR") + QStringLiteral("; Emissao: ") +
                             campo("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") + campo("DATA_VENCIMENTO") +
                             QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") + campo("DATA_BAIXA") +
                             QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO") + QStringLiteral("; Local de cobrança: ") +
                             campo("CODIGO_EMPRESA_LOCAL");
    };
    Q_HistoricoOcorrencia->beforeDelete = [this](db::Dataset& q) { Q_HistoricoOcorrenciaBeforeDelete(q); };
    DSQ_HistoricoOcorrencia = new ui::DataSource(Q_HistoricoOcorrencia, this);

    TabSheet5 = new QWidget(PageControl1);
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* v = new QVBoxLayout(TabSheet5);
    v->setContentsMargins(2, 2, 2, 2);
    auto* botoes = new QHBoxLayout;
    b_add_ocorrencia = new ui::SpeedButton(QStringLiteral("Adiciona"), TabSheet5);
    b_add_ocorrencia->setObjectName(QStringLiteral("b_add_ocorrencia"));
    b_del_ocorrencia = new ui::SpeedButton(QStringLiteral("Exclui"), TabSheet5);
    b_del_ocorrencia->setObjectName(QStringLiteral("b_del_ocorrencia"));
    botoes->addWidget(b_add_ocorrencia);
    botoes->addWidget(b_del_ocorrencia);
    botoes->addStretch(1);
    v->addLayout(botoes);
    using ui::Coluna;
    DBGrid4 = new ui::DBGrid(TabSheet5);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setDataSource(DSQ_HistoricoOcorrencia);
    DBGrid4->setReadOnly(true);
    DBGrid4->setColumns({Coluna("ID_HISTORICO_OCORRENCIA", "Id"), Coluna("DATA", "Data"), Coluna("USUARIO", "Usuário"),
                         Coluna("ID_OCORRENCIA_PAGAR", "Ocorrência"), Coluna("DESCRICAO_OCORRENCIA", "Descrição"),
                         Coluna("COMPLEMENTO", "Complemento"), Coluna("OBSERVACAO_MOSTRAR", "Observação")});
    auto* popup = new QMenu(DBGrid4);
    Adiciona2 = popup->addAction(QStringLiteral("Adiciona"));
    Adiciona2->setObjectName(QStringLiteral("Adiciona2"));
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui2 = popup->addAction(QStringLiteral("Exclui"));
    Exclui2->setObjectName(QStringLiteral("Exclui2"));
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FormKeyboard::setPopupMenu(DBGrid4, popup);
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid4, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& p) { popup->popup(DBGrid4->viewport()->mapToGlobal(p)); });
    v->addWidget(DBGrid4, 1);
    PageControl1->addTab(TabSheet5, QStringLiteral("Ocorrências"));

    // The global holds the editor made by the latest call. The query's beforePost and the add and
    // delete handlers reach the editor through it, so it must exist before any of them runs.
    F_Titulo_Pagar_Detalhe_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(this, DSQ_HistoricoOcorrencia);
    F_Titulo_Pagar_Detalhe_Ocorrencia->MainTable = Q_HistoricoOcorrencia;
    ui::on(b_add_ocorrencia, &QAbstractButton::clicked, this, [this] { b_add_ocorrenciaClick(); });
    ui::on(b_del_ocorrencia, &QAbstractButton::clicked, this, [this] { b_del_ocorrenciaClick(); });
    // The menu entries and their shortcuts go through the buttons, so disabling a button also
    // blocks Insert or Ctrl+Delete.
    ui::on(Adiciona2, &QAction::triggered, this, [this] {
        if (b_add_ocorrencia->isEnabled())
            b_add_ocorrencia->click();
    });
    ui::on(Exclui2, &QAction::triggered, this, [this] {
        if (b_del_ocorrencia->isEnabled())
            b_del_ocorrencia->click();
    });
    ui::on(DBGrid4, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { DBGrid4CellClick(i.column()); });
}

// Loads the occurrences of the current title. The CHAVE left in the query also tells
// b_add_ocorrenciaClick which title the loaded list belongs to.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencia()
{
    Q_HistoricoOcorrencia->close();
    Q_HistoricoOcorrencia->paramByName(QStringLiteral("CHAVE"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    Q_HistoricoOcorrencia->open();
}

// Last check before an occurrence enters the cache. It repeats the permission test of DBEdit1Exit,
// since a post does not depend on the user having left the type field.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::Dataset& q)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    TF_Titulo_Pagar_Detalhe_Ocorrencia& f = *F_Titulo_Pagar_Detalhe_Ocorrencia;
    // The post can also come while the editor is hidden or its field disabled, and then the focus
    // is left alone.
    const auto focaTipo = [&f] {
        if (f.isVisible() && f.DBEdit1->isEnabled())
            f.DBEdit1->setFocus();
    };
    const Tipo t = tipo(q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")));
    if (t.existe && t.permissao == 0) {
        d.error(semPermissao(t.descricao));
        focaTipo();
        ui::Abort();
    }
    const db::Field& complemento = q.fieldByName(QStringLiteral("COMPLEMENTO"));
    if (complemento.isNull() || complemento.asString().isEmpty()) {
        d.warning(QStringLiteral("Por Favor informe o Complemento!"));
        focaTipo();
        ui::Abort();
    }
    // Mirrors the SUBSTR of the select so that the grid shows the new text before the query is
    // reopened: an observation of 300 characters shows its first 250.
    q.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).setAsString(q.fieldByName(QStringLiteral("OBSERVACAO")).asString().left(250));
}

// Vetoes two kinds of deletion: occurrences generated by the fixed due-day rule, and
// title-updating occurrences that are not the newest of their kind.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::Dataset& q)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // All three marks must be present. An occurrence with origin A but no entry note, or without
    // the (CVF) prefix, goes on to the next check.
    if (!q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() &&
        q.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A") &&
        q.fieldByName(QStringLiteral("OBSERVACAO")).asString().startsWith(QLatin1String("(CVF)"))) {
        d.error(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                               "Vencimento em dias Fixo. Por favor verifique."));
        ui::Abort();
    }
    // A type that does not update the title may be deleted in any order. A type that was not found
    // has atualiza 0 and also leaves here.
    if (tipo(q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))).atualiza != 1)
        return;
    db::Params p;
    p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    p.add(QStringLiteral("CRIACAO"), db::DataType::String)
        .setValue(q.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Compares the row's creation time with the latest among the title's updating occurrences.
    // With such rows at 10:00, 11:00 and 12:00, deleting the 11:00 one gives 1 and is refused,
    // while the 12:00 one gives 0 and passes. A 13:00 row of a type that does not update the title
    // is not counted. With no matching row, MAX is null and the result is 0.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN MAX(H.DATA_CRIACAO) IS NOT NULL"
                       " AND MAX(H.DATA_CRIACAO) <> CAST(:CRIACAO AS timestamp) THEN 1 ELSE 0 END"
                       "  FROM KORVA_FIN.HISTORICO_OCORRENCIA H"
                       "  JOIN KORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
                       " WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.ATUALIZA_TITULO = 1"),
        p);
    if (r.rows() > 0 && r.text(0, 0) == QLatin1String("1")) {
        d.error(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                               "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
                               "a primeira a ser excluída."));
        ui::Abort();
    }
}

// Saves pending title changes before an occurrence is touched, because the title is reloaded
// afterwards. It acts on an open title being edited, meaning one with no DATA_BAIXA, and, only
// when adding, on a title still being inserted. In any other state it does nothing.
void TF_Titulo_Pagar_Detalhe::gravaParaOcorrencia(bool Inclusao)
{
    db::Query& t = titulo();
    const bool aberto = t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
    if (!((t.state() == db::DatasetState::Edit && aberto) || (Inclusao && t.state() == db::DatasetState::Insert)))
        return;
    Gravar(t);
    // The detail goes back to edit mode if saving ended it.
    if (!editando())
        t.edit();
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick()
{
    // Comes first, so that a title still being inserted is saved before an occurrence refers to
    // its key.
    gravaParaOcorrencia(true);
    // The loaded list may still belong to another key, for example when the title has just been
    // inserted. The new row should join the list of the right title.
    if (Q_HistoricoOcorrencia->paramByName(QStringLiteral("CHAVE")).asFloat() !=
        titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat())
        AbreOcorrencia();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(*Q_HistoricoOcorrencia);
    // An occurrence can change the title's data in the database, so the title is read again before
    // editing continues.
    RecarregaTitulo();
    if (!editando())
        titulo().edit();
    // Reopening replaces the row as typed with the stored one, including the columns that come
    // from the joins.
    AbreOcorrencia();
}

// Checks the user's rights first, then saves the title, finds the row again and only then deletes
// it. The query's beforeDelete holds the rules on origin and order.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick()
{
    db::Query& h = *Q_HistoricoOcorrencia;
    if (!h.active() || h.isEmpty())
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Params p;
    p.add(QStringLiteral("USUARIO"), db::DataType::String).setValue(UsuarioBanco().trimmed());
    p.add(QStringLiteral("ID"), db::DataType::Float).setValue(h.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).asFloat());
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ F.PERMITE_EXCLUIR_OCORRENCIA,"
                       " KORVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(:ID) FROM KORVA_RH.FUNCIONARIO F"
                       " WHERE F.USERNAME = :USUARIO"),
        p);
    // A user without an employee record, or with the flag null or 0, may not delete any
    // occurrence.
    if (r.rows() == 0 || r.isNull(0, 0) || r.text(0, 0).toDouble() == 0) {
        d.information(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
        ui::Abort();
    }
    // The general right to delete is not enough; the user also needs permission for this
    // occurrence's type.
    if (r.text(0, 1).toDouble() == 0) {
        d.error(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, "
                               "verifique!")
                    .arg(UsuarioBanco()));
        ui::Abort();
    }
    // The id is kept because saving the title may close the query or move it to another row.
    // Without finding the id again, the deletion could hit a different occurrence.
    const double id = h.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).asFloat();
    gravaParaOcorrencia(false);
    if (!h.active() || !h.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id)) {
        AbreOcorrencia();
        // The occurrence is no longer in the title's list, so there is nothing left to delete.
        if (!h.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id))
            return;
    }
    // An occurrence linked to a logistics record must be deleted from the logistics screen, and
    // the message gives that record's number.
    const double logistica = h.fieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).asFloat();
    if (logistica > 0) {
        d.information(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, "
                                     "efetue a exclusão pela tela de Ocorrência de Logística.")
                          .arg(h.fieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).asString()));
        ui::Abort();
    }
    // This branch deletes without the editor, so it must send the cached deletion itself and then
    // commit the cache; remove alone would change only the memory copy.
    if (m_lista->utiliza_devolucao == 1) {
        h.remove();
        h.applyUpdates();
        h.commitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(h);
    }
    RecarregaTitulo();
    if (!editando())
        titulo().edit();
}

// Opens the read-only viewer on the current row's text. Clicks on other columns and an empty list
// are ignored.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(int Coluna)
{
    if (Coluna != 4 || !Q_HistoricoOcorrencia->active() || Q_HistoricoOcorrencia->isEmpty())
        return;
    const QString texto = Q_HistoricoOcorrencia->fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).asString();
    // A blank observation opens no window.
    if (texto.trimmed().isEmpty())
        return;
    // The viewer lives on the stack and is destroyed when this method ends, so it is used only
    // during the modal call.
    TF_Titulo_Pagar_Ocorrencia viewer(this);
    viewer.mObservacao->appendPlainText(texto);
    ui::Dialogs::instance().showModal(&viewer);
}

} // namespace korva

/*
 * Lets the user write one message for several entities and records it as rows of
 * KORVA.NOTIFICACAO, with the files in KORVA.NOTIFICACAO_ANEXO; no mail is sent from here.
 * gerenciarNotificacoes must run first: it sets the process, table and company, opens the sender
 * query and fills the in-memory recipient table. On sending, montaNotificacoes turns the selected
 * recipients into notifications, validarListaDeEmail checks them, cadastrarEmailsEntidade records
 * new addresses and notificar writes the rows. Grid and buttons share the recipient table's
 * current record, so pending edits are posted before the buttons read it.
 */
#include "framework/U_Notify.h"

#include "core/Excecao.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/SelectionGridModel.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korva {

namespace {

const QString kDesejaEnviar = QStringLiteral("Deseja Enviar as Notificações?");
const QString kSemDestinatario =
    QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
const QString kGeradas = QStringLiteral("Notificações Geradas com Sucesso!");
const QString kErro = QStringLiteral("Erro: ");
const QString kSemMensagem = QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ");
const QString kSemRemetente = QStringLiteral("É Necessário Informar o Remetente para a Entidade: ");
const QString kSemAssunto = QStringLiteral("É Necessário Informar o Assunto para a Entidade: ");
const QString kSemEmail = QStringLiteral("É Necessário informar o Email para a Entidade: ");
const QString kEmailInvalido = QStringLiteral("Email Inválido para a Entidade: ");
const QString kErroNotificacao = QStringLiteral("Erro ao gerar Notificação. Erro: ");
const QString kErroAnexo = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ");
// The variable whose value notificar fills in itself with the attachments' names. It has an effect
// only when the entity's ListaTags already holds a tag of this name.
const QString kListaAnexo = QStringLiteral("<LISTA_ANEXO>");

QString jaAnexado(const QString& nome)
{
    return QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome + QStringLiteral("\" já foi anexado. Por favor verifique.");
}

// The e-mail type a process works with: empty for a process without one.
QString tipoDoProcesso(double idProcesso)
{
    if (idProcesso == 1)
        return QStringLiteral("FI");
    if (idProcesso == 2)
        return QStringLiteral("CP");
    // With an empty type, preencheDestinatarios leaves the address blank and
    // btnEmailDestinatarioClick offers the entity's addresses of every type.
    return {};
}

// The type new addresses of the process are recorded with.
QString tipoNovoEmail(double idProcesso)
{
    // Process 1 gives FI and process 2 gives CP. A process 3 would record under PE, which is also
    // how the queries read a missing TIPO_MAIL.
    const QString tipo = tipoDoProcesso(idProcesso);
    return tipo.isEmpty() ? QStringLiteral("PE") : tipo;
}

// A number of our own (a process, an entity) written into a search's SQL.
QString numeroSql(double v)
{
    // NaN and infinity would come out as words, not as numbers SQL can read.
    if (!std::isfinite(v))
        throw Exception(QStringLiteral("Valor numérico inválido"));
    // 17 significant digits are enough to bring a double back unchanged, and QString::number
    // writes a decimal point whatever the user's locale.
    return QString::number(v, 'g', 17);
}

// Names, keys and IDs all pass through this one conversion, so an ID compared or looked up as text
// is spelled alike on both sides.
QString texto(const QVariant& v)
{
    return db::variantToText(v);
}

// An attachment with no entity (0 or empty) goes with every notification.
bool paraTodos(const QVariant& idEntidade)
{
    return texto(idEntidade).trimmed().isEmpty() || idEntidade.toDouble() == 0;
}

// Every occurrence of each variable, case ignored, in insertion order; a
// value holding a later variable's text is replaced again by that one.
QString preencheVariaveis(QString s, const TEntidade* entidade)
{
    // A notification without an entity keeps its text as typed, variables included.
    if (!entidade)
        return s;
    // The order matters: with [A] = "x [B]" added before [B] = "y", the text "[A]" ends as "x y";
    // added the other way round it stays "x [B]".
    for (int i = 0; i < entidade->ListaTags.count(); ++i) {
        const TTag* tag = entidade->ListaTags.objeto(i);
        const QString variavel = texto(tag->variavel);
        // An empty pattern would insert the value between every character.
        if (!variavel.isEmpty())
            s.replace(variavel, texto(tag->valor), Qt::CaseInsensitive);
    }
    return s;
}

QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo \"") + caminho + QStringLiteral("\": ") +
                        f.errorString());
    QByteArray bytes = f.readAll();
    // readAll reports a failure only through error(); without this test a file cut short would be
    // stored as if it were whole.
    if (f.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Não foi possível ler o arquivo \"") + caminho + QStringLiteral("\": ") +
                        f.errorString());
    return bytes;
}

// The sender choices: ORDEM puts the process's default first, then the addresses of the employee
// whose USERNAME is the database user, oldest ID first. gerenciarNotificacoes relies on this order
// when it preselects the first row.
const char* const kSqlRemetente = R"sql(
SELECT 1 ORDEM, P.REMETENTE_DEFAULT, 0 ID_ENTIDADE_EMAIL
  FROM KORVA.PROCESSO_NOTIFICACAO P
 WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO
UNION ALL
SELECT 2 ORDEM, E.EMAIL REMETENTE_DEFAULT, E.ID_ENTIDADE_EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL E
  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE TRIM(F.USERNAME) = TRIM(upper(session_user))
 ORDER BY 1, 3
)sql";

// One row per address. The left join keeps an entity that has none: it comes back as a single row
// with a null EMAIL, so it still appears among the recipients.
const char* const kSqlEntidade = R"sql(
SELECT E.CODIGO_ENTIDADE, E.NOME, M.EMAIL, NVL(M.TIPO_MAIL, 'PE') TIPO_MAIL
  FROM KORVA_VEN.ENTIDADE E
  LEFT JOIN KORVA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY M.ID_ENTIDADE_EMAIL
)sql";

// The ID is a parameter, not a nextval here, because notificar needs the same number for the
// attachment rows. ENVIADO starts at 0 and nothing in this code changes it.
const char* const kSqlInserirNotificacao = R"sql(
INSERT INTO KORVA.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO,
   ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, korva.sysdate(), TRIM(upper(session_user)), 'E', :REMETENTE,
   :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)
)sql";

// Takes its own number straight from the sequence, since no later statement here refers to it.
const char* const kSqlInserirAnexo = R"sql(
INSERT INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)
)sql";

// The column is lowered but the parameter is not, so the caller must pass the address in lower
// case. A missing type is matched as PE.
const char* const kSqlLocalizaEmail = R"sql(
SELECT ID_ENTIDADE_EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND NVL(TIPO_MAIL, 'PE') = :TIPO_MAIL::varchar
   AND LOWER(EMAIL) = :EMAIL::varchar
)sql";

const char* const kSqlInserirEmail = R"sql(
INSERT INTO KORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
VALUES (nextval('korva_ven.sq_entidade_email'), :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)
)sql";

// The labels of the e-mail types, a missing type counting as 'PE'.
const char* const kRotuloTipoEmail = R"sql(CASE NVL(TIPO_MAIL, 'PE')
         WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento' WHEN 'CO' THEN 'Comercial'
         WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal' WHEN 'CP' THEN 'Compras'
         ELSE 'Transferencia de Arquivos' END)sql";

// Needs a default session to exist; the pointer is dereferenced without a test.
db::Session& base()
{
    return *db::Session::defaultSession();
}

TF_PesquisaGlobal2& pesquisa()
{
    // The module-wide dialog; the module's end frees it.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return *F_PesquisaGlobal2;
}

} // namespace

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag)
{
    // The name is read before the move: inside one call, the tag could already have been moved
    // from when its variable is read, as the order of evaluating arguments is not fixed.
    const QString nome = texto(tag->variavel);
    ListaTags.add(nome, std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor)
{
    return adicionarTag(std::make_unique<TTag>(variavel, valor));
}

TNotificacoes::TNotificacoes() : m_entidadePropria(std::make_unique<TEntidade>())
{
    // With no entity given, the notification owns an empty one, so Entidade can be used without a
    // null test on this path.
    Entidade = m_entidadePropria.get();
}

// The entity stays the caller's: it is only pointed to, must outlive the notification, and may be
// null, which montaNotificacoes makes use of.
TNotificacoes::TNotificacoes(TEntidade* entidade) : Entidade(entidade) {}

TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Notify"));
    setWindowTitle(QStringLiteral("Notificação"));
    // The queries come first because the controls are bound to their data sources.
    buildQueries();
    buildControls();
}

TF_Notify::~TF_Notify() = default;

void TF_Notify::buildQueries()
{
    // Lives in memory only. The fields are declared here, while the table itself is created by the
    // first gerenciarNotificacoes; until then it is inactive, which several methods test for.
    qryDestinatario = new db::MemTable(this);
    qryDestinatario->setObjectName(QStringLiteral("qryDestinatario"));
    // 1 for a selected recipient, 0 for one left out; the readers treat any nonzero value as
    // selected.
    qryDestinatario->addFieldDef(QStringLiteral("SELECIONADO"), db::DataType::Integer);
    qryDestinatario->addFieldDef(QStringLiteral("ID_ENTIDADE"), db::DataType::Float);
    qryDestinatario->addFieldDef(QStringLiteral("CODIGO_CLIENTE"), db::DataType::Float);
    qryDestinatario->addFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::DataType::String, 100);
    // Holds all the recipient's addresses, separated by ";", in the form validarListaDeEmail later
    // splits.
    qryDestinatario->addFieldDef(QStringLiteral("EMAIL"), db::DataType::String, 4000);
    dsDestinatario = new ui::DataSource(qryDestinatario, this);

    const auto query = [this](const char* name, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(name));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    qryRemetente = query("qryRemetente", kSqlRemetente);
    dsRemetente = new ui::DataSource(qryRemetente, this);
    qryEntidade = query("qryEntidade", kSqlEntidade);
    qryInserirNotificacoes = query("qryInserirNotificacoes", kSqlInserirNotificacao);
    qryInserirAnexoNotificacao = query("qryInserirAnexoNotificacao", kSqlInserirAnexo);
    qryLocalizaEmailEntidade = query("qryLocalizaEmailEntidade", kSqlLocalizaEmail);
    qryInserirEmailEntidade = query("qryInserirEmailEntidade", kSqlInserirEmail);
}

void TF_Notify::buildControls()
{
    btnEnviar = Band.addButton(QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"),
                               QStringLiteral("Enviar Notificação"));

    const auto button = [](const QString& name, const QString& caption, QWidget* parent) {
        auto* b = new ui::SpeedButton(caption, parent);
        b->setObjectName(name);
        b->setToolTip(caption);
        return b;
    };

    pnlRemetente = new QFrame(this);
    pnlRemetente->setObjectName(QStringLiteral("pnlRemetente"));
    auto* remetente = new QHBoxLayout(pnlRemetente);
    lblRemetente = new QLabel(QStringLiteral("Remetente"), pnlRemetente);
    cmbRemetente = new ui::DBLookupComboBox(pnlRemetente);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    // Key and displayed text are the same field, so the combo's key value is the sender address
    // itself, as cmbRemetenteClick needs for its search.
    cmbRemetente->setKeyField(QStringLiteral("REMETENTE_DEFAULT"));
    cmbRemetente->setListField(QStringLiteral("REMETENTE_DEFAULT"));
    cmbRemetente->setListSource(dsRemetente);
    remetente->addWidget(lblRemetente);
    remetente->addWidget(cmbRemetente, 1);
    mainLayout()->addWidget(pnlRemetente);

    pnlDados = new QFrame(this);
    pnlDados->setObjectName(QStringLiteral("pnlDados"));
    auto* dados = new QVBoxLayout(pnlDados);

    grpDestinatarios = new QGroupBox(QStringLiteral("Destinatários"), pnlDados);
    auto* destinatarios = new QHBoxLayout(grpDestinatarios);
    grdDestinatarioDBTableView1 = new SelectionGridModel(dsDestinatario, this);
    grdDestinatarioDBTableView1->setCheckColumn(true);
    grdDestinatarioDBTableView1->setColumns({
        {QStringLiteral("SELECIONADO"), QString(), false, {}, Qt::AlignLeft, 24},
        {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), true, {}, Qt::AlignLeft, 70},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), true, {}, Qt::AlignLeft, 250},
        {QStringLiteral("EMAIL"), QStringLiteral("e-mail"), true, {}, Qt::AlignLeft, 300},
    });
    grdDestinatario = new QTableView(grpDestinatarios);
    grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
    grdDestinatario->setModel(grdDestinatarioDBTableView1);
    // The model paints the current row; the view's own selection would hide it.
    grdDestinatario->setSelectionMode(QAbstractItemView::NoSelection);
    grdDestinatario->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDestinatario->verticalHeader()->hide();
    // Widths can be set only once the view has its model, as the columns come from there.
    for (int c = 0; c < grdDestinatarioDBTableView1->columnCount(); ++c)
        grdDestinatario->setColumnWidth(c, grdDestinatarioDBTableView1->columns().at(c).width);
    destinatarios->addWidget(grdDestinatario, 1);
    auto* lado = new QVBoxLayout();
    btnEmailDestinatario = button(QStringLiteral("btnEmailDestinatario"), QStringLiteral("e-mail"), grpDestinatarios);
    b_SelecionarTodos = button(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), grpDestinatarios);
    b_DesmarcarTodos = button(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), grpDestinatarios);
    b_InverterSelecao = button(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), grpDestinatarios);
    lado->addWidget(btnEmailDestinatario);
    lado->addWidget(b_SelecionarTodos);
    lado->addWidget(b_DesmarcarTodos);
    lado->addWidget(b_InverterSelecao);
    lado->addStretch(1);
    destinatarios->addLayout(lado);
    dados->addWidget(grpDestinatarios, 1);

    auto* assunto = new QHBoxLayout();
    lblAssunto = new QLabel(QStringLiteral("Assunto"), pnlDados);
    edtAssunto = new ui::Edit(pnlDados);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    btnLocalizarAssunto = button(QStringLiteral("btnLocalizarAssunto"), QStringLiteral("Selecionar o Assunto"), pnlDados);
    assunto->addWidget(lblAssunto);
    assunto->addWidget(edtAssunto, 1);
    assunto->addWidget(btnLocalizarAssunto);
    dados->addLayout(assunto);

    lblMensagem = new QLabel(QStringLiteral("Mensagem"), pnlDados);
    meMensagens = new ui::Memo(pnlDados);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    // The height for a hidden attachment panel, matching the panel's initial state below;
    // gerenciarNotificacoes switches both together.
    meMensagens->setFixedHeight(378);
    dados->addWidget(lblMensagem);
    dados->addWidget(meMensagens);

    pnlAnexo = new QGroupBox(QStringLiteral("Anexo"), pnlDados);
    pnlAnexo->setObjectName(QStringLiteral("pnlAnexo"));
    auto* anexo = new QHBoxLayout(pnlAnexo);
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setColumnCount(2);
    lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    anexo->addWidget(lvAnexos, 1);
    auto* botoesAnexo = new QVBoxLayout();
    btnAnexarArquivo = button(QStringLiteral("btnAnexarArquivo"), QStringLiteral("Anexar Arquivo"), pnlAnexo);
    btnRemoverAnexo = button(QStringLiteral("btnRemoverAnexo"), QStringLiteral("Remover Anexo"), pnlAnexo);
    botoesAnexo->addWidget(btnAnexarArquivo);
    botoesAnexo->addWidget(btnRemoverAnexo);
    botoesAnexo->addStretch(1);
    anexo->addLayout(botoesAnexo);
    pnlAnexo->setVisible(false);
    dados->addWidget(pnlAnexo);
    mainLayout()->addWidget(pnlDados, 1);

    ui::on(btnEnviar, &QAbstractButton::clicked, this, [this] { btnEnviarClick(btnEnviar); });
    ui::on(cmbRemetente, &QComboBox::activated, this, [this] { cmbRemetenteClick(cmbRemetente); });
    ui::on(btnLocalizarAssunto, &QAbstractButton::clicked, this,
           [this] { btnLocalizarAssuntoClick(btnLocalizarAssunto); });
    ui::on(btnEmailDestinatario, &QAbstractButton::clicked, this,
           [this] { btnEmailDestinatarioClick(btnEmailDestinatario); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::on(btnAnexarArquivo, &QAbstractButton::clicked, this, [this] { btnAnexarArquivoClick(btnAnexarArquivo); });
    ui::on(btnRemoverAnexo, &QAbstractButton::clicked, this, [this] { btnRemoverAnexoClick(btnRemoverAnexo); });
    ui::on(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [this] { lvAnexosDblClick(lvAnexos); });

    // setModel gives the view a new selection model, so this connection has to come after it.
    // Together with the next two it keeps the grid's current row and the table's current record
    // the same, in both directions.
    connect(grdDestinatario->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { rowChosen(current.row()); });
    connect(qryDestinatario, &db::Dataset::recordChanged, this, &TF_Notify::followDestinatario);
    // A model reset drops the view's current cell, so the row is set again from the record.
    connect(grdDestinatarioDBTableView1, &QAbstractItemModel::modelReset, this, &TF_Notify::followDestinatario);
}

// Carries the table's current record over to the grid; rowChosen does the opposite. Each sets
// m_following while it works and returns at once when it finds it set, so that one change does not
// bounce back and forth.
void TF_Notify::followDestinatario()
{
    if (m_following)
        return;
    // Records count from 1 and grid rows from 0: record 3 is row 2. An inactive table gives -1,
    // which clears the current cell.
    const int row = qryDestinatario->active() ? qryDestinatario->recNo() - 1 : -1;
    m_following = true;
    if (row < 0)
        grdDestinatario->selectionModel()->clearCurrentIndex();
    else if (grdDestinatario->currentIndex().row() != row) {
        // Keeps the column the user was in; without a current cell the column is -1 and becomes 0.
        const int column = std::max(0, grdDestinatario->currentIndex().column());
        grdDestinatario->setCurrentIndex(grdDestinatarioDBTableView1->index(row, column));
    }
    m_following = false;
}

// Carries the row picked in the grid over to the table. A cleared cell (row -1) and a row that is
// already current change nothing.
void TF_Notify::rowChosen(int row)
{
    if (m_following || row < 0 || !qryDestinatario->active() || qryDestinatario->recNo() - 1 == row)
        return;
    m_following = true;
    ui::guard([&] { qryDestinatario->setRecNo(row + 1); });
    m_following = false;
}

// Prepares the screen for one process and must run before it is used. The entity list is kept by
// pointer, not copied: montaNotificacoes reads it again on sending, so the caller must keep it
// alive until then. A null list gives no recipients.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                                      ListaObjetos<TEntidade>* ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);

    // A second call on the same form empties the old recipients instead of creating the table
    // again. listaAnexos is not touched here, so attachments added through adicionarAnexo before
    // this call are kept.
    if (qryDestinatario->active())
        qryDestinatario->emptyTable();
    else
        qryDestinatario->createDataset();

    qryRemetente->close();
    qryRemetente->paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setAsFloat(idProcesso);
    qryRemetente->open();
    // The combo is set from the first record and the dataset stays on it, so both agree until the
    // user chooses another sender.
    qryRemetente->first();
    cmbRemetente->setKeyValue(qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).value());

    ListaEntidades = ListaEntidade;
    preencheDestinatarios();
}

// Adds one selected recipient per entity found, gathering its addresses into a single field.
// Relies on idProcesso being set already, as the process decides which address type is taken. Null
// entries are skipped.
void TF_Notify::preencheDestinatarios()
{
    if (!ListaEntidades)
        return;
    const QString tipo = tipoDoProcesso(idProcesso);
    for (int i = 0; i < ListaEntidades->count(); ++i) {
        const TEntidade* entidade = ListaEntidades->objeto(i);
        if (!entidade)
            continue;
        qryEntidade->close();
        qryEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade->idEntidade);
        qryEntidade->open();
        for (qryEntidade->first(); !qryEntidade->eof(); qryEntidade->next()) {
            // Only the first row of the entity opens a recipient; the following rows add addresses
            // to the same record while it is still being inserted.
            if (qryEntidade->recNo() == 1) {
                qryDestinatario->append();
                qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(1);
                qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE"))
                    .setValue(qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
                qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
                    .setAsString(qryEntidade->fieldByName(QStringLiteral("NOME")).asString());
                qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade->idEntidade);
            }
            // For process 1, rows FI "A", PE "B" and FI "C" give "A;C". A process without a type
            // takes no address, and the user adds one with the e-mail button.
            if (!tipo.isEmpty() && qryEntidade->fieldByName(QStringLiteral("TIPO_MAIL")).asString() == tipo) {
                db::Field& email = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
                const QString endereco = qryEntidade->fieldByName(QStringLiteral("EMAIL")).asString();
                email.setAsString(email.asString().trimmed().isEmpty() ? endereco
                                                                       : email.asString() + u';' + endereco);
            }
        }
        // An entity the query does not find has opened no record, so there is nothing to post.
        if (qryDestinatario->state() == db::DatasetState::Insert)
            qryDestinatario->post();
        qryEntidade->close();
    }
    qryDestinatario->first();
}

// The file name is the key of listaAnexos, so two files of the same name from different folders
// cannot both be attached. An idEntidade of 0 attaches the file to every notification. The tree on
// screen is not updated here: the caller or FormShow does that.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    const QString nome = texto(anexo.nomeArquivo);
    if (listaAnexos.indexOf(nome) >= 0) {
        ui::Dialogs::instance().warning(jaAnexado(nome));
        return false;
    }
    // The list owns a copy, so the caller's object may go away and its own idEntidade stays as it
    // was.
    auto copia = std::make_unique<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.add(nome, std::move(copia));
    return true;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho)
{
    // 64 bits: files of 2 GiB and more show their real size.
    const QFileInfo info(Caminho);
    // A path that is no file counts as -1 and so falls through to the bytes format.
    const qint64 tamanho = info.isFile() ? info.size() : -1;
    if (tamanho > 1073741824)
        return FormatFloat(QStringLiteral("#.## Gb"), double(tamanho) / 1073741824.0);
    if (tamanho > 1048576)
        return FormatFloat(QStringLiteral("#.## Mb"), double(tamanho) / 1048576.0);
    // The limits are strict: 1536 bytes become 1.5 Kb, while exactly 1024 are still shown as
    // bytes.
    if (tamanho > 1024)
        return FormatFloat(QStringLiteral("#.## Kb"), double(tamanho) / 1024.0);
    return FormatFloat(QStringLiteral("#.## bytes"), double(tamanho));
}

// A plain check on form, not on whether the address exists: at least 8 characters, one "@", at
// least one dot, and none of the listed characters, accented letters among them.
bool TF_Notify::validarEmail(const QString& email)
{
    static const QString proibidos =
        QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8 || email.count(u'@') != 1 || !email.contains(u'.'))
        return false;
    const auto ponta = [](QChar c) { return c == u'.' || c == u'@'; };
    if (ponta(email.front()) || ponta(email.back()))
        return false;
    const qsizetype arroba = email.indexOf(u'@');
    if (email.at(arroba - 1) == u'.' || email.at(arroba + 1) == u'.')
        return false;
    for (QChar c : email)
        if (proibidos.contains(c))
            return false;
    return true;
}

// Stops at the first failure, after one message naming the entity. It runs before anything is
// written, so a bad address in the last notification keeps the earlier ones from being recorded
// too.
bool TF_Notify::validarListaDeEmail(ListaObjetos<TNotificacoes>& lista)
{
    for (int i = 0; i < lista.count(); ++i) {
        const TNotificacoes& n = *lista.objeto(i);
        const QString entidade = texto(n.chave) + QStringLiteral(" - ") + texto(n.nome) + u'!';
        // Shows the message with the entity's key and name after it and gives false, so a failed
        // test can return it directly.
        const auto falha = [&](const QString& mensagem) {
            ui::Dialogs::instance().warning(mensagem + entidade);
            return false;
        };
        if (texto(n.mensagem).trimmed().isEmpty())
            return falha(kSemMensagem);
        if (texto(n.remetente).trimmed().isEmpty())
            return falha(kSemRemetente);
        if (texto(n.assunto).trimmed().isEmpty())
            return falha(kSemAssunto);
        const QString enderecos = texto(n.destinatario).trimmed();
        if (enderecos.isEmpty())
            return falha(kSemEmail);
        // Each piece as it stands, also the one after the last ";".
        for (const QString& endereco : enderecos.split(u';'))
            if (!validarEmail(endereco))
                return falha(kEmailInvalido);
    }
    return true;
}

// Records the addresses the entity does not have yet under the process's type. n.chave is used as
// the entity's ID, which holds for the lists montaNotificacoes builds.
void TF_Notify::cadastrarEmailsEntidade(ListaObjetos<TNotificacoes>& lista)
{
    const QString tipo = tipoNovoEmail(idProcesso);
    for (int i = 0; i < lista.count(); ++i) {
        const TNotificacoes& n = *lista.objeto(i);
        // Line breaks are removed so that they do not end up inside an address. The added ";" only
        // yields empty pieces, which are skipped below.
        QString enderecos = texto(n.destinatario).trimmed() + u';';
        enderecos.remove(u'\r');
        enderecos.remove(u'\n');
        for (const QString& peca : enderecos.split(u';')) {
            // Lower case on both sides of the search: an address stored with capitals is
            // recognised and not inserted again.
            const QString endereco = peca.trimmed().toLower();
            if (endereco.isEmpty())
                continue;
            qryLocalizaEmailEntidade->close();
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("TIPO_MAIL")).setAsString(tipo);
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("EMAIL")).setAsString(endereco);
            qryLocalizaEmailEntidade->open();
            const bool existe = !qryLocalizaEmailEntidade->isEmpty();
            qryLocalizaEmailEntidade->close();
            if (existe)
                continue;
            // Only the insert is covered: an error in the search above leaves the method and ends
            // the sending. Each address is committed by itself, so a later failure does not undo
            // it.
            try {
                base().savepointCall([&] {
                    qryInserirEmailEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
                    qryInserirEmailEntidade->paramByName(QStringLiteral("TIPO_MAIL")).setAsString(tipo);
                    qryInserirEmailEntidade->paramByName(QStringLiteral("EMAIL")).setAsString(endereco);
                    qryInserirEmailEntidade->execSQL();
                });
                base().commit();
            } catch (const std::exception&) {
                // A new address that cannot be recorded does not stop the send.
            }
        }
    }
}

// Writes each notification and then its attachments. Errors are shown as they happen and the loop
// goes on with the next one; the result is true only if nothing failed. The list should have
// passed validarListaDeEmail, as nothing is checked again here.
bool TF_Notify::notificar(ListaObjetos<TNotificacoes>& pListaNotificacoes)
{
    bool resultado = true;
    for (int i = 0; i < pListaNotificacoes.count(); ++i) {
        TNotificacoes& n = *pListaNotificacoes.objeto(i);
        // Drawn before the insert, because the attachment rows must carry the same number.
        const double id = ProximoSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));

        std::vector<const TAnexo*> anexos;
        QStringList nomes;
        for (int a = 0; a < n.ListaAnexos.count(); ++a) {
            const TAnexo* anexo = n.ListaAnexos.objeto(a);
            // A file with entity 0 goes to entities 5 and 7 alike, one with entity 5 only to 5. A
            // notification without an entity gets just the files meant for everyone.
            if (paraTodos(anexo->idEntidade) ||
                (n.Entidade && texto(anexo->idEntidade) == texto(n.Entidade->idEntidade))) {
                anexos.push_back(anexo);
                nomes << texto(anexo->nomeArquivo);
            }
        }
        if (n.Entidade) {
            // Has to come before the texts are filled in, or the variable would be replaced by its
            // old value. The value is written into the entity itself, for example "a.pdf; b.pdf",
            // and replaces what the tag held.
            const int lista = n.Entidade->ListaTags.indexOf(kListaAnexo);
            if (lista >= 0)
                n.Entidade->ListaTags.objeto(lista)->valor = nomes.join(QStringLiteral("; "));
        }
        const QString assunto = preencheVariaveis(texto(n.assunto), n.Entidade);
        const QString mensagem = preencheVariaveis(texto(n.mensagem), n.Entidade);

        try {
            base().savepointCall([&] {
                db::Query& q = *qryInserirNotificacoes;
                q.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
                q.paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setValue(n.idProcesso);
                q.paramByName(QStringLiteral("REMETENTE")).setAsString(texto(n.remetente));
                q.paramByName(QStringLiteral("DESTINATARIO")).setAsString(texto(n.destinatario));
                q.paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
                q.paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem);
                q.paramByName(QStringLiteral("TABELA")).setAsString(texto(n.tabela));
                q.paramByName(QStringLiteral("CHAVE")).setAsString(texto(n.chave));
                q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.codigoEmpresa);
                q.execSQL();
            });
            // Committed one by one: a failure further on leaves the notifications already written
            // in place.
            base().commit();
        } catch (const std::exception&) {
            ui::Dialogs::instance().error(kErroNotificacao + ui::exceptionText(std::current_exception()));
            resultado = false;
            // Without the notification's row its attachments would have nothing to refer to, so
            // they are skipped.
            continue;
        }

        for (const TAnexo* anexo : anexos) {
            try {
                // Read inside the try, so a file deleted or locked since it was attached costs
                // only that attachment; the notification and the other files remain.
                const QByteArray bytes = leArquivo(texto(anexo->caminhoArquivo));
                base().savepointCall([&] {
                    db::Query& q = *qryInserirAnexoNotificacao;
                    q.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
                    q.paramByName(QStringLiteral("ANEXO")).setAsBlob(bytes);
                    q.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(texto(anexo->nomeArquivo));
                    q.execSQL();
                });
            } catch (const std::exception&) {
                ui::Dialogs::instance().error(kErroAnexo + ui::exceptionText(std::current_exception()));
                resultado = false;
            }
        }
    }
    return resultado;
}

void TF_Notify::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Attachments may have been added before the screen was shown, when only the list was filled.
    // Rebuilding the tree from listaAnexos also avoids duplicates when the form is shown again.
    lvAnexos->clear();
    for (int i = 0; i < listaAnexos.count(); ++i)
        mostraAnexo(*listaAnexos.objeto(i));
}

void TF_Notify::mostraAnexo(const TAnexo& anexo)
{
    new QTreeWidgetItem(lvAnexos, {texto(anexo.nomeArquivo), texto(anexo.tamanhoArquivo)});
}

// montaNotificacoes takes the sender from the query's current record, not from the combo, so the
// record has to follow the user's choice.
void TF_Notify::cmbRemetenteClick(QObject*)
{
    if (qryRemetente->active())
        qryRemetente->locate(QStringLiteral("REMETENTE_DEFAULT"), cmbRemetente->keyValue());
}

// A record still in edit or insert is posted first, so that the loops over the table see its
// latest values. In any other state nothing happens.
void TF_Notify::postaDestinatario()
{
    if (qryDestinatario->state() == db::DatasetState::Edit || qryDestinatario->state() == db::DatasetState::Insert)
        qryDestinatario->post();
}

// Makes one notification per selected recipient, with the same subject, message and attachments in
// each. Variables are still unreplaced here; notificar fills them in per entity. The caller owns
// the list, but its entities and attachments belong to others and must outlive it.
std::unique_ptr<ListaObjetos<TNotificacoes>> TF_Notify::montaNotificacoes()
{
    auto lista = std::make_unique<ListaObjetos<TNotificacoes>>();
    const QString remetente = qryRemetente->active() && !qryRemetente->isEmpty()
                                  ? qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).asString()
                                  : QString();
    for (qryDestinatario->first(); !qryDestinatario->eof(); qryDestinatario->next()) {
        if (qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 0)
            continue;
        const QVariant idEntidade = qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
        TEntidade* entidade = nullptr;
        if (ListaEntidades) {
            // Entities are found by name, so the caller must have added each one under its ID as
            // text. One that is not found leaves a null entity: its variables stay unreplaced and
            // it receives only the attachments meant for everyone.
            const int i = ListaEntidades->indexOf(texto(idEntidade));
            if (i >= 0)
                entidade = ListaEntidades->objeto(i);
        }
        notificacoes = lista->add(texto(idEntidade), std::make_unique<TNotificacoes>(entidade));
        notificacoes->assunto = edtAssunto->text();
        notificacoes->mensagem = meMensagens->text();
        notificacoes->remetente = remetente;
        notificacoes->destinatario = qryDestinatario->fieldByName(QStringLiteral("EMAIL")).asString();
        notificacoes->tabela = vTabela;
        notificacoes->chave = idEntidade;
        notificacoes->nome = qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
        notificacoes->idProcesso = idProcesso;
        notificacoes->codigoEmpresa = codigoEmpresa;
        // Only references: listaAnexos keeps ownership, since the same attachment object is shared
        // by all the notifications.
        for (int a = 0; a < listaAnexos.count(); ++a)
            notificacoes->ListaAnexos.addReferencia(listaAnexos.nome(a), listaAnexos.objeto(a));
    }
    // The member points at the element being filled, which will go away with the caller's list, so
    // it must not be left set.
    notificacoes = nullptr;
    return lista;
}

void TF_Notify::btnEnviarClick(QObject*)
{
    if (!ui::Dialogs::instance().question(kDesejaEnviar))
        return;
    // The check box just clicked may still be an unposted edit, which the search for a selected
    // recipient must see.
    postaDestinatario();
    bool algum = false;
    // Reads the rows by index, so the current record does not move, and stops at the first
    // selected one.
    for (int r = 0; r < qryDestinatario->recordCount() && !algum; ++r)
        algum = qryDestinatario->valueAt(r, qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).index())
                    .toInt() != 0;
    if (!algum) {
        ui::Dialogs::instance().warning(kSemDestinatario);
        return;
    }
    std::unique_ptr<ListaObjetos<TNotificacoes>> lista;
    try {
        lista = montaNotificacoes();
        // A borrowed pointer into the local list; every way out below sets it to null before the
        // list is destroyed.
        listaNotificacoes = lista.get();
        if (validarListaDeEmail(*lista)) {
            cadastrarEmailsEntidade(*lista);
            // The errors of a failed write were shown: no success after them.
            if (notificar(*lista))
                ui::Dialogs::instance().information(kGeradas);
        }
    } catch (const ui::SilentAbort&) {
        // A silent abort is passed on without a message of its own.
        listaNotificacoes = nullptr;
        throw;
    } catch (const std::exception&) {
        listaNotificacoes = nullptr;
        ui::Dialogs::instance().error(kErro + ui::exceptionText(std::current_exception()));
        // Returns before B_SairClick, so after an unexpected error the screen stays open with what
        // the user typed.
        return;
    }
    listaNotificacoes = nullptr;
    lista.reset();
    B_SairClick(B_Sair);
}

// Lets the user pick a stored text of the current process. The chosen subject replaces the one on
// screen, while the message is appended, so text already typed is kept.
void TF_Notify::btnLocalizarAssuntoClick(QObject*)
{
    // The same condition restricts the search and the two lookups that follow, so both work on the
    // texts of this process only.
    const QString processo = QStringLiteral("ID_PROCESSO_NOTIFICACAO = ") + numeroSql(idProcesso);
    const QVariant escolhido = pesquisa().Open(
        QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\"\n"
                       "  FROM KORVA.AUTO_TEXTO\n WHERE ") +
            processo,
        1, 2, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    const QString tabela = QStringLiteral("KORVA.AUTO_TEXTO");
    const QString chave = QStringLiteral("ID_AUTO_TEXTO");
    edtAssunto->setText(texto(BuscaValor(tabela, QStringLiteral("ASSUNTO"), chave, processo, escolhido)));
    meMensagens->appendPlainText(texto(BuscaValor(tabela, QStringLiteral("MENSAGEM"), chave, processo, escolhido)));
}

// Adds an address picked from the entity's stored ones to the current recipient, after those
// already there.
void TF_Notify::btnEmailDestinatarioClick(QObject*)
{
    postaDestinatario();
    if (!qryDestinatario->active() || qryDestinatario->isEmpty())
        return;
    db::Field& idEntidade = qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE"));
    if (idEntidade.isNull())
        return;
    const QString tipo = tipoDoProcesso(idProcesso);
    QString sql = QStringLiteral("SELECT EMAIL \"Email\", ") + QString::fromUtf8(kRotuloTipoEmail) +
                  QStringLiteral(" \"Tipo de Email\"\n  FROM KORVA_VEN.ENTIDADE_EMAIL\n WHERE ID_ENTIDADE = ") +
                  numeroSql(idEntidade.asFloat());
    // Addresses of the process's own type were already loaded by preencheDestinatarios, so only
    // the others are offered. The type is FI or CP here, never text typed by the user, and can
    // stand between the quotes as it is.
    if (!tipo.isEmpty())
        sql += QStringLiteral("\n   AND NVL(TIPO_MAIL, 'PE') <> '") + tipo + u'\'';
    const QVariant escolhido = pesquisa().Open(sql, 1, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    const QString endereco = texto(escolhido);
    // The field can be written only in edit state; the post makes the address visible to the
    // sending loops.
    qryDestinatario->edit();
    db::Field& email = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
    email.setAsString(email.asString().trimmed().isEmpty() ? endereco : email.asString() + u';' + endereco);
    qryDestinatario->post();
}

// Shared by the three selection buttons: novo receives a recipient's current mark and returns the
// new one, which is posted record by record.
void TF_Notify::marcaDestinatarios(int (*novo)(int))
{
    postaDestinatario();
    if (!qryDestinatario->active())
        return;
    // The loop ends past the last record; the bookmark takes the user back to the row he was on.
    const db::Bookmark marca = qryDestinatario->bookmark();
    qryDestinatario->disableControls();
    try {
        for (qryDestinatario->first(); !qryDestinatario->eof(); qryDestinatario->next()) {
            db::Field& sel = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
            const int valor = novo(int(sel.asInteger()));
            qryDestinatario->edit();
            sel.setAsInteger(valor);
            qryDestinatario->post();
        }
        if (qryDestinatario->bookmarkValid(marca))
            qryDestinatario->gotoBookmark(marca);
    } catch (...) {
        // Every disableControls needs its enableControls, also on an error, or the grid would stay
        // disconnected from the table.
        qryDestinatario->enableControls();
        throw;
    }
    qryDestinatario->enableControls();
}

void TF_Notify::b_SelecionarTodosClick(QObject*)
{
    marcaDestinatarios([](int) { return 1; });
}

void TF_Notify::b_DesmarcarTodosClick(QObject*)
{
    marcaDestinatarios([](int) { return 0; });
}

void TF_Notify::b_InverterSelecaoClick(QObject*)
{
    // Any nonzero mark counts as selected, so the result is always 0 or 1.
    marcaDestinatarios([](int sel) { return sel != 0 ? 0 : 1; });
}

void TF_Notify::btnAnexarArquivoClick(QObject*)
{
    const QString caminho = ui::Dialogs::instance().openFileName(QString(), QStringLiteral("*.*|*.*"));
    // A cancelled dialog gives an empty path; a folder or a file that no longer exists is ignored
    // as well.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.caminhoArquivo = caminho;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // Entity 0 makes the file go with every notification. The tree gets its line only if the list
    // took the file, so a repeated name does not show twice.
    if (adicionarAnexo(anexo, 0))
        mostraAnexo(anexo);
}

void TF_Notify::btnRemoverAnexoClick(QObject*)
{
    QTreeWidgetItem* item = lvAnexos->currentItem();
    // A tree can have a current item that is not selected; removing it would take away a file the
    // user has not marked.
    if (!item || !item->isSelected())
        return;
    // The first column shows the file name, which is the key in listaAnexos, so the index in the
    // list is found by it and not by the row's position.
    const int i = listaAnexos.indexOf(item->text(0));
    if (i >= 0)
        listaAnexos.remove(i);
    // Deleting the item also takes it out of the tree, as Qt does this in the item's destructor.
    delete item;
}

void TF_Notify::lvAnexosDblClick(QObject*)
{
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item)
        return;
    const int i = listaAnexos.indexOf(item->text(0));
    // Opens the file from its original path, as only the path is kept until sending.
    if (i >= 0)
        Shell::instance().open(texto(listaAnexos.objeto(i)->caminhoArquivo));
}

} // namespace korva

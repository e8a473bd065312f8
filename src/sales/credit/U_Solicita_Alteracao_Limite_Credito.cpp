// The credit-limit requests: the list by customer and period, the permission
// to request, and the defaults of a new request.
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QBrush>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>

namespace korva {

// Runs the browse window over the requests and hands its current record to a detail window that
// works on the same MainTable. The filter widgets reach the query through parametros(), which has
// to run before MainTable is opened; abreLista() does both in that order. FormShow fills the grid
// first and then checks the permission, closing the window again when it is refused. A new record
// gets its defaults from MainTableAfterInsert, whether the insert starts at the list's own button
// or in SolicitaLimiteCredito, which uses a list that is never displayed.
TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito = nullptr;

namespace {

const QColor kSelecionadoFundo(10, 36, 106);
const char kValor[] = "###,###,##0.00";

// The requests with their texts and the customer's data; the end bound is
// the day after the last, so a one-day period lists the whole day.
const char kSqlSolicitacoes[] = R"sql(SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO,
       L.VALOR_SOLICITADO, L.MOTIVO, L.SITUACAO,
       CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação' WHEN 'A' THEN 'Aprovada'
                       WHEN 'C' THEN 'Recusada' END INFO_SITUACAO,
       L.ORIGEM,
       CASE L.ORIGEM WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN 'Entidade Novo'
                     WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop' WHEN 'PW' THEN 'Pedido Web'
                     WHEN 'FC' THEN 'Perfil Cliente' END ORIGEM_SOLICITACAO,
       L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.VALOR_APROVADO, L.VALOR_RECOMENDADO, L.OBSERVACAO,
       L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA
  FROM KORVA_FIN.LIMITE_SOLICITACAO L
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
 WHERE (CAST(:CODIGO_CLIENTE AS numeric) = 0 OR L.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric))
   AND L.DATA BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FINAL AS date) + 1
 ORDER BY L.DATA)sql";

// Describes one grid column. The columns are read-only because a request is changed in the detail
// window, not in the cells. Titles carry accents, so they are decoded as UTF-8.
ui::DatasetModel::Column col(const char* campo, const char* titulo, int largura)
{
    ui::DatasetModel::Column c;
    c.fieldName = QString::fromUtf8(campo);
    c.title = QString::fromUtf8(titulo);
    c.width = largura;
    c.readOnly = true;
    return c;
}

} // namespace

// The search window is created on the first call and kept in its global, so later calls from
// either screen reuse it.
QVariant PesquisaClienteSolicitacao()
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(S("SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", "
                                     "C.CGC \"CNPJ\" FROM KORVA_FIN.CLIENTE C ORDER BY C.RAZAO_SOCIAL"),
                                   1, 2, 1, pgWordSearch);
}

// Works on a temporary list that lives for this call; its constructor also builds the detail
// window that DadosCliente shows modally. Both are gone when the function returns.
void SolicitaLimiteCredito(const QString& origem, double codigoCliente)
{
    TF_Solicita_Alteracao_Limite_Credito lista;
    TF_Solicita_Alteracao_Limite_Credito* anterior = F_Solicita_Alteracao_Limite_Credito;
    // The global points to the temporary list while the request is being entered. Volta puts the
    // earlier pointer back even if DadosCliente throws. It is declared after lista and therefore
    // destroyed before it, so the list's destructor no longer finds itself in the global and
    // leaves the restored pointer alone.
    F_Solicita_Alteracao_Limite_Credito = &lista;
    struct Volta {
        TF_Solicita_Alteracao_Limite_Credito* anterior;
        ~Volta() { F_Solicita_Alteracao_Limite_Credito = anterior; }
    } volta{anterior};
    lista.detalhe()->DadosCliente(origem, codigoCliente);
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    setWindowTitle(S("Solicitação de Limite de Crédito"));
    Q_ValidaUsuario.setParent(this);
    Q_ValidaUsuario.setObjectName(QStringLiteral("Q_ValidaUsuario"));
    // One row per company with two flags. NVL turns an unset parameter, and a user without a
    // permission row, into 0, which ValidaPermissaoSolicitacao reads as refused.
    Q_ValidaUsuario.setSql(QStringLiteral(
        "SELECT /*PRG# 9086*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO, "
        "NVL((SELECT A.SOLICITAR_CREDITO FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO A WHERE A.CODIGO_EMPRESA = "
        "P.CODIGO_EMPRESA AND A.USUARIO = :USER), 0) SOLICITAR_CREDITO FROM KORVA_VEN.PARAMETROS P "
        "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    auto* filtros = new QFrame(this);
    filtros->setObjectName(QStringLiteral("pnlFiltros"));
    auto* h = new QHBoxLayout(filtros);
    h->setContentsMargins(6, 2, 6, 2);
    h->addWidget(new QLabel(S("Cliente"), filtros));
    edtCliente = new ui::Edit(filtros);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    edtCliente->setFixedWidth(80);
    h->addWidget(edtCliente);
    btnCliente = new ui::SpeedButton(QStringLiteral("..."), filtros);
    btnCliente->setObjectName(QStringLiteral("btnCliente"));
    btnCliente->setToolTip(S("Pesquisa Cliente"));
    h->addWidget(btnCliente);
    lblCliente = new QLabel(S("< Todos >"), filtros);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblCliente->setMinimumWidth(320);
    h->addWidget(lblCliente);
    h->addSpacing(12);
    h->addWidget(new QLabel(S("Período"), filtros));
    const auto data = [filtros](const char* nome) {
        auto* d = new QDateEdit(filtros);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Both dates start at the server's current day, so the first listing covers today whatever
        // the workstation's clock says.
        d->setDate(DataServidor().date());
        return d;
    };
    dtInicio = data("dtInicio");
    h->addWidget(dtInicio);
    h->addWidget(new QLabel(S("a"), filtros));
    dtFinal = data("dtFinal");
    h->addWidget(dtFinal);
    h->addStretch(1);

    grdSolicitacao = new ui::DBBandedTableView(this);
    grdSolicitacao->setObjectName(QStringLiteral("grdSolicitacao"));
    grdSolicitacao->setDataSource(&DS_MainTable);
    cxGridBandTV = grdSolicitacao;
    // The order matters: the bands below are assigned by position. "Valor", "Data" and "Usuário"
    // each appear twice, and the band above them is what tells the request's values from the
    // approval's.
    grdSolicitacao->setColumns({col("ID_LIMITE_SOLICITACAO", "ID", 60), col("ORIGEM_SOLICITACAO", "Origem", 120),
                                col("CODIGO_CLIENTE", "Código Cliente", 90), col("RAZAO_SOCIAL", "Razão Social", 220),
                                col("DATA", "Data", 125), col("USUARIO", "Usuário", 90), col("MOTIVO", "Motivo", 200),
                                col("VALOR_SOLICITADO", "Valor", 95), col("VALOR_APROVADO", "Valor", 95),
                                col("DATA_APROVACAO", "Data", 125), col("USUARIO_APROVACAO", "Usuário", 90),
                                col("INFO_SITUACAO", "Situação", 95)});
    grdSolicitacao->setBands({{S("Solicitação")}, {S("Aprovação")}});
    // Positions 0 to 7, from the ID to the requested value, go under the first band; 8 to 11, from
    // the approved value to the status, go under the second. A column added or moved means
    // changing both the 12 and the 8.
    for (int c = 0; c < 12; ++c)
        grdSolicitacao->setColumnBand(c, c < 8 ? 0 : 1);
    // A pending request in red; the chosen row white on dark blue.
    grdSolicitacao->datasetModel()->cellStyle = [this](int row, int, int role) -> QVariant {
        // The grid may ask for a style while the table is closed or holds fewer rows than before,
        // so such rows get the default look.
        if (!MainTable.active() || row >= MainTable.recordCount())
            return {};
        // recNo counts from 1 and grid rows from 0: record 3 is row 2. Without focus in the grid
        // the current row is drawn like the others.
        const bool atual = row == MainTable.recNo() - 1 && grdSolicitacao->hasFocus();
        if (role == Qt::BackgroundRole && atual)
            return QBrush(kSelecionadoFundo);
        if (role == Qt::ForegroundRole) {
            // Tested before the status, so a pending request that is also the current row is
            // white, not red, on the dark background.
            if (atual)
                return QBrush(Qt::white);
            if (MainTable.fieldByName(QStringLiteral("INFO_SITUACAO")).valueAt(row).toString() == QLatin1String("Pendente"))
                return QBrush(Qt::red);
        }
        return {};
    };

    mainLayout()->addWidget(filtros);
    mainLayout()->addWidget(grdSolicitacao, 1);
    resize(1250, 600);

    MainTable.setSql(QString::fromUtf8(kSqlSolicitacoes));
    // Changes stay in the local cache until applyUpdates sends them through the statements below.
    // Those are written by hand because the query joins two tables and adds computed texts, while
    // just LIMITE_SOLICITACAO is to be written.
    MainTable.setCachedUpdates(true);
    UPD_MainTable.insertSQL = {QStringLiteral(
        "INSERT INTO /*PRG# 9086*/ KORVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, "
        "MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM) VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, "
        ":MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)")};
    // Only while the request stands as it was read: a judgement made since
    // is not overwritten by a detail opened before it.
    UPD_MainTable.modifySQL = {QStringLiteral(
        "UPDATE /*PRG# 9086*/ KORVA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO "
        "WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO AND SITUACAO = :OLD_SITUACAO")};
    UPD_MainTable.deleteSQL = {QStringLiteral(
        "DELETE /*PRG# 9086*/ FROM KORVA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO")};
    MainTable.afterOpen = [this](db::Dataset& d) {
        MainTableAfterOpen(d);
        for (const char* f : {"VALOR_SOLICITADO", "VALOR_APROVADO", "VALOR_ANTERIOR", "VALOR_RECOMENDADO"})
            d.fieldByName(QLatin1String(f)).setDisplayFormat(QLatin1String(kValor));
    };
    MainTable.afterInsert = [this](db::Dataset& d) { MainTableAfterInsert(d); };
    // Binds the parameters already here, once the SQL and the filter widgets exist. DadosCliente
    // opens MainTable on a list whose FormShow has not run, so it relies on these values.
    parametros();

    edtCliente->onExit = [this](QObject*) { edtClienteExit(); };
    ui::on(btnCliente, &QAbstractButton::clicked, this, [this] { btnClienteClick(); });
    ui::ligaTeclaBusca(edtCliente, btnCliente);
    ui::on(grdSolicitacao, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(grdSolicitacao); });

    // One detail window serves this list for its whole life and is reused from request to request,
    // which is why its FormClose has to undo the locks it applied.
    m_detalhe = new TF_Solicita_Alteracao_Limite_Credito_Detalhe(this);
    F_Solicita_Alteracao_Limite_Credito_Detalhe = m_detalhe;
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    // MainTable belongs to the base class and outlives this part of the object, so the handler
    // that calls a method of this class is detached first.
    MainTable.afterInsert = nullptr;
    if (F_Solicita_Alteracao_Limite_Credito == this)
        F_Solicita_Alteracao_Limite_Credito = nullptr;
}

// An empty or non-numeric customer text converts to 0, which the query takes as no customer
// filter; " 120 " is trimmed and filters by 120. Both dates are passed at midnight, and the extra
// day of the end bound is added in the SQL, so it must not be added here too.
void TF_Solicita_Alteracao_Limite_Credito::parametros()
{
    MainTable.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(edtCliente->text().trimmed().toDouble());
    MainTable.paramByName(QStringLiteral("DATA_INICIO")).setValue(QDateTime(dtInicio->date(), QTime(0, 0)));
    MainTable.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(dtFinal->date(), QTime(0, 0)));
}

// Closing before reopening makes the query run again with the current filters instead of keeping
// the rows already read.
void TF_Solicita_Alteracao_Limite_Credito::abreLista()
{
    MainTable.close();
    parametros();
    MainTable.open();
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(QObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    abreLista();
    Q_ValidaUsuario.close();
    Q_ValidaUsuario.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_ValidaUsuario.paramByName(QStringLiteral("USER")).setAsString(UsuarioBanco());
    Q_ValidaUsuario.open();
    // The close is queued because the window is still in the middle of being shown; it runs once
    // control is back in the event loop.
    if (!ValidaPermissaoSolicitacao())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The company's parameter is checked before the user's permission, so the user sees one message,
// the one for the first condition that fails. A company without a parameter row gives an empty
// query, which counts as 0 and is refused.
bool TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao()
{
    const auto valor = [this](const char* c) {
        return Q_ValidaUsuario.isEmpty() ? 0 : Q_ValidaUsuario.fieldByName(QLatin1String(c)).asInteger();
    };
    if (valor("ATIVAR_CONTROLE_ANALI_CREDITO") == 0) {
        ui::Dialogs::instance().error(
            S("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de "
              "Crédito\" estiver marcado. Por favor, verifique!"));
        return false;
    }
    if (valor("SOLICITAR_CREDITO") == 0) {
        ui::Dialogs::instance().error(
            S("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
              "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."));
        return false;
    }
    return true;
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(QObject* Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    abreLista();
    edtClienteExit();
}

// The new record takes its defaults from MainTableAfterInsert. Reading the list again afterwards
// brings the texts the SQL computes, such as the origin's, and puts the row in date order.
void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(QObject*)
{
    m_detalhe->NovoRegistro(MainTable);
    B_LocalizaClick(B_Novo);
}

// Also reached by a double click on the grid, which can happen on an empty list; there is no
// record to open then.
void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(QObject*)
{
    if (!MainTable.isEmpty())
        m_detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(QObject*)
{
    // The button's state is tested here as well, so a call that does not come from a click on it
    // is refused while it is disabled.
    if (!MainTable.isEmpty() && B_Exclui->isEnabled())
        m_detalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick(QObject* Sender)
{
    // The inherited view pointer is set to this grid again before the base handler runs, whatever
    // it held by then.
    cxGridBandTV = grdSolicitacao;
    TF_EntryGrid5::B_PrintClick(Sender);
}

// Shows the name that belongs to the typed code. Blank, zero or non-numeric text means every
// customer and needs no lookup. The list itself is not reopened here; that waits for
// B_LocalizaClick.
void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit()
{
    const double codigo = edtCliente->text().trimmed().toDouble();
    if (codigo == 0) {
        lblCliente->setText(S("< Todos >"));
        return;
    }
    const QVariant nome = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_CLIENTE"), {}, codigo);
    if (!nome.isNull()) {
        lblCliente->setText(nome.toString());
        return;
    }
    ui::Dialogs::instance().warning(S("Cliente não Cadastrado no Sistema!"));
    edtCliente->clear();
    lblCliente->setText(S("< Todos >"));
    ui::setActiveControl(this, edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::btnClienteClick()
{
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (codigo.isNull())
        return;
    // Setting the text from code is not the same as leaving the field, so the exit handler is
    // called by hand to show the name.
    edtCliente->setText(codigo.toString());
    edtClienteExit();
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(db::Dataset& d)
{
    // The key is fetched at insertion, so the record already has it when the insert statement
    // runs.
    d.fieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_LIMITE_SOLICITACAO")));
    d.fieldByName(QStringLiteral("DATA")).setValue(DataServidor());
    d.fieldByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    d.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("P"));
    // The query computes this text from SITUACAO, but a record not yet saved has not been through
    // the query. The detail window and the grid's colouring compare the text, so it is set
    // together with the code.
    d.fieldByName(QStringLiteral("INFO_SITUACAO")).setAsString(S("Pendente"));
    // A default for requests typed here. DadosCliente overwrites it after the insert with its
    // caller's origin, such as 'PD'.
    d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("MA"));
}

} // namespace korva

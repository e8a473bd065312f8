// One credit-limit request: the customer looked up on leaving its code, the
// customer's credit situation beside it, and an approved request locked.
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/EditMask.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace korva {

// Edits the record on which the list's MainTable stands, so the list and this window share one
// dataset and its state decides what may be changed. Two queries of its own support it: one
// supplies the customer's identification, copied into the record, and the other the credit
// figures, shown in labels. The window is entered from the list or through DadosCliente, and
// FormShow then sets the locks and loads the figures. Leaving the customer code refreshes both
// queries, B_GravaClick saves and closes, and FormClose releases the locks for the next use.
TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

const char kValor[] = "#,###,###,##0.00";
const char kAlteradaPeloCredito[] = "A solicitação foi avaliada ou alterada por outro usuário depois de aberta. "
                                    "Feche a tela e abra a solicitação novamente para ver a situação atual.";

// The inner select gathers the customer's figures and the outer one combines them. The available
// balance is credit plus tolerance, minus financial debt, minus pending orders: with a credit of
// 1000, no tolerance, a debt of 300 and 200 in pending orders it is 500. Tolerance is a percentage
// of the customer's own limit, so 5 on a limit of 1000 gives 50. The network's order limit comes
// from the customer whose CGC equals this one's CGC_MATRIZ, the lowest code if several match.
QString SqlSituacaoCliente()
{
    return QStringLiteral(R"sql(SELECT /*PRG# 9086*/ Y.*,
       NVL(Y.VALOR_DEBITO_FINANCEIRO, 0) + NVL(Y.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DEBITO_TOTAL,
       NVL(Y.VALOR_CREDITO_TOTAL, 0) + Y.VALOR_TOLERANCIA_CTG - NVL(Y.VALOR_DEBITO_FINANCEIRO, 0)
         - NVL(Y.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT UPPER(TRIM(TRANSLATE(C.INSCRICAO_ESTADUAL, '.-/', ''))) INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA,
               C.CGC_MATRIZ, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT M.LIMITE_PEDIDO FROM KORVA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ
                     ORDER BY M.CODIGO_CLIENTE LIMIT 1), 0) VALOR_LIMITE_PEDIDO_REDE,
               KORVA_FIN.PKG_CLIENTE__LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
               NVL(C.LIMITE_CREDITO, 0) * NVL((SELECT CP.TOLERANCIA / 100 FROM KORVA_VEN.CATEGORIA_PEDIDO CP
                     WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric)), 0)
                 VALOR_TOLERANCIA_CTG,
               KORVA_FIN.PKG_CLIENTE__VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
               KORVA_FIN.PKG_CLIENTE__PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO
          FROM KORVA_FIN.CLIENTE C
          LEFT JOIN KORVA_FIN.SITUACAO_CLIENTE S ON S.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)) Y)sql");
}

// Changes the look and nothing else; the caller makes the field read-only. Starting from the
// widget's own palette keeps its other colours.
void pintaLeitura(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(240, 240, 240));
    w->setPalette(p);
}

} // namespace

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito* lista)
    : TF_DetailGrid5(lista), m_lista(lista)
{
    // The window is created with the list as its owner; this flag makes it a window of its own
    // instead of a panel inside the list.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    setWindowTitle(S("Detalhes Solicitação de Limite de Crédito"));
    for (db::Query* q : {&Q_Cliente, &Q_Situacao_Cliente})
        q->setParent(this);
    Q_Cliente.setObjectName(QStringLiteral("Q_Cliente"));
    Q_Cliente.setSql(QStringLiteral("SELECT /*PRG# 9086*/ CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA "
                                    "FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)"));
    Q_Situacao_Cliente.setObjectName(QStringLiteral("Q_Situacao_Cliente"));
    Q_Situacao_Cliente.setSql(SqlSituacaoCliente());
    // The edits bind to the list's data source, so what is typed goes straight into the list's
    // current record and there is nothing to copy back.
    ui::DataSource* ds = &lista->DS_MainTable;

    // Builds one bound edit. A width of 0 leaves the size to the layout. Read-only fields also
    // refuse the focus, so the Tab key passes over them.
    const auto edita = [ds](QWidget* pai, const char* nome, const char* campo, int largura, bool leitura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromUtf8(campo));
        if (largura > 0)
            e->setFixedWidth(largura);
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            pintaLeitura(e);
        }
        return e;
    };

    auto* solicitacao = new QFrame(this);
    solicitacao->setObjectName(QStringLiteral("pnlSolicitacao"));
    auto* g = new QGridLayout(solicitacao);
    edtCodigoCliente = edita(solicitacao, "edtCodigoCliente", "CODIGO_CLIENTE", 90, false);
    btnCliente = new ui::SpeedButton(QStringLiteral("..."), solicitacao);
    btnCliente->setObjectName(QStringLiteral("btnCliente"));
    btnCliente->setToolTip(S("Pesquisa Cliente"));
    edtCGC = edita(solicitacao, "edtCGC", "CGC", 150, true);
    edtRazaoSocial = edita(solicitacao, "edtRazaoSocial", "RAZAO_SOCIAL", 0, true);
    edtNomeFantasia = edita(solicitacao, "edtNomeFantasia", "NOME_FANTAZIA", 0, true);
    edtValorSolicitado = edita(solicitacao, "edtValorSolicitado", "VALOR_SOLICITADO", 130, false);
    edtMotivo = edita(solicitacao, "edtMotivo", "MOTIVO", 0, false);
    edtMotivo->setMaxLength(128);
    edtSituacao = edita(solicitacao, "edtSituacao", "INFO_SITUACAO", 130, true);
    edtUsuario = edita(solicitacao, "edtUsuario", "USUARIO", 130, true);
    edtDataSituacao = edita(solicitacao, "edtDataSituacao", "DATA_SITUACAO", 130, true);
    edtUsuarioAprovacao = edita(solicitacao, "edtUsuarioAprovacao", "USUARIO_APROVACAO", 130, true);
    edtOrigem = edita(solicitacao, "edtOrigem", "ORIGEM_SOLICITACAO", 130, true);
    lblCGC = new QLabel(S("CNPJ "), solicitacao);
    lblRazaoSocial = new QLabel(S("Razão Social "), solicitacao);
    g->addWidget(new QLabel(S("Cliente"), solicitacao), 0, 0);
    g->addWidget(edtCodigoCliente, 0, 1);
    g->addWidget(btnCliente, 0, 2);
    g->addWidget(lblCGC, 0, 3);
    g->addWidget(edtCGC, 0, 4);
    g->addWidget(lblRazaoSocial, 1, 0);
    g->addWidget(edtRazaoSocial, 1, 1, 1, 6);
    g->addWidget(new QLabel(S("Fantasia"), solicitacao), 2, 0);
    g->addWidget(edtNomeFantasia, 2, 1, 1, 6);
    g->addWidget(new QLabel(S("Valor Solicitado"), solicitacao), 3, 0);
    g->addWidget(edtValorSolicitado, 3, 1, 1, 2);
    g->addWidget(new QLabel(S("Motivo"), solicitacao), 4, 0);
    g->addWidget(edtMotivo, 4, 1, 1, 6);
    g->addWidget(new QLabel(S("Situação"), solicitacao), 5, 0);
    g->addWidget(edtSituacao, 5, 1, 1, 2);
    g->addWidget(new QLabel(S("Solicitante"), solicitacao), 5, 3);
    g->addWidget(edtUsuario, 5, 4);
    g->addWidget(new QLabel(S("Data Situação"), solicitacao), 6, 0);
    g->addWidget(edtDataSituacao, 6, 1, 1, 2);
    g->addWidget(new QLabel(S("Aprovador"), solicitacao), 6, 3);
    g->addWidget(edtUsuarioAprovacao, 6, 4);
    g->addWidget(new QLabel(S("Origem"), solicitacao), 7, 0);
    g->addWidget(edtOrigem, 7, 1, 1, 2);
    g->setColumnStretch(6, 1);

    gbSituacaoCliente = new QGroupBox(S("Situação do Cliente"), this);
    gbSituacaoCliente->setObjectName(QStringLiteral("gbSituacaoCliente"));
    // A plain group box does not take the focus by itself. FormShow needs it as a place to put the
    // focus when the customer code is locked.
    gbSituacaoCliente->setFocusPolicy(Qt::StrongFocus);
    auto* gs = new QGridLayout(gbSituacaoCliente);
    const auto valor = [this](const char* nome) {
        auto* l = new QLabel(gbSituacaoCliente);
        l->setObjectName(QLatin1String(nome));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(130);
        return l;
    };
    gs->addWidget(new QLabel(S("Cliente"), gbSituacaoCliente), 0, 1, Qt::AlignRight);
    lblRede = new QLabel(S("Rede"), gbSituacaoCliente);
    lblRede->setObjectName(QStringLiteral("lblRede"));
    gs->addWidget(lblRede, 0, 2, Qt::AlignRight);
    lblSaldo = valor("lblSaldo");
    lblDebito = valor("lblDebito");
    lblLimiteCredito = valor("lblLimiteCredito");
    lblTolerancia = valor("lblTolerancia");
    lblLimitePedido = valor("lblLimitePedido");
    lblLimitePedidoRede = valor("lblLimitePedidoRede");
    lblPedidosPendentes = valor("lblPedidosPendentes");
    lblDescricaoSituacao = new QLabel(gbSituacaoCliente);
    lblDescricaoSituacao->setObjectName(QStringLiteral("lblDescricaoSituacao"));
    // The position in this table decides the grid row: headings are on row 0, "Saldo" on 1 and
    // "Pedidos Pendentes" on 6.
    const std::pair<const char*, QLabel*> linhas[] = {{"Saldo", lblSaldo},
                                                      {"Débito", lblDebito},
                                                      {"Limite Crédito", lblLimiteCredito},
                                                      {"Tolerância Categ.", lblTolerancia},
                                                      {"Limite p/ Pedido", lblLimitePedido},
                                                      {"Pedidos Pendentes", lblPedidosPendentes}};
    int r = 1;
    for (const auto& [rotulo, l] : linhas) {
        gs->addWidget(new QLabel(S(rotulo), gbSituacaoCliente), r, 0);
        gs->addWidget(l, r, 1);
        ++r;
    }
    // Row 5 is the row of "Limite p/ Pedido", the fifth entry above, so the network's limit stands
    // beside the customer's. The number is fixed: an entry inserted before that one means changing
    // it. The description follows on row 7, where r stops.
    gs->addWidget(lblLimitePedidoRede, 5, 2);
    gs->addWidget(lblDescricaoSituacao, r, 0, 1, 3);
    gs->setColumnStretch(3, 1);

    mainLayout()->addWidget(solicitacao);
    mainLayout()->addWidget(gbSituacaoCliente);
    mainLayout()->addStretch(1);
    resize(760, 520);
    FirstTabField = edtCodigoCliente;

    edtCodigoCliente->onExit = [this](QObject*) { edtCodigoClienteExit(); };
    ui::on(btnCliente, &QAbstractButton::clicked, this, [this] { btnClienteClick(); });
    ui::ligaTeclaBusca(edtCodigoCliente, btnCliente);
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this)
        F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

// Gives the list's table itself, not a copy; its current row and state are shared with the grid
// behind this window.
db::Dataset& TF_Solicita_Alteracao_Limite_Credito_Detalhe::registro() const { return m_lista->MainTable; }

// Enters a request for a customer fixed by the caller. It returns after the window has closed,
// with the request saved or discarded.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente)
{
    db::Query& m = m_lista->MainTable;
    // This path does not go through NovoRegistro, which is handed the table by the list, so the
    // inherited pointer is set here.
    MainTable = &m;
    if (!m.active())
        m.open();
    m.close();
    m.open();
    // The insert fires MainTableAfterInsert, which fills the key, date, user and status and sets
    // the origin to 'MA'. The caller's origin therefore has to be written after it.
    m.insert();
    m.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(ACodigoCliente);
    m.fieldByName(QStringLiteral("ORIGEM")).setAsString(AOrigem);
    // The code was set by program, so the exit handler is called by hand to fill in the name and
    // CGC. The window is not visible yet, and the credit figures are left to FormShow.
    edtCodigoClienteExit();
    // The customer comes from the calling screen, so neither another customer nor a second new
    // request can be chosen here.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    edtCodigoCliente->setEnabled(false);
    btnCliente->setEnabled(false);
    ui::Dialogs::instance().showModal(this);
    // A window closed without saving leaves the record still being inserted; it is dropped so that
    // no half-filled row remains. After a successful save the state is no longer Insert and
    // nothing is cancelled.
    if (m.state() == db::DatasetState::Insert || m.state() == db::DatasetState::Edit)
        m.cancel();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    registro().fieldByName(QStringLiteral("VALOR_SOLICITADO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// 'F' labels the fields for a person and masks the eleven digits of a CPF, 'J' labels them for a
// company and masks the fourteen of a CNPJ. Another value, including the empty one passed when no
// customer was found, leaves the present labels and mask as they are.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& TipoPessoa)
{
    QString mascara;
    if (TipoPessoa == QLatin1String("F")) {
        lblCGC->setText(S("CPF "));
        lblRazaoSocial->setText(S("Nome "));
        mascara = QStringLiteral("999.999.999-99;0;_");
    } else if (TipoPessoa == QLatin1String("J")) {
        lblCGC->setText(S("CNPJ "));
        lblRazaoSocial->setText(S("Razão Social "));
        mascara = QStringLiteral("99.999.999/9999-99;0;_");
    } else {
        return;
    }
    edtCGC->setInputMask(ui::EditMask::parse(mascara).inputMask);
}

// The network heading and limit appear when the customer has a head-office CGC. The answer is read
// from Q_Situacao_Cliente, so this must run after abreSituacao; a closed or empty query hides
// them.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::MostraValoresRede()
{
    const bool rede = Q_Situacao_Cliente.active() && !Q_Situacao_Cliente.isEmpty()
                      && !Q_Situacao_Cliente.fieldByName(QStringLiteral("CGC_MATRIZ")).asString().trimmed().isEmpty();
    lblRede->setVisible(rede);
    lblLimitePedidoRede->setVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::abreSituacao()
{
    Q_Situacao_Cliente.close();
    Q_Situacao_Cliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(registro().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // No order category applies on this screen. The null makes the tolerance subquery find no row,
    // and NVL turns that into 0, so the balance here includes no tolerance.
    Q_Situacao_Cliente.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(QVariant());
    Q_Situacao_Cliente.open();
    const bool ha = !Q_Situacao_Cliente.isEmpty();
    // Without a customer row the labels go blank rather than showing 0,00, which could be taken
    // for a real balance.
    const auto mostra = [&](QLabel* l, const char* campo) {
        l->setText(ha ? db::formatFloat(QLatin1String(kValor), Q_Situacao_Cliente.fieldByName(QLatin1String(campo)).asFloat())
                      : QString());
    };
    mostra(lblSaldo, "VALOR_DISPONIVEL_EXIBICAO");
    // This is the financial debt alone. Pending orders have their own line, and both are already
    // taken off the balance above.
    mostra(lblDebito, "VALOR_DEBITO_FINANCEIRO");
    mostra(lblLimiteCredito, "VALOR_CREDITO_TOTAL");
    mostra(lblTolerancia, "VALOR_TOLERANCIA_CTG");
    mostra(lblLimitePedido, "VALOR_LIMITE_PEDIDO");
    mostra(lblLimitePedidoRede, "VALOR_LIMITE_PEDIDO_REDE");
    mostra(lblPedidosPendentes, "VALOR_DEBITO_PED_EXIBICAO");
    lblDescricaoSituacao->setText(ha ? Q_Situacao_Cliente.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString()
                                     : QString());
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    db::Dataset& m = registro();
    // On a new request this field is still empty, so the call changes nothing and keeps the labels
    // that edtCodigoClienteExit may have set from the customer's own record.
    ConfiguraTipoPessoa(m.fieldByName(QStringLiteral("TIPO_PESSOA")).asString());
    if (m.state() == db::DatasetState::Edit) {
        // An existing request keeps its customer. The focus moves to the group box before the code
        // field is disabled, as a disabled field cannot hold it.
        gbSituacaoCliente->setFocus();
        edtCodigoCliente->setEnabled(false);
        btnCliente->setEnabled(false);
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        // An approved request can be looked at but not altered: the value, the reason and both
        // ways of saving are locked.
        if (m.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A")) {
            edtValorSolicitado->setEnabled(false);
            edtMotivo->setEnabled(false);
            B_Grava->setEnabled(false);
            Grava1->setEnabled(false);
        }
    }
    abreSituacao();
    QPalette p = edtSituacao->palette();
    // A pending request is red, as in the list; other statuses are dark blue.
    p.setColor(QPalette::Text,
               m.fieldByName(QStringLiteral("INFO_SITUACAO")).asString() == QLatin1String("Pendente") ? Qt::red
                                                                                                      : QColor(0, 0, 128));
    edtSituacao->setPalette(p);
    MostraValoresRede();
    // The code is still enabled for a new request typed from the list, where entry starts; in the
    // other cases the focus stays where it is.
    if (edtCodigoCliente->isEnabled() && edtCodigoCliente->isVisible())
        ui::setActiveControl(this, edtCodigoCliente);
    if (m.state() == db::DatasetState::Browse)
        edtCodigoClienteExit();
    ConfiguraMascaraValorSolicitado();
}

// Looks up the typed code and copies the customer's identification into the record. Those fields
// are there for display: the list's insert and update statements write the code but not the name
// or CGC.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::edtCodigoClienteExit()
{
    db::Dataset& m = registro();
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(m.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Q_Cliente.open();
    // The assignments below need a record that is being edited or inserted, so one that is merely
    // browsed is put into editing first.
    if (m.state() == db::DatasetState::Browse)
        m.edit();
    const bool achou = !Q_Cliente.isEmpty();
    // When the code is unknown the three fields are emptied, so the previous customer's name does
    // not stay beside the new code.
    for (const char* c : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"}) {
        if (achou)
            m.fieldByName(QLatin1String(c)).setValue(Q_Cliente.fieldByName(QLatin1String(c)).value());
        else
            m.fieldByName(QLatin1String(c)).clear();
    }
    ConfiguraTipoPessoa(achou ? Q_Cliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() : QString());
    // Before the window is shown, as when called from DadosCliente, the figures are skipped
    // because FormShow loads them anyway; this avoids running the costly query twice.
    if (isVisible())
        abreSituacao();
    MostraValoresRede();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::btnClienteClick()
{
    if (edtCodigoCliente->isEnabled())
        ui::setActiveControl(this, edtCodigoCliente);
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (codigo.isNull())
        return;
    // Assigning the field does not trigger the edit's exit handler, so it is called explicitly. A
    // cancelled search has already returned and leaves the record untouched.
    registro().fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigo);
    edtCodigoClienteExit();
}

// Saves and closes. The update statement also requires the status to be the one that was read: if
// a request was opened as 'P' and has become 'A' since, no row matches, and the conflict is
// reported instead of overwriting the decision.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(QObject* Sender)
{
    db::Dataset& m = registro();
    try {
        // Runs before Grava so that what an exit handler fills in is in the record when it is
        // saved.
        ExecutaOnExit();
        Grava();
    } catch (const db::RowConflict&) {
        // The credit department judged or changed the request meanwhile.
        ui::Dialogs::instance().error(S(kAlteradaPeloCredito));
        // Keeps control from reaching close() below, so the message is not followed by a closing
        // that would look like a successful save.
        ui::Abort();
    }
    // If Grava leaves the record still being inserted, the save is finished here. The order
    // matters: post moves the record to the cache, applyUpdates sends it to the database, and
    // commitUpdates then marks the cached change as done.
    if (m.state() == db::DatasetState::Insert) {
        m.post();
        m.applyUpdates();
        m.commitUpdates();
    }
    (void)Sender;
    close();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    // The base class may refuse the closing; the window then stays in use and its locks must stay
    // too.
    if (Action == TCloseAction::caNone)
        return;
    // The same window is shown again for the next request, so the locks set by FormShow and
    // DadosCliente are undone here. Otherwise a new request opened after an approved one would
    // find its value, reason and save button disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoCliente, btnCliente, B_Novo, edtValorSolicitado,
                                                      edtMotivo, B_Grava})
        w->setEnabled(true);
    btnCliente->setVisible(true);
    Novo1->setEnabled(true);
    Grava1->setEnabled(true);
}

} // namespace korva

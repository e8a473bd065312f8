// The detail's conference tab: the invoice's divergences, the write-off's
// data or the approval request's, and the buttons of the close, the write-off
// and the protocol.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

} // namespace

// Builds the conference tab and keeps it in step with the invoice. montaFechamento creates the
// queries, the read-only fields, the divergence grid and the button and menu connections, then has
// the totals and the physical reception added. habilitaFechamento switches the close, write-off
// and protocol controls by the invoice's SITUACAO. reabreConferencia rereads the divergences and
// the reception for the header's current invoice, and returns at once while the queries have not
// been built.
void TF_Nota_Entrada_Detalhe_Novo::montaFechamento()
{
    // The queries are children of the detail and carry object names, so they live as long as it
    // does and can be found by name.
    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    // CONSOLE decides which divergences are listed: 0 lists the whole invoice, 1 leaves out those
    // already tied to an occurrence item, which the console's own tabs show. With three
    // divergences, one of them sent to the console, 0 gives three rows and 1 gives two. SITUACAO
    // is 'R' for an invoice in F, C or R. The casts give the bound parameter a definite numeric
    // type for the comparisons.
    Q_Compra = consulta(
        "Q_Compra",
        QStringLiteral(
            "SELECT /*PRG #1754*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,"
            "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R'"
            "            WHEN CAST(:CONSOLE AS numeric) = 1 AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI"
            "                  WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA"
            "                    AND OI.SITUACAO = 'A') THEN 'R' ELSE 'P' END SITUACAO,"
            "       N.SITUACAO SITUACAO_NOTA"
            "  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D"
            "  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
            " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
            "   AND (CAST(:CONSOLE AS numeric) = 0 OR NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI"
            "        WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))"
            " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA"));
    DS_Compra = new ui::DataSource(Q_Compra, this);
    Q_Divergencias = consulta("Q_Divergencias",
                              QStringLiteral("SELECT /*PRG #1754*/ ID_NOTA_ENTRADA_DIVERGENCIA FROM"
                                             " KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                                             "   AND TIPO_DIVERGENCIA = 'RF'"));
    // The stored user is trimmed and put in upper case before comparing, so the USUARIO parameter
    // has to be bound trimmed and in upper case as well.
    Q_PermissaoBaixarDivergencias = consulta(
        "Q_PermissaoBaixarDivergencias",
        QStringLiteral("SELECT /*PRG #1754*/ CODIGO_EMPRESA, USUARIO FROM KORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(TRIM(USUARIO)) = :USUARIO"));
    // No order: the first request the server returns decides, and it is the latest.
    qryWorkflow = consulta(
        "qryWorkflow",
        QStringLiteral("SELECT /*PRG #1754*/ W.DATA, W.USUARIO,"
                       "       CASE W.SITUACAO WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado'"
                       "                       WHEN 'V' THEN 'Vistado' ELSE 'Pendente' END SITUACAO, W.JUSTIFICATIVA"
                       "  FROM KORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W"
                       " WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                       " ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC"));
    // The workflow fields show the query's current row. It sorts by id descending, so right after
    // opening that is the request with the highest id. A situation other than R, A or V, null
    // included, reads 'Pendente'.
    dsWorkflow = new ui::DataSource(qryWorkflow, this);
    Q_Protocolo = consulta("Q_Protocolo", SqlProtocolo());

    b_baixar->setText(S("&Baixar Divergências"));
    b_baixar->setToolTip(S("Baixa as divergências da nota"));
    b_reabrir->setText(S("Rea&brir Divergências"));
    b_reabrir->setToolTip(S("Liberar alteração nota"));

    // This layout is fetched again by montaRecepcaoFisica, which appends the reception group under
    // the grid, so it has to stay a vertical box set on this tab.
    auto* v = new QVBoxLayout(tbsDivergenciaNota);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(b_baixar);
    botoes->addWidget(b_reabrir);
    botoes->addStretch(1);
    v->addLayout(botoes);
    // Makes a bound field for display: read-only, and without focus so that the Tab key passes it
    // by.
    auto leitura = [](QWidget* pai, const char* nome, ui::DataSource* ds, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // These fields are bound to the list's header data source, so the write-off's data follows the
    // current invoice without a query of its own.
    Panel36 = new QWidget(tbsDivergenciaNota);
    Panel36->setObjectName(QStringLiteral("Panel36"));
    auto* baixa = new QGridLayout(Panel36);
    baixa->setContentsMargins(0, 0, 0, 0);
    baixa->addWidget(new QLabel(S("Data da Baixa"), Panel36), 0, 0);
    baixa->addWidget(leitura(Panel36, "DBEdtDataBaixa", Lista->DS_Nota_Entrada, "DATA_BAIXA_DIVERGENCIA"), 0, 1);
    baixa->addWidget(new QLabel(S("Usuário"), Panel36), 0, 2);
    baixa->addWidget(leitura(Panel36, "DBEdtUsuarioBaixa", Lista->DS_Nota_Entrada, "USUARIO_BAIXA_DIVERGENCIA"), 0, 3);
    baixa->addWidget(new QLabel(S("Justificativa"), Panel36), 1, 0);
    baixa->addWidget(leitura(Panel36, "DBEdtJustificativaBaixa", Lista->DS_Nota_Entrada, "JUSTIFICATIVA_BAIXA_DIVERGEN"),
                     1, 1, 1, 3);
    v->addWidget(Panel36);
    pnlWorkflow = new QWidget(tbsDivergenciaNota);
    pnlWorkflow->setObjectName(QStringLiteral("pnlWorkflow"));
    auto* wf = new QGridLayout(pnlWorkflow);
    wf->setContentsMargins(0, 0, 0, 0);
    wf->addWidget(new QLabel(S("Data"), pnlWorkflow), 0, 0);
    wf->addWidget(leitura(pnlWorkflow, "DBEdtDataWorkflow", dsWorkflow, "DATA"), 0, 1);
    wf->addWidget(new QLabel(S("Usuário"), pnlWorkflow), 0, 2);
    wf->addWidget(leitura(pnlWorkflow, "DBEdtUsuarioWorkflow", dsWorkflow, "USUARIO"), 0, 3);
    wf->addWidget(new QLabel(S("Situação"), pnlWorkflow), 0, 4);
    wf->addWidget(leitura(pnlWorkflow, "DBEdtSituacaoWorkflow", dsWorkflow, "SITUACAO"), 0, 5);
    wf->addWidget(new QLabel(S("Justificativa"), pnlWorkflow), 1, 0);
    wf->addWidget(leitura(pnlWorkflow, "DBEdtJustificativaWorkflow", dsWorkflow, "JUSTIFICATIVA"), 1, 1, 1, 5);
    // Starts hidden, since its query has not been opened yet.
    pnlWorkflow->setVisible(false);
    v->addWidget(pnlWorkflow);
    view_Conferencia = new ui::DBTableView(tbsDivergenciaNota);
    view_Conferencia->setObjectName(QStringLiteral("view_Conferencia"));
    view_Conferencia->setDataSource(DS_Compra);
    view_Conferencia->setReadOnly(true);
    view_Conferencia->setColumns({{QStringLiteral("TIPO"), QStringLiteral("Tipo"), true, {}, Qt::AlignLeft, 40},
                                  {QStringLiteral("OCORRENCIA"), S("Ocorrência"), true, {}, Qt::AlignLeft, 600},
                                  {QStringLiteral("VALOR_A"), QStringLiteral("Valor A"), true, {}, Qt::AlignLeft, 110},
                                  {QStringLiteral("VALOR_B"), QStringLiteral("Valor B"), true, {}, Qt::AlignLeft, 110}});
    pintaDivergencias(view_Conferencia, Q_Compra, true);
    v->addWidget(view_Conferencia, 1);
    pgcConferencia->setTabText(pgcConferencia->indexOf(tbsDivergenciaResolvida), S("Divergências Resolvidas"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetConferencia), true);

    montaTotaisFechamento();
    // Has to come after the tab's layout and grid are in place: the reception group is added to
    // that layout and lands below what is already there.
    montaRecepcaoFisica();

    // Ticking every item at once, beside the items' buttons.
    if (auto* botoes = qobject_cast<QHBoxLayout*>(Itens->Panel7->layout())) {
        // The buttons are made just when the items' panel has a horizontal box layout; otherwise
        // the two pointers are not set here.
        b_MarcarTodos = new ui::SpeedButton(QStringLiteral("Selecionar Todos"), Itens->Panel7);
        b_MarcarTodos->setObjectName(QStringLiteral("b_MarcarTodos"));
        b_DesmarcarTodos = new ui::SpeedButton(QStringLiteral("Desmarcar Todos"), Itens->Panel7);
        b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
        // Inserting at count - 1 puts a button before the layout's last entry. With 4 entries the
        // first goes to index 3; there are then 5, so the second goes to index 4, after the first
        // and still before the last one.
        botoes->insertWidget(botoes->count() - 1, b_MarcarTodos);
        botoes->insertWidget(botoes->count() - 1, b_DesmarcarTodos);
        ui::on(b_MarcarTodos, &QAbstractButton::clicked, this, [this] { MarcaTodosItens(1); });
        ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { MarcaTodosItens(0); });
    }

    ui::on(b_conferir_nota, &QAbstractButton::clicked, this, [this] {
        if (b_conferir_nota->isEnabled())
            b_conferir_notaClick(b_conferir_nota);
    });
    // The menu entry acts for the button, so both must be enabled. The other menu entries below
    // test their own action and then pass the button as the sender.
    ui::on(FecharNota1, &QAction::triggered, this, [this] {
        if (FecharNota1->isEnabled() && b_conferir_nota->isEnabled())
            b_conferir_notaClick(b_conferir_nota);
    });
    ui::on(b_baixar, &QAbstractButton::clicked, this, [this] { b_baixarClick(b_baixar); });
    ui::on(BaixarDivergncias1, &QAction::triggered, this, [this] {
        if (BaixarDivergncias1->isEnabled())
            b_baixarClick(b_baixar);
    });
    ui::on(b_reabrir, &QAbstractButton::clicked, this, [this] { b_reabrirClick(b_reabrir); });
    ui::on(ReabrirDivergncias1, &QAction::triggered, this, [this] {
        if (ReabrirDivergncias1->isEnabled())
            b_reabrirClick(b_reabrir);
    });
    ui::on(btnProtocolo, &QAbstractButton::clicked, this, [this] { btnProtocoloClick(btnProtocolo); });
    ui::on(Protocolo1, &QAction::triggered, this, [this] {
        if (Protocolo1->isEnabled())
            btnProtocoloClick(btnProtocolo);
    });
}

// The close's, write-off's and protocol's part of the screen state.
void TF_Nota_Entrada_Detalhe_Novo::habilitaFechamento()
{
    db::Query& n = Nota();
    // The situation drives the whole state: 'O' blocks closing, 'V' enables the write-off, and 'F'
    // enables the protocol.
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // Awaiting the console's analysis, the invoice is neither closed nor reopened.
    const bool analise = situacao == QLatin1String("O") && n.state() != db::DatasetState::Insert;
    b_conferir_nota->setEnabled(!analise);
    FecharNota1->setEnabled(!analise);
    b_reabrir->setEnabled(false);
    // Button and menu entry are set together, as the menu's handler tests the action and not the
    // button.
    b_baixar->setEnabled(situacao == QLatin1String("V"));
    BaixarDivergncias1->setEnabled(situacao == QLatin1String("V"));
    ReabrirDivergncias1->setEnabled(false);
    // An invoice still being inserted has not been stored as closed, so it gets no protocol
    // whatever its SITUACAO field holds.
    const bool fechada = situacao == QLatin1String("F") && n.state() != db::DatasetState::Insert;
    btnProtocolo->setEnabled(fechada);
    Protocolo1->setEnabled(fechada);
}

// The tab's divergences and approval request of the invoice as stored now.
void TF_Nota_Entrada_Detalhe_Novo::reabreConferencia()
{
    db::Query& n = Nota();
    // Can be called before the tab is built or with no invoice open; there is nothing to read in
    // either case.
    if (!n.active() || !Q_Compra)
        return;
    const int usaConsole = usaConsoleDivergencia();
    // Shows or hides the console's two sub-tabs first, by the same parameter that filters the
    // divergences below.
    TabSheetConferenciaShow(TabSheetConferencia);
    // The header's session is used so that the divergences are read through the same connection as
    // the invoice itself.
    Q_Compra->setSession(n.session());
    Q_Compra->close();
    Q_Compra->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_Compra->paramByName(QStringLiteral("CONSOLE")).setAsFloat(usaConsole);
    Q_Compra->open();
    // These three just receive the session here; this method does not open them.
    for (db::Query* q : {Q_Divergencias, Q_PermissaoBaixarDivergencias, qryWorkflow})
        q->setSession(n.session());
    // Has to run before layoutConferencia: it reads the category and sets recepcaoMaterial, by
    // which the layout picks the columns and titles.
    reabreRecepcaoFisica();
    layoutConferencia();
}

} // namespace korva

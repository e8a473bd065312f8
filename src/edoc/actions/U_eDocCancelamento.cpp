/*
 * Collects what the cancellation of the selected invoices needs: a justification, the reason and,
 * for orders with reader-shipped items, a physical reception or a destination order. FormShow
 * counts such documents and sets the flags that decide between the single fields (one document)
 * and the grid (several); the reason then decides which of them are open. Shipped items can be
 * moved to the destination order from here, and closing without confirmation moves them back.
 * B_OKClick checks everything and hands it to the TF_eDoc centre. The grid works on the centre's
 * own query, so loops that move its cursor raise m_percorrendo to silence the row validation.
 */
#include "edoc/actions/U_eDocCancelamento.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "edoc/actions/U_ExportacaoProdutosExpedidos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

TF_eDocCancelamento* F_eDocCancelamento = nullptr;

namespace {

// Null settings count as 0, and a company without a row leaves both flags off in ConfiguraPaineis.
const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG# 8190*/ NVL(P.EXIGE_RECEPCAO_CANCELAMENTO, 0) EXIGE_RECEPCAO_CANCELAMENTO,
       NVL(P.REALIZA_RECEPCAO_AUTO, 0) REALIZA_RECEPCAO_AUTO
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

// A closed normal reception of the invoice, with items, for an invoice whose
// order has reader-shipped items.
const QString kCondicaoRecepcao = QStringLiteral(R"sql(RP.TIPO_RECEPCAO = 'N'
   AND RP.DATA_ENCERRAMENTO IS NOT NULL
   AND RP.CODIGO_EMPRESA = :codigo_empresa
   AND RP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA NS
                 JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
                WHERE NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA
                  AND IP.MODO_EMBARQUE = 'L')
   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_RECEPCAO_PRODUTO IR WHERE IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO))sql");

// Shares its condition with SQLPesquisaRecepcao, so a reception offered by the search also passes
// the check. The condition has to stay defined above this line, since these constants are
// initialised in the order they are written.
const QString kSqlRecepcao = QStringLiteral("SELECT /*PRG# 8191*/ count(*) N FROM KORVA_VEN.RECEPCAO_PRODUTO RP "
                                            "WHERE RP.ID_RECEPCAO_PRODUTO = :id_recepcao AND ") +
                             kCondicaoRecepcao;

// The outer aggregate returns one row even when nothing matches, so callers read it without
// testing for empty. TOTAL is 0 when the order does not exist in the company, is not in situation
// 'A' or has no romaneio. EXPEDIDO_PEDIDO counts lots of the other orders in the same romaneio,
// EXPEDIDO_PEDIDO_ATUAL those of the order itself.
const QString kSqlPedido = QStringLiteral(R"sql(SELECT /*PRG# 8192*/ count(*) TOTAL, NVL(max(X.EXPEDIDO), 0) EXPEDIDO,
       NVL(max(X.OUTROS), 0) EXPEDIDO_PEDIDO, NVL(max(X.PROPRIO), 0) EXPEDIDO_PEDIDO_ATUAL
  FROM (SELECT NVL(R.EXPEDIDO, 0) EXPEDIDO,
               (SELECT count(*) FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                  JOIN KORVA_VEN.PEDIDO O ON O.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                 WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                   AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO) OUTROS,
               (SELECT count(*) FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PROPRIO
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
         WHERE P.SEQUENCIAL_PEDIDO = :pedido
           AND P.CODIGO_EMPRESA = :codigo_empresa
           AND P.SITUACAO = 'A') X)sql");

// Counts items whose product appears in GRUPO_PRODUTO on either side, as the group's product or as
// the one replaced.
const QString kSqlComposicao = QStringLiteral(R"sql(SELECT /*PRG# 8193*/ count(*) N
  FROM KORVA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = :pedido
   AND EXISTS (SELECT 1 FROM KORVA_VEN.GRUPO_PRODUTO G
                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO))sql");

// Looks only at the order's first item. The left join keeps a product that has no material, with
// COMPOSICAO_VIRTUAL as 0.
const QString kSqlPrimeiroProduto = QStringLiteral(R"sql(SELECT /*PRG# 8194*/ NVL(P.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,
       NVL(M.COMPOSICAO_VIRTUAL, 0) COMPOSICAO_VIRTUAL
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE I.SEQUENCIAL_PEDIDO = :pedido
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)sql");

const QString kComposicao = QStringLiteral(
    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de "
    "produtos Expedidos manualmente!");
const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição");

// Text that is not a whole number in the int range counts as not filled in: " 12 " gives 12, "12a"
// gives 0.
int inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Null and 0 both mean "no number" to the callers, so they need a single test.
int valorCampo(db::Field& f)
{
    return f.isNull() ? 0 : f.asInteger();
}

void aviso(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
}

// Only a control the user could reach (shown and enabled with its panels).
bool podeFocar(const QWidget* w, const QWidget* tela)
{
    // isVisibleTo ignores whether the dialog itself is on screen, so the answer also holds while
    // it is being opened or closed. isEnabled already takes disabled parent panels into account.
    return w->isEnabled() && w->isVisibleTo(tela);
}

} // namespace

// Builds the widgets once; which of them are visible is settled on each FormShow. The centre is
// both the parent and the source of the invoice list, so it has to outlive this form.
TF_eDocCancelamento::TF_eDocCancelamento(TF_eDoc* centro) : TF_Single_Form5(centro), m_centro(centro)
{
    setObjectName(QStringLiteral("F_eDocCancelamento"));
    setWindowTitle(QStringLiteral("Cancelamento"));
    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma os dados"));
    B_Sair->setToolTip(QStringLiteral("Fecha a tela"));
    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });

    auto* corpo = new QWidget(this);
    auto* lay = new QVBoxLayout(corpo);
    mainLayout()->addWidget(corpo);

    lay->addWidget(new QLabel(QStringLiteral("Justificativa"), corpo));
    MemoJustificativaCancelamento = new QPlainTextEdit(corpo);
    MemoJustificativaCancelamento->setObjectName(QStringLiteral("MemoJustificativaCancelamento"));
    lay->addWidget(MemoJustificativaCancelamento);

    // Makes a named frame with a row layout and returns both, so that each group can be shown or
    // hidden as a whole. An empty title adds no label.
    const auto painel = [&](const char* nome, const QString& titulo) {
        auto* p = new QFrame(corpo);
        p->setObjectName(QLatin1String(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        if (!titulo.isEmpty())
            h->addWidget(new QLabel(titulo, p));
        lay->addWidget(p);
        return std::pair{p, h};
    };
    auto [motivo, layMotivo] = painel("pnlMotivoCancelamento", QStringLiteral("Motivo"));
    pnlMotivoCancelamento = motivo;
    rdbDesistenciaVenda = new QRadioButton(QStringLiteral("Desistência da Venda"), motivo);
    rdbDesistenciaVenda->setObjectName(QStringLiteral("rdbDesistenciaVenda"));
    // "Desistência da Venda" is the initial reason. The two buttons share a parent and so exclude
    // each other.
    rdbDesistenciaVenda->setChecked(true);
    rdbNovoFaturamento = new QRadioButton(QStringLiteral("Novo Faturamento"), motivo);
    rdbNovoFaturamento->setObjectName(QStringLiteral("rdbNovoFaturamento"));
    layMotivo->addWidget(rdbDesistenciaVenda);
    layMotivo->addWidget(rdbNovoFaturamento);
    layMotivo->addStretch();

    auto [recepcao, layRecepcao] = painel("pnlRecepcaoFisica", QStringLiteral("Recepção Física"));
    pnlRecepcaoFisica = recepcao;
    edtRecepcaoFisica = new QLineEdit(recepcao);
    edtRecepcaoFisica->setObjectName(QStringLiteral("edtRecepcaoFisica"));
    // Its loss of focus is handled in eventFilter, which validates the typed reception.
    edtRecepcaoFisica->installEventFilter(this);
    spBtnPesquisaRecepFisica = new ui::SpeedButton(QStringLiteral("..."), recepcao);
    spBtnPesquisaRecepFisica->setObjectName(QStringLiteral("spBtnPesquisaRecepFisica"));
    spBtnPesquisaRecepFisica->setText(QStringLiteral("..."));
    ui::ligaTeclaBusca(edtRecepcaoFisica, spBtnPesquisaRecepFisica);
    layRecepcao->addWidget(edtRecepcaoFisica);
    layRecepcao->addWidget(spBtnPesquisaRecepFisica);
    layRecepcao->addStretch();

    auto [destino, layDestino] = painel("pnlPedidoDestino", QStringLiteral("Pedido Destino"));
    pnlPedidoDestino = destino;
    edtPedidoDestino = new QLineEdit(destino);
    edtPedidoDestino->setObjectName(QStringLiteral("edtPedidoDestino"));
    edtPedidoDestino->installEventFilter(this);
    spBtnPesquisaPedidoDestino = new ui::SpeedButton(QStringLiteral("..."), destino);
    spBtnPesquisaPedidoDestino->setObjectName(QStringLiteral("spBtnPesquisaPedidoDestino"));
    spBtnPesquisaPedidoDestino->setText(QStringLiteral("..."));
    btnTranferenciaExpedicao = new QPushButton(QStringLiteral("Transferir Expedição"), destino);
    btnTranferenciaExpedicao->setObjectName(QStringLiteral("btnTranferenciaExpedicao"));
    btnTranferenciaExpedicao->setToolTip(QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    layDestino->addWidget(edtPedidoDestino);
    layDestino->addWidget(spBtnPesquisaPedidoDestino);
    layDestino->addWidget(btnTranferenciaExpedicao);
    layDestino->addStretch();

    auto [realizou, layRealizou] = painel("pnlRealizouTransferencia", QString());
    pnlRealizouTransferencia = realizou;
    ckbRealizaTransferencia = new QCheckBox(QStringLiteral("Realizou Transferência dos Produtos Expedidos"), realizou);
    ckbRealizaTransferencia->setObjectName(QStringLiteral("ckbRealizaTransferencia"));
    // Only the transfer ticks it.
    ckbRealizaTransferencia->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Together with the line above, this keeps both mouse and keyboard from changing the box,
    // while setChecked in the code still works.
    ckbRealizaTransferencia->setFocusPolicy(Qt::NoFocus);
    layRealizou->addWidget(ckbRealizaTransferencia);
    layRealizou->addStretch();

    pnlDocumentosItensLeitor = new QFrame(corpo);
    pnlDocumentosItensLeitor->setObjectName(QStringLiteral("pnlDocumentosItensLeitor"));
    auto* layGrade = new QVBoxLayout(pnlDocumentosItensLeitor);
    auto* grupo = new QGroupBox(QStringLiteral(" Documentos com Leitor "), pnlDocumentosItensLeitor);
    auto* layGrupo = new QVBoxLayout(grupo);
    // The grid shows the centre's own query and not a copy: what is written into its rows here is
    // written into the centre's list.
    m_fonte = new ui::DataSource(centro->Q_NFeSelecionada, this);
    grdDocumentosItensLeitor = new ui::DBGrid(grupo);
    grdDocumentosItensLeitor->setObjectName(QStringLiteral("grdDocumentosItensLeitor"));
    grdDocumentosItensLeitor->setDataSource(m_fonte);
    auto documento = ui::Coluna("NUMERO_DOCUMENTO", "Documento");
    documento.readOnly = true;
    auto transferencia = ui::Coluna("FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição");
    transferencia.readOnly = true;
    auto botao = ui::Coluna("BOTAO_TRANFERENCIA_PEDIDO", "");
    botao.readOnly = true;
    grdDocumentosItensLeitor->setColumns({documento, ui::Coluna("ID_RECEPCAO_PRODUTO", "Recepção Física"),
                                          ui::Coluna("SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino"), transferencia,
                                          botao});
    // Needed for the Enter key, which eventFilter turns into a check of the row and a move to the
    // next one.
    grdDocumentosItensLeitor->installEventFilter(this);
    layGrupo->addWidget(grdDocumentosItensLeitor);
    auto* barra = new QHBoxLayout;
    const auto botaoGrade = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, grupo);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    btnGradeRecepcao = botaoGrade("btnGradeRecepcao", QStringLiteral("Recepção Física..."));
    btnGradePedidoDestino = botaoGrade("btnGradePedidoDestino", QStringLiteral("Pedido Destino..."));
    btnGradeTransferencia = botaoGrade("btnGradeTransferencia", QStringLiteral("Transferir Expedição"));
    barra->addStretch();
    layGrupo->addLayout(barra);
    layGrade->addWidget(grupo);
    lay->addWidget(pnlDocumentosItensLeitor);

    ui::on(rdbDesistenciaVenda, &QAbstractButton::clicked, this, [this] { rdbDesistenciaVendaClick(rdbDesistenciaVenda); });
    ui::on(rdbNovoFaturamento, &QAbstractButton::clicked, this, [this] { rdbNovoFaturamentoClick(rdbNovoFaturamento); });
    ui::on(spBtnPesquisaRecepFisica, &QAbstractButton::clicked, this,
           [this] { spBtnPesquisaRecepFisicaClick(spBtnPesquisaRecepFisica); });
    ui::on(spBtnPesquisaPedidoDestino, &QAbstractButton::clicked, this,
           [this] { spBtnPesquisaPedidoDestinoClick(spBtnPesquisaPedidoDestino); });
    ui::on(btnTranferenciaExpedicao, &QAbstractButton::clicked, this,
           [this] { btnTranferenciaExpedicaoClick(btnTranferenciaExpedicao); });
    ui::on(btnGradeRecepcao, &QAbstractButton::clicked, this, [this] { btnGradeRecepcaoClick(btnGradeRecepcao); });
    ui::on(btnGradePedidoDestino, &QAbstractButton::clicked, this,
           [this] { btnGradePedidoDestinoClick(btnGradePedidoDestino); });
    ui::on(btnGradeTransferencia, &QAbstractButton::clicked, this,
           [this] { btnGradeTransferenciaClick(btnGradeTransferencia); });
    // Fires as the current row or its data changes; DataSourceDataChange decides whether there is
    // something to validate.
    connect(m_fonte, &ui::DataSource::dataChange, this, [this](db::Field*) { ui::guard([this] { DataSourceDataChange(); }); });

    // The search buttons call this member instead of abrePesquisa, so another search can be
    // assigned in its place.
    pesquisa = [this](const QString& sql, int campoPadrao) { return abrePesquisa(sql, campoPadrao); };
    vConfirma = false;
}

TF_eDocCancelamento::~TF_eDocCancelamento()
{
    if (F_eDocCancelamento == this)
        F_eDocCancelamento = nullptr;
}

db::Query& TF_eDocCancelamento::lista() const
{
    return *m_centro->Q_NFeSelecionada;
}

bool TF_eDocCancelamento::listaAberta() const
{
    return lista().active();
}

// Speaks of the query's current row, so the caller has to position it first. The loops that must
// not move the cursor read QTD_ITENS_LEITOR with valueAt instead.
bool TF_eDocCancelamento::linhaComLeitor() const
{
    return lista().fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).asInteger() >= 1;
}

// The order of the current row. In grid mode it changes with the row, which is why
// DesfazTransferencias really walks the query.
double TF_eDocCancelamento::pedidoOrigem() const
{
    return lista().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
}

void TF_eDocCancelamento::validaReimpressao(int) {}

// The order matters: the first two steps supply the counts that ConfiguraPaineis needs,
// AjustaCamposMotivo needs the flags set there, and AjustaTransferencia comes last because it
// depends on the grid mode chosen before it.
void TF_eDocCancelamento::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    VerificaItensLeitor();
    ContaDocumentosComLeitor();
    ConfiguraPaineis();
    AjustaCamposMotivo();
    filtraLista(true);
    AjustaTransferencia();
}

// Reads the rows with valueAt, without moving the cursor, so no row change reaches the grid.
void TF_eDocCancelamento::VerificaItensLeitor()
{
    vExistePedidoItensLeitor = false;
    if (!listaAberta())
        return;
    db::Query& q = lista();
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).valueAt(r).toInt() > 0)
            vExistePedidoItensLeitor = true;
}

// Besides counting, empties the reception and destination of the rows, so that answers from an
// earlier opening are not taken for this one. Item counts of 0, 3 and 1 give 2 documents. Unlike
// VerificaItensLeitor it has to move the cursor, because it edits the rows.
void TF_eDocCancelamento::ContaDocumentosComLeitor()
{
    if (!listaAberta())
        return;
    db::Query& q = lista();
    // Keeps DataSourceDataChange from validating rows passed on the way; the scope guard lowers
    // the flag even if an edit throws.
    m_percorrendo = true;
    const auto fim = qScopeGuard([this] { m_percorrendo = false; });
    vQtdNfeSelecComLeitor = 0;
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).clear();
        q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).clear();
        q.post();
        if (q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).asInteger() > 0)
            ++vQtdNfeSelecComLeitor;
    }
    q.first();
}

// The single place that sets vVariosDocumentosComLeitor. The other methods use that flag to choose
// between the edit fields and the row's fields, so it must not drift from what is on screen; show
// or hide the grid through here.
void TF_eDocCancelamento::mostraGrade(bool mostra)
{
    pnlDocumentosItensLeitor->setVisible(mostra);
    vVariosDocumentosComLeitor = mostra;
}

// Decides the panels from the company's parameters and the counts, before the reason is
// considered. All flags start off, so a closed list or a company without parameters leaves the
// strict rules out.
void TF_eDocCancelamento::ConfiguraPaineis()
{
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    if (!listaAberta()) {
        pnlMotivoCancelamento->setVisible(false);
        pnlRecepcaoFisica->setVisible(false);
        pnlPedidoDestino->setVisible(false);
        mostraGrade(false);
        return;
    }
    db::Query parametros;
    parametros.setSql(kSqlParametros);
    parametros.paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(lista().isEmpty() ? 0 : lista().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    parametros.open();
    QTabWidget* abas = m_centro->PageControl1;
    // Whether this is a billing invoice is judged by the centre's romaneio tab being visible, so
    // that tab has to be set up before this form is shown.
    vNotaFaturamento = abas->isTabVisible(abas->indexOf(m_centro->tsRomaneio));
    if (!parametros.isEmpty()) {
        vExigeRecepcaoFisicaDesistencia =
            parametros.fieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO")).asInteger() == 1;
        vRecepcaoAutomatica = parametros.fieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO")).asInteger() == 1;
    }
    // Exactly one document with reader items uses the single fields. With two of them and a
    // mandatory reception, um and single are false and the grid is shown instead.
    const bool um = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    const bool single = vExigeRecepcaoFisicaDesistencia && um;
    pnlRecepcaoFisica->setVisible(single);
    pnlRecepcaoFisica->setEnabled(single);
    edtRecepcaoFisica->setEnabled(single);
    spBtnPesquisaRecepFisica->setEnabled(edtRecepcaoFisica->isEnabled());
    pnlPedidoDestino->setVisible(um);
    pnlMotivoCancelamento->setVisible(vExistePedidoItensLeitor);
    mostraGrade(vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
    // Comes last to overrule the choices above: without a billing invoice, neither reason,
    // reception, destination nor grid is offered.
    if (!vNotaFaturamento) {
        pnlMotivoCancelamento->setVisible(false);
        pnlRecepcaoFisica->setVisible(false);
        pnlPedidoDestino->setVisible(false);
        mostraGrade(false);
    }
}

// Fits the fields to the chosen reason. It disables everything first and then opens what the
// reason uses, so an early return leaves the fields closed.
void TF_eDocCancelamento::AjustaCamposMotivo()
{
    edtRecepcaoFisica->setEnabled(false);
    spBtnPesquisaRecepFisica->setEnabled(false);
    edtPedidoDestino->setEnabled(false);
    spBtnPesquisaPedidoDestino->setEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor)
        return;
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            // A withdrawal has no destination order, so the number goes, and with it the tick that
            // referred to it. rdbDesistenciaVendaClick has undone the transfer before calling
            // this.
            if (!edtPedidoDestino->text().isEmpty()) {
                edtPedidoDestino->clear();
                ckbRealizaTransferencia->setChecked(false);
            }
            pnlRecepcaoFisica->setVisible(true);
            edtRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
            spBtnPesquisaRecepFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            if (!edtRecepcaoFisica->text().isEmpty())
                edtRecepcaoFisica->clear();
            edtPedidoDestino->setEnabled(true);
            spBtnPesquisaPedidoDestino->setEnabled(true);
        }
        return;
    }
    // Across the calls below the grid ends up hidden in one case: a withdrawal with neither a
    // mandatory nor an automatic reception. In the other combinations it is shown.
    if (vQtdNfeSelecComLeitor > 1) {
        if (desistencia)
            mostraGrade(vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica);
        else
            mostraGrade(true);
        // Columns are found by field name, so reordering them in the constructor does not break
        // this.
        const int colRecepcao = grdDocumentosItensLeitor->datasetModel()->columnOf(QStringLiteral("ID_RECEPCAO_PRODUTO"));
        const int colDestino =
            grdDocumentosItensLeitor->datasetModel()->columnOf(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
        grdDocumentosItensLeitor->setColumnHidden(colRecepcao, !desistencia);
        btnGradeRecepcao->setVisible(desistencia);
        btnGradeRecepcao->setEnabled(!vRecepcaoAutomatica);
        QList<ui::DatasetModel::Column> colunas = grdDocumentosItensLeitor->columns();
        // With automatic reception the column is for reading only, since the user is not the one
        // to supply the number.
        colunas[colRecepcao].readOnly = vRecepcaoAutomatica;
        colunas[colRecepcao].visible = desistencia;
        colunas[colDestino].visible = !desistencia;
        grdDocumentosItensLeitor->setColumns(colunas);
        btnGradePedidoDestino->setVisible(!desistencia);
        if (vRecepcaoAutomatica)
            mostraGrade(true);
        else if (!vExigeRecepcaoFisicaDesistencia)
            mostraGrade(!desistencia);
    }
}

// The transfer belongs to "Novo Faturamento". With the grid it is offered per row through the
// grid's columns and button, otherwise by the button and tick box beside the fields. Must run
// after AjustaCamposMotivo, which may change the grid mode read here.
void TF_eDocCancelamento::AjustaTransferencia()
{
    const bool novo = rdbNovoFaturamento->isChecked();
    const bool grade = vVariosDocumentosComLeitor;
    btnTranferenciaExpedicao->setVisible(!grade && novo);
    pnlRealizouTransferencia->setVisible(!grade && novo);
    QList<ui::DatasetModel::Column> colunas = grdDocumentosItensLeitor->columns();
    for (auto& c : colunas)
        if (c.fieldName == QLatin1String("FINALIZADA_TRANFERENCIA_PEDIDO") ||
            c.fieldName == QLatin1String("BOTAO_TRANFERENCIA_PEDIDO"))
            c.visible = grade && novo;
    grdDocumentosItensLeitor->setColumns(colunas);
    btnGradeTransferencia->setVisible(grade && novo);
}

// Hides the rows without reader items in the grid only; the query still holds them. That is why
// the loops elsewhere test m_filtrada and the item count again before they judge a row.
void TF_eDocCancelamento::filtraLista(bool filtra)
{
    m_filtrada = filtra && listaAberta();
    if (!listaAberta())
        return;
    db::Query& q = lista();
    for (int r = 0; r < q.recordCount(); ++r)
        grdDocumentosItensLeitor->setRowHidden(
            r, m_filtrada && q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).valueAt(r).toInt() < 1);
    if (!m_filtrada)
        return;
    // The filtered list starts on its first row.
    m_percorrendo = true;
    const auto fim = qScopeGuard([this] { m_percorrendo = false; });
    // Moves to the first visible row, so that the search and transfer buttons act on a document
    // the user can see. If no row has reader items, the cursor goes back to the first.
    for (q.first(); !q.eof() && !linhaComLeitor(); q.next()) {
    }
    if (q.eof())
        q.first();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(QObject*)
{
    // The transfers are undone before anything is cleared, because the destinations are needed to
    // find them. If that fails, the reason goes back to "Novo Faturamento" and the fields stay as
    // they were; setChecked does not emit clicked, so the other handler does not run.
    if (!DesfazTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        ui::Abort();
    }
    // The boxes are back at their origin: no row keeps a destination under
    // "Desistência da Venda".
    if (vVariosDocumentosComLeitor && listaAberta()) {
        db::Query& q = lista();
        m_percorrendo = true;
        const auto fim = qScopeGuard([this] { m_percorrendo = false; });
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).clear();
            q.post();
        }
        // Forgets the remembered destinations too, otherwise grdDocumentosEnter would later try to
        // undo a transfer that is already undone.
        m_destinoAnterior.clear();
        // The loop left the cursor past the end; this hides the rows again and returns to the
        // first visible one.
        filtraLista(m_filtrada);
    }
    AjustaCamposMotivo();
    AjustaTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(QObject*)
{
    AjustaCamposMotivo();
    AjustaTransferencia();
}

// Reads the reason and the single fields, and zeroes the number that the reason does not use: a
// withdrawal with "57" in the reception field gives "D", 57 and 0. Numbers entered in the grid are
// not gathered here; they stay in the rows of the centre's list.
void TF_eDocCancelamento::ColetaDadosCancelamento()
{
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? inteiro(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = desistencia ? 0 : inteiro(edtPedidoDestino->text());
}

// Leaving a field validates it, but the event is passed on so the focus change is completed. Enter
// in the grid is consumed, so the grid does not act on it as well.
bool TF_eDocCancelamento::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == edtRecepcaoFisica)
        ui::guard([this] { edtRecepcaoFisicaExit(edtRecepcaoFisica); });
    else if (event->type() == QEvent::FocusOut && watched == edtPedidoDestino)
        ui::guard([this] { edtPedidoDestinoExit(edtPedidoDestino); });
    else if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (watched == grdDocumentosItensLeitor && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            ui::guard([this] { grdDocumentosEnter(); });
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(QObject*)
{
    ValidarRecepcaoFisica();
}

// Accepts a new destination only after the transfer to the previous one is undone. If oldPedido is
// 100 and 200 is typed, the items sent to 100 are taken back first; if that fails, the field shows
// 100 again. When ValidaPedidoDestino aborts, oldPedido is untouched and still names the last
// accepted order.
void TF_eDocCancelamento::edtPedidoDestinoExit(QObject*)
{
    ValidaPedidoDestino();
    const QString texto = edtPedidoDestino->text().trimmed();
    newPedido = texto.isEmpty() ? 0 : texto.toDouble();
    if (newPedido > 0 && !ValidaPedido(oldPedido, newPedido, pedidoOrigem()))
        newPedido = oldPedido;
    if (oldPedido > 0 && oldPedido != newPedido && !DesfazTransferencias()) {
        // Goes through qint64 because a double would be formatted with six significant digits:
        // 1234567 would appear as "1.23457e+06".
        edtPedidoDestino->setText(QString::number(qint64(oldPedido)));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

// Opens the shared search window, creating it on first use. The SQL has to be set before the
// parameters, since it defines which exist.
QVariant TF_eDocCancelamento::abrePesquisa(const QString& sql, int campoPadrao)
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
    p.Query->close();
    p.Query->setSql(sql);
    db::Query& q = lista();
    // Each parameter takes the field of the same name in capitals from the current row. The
    // destination search has no sequencial_nota, so a parameter that is not found is skipped.
    for (const char* nome : {"codigo_empresa", "sequencial_nota"})
        if (db::Param* param = p.Query->params().findParam(QLatin1String(nome)))
            param->setValue(q.fieldByName(QString::fromLatin1(nome).toUpper()).value());
    return p.Open(sql, 1, campoPadrao, 3, pgWordSearch);
}

QString TF_eDocCancelamento::SQLPesquisaRecepcao() const
{
    return QStringLiteral("SELECT /*PRG# 8195*/ RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO "
                          "\"Data Recepção\" FROM KORVA_VEN.RECEPCAO_PRODUTO RP WHERE ") +
           kCondicaoRecepcao + QStringLiteral(" ORDER BY RP.ID_RECEPCAO_PRODUTO DESC");
}

// Offers orders in situation 'A' that have a romaneio and no lots of their own. It does not look
// at composition products or at the other orders of the romaneio, so ValidaPedidoDestino is still
// needed for a chosen order.
QString TF_eDocCancelamento::SQLPesquisaPedidoDestino() const
{
    return QStringLiteral(R"sql(SELECT /*PRG# 8196*/ P.SEQUENCIAL_PEDIDO "Nº Pedido Destino", P.CODIGO_CLIENTE "Cliente",
       E.FANTASIA "Nome Fantasia", P.DATA_EMISSAO "Data Emissao"
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE P.SITUACAO = 'A'
   AND P.CODIGO_EMPRESA = :codigo_empresa
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO I
                     JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
 ORDER BY P.SEQUENCIAL_PEDIDO DESC)sql");
}

// Cancelling the search leaves the field as it was.
void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(QObject*)
{
    edtRecepcaoFisica->setFocus();
    const QVariant v = pesquisa(SQLPesquisaRecepcao(), 1);
    if (v.isNull() || v.toString().isEmpty())
        return;
    edtRecepcaoFisica->setText(v.toString());
    // Setting the text from code raises no loss of focus, so the check is called directly.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(QObject*)
{
    edtPedidoDestino->setFocus();
    const QVariant v = pesquisa(SQLPesquisaPedidoDestino(), 2);
    if (v.isNull() || v.toString().isEmpty())
        return;
    edtPedidoDestino->setText(v.toString());
    edtPedidoDestinoExit(edtPedidoDestino);
}

// Opens the transfer screen for the current row's order and answers whether the transfer was
// finished. The result has to be read before returning, because the screen is destroyed with the
// local pointer.
bool TF_eDocCancelamento::transfere(int destino)
{
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela = fabricaExportacaoProdutosExpedidos()(this);
    tela->SetarPedidoOrigemDestino(pedidoOrigem(), destino);
    return tela->vFinalizadaTransferencia;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(QObject*)
{
    ColetaDadosCancelamento();
    // ColetaDadosCancelamento gives 0 under a withdrawal, or without a valid number, so nothing is
    // transferred then.
    if (vPedidoDestino < 1 || !listaAberta())
        return;
    ckbRealizaTransferencia->setChecked(transfere(vPedidoDestino));
    // Recorded even when items were left over, since part of them may have moved: changing the
    // destination later must still undo this transfer.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        ui::Dialogs::instance().information(QStringLiteral("Transferência Concluída"));
    else
        aviso(kRestaramItens + QLatin1Char('"'));
}

void TF_eDocCancelamento::btnGradeRecepcaoClick(QObject*)
{
    // With automatic reception the number is not the user's to choose.
    if (!listaAberta() || vRecepcaoAutomatica)
        return;
    const QVariant v = pesquisa(SQLPesquisaRecepcao(), 1);
    if (v.isNull() || v.toString().isEmpty())
        return;
    db::Query& q = lista();
    q.edit();
    q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setAsInteger(v.toInt());
    q.post();
}

void TF_eDocCancelamento::btnGradePedidoDestinoClick(QObject*)
{
    if (!listaAberta())
        return;
    const QVariant v = pesquisa(SQLPesquisaPedidoDestino(), 2);
    if (v.isNull() || v.toString().isEmpty())
        return;
    db::Query& q = lista();
    q.edit();
    q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).setAsInteger(v.toInt());
    q.post();
}

// Transfers the current row's document. Under a withdrawal the destination counts as 0 and nothing
// happens.
void TF_eDocCancelamento::btnGradeTransferenciaClick(QObject*)
{
    if (!listaAberta())
        return;
    db::Query& q = lista();
    const int destino =
        rdbNovoFaturamento->isChecked() ? valorCampo(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))) : 0;
    vPedidoDestino = destino;
    if (destino <= 0)
        return;
    const bool finalizada = transfere(destino);
    if (finalizada)
        ui::Dialogs::instance().information(QStringLiteral("Transferência Concluída"));
    q.edit();
    // An unfinished transfer is stored as 0, which makes ValidaTransferenciaConcluida hold back
    // the confirmation.
    q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).setAsInteger(finalizada ? 1 : 0);
    q.post();
}

// Enter in the grid closes a row: it settles a changed destination, validates it and moves to the
// next visible document. It acts only in the column that the current reason uses.
void TF_eDocCancelamento::grdDocumentosEnter()
{
    if (!listaAberta())
        return;
    db::Query& q = lista();
    const QString campo = rdbDesistenciaVenda->isChecked() ? QStringLiteral("ID_RECEPCAO_PRODUTO")
                                                           : QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
    const int coluna = grdDocumentosItensLeitor->datasetModel()->columnOf(campo);
    if (grdDocumentosItensLeitor->selectedIndex() != coluna)
        return;
    if (campo == QLatin1String("SEQUENCIAL_PEDIDO_DESTINO")) {
        db::Field& f = q.fieldByName(campo);
        const double id = q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        // The last destination left in this row, kept by invoice so that it survives moving
        // between rows; 0 when none was recorded.
        const int antes = m_destinoAnterior.value(id, 0);
        const int agora = valorCampo(f);
        // If the row had 100 and now has 200, the transfer to 100 is undone first. Should that
        // fail, 100 goes back into the row, so that the list keeps naming the order that holds the
        // items.
        if (antes > 0 && antes != agora && !DesfazTransferenciaPedido(pedidoOrigem(), antes)) {
            q.edit();
            f.setAsInteger(antes);
            q.post();
        }
        m_destinoAnterior.insert(id, valorCampo(f));
    }
    // An unacceptable destination aborts here, so the cursor stays on the row to be corrected.
    ValidaPedidoDestino();
    const db::Bookmark aqui = q.bookmark();
    m_percorrendo = true;
    const auto fim = qScopeGuard([this] { m_percorrendo = false; });
    // Skips the rows that are hidden in the grid; without the filter it moves just one row.
    for (q.next(); !q.eof() && m_filtrada && !linhaComLeitor(); q.next()) {
    }
    // After the last visible document the cursor returns to the row where Enter was pressed
    // instead of resting past the end.
    if (q.eof())
        q.gotoBookmark(aqui);
    grdDocumentosItensLeitor->setSelectedIndex(coluna);
}

// Checks the reception of the row just reached or changed. It keeps quiet while a loop moves the
// cursor and before the form is visible, when a warning would concern a row the user did not
// touch, and outside the grid under "Desistência da Venda".
void TF_eDocCancelamento::DataSourceDataChange()
{
    if (m_percorrendo || !isVisible() || !rdbDesistenciaVenda->isChecked() || !vVariosDocumentosComLeitor ||
        !listaAberta() || lista().isEmpty())
        return;
    ValidarRecepcaoFisica();
}

// Checks that the given reception is closed and belongs to the current row's invoice. The number
// comes from the edit field for a single document, otherwise from the row. An absent number
// passes, because whether one is mandatory is decided in B_OKClick.
void TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    if (!listaAberta() || lista().isEmpty())
        return;
    db::Query& q = lista();
    const int recepcao = !vVariosDocumentosComLeitor && !edtRecepcaoFisica->text().trimmed().isEmpty()
                             ? inteiro(edtRecepcaoFisica->text())
                             : valorCampo(q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")));
    if (recepcao == 0)
        return;
    db::Query c;
    c.setSql(kSqlRecepcao);
    c.paramByName(QStringLiteral("id_recepcao")).setAsInteger(recepcao);
    c.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    c.paramByName(QStringLiteral("sequencial_nota"))
        .setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).asFloat());
    c.open();
    if (c.fieldByName(QStringLiteral("N")).asInteger() > 0)
        return;
    if (vVariosDocumentosComLeitor)
        aviso(QStringLiteral("Documento Nº ") + q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
              QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi "
                             "Encerrado! Por favor, verifique!"));
    else
        aviso(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                             "favor, verifique!"));
    ui::Abort();
}

// Empties the destination where the user can see it: in the edit field when it is reachable and
// filled in, otherwise in the current row. The tick goes with the field, since it spoke of that
// order.
void TF_eDocCancelamento::limpaDestino()
{
    if (podeFocar(edtPedidoDestino, this) && !edtPedidoDestino->text().isEmpty()) {
        edtPedidoDestino->clear();
        ckbRealizaTransferencia->setChecked(false);
    } else if (listaAberta() && !lista().isEmpty()) {
        lista().edit();
        lista().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).clear();
        lista().post();
    }
}

// Refuses a destination order that cannot receive the items, and aborts the caller when it does.
// An absent number passes here; B_OKClick asks for it.
void TF_eDocCancelamento::ValidaPedidoDestino()
{
    if (!listaAberta() || lista().isEmpty())
        return;
    db::Query& q = lista();
    const int destino = !vVariosDocumentosComLeitor && !edtPedidoDestino->text().trimmed().isEmpty()
                            ? inteiro(edtPedidoDestino->text())
                            : valorCampo(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")));
    // After a finished transfer the destination holds lots that came from this very transfer, and
    // the checks below would refuse it as already shipped. It is therefore not examined again.
    const bool feita =
        rdbNovoFaturamento->isChecked() &&
        ((pnlRealizouTransferencia->isVisibleTo(this) && ckbRealizaTransferencia->isChecked()) ||
         (vVariosDocumentosComLeitor && q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).asInteger() > 0));
    if (destino == 0 || feita)
        return;
    db::Query pedido;
    pedido.setSql(kSqlPedido);
    pedido.paramByName(QStringLiteral("pedido")).setAsInteger(destino);
    pedido.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    pedido.open();
    if (pedido.fieldByName(QStringLiteral("TOTAL")).asInteger() == 0) {
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio "
                             "ou não está na situação de Aprovado! Por favor, verifique!"));
        ui::Abort();
    }
    const bool expedido = pedido.fieldByName(QStringLiteral("EXPEDIDO")).asInteger() == 1;
    // Lots matter here only once the romaneio is marked as shipped. First come the lots of its
    // other orders, then the order's own: with EXPEDIDO 1, no lots in other orders and 3 of its
    // own, the second message appears. Both refusals also empty the destination.
    if (expedido && pedido.fieldByName(QStringLiteral("EXPEDIDO_PEDIDO")).asInteger() > 0) {
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por "
                             "favor, verifique!"));
        limpaDestino();
        ui::Abort();
    }
    if (expedido && pedido.fieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")).asInteger() > 0) {
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, "
                             "verifique!"));
        limpaDestino();
        ui::Abort();
    }
    // Orders with composition or substitute products cannot be transferred automatically. They are
    // recognised in two ways: by a product group on any item, and by the flags of the first item's
    // product.
    db::Query composicao;
    composicao.setSql(kSqlComposicao);
    composicao.paramByName(QStringLiteral("pedido")).setAsInteger(destino);
    composicao.open();
    if (composicao.fieldByName(QStringLiteral("N")).asInteger() > 0) {
        aviso(kComposicao + QLatin1Char(' '));
        ui::Abort();
    }
    db::Query produto;
    produto.setSql(kSqlPrimeiroProduto);
    produto.paramByName(QStringLiteral("pedido")).setAsInteger(destino);
    produto.open();
    // Unlike the count queries, this one has no row when the order has no items, hence the test
    // for empty.
    if (!produto.isEmpty() && (produto.fieldByName(QStringLiteral("ROMANEIO_COMPOSICAO")).asInteger() == 1 ||
                               produto.fieldByName(QStringLiteral("COMPOSICAO_VIRTUAL")).asInteger() == 1)) {
        aviso(kComposicao);
        ui::Abort();
    }
}

// Compares a new destination with the origin and the previous one. It answers false instead of
// aborting, so that edtPedidoDestinoExit can fall back to the previous order.
bool TF_eDocCancelamento::ValidaPedido(double Antigo, double Novo, double Origem)
{
    if (Novo == Origem) {
        aviso(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
        return false;
    }
    // An unchanged destination is not queried again: its lots may come from the transfer already
    // made.
    if (Novo != Antigo) {
        db::Query pedido;
        pedido.setSql(kSqlPedido);
        pedido.paramByName(QStringLiteral("pedido")).setAsFloat(Novo);
        pedido.paramByName(QStringLiteral("codigo_empresa"))
            .setAsFloat(lista().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        pedido.open();
        if (pedido.fieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")).asInteger() > 0) {
            aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
                                 "verifique!"));
            return false;
        }
    }
    return true;
}

// True means that nothing stands in the way, which includes having nothing to undo: no billing
// invoice, a closed list or a missing order. After confirmation it is also true without touching
// anything, since the transfer has to remain.
bool TF_eDocCancelamento::DesfazTransferenciaPedido(double Origem, double Destino)
{
    if (!vNotaFaturamento || !listaAberta() || vConfirma || Origem <= 0 || Destino <= 0)
        return true;
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela = fabricaExportacaoProdutosExpedidos()(this);
    return tela->DesfazerTransferenciaPedidoOrigemDestino(Origem, Destino);
}

bool TF_eDocCancelamento::DesfazTransferencias()
{
    if (!vNotaFaturamento || !listaAberta() || vConfirma)
        return true;
    // The single document's transfer, when its field is reachable. vPedidoDestino holds the number
    // from the last ColetaDadosCancelamento, not necessarily the text in the field now.
    if (podeFocar(edtPedidoDestino, this) && vPedidoDestino > 0)
        return DesfazTransferenciaPedido(pedidoOrigem(), vPedidoDestino);
    if (!vVariosDocumentosComLeitor)
        return true;
    // Every row's own transfer, with the destination it holds: also when the
    // reason was just switched away from "Novo Faturamento".
    db::Query& q = lista();
    m_percorrendo = true;
    const auto fim = qScopeGuard([this] { m_percorrendo = false; });
    const db::Bookmark aqui = q.bookmark();
    bool ok = true;
    // Stops at the first transfer that cannot be undone. Rows before it stay undone with their
    // mark at 0, so a new attempt to confirm asks for their transfer again.
    for (q.first(); !q.eof() && ok; q.next()) {
        if (m_filtrada && !linhaComLeitor())
            continue;
        const int destino = valorCampo(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")));
        if (destino <= 0)
            continue;
        ok = DesfazTransferenciaPedido(pedidoOrigem(), destino);
        if (ok) {
            q.edit();
            q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).setAsInteger(0);
            q.post();
        }
    }
    // The user's row is restored whether or not all transfers were undone.
    q.gotoBookmark(aqui);
    return ok;
}

void TF_eDocCancelamento::validaJustificativa(const QString& Justificativa)
{
    // The length counts characters as typed, spaces and line breaks included: 14 are refused, 15
    // pass, 255 pass and 256 are refused.
    if (Justificativa.size() < 15) {
        ui::Dialogs::instance().error(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
        ui::Abort();
    }
    // What the document's column and the authority take.
    if (Justificativa.size() > 255) {
        ui::Dialogs::instance().error(
            QStringLiteral("A justificativa deve conter no máximo 255 caracteres (tem %1)!").arg(Justificativa.size()));
        ui::Abort();
    }
}

// Under "Novo Faturamento" the cancellation must wait until the items have moved. A single
// document is judged by the tick box, the grid by the mark of each visible row: marks of 1 and 0
// are not enough. There is one warning however many rows are pending.
bool TF_eDocCancelamento::ValidaTransferenciaConcluida()
{
    if (!rdbNovoFaturamento->isChecked())
        return true;
    bool ok = true;
    if (pnlRealizouTransferencia->isVisibleTo(this) && !ckbRealizaTransferencia->isChecked())
        ok = false;
    if (vVariosDocumentosComLeitor && listaAberta()) {
        db::Query& q = lista();
        for (int r = 0; r < q.recordCount(); ++r) {
            if (m_filtrada && q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).valueAt(r).toInt() < 1)
                continue;
            if (q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).valueAt(r).toInt() != 1)
                ok = false;
        }
    }
    if (!ok)
        aviso(QStringLiteral("ATENÇÃO!\r") + kRestaramItens + QLatin1Char('.'));
    return ok;
}

// Runs the checks first and changes nothing until they have all passed. A refusal aborts, with the
// form still open and the transfers in place.
void TF_eDocCancelamento::B_OKClick(QObject*)
{
    validaJustificativa(MemoJustificativaCancelamento->toPlainText());
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->isChecked();
        if (!desistencia && !rdbNovoFaturamento->isChecked()) {
            aviso(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
            ui::Abort();
        }
        if (vVariosDocumentosComLeitor) {
            db::Query& q = lista();
            for (int r = 0; r < q.recordCount(); ++r) {
                // Rows hidden for having no reader items need neither a reception nor a
                // destination, so they must not block the confirmation.
                if (m_filtrada && q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).valueAt(r).toInt() < 1)
                    continue;
                const QString numero = q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).displayTextAt(r);
                if (desistencia && vExigeRecepcaoFisicaDesistencia &&
                    q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).valueAt(r).toInt() < 1) {
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                         "Recepção Física encerrada para Documento Nº ") +
                          numero + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"));
                    ui::Abort();
                }
                if (!desistencia && q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).valueAt(r).toInt() < 1) {
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido "
                                         "de Destino para Documento Nº ") +
                          numero + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
                    ui::Abort();
                }
            }
        } else if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                   edtRecepcaoFisica->text().trimmed().isEmpty()) {
            aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                                 "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"));
            edtRecepcaoFisica->setFocus();
            ui::Abort();
        } else if (!desistencia && edtPedidoDestino->text().trimmed().isEmpty()) {
            aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
                                 "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
            edtPedidoDestino->setFocus();
            ui::Abort();
        }
        if (!ValidaTransferenciaConcluida())
            ui::Abort();
    }
    // Comes after the checks, because they use m_filtrada to skip the hidden rows.
    filtraLista(false);
    db::Query& vendas = *m_centro->Q_ParametrosVendas;
    // With UTILIZA_NFE set to 1 the print option handed to the centre is 0; otherwise imprime
    // keeps its value.
    if (vendas.active() && !vendas.isEmpty() && vendas.fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() == 1)
        imprime = 0;
    ColetaDadosCancelamento();
    m_centro->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, imprime,
                                vRecepcaoFisica, vPedidoDestino, true);
    // Has to be set before close(): closeEvent undoes the transfers unless they are confirmed, and
    // would take back the items just moved.
    vConfirma = true;
    close();
}

// Leaves without cancelling: the final false tells the centre that the data is not confirmed.
// vConfirma is not set here, so closeEvent undoes the transfers made in this form.
void TF_eDocCancelamento::B_SairClick(QObject*)
{
    ColetaDadosCancelamento();
    m_centro->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, 0, vRecepcaoFisica,
                                vPedidoDestino, false);
    filtraLista(false);
    close();
}

void TF_eDocCancelamento::closeEvent(QCloseEvent* event)
{
    // Starts as false, so an undo that ends in an error also keeps the form open. Closing then
    // would leave items in the destination order for an invoice that was not cancelled.
    bool desfeito = false;
    ui::guard([&] { desfeito = DesfazTransferencias(); });
    if (!desfeito) {
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

} // namespace korva

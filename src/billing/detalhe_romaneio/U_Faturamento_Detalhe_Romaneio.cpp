// The closing screen of a load list: its datasets, tabs, opening, save,
// keys and the locks of its header.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/Configuracao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// Builds the screen that closes a load list, fills it from the load list's current row, locks what
// may no longer change and saves it. The constructor creates datasets, then controls, then event
// links. FormShow opens the queries in an order where later steps read earlier ones, above all
// Q_Parametros, and applies the locks near its end. Saving and closing first post grid rows still
// in edit, because these live in datasets separate from the header. The header itself is reached
// through romaneio() and campoRomaneio(), so every method here works on the same current row.
TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

using namespace detalhe_romaneio;

namespace detalhe_romaneio {

// Prints up to 15 significant digits with a decimal comma and no thousands separator: 1234.5 gives
// "1234,5", and 0.1 + 0.2 gives "0,3" without the binary residue. The 'g' format switches to an
// exponent from 1e15 upward and below 0.0001, so 0.00001 gives "1e-05".
QString numeroTexto(double v)
{
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString alteradoPorOutroUsuario()
{
    return QStringLiteral("O romaneio foi alterado por outro usuário depois que esta tela foi aberta. "
                          "Feche a tela e abra-a novamente para ver os dados gravados.");
}

// Can be called before any change to the header: a row already in edit or insert is left as it is,
// so pending values and the insert state survive repeated calls.
void editaRomaneio()
{
    const db::DatasetState st = romaneio().state();
    if (st != db::DatasetState::Edit && st != db::DatasetState::Insert)
        romaneio().edit();
}

} // namespace detalhe_romaneio

namespace {

// The 27 federative units whose plates get the mask with a space. MascaraPlaca turns this list
// into its SQL, so an entry added here takes effect there without another change.
const char* const kUFsComEspaco[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                     "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

} // namespace

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio"));
    setWindowTitle(QStringLiteral("Detalhes Romaneio"));
    setWindowState(Qt::WindowMaximized);
    // Waits by running a nested event loop, so the window keeps painting and reacting. Other
    // handlers can therefore run during the wait, and a caller must not assume that the screen's
    // state is unchanged afterwards. The loop is also the timer's context object, so the timer
    // cannot fire on it once it is destroyed.
    Espera = [](int ms) {
        QEventLoop e;
        QTimer::singleShot(ms, &e, &QEventLoop::quit);
        e.exec();
    };
    // Datasets come before the controls and the controls before the event links, since each group
    // refers to objects of the one before it. m_criandoTela is lowered only after the last step,
    // which lets code reached during construction tell that the screen is still incomplete.
    criaDatasets();
    criaDatasetsFrete();
    criaDatasetsPagamento();
    criaDatasetsCertificado();
    criaControles();
    criaControlesFrete();
    criaControlesPagamento();
    criaControlesCertificado();
    criaControlesTransporte();
    criaControlesRemessa();
    ligaEventos();
    ligaEventosFrete();
    ligaEventosPagamento();
    ligaEventosCertificado();
    ligaEventosTransporte();
    cPedidoFrete = new TPedidoFrete;
    m_criandoTela = false;
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio()
{
    delete cPedidoFrete;
    // The global pointer is cleared only when it still names this instance, so destroying one
    // screen does not lose the pointer to another.
    if (F_Faturamento_Detalhe_Romaneio == this)
        F_Faturamento_Detalhe_Romaneio = nullptr;
}

QString TF_Faturamento_Detalhe_Romaneio::PastaArquivosPeso() const
{
    // Without the setting the user names the folder: the system's temporary
    // folder would take a file any other user planted there as the scale's.
    const QString configurada = LeConfiguracao(QStringLiteral("romaneio/pasta_arquivos_peso")).toString();
    if (!configurada.isEmpty())
        return configurada;
    return ui::Dialogs::instance().directory(QStringLiteral("Selecione a pasta dos arquivos de peso"));
}

// Creates a query with this form as its parent, so callers do not delete it. An empty sql leaves
// the statement unset, for queries whose text is supplied later.
db::Query* TF_Faturamento_Detalhe_Romaneio::consulta(const char* nome, const QString& sql)
{
    auto* q = new db::Query(this);
    q->setObjectName(QString::fromLatin1(nome));
    if (!sql.isEmpty())
        q->setSql(sql);
    return q;
}

// ---- opening ----

void TF_Faturamento_Detalhe_Romaneio::FormShow(QObject* Sender)
{
    // Relies on F_Faturamento existing and on the load list being positioned on the wanted row.
    // The number and the company read here feed the parameters of most queries below.
    TF_Faturamento& fat = *F_Faturamento;
    const double numero = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    const double empresa = campoRomaneio("CODIGO_EMPRESA").asFloat();

    // The masks are rebuilt at each opening, since the map would otherwise keep the previous load
    // list's entries. The vehicle plate's mask depends on the state of the plate and may still be
    // replaced by an empty one further down.
    MascarasCampos.clear();
    MascarasCampos[QStringLiteral("PLACA_VEICULO")] = MascaraPlaca(campoRomaneio("UF_PLACA").asString());
    vCodigoModalidadeFrete = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat());
    FirstTabField = DBEdit2;
    PageControl1->setCurrentIndex(0);
    vCodigoVeiculoOld = campoRomaneio("CODIGO_VEICULO").asFloat();
    TF_DetailGrid2::FormShow(Sender);

    const bool semNotas = !(campoRomaneio("NOTAS_FISCAIS").asFloat() > 0);
    for (QFrame* p : {Panel1, Panel2, Panel5})
        p->setEnabled(semNotas);
    B_importar->setEnabled(fat.cbPendentes->isChecked());
    vExecutouAtualizacaoLimiteCredCliente = false;

    // Parameters are bound between close and open so that a reopened screen reads the present
    // company and load list. Q_Parametros has to be open before the country test,
    // ConfiguraTipoOperacao and the feature switches below, which all read its fields.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    Q_Parametros->open();
    Q_ParametrosExportacao->close();
    Q_ParametrosExportacao->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(fat.Q_Empresa->active() ? fat.Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
    Q_ParametrosExportacao->open();
    Q_PesoBruto->close();
    Q_PesoBruto->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_PesoBruto->open();
    Q_Pesagem->close();
    Q_Pesagem->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    Q_Pesagem->paramByName(QStringLiteral("placa")).setAsString(campoRomaneio("PLACA_VEICULO").asString());
    Q_Pesagem->paramByName(QStringLiteral("data_saida")).setValue(campoRomaneio("DATA_SAIDA").value());
    Q_Pesagem->open();
    MASK_CNPJ = BuscaConfig(QStringLiteral("MASCARA_CNPJ")).toString();

    // Two separate conditions mark an export order and empty the plate masks: a company whose
    // CODIGO_PAIS is not "55", or at least one customer of type "E". Only the second also makes
    // the lot editable, so a company from another country with no "E" customer has
    // v_pedido_exportacao true and m_loteEditavel false.
    v_pedido_exportacao = false;
    if (Q_Parametros->fieldByName(QStringLiteral("CODIGO_PAIS")).asString() != QLatin1String("55")) {
        AplicaMascaraPlacas({});
        v_pedido_exportacao = true;
    }
    ConfiguraTipoOperacao();

    Q_Cliente->close();
    Q_Cliente->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_Cliente->open();
    if (!Q_Cliente->isEmpty())
        LegendaLimite(Q_Cliente->fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString());
    bool loteEditavel = false;
    // Reads each row through valueAt, which leaves the dataset's cursor where it is. One "E" among
    // several customers is enough, and the later rows never reset the flag.
    for (int r = 0; r < Q_Cliente->recordCount(); ++r)
        if (Q_Cliente->fieldByName(QStringLiteral("TIPO_ENTIDADE")).valueAt(r).toString() == QLatin1String("E")) {
            AplicaMascaraPlacas({});
            v_pedido_exportacao = true;
            loteEditavel = true;
        }
    m_loteEditavel = loteEditavel;

    const QString mascaraContainer = Q_ParametrosExportacao->isEmpty()
                                         ? QString()
                                         : Q_ParametrosExportacao->fieldByName(QStringLiteral("MASCARA_NUMERO_CONTAINER")).asString();
    if (!mascaraContainer.isEmpty())
        MascarasCampos[QStringLiteral("NUMERO_CONTAINER")] = mascaraContainer;

    // A linked weighing fixes the plate and its state, so neither can be typed over. If the
    // weighing is there but the plate is still null, the exit handler of the weighing field is
    // called directly, as if the user had just left that field.
    const bool comPesagem = !campoRomaneio("ID_PESAGEM").isNull();
    DBEditPlaca->setEnabled(!comPesagem);
    cmbUF->setEnabled(!comPesagem);
    if (comPesagem && campoRomaneio("PLACA_VEICULO").isNull())
        DBEdit13Exit(DBEdit13);

    if (fat.frete) {
        CheckBox1->setVisible(false);
        ToolBarBand::setButtonVisible(b_ImportaPesos, false);
        Panel2->setVisible(false);
        GroupBox4->setVisible(false);
        pgc_dados_gerais->setTabVisible(pgc_dados_gerais->indexOf(TBS_frete), true);
        AbreFrete();
    } else {
        // The pre-fill writes straight to the tables, so it has to run before Q_Item_Pedido is
        // opened further down; otherwise the grid would show the items as they were before the
        // update.
        if (Q_Parametros->fieldByName(QStringLiteral("IMPORTA_PESOS_PEDIDO")).asFloat() == 1)
            PreencheItensImportados();
        Panel2->setVisible(true);
        GroupBox4->setVisible(true);
        ToolBarBand::setButtonVisible(b_ImportaPesos, true);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabFreteAutomatico), false);
        pgc_dados_gerais->setTabVisible(pgc_dados_gerais->indexOf(TBS_frete), false);
        ToolBarBand::setButtonVisible(b_CalcularFrete, false);
        ToolBarBand::setButtonVisible(b_FecharFrete, false);
        pnlSetorEntrega->setVisible(false);
        // Kept for the choice of the tab for items without reader: the value "OUTR" selects the
        // Tolvereda tab, any other value the ordinary one.
        vRamoAtividade = BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("ramo_atividade"),
                                    QStringLiteral("codigo_empresa"), {}, empresa)
                             .toString();
    }

    // A failed read counts as no replicated limit.
    vUtilizaLimiteCreditoRpl = 0;
    try {
        // The read goes through a savepoint call so that its failure stays confined to it. The
        // screen then opens with 0, the same value that a null parameter gives.
        db::Session::defaultSession()->savepointCall([&] {
            const QVariant v = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("utiliza_limite_credito_rpl"),
                                          QStringLiteral("codigo_empresa"), {}, EmpresaAtual());
            vUtilizaLimiteCreditoRpl = v.isNull() ? QVariant(0) : v;
        });
    } catch (const std::exception&) {
        vUtilizaLimiteCreditoRpl = 0;
    }

    Q_Item_Pedido->close();
    Q_Item_Pedido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_Item_Pedido->open();
    // Shipped quantities and weights are never negative (kept across reopenings).
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO"})
        campo(*Q_Item_Pedido, c).setMinValue(0);
    RepostaItensSemLeitorTolvereda();

    const bool temItens = !Q_Item_Pedido->isEmpty();
    CheckBox1->setVisible(temItens);
    ToolBarBand::setButtonVisible(b_ImportaPesos, temItens);
    CheckBox1Click(CheckBox1);

    Q_Container->close();
    Q_Container->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    Q_Container->open();
    // The panel appears for a load list with a container row, or for the configured country even
    // without one. In the second case the header's container number is set to null, so it follows
    // Q_Container and keeps no older number.
    if (!Q_Container->isEmpty() || BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860")) {
        Panel5->setVisible(true);
        campoRomaneio("NUMERO_CONTAINER").setValue(
            Q_Container->isEmpty() ? QVariant() : Q_Container->fieldByName(QStringLiteral("NUMERO_CONTAINER")).value());
    } else {
        Panel5->setVisible(false);
    }

    // The certificates need both the company's switch and a screen not opened for freight. Their
    // datasets are opened only then, and the loading number's label and field follow the same
    // condition.
    const bool csn = Q_Parametros->fieldByName(QStringLiteral("UTILIZA_CONTROLE_CSN")).asFloat() == 1 && !fat.frete;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), csn);
    if (csn)
        AbreCertificados();
    lblCarregamento->setVisible(csn);
    DBEditCarregamento->setVisible(csn);

    const bool selo = Q_Parametros->fieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).asFloat() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblSeloFiscal, DBEditSeloNumero, DBEditSeloDigito, DBEditSeloSerie, lblSerie})
        w->setVisible(selo);

    AbreCreditoCliente();
    DBEdit2Exit(DBEdit2);

    const QString local = campoRomaneio("LOCAL_EXPEDICAO").asString();
    const bool armazem = local == QLatin1String("A") || local == QLatin1String("M");
    PageControl1->setTabVisible(PageControl1->indexOf(TabExpedicaoArmazem), armazem);
    if (armazem)
        pgcArmazem->setCurrentIndex(0);
    AtualizaEstadoImportacao();

    if (fat.Q_Parametros->active() && fat.Q_Parametros->fieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).asFloat() == 1
        && comPesagem) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, btn_pesagem, DBEditPlaca, cmbUF}) {
            w->setEnabled(false);
            EstiloEdicaoControle(w, false);
        }
    }

    usuario = UsuarioBanco();
    Q_PermissaoFuncionario->close();
    Q_PermissaoFuncionario->paramByName(QStringLiteral("usuario")).setAsString(usuario);
    Q_PermissaoFuncionario->open();
    // A user without a row in the permission query has no right; with a row, any value other than
    // zero grants it. This makes the absence of a registration the restrictive case.
    const auto permite = [this](const char* campo) {
        return !Q_PermissaoFuncionario->isEmpty()
               && Q_PermissaoFuncionario->fieldByName(QString::fromLatin1(campo)).asFloat() != 0;
    };
    permiteGancho = permite("PERMITE_INF_QTDE_GANCHOS_ROMAN");
    permitePallet = permite("PERMITE_INF_QTDE_PALLET_ROMAN");
    AplicaPermissaoGanchoPallet();

    // Both tabs are hidden first, because an earlier opening may have left one visible. The count
    // of items with MODO_EMBARQUE 'B' then shows at most one of them: with a count of 3 and the
    // activity "OUTR" it is the Tolvereda tab, with a count of 0 neither.
    PageControl1->setTabVisible(PageControl1->indexOf(TabPedidoSemLeitor), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabPedidoSemLeitorTolvereda), false);
    db::Query semLeitor;
    semLeitor.setSql(QStringLiteral("SELECT /*PRG#4407*/ COUNT(*) TOTAL FROM KORVA_VEN.PEDIDO P "
                                    "JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                                    "WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND I.MODO_EMBARQUE = 'B'"));
    semLeitor.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(numero);
    semLeitor.open();
    if (semLeitor.fieldByName(QStringLiteral("TOTAL")).asFloat() > 0) {
        PageControl1->setTabVisible(PageControl1->indexOf(vRamoAtividade == QLatin1String("OUTR") ? TabPedidoSemLeitorTolvereda
                                                                                                  : TabPedidoSemLeitor),
                                    true);
        GroupBox4->setVisible(true);
    }
    if (PageControl1->isTabVisible(PageControl1->indexOf(tbsTransporte))) {
        Q_TipoCarga->close();
        Q_TipoCarga->open();
        const QString produto = campoRomaneio("CODIGO_PRODUTO_PREDOMINANTE").asString().trimmed();
        if (!produto.isEmpty())
            MostraProdutoPredominante(produto);
        PadroesTransporte();
        PageControl1->setCurrentWidget(tbsTransporte);
    }
    ConfiguraRemessaFormacaoLote();
    // This choice comes after the transport tab made itself current, so a tab for items without
    // reader wins when both are visible. The order of the two blocks decides which page the user
    // sees first.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabPedidoSemLeitor)))
        PageControl1->setCurrentWidget(TabPedidoSemLeitor);
    else if (PageControl1->isTabVisible(PageControl1->indexOf(TabPedidoSemLeitorTolvereda))) {
        PageControl1->setCurrentWidget(TabPedidoSemLeitorTolvereda);
        ReabreItensSemLeitorTolvereda();
        Q_TotalItensTolvereda->close();
        Q_TotalItensTolvereda->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero);
        Q_TotalItensTolvereda->open();
    }

    // The locks run after the tabs and datasets are set up, so they act on the final arrangement.
    // The invoice lock comes before the seal lock.
    BloqueiaPorNotas();
    DBEdit2Exit(DBEdit2);
    if (DBEdit2->isVisible() && DBEdit2->isEnabled())
        DBEdit2->setFocus();
    // Availability of the button depends on the billing date alone: once it is filled, the load
    // list can be neither closed nor reopened here. The seal, handled next, changes only the
    // button's caption.
    btnEncerrar->setEnabled(campoRomaneio("DATA_FATURAMENTO").isNull());
    BloqueiaPorLacre(campoRomaneio("NUMERO_LACRE").asString());
    AplicaEdicaoItens();
    AjustaAlturaTela();
    QApplication::processEvents();
}

// Must run after Q_Parametros is open. The query is closed in both cases, so a company without the
// integration keeps no rows from a previous opening, and it is opened only when the controls that
// use it are shown.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraTipoOperacao()
{
    const bool multi = Q_Parametros->fieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).asFloat() == 1;
    Q_TIpoOperacaoTransportadora->close();
    if (multi)
        Q_TIpoOperacaoTransportadora->open();
    lblTipoOperacao->setVisible(multi);
    edtTipoOperacao->setVisible(multi);
}

// Gives the vehicle and both trailers the same mask. FormShow passes an empty one to replace the
// Brazilian mask it had set for the vehicle's plate.
void TF_Faturamento_Detalhe_Romaneio::AplicaMascaraPlacas(const QString& Mascara)
{
    for (const char* c : {"PLACA_VEICULO", "PLACA_CARRETA", "PLACA_CARRETA2"})
        MascarasCampos[QString::fromLatin1(c)] = Mascara;
}

// The pre-filled items: each item and its order in one transaction, so that
// no item is left shipped without its order.
void TF_Faturamento_Detalhe_Romaneio::PreencheItensImportados()
{
    Q_ImportaItensPedido->close();
    Q_ImportaItensPedido->paramByName(QStringLiteral("sequencial_romaneio"))
        .setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_ImportaItensPedido->open();
    db::Session& s = *db::Session::defaultSession();
    for (Q_ImportaItensPedido->first(); !Q_ImportaItensPedido->eof(); Q_ImportaItensPedido->next()) {
        // Starts a transaction only when none is open. Inside a caller's transaction the commit
        // and the rollback stay with the caller, and the error is just passed on.
        const bool minha = !s.inTransaction();
        if (minha)
            s.startTransaction();
        try {
            db::Params p;
            p.add(QStringLiteral("quantidade_peso")).setValue(campo(*Q_ImportaItensPedido, "QUANTIDADE_PESO").value());
            p.add(QStringLiteral("quantidade_peso_bruto"))
                .setValue(campo(*Q_ImportaItensPedido, "QUANTIDADE_PESO_BRUTO").value());
            p.add(QStringLiteral("quantidade_expedido"))
                .setValue(campo(*Q_ImportaItensPedido, "QUANTIDADE_EXPEDIDO").value());
            p.add(QStringLiteral("sequencial_item_pedido"))
                .setValue(campo(*Q_ImportaItensPedido, "SEQUENCIAL_ITEM_PEDIDO").value());
            // The WHERE clause makes the fill repeatable: only an item with mode 'B' whose weight
            // and shipped quantity are both null or zero is changed. An item already holding a
            // weight of 120 keeps it when the screen is opened again, even if the import query
            // returns another value.
            s.exec(QString::fromUtf8(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_PESO = :quantidade_peso::numeric, QUANTIDADE_PESO_BRUTO = :quantidade_peso_bruto::numeric,
       QUANTIDADE_EXPEDIDO = :quantidade_expedido::numeric, EXPEDIDO = 1
 WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido::numeric
   AND NVL(QUANTIDADE_PESO, 0) = 0 AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0 AND MODO_EMBARQUE = 'B')sql"),
                   p);
            db::Params q;
            q.add(QStringLiteral("sequencial_pedido")).setValue(campo(*Q_ImportaItensPedido, "SEQUENCIAL_PEDIDO").value());
            // The order is marked only when none of its items still has EXPEDIDO = 0. With three
            // items, the updates after the first and second leave it alone and the one after the
            // third marks it. This works because the item's own update precedes it in the same
            // transaction.
            s.exec(QString::fromUtf8(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido::numeric
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO I
                    WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido::numeric AND I.EXPEDIDO = 0))sql"),
                   q);
            if (minha)
                s.commit();
        } catch (...) {
            // Only the current item and its order are undone. When this method owns the
            // transactions, the items of earlier turns are already committed and stay filled, and
            // the rethrown error ends the loop.
            if (minha && s.inTransaction())
                s.rollback();
            throw;
        }
    }
}

// Counts one DUAL row when the state is in the list and none otherwise, so the comparison is the
// database's. "SP" gives "lll 9a99", while a code outside the list, such as "XX", gives "lll9a99".
// The list comes from the constant array and the state travels as a bound parameter.
QString TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const QString& UF)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#4407*/ COUNT(*) TOTAL FROM DUAL WHERE :uf IN (%1)")
                 .arg([] {
                     QStringList l;
                     for (const char* u : kUFsComEspaco)
                         l << QStringLiteral("'%1'").arg(QLatin1String(u));
                     return l.join(QLatin1Char(','));
                 }()));
    q.paramByName(QStringLiteral("uf")).setAsString(UF);
    q.open();
    return q.fieldByName(QStringLiteral("TOTAL")).asFloat() > 0 ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

// Walks only the direct children of each panel, so an edit inside a nested container is reached
// only if that container is itself in the list. Only DBEdit and SpeedButton objects are touched; a
// combo box or check box needs its own handling. One invoice is enough to lock, and zero unlocks
// again.
void TF_Faturamento_Detalhe_Romaneio::BloqueiaPorNotas()
{
    const bool semNotas = !(campoRomaneio("NOTAS_FISCAIS").asFloat() > 0);
    for (QWidget* pai : std::initializer_list<QWidget*>{Panel1, Panel2, Panel5, pnlTransportadora, pnlDadosEsquerda, pnlPlaca})
        for (QObject* o : pai->children()) {
            if (auto* e = qobject_cast<ui::DBEdit*>(o))
                EstiloEdicaoControle(e, semNotas);
            else if (auto* b = qobject_cast<ui::SpeedButton*>(o))
                b->setEnabled(semNotas);
        }
    // The hooks and pallets stay the right-holders' whatever the invoices.
    AplicaPermissaoGanchoPallet();
}

// Called on opening and again at the end of BloqueiaPorNotas, whose pass over the panels can
// change these same edits. Any new code that enables or styles whole panels should be followed by
// this call too.
void TF_Faturamento_Detalhe_Romaneio::AplicaPermissaoGanchoPallet()
{
    for (auto [edit, permite] : {std::pair{DBEditGancho, permiteGancho}, std::pair{DBEditPallet, permitePallet}}) {
        if (permite) {
            edit->setEnabled(true);
            continue;
        }
        EstiloEdicaoControle(edit, false);
        edit->setEnabled(false);
    }
}

void TF_Faturamento_Detalhe_Romaneio::BloqueiaPorLacre(const QString& Lacre)
{
    // A seal made only of blanks counts as no seal, so the load list is still open. Both
    // directions go through this method: it disables the marked controls when a seal exists and
    // enables them again when it is removed.
    const bool fechado = !Lacre.trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{pnlDadosEsquerda, TabSheet2, TabSheet3, TabFreteAutomatico,
                                                      TabExpedicaoArmazem, TabPedidosArmazem, TabInconsistencias,
                                                      tabRemessaFormacaoLote, TBS_frete})
        HabilitaControlesMarcados(w, !fechado, 99);
    btnEncerrar->setText(fechado ? QStringLiteral("&Reabrir Romaneio") : QStringLiteral("&Fechar Romaneio"));
    // The freight is closed only by a user with the right, whatever the seal.
    b_FecharFrete->setEnabled(!fechado && PermiteFechamentoFrete(UsuarioBanco()));
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela()
{
    // A maximised window keeps the screen it has; any other never grows
    // past the screen's height.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const int tela = screen() ? screen()->availableGeometry().height() : 770;
    // Child widgets report themselves invisible until the window is shown, so the sum below would
    // miss them; a window not yet shown therefore takes the full height of 770, limited by the
    // screen.
    if (PageControl1->isVisible() || !isVisible()) {
        resize(width(), qMin(770, tela));
        return;
    }
    // The reduced height adds only the visible panels to a base of 460. With panels of 90 and 60
    // it becomes 610, and on a screen with 600 available it is cut to 600.
    int altura = 460;
    if (Panel2->isVisible())
        altura += Panel2->height();
    if (Panel5->isVisible())
        altura += Panel5->height();
    resize(width(), qMin(altura, tela));
}

// ---- closing the screen and saving ----

void TF_Faturamento_Detalhe_Romaneio::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base class can refuse the closing; nothing is then posted or released, and the screen
    // stays usable with its rows still in edit.
    if (Action == TCloseAction::caNone)
        return;
    if (Q_Item_Pedido->active() && Q_Item_Pedido->state() == db::DatasetState::Edit)
        Q_Item_Pedido->post();
    PostaFretePedido();
    delete cPedidoFrete;
    // The pointer is set to null because the destructor deletes it as well; deleting a null
    // pointer does nothing, so closing followed by destruction frees the object once.
    cPedidoFrete = nullptr;
    MascarasCampos.remove(QStringLiteral("PLACA_VEICULO"));
}

void TF_Faturamento_Detalhe_Romaneio::Grava()
{
    // Only a row conflict is translated into the message asking the user to reopen the screen. Any
    // other database error passes through unchanged to the caller.
    try {
        TF_DetailGrid2::Grava();
    } catch (const db::RowConflict&) {
        ui::Dialogs::instance().error(alteradoPorOutroUsuario());
        ui::Abort();
    }
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(QObject* Sender)
{
    TF_Faturamento& fat = *F_Faturamento;
    // The checks below rely on this helper not returning: Abort leaves the handler, so the first
    // missing field stops the save and only one warning is shown at a time.
    const auto aviso = [](const QString& texto) {
        ui::Dialogs::instance().warning(texto);
        ui::Abort();
    };
    // The carrier and driver are required only when both conditions hold: integration layout "T"
    // and a route already stored in the load list. The edits' text is tested, so blanks alone
    // count as missing.
    if (Q_Parametros->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString() == QLatin1String("T")
        && !campoRomaneio("POLYLINE_ROTEIRIZADOR").asString().isEmpty()) {
        if (DBEdit2->text().trimmed().isEmpty())
            aviso(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento "
                                 "de Viagens Trafegus!"));
        if (DBEdit8->text().trimmed().isEmpty())
            aviso(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
                                 "Viagens Trafegus!"));
    }
    // Only the first digit of the freight mode matters: 0 and 3 both require driver, vehicle and
    // carrier, and so does 31, whereas 12 becomes "1" and is not checked. A code of zero in any of
    // the three fields counts as not filled in.
    const QString modalidade = QString::number(vCodigoModalidadeFrete).left(1);
    if (Q_Parametros->fieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")).asFloat() == 1
        && (modalidade == QLatin1String("0") || modalidade == QLatin1String("3"))
        && (campoRomaneio("CODIGO_MOTORISTA").asFloat() == 0 || campoRomaneio("CODIGO_VEICULO").asFloat() == 0
            || campoRomaneio("SEQUENCIAL_TRANSPORTADORA").asFloat() == 0)) {
        ui::Dialogs::instance().message(
            QStringLiteral("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os campos, "
                           "Motorista, Veículo e Transportadora são Obrigatórios. Verifique!"),
            ui::MsgType::Warning, ui::Ok, QStringLiteral("Atenção"));
        ui::Abort();
    }
    // Raised only after the validations, so an aborted save does not set it. From here on, pending
    // rows are posted before the base class saves, because a value typed in a grid and not yet
    // left would otherwise miss this save.
    fat.grava_romaneio = true;
    if (PageControl1->currentWidget() == TabPedidoSemLeitor && Q_Item_Pedido->active()
        && (Q_Item_Pedido->state() == db::DatasetState::Edit || Q_Item_Pedido->state() == db::DatasetState::Insert))
        Q_Item_Pedido->post();
    if (PageControl1->currentWidget() == TabPedidoSemLeitorTolvereda && Q_ItensSemLeitorTolvereda->active()
        && Q_ItensSemLeitorTolvereda->state() == db::DatasetState::Edit)
        Q_ItensSemLeitorTolvereda->post();
    RepostaItensSemLeitorTolvereda();
    GravaCertificados();
    // A freight row typed and not left yet: its post recomputes the load
    // list's expenses, which the save below then keeps.
    PostaFretePedido();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(QObject* Sender, QChar& Key)
{
    // Enter in the certificates' single column starts the next certificate.
    if (Key == QLatin1Char('\r') && DBGrid2->hasFocus()) {
        // Clearing the key consumes the Enter, and the early return keeps the base class from
        // handling it as well, so it does nothing besides adding the certificate.
        Key = QChar();
        btn_AdicionaClick(DBGrid2);
        return;
    }
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(QObject*)
{
    if (PageControl1->currentWidget() != tbsTransporte)
        return;
    // Each visit to the transport tab starts on its first inner page and reads the cargo types
    // again, so types registered meanwhile appear without reopening the screen.
    pgcTransporte->setCurrentIndex(0);
    Q_TipoCarga->close();
    Q_TipoCarga->open();
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(QObject*)
{
    // Tests whether the freight tab is visible, not whether it is current, so this runs on every
    // change of inner page in freight mode.
    if (!pgc_dados_gerais->isTabVisible(pgc_dados_gerais->indexOf(TBS_frete)))
        return;
    db::Query& rom = romaneio();
    if (rom.state() == db::DatasetState::Edit || rom.state() == db::DatasetState::Insert) {
        // The header's pending values are written before the weights, distance and price table are
        // read again, so those queries find the present data. The row then goes back to edit,
        // letting the user continue typing.
        rom.post();
        rom.applyUpdates();
        rom.commitUpdates();
        rom.edit();
    }
    Q_PesoBruto->refresh();
    ReabreDistancia();
    ReabreTabelaPreco();
    MostraPesosFrete();
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(QObject*)
{
    GravaRomaneioFrete();
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(QObject*)
{
    // The freight rows are read again only if one was really posted, so merely passing through the
    // grid does not reload it.
    if (PostaFretePedido())
        ReabreFretePedido();
}

// Posts a row of the manual freight grid left in edit; false when none was.
bool TF_Faturamento_Detalhe_Romaneio::PostaFretePedido()
{
    // Tests for the edit state alone. Saving and closing call this too and ignore the result; only
    // the grid's exit uses it, to decide on the reload.
    if (!Q_PedidoFrete->active() || Q_PedidoFrete->state() != db::DatasetState::Edit)
        return false;
    Q_PedidoFrete->post();
    return true;
}

} // namespace korva

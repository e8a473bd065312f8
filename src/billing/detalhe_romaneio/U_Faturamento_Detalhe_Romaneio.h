/*
 * Declares the state and the handlers of the screen that closes a load list, plus a small
 * calculator for the ICMS retained on freight. Rows are held in db::Query members and reach the
 * bound edits and grids through ui::DataSource members; dataset handlers carry the name of the
 * dataset followed by its event. Manual and automatic freight have separate datasets and grids,
 * and FreteAutomatico() tells which way applies. Setup is split into functions that create
 * datasets, create controls and connect events, an order that matters because bindings need their
 * datasets and connections need their controls. Flags kept as members are shared between handlers.
 */
#pragma once

#include "framework/C_DetailGrid2.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

// Forward declarations are enough here because the class holds these types by pointer. A source
// file that calls their methods has to include the real headers itself.
class QCheckBox;
class QPushButton;
class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

namespace db {
// Used below through pointers and references alone, so including this header does not pull in the
// database layer.
class Dataset;
class Query;
} // namespace db
namespace ui {
class DataSource;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class SpeedButton;
} // namespace ui

// The ICMS retained on the freight of one order of the manual grid.
class TPedidoFrete {
public:
    // The inputs start at zero and have to be filled before the calculation. By the rounding rule
    // stated below, a base of 150.50 at 1 percent is exactly 1.505, a tie that goes to the even
    // cent 1.50, while 151.50 gives 1.515 and goes to 1.52.
    double FSeqPedido = 0, FBase = 0, FAliquota = 0, FCFOP = 0;
    int FIndexGrid = 0;
    // The retained value (rate percent of the base, to the cent, ties to the
    // even cent); with pGravar the order's retention columns are written too.
    double CalcularManualRetencaoICMSFrete(bool pGravar);
};

// The closing screen of a load list: shipped quantities and weights, the
// customer's credit, the weight and warehouse files, the transport data and
// the closing that releases the load list for invoicing. Its main table is
// the invoicing screen's Q_Romaneio.
class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The constructor is explicit, so a QWidget pointer is not turned into a screen by an implicit
    // conversion. When a parent is given, Qt's object tree deletes the screen along with it.
    explicit TF_Faturamento_Detalhe_Romaneio(QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio() override;

    // ---- members ----
    bool v_pedido_exportacao = false;
    // A QVariant can hold no value at all, so "not read yet" stays distinct from a stored zero or
    // an empty text. Test for that state before converting, because a conversion to a number would
    // turn it into 0.
    QVariant vUtilizaLimiteCreditoRpl;
    // Starts null, so check it before use. TPedidoFrete is not a QObject and takes no parent,
    // which means Qt will not free it; the code that allocates it must also delete it.
    TPedidoFrete* cPedidoFrete = nullptr;
    bool vReterICMSFrete = false;
    QVariant oldRateioFreteManual;
    QString MASK_CNPJ;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    QString vRamoAtividade;
    QString usuario;
    double vCodigoVeiculoOld = 0;
    int vCodigoModalidadeFrete = 0;
    bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
         vPermiteAlterarDespAdic = false;
    // The pause between tries of the credit history; tests replace it.
    std::function<void(int ms)> Espera;
    // The folder of the weight files (installation setting, default the
    // system's temporary folder).
    QString PastaArquivosPeso() const;
    // The edit masks of the load list's fields (plates, container).
    QMap<QString, QString> MascarasCampos;

    // ---- datasets ----
    db::Query *Q_Parametros, *Q_ParametrosExportacao, *Q_PermissaoFuncionario, *Q_UF, *Q_ModalidadePadrao,
        *Q_TIpoOperacaoTransportadora;
    // The dataset and control pointers from here down to the transport page members have no
    // initializer. Until the creation functions assign them they hold indeterminate values, so
    // comparing one with nullptr does not tell whether it was created.
    db::Query *Q_Pesagem, *Q_PesoBruto, *Q_Container, *Q_ImportaItensPedido;
    db::Query *Q_Item_Pedido, *Q_TotalItem;
    // Q_CreditoCliente and Q_Credito_Cliente are two different queries whose names differ by one
    // underscore. The one with the underscore has the data source DS_Credito_Cliente and the
    // AfterOpen handler below.
    db::Query *Q_CreditoCliente, *Q_CreditoClienteRPL, *Q_Credito_Cliente, *Q_Categoria, *Q_Cliente, *Q_Pedidos_Dia;
    db::Query *Q_Pedidos, *Q_ItemPedido, *Q_Produto;
    db::Query *Q_Romaneio, *Q_LayoutRetornoArmazenagem, *Q_TempRemessaArmazem, *Q_Inconsistencias,
        *Q_InconsistenciasObrigatorias;
    db::Query *Q_ItensSemLeitorTolvereda, *Q_TotalItensTolvereda, *Q_VerificaItensSemLeitorTolvereda, *Q_Pedido;
    // Freight.
    db::Query *Q_PedidoFrete, *Q_FretePedidoAutomatico, *Q_ValoresTelaAutomatico, *Q_Distancia_km, *Q_ValorFrete,
        *Q_VerificaTipoTabelaFrete, *Q_Funcionario;
    // The first source belongs to the manual grid's orders and the second to the automatic ones.
    // Keep the pairs apart when binding, since both kinds of freight have their own AfterOpen,
    // AfterPost and AfterScroll handlers.
    ui::DataSource *DS_PedidoFrete, *DS_FretePedidoAutomatico;
    // Certificates.
    db::Query* Q_Certificado;
    ui::DataSource* DS_Certificado;
    ui::SpeedButton *btn_Adiciona, *btn_excluir;
    ui::DBGrid* DBGrid2;
    // Tolls and freight payment.
    db::Query *Q_CteValePedagio, *Q_PagamentoFrete;
    ui::DataSource *DS_CteValePedagio, *DS_PagamentoFrete;
    ui::DataSource *DS_Item_Pedido, *DS_TotalItem, *DS_Credito_Cliente, *DS_ItensSemLeitorTolvereda,
        *DS_TotalItensTolvereda, *DS_Inconsistencias;

    // ---- controls ----
    ui::SpeedButton *b_ImportaPesos, *b_CalcularFrete, *b_FecharFrete, *btnEncerrar;
    QTabWidget* pgc_dados_gerais;
    QWidget *TBS_dados_gerais, *TBS_frete;
    QFrame *Panel1, *Panel2, *Panel5, *pnlTransportadora, *pnlDadosEsquerda, *pnlPlaca, *pnlSetorEntrega;
    // The prefixes mislead for two of these: cxDBTimeEdit1 and cmbUF are ui::DBEdit like the
    // others, so they offer neither time editing nor a drop-down list by their type.
    ui::DBEdit *DBEdit2, *edtPedidoCTe, *edtTipoOperacao, *DBEdit15, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2,
        *DBEdit13, *DBEdit6, *cxDBTimeEdit1, *DBEditCarregamento, *DBEditCertificado, *DBEditPlaca, *cmbUF,
        *DBEditCarreta, *DBEditCarreta2, *DBEditSeloNumero, *DBEditSeloDigito, *DBEditSeloSerie, *DBEditGancho,
        *DBEditPallet, *DBEditContainer, *DBEditLacreAgencia, *DBEditLacreNavio, *DBEditLacreInspecao,
        *edtModalidade;
    ui::SpeedButton *b_transportadora, *btnPesquisaPedidoCTe, *b_setor_entrega, *b_veiculo, *b_motorista,
        *b_entregador, *b_entregador2, *btn_pesagem;
    QLabel *lblTipoOperacao, *lblCarregamento, *lblSeloFiscal, *lblSerie, *lblStatus, *lblLimitePedido;
    QGroupBox* GroupBox4;
    // Both arrays have six labels, with valid indexes 0 to 5, so one loop can fill the customer's
    // and the network's figures side by side. Changing the size of one means changing the other
    // and any such loop.
    QLabel *lblCreditoCliente[6], *lblCreditoRede[6];
    QCheckBox* CheckBox1;
    QTabWidget* PageControl1;
    QWidget *TabPedidoSemLeitor, *TabPedidoSemLeitorTolvereda, *TabSheet2, *TabSheet3, *TabFreteAutomatico,
        *TabExpedicaoArmazem, *tbsTransporte, *tabRemessaFormacaoLote;
    ui::DBGrid *grdFamiliaGrupoDBTableView1, *dbgItensSemLeitorTolvereda, *grdInconsistencias;
    ui::SpeedButton *btnObterPeso;
    // Freight tab.
    ui::DBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtCapacidadeVeiculo,
        *edtDespesaAdicional;
    ui::DBCheckBox* chkPagarEntrega;
    QLabel *LbValorFrete, *lblTotalFrete, *lblDistanciaKm, *lblValorEntrega;
    ui::SpeedButton* b_AlterarFrete;
    QFrame* pnlFrete;
    // cxGrid1DBTableView1 is the grid whose retention cells have the Validate handlers declared
    // further down. Its name is built into theirs, so renaming the grid without them would break
    // the link a reader relies on.
    ui::DBGrid *cxGrid1DBTableView1, *cxGridDBTableView1;
    // Transport page: tolls and freight payment.
    QTabWidget* pgcTransporte;
    QWidget *tbsValePedagio, *tbsPagamentoFrete;
    ui::DBGrid *grdValePedagioDBTV, *CXG_PagamentoFreteDBTV;
    ui::SpeedButton *btnInserirValePedagio, *btnAlterarValePedagio, *btnExcluirValePedagio, *B_AddPagFrete,
        *B_ModPagFrete, *B_ExcluiPagFrete;
    QLabel* lblValorTotal;
    // Warehouse page.
    QTabWidget* pgcArmazem;
    QWidget *TabPedidosArmazem, *TabInconsistencias;
    ui::SpeedButton *B_importar, *B_Detalhes, *SpeedButton1;
    ui::DBEdit* DBEditNotaRetorno;

    // ---- handlers of the screen ----
    void FormShow(QObject* Sender) override;
    // Action is passed by reference so that the handler can veto the closing: setting it to
    // TCloseAction::caNone keeps the window open, as the freight payment dialog does when its sums
    // disagree.
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void Grava() override;
    void PageControl1Change(QObject* Sender);
    void pgc_dados_geraisChange(QObject* Sender);
    void cxGrid1Enter(QObject* Sender);
    void cxGrid1Exit(QObject* Sender);

    // Items, quantities and credit.
    void Q_Item_PedidoAfterOpen(db::Dataset& DataSet);
    void Q_Item_PedidoAfterInsert(db::Dataset& DataSet);
    void Q_Item_PedidoBeforePost(db::Dataset& DataSet);
    void Q_Item_PedidoAfterPost(db::Dataset& DataSet);
    void Q_Item_PedidoAfterScroll(db::Dataset& DataSet);
    void Q_Credito_ClienteAfterOpen(db::Dataset& DataSet);
    void Q_TotalItemAfterOpen(db::Dataset& DataSet);
    // "Em Falta" changed to NovoValor.
    void grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(const QVariant& NovoValor);
    void btnObterPesoClick(QObject* Sender);
    // Takes the pending value as an argument instead of reading it from the screen, so the caller
    // can test an amount before it is stored.
    bool UltrapassouLimiteDia(double valorPendente);
    bool UltrapassouLimitePedido(double valorPendente);

    // Simplified grid.
    void Q_ItensSemLeitorTolveredaAfterOpen(db::Dataset& DataSet);
    void Q_ItensSemLeitorTolveredaBeforeInsert(db::Dataset& DataSet);
    void Q_ItensSemLeitorTolveredaBeforePost(db::Dataset& DataSet);
    void Q_ItensSemLeitorTolveredaAfterPost(db::Dataset& DataSet);
    void Q_TotalItensTolveredaAfterOpen(db::Dataset& DataSet);

    // Files.
    void b_ImportaPesosClick(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void B_importarClick(QObject* Sender);
    void B_DetalhesClick(QObject* Sender);

    // Closing and reopening.
    void btnEncerrarClick(QObject* Sender);

    // Freight.
    void CalculaFrete();
    void validarFreteContainer(bool recalcularTotal);
    void AtualizaValoresTela();
    void HabilitaBotoesFrete();
    void CarregaPedidoFreteGrid();
    void b_CalcularFreteClick(QObject* Sender);
    void b_FecharFreteClick(QObject* Sender);
    void b_AlterarFreteClick(QObject* Sender);
    void DBEdit101Exit(QObject* Sender);
    void Q_PedidoFreteAfterOpen(db::Dataset& DataSet);
    void Q_PedidoFreteBeforePost(db::Dataset& DataSet);
    void Q_PedidoFreteAfterPost(db::Dataset& DataSet);
    void Q_PedidoFreteAfterScroll(db::Dataset& DataSet);
    void Q_FretePedidoAutomaticoAfterOpen(db::Dataset& DataSet);
    void Q_FretePedidoAutomaticoAfterPost(db::Dataset& DataSet);
    void Q_FretePedidoAutomaticoAfterScroll(db::Dataset& DataSet);
    // A typed retention base or rate of the manual grid's current row
    // (nullopt: the cell left empty).
    void cxGrid1DBTableView1FRETE_BASE_ICMS_RETENCAOPropertiesValidate(const QVariant& Valor);
    void cxGrid1DBTableView1FRETE_ALIQUOTA_ICMS_RETENCAOPropertiesValidate(const QVariant& Valor);
    void cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesValidate(const QVariant& Valor);
    void cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesButtonClick(QObject* Sender);
    void cxGrid1DBTableView1EditChanged();
    // Whether the freight is computed by the carrier's table.
    bool FreteAutomatico() const;

    // Certificates.
    void btn_AdicionaClick(QObject* Sender);
    void btn_excluirClick(QObject* Sender);
    void DBGrid2ColExit(QObject* Sender);
    void Q_CertificadoAfterInsert(db::Dataset& DataSet);
    void Q_CertificadoBeforePost(db::Dataset& DataSet);
    void Q_CertificadoAfterPost(db::Dataset& DataSet);

    // Tolls and freight payment.
    void btnInserirValePedagioClick(QObject* Sender);
    void btnAlterarValePedagioClick(QObject* Sender);
    void btnExcluirValePedagioClick(QObject* Sender);
    void grdValePedagioDBTVDblClick(QObject* Sender);
    void B_AddPagFreteClick(QObject* Sender);
    void B_ModPagFreteClick(QObject* Sender);
    void B_ExcluiPagFreteClick(QObject* Sender);
    void CXG_PagamentoFreteDBTVDblClick(QObject* Sender);
    void Q_CteValePedagioBeforeOpen(db::Dataset& DataSet);
    void Q_CteValePedagioAfterOpen(db::Dataset& DataSet);
    void Q_CteValePedagioAfterInsert(db::Dataset& DataSet);
    void Q_CteValePedagioBeforePost(db::Dataset& DataSet);
    void Q_PagamentoFreteBeforeOpen(db::Dataset& DataSet);
    void Q_PagamentoFreteAfterOpen(db::Dataset& DataSet);
    void Q_PagamentoFreteAfterInsert(db::Dataset& DataSet);
    void Q_PagamentoFreteBeforePost(db::Dataset& DataSet);
    void Q_PagamentoFreteBeforeDelete(db::Dataset& DataSet);
    // Components and term installments are rows of their own tables, tied to the payment by
    // ID_ROMANEIO_PAGAMENTO_FRETE. The id is passed by value, so the call does not depend on the
    // payment dataset staying on the same row.
    void ExcluiDetalhesPagamentoFrete(double IdPagamentoFrete);

    // ---- header lookups and the transport page ----
    // The carrier's exit: its name, the CT-e order and the transport page.
    void DBEdit2Exit(QObject* Sender);
    bool TransportadoraGeraMDFe(double Empresa, double Transportadora);
    void b_transportadoraClick(QObject* Sender);
    void b_motoristaClick(QObject* Sender);
    void b_entregadorClick(QObject* Sender);
    void b_entregador2Click(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBE_Entregador2Exit(QObject* Sender);
    void ExibePedidoCTe(bool v);
    void DBEdit13Exit(QObject* Sender);
    void PadroesTransporte();
    void btnPesquisaPedidoCTeClick(QObject* Sender);
    void edtPedidoCTeExit(QObject* Sender);
    void b_veiculoClick(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void b_setor_entregaClick(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void btn_pesagemClick(QObject* Sender);
    void cmbUFExit(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void DBEditNotaRetornoExit(QObject* Sender);
    void B_ProdPredominanteClick(QObject* Sender);
    void DBEProdPredominanteExit(QObject* Sender);
    void B_CEPInicialClick(QObject* Sender);
    void B_CEPFinalClick(QObject* Sender);
    void DBE_CEPInicialExit(QObject* Sender);
    void DBE_CEPFinalExit(QObject* Sender);
    QString NCMProduto(const QString& Codigo);
    void MostraProdutoPredominante(const QString& Codigo);
    QString CodigoBarrasProduto(const QString& Codigo, double Empresa);
    // Transport page: predominant product, cargo type and postal codes.
    db::Query* Q_TipoCarga = nullptr;
    // From here on the pointers of the transport page start null, unlike the datasets and controls
    // declared above, so code that may run before the page is built can test them first.
    ui::DataSource* DS_TipoCarga = nullptr;
    QFrame* pnlDadosTransporte = nullptr;
    ui::DBEdit *DBEProdPredominante = nullptr, *DBEDescProdPredominante = nullptr, *DBE_CEPInicial = nullptr,
               *DBE_CEPFinal = nullptr;
    ui::SpeedButton *B_ProdPredominante = nullptr, *B_CEPInicial = nullptr, *B_CEPFinal = nullptr;
    ui::DBLookupComboBox* cmbTipoCarga = nullptr;
    QLabel *LBL_NCM = nullptr, *LBL_GTIN = nullptr;

    // Lot-formation remittances and the warehouse's lots.
    void ConfiguraRemessaFormacaoLote();
    void btnInserirRemessaFormacaoLoteClick(QObject* Sender);
    void btnExcluirRemessaFormacaoLoteClick(QObject* Sender);
    // Null until the lot page is built, as are its data source, grid and buttons; handlers that
    // can run earlier must check for that.
    db::Query* Q_ItemPedidoExportacao = nullptr;
    ui::DataSource* DS_ItemPedidoExportacao = nullptr;
    ui::DBGrid* grdRemessaFormacao = nullptr;
    ui::SpeedButton *btnInserirRemessaFormacaoLote = nullptr, *btnExcluirRemessaFormacaoLote = nullptr;

protected:
    // The key comes by reference, so an override can replace or swallow it before the control sees
    // it, and a change made here affects what the user's keystroke does.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    // Qt calls this just for objects on which the filter was installed. Returning true stops the
    // event from reaching the watched object, so events of no interest must go on to the base
    // class or return false.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three steps have to run in this order: data sources need existing queries, bound
    // controls need data sources, and event connections need both. The certificate, payment and
    // freight sections below are split in the same way.
    void criaDatasets();
    void criaControles();
    void ligaEventos();
    db::Query* consulta(const char* nome, const QString& sql);

    QString MascaraPlaca(const QString& UF);
    void BloqueiaPorLacre(const QString& Lacre);
    void BloqueiaPorNotas();
    // "Qtde. Ganchos" and "Qtde. Pallet" typed only with the user's rights read at show.
    void AplicaPermissaoGanchoPallet();
    // Both rights start as false, so before the user's rights are read the answer is that the
    // fields may not be typed in.
    bool permiteGancho = false, permitePallet = false;
    void AjustaAlturaTela();
    void ConfiguraTipoOperacao();
    void PreencheItensImportados();
    void AtualizaEstadoImportacao();
    void AplicaEdicaoItens();
    void AplicaMascaraPlacas(const QString& Mascara);

    // Items and credit.
    void AbreCreditoCliente();
    bool UltrapassouLimiteCredito(double valorPendente);
    void ExibeLimitesRede();
    void RecalculaTotalPedido();
    void RecalculaPesoBruto();
    void AbreTotalItem();
    void ObtemPesoPesagem();
    // The number of decimal places comes first and the value second. Swapped arguments still
    // compile, because a double converts to int implicitly: (2.75, 2) would ask for the value 2 at
    // 2 places. Being static, it depends on no state of the screen.
    static double ArredondaCasas(int Casas, double Valor);
    QString TipoLimiteCliente();
    void LegendaLimite(const QString& Tipo);
    double LimitePedido();

    // Simplified grid.
    void ReabreItensSemLeitorTolvereda();
    void RepostaItensSemLeitorTolvereda();
    void FormataQuantidadePedido();

    // Closing.
    void Encerra();
    void Reabre();
    void ConfereItemEncerramento();

    // Warehouse file.
    void ImportaArquivoArmazem();

    void ligaEventosTransporte();
    void criaControlesTransporte();
    void TripulacaoPadrao(double Veiculo);
    // Receives both the field name and its edit, which lets one routine serve the initial and the
    // final postal code.
    void saidaCep(const char* Campo, ui::DBEdit* Edit);
    void criaControlesRemessa();
    void AbreRemessasFormacaoLote();

    // Certificates.
    void criaDatasetsCertificado();
    void criaControlesCertificado();
    void ligaEventosCertificado();
    void AbreCertificados();
    void GravaCertificados();

    // Tolls and freight payment.
    void criaDatasetsPagamento();
    void criaControlesPagamento();
    void ligaEventosPagamento();
    void AbreTransporte();
    // Runs a dialog's entry point on a dataset of the transport page
    // (operacao: 0 new, 1 alter, 2 delete with question).
    void DialogoTransporte(bool pagamento, int operacao);

    // Freight.
    void criaDatasetsFrete();
    void criaControlesFrete();
    void ligaEventosFrete();
    void AbreFrete();
    void GravaRomaneioFrete();
    bool PermiteFechamentoFrete(const QString& Usuario);
    bool FreteFechado() const;
    void ReabreFretePedido();
    bool PostaFretePedido();
    void ReabreValorFrete();
    void MostraTotalFrete();
    void ReabreDistancia();
    void ReabreTabelaPreco();
    void MostraPesosFrete();
    void MostraCapacidadeVeiculo();
    void VisibilidadeColunasFrete(ui::DBGrid* Grade, db::Query& Grid);
    // The arguments are variants so that a cell left empty can be told from a typed zero;
    // converting them to double at the call would lose that difference.
    double RetencaoDigitada(const QVariant& Base, const QVariant& Aliquota);

    // The initializer sets this before the constructor's body runs, so an event that fires while
    // the controls are being built already finds it true. Code that tests it depends on it being
    // turned off once the screen is ready.
    bool m_criandoTela = true;
    bool m_loteEditavel = false;
};
// A declaration alone: exactly one source file must define the pointer, and code that uses it has
// to allow for the screen not existing.
extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

} // namespace korva

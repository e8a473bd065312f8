#pragma once

#include "edoc/U_eDoc_Manager.h"
#include "framework/C_DetailGrid2.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QComboBox;
class QLineEdit;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

class TemporizadorRelogio;
namespace db {
class Query;
}
namespace print {
class PageReport;
}
namespace ui {
class DBBandedTableView;
class DBTableView;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Anexos;
class TF_Nota_Entrada_Historico_Bem;
class TF_Nota_Entrada_Custo;
class TF_Nota_Entrada_Documentos;
class TF_Consulta_Divergencia_Detalhe_Novo;
class TF_Nota_Entrada_Impostos;
class TF_Nota_Entrada_Itens;
class TF_Nota_Entrada_Rateio_Frete;
class TF_Nota_Entrada_Novo;
class TF_Nota_Entrada_Ordens;
class TF_Nota_Entrada_OrdensGado;
class TF_Nota_Entrada_Invoices;
class TF_Nota_Entrada_Contrato;
class TF_Nota_Entrada_Boletins;
class TF_Nota_Entrada_Titulos;

// An XML mapping screen is creating the invoice: the screens ask nothing.
extern bool vNotaImportadaXML;

// The edit screen of one inbound invoice: the header of the list's current
// row (the list's query is its MainTable, so the header rules run whoever
// posts), its tabs, and the reclassification webhook of a close or reopen,
// posted inside the save's transaction.
class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Novo(TF_Nota_Entrada_Novo* lista);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    TF_Nota_Entrada_Novo* const Lista;

    db::Query* Q_Parametros;
    db::Query* Q_CartaFrete;
    db::Query* qryOrdCompAnimais;
    db::Query* Q_NumeroNFe;
    db::Query* Q_ContaContabil;
    db::Query* Q_EspecieSerie;
    // The invoice's payable titles (read for the identity lock).
    db::Query* Q_Titulo_Pagar;

    ui::SpeedButton* b_conferir_nota;
    ui::SpeedButton* btnProtocolo;
    QAction* N2;
    QAction* FecharNota1;
    QAction* N3;
    QAction* BaixarDivergncias1;
    QAction* ReabrirDivergncias1;
    QAction* N4;
    QAction* Protocolo1;

    QWidget* Panel1;
    QWidget* pnTopoEsquerdo;
    QWidget* pnTopoDireito;
    ui::DBEdit* DBEdit5; // company
    ui::SpeedButton* b_empresa;
    QLabel* Label1;      // "Fornecedor" / "Cliente"
    ui::DBEdit* DBEdit1; // supplier or customer code
    ui::DBEdit* DBEdtCNPJPessoa;
    QLabel* lblRazaoSocial;
    ui::DBEdit* DBEdit28; // category
    ui::SpeedButton* b_categoria;
    QLabel* lblCategoria;
    QWidget* Panel25;
    ui::DBEdit* DBEdit_ChaveAcessoNFe;
    QLabel* imgChaveValidaSefaz;
    QLabel* LblResultadoSefaz;
    ui::SpeedButton* SBResultadoSefazErro;
    ui::SpeedButton* SBResultadoSefazOk;
    ui::SpeedButton* SBSinconizaSEFAZ;
    ui::SpeedButton* SBConsultaSEFAZ;
    QWidget* PnConsultaChaveAcesso;
    TemporizadorRelogio* TimerSefaz;
    db::Query* Q_ParametrosEDoc;
    ui::DBEdit* DBEdit31; // currency
    ui::SpeedButton* b_moeda;
    ui::DBEdit* DBEdtUF;
    ui::DBEdit* DBEdit2; // species
    ui::DBEdit* DBEdit3; // series
    ui::DBEdit* DBEdtModeloDocumento;
    ui::DBDateEdit* dbDataEmissao;
    ui::DBDateEdit* DBDateEdit1; // entry date
    QWidget* panel_propriedade;
    ui::DBEdit* DBEdit4;  // NOTA_ENTRADA
    ui::DBEdit* DBEdit25; // DOCUMENTO
    ui::DBEdit* DBEdit30; // NUMERO_COMPLEMENTO
    QLabel* Label29;
    ui::DBEdit* dbNFOrigem;
    ui::DBEdit* dbSerieOrigem;
    ui::DBEdit* DBEdit27; // VALOR_IPI

    QWidget* PnRecepcao;
    QGroupBox* grbContratoDespesas;
    QWidget* PnlContaCorrente;
    QWidget* Pnl_FechamentoComissaEntidade;
    QLabel* Lb_ComissaoEntidade;
    QGroupBox* gbCartaFrete;
    QGroupBox* GroupBox6;
    QGroupBox* GRB_RegraFinanceira;
    QGroupBox* groupOrdemCompraAnimais;
    QGroupBox* GroupBox1;
    QWidget* panel_Solicitante;
    QGroupBox* gbOrdemAbastecimento;
    QGroupBox* GroupBox5;
    QLabel* lblSituacao;
    ui::SpeedButton* SpeedButton8;
    ui::SpeedButton* SpeedButton9;

    QWidget* pnlPageControl2;
    QTabWidget* PageControl2;
    QWidget* tbsTransporte;
    QWidget* tbsContabil;
    QWidget* tbsEnergia;
    QTabWidget* PageControl1;
    QWidget* TabSheetItens;
    // The items tab: Q_Item_Entrada, its grid and its rules.
    TF_Nota_Entrada_Itens* Itens = nullptr;
    db::Query* Q_Item_Entrada = nullptr;
    QWidget* TabSheetImpostos;
    // The taxes tab's ICMS/IPI group: Q_Grid_Tributacao, the CFOP combo, "Processar".
    TF_Nota_Entrada_Impostos* Impostos = nullptr;
    db::Query* Q_Grid_Tributacao = nullptr;
    QWidget* TabSheetFrete;
    // The freight tab: the goods invoices of a freight invoice (Q_Frete_Nota).
    TF_Nota_Entrada_Rateio_Frete* RateioFrete = nullptr;
    db::Query* Q_Frete_Nota = nullptr;
    QWidget* TabSheetCusto;
    QGroupBox* GrCusto;
    // The financial distribution of GrCusto and the "Contábil" tab's fields.
    TF_Nota_Entrada_Custo* Custo = nullptr;
    QGroupBox* GrTitulo;
    QGroupBox* GrIcmsIpi;
    QWidget* TabSheetEquipamento;
    // The equipment-history tab (Q_HistoricoEquip).
    TF_Nota_Entrada_Historico_Bem* HistoricoBem = nullptr;
    db::Query* Q_HistoricoEquip = nullptr;
    QWidget* TabInvoice;
    QWidget* tsDocumentosRelacionados;
    // The documents the invoice refers to, and the origin invoice's search.
    TF_Nota_Entrada_Documentos* Documentos = nullptr;
    QWidget* tabAnexos;
    // The attachments tab (Q_NotaEntradaAnexos).
    TF_Nota_Entrada_Anexos* Anexos = nullptr;
    db::Query* Q_NotaEntradaAnexos = nullptr;
    QWidget* TabSheetConferencia;
    QTabWidget* pgcConferencia;
    QWidget* tbsDivergenciaNota;
    QWidget* tbsDivergenciaCompra;
    QWidget* tbsDivergenciaResolvida;
    ui::SpeedButton* b_EnviarAnalise;
    ui::SpeedButton* b_baixar;
    ui::SpeedButton* b_reabrir;
    QWidget* pnDistribuicaoFinanceiraTopo;
    QLabel* L_Empenho;
    QWidget* pnBottom;
    ui::DBEdit* DBEdit7; // TOTAL_PRODUTOS
    ui::DBEdit* DBEditValorTotal;
    QWidget* PnlPeso;

    // State of the form; the public ones are read by other screens.
    QString Tipo_Operacao = QStringLiteral("N");
    QString EnviaWebHooks = QStringLiteral("N");
    int v_credito_icms_ativo_permanente = 0;
    bool nao_gravou_detalhe = false;
    bool V_Carrega_CPF_CNPJ = false;
    bool vSelecao = false;
    int v_larguracoluna = 193;
    QString vCGCFornecedorold;
    double codigo_fornecedor_pesquisa_lupa = 0;
    double v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
    QString v_codigo_modelo_documento_old;
    double v_sequencial_categoria_entrada_old = 0;
    double new_despesas_acessorias = 0, old_despesas_acessorias = 0, new_total_produtos = 0, old_total_produtos = 0,
           new_descontos = 0, old_descontos = 0;
    double numero_antigo = 0;
    int GERAR_ITEM_ENTRADA = 0;
    int solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0, obriga_ordem_compra = 0, contrato_despesa = 0,
        utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false,
         valida_ordem_compra_animais = false;
    int utiliza_workflow = 0, plano_contas_unificado = 0;
    int quebraPeso = 0, utilizaQuantidadeCaixa = 0, vNFE_Produtor_Rural = 0, auxT = 0, tamanho_form = 0;
    QString flag, InsereDataVencimentoTitulo;
    // The "Ordem Compra" group and the financial tab's payable titles.
    TF_Nota_Entrada_Ordens* Ordens = nullptr;
    TF_Nota_Entrada_Titulos* Titulos = nullptr;
    // The cattle purchase orders and the fuel orders of their categories.
    TF_Nota_Entrada_OrdensGado* OrdensGado = nullptr;
    // The export invoices of "Invoices" (Q_NotaEntradaInvoice).
    TF_Nota_Entrada_Invoices* Invoices = nullptr;
    // The expense contract's parcel and the purchase closings of the header.
    TF_Nota_Entrada_Contrato* Contrato = nullptr;
    // The return bulletins the invoice takes (Q_BO) and the return's financial rule.
    TF_Nota_Entrada_Boletins* Boletins = nullptr;
    void controlaBotoesTitulosPagar();
    void view_Titulo_PagarDblClick(QObject* Sender);
    bool Valida_GeracaoTitPagar_ImpostosRetidos(double SequencialNotaEntrada);
    // The supplier's settled advances offered for the invoice's due dates.
    void AdicionaAdiantamentos();
    void abreTitulosPagar();
    QString ErroChaveAcessoSefaz = QStringLiteral("N"), v_ChaveAcessoNfe;
    int SincronizaTecnoSpeed = 0;
    QString ServerURL;
    // The document manager's account as ConfiguraConexaoManager read it.
    TConfiguracaoManager ConexaoManager;
    double SequenceNotaEntradaImportacao = 0;

    void FormShow(QObject* Sender) override;
    void NotificaReclassificacao(bool Exclusao);
    QVariant Observacao_Imposto(double Codigo_empresa, double Tipo_Tributacao, double Tipo_Imposto, double cfop);
    void HabilitaFornecedorOuCliente(int Devolucao);
    void verifica_conta_contabil(double codigo_empenho);
    QString retornaSituacaoNfe(double sequencial_nota);
    bool validar_emissao_compra(double sequencial_categoria);
    void ExibeChaveAcesso();
    // The screen's state by the invoice's situation and import: Ativa for an
    // invoice that may be typed.
    void ativaDesativaTela(bool Ativa);
    // Locks the invoice's identity fields once it has items or titles.
    void habilitaDesabilitaCampos();
    // The transport tab's fields of a freight document by its category.
    void ConfiguraTransporte();
    void HabilitaTransporte();
    void DesabilitaTransporte();
    db::Query* Q_ModalidadeFrete = nullptr;
    db::Query* Q_ModalidadeTransporte = nullptr;
    ui::DataSource* DS_ModalidadeFrete = nullptr;
    QWidget* PnlTransporte = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Pn_ModalidadeFrete = nullptr;
    QWidget* Pn_ModalidadeTransporte = nullptr;
    QLabel* Label17 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr; // TIPO_FRETE
    // The steps of a tab change, in their order.
    void PageControl1Change(QObject* Sender);
    // Tab change: the items tab's reload and generation, the entry date of a new invoice.
    void abaItensAtivada();
    void geraItensDasOrdens();
    void dataEntradaPelosTitulos();

    // The typed NF-e key checked at SEFAZ (src/inbound/sefaz/).
    bool ConsultaChaveSefazAtiva();
    void ExibeConsultaSefaz();
    void ConfiguraConexaoManager();
    void VerificaChaveSefaz();
    void SincronizaSefaz();
    void SBConsultaSEFAZClick(QObject* Sender);
    void SBSinconizaSEFAZClick(QObject* Sender);
    void TimerSefazTimer(QObject* Sender);
    void DBEdit_ChaveAcessoNFeExit(QObject* Sender);

    // The header's category, party, company and codes (src/inbound/detail/cabecalho/).
    ui::SpeedButton* b_fornecedor = nullptr;
    ui::DBEdit* DBEdit32 = nullptr; // rural property
    ui::SpeedButton* b_propriedade = nullptr;
    QLabel* DBText15 = nullptr;
    ui::DBEdit* DBEdit16 = nullptr; // physical reception
    ui::SpeedButton* SpeedButton7 = nullptr;
    ui::DBEdit* DBEdit11 = nullptr; // requester
    ui::SpeedButton* b_solicitante = nullptr;
    QLabel* DBText_Solicitante = nullptr;
    QLabel* Label16 = nullptr;
    ui::DBEdit* DBEdit13 = nullptr; // carrier
    ui::SpeedButton* b_transportadora = nullptr;
    QLabel* DBText18 = nullptr;
    QLabel* Label20 = nullptr;
    ui::DBEdit* DBEdit17 = nullptr; // transport modality
    ui::SpeedButton* b_modalidade = nullptr;
    QLabel* DBText19 = nullptr;
    QLabel* Label18 = nullptr;
    ui::DBEdit* DBEdit14 = nullptr; // plate
    ui::DBEdit* DBEdit15 = nullptr; // plate's state
    ui::DBEdit* DBContaCorrente = nullptr; // sales-commission closing
    ui::SpeedButton* SbtContaCorrente = nullptr;
    QComboBox* cbCampoPesq = nullptr; // the items' search: field
    QLineEdit* edtPesq = nullptr;     // and text
    QLabel* LblNFOrigem = nullptr;
    QLabel* LblSerieComplemento = nullptr;
    bool v_atualiza_boletim = false, v_nf_importacao_cat108 = false;
    double NFE_transferenciaICMS = 0, NFeEstorno = 0;
    int vInformarQtdeAuxMovEstoque = 0, Estoque = 0;
    // The category's NOTA_COMPLEMENTO: whether the invoice names its origin.
    int categoriaNotaComplemento = 0;
    QVariant categoriaNotaComplementoDe; // the category the flag was read for
    QWidget* ctrl = nullptr;
    double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
    void SetsolicitarBoletimOcorrencia(double Value) { FsolicitarBoletimOcorrencia = Value; }

    void HabilitaPropriedadeRural(bool Habilita);
    void VerificaPropriedadeFornecedor();
    void VerificaPropriedadeCliente();
    void VerificaPropriedadeRural();
    bool ExibeRegraFinanceira();
    void AtualizaTransportadoraCTe();
    void ExibeCamposTransparentes();
    void ExibePlacaVeiculo(bool Exibe);
    void EscolheFornecedorCNPJ(const QString& CNPJ, QVariant& Codigo, QVariant& UF, QVariant& RazaoSocial);
    // Another workstation took the number the screen showed: the save's own.
    QString avisoNumeroNota;
    void Grava() override;

    // Closing and reopening, divergences and their write-off, saving, new and
    // closing the screen, the payment protocol (src/inbound/detail/fechamento/).
    void b_conferir_notaClick(QObject* Sender);
    bool VerificaInventario(const QString& Acao);
    static QString ExtraiSituacao(const QString& Texto);
    void Verifica_Divergencia();
    void b_baixarClick(QObject* Sender);
    void verificaAdvertencia();
    void verificaAdvertenciaObrigatoria();
    void verificaWorkflow();
    void b_reabrirClick(QObject* Sender);
    void verificaDivergenciaRateioItem();
    void ValidaRegraFinanceira();
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void Valor_Total(QObject* Sender);
    void MarcaTodosItens(int Marca);
    ui::SpeedButton* b_MarcarTodos = nullptr;
    ui::SpeedButton* b_DesmarcarTodos = nullptr;
    void VencimentoSugerido(int Origem, QString& Vencimento);
    void btnProtocoloClick(QObject* Sender);
    static QString SqlProtocolo();
    TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;
    db::Query* Q_Compra = nullptr;
    ui::DataSource* DS_Compra = nullptr;
    ui::DBTableView* view_Conferencia = nullptr;
    db::Query* Q_Divergencias = nullptr;
    db::Query* Q_PermissaoBaixarDivergencias = nullptr;
    db::Query* qryWorkflow = nullptr;
    ui::DataSource* dsWorkflow = nullptr;
    db::Query* Q_Protocolo = nullptr;
    QWidget* Panel36 = nullptr;
    QWidget* pnlWorkflow = nullptr;
    // The conference tab's physical reception and the purchasing console's sub-tabs.
    QGroupBox* grpRecepcaoFisica = nullptr;
    ui::DBBandedTableView* view_RecepcaoFisica = nullptr;
    db::Query* Q_DivergenciaRecepcaoFisica = nullptr;
    db::Query* Q_DivergenciaRecepcaoFisicaDet = nullptr;
    ui::DBTableView* view_DivergenciaCompra = nullptr;
    db::Query* Q_DivergenciaCompra = nullptr;
    ui::DBBandedTableView* view_ItensOcorrencias = nullptr;
    db::Query* Q_ItensOcorencias = nullptr;
    bool existemItensCompostos();
    void TabSheetConferenciaShow(QObject* Sender);
    void pgcConferenciaChange(QObject* Sender);
    // Sending the divergences to the console's analysis.
    void b_EnviarAnaliseClick(QObject* Sender);
    void HabilitaTelaAnalise(bool Habilita);
    void RecarregaNota();
    ui::DBEdit* DBEdit6 = nullptr;  // FRETE
    ui::DBEdit* DBEdit26 = nullptr; // SUBSTITUICAO_ICMS
    ui::DBEdit* DBEdit29 = nullptr; // VALOR_SERVICO
    QString Usuario, Log_Korva;
    QVariant valor_total_invoice;
    // Composite rows of the invoice's items, each with its stock account.
    bool possuiItemEntradaComposto(double SequencialNotaEntrada);
    // The energy tab of utility bills.
    QWidget* pnlNotaEnergiaEletrica = nullptr;
    db::Query* qryGrupoTensao = nullptr;
    db::Query* qryTipoLigacao = nullptr;
    ui::DBLookupComboBox* cmbGrupoTensao = nullptr;
    ui::DBLookupComboBox* cmbTipoLigacao = nullptr;
    void montaEnergia();
    void ExibeAbaEnergia();
    // The transport tab's volumes, shown for an imported or reversal category.
    QWidget* PnlQuantVol = nullptr;
    ui::DBEdit* DBEdit12 = nullptr; // QUANTIDADE_VOLUMES
    ui::DBEdit* DBEdit18 = nullptr; // ESPECIE_VOLUMES
    void montaVolumes();
    // The freight's origin and destination cities, on the transport tab.
    ui::DBEdit* DBEdit19 = nullptr; // ORIGEM_FRETE
    ui::DBEdit* DBEdit22 = nullptr; // DESTINO_FRETE
    ui::SpeedButton* btnCidadeOrigem = nullptr;
    ui::SpeedButton* btnCidadeDestino = nullptr;
    QLabel* DBText3 = nullptr;  // CID_ORIG_DESC
    QLabel* DBText20 = nullptr; // CID_DEST_DESC
    void montaCidades();
    void btnCidadeOrigemClick(QObject* Sender);
    void btnCidadeDestinoClick(QObject* Sender);
    void DBEdit19Exit(QObject* Sender);
    void DBEdit22Exit(QObject* Sender);
    void cidadeEscolhida(ui::DBEdit* edit, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*));
    void descreveCidade(const char* campo, const char* descricao);
    // A freight category's destination state atop the financial tab, and the
    // transport panel's carrier and modality fields by the category.
    db::Query* Q_UF = nullptr;
    ui::DataSource* DS_UF = nullptr;
    QLabel* Label63 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr; // UF_DESTINO
    void montaUFDestino();
    void exibeUFDestino(bool frete);
    void exibeCamposTransporte(bool frete);

private:
    void montaAnalise();
    QList<QPointer<QWidget>> desligadosAnalise; // what the analysis turned off
    double FsolicitarBoletimOcorrencia = 0;
    // The close's transaction shows the divergences after it ends.
    bool consultaDivergenciasAdiada = false;
    QVariant divergenciasPendentes;
    QString auditoriaPendente;
    void montaFechamento();
    void montaTotaisFechamento();
    void habilitaFechamento();
    void reabreConferencia();
    void montaRecepcaoFisica();
    void reabreRecepcaoFisica();
    void layoutConferencia();
    int usaConsoleDivergencia() const;
    bool recepcaoMaterial = false;
    void refrescaFechamento();
    void mostraDivergencias(const QVariant& chave);
    void aprovacaoTitulosReabertura();
    void conferePorOutro(const QVariant& chave, bool trava);
    int formaBaixarDivergencia();
    void revalida();
    bool possuiDivergencia(const char* tipo);
    void destravaWorkflow();
    void travaWorkflow();
    bool possuiOrdemCompraEntregue();
    void gravaAuditoriaPendente();
    void semNovaGravacao();
    void montaProtocolo(print::PageReport& r);
    void montaCabecalho();
    void ligaCabecalho();
    void b_categoriaClick(QObject* Sender);
    void b_fornecedorClick(QObject* Sender);
    void b_empresaClick(QObject* Sender);
    void b_propriedadeClick(QObject* Sender);
    void b_moedaClick(QObject* Sender);
    void b_solicitanteClick(QObject* Sender);
    void b_transportadoraClick(QObject* Sender);
    void b_modalidadeClick(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void DBEdtCNPJPessoaExit(QObject* Sender);
    void DBEdit1Enter(QObject* Sender);
    void DBEdit1Change(QObject* Sender);
    void DBEdit32Exit(QObject* Sender);
    void DBEdit31Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBEdit17Exit(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void SbtContaCorrenteClick(QObject* Sender);
    void cbCampoPesqChange(QObject* Sender);
    void edtPesqChange(QObject* Sender);
    void DBContaCorrenteExit(QObject* Sender);
    void saidaIdentidade(ui::DBEdit* deixado, QObject* Sender);
    void CarregaFornecedor();
    void CarregaCliente();
    void mostraRazaoSocial();
    bool modoCliente() const;
    QVariant proximoNumeroProprio();
    void exibeWorkflowEComissao();
    QVariant pesquisaAntiga(const QString& sql, int resultado, bool palavra);
    void escreveEscolha(ui::DBEdit* edit, const QVariant& valor, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*));
    void Q_EspecieSerieBeforeOpen();

    void FormCreate();
    void FormDestroy();
    void montaTela();
    void ligaEdicoes();
    void DBEdit28Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdtModeloDocumentoExit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void exibePageControlInferior();
    void montaConsultaSefaz();
    void ModeloExitSefaz();
    void reabre(db::Query& q, const char* parametro, const QVariant& valor);
    void montaTransporte();
    db::Query& Nota() const;
};
extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

} // namespace korva

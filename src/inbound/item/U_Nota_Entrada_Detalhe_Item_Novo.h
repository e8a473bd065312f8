#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QColor;
class QDialog;
class QLineEdit;
class QGroupBox;
class QLabel;
class QMoveEvent;
class QTabWidget;
class QComboBox;

namespace korva {

namespace db {
class Dataset;
class Query;
}
namespace ui {
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
class TF_Nota_Entrada_Item_Importacao;
class TF_Nota_Entrada_Item_Previdencia;
class TNumEdit;

// The screen of one inbound item: the current row of the detail's
// Q_Item_Entrada, laid out at every show by the invoice's situation and
// import, its category, the company's country and the configuration. One
// instance lives as long as its detail screen.
class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    // Regions.
    QWidget* Corpo;
    QWidget* pnlCodigo;
    QWidget* pnlValores;
    QWidget* Panel1;
    QGroupBox* GroupBox1; // "Tributação"
    QGroupBox* GroupBox2; // "Estoque"
    QTabWidget* PageControl4;
    QWidget* TSICMS;
    QWidget* TSICMSST;
    QWidget* TSIPI;
    QWidget* TSPISCOFINS;
    QWidget* TSISS;
    QWidget* TSIVA;
    QWidget* tbDifal;
    QWidget* TSPrevidencia;
    QTabWidget* PageControl1;
    QWidget* TabSheet2;       // "Distribuição Financeira"
    QWidget* TabLoteValidade; // "Lote Validade"
    QWidget* TabSheet1;       // "Patrimônio"
    QWidget* TS_Importacao;   // "Importação"

    // Material, warehouse and values.
    ui::DBEdit* DBEdit1; // CODIGO_MATERIAL
    ui::SpeedButton* b_fornecedor;
    QLabel* lblNomeMaterial;
    QWidget* pnlNotaSaida;
    QWidget* pnlFabricante;
    QLineEdit* Edit1; // the supplier's code of the material
    ui::DBCheckBox* cbTipoAplicacao;
    ui::DBMemo* DBMemo1; // DETALHES
    ui::DBEdit* DBEdit11; // CODIGO_ALMOXARIFADO
    ui::SpeedButton* b_almoxarifado;
    QLabel* Label23;
    ui::DBEdit* DBEdit19; // QUANTIDADE_CAIXA
    ui::DBEdit* DBEdit13; // QUANTIDADE_CONVERSAO
    ui::DBLookupComboBox* DBLookupComboBox1; // CODIGO_UNIDADE_MEDIDA
    ui::DBEdit* DBTxtQdtEstoque;             // QUANTIDADE_UND
    QLabel* DBTxtDescUnidadeEntrada;
    ui::DBEdit* DBEdit3;  // VALOR_UNITARIO_ITEM
    ui::DBEdit* DBEdit12; // PERCENTUAL_DESCONTO_ITEM
    ui::DBEdit* DBEdit17; // VALOR_DESCONTO_ITEM
    ui::DBEdit* DBEdit14;  // VALOR_MERCADORIA
    ui::DBEdit* DBEdit15; // VALOR_IPI
    ui::DBEdit* DBEdit46; // VALOR_FRETE

    // Taxes.
    ui::DBEdit* DBEdit18; // CFOP
    ui::SpeedButton* btnVisualizaRegrasImpostos;
    ui::DBEdit* DBEdit20; // ICMS CST
    ui::DBEdit* DBEdit43;  // BASE_CALCULO_ICMS
    ui::DBEdit* DBEdit4;  // ICMS rate
    ui::DBEdit* DBEdit44; // ICMS value
    ui::DBCheckBox* chkLiberadaBaseICMS;
    ui::DBCheckBox* chkLiberadoICMS;
    ui::DBCheckBox* dbCheckImprimeObsLivros;
    ui::DBLookupComboBox* DBLCBFormatoICMSST;
    ui::DBEdit* DbEdtBaseCalculoAproveitamentoICMSST;
    ui::DBEdit* DbEdtAliquotaAproveitamentoICMSST;
    ui::DBEdit* DbEdtValorAproveitamentoICMSST;
    ui::DBEdit* DBEdit38; // IPI CST
    ui::DBEdit* DBEdit5;  // IPI rate
    ui::DBEdit* DBEdit48; // IPI value
    ui::DBCheckBox* chkLiberadoIPI;
    ui::DBEdit* DBEdit51; // PIS/COFINS CST
    ui::DBEdit* DBEdit49; // credit base
    QLabel* DBText14;
    ui::DBEdit* DBEdit50; // credit type
    QLabel* DBText15;
    ui::DBEdit* DBEdit53; // PIS rate
    ui::DBEdit* DBEdit54; // COFINS rate
    ui::DBEdit* DBEdit56; // PIS value
    ui::DBEdit* DBEdit57; // COFINS value
    ui::DBCheckBox* chkLiberadoPIS;
    ui::DBCheckBox* chkLiberadoCOFINS;
    ui::DBEdit* DBEdit60; // ISS value
    ui::DBCheckBox* chkLiberadoISS;
    ui::DBEdit* Edt_AliquotaDesoneracao;
    ui::DBEdit* Edt_ValorDesoneracao;
    ui::DBCheckBox* chkLiberadaValorDesoneracao;
    ui::DBEdit* Edt_ValorDiferencialAliquota;
    ui::DBCheckBox* CKLIBERABASEDIF;
    // "Previdência" and "Importação", each in its own unit.
    TF_Nota_Entrada_Item_Previdencia* Previdencia;
    TF_Nota_Entrada_Item_Importacao* Importacao;
    ui::DBCheckBox* chkPossuiContribuicao;
    ui::DBCheckBox* chkLiberaRetencaoPrincipal;
    ui::DBCheckBox* chkLiberaRetencaoAdicional;
    QLabel* lblPrevProcessoPrincipal;
    QLabel* lblPrevProcessoAdicional;

    // Stock credits and the average unit cost.
    ui::DBCheckBox* cbIcms;
    ui::DBCheckBox* cbIpi;
    ui::DBCheckBox* cbPis;
    ui::DBCheckBox* cbCofins;
    ui::DBCheckBox* CBICMSST;
    ui::DBCheckBox* cbxDifAliquota;
    QLabel* Label10;
    ui::DBEdit* DBEdit10; // VALOR_UNITARIO

    // Lower pages.
    ui::DBGrid* grdObjetoCusto;
    ui::SpeedButton* b_exc_obj_custo_empenho;
    ui::SpeedButton* btnDespesa;
    ui::DBGrid* DBGrid2; // batches
    ui::SpeedButton* b_AdicionaLote;
    ui::SpeedButton* b_ModificaLote;
    ui::SpeedButton* b_ExcluiLote;
    QTabWidget* pcPatrimonio;
    QWidget* tsBem;
    QWidget* tsAgregado;
    QTabWidget* pcLocalizacao;
    QWidget* tsObjetoCusto; // "Objeto Custo"
    ui::DBGrid* grdLocalizacao;
    QAction* MenuItem1; // "Adiciona"
    QAction* MenuItem2; // "Exclui"
    ui::DBCheckBox* chkGerarCIAP;
    ui::DBRadioGroup* rgViaTransporteIntermediador;
    ui::DBRadioGroup* rgTipoIntermediador;
    QLabel* lblValorAdicionalRenovacao;
    ui::DBEdit* DBEValorAdicionalRenovacao;
    QLabel* lbIntermediador;
    ui::DBEdit* DBIntermediador;
    ui::SpeedButton* b_Intermediador;
    QLabel* DBTxtIntermediador;
    ui::DBEdit* DBEdit66; // UF_DESEMBARACO

    db::Query* Q_Categoria;
    db::Query* Q_FormatoICMSSTRetido;
    ui::DataSource* DS_FormatoICMSSTRetido;
    db::Query* Q_Unidade;
    ui::DataSource* DS_Unidade;
    db::Query* Q_Objeto_Custo_Empenho;
    ui::DataSource* DS_Objeto_Custo_Empenho;
    db::Query* Q_Total_Custo;
    db::Query* Q_Viagem_Despesa;
    db::Query* Q_Localizacao_Bem;
    ui::DataSource* DS_Localizacao_Bem;
    db::Query* Q_Bens;
    db::Query* Q_SeriePlaca;
    db::Query* Q_LoteValidade;
    ui::DataSource* DS_LoteValidade;
    db::Query* Q_TotalLote;
    db::Query* Q_Adicao;

    // State the show keeps; the other item routines read it.
    double valor_total_Old = 0, valor_total_New = 0, valor_frete_Old = 0, valor_frete_New = 0, quantidade_Old = 0,
           quantidade_new = 0, valor_unitario_Old = 0, valor_unitario_new = 0, valor_ipi_Old = 0, valor_ipi_New = 0,
           desconto_Old = 0, desconto_New = 0, qtde_caixas_Old = 0, qtde_caixas_New = 0, base_Old = 0, base_New = 0,
           aliq_Old = 0, aliq_New = 0, aliq_red_Old = 0, aliq_red_New = 0, qtd_compra_old = 0, qtd_compra_new = 0,
           qtd_estoque_old = 0, qtd_estoque_new = 0, valorDescontoOld = 0, valorDescontoNew = 0, valorBaseCiapOld = 0,
           valorBaseCiapNew = 0, Custo_medio_unit_old = 0, Custo_medio_unit_new = 0, aliq_Desoneracao_Old = 0,
           aliq_Desoneracao_New = 0, aliq_estado_origem_old = 0, aliq_estado_origem_new = 0,
           aliq_icms_interno_old = 0, aliq_icms_interno_new = 0, Cfop_Old = 0, CFOP_new = 0, old_total_item = 0,
           new_total_item = 0;
    QString sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new, sitTribIPIOld,
        sitTribIPINew, codBemOld, codBemNew;
    double Qtde_Old = 0, Qtde_Conv = 0;
    QString UNIDADE_MEDIDA_OLD;
    double ValorUnitarioAntigo = 0, ValorAntigo = 0;
    bool Novo = false;
    bool ClickAdiciona = false;
    int plano_contas_unificado = 0;
    int controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;
    bool vImpostoEntradaAutomatico = false;
    QVariant vDataImpostoEntradaAutomatico;
    QVariant qtde_objeto;
    bool executaVerificaSituacao = false;
    bool vCalculaQtdeEstoque = true;
    bool validaBaseCiap = false;
    int V_CodigoTipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
    QString V_CodigoSituacaoTributaria;
    int tagLoteValidade = 0;
    int tagGerarCIAP = 0;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);
    void TabSheet2Show(QObject* Sender);
    void AjustaForm();

    // The item checks of the detail's post: the CFOP, then the credit base
    // and type, the three situations and the natural-person rule.
    bool ValidaCFOPEntrada();
    bool validaCodigosFiscais();
    // Brings the control named (or bound to the field named) into view and focuses it.
    void foca(const QString& aba, const QString& controle);

    // ---- The item's taxes recomputed from its situations ----
    // Controls of the tax pages the recomputation switches.
    ui::DBEdit* DBEdit16;
    ui::DBEdit* edtIcmsDiferido;
    ui::DBEdit* Edt_ValorIcmsDestacadoNfe; // "ICMS Destacado Nota"
    ui::DBCheckBox* cbNaoConsideraDesconto;
    QWidget* gbObsLivros;
    ui::DBEdit* DBEditCSTOBS;
    ui::SpeedButton* b_cst_obsicms;
    QLabel* lblDescCSTOBS;
    ui::DBEdit* edtObsAliquota;
    ui::DBEdit* edtObsReducao;
    ui::DBEdit* edtObsBase;
    ui::DBEdit* edtObsValor;
    QGroupBox* gbAproveitamentoCredito;    // "Aproveitamento de Crédito"
    QGroupBox* gbSemAproveitamentoCredito; // "Sem Aproveitamento de Crédito"
    ui::DBEdit* DbEdtAliquotaReducaoICMSST;
    ui::DBEdit* DbEdtBaseICMSSTRetido;
    ui::DBEdit* DbEdtAliquotaICMSSTRetido;
    ui::DBEdit* DbEdtAliquotaRedICMSSTRetido;
    ui::DBEdit* DbEdtValorSAproveitamentoICMSST;
    ui::DBEdit* DBEdit47; // BASE_CALCULO_IPI
    ui::SpeedButton* SpeedButton11;
    QLabel* lblDescricaoSituacaoIPI;
    ui::DBEdit* DBEdit52;
    ui::DBEdit* Edt_BaseCalculoCofins;
    ui::DBEdit* DBEdit55;
    ui::SpeedButton* b_cfop;
    ui::SpeedButton* b_STributaria;
    ui::SpeedButton* b_sit_pis_cofins;
    ui::SpeedButton* b_base_credito;
    ui::SpeedButton* b_tipo_credito;
    ui::DBEdit* DBEdit58;
    ui::DBEdit* DBEdit59;
    ui::DBEdit* DBEdit45;
    ui::DBEdit* DBEdit37; // ALIQUOTA_ICMS_INTERNO
    ui::DBEdit* DBEditBASEDIFERENCIAL;
    ui::DBEdit* Edt_AliquotaEstadoOrigem;
    ui::DBEdit* DBEditRubro;
    ui::SpeedButton* B_Rubro;
    QLabel* lblDescricaoRubro;
    ui::DBEdit* DBEditAliquotaIVA;
    db::Query* Q_NF_Complementar;
    db::Query* Q_NF_Origem;
    db::Query* Q_NF_Item;

    double aliq_IPI_Old = 0, aliq_IPI_New = 0, base_ipi_old = 0, valor_icms_old = 0;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
    int V_Codigo_TipoTributacao = 0;

    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                           const QString& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                           bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                           bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                           bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
    void AtualizaICMSDestacado();
    void AplicaExclusaoBasePisCofins(double ValorMercadoria, double Despesas, double Desconto, double ValorFrete);
    void HabilitaObservacaoLivros(bool Habilita);
    void dbCheckImprimeObsLivrosClick(QObject* Sender);
    void b_cst_obsicmsClick(QObject* Sender);
    void DBEditCSTOBSExit(QObject* Sender);
    bool BuscaBaseICMS();

    void Valor_Unitario(QObject* Sender);
    void Valor_Unitario_Item(QObject* Sender);
    void Valor_Total_Item(QObject* Sender);
    void Valor_Total(QObject* Sender);
    double Redonda(double VR, int casasDecimais);
    double RedondaValores(double Vr, int Casas);
    // x to the cent as the "0.00" format writes it (halves away from zero).
    double R(double x) const;
    void configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor);
    void DBEdit4Enter(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit5Enter(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit47Enter(QObject* Sender);

    void VerificaImpostoEntradaAutomatico();
    void BloqueiaCamposImpostos();
    void LimpaCamposImpostos();
    void CorCamposImpostos(const QColor& cor);
    void HabilitaIcmsDestacado(int TipoTributacao);
    void MarcaCreditosImpostos(int TipoIcms, int SubstituicaoTributaria, int IncideCustoMedio, int TipoPisCofins,
                               int TipoIpi);
    void CreditoClick(ui::DBCheckBox* Caixa);
    void DBEdit38Enter(QObject* Sender);
    void DBEdit38Exit(QObject* Sender);
    void SpeedButton11Click(QObject* Sender);
    void DBEditRubroEnter(QObject* Sender);
    void DBEditRubroExit(QObject* Sender);
    void B_RubroClick(QObject* Sender);
    void PageControl4Change(QObject* Sender);
    void DBEdit37Enter(QObject* Sender);
    void DBEdit37Exit(QObject* Sender);
    void DBEdit44Enter(QObject* Sender);
    void DBEdit44Change(QObject* Sender);
    void DBEdit17Enter(QObject* Sender);
    // ---- Fixed assets, CIAP parcels and batches ----
    QWidget* tsDepreciacao;     // "Depreciação"
    QWidget* tsSeriePlaca;      // "Série e Placa (Registro)"
    QWidget* tsCiap;            // "CIAP"
    QWidget* tsLocal;           // the general location ("R")
    QWidget* pnlCategoria;      // category, brand and model
    QWidget* pnlBaseDepreciacao;
    QWidget* pnlCIAP;
    QLabel* lblCodigoBem;
    ui::DBEdit* DBEdit34; // CODIGO_BEM_INICIAL
    ui::DBEdit* DBEdit29; // CODIGO_BEM (an existing asset)
    ui::SpeedButton* SpeedButton8;
    ui::DBEdit* DBEdit30; // DESCRICAO_BEM
    ui::DBEdit* DBEdit21; // COMPLEMENTO_BEM
    ui::DBEdit* DBEdit22; // ID_CATEGORIA_BEM
    ui::SpeedButton* SpeedButton3;
    ui::DBEdit* DBTextCategoria;
    ui::DBEdit* DBEdit25; // CODIGO_MARCA_BEM
    ui::SpeedButton* B_Marca;
    ui::DBEdit* DBTextMarca;
    ui::DBEdit* DBEdit24; // CODIGO_MODELO_BEM
    ui::SpeedButton* SpeedButton4;
    ui::DBEdit* DBTextModelo;
    ui::DBEdit* DBEdit31; // TAXA_DEPRECIACAO_BEM
    ui::DBEdit* DBEdit32; // VIDA_UTIL_BEM
    ui::DBEdit* DBEdit26; // VALOR_BASE_DEPRECIACAO_BEM
    QLabel* lblAcumulada;
    ui::DBEdit* DBEdit27; // VALOR_DEPRECIACAO_ACUMULADA
    ui::DBEdit* DBEdit35; // CODIGO_AGREGADO
    ui::SpeedButton* SpeedButton9;
    ui::DBEdit* DBTextAgregado;
    ui::DBEdit* DBEdit23; // CODIGO_OBJETO_CUSTO_BEM
    ui::SpeedButton* SpeedButton7;
    ui::DBEdit* DBTextObjetoCusto;
    ui::DBEdit* DBEdit28; // ID_LOCAL_BEM
    ui::SpeedButton* SpeedButton5;
    ui::DBEdit* DBTextLocal;
    ui::DBEdit* DBEdit33; // RESPONSAVEL_BEM
    ui::SpeedButton* SpeedButton6;
    ui::DBEdit* DBEdit36; // OBSERVACAO_LOCAL_BEM
    ui::SpeedButton* b_AdicionaHistorico;
    ui::SpeedButton* b_ExcluiHistorico;
    QLabel* lblTotalLocalizacao;
    ui::DBGrid* dbgSeriePlaca;
    ui::DataSource* DS_SeriePlaca;
    QLabel* lblValorCredito;
    ui::DBEdit* DBValorCredito;   // VALOR_BASE_CIAP_BEM
    QLabel* lblNumeroParcela;
    ui::DBComboBox* cbNumeroParcela; // NUMERO_PARCELA_CIAP_BEM
    QLabel* lblValorParcela;
    TNumEdit* edtValorParcela;
    QLabel* lblValorOriginal;
    ui::DBEdit* DBValorOriginal;  // VALOR_ORIGINAL_CIAP_BEM
    ui::SpeedButton* bGerarParcelas;
    ui::DBGrid* dbgCiap;
    QLabel* lblTotalCiap;
    db::Query* Q_Bem;
    db::Query* Q_CiapBem;
    ui::DataSource* DS_CiapBem;
    QLabel* lblTotalLote;
    QAction* Adiciona2; // the batch grid's "Adiciona"
    QAction* Exclui2;   // and "Exclui"

    // Called by the detail's item save (insert and edit) and by the tab.
    bool GerarBem();
    void atualizaDadosBemPatrimonio();
    void GravaItemPatrimonio();
    void Base_Depreciacao_Bem();
    double BuscaIdBem(double CodigoBem, double CodigoEmpresa);
    bool validaSomaParcelaCIAPBem();
    void excluirCiapItem(double sequencialItemEntrada);
    void BloqueiaColunasLote(bool Bloqueia);

    void TabSheet1Enter();
    void pcPatrimonioChange();
    void DBEdit34Enter();
    void DBEdit34Exit();
    void DBEdit29Exit();
    void DBEdit35Exit();
    void DBEdit22Exit();
    void DBEdit25Exit();
    void DBEdit24Exit();
    void DBEdit31Exit();
    void DBEdit23Exit();
    void DBEdit28Exit();
    void b_AdicionaHistoricoClick();
    void b_ExcluiHistoricoClick();
    void cbGerarCIAPClick();
    void DBValorCreditoEnter();
    void DBValorCreditoExit();
    void cbNumeroParcelaChange();
    void cbNumeroParcelaExit();
    void bGerarParcelasClick();
    void b_AdicionaLoteClick();
    void b_ModificaLoteClick();
    void b_ExcluiLoteClick();
    void DBGrid2ColExit(int coluna);

    // ---- CFOP, situations, PIS/COFINS and ISS fields and the releases ----
    QLabel* DBText5;  // DESCRICAO_NATUREZA_OPERACAO
    QLabel* DBText6;  // DESCRICAO_SITUACAO_TRIBUTARIA
    QLabel* DBText16; // descricao_situacao_pis_cofins
    db::Query* Q_BaseCreditoCFOP;
    bool vHabilitaCheck = false;
    double valor_icms_new = 0, base_ipi_New = 0, Valor_Icms_Destacado_Nfe_Old = 0,
           Valor_Icms_Destacado_Nfe_New = 0, base_pis_cofins_old = 0, base_pis_cofins_new = 0,
           Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0, aliq_pis_old = 0, aliq_pis_new = 0,
           aliq_cofins_old = 0, aliq_cofins_new = 0, base_iss_old = 0, base_iss_new = 0, aliq_iss_old = 0,
           aliq_iss_new = 0;

    void b_cfopClick(QObject* Sender);
    void DBEdit18Enter(QObject* Sender);
    void DBEdit18Exit(QObject* Sender);
    void ConfiguraAbaDifal();
    void b_STributariaClick(QObject* Sender);
    void DBEdit20Enter(QObject* Sender);
    void DBEdit20Exit(QObject* Sender);
    void b_base_creditoClick(QObject* Sender);
    void DBEdit49Exit(QObject* Sender);
    void b_tipo_creditoClick(QObject* Sender);
    void DBEdit50Exit(QObject* Sender);
    void b_sit_pis_cofinsClick(QObject* Sender);
    void DBEdit51Enter(QObject* Sender);
    void DBEdit51Exit(QObject* Sender);
    double BuscaAliquotaImposto(double CodigoEmpresa, double CodigoNaturezaOperacao, double TipoImposto);
    double BuscaAliquotaPisCofins(db::Query& QueryItem, int Imposto);

    // The release boxes' shared click; Sender is the box.
    void chkLiberadoICMSClick(QObject* Sender);
    // Revoke B: a checked box is unchecked (its click runs), an unchecked one
    // has its click run once; either way not as the user's click.
    void RevogaLiberacao(ui::DBCheckBox* B);
    void DBEdit43Enter(QObject* Sender);
    void DBEdit43Exit(QObject* Sender);
    void DBEdit16Enter(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void DBEdit44Exit(QObject* Sender);
    void DBEdit46Enter(QObject* Sender);
    void DBEdit46Exit(QObject* Sender);
    void DBEdit47Exit(QObject* Sender);
    void DBEdit19Enter(QObject* Sender);
    void DBEdit19Exit(QObject* Sender);
    void Edt_ValorIcmsDestacadoNfeEnter(QObject* Sender);
    void Edt_ValorIcmsDestacadoNfeExit(QObject* Sender);
    void edtIcmsDiferidoExit(QObject* Sender);
    void cbNaoConsideraDescontoClick(QObject* Sender);
    // The fields' controls and events of the block above (its own unit).
    void montaTributacao();
    void ligaTributacao();
    // The box the user is clicking, while its click runs.
    QObject* m_liberacaoClicada = nullptr;

    // ---- ICMS relief, DIFAL, ICMS-ST, IVA and the value panel ----
    // The DIFAL page's sharing between the states.
    ui::DBEdit* edtDifaBaseCalcUFTermino;
    ui::DBEdit* edtDifaAliquotaUFDestino;
    ui::DBEdit* edtDifaAliquotaInterEstadual;
    ui::DBEdit* edtAliquotaReducaoUfDest;
    ui::DBEdit* edtDifaPercentualPartilha;
    ui::DBEdit* edtDifaPercentualPobreza;
    ui::DBEdit* edtDifaValorCombatePobreza;
    ui::DBEdit* edtDifaValorICMSInicio;
    ui::DBEdit* edtDifaValorICMSDestino;
    ui::SpeedButton* btnCalculoDifal; // "Calcular"
    // The IVA page.
    ui::DBEdit* DBEditBaseIVA;
    ui::DBEdit* DBEditImpostoIVA;
    ui::DBEdit* DBEditInciso;
    ui::DBEdit* DBEditCasilla;

    void CalculaDesoneracaoItem();
    void HabilitaCamposDesoneracao(ui::DBEdit* EditAliquota, ui::DBEdit* EditValor, double PossuiRegimeEspecial,
                                   ui::DBCheckBox* CheckLibera);
    int EmpresaExigeBeneficioFiscal(double Empresa);
    bool PossuiBeneficioFiscalICMS(const QString& CST, double Empresa);
    void BuscaCodigoAjusteDesoneracao(const QString& UF, QString& Codigo, double Categoria);
    void Edt_AliquotaDesoneracaoEnter(QObject* Sender);
    void Edt_AliquotaDesoneracaoExit(QObject* Sender);

    void AtualizaDiferencialAliquota();
    void MarcaCreditoDiferencialAliquota();
    bool MarcaAutoDifalEmpresa(double Empresa);
    void RecalculaDiferencialAliquota();
    void CalculaValorDiferencialAliquota();
    void CalculaDifalPartilha();
    int FornecedorLiminarExcluiIcmsBasePis(double Fornecedor);
    void Edt_AliquotaEstadoOrigemEnter(QObject* Sender);
    void Edt_AliquotaEstadoOrigemExit(QObject* Sender);
    void DBEditBASEDIFERENCIALExit(QObject* Sender);
    void DBEdit45Exit(QObject* Sender);
    void CKLIBERABASEDIFClick(QObject* Sender);
    void cbxDifAliquotaClick(QObject* Sender);
    void tbDifalShow(QObject* Sender);
    void btnCalculoDifalClick(QObject* Sender);
    void edtDifaValorCombatePobrezaExit(QObject* Sender);
    void DbEdtValorSAproveitamentoICMSSTExit(QObject* Sender);
    void DBLCBFormatoICMSSTCloseUp(QObject* Sender);
    void CBICMSSTClick(QObject* Sender);
    void DBEditBaseIVAEnter(QObject* Sender);
    void DBEditBaseIVAExit(QObject* Sender);
    void DBEditAliquotaIVAEnter(QObject* Sender);
    void DBEditAliquotaIVAExit(QObject* Sender);
    void DBEditImpostoIVAEnter(QObject* Sender);
    void DBEditImpostoIVAExit(QObject* Sender);

    void DBEdit3Enter(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit12Enter(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit13Enter(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBEdit14Enter(QObject* Sender);
    void DBEdit14Exit(QObject* Sender);
    void DBEdit15Enter(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void DBEdit17Exit(QObject* Sender);
    void DBLookupComboBox1KeyUp(QObject* Sender, int Key);
    void DBLookupComboBox1Click(QObject* Sender);
    void cbTipoAplicacaoClick(QObject* Sender);
    int ContaProdutosUnidadeMaterial();
    // Built with the screen (their own units).
    void montaDesoneracaoDifal();
    void montaValores();
    // Revoke B of the six boxes the value panel takes back.
    void revogaSeis();
    void recalculaValores(bool mudou);
    void recalcula(bool atualiza_base, bool atualiza_valor_imposto);
    bool notaTravada() const;
    // ---- The item's financial distribution ----
    ui::SpeedButton* b_add_obj_custo_empenho;
    ui::SpeedButton* b_modify_obj_custo_empenho;
    QLabel* lblTotalDistribuicao; // the grid's footer: the sum of "Valor"
    QAction* Despesa1;
    QWidget* pnlTabela; // "Tabela"
    QLineEdit* Edit2;
    ui::SpeedButton* SpeedButton1;
    QLabel* lblTabela;
    ui::SpeedButton* SpeedButton2;
    ui::DataSource* DS_Total_Custo;
    db::Query* Q_VerificaOrdemServicoIndustrial;
    // The item row's before-post handler while the item is saved ahead of its lines.
    std::function<void(db::Dataset&)> eventoBefore;

    void b_add_obj_custo_empenhoClick();
    void b_modify_obj_custo_empenhoClick();
    void b_exc_obj_custo_empenhoClick();
    void btnDespesaClick();
    void AtualizarDistribuicaoFinanceira();
    void SpeedButton1Click();
    void Edit2Exit();
    void SpeedButton2Click();
    // The apportionment screen of the lines.
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& ObjetoCusto() const;
    // The item stored (with the detail's item checks, without its own
    // before-post handler) and back in edit.
    void GravaItemAntesDasLinhas();
    void reabreTotalCusto();
    void reabreObjetoCusto();
    // Run inside a line's transaction: the item's rows held, its lines
    // within its value; after a delete, the line's trip expense freed.
    void confereSaldoNaTransacao();
    void liberaDespesaNaTransacao();
    // ---- Material entry, automatic tax rules, warehouse and remittance ----
    ui::DBEdit* edtNotaRemessa; // NOTA_REMESSA
    ui::SpeedButton* btnNotaRemessa;

    void DBEdit1Exit(QObject* Sender);
    void b_fornecedorClick(QObject* Sender);
    // The search grid's colours: blocked materials in red.
    QVariant CorGridPesquisa(int row, int column, int role);
    void Edit1Exit(QObject* Sender);
    void VerificaAplicacaoDireta();
    bool ExisteItemOrdemCompra(double CodigoMaterial, double SequencialNotaEntrada);
    void Verifica_Insercao_Automatica();
    QString BuscaSituacaoMaterial(const QString& CodigoMaterial);
    // The material exit's block B: false when a rule was missing (the exit ends).
    bool AplicaRegrasImpostos(QObject* Sender, double Entidade);
    void b_almoxarifadoClick(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    bool ValidaNotaAlmoxarifado();
    bool MaterialFamiliaCombustivel();
    void AjustaPainelNotaRemessa();
    void btnNotaRemessaClick(QObject* Sender);
    void edtNotaRemessaExit(QObject* Sender);
    void verificaBoletimNotaEntrada();
    db::Query* Q_ValidaNotaAlmoxarifado;
    db::Query* F_UNIDADE_COMPRA;

    // The PIS and COFINS rate edits the rules set: they recompute the taxes.
    void DBEdit53Enter(QObject* Sender);
    void DBEdit53Exit(QObject* Sender);
    void DBEdit54Enter(QObject* Sender);
    void DBEdit54Exit(QObject* Sender);

protected:
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void montaDatasets();
    void ligaEventos();
    void montaImpostos();
    void ligaImpostos();
    db::Query& Item() const;
    db::Query& Nota() const;
    QString situacao() const;
    double cabecalho(const char* campo) const;
    double categoria(const char* campo) const;
    bool inserindo() const;
    bool editando() const;
    int paisEmpresa() const;
    void reabreItem(db::Query* q, const char* parametro, const QVariant& valor);
    void tiraFotoValores();
    void abreObjetoCusto();
    void espalhaBens();
    void mantemNaTela(int limiteInferior);
    // The asset tab, the CIAP panel and the batch page (their own unit).
    void montaPatrimonio();
    void arrumaPatrimonio();
    void arrumaLotes();
    void abreCiap();
    void abreSeriePlaca();
    void pesquisa(const QString& sql, const QVariantMap& valores, int resultado, int padrao, const char* campo,
                  ui::DBEdit* edit, void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)());
    void buscaDescricao(const char* campo, const QString& tabela, const QString& coluna, const QString& chave,
                        const QString& condicao, const QVariant& valor);
    void incluiBens(const QString& codigo);
    // Material entry, rules and warehouse (their own units).
    void montaMaterial();
    void ligaMaterial();
    void recalculaTudo(bool mudou);
    bool m_noPatrimonio = false;
    void montaDistribuicao();
    void arrumaDistribuicao();
    void Q_Objeto_Custo_EmpenhoAfterInsert(db::Dataset& d);
    void Q_Objeto_Custo_EmpenhoBeforePost(db::Dataset& d);
    // The asset locations' cost objects and their quantities against the item's.
    void montaObjetoCustoLocalizacao();
    void buscaObjetoCustoLocalizacao();
    void confereQuantidadeLocalizacao();
    QVariant m_linhaExcluida;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    ui::DataSource* m_itens;
    bool m_mostrando = false;
    // The dialogs the screen owns (the addition form is the import tab's).
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> m_regras;
    std::unique_ptr<QDialog> m_objetoCusto;
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

} // namespace korva

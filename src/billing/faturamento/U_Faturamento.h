#pragma once

#include "billing/impressao/U_Faturamento_Impressao_Parametros.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "framework/C_Filter.h"
#include "framework/C_Form.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QWidget;

namespace korva {

class VerificaPesagem;
class TOrdemCarregamento;
class TRDprint;

namespace db {
class Dataset;
class MemTable;
class Query;
} // namespace db
namespace ui {
class DataSource;
class DBEdit;
class DBGrid;
class SpeedButton;
} // namespace ui
class SelectionGridModel;

// A date typed as "dd/mm/yyyy" that may stay empty (an invalid QDate).
class CampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);
    // Invalid when empty or when what was typed is no date (31/02).
    QDate date() const;
    void setDate(const QDate& d);
    // Nothing typed: the mask's blanks only.
    bool vazio() const;
};


// The outbound invoicing screen of load lists.
class TF_Faturamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento(QWidget* parent = nullptr);
    ~TF_Faturamento() override;

    // ---- members read and set by the screens of load-list billing ----
    double empresa = 0;
    QString vRamoAtividade;
    QString forma_faturamento, calculo_faturamento, Metodo_Faturamento, Calculo_Mora;
    double Utiliza_Liberacao_Romaneio = 0;
    double utiliza_pedido_balcao = 0;
    int FparametroControleDataFaturamento = 0;
    int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
    void setExibindoNotasPaineis(int v) { FexibindoNotasPaineis = v; }
    bool ProcessoSimplificadoExpedicaoManual = false;
    bool grava_romaneio = false;
    bool frete = false;
    bool GravandoFreteRomaneio = false;
    bool distribuido = false;
    QString PedidosExpedidosSQL, sql_impressao_boleto, sql_impressao_boleto_laser, sql_imp_boleto_laser_marchant;
    int qtde_marchant = 0;
    QString pedidoMarchant;
    double transp_conhecimento_tr = 0;
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
    QString sequencial_romaneio;
    int ordem_carregamento = 0;
    QString vCodigoVeiculoOld;

    // ---- datasets ----
    db::Query *Q_Empresa, *Q_Parametros, *Q_DataFaturamento, *Q_ControleDataFaturamento, *Q_Painel;
    db::Query *Q_Romaneio, *Q_ObservacaoFaturamento, *Q_MDFe;
    db::Query *Q_PedidosExpedidos, *Q_RomaneiosNaoFaturados, *Q_BuscaRomaneio, *Q_BuscaPedidosRomaneio;
    db::Query *Q_AtualizaRomaneio, *Q_OrdemCarregamento, *Q_Inverte_Ordem, *Q_ModalidadePadrao, *Q_UF;
    db::Query *Q_VerificaPermissao, *Q_Pedido, *Q_Item_Pedido;
    db::MemTable *Q_RomaneioTMP, *Q_Pedido_RomaneioTMP, *Q_AgruparRomaneios;
    // Datasets whose texts come with the invoicing checks, the boleto and
    // duplicate prints and the grouping.
    db::Query *Q_Pesagem, *Q_PesoRomaneios, *Q_PesoTipoFrota, *Q_Romaneio_Impresso, *Q_Romaneio_Pendente;
    db::Query *Q_Impressao_Boleto, *Q_Impressao_Boleto_Laser, *Q_Imp_Boletos_Laser_Marchant, *Q_Ordem_Carregamento;
    ui::DataSource *DS_Empresa, *DS_Romaneio, *DS_ObservacaoFaturamento, *DS_MDFe, *DS_PedidosExpedidos;
    ui::DataSource *DS_Pedido_RomaneioTMP, *DS_RomaneioTMP, *DS_Item_Pedido, *DS_AgruparRomaneios;

    // ---- controls ----
    QFrame* pnlTopoPrincipalFaturamento;
    QComboBox* combo_empresas;
    QFrame* pnl_dataFaturamentoOriginal;
    QDateEdit* AdrockDateTimeEdit3;
    QFrame* pnl_DataFaturamento;
    QDateEdit* AdrockDateTimeEdit3_new;
    QPushButton *btn_abrir, *btn_Fechar, *btnAtualizar;
    QLabel* pnl_EtiquetaSituacaoFat;
    QLabel *lblDescAbertura, *lblDescFechamento;
    QFrame* pnlDashBoard;
    // The eight counters, in the panel's order, with their listing codes.
    struct Contador {
        QString campo, legenda, codigo;
        QFrame* painel = nullptr;
        QLabel* valor = nullptr;
    };
    QList<Contador> contadores;

    QTabWidget* pgcPrincipal;
    // Where the last print written to a file went.
    QStatusBar* stbFaturamento;
    QLabel* lblImpressao;
    QWidget *tbsExpedicao, *tbsRomaneio, *tbsFaturamento, *tbsMDFe;

    QComboBox* ComboPeriodo;
    QFrame* pnData;
    CampoData *DataInicial, *DataFinal;
    QCheckBox *cbPendentes, *cbAptosFaturar, *cbFaturados, *cbAutorizados;
    SelectionGridModel* cxGrid1DBTableView1;
    QTableView* cxGrid1;
    ui::DBGrid* cxGrid2;

    ui::SpeedButton *B_Localiza, *b_frete, *b_distribuir, *b_ordem_entrega, *b_Pedidos, *b_fechamento;
    ui::SpeedButton *b_faturar, *b_eDoc, *b_Agrupar, *b_ReduvIZo, *b_Monitoramento;
    QFrame* pnlBotoesFuncoes;
    ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *SpeedButton2;

    QComboBox* comboPeriodoMDfe;
    QFrame* pnDataMDFe;
    CampoData *DataIniMDFe, *DataFimMDFe;
    QCheckBox *cbMDFeAbertos, *cbMDFeEmitidos, *cbMDFeDenegados, *cbMDFeEncerrados, *cbSemMDFe, *cbMDFeCancelados;
    SelectionGridModel* grdMDFeDBTableView1;
    QTableView* grdMDFe;
    ui::SpeedButton *b_eDocMDFe, *btnGerarMDFe, *SpeedButton9, *SpeedButton10, *SpeedButton11;

    // The load-list tab.
    QFrame *pnlBackgroudPedidoRomaneio, *pnlRomaneioPedidosExpedido;
    QComboBox* ComboRomaneio;
    QLabel* lblNumeroRomaneio;
    QLineEdit* edtRomaneio;
    QTabWidget* pgcRomaneio;
    SelectionGridModel *viewPedidosExpedidosModel, *viewRomaneioModel;
    QTableView *viewPedidosExpedidos, *viewRomaneio;
    ui::SpeedButton *btnAdicionar, *btnRemover, *btnOrdemUp, *btnOrdemDown, *btnGravaRomaneio, *btnCancelaRomaneio;
    ui::SpeedButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton8;
    ui::DBEdit *edtDataRomaneio, *edtDataSaida, *edtLacre, *edtHorarioLacre, *edtObservacoes, *edtModalidade;
    ui::DBEdit *edtPlaca, *edtUfPlaca, *DBEdit2, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2;
    ui::SpeedButton *b_transportadora, *b_veiculo, *b_motorista, *b_entregador, *b_entregador2;
    QLabel *DBText5, *DBText4, *DBText6, *DBText10, *DBText13;

    // The shipping tab.
    QLineEdit* edtPedidoExpedicao;
    ui::SpeedButton *btnLocalizaPedidos, *btnConcluirExpedicao, *btnEditarPedido;
    QLabel *lblDataPedido, *lblCategoriaPedido, *lblClientePedido, *lblAgentePedido;
    ui::DBGrid* grdItemPedido;

    QTimer* Timer1;
    QMenu* PopupMenu1;
    QAction *Faturar2, *Detalhes1, *SelecionarTodos1, *Distribuir1;
    QAction *Faturar1, *Pedidos1, *eDoc1, *Fechamento1, *Frete1, *ExecutaConsulta1;

    // ---- handlers and routines ----
    void FormShow(QObject* Sender) override;
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void FormResize(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender);
    void ComboPeriodoChange(QObject* Sender);
    void comboPeriodoMDfeChange(QObject* Sender);
    void combo_empresasCloseUp(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void pgcPrincipalChange(QObject* Sender);
    void AdrockDateTimeEdit3_newChange(QObject* Sender);
    void AtualizaBotoesRomaneio();
    void AtualizaPainel();
    void AtualizaSituacaoDataFaturamento();
    void ExibeNotasPainel(const QString& Situacao);
    // The invoicing date of a company.
    QDate DataFaturamento(double CodigoEmpresa);
    // vRamoAtividade from the company list's current row.
    void AtualizaRamoAtividade();
    // The company of the box (0 for "<Todas>").
    double EmpresaSelecionada() const;
    // Reopens Q_Parametros for a company.
    void AbreParametros(double CodigoEmpresa);

    // Load-list tab and selection routines.
    void CarregaRomaneioEdicao();
    void HabilitaEdicaoRomaneio(bool Habilita);
    void RenumeraOrdemCarregamento();
    void ListaPedidosRomaneio(QString& Lista);
    void MascaraPlaca(const QString& UF, QString& Mascara);
    void ObjetoCustoPedido(int SequencialPedido, QVariant& Resultado);
    void CarregaPermissoesUsuario();
    bool ValidaClienteInadimplente(double CodigoEmpresa, double CodigoCliente);
    bool ValidaModalidadeFreteRomaneio(double Romaneio);
    bool TransportadoraTerceiro(double Transportadora);
    bool GeraMDFeAutomatico(double CodigoEmpresa);
    bool RomaneioOrdemTransferenciaAbate(double sequencial_romaneio);
    bool cobrarFreteCliente(double sequencialRomaneio);
    double RetornaMaterial(double ASequencial);
    bool RomaneioPossuiContaProduto(double Romaneio);
    int ContaRomaneiosSelecionados();
    void ReabreRomaneios(double Romaneio);
    void MarcaTodosRomaneios(int Valor);
    void InverteSelecaoRomaneios();
    void MarcaTodosMDFe(int Valor);
    void InverteSelecaoMDFe();
    int ContaMDFeSelecionados();
    void MarcaPedidosRomaneio(int Valor);
    void InverteSelecaoPedidosRomaneio();
    int ContaPedidosRomaneioSelecionados();
    void MarcaPedidosExpedidos(int Valor);
    void InverteSelecaoPedidosExpedidos();
    int ContaPedidosSelecionados();
    // Refreshes the available orders, leaving out those of the load list.
    void AtualizaPedidosExpedidos();
    void ComboRomaneioCloseUp(QObject* Sender);

    // The invoicing run on the current load list (its checks are those of
    // b_faturarClick's last steps).
    void faturar();
    // Message of the run shown while it works.
    QLabel* LblMensagem = nullptr;
    // Steps of the run.
    void GeraArquivosFaturamento(double Romaneio);
    void LimpaEnvioArquivoFaturamento(double Romaneio);
    void GeraBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio);
    bool BoletosHomologados();
    // TIPO_ROMANEIO of a load list by the list's rule, read now.
    QString TipoRomaneioAtual(double Romaneio);

    // The nosso-número range check of a bank account; it reads nothing of the
    // screen, so callers reach it with or without an invoicing screen.
    static bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente);
    // Early container invoicing, through its own dialog.
    void faturamentoAntecipado();
    // The retained ICMS-ST stock check, with the company of the box.
    int UtilizaICMSSTRet(double ARomaneio);
    bool VerificaICMSRetido(double ASequencial);
    bool ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd);
    bool GeraLogKorva(double sequencial);
    virtual void b_faturarClick(QObject* Sender);
    virtual void b_eDocClick(QObject* Sender);
    virtual void b_fechamentoClick(QObject* Sender);
    virtual void b_PedidosClick(QObject* Sender);
    // The orders of a load list and its children, in their own screen.
    void ExibePedidosRomaneio(double Romaneio);
    virtual void b_freteClick(QObject* Sender);
    virtual void b_distribuirClick(QObject* Sender);
    virtual void b_ordem_entregaClick(QObject* Sender);
    virtual void b_AgruparClick(QObject* Sender);
    virtual void b_ReduvIZoClick(QObject* Sender);
    virtual void b_MonitoramentoClick(QObject* Sender);
    virtual void btn_abrirClick(QObject* Sender);
    virtual void btn_FecharClick(QObject* Sender);
    virtual void btnAtualizarClick(QObject* Sender);
    virtual void b_SelecionarTodosClick(QObject* Sender);
    virtual void b_DesmarcarTodosClick(QObject* Sender);
    virtual void b_InverterSelecaoClick(QObject* Sender);
    virtual void b_eDocMDFeClick(QObject* Sender);
    virtual void btnGerarMDFeClick(QObject* Sender);
    virtual void SpeedButton10Click(QObject* Sender);
    virtual void SpeedButton11Click(QObject* Sender);
    // The pop-up item "Distribuir": marks the focused load list for distribution.
    virtual void Distribuir1Click(QObject* Sender);
    virtual void cxGrid1SelecaoChange(QObject* Sender);
    virtual void btnAdicionarClick(QObject* Sender);
    virtual void btnRemoverClick(QObject* Sender);
    virtual void btnOrdemUpClick(QObject* Sender);
    virtual void btnOrdemDownClick(QObject* Sender);
    virtual void btnGravaRomaneioClick(QObject* Sender);
    virtual void btnCancelaRomaneioClick(QObject* Sender);
    virtual void BuscaCadastroRomaneio(QObject* Sender);
    // Exits of the transport code edits: each looks its code up.
    void DBEdit2Exit(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBE_Entregador2Exit(QObject* Sender);
    virtual void ConcluiExpedicaoPedido();
    virtual void PesquisaPedidoExpedicao();
    virtual void btnEditarPedidoClick(QObject* Sender);
    // The shipped columns' background for a row drawn on fundo.
    static QColor CorCelulaExpedido(const QColor& fundo);
    virtual void b_imprime_duplicataClick(QObject* Sender);
    virtual void b_imprime_boletoClick(QObject* Sender);
    // The prints of a range of load lists: the dialog (with or without the
    // boleto fields; false on Cancel) and the range's invoices in situation
    // G or I, by load list and invoice.
    bool AbreParametrosImpressao(bool Boleto);
    QList<double> NotasDoIntervalo();
    void ImprimeBoletosMatricial(const QString& Notas);
    void ImprimeBoletosLaser(const QString& Notas);
    // The dot-matrix component handed to the banks' boleto routines.
    std::unique_ptr<TRDprint> RDprint;
    // The delivery order, one for the screen's life (its logo is read once).
    TOrdemCarregamento* OrdemCarregamento = nullptr;

    // The load list the screen stands on (0: none), and the pop-up's
    // "&Detalhes": the invoiced documents of that load list.
    double RomaneioCorrente() const;
    virtual void Detalhes1Click(QObject* Sender);
    // The checks of a posted load list (a refusal stops the post, the row
    // still in edit) and the write of its delivery sector.
    void Q_RomaneioBeforePost(db::Dataset& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The weighing check of the invoicing run: returns, or raises the silent abort.
    void VerificaPesagemRomaneio();
    VerificaPesagem* m_verificaPesagem = nullptr;

    int FexibindoNotasPaineis = 0;
    bool m_marcaMudou = false;
    QString m_sqlRomaneio;
    void criaDatasets();
    void criaCabecalho();
    void criaAbaFaturamento();
    void criaAbaMDFe();
    void criaAbaRomaneio();
    void criaAbaExpedicao();
    void criaCoresExpedicao();
    void ligaTransporte();
    // Starts the list's timer again when the company searches load lists by
    // itself (PESQUISA_AUTOMATICA_ROMANEIO).
    void religaPesquisaAutomatica();
    void FuncionarioRomaneio(const char* Codigo, const char* Nome, QLabel* Rotulo, const char* Inativo);
    void MostraPedidoExpedicao();
    void LimpaPedidoExpedicao();
    void criaBotoes();
    void ligaEventos();
    void LocalizaFaturamento();
    void LocalizaMDFe();
    // The period of the box into the two date boxes; false after a refusal.
    bool PeriodoDatas(QComboBox* Combo, CampoData* Inicial, CampoData* Final);
    void AtualizaEmpresa();
    void AjustaModoCabecalho();
    void AplicaParametrosEmpresa();
    void marcaLinhas(db::Dataset& ds, const QString& marca, const QString& chave, int valor, bool inverte);
    int contaMarcadas(db::Dataset& ds, const QString& marca);
};

// The screen of the last executa_faturamento (null when none is open).
extern TF_Faturamento* F_Faturamento;

} // namespace korva

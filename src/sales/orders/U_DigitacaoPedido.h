#pragma once

#include "db/Query.h"
#include "framework/C_EntryGrid5.h"
#include "ui/DataSource.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;

namespace korva {

namespace ui {
class Edit;
class SpeedButton;
}
class TF_DigitacaoPedidoDetalhe;
class ConsultaCadastro;

// What a returns screen hands the order list when it asks to re-invoice an
// occurrence report: the report, its editable record (may be none), the
// vehicle that brought the goods back and its option; the header's action
// fills the order record.
struct TContextoRefaturamento {
    double idBoletimOcorrencia = 0;
    db::Dataset* ocorrencia = nullptr;
    db::Dataset* pedido = nullptr;
    struct {
        QVariant uf_placa, placa_veiculo, placa_carreta, placa_carreta2, numero_lacre, sequencial_transportadora,
            codigo_veiculo;
    } veiculo;
    // False: undoing an order also takes the report off the re-invoicing queue.
    bool opcao = true;
};

// The sales orders of one company: search by field, period and situation,
// the orders with their items, and the order header screen opened on one.
// Its MainTable is the order header record itself (the header screen edits
// its current row), so the record's defaults and checks are its events.
class TF_DigitacaoPedido : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedido(QWidget* parent = nullptr);
    ~TF_DigitacaoPedido() override;

    // ---- public fields ----
    QString origem;
    QString MainTableOriginal;
    QString SqlItemPedido;
    QString vFiltro_digitacao_pedido;
    int v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;
    int vGerarRomaneioPedido = 0;
    bool vSelecao = false;
    bool novo = false;
    bool altera = false;
    bool ChamadaTelaDetalhe = false;
    bool validarGravacaoPedido = false;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;
    // The report being re-invoiced (origem "BO"); none: the action does nothing.
    TContextoRefaturamento* ContextoRefaturamento = nullptr;
    QString Log;
    int ProcessoSimplificadoExpedicaoManual = 0;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
    // The price table's currency index, shared with the header and item screens.
    double vCodigoIndiceTabelaPreco = 0;

    // The registry query the save asks (made on first use).
    std::unique_ptr<ConsultaCadastro> F_SEFAZ;

    // ---- datasets ----
    db::Query Q_Empresa;
    db::Query Q_Parametros;
    db::Query Q_VerificaPermissao;
    db::Query Q_Funcionario;
    db::Query Q_ItemPedido;
    db::Query Q_Observacoes;
    db::Query Q_VerificaBoletimOcorrencia;
    db::Query Q_Nota_Saida;
    ui::DataSource DS_ItemPedido;
    ui::DataSource DS_Observacoes;

    // ---- controls ----
    QComboBox* ComboEmpresa;
    QComboBox* cbCampo;
    QComboBox* cbOperador;
    ui::Edit* edtPesquisa;
    QLabel* lblNome;
    ui::SpeedButton* b_Cliente;
    ui::SpeedButton* b_EquipeVenda;
    ui::SpeedButton* b_RegiaoVenda;
    QLabel* lblPeriodo;
    QComboBox* cbPeriodo;
    QComboBox* cbTipoData;
    QFrame* pnlData;
    QDateEdit* Data;
    QLabel* lblA;
    QDateEdit* DataFinal;
    QGroupBox* gbSituacao;
    QCheckBox* chkTodasSituacoes;
    QCheckBox* chkIncompletos;
    QCheckBox* chkPendentes;
    QCheckBox* chkExpedidos;
    QCheckBox* chkEmExpedicao;
    QCheckBox* chkAprovados;
    QCheckBox* chkCancelados;
    QCheckBox* chkFaturados;
    QCheckBox* chkReprovados;
    QFrame* pnlLiberacaoPreco;
    QCheckBox* chkLiberacaoPreco;
    QLabel* lblRegiao;
    QLabel* lblEquipe;
    ui::SpeedButton* B_Carregamento;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_MoverPedido;
    ui::SpeedButton* cxButton1;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    ui::SpeedButton* b_Expandir;
    ui::SpeedButton* b_Retrair;
    ui::SpeedButton* btnExportaExcel;
    ui::DBBandedTableView* grd_Pedido;

    // ---- public routines ----
    QString EqpVenda() const;
    QString RegVenda() const;
    void visualizaPedido(bool ativa);
    void setFiltroDigitacaoPedido(const QString& tipo);
    void BuscaPermissaoUsuario();
    void ReabreListaPedidos();
    void MarcaSelecao(int Valor);
    void InverteSelecao();
    int ContaSelecionados() const;
    void CarregaItensPedidos();
    void HabilitaFiltrosPeriodo(bool Habilita);
    void Registra_Log_Korva(QString& log, const QString& action, const QString& form);
    void MarcaOrigemRefaturamento(db::Dataset& DataSet);
    // The customer's registry status for the order: "H", "B" or "N". A
    // company's reply is recorded, a block also blocks the customer.
    QString ConsultaSituacaoSefazCliente(double CodigoCliente, double CodigoEmpresa);
    // The current order's reserved invoice number, refused when another order holds it.
    void geraRegistroNumeroReservado();
    // The period's first and last day for a period combo item, D the server's day.
    static std::pair<QDate, QDate> Periodo(int item, const QDate& D);
    // The first valid due date n times after the date (the company's calendar).
    static QDateTime SomaDiasUteis(int n, const QDateTime& data, double empresa);
    // The font colour of an order row by its SITUACAO_PED (invalid: default).
    static QColor CorSituacao(const QString& situacao);

    // ---- the list's actions (U_DigitacaoPedido_Acoes.cpp) ----
    // The order's routing result; zeros when it has none.
    struct TRetornoPedido {
        int idRoteirizador = 0;
        int idRoteirizadorPedido = 0;
    };
    // "&Gerar Romaneio": the right, the focused order handed over in key 2.
    void B_CarregamentoClick();
    // One freight modality per load list (orders without one are a modality).
    bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
    // An overdue customer's order goes on a load list on a second login's
    // right; on True usuarioInclusaoRomaneio and dataInclusaoRomaneio say who and when.
    bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
    void B_CancelaClick();
    void Cancela_Pedido(double pedido);
    void verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido& retorno);
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
    void excluiPedido(int codigoEmpresa, int sequencialPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void B_MoverPedidoClick();

    // ---- handlers ----
    void FormShow(QObject* Sender) override;
    void B_LocalizaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void Altera1Click(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    // "Est&oque": the stock still for sale (U_DigitacaoPedido_Impressao.cpp).
    void B_Pesquisa_PrincipalClick();
    void ComboEmpresaCloseUp();
    void cbCampoCloseUp();
    void cbPeriodoCloseUp();
    void edtPesquisaChange();
    void edtPesquisaEnter();
    void edtPesquisaExit();
    void edtPesquisaKeyDown(int Key);
    void b_ClienteClick();
    void b_EquipeVendaClick();
    void b_RegiaoVendaClick();
    void chkTodasSituacoesClick();
    void chkSituacaoClick(QCheckBox* box);
    void cxButton1Click();
    void view_PedidoFocusedRecordChanged();
    void view_PedidoDblClick();

    // The record's events (new order defaults, checks, the after-post limit).
    void MainTableAfterInsert(db::Dataset& DataSet);
    void MainTableBeforePost(db::Dataset& DataSet);
    void MainTableAfterPostPedido(db::Dataset& DataSet);
    void MainTableBeforeDelete(db::Dataset& DataSet);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    void setupGrid();
    void abreParametros();
    double empresaSelecionada() const;
    void abreDetalhe(bool comoNovo);
    void atualizaBotaoCancela();
    void situacoesPadrao(bool marcada);
    QList<QCheckBox*> situacoes() const;
    bool m_atualizandoSituacoes = false;
    bool m_textoDigitado = false;
};

// "&Gerar Romaneio" opens a load-list builder of shipping, which stands above
// sales and hands its opener down: the list, whether the company loads by
// shared positions, and whether orders were handed over in key 2.
using AbreMontagemRomaneio = std::function<void(TF_DigitacaoPedido& lista, bool carregamento, bool entregou)>;
void setAbreMontagemRomaneio(AbreMontagemRomaneio abre);

// The unit's flag: the header screen opens an order only to view it.
extern bool vVisualizaPedido;
extern TF_DigitacaoPedido* F_DigitacaoPedido;

} // namespace korva

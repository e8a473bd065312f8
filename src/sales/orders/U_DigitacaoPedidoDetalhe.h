#pragma once

#include "db/Query.h"
#include "framework/C_DetailGrid5.h"
#include "sales/orders/TermosPreco.h"
#include "ui/DataSource.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class QCheckBox;
class QDateTime;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QBoxLayout;
class QTabWidget;
class QWidget;

namespace korva {

namespace ui {
class DBBandedTableView;
class DBLookupComboBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBTableView;
class SpeedButton;
}
class TF_DigitacaoPedido;

// The header of one sales order. It owns no header dataset: its controls
// edit the current row of the order list's MainTable, its memos the list's
// observations, which are written in the same save.
class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalhe(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    // ---- state shared by the header's parts ----
    bool FEdicaoDoRomaneio = false;
    bool realiza_consulta = false;
    bool sair = false;
    // The customer's exit is proposing its parties: no item entry yet.
    bool propondoCliente = false;
    // The customer and species last refused: the message box's own closing
    // activates the window again, which must not ask again.
    QString especieRecusada;
    bool GravandoPedido = false;
    bool FechandoPedido = false;
    bool permiteFechar = true;
    bool exibeMensagem = true;
    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
         CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = true,
         QuantidadePrevista_OK = true;
    bool modifica_item = false;
    double vcodClienteAntigo = 0;
    double vcodClienteNovo = 0;
    QString vUf_Cliente;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int limite_itens_pedido = 0;
    double v_codigo_pais_empresa = 0;
    double v_total_itens_nota = 0;
    QVariant vUtilizaLimiteCreditoRpl;
    int vExigeInfPedidoCompraXML = 0;
    int vExigeInfQtdeAuxiliar = 0;
    int especie_pagamento_cliente = 0;
    int especie_pagamento_cliente_padrao = 0;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    bool vValidarCotaEstoqueComercial = false;
    bool v_gerado_automatico_ordem_transferencia = false;
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;

    db::Query Q_ValidaBotaoSolicitaCredito;

    // ---- the order's lines ----
    db::Query Q_Item_Pedido;
    ui::DataSource DSQ_Item_Pedido;
    db::Query Q_Peso;
    db::Query Q_PPL_TABELA_PRECO;
    db::Query Q_ItemComissao;
    ui::DataSource DS_ItemComissao;
    ui::DBTableView* cxGridComissao = nullptr;
    QLabel* lblComissaoTotal = nullptr;
    void Q_ItemComissaoAfterOpen(db::Dataset& d);
    void AbreComissaoPedido();
    double old_sequencial_produto = 0;
    // The line's quantity before the post under way (the stock note counts it back on a change).
    double quantidadeAnteriorItem = 0;
    int sequencial_linha = 0;
    int inseriu = 0;
    ui::SpeedButton* b_Composicao = nullptr;
    QMenu* PopupMenu5 = nullptr;
    QAction* IncluirProdutoComposicao1 = nullptr;
    QFrame* pnlMensagemGrid = nullptr;
    QLabel* lblPesoPedido = nullptr;

    void Q_Item_PedidoBeforeOpen(db::Dataset& d);
    void Q_Item_PedidoAfterOpen(db::Dataset& d);
    void Q_Item_PedidoAfterInsert(db::Dataset& d);
    void Q_Item_PedidoAfterScroll(db::Dataset& d);
    void Q_Item_PedidoBeforeInsert(db::Dataset& d);
    void Q_Item_PedidoBeforePost(db::Dataset& d);
    void Q_Item_PedidoAfterPost(db::Dataset& d);
    void Q_Item_PedidoBeforeDelete(db::Dataset& d);
    void Q_Item_PedidoAfterDelete(db::Dataset& d);
    void AvisaEstoqueInsuficiente();
    void B_AdicionaClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void b_ComposicaoClick();
    void AbrePrecoTabelaItem(const QDateTime& Data, double IdCampanhaFifo, double SequencialItemPedido,
                             double QuantidadePrevista, double Peso, double IdSecaoComercial, double SeqEspecieCobranca,
                             double CodigoRepresentante, double SequencialRegiaoVenda, double SequencialLinha,
                             double SeqCondicaoPagamento, double CodigoCliente, double CodigoEmpresa, double SeqProduto,
                             double SeqTabelaPreco);
    void AtualizaPrecoMinimoGrade();
    double QuantidadeItensPedido(double seqPedido);
    bool PermiteCortarItem(const QString& Texto, double SequencialItemPedido);
    double Truncar(double Valor);
    bool ValidaTabelaPreco();
    void ValidaIndiceDolar();
    // The price table and payment condition fields.
    PartesPedido partesPedido() const;
    QString alimentaSqlTabelaPreco(const QString& pTipo) const;
    void B_TabelaPrecoClick();
    void DBEdit5Exit();
    void B_CondicaoPagamentoClick();
    void DBEdit6Exit();
    void B_EspeciePagamentoClick();
    void DBEdit11Exit();
    // The species a new order takes: the customer's allowed for the
    // condition (its default first), else that of its last invoiced order of
    // the category in the company, else the company's default.
    double buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria,
                                      double codigoCliente, double codigoEmpresa);
    // The species' minimum order value on saving or closing. True unless it
    // aborted.
    bool ValidaPedidoMinimoEspecie();
    int qtd_item_expedido = 0;
    // After an accepted coded field: item entry starts once all are ready.
    void VerificaProntidao();
    // The line's unit price over the maximum: refused, or accepted for
    // approval when the category needs it under "METODO_O".
    void ValidaPrecoMaximo(double ValorUnitario, double PrecoTabela, double PrecoLiberado, double PrecoMaximo);
    bool necessitaAprovacao = false;
    // A refused code: the message, the focus back on its edit, silent abort.
    [[noreturn]] void recusaCampo(ui::DBEdit* e, const QString& texto, bool erro = false);
    void HabilitaCondicaoPagamento();
    // Opens the lines of the shown order and its weight.
    void AbreItensPedido();
    void LePesoPedido();
    // A column of the item grid shown or hidden, kept over reopenings.
    void mostraColunaItem(int coluna, bool visivel);

    // ---- the order's parties: customer, agent, category, sales team ----
    db::Query Q_Cliente;
    db::Query Q_Entidade;
    db::Query Q_Categoria;
    void B_ClienteClick();
    void DBEdit4Enter();
    void DBEdit4Exit();
    void DBEdit4KeyDown(int Key);
    // The customer's data and region, and its one agent there.
    void BuscaRepresentanteCliente();
    void Q_ClienteAfterOpen(db::Dataset& d);
    void AtualizaDadosCreditoCliente();
    void btnAtualizaLimiteCreditoClick();
    void B_CategoriaClick();
    void DBEdit3Exit();
    void Q_CategoriaAfterOpen(db::Dataset& d);
    void b_representanteClick();
    void DBEdit1Exit();
    void b_EquipeVendaClick();
    void dbEquipeVendaExit();
    // The user's one sales team with the agent in it, else empty.
    QString EquipeVendaRepresentante(double CodigoRepresentante);
    // The registry status box and the enabling of an order it could not check.
    bool ativaConsultaSEFAZ(double categoriaPedido);
    static bool ConsultaSefazDaCategoria(double categoriaPedido);
    static QString TextoSituacaoSintegra(const QString& situacao);
    void btnHabilitaPedidoClick();
    // The customer's credit and per-order limit against a value being added.
    bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente);
    bool UltrapassouLimitePedido(double valorPendente);
    // The customer read again and its limits checked against a value about
    // to be added to the order: the refusal's text, empty when it passes.
    QString LimiteCreditoUltrapassado(bool atualizaItem, double valorPendente);
    // The delivery place chosen on the header ("Outro"), else none.
    QVariant localEntregaEscolhido() const;
    // The reserved invoice number, shown by ExibeNumeracaoReservada.
    QFrame* pnlNumeroReservado = nullptr;
    ui::SpeedButton* b_EquipeVenda = nullptr;
    // How a failed credit refresh waits (tests do not).
    std::function<void(int ms)> Espera;

    // ---- controls ----
    QFrame* Panel7;
    QFrame* Panel_Agente_Cliente;
    QFrame* Panel_Secao;
    QFrame* Panel_Categoria_Tabela_Condi_Esp;
    QFrame* Panel_AgenteCliente;
    QFrame* Panel_EquipeVenda;
    QFrame* pnlNotaDevolucao;
    QFrame* pnlDataEntrega;
    QCheckBox* CheckBox1;
    ui::DBDateEdit* dtDataEntrega;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit3;
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit11;
    ui::DBEdit* DBEdit12;
    ui::DBEdit* dbEquipeVenda;
    ui::DBEdit* edtNumeroTabela;
    ui::DBEdit* edtCondicaoPagamento;
    ui::SpeedButton* B_Cliente;
    ui::SpeedButton* b_representante;
    ui::SpeedButton* B_Categoria;
    ui::SpeedButton* B_TabelaPreco;
    ui::SpeedButton* B_CondicaoPagamento;
    ui::SpeedButton* B_EspeciePagamento;
    ui::SpeedButton* B_FecharPedido;
    ui::SpeedButton* btnHabilitaPedido;
    ui::SpeedButton* B_SolicitaCredito;
    QTabWidget* PageControl1;
    QWidget* Tab_Produto;
    QWidget* TabSheet1;
    QWidget* Tab_LocalEntrega;
    QWidget* TabFretes;
    QWidget* Tab_Exp;
    QWidget* tabRemessaContaOrdem;
    QWidget* tabDistribuicaoRede;
    QWidget* tabComissao;
    ui::DBTableView* cxGridItens;
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* btnListaCortesProdutos;
    ui::SpeedButton* btnCortarProdutoPedido;
    ui::SpeedButton* btnLiberarPrecoVenda;
    QGroupBox* gbAdicionaItensBO;
    QCheckBox* ckbDistribuicaoRede;
    QGroupBox* gbSituacaoCliente;
    QFrame* pnlSituacaoPagamento;
    QGroupBox* gbConsultaSefaz;
    QLabel* txtSituacaoConsultaSefaz;
    QFrame* pnObervacao;
    QGroupBox* gbObservacaoPedido;
    QGroupBox* gbObservacaoExpedicao;
    QGroupBox* gbObservacaoCorpoNota;
    QGroupBox* gbObservacaoFaturamento;
    ui::DBMemo* DBMemo5;
    ui::DBMemo* DBMemo1;
    ui::DBMemo* DBMemo2;
    ui::DBMemo* DBMemo3;

    // ---- handlers ----
    void FormShow(QObject* Sender) override;
    void FormActivate(QObject* Sender) override;
    bool FormCloseQuery(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void CheckBox1Click();
    void PageControl1Change();
    // Posts the observations in the save's transaction (not after a delete).
    void GravaObservacoesPedido(bool Exclusao);

    // Whether the order's items may be changed.
    bool alterarPedido();
    bool PossuiPedidosDistribuidos();
    // The screen by the order's origin, closed flag and condition.
    void HabilitaTelaPorSituacao();
    void VerificaOrdemTransferencia();
    void BloqueiaPedidoTransferencia();

    // ---- situation, closing and reopening ----
    db::Query Q_BuscaSituacao;
    ui::DBEdit* txtSituacaoPedido = nullptr;
    // The situation recomputed by the database, its colour, the screen.
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void AtualizaControlesFechamento();
    bool PermiteAlterarPedidoCliente();
    void B_FecharPedidoClick();
    void B_SolicitaCreditoClick();
    void FecharPedido();
    void ReabrirPedido();
    void ValidaFecharAutomatico();
    void B_NovoClick(QObject* Sender) override;
    // Asks "Fechar o pedido?" for an order without load list; Yes closes it.
    void perguntaFechar();

    // ---- the card payment (U_DigitacaoPedidoDetalhe_Cartao.cpp) ----
    db::Query Q_EspecieCobranca;
    ui::SpeedButton* btnSituacaoPagamento = nullptr;
    // The checkout's payment link of a card order, the header saved first;
    // raises "Erro ao comunicar com a Cielo" with the checkout's text.
    void GeraSuperLinkCartao();
    // Deletes the link; refused once a payment was started. Always False.
    bool ExcluiSuperLinkCartao();
    void btnSituacaoPagamentoClick();

    // ---- the chain distribution (U_DigitacaoPedidoDetalhe_Distribuicao.cpp) ----
    db::Query Q_ItemDistribuicaoRede;
    ui::DataSource DS_ItemDistribuicaoRede;
    db::Query Q_LocalizaColuna;
    ui::SpeedButton* btnDestinos = nullptr;
    ui::DBBandedTableView* cxGridDistribuicaoRede = nullptr;
    void ckbDistribuicaoRedeClick();
    void btnDestinosClick();
    void MontaColunasDistribuicao();
    void CompletaDistribuicaoRede();
    // The current row's total with column coluna (1..50) taking novoValor.
    double calculaTotalDistribuido(const QVariant& novoValor, int coluna);
    void Q_ItemDistribuicaoRedeBeforePost(db::Dataset& d);
    void Q_ItemDistribuicaoRedeAfterPost(db::Dataset& d);
    void Q_ItemDistribuicaoRedeAfterOpen(db::Dataset& d);
    // Focus leaving the grid, and the save, new and close buttons: a row
    // being edited is posted.
    void cxGridDistribuicaoRedeExit();
    // The tab shown with its grid for a distributed order, else hidden.
    void MostraDistribuicaoRede(bool distribuido);
    bool m_validandoDistribuicao = false;

    // ---- delivery and freight (U_DigitacaoPedidoDetalhe_Entrega.cpp) ----
    db::Query Q_LocalEntrega;
    ui::DataSource DS_LocalEntrega;
    db::Query Q_HistoricoReentrega;
    ui::DataSource DS_HistoricoReentrega;
    db::Query Q_ModalidadePadrao;
    ui::DataSource DS_ModalidadePadrao;
    QCheckBox* check_enderecoprincipal = nullptr;
    QCheckBox* check_outro = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;
    ui::SpeedButton* B_Local_Entrega = nullptr;
    QLabel *lb_endereco_cliente = nullptr, *lb_bairro_cliente = nullptr, *lb_cidade_cliente = nullptr,
           *lb_cep_cliente = nullptr, *lb_uf_cliente = nullptr;
    QLabel *lb_bairro_local_entrega = nullptr, *lb_cidade_local_entrega = nullptr, *lb_cep_local_entrega = nullptr,
           *lb_uf_local_entrega = nullptr;
    QTabWidget* PageControlEntrega = nullptr;
    QWidget* tabHistoricoReentrega = nullptr;
    ui::DBTableView* gridHistoricoReentrega = nullptr;
    ui::DBEdit* DBEdit10 = nullptr;
    ui::DBEdit* DBEdit16 = nullptr;
    ui::DBEdit* edtValorFrete = nullptr;
    ui::DBLookupComboBox* dblkModalidadeFrete = nullptr;
    QCheckBox* chkCobrarFrete = nullptr;
    void HabilitaDataEntrega();
    void AdrockDBDateTimeEdit1Enter();
    void AdrockDBDateTimeEdit1Exit();
    void AdrockDBDateTimeEdit1PropertiesChange();
    // Opens the customer's places (0: all) and ticks the box of the order's.
    void AbreLocalEntrega(const QVariant& local, int localEntrega);
    void MostraLocalEntrega();
    void check_enderecoprincipalClick();
    void check_outroClick();
    void DBLookupComboBox2Exit();
    void B_Local_EntregaClick();
    void AbreHistoricoReentrega();
    void CarregaModalidadeFrete();
    void dblkModalidadeFreteCloseUp();
    void cxDBCheckBox1PropertiesChange();
    // The customer's purchase order number, when it demands it; True when it passes.
    bool ValidaPedidoCliente();
    void DBEdit12Exit();
    // The delivery and freight tabs of the order shown.
    void IniciaEntrega();

    // ---- the category's tabs, the section and the return invoice (U_DigitacaoPedidoDetalhe_Abas.cpp) ----
    ui::DBEdit* DBEdit9 = nullptr;
    ui::SpeedButton* b_secao = nullptr;
    ui::DBEdit* DBNotaDevolucao = nullptr;
    ui::SpeedButton* b_nota_dev = nullptr;
    ui::DBEdit* DBEdit14 = nullptr;
    ui::SpeedButton* b_porto = nullptr;
    ui::DBEdit* DBEdit15 = nullptr;
    ui::SpeedButton* SpeedButton4 = nullptr;
    ui::DBMemo* DBMemo6 = nullptr;
    ui::DBEdit* dbtnumres = nullptr;
    ui::DBEdit* dbEdtSerieRes = nullptr;
    void b_secaoClick();
    void DBEdit9Exit();
    void b_nota_devClick();
    void DBNotaDevolucaoExit();
    void b_portoClick();
    void DBEdit14Exit();
    void SpeedButton4Click();
    void DBEdit15Exit();
    // The export and shipment-on-behalf tabs by the category; a hidden tab's fields cleared.
    void AjustaAbasCategoria();
    void ExibeNumeracaoReservada();

    // ---- discounts (U_DigitacaoPedidoDetalhe_Descontos.cpp) ----
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label19 = nullptr, *Label21 = nullptr,
           *Label22 = nullptr, *Label34 = nullptr;
    ui::DBEdit *DBEdit2 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr;
    // Which discounts may be typed or are imposed, by the agent's and the
    // customer's rights, the discount condition and Suframa.
    void Visualiza_Descontos();
    // The order's discount conditions, its section counted; the item entry opens its own.
    db::Query Q_CondicaoDesconto;
    void Q_CondicaoDescontoBeforeOpen(db::Dataset& d);

    // ---- the customer's credit ----
    db::Query Q_Credito_Cliente;
    ui::DataSource DsQ_Credito_Cliente;
    db::Query Q_Pedidos_Dia;
    db::Query Q_LogoAnaliseCredito;
    // The two statements the credit record takes.
    QString Q_CreditoCliente, Q_CreditoClienteRPL;
    bool UltrapassouLimiteDia(double valorPendente);
    void ExibeLimitesMatriz();
    void AjustaPainelSituacaoCliente();
    void Q_Credito_ClienteAfterOpen(db::Dataset& d);
    // Opens the credit record for the order's customer.
    void AbreCreditoCliente();
    QFrame* pnlVencimentos = nullptr;
    QFrame* pnlSituacao = nullptr;
    QFrame* pnlLogoAnaliseCredito = nullptr;
    QLabel* imgLogoAnaliseCredito = nullptr;
    QLabel* Label20 = nullptr;
    ui::DBEdit* dbObsAtualizacaoLimiteCredito = nullptr;
    ui::SpeedButton* btnAtualizaLimiteCredito = nullptr;
    ui::DBEdit *dbLimitePedidoC = nullptr, *dbLimiteCreditoC = nullptr, *dbTolLimiteCreditoC = nullptr,
               *dbDebitoC = nullptr, *dbSaldoC = nullptr, *dbPedPendenteC = nullptr;
    ui::DBEdit *dbLimitePedidoR = nullptr, *dbLimiteCreditoR = nullptr, *dbTolLimiteCreditoR = nullptr,
               *dbDebitoR = nullptr, *dbSaldoR = nullptr, *dbPedPendenteR = nullptr;
    // The first header control that takes the focus.
    void FocaPrimeiroControle();

    // ---- re-invoicing an occurrence report (U_DigitacaoPedidoDetalhe_Refaturamento.cpp) ----
    ui::SpeedButton* B_AdicionaItens = nullptr;
    QAction* IncluirProdutoBoletimOcorrencia1 = nullptr;
    db::Query Q_boletim_ocorrencia_dev_item;
    db::Query Q_IncluirItemRefaturamento;
    // "Inclui Produto do Boletim de Ocorrência": the order saved, closed on the
    // report's load list, and one shipped line per product the report still owes.
    void B_AdicionaItensClick();
    void Q_IncluirItemRefaturamentoBeforePost(db::Dataset& d);
    void Q_IncluirItemRefaturamentoAfterPost(db::Dataset& d);
    // The customer's three limits against a value being added: the warning
    // box and a silent abort on the first exceeded (aposAviso runs before it).
    void RecusaLimitesCliente(bool atualizaItem, double valor, const std::function<void()>& aposAviso);

    // ---- the quantity negotiated per order and the price release ----
    QGroupBox* gbQtdeNegociadaMixProduto = nullptr;
    ui::DBEdit* edtQuantidadePrevista = nullptr;
    ui::DBEdit* edtRestante = nullptr;
    ui::SpeedButton* btnCalcular = nullptr;
    db::Query Q_LiberacaoPreco;
    void edtQuantidadePrevistaExit();
    void btnCalcularClick();
    void btnLiberarPrecoVendaClick();
    // RESTANTE_MIX_PRODUTO: what the lines still miss of the planned total.
    void AtualizaRestante();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    void setupPartes();
    void setupDistribuicao();
    void setupEntrega();
    void setupDescontos();
    void setupAbas();
    bool m_ajustandoLocal = false;
    // What the customer's exit proposes, in its order.
    void propoeCategoria();
    void propoeTabelaPreco();
    void propoeCondicaoPagamento();
    void propoeEspecieCobranca();
    void verificaEnderecoCliente();
    // After the customer of a new order: item entry, or the first field not ready.
    void VerificaProntidaoCliente();
    // The logged-in agent proposed for a new order.
    void propoeAgenteLogado(db::Query& agente);
    QString vCalculoFaturamentoLista() const;
    TF_DigitacaoPedido* lista() const;
    db::Field& campo(const char* nome) const;
    bool inserindo() const;
    bool editando() const;
    int parametroLista(const char* nome) const;
    // The order's lines with their export and chain rows, committed alone.
    void ExcluiItensPedido();
    // A save the database refuses because the order changed meanwhile.
    void gravaComAviso(const std::function<void()>& grava);
    void setupItens();
    // Saves the header before a line changes, in edit again afterwards.
    void gravaCabecalho();
    // The three item buttons: the handler detached meanwhile, the item
    // screen made for the one action and freed after it.
    void acaoItem(ui::SpeedButton* botao, const std::function<void()>& acao);
    bool m_acaoItem = false;
    int m_registroDica = -1;
    // The screen locked by its situation: each control's state before.
    void travaTela(bool trava);
    struct EstadoControle {
        QPointer<QWidget> w;
        bool habilitado;
        bool somenteLeitura;
    };
    std::vector<EstadoControle> m_estadoAntesTrava;
    bool m_travada = false;
    // The stored closed flag, situation and cancellation into the header
    // row, which stays as it was read otherwise.
    void tomaSituacaoGravada(QHash<QString, QVariant> novos = {});
    // Values into the row as if read so (a row with changes takes them as changes).
    void refazLinha(const QHash<QString, QVariant>& novos);
    void setupCredito();
    void setupRefaturamento(QBoxLayout* linha);
    void setupLiberacao(QBoxLayout* linha);
    double limitePedido();
    void abreEspecieCobranca();
};

// The release of an order line's key, date and planned quantity
// (Q_LiberacaoPreco): the line's own first.
QString SqlLiberacaoPrecoItem();

extern TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe;

} // namespace korva

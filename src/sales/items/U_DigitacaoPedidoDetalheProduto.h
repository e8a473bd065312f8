/*
 * Declares the window that edits one order line, together with the lists that hang on it: shipping
 * criteria, campaign, sales quota, stock, reservations and export data. Fields of the line are
 * reached through item() and those of the order through pedido(), so handlers share one current
 * row instead of passing values around. The criteria handlers store the line first, set the
 * counters that the criterion's post check reads, and only then open a dialog. The dialogs get a
 * pointer to this window and use its public members, which is why controls and queries are not
 * private.
 */
#pragma once

#include "db/Query.h"
#include "ui/DataSource.h"
#include "framework/C_DetailGrid5.h"

#include <QString>

class QFrame;
class QGroupBox;
class QRadioButton;
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

namespace ui {
class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBCheckBox;
class DBGrid;
class DBLookupComboBox;
class SpeedButton;
}
class TF_DigitacaoPedido;
class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedidoDetalheProdutoExportacao;

// One line of an order, typed or changed. Its controls edit the current row
// of the header's item query; the header's item events check and write it.
class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheProduto(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    // ---- state read by the header's item checks ----
    QString Old_produto, New_produto;
    double sequencial_produto = 0;
    double vSequencialTabelaPreco = 0;
    bool vMultiTabelaAppPedido = false;
    double Codigo_Almoxarifado = 0;
    bool AlteraPreco = true;
    QString vUnidadeMedida;
    bool Gravou = false;
    double OldComissao = 0;
    double Old_quantidade = 0, New_quantidade = 0;
    double xPeso = 0, MediaPeso = 0;
    int MediaQuantidade = 0;
    double v_preco_tabela = 0;
    int vVisualizaCriterioFat = 0;
    // The quantity as the screen showed it when opened (the post compares).
    double Quantidade = 0;

    db::Query Q_Parametro_Funcionario;
    db::Query Q_Comissao;
    // The tables a line may take in multi-table mode, and its combo.
    db::Query Q_TabelaPreco;
    ui::DataSource DS_TabelaPreco;
    ui::DBLookupComboBox* cmbTabelaPreco = nullptr;
    void AbreTabelasPrecoItem();
    void cmbTabelaPrecoCloseUp();
    void cmbTabelaPrecoExit();

    // ---- shipping criteria of the line (FIFO / FEFO) ----
    db::Query Q_CriterioExpedicao;
    // The criteria grid and the criterion dialog are both bound to this source, so the row marked
    // in the grid is the row the dialog changes.
    ui::DataSource DS_CriterioExpedicao;
    // 0 adding, 1 changing a criterion; the changed one's quantity; the
    // line's units counted through the product's composition; 1 once the
    // criteria dialog was used.
    int situacao_alteracao = 0;
    // Taken from the criterion before its dialog opens and subtracted in criterioBeforePost,
    // because the stored sum still holds the old quantity of the row being changed. It has meaning
    // only while situacao_alteracao is 1.
    double peso_anterior = 0;
    // The ceiling for the sum of the line's criteria. Adding and changing work it out again just
    // before the dialog opens, as the post compares with this copy and does not recompute it.
    double quantidade_pedido = 0;
    // The criterion dialog sets it when shown, even if the user then gives up, and a deletion
    // attempt sets it on its way out.
    int criterio = 0;
    QGroupBox* gbCriterioFIFO = nullptr;
    // The two radio buttons are the state of the tab, not just a display: production ticked means
    // CRITERIO P, validity ticked V, and neither L. The post and the dialog both read them to
    // decide between dates and batch.
    QRadioButton* rbDataProducao = nullptr;
    QRadioButton* rbDataValidade = nullptr;
    ui::DBGrid* gridCriterio = nullptr;
    ui::SpeedButton* B_IncluiCriterio = nullptr;
    ui::SpeedButton* B_AlteraCriterio = nullptr;
    ui::SpeedButton* B_ExcluiCriterio = nullptr;
    void AbreCriterioExpedicao();
    // Locks the radio buttons on the kind of the current criterion while the line has one, and
    // frees them when the list is closed or empty. This keeps a new criterion of the same kind as
    // those already there.
    void AtualizaCriterioFIFO();
    // Hides grid columns by position, so it depends on the column order given in setupCriterio.
    void AjustaColunasCriterio();
    void B_IncluiCriterioClick();
    void B_AlteraCriterioClick();
    void B_ExcluiCriterioClick();

    // ---- FIFO campaign and stock of the line ----
    bool CampanhaVigente(const QString& CodigoProduto);
    // Stricter than CampanhaVigente: the campaign must also name the order's agent and price
    // table. When none fits, the panel is hidden and a campaign already on the line is set to
    // zero.
    void OfereceCampanhaFIFO();
    // Writes the chosen campaign to the line and then runs the edit's exit routine itself, so a
    // picked number passes the same checks as a typed one.
    void B_CampanhaClick();
    // Aborts with the focus back on the edit when the campaign is not in force for the line.
    // Otherwise it refreshes the description, the price and the quota.
    void edtI_CamanhaFIFOExit();
    // The sales quota of the product for the order's region, sector, day
    // and the line's campaign.
    db::Query Q_Disponibilidade;
    ui::DataSource DS_Disponibilidade;
    // Has to run again whenever the line's campaign changes, since the quota is read for that
    // campaign; the campaign edit's exit does so once a product is filled in.
    void AbreDisponibilidade();
    // The product's commercial stock, by the configured reading.
    db::Query Q_Estoque_venda;
    ui::DataSource DS_Estoque_venda;
    ui::SpeedButton* B_AtualizaEstoqueVendas = nullptr;
    ui::SpeedButton* B_AtualizaEstoqueComercial = nullptr;
    void B_AtualizaEstoqueVendasClick();
    void B_AtualizaEstoqueComercialClick();

    // ---- reservations of the line: pallets and boxes ----
    db::Query Q_ReservaPallet;
    db::Query Q_ReservaCaixa;
    db::Query Q_Reserva;
    ui::DataSource DS_ReservaPallet;
    ui::DataSource DS_ReservaCaixa;
    QGroupBox* gbReservas = nullptr;
    ui::DBGrid* gridReservaPallet = nullptr;
    ui::DBGrid* gridReservaCaixa = nullptr;
    QLabel* lbTotalItem = nullptr;
    QLabel* lbFaltam = nullptr;
    ui::SpeedButton* B_ReservaPallet = nullptr;
    ui::SpeedButton* B_ReservaCaixa = nullptr;
    ui::SpeedButton* B_ExcluiReservaPallet = nullptr;
    ui::SpeedButton* B_ExcluiReservaCaixa = nullptr;
    void AtualizaDadosReserva();
    void B_ReservaPalletClick();
    void B_ReservaCaixaClick();
    void B_ExcluiReservaPalletClick();
    void B_ExcluiReservaCaixaClick();

    // ---- export data of the line ----
    db::Query Q_ItemPedidoExportacao;
    ui::DataSource DS_ItemPedidoExportacao;
    TF_DigitacaoPedidoDetalheProdutoExportacao* F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
    QGroupBox* gbExportacaoIndireta = nullptr;
    QFrame* Panel5expindireta = nullptr;
    ui::DBGrid* gridExportacao = nullptr;
    ui::SpeedButton* B_IncluiExportacao = nullptr;
    ui::SpeedButton* B_AlteraExportacao = nullptr;
    ui::SpeedButton* B_ExcluiExportacao = nullptr;
    QLabel* lbTituloQtdeExportacao = nullptr;
    QLabel* lbQtdeExportacao = nullptr;
    QLabel* lbTotalExportado = nullptr;
    void ConfiguraExportacao();
    void AbreExportacao();
    void AtualizaQtdeExportacao();

    // ---- controls ----
    QTabWidget* PageControl1;
    // From here to DBEditdrAWN the pointers have no initializer, unlike those of the tabs above,
    // so they must not be read, not even compared with null, before they are assigned.
    QWidget* TabGeral;
    QWidget* TabCriterioExpedicao;
    QWidget* TabCriterioFaturamento;
    QWidget* TabObservacao;
    QWidget* TabExportacao;
    ui::DBEdit* Codigo_Produto;
    ui::SpeedButton* B_Produto;
    ui::DBEdit* DBText1;
    ui::DBEdit* DBEdit2;
    ui::DBEdit* DBText5;
    ui::DBRadioGroup* AdrockDBRadioGroup2;
    ui::DBRadioGroup* dbRgTipoUnidadeMedida;
    QFrame* pnlRefaturamento;
    ui::DBEdit* edtQtdeExpedido;
    ui::DBEdit* DBEdit3;
    ui::DBEdit* DBEdit5;
    QLabel* lbDesconto;
    ui::DBEdit* DBEdit1;
    QLabel* lbComissao;
    QLabel* lbComissaoPerc;
    ui::DBEdit* DBText3;
    ui::DBEdit* DBText4;
    QLabel* lbDescMedia;
    QLabel* lbMedia;
    QLabel* lb_descricao_preco;
    QFrame* pnlItemPedidoQtdeAuxiliar;
    ui::DBEdit* DBEdit10;
    QFrame* PnlItemPedidoCampanhaFIFO;
    ui::DBEdit* edtI_CamanhaFIFO;
    ui::SpeedButton* B_Campanha;
    QFrame* pnlProdutoCliente;
    ui::DBEdit* edtItemPedidoCliente;
    ui::DBEdit* edtCodigoProdutoCliente;
    QFrame* pnlTabelaPreco;
    QGroupBox* gbEstoqueVendas;
    QGroupBox* gbEstoqueComercial;
    ui::DBCheckBox* DBCheckBox1;
    QFrame* pnlDesativarValidacaoOrdemVenda;
    ui::DBCheckBox* DBCheckBox2;
    ui::DBEdit* DBEdit9;
    ui::SpeedButton* b_OrdemVenda;
    ui::DBEdit* DBText9;
    QLabel* lbDestinoAbate;
    ui::DBEdit* dbedtDestinoAbate;
    ui::SpeedButton* btnDestinoAbate;
    ui::DBEdit* DBText15;
    ui::DBEdit* DBEdit4;
    ui::SpeedButton* b_DescFaturamento;
    ui::DBEdit* DBText6;
    ui::DBEdit* DBEdit6;
    ui::SpeedButton* btnUnidade;
    ui::DBEdit* DBText7;
    ui::DBEdit* DBEdit7;
    ui::DBEdit* DBEdit8;
    ui::DBEdit* DBText8;
    ui::DBMemo* DBMemo1;
    ui::DBEdit* DBEditdrAWN;

    // ---- handlers ----
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void Codigo_ProdutoEnter();
    void Codigo_ProdutoExit();
    void B_ProdutoClick();
    void DBEdit2Enter();
    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit1Exit();
    void dbRgTipoUnidadeMedidaClick();
    void dbRgTipoUnidadeMedidaExit();
    void AdrockDBRadioGroup2Click();
    void DBEdit4Exit();
    void DBEdit6Exit();
    void DBEdit9Exit();
    void dbedtDestinoAbateExit();
    void DBCheckBox2Click();
    void b_DescFaturamentoClick();
    void btnUnidadeClick();
    void b_OrdemVendaClick();
    void btnDestinoAbateClick();

    // ---- routines the header's checks call ----
    void VerificaExpedicao();
    void FocaEditAposMensagem();
    double RetornaSequencialProduto(double ACod);
    bool ValidaPermissaoUsuario(double Value);
    void Valor_Total();
    bool validaTabelaPrecoItem(QObject* Sender);
    double Truncar(double Valor);
    double Trunca(double vr);
    void CalculaValorFaturamento();
    bool validaQuantidadeExpIndireta();
    void Estoque_Vendas(const QString& Codigo);
    double BuscaPrecoTabela(const QString& CodigoProduto, double SequencialTabelaPreco);
    bool PermiteAlterarPreco(double SequencialTabelaPreco);
    void CalculaMedia();
    void AplicaPermissaoAlteracao();
    void HabilitaFormaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    void ConfirmaItemENovo(bool Confirma);

    // The header that made the screen, whose item query it edits.
    TF_DigitacaoPedidoDetalhe* cabecalho() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;

private:
    void setupUi();
    // Returns the group box with pagina as its parent but in no layout; the caller has to place
    // it.
    QWidget* setupCriterio(QWidget* pagina);
    void setupEstoque();
    QWidget* setupReservas(QWidget* pagina);
    void setupExportacao();
    bool exportacaoIndiretaVisivel() const;
    double pesoMedioEstoque();
    void exportacao(int acao);
    // Completes the criterion row and refuses it, by aborting, when the line's criteria would add
    // up to more than quantidade_pedido.
    void criterioBeforePost(db::Dataset& q);
    // Call it before inserting or changing a detail row, which carries the line's key and needs
    // the line stored.
    void gravaItemAntesDoDetalhe();
    // Gives the line's units multiplied through the product's components, or the plain units for a
    // product without any. A line not sold by unit counts as zero.
    double quantidadeComposicao();
    TF_DigitacaoPedido* lista() const;
    // Hands out a reference, so setting a value through it changes the line itself.
    db::Field& item(const char* nome) const;
    // The campaign code takes the company, issue date, agent and price table from here, so
    // campaigns are judged by the order and not by today's date.
    db::Field& pedido(const char* nome) const;
    bool inserindo() const;
    bool editando() const;
    void precoNoProduto(bool produtoMudou);
    void comissaoNoProduto();
    // The campaign edit's exit calls it after the campaign has passed its checks, so that the line
    // is priced on it.
    void atualizaPreco();
    bool naoDeixaAlterarPreco() const;
    void habilitaDestinoAbate(bool visivel);
};

extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;

} // namespace korva

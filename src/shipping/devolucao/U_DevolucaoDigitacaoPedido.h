#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DataSource;
class SpeedButton;
}

class TF_DevolucaoMercadoriaAssistente;
struct TContextoDevolucao;

// The order that goes with a return of goods: its header is the goods-return
// wizard's Q_Pedido (the wizard's checks run when it is posted), its items
// are copied from the returned goods and priced here. Saving with "Grava"
// makes the order's load list when the screen closes.
class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente* Assistente, QWidget* parent = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    TF_DevolucaoMercadoriaAssistente* Assistente;

    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    int especie_pagamento_cliente = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int sequencial_linha = 0;
    bool efetivado = false;
    bool Historico_Pedido = false;
    // The receivable title of the calling history screen (history mode).
    double TituloHistorico = 0;

    db::Query* Q_Cliente;
    db::Query* Q_Credito_Cliente;
    db::Query* Q_VerificaPermissao;
    db::Query* Q_Item_Pedido;
    db::Query* Q_Peso;
    db::Query* Q_Composicao;
    db::Query* Q_PPL_TABELA_PRECO;
    db::Query* Q_TipoComissao;
    ui::DataSource* DS_Credito_Cliente;
    ui::DataSource* DS_Item_Pedido;
    ui::DataSource* DS_Peso;

    // ---- header ----
    ui::DBEdit *DBEdit2, *DBEdit9, *DBEdit3, *DBEdit5, *DBEdit6, *DBEdit11, *DBEdit4, *DBEdit1, *dbEquipeVenda, *DBEdit7;
    ui::SpeedButton *SpeedButton1, *b_secao, *B_Categoria, *B_TabelaPreco, *B_CondicaoPagamento, *B_EspeciePagamento,
        *b_Cliente, *b_representante, *b_EquipeVenda, *SpeedButton2;
    QFrame *Panel_Secao, *Panel_EquipeVenda, *Panel_RegiaoVenda;
    ui::DBEdit* dbEmissao;
    QCheckBox* CheckBox1;
    ui::DBDateEdit* AdrockDBDateTimeEdit1;
    QGroupBox* gbSituacaoCliente;
    QTabWidget* PageControl1;
    QWidget *Tab_Produtos, *Tab_Observacoes, *Tab_Descontos;
    ui::DBMemo *DBMemo1, *DBMemo2;
    QPlainTextEdit* Memo1;
    ui::DBEdit *dbDescontoPromocional, *dbDescontoEspecial, *dbDescontoFinanceiro;
    // ---- items ----
    ui::DBGrid* DBGrid1;
    ui::SpeedButton *b_adiciona, *b_Composicao, *b_exclui, *b_devolucao;
    QLabel *lbValorTotal, *lbPesoTotal;

    // ---- show, save, close ----
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void Grava() override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void b_devolucaoClick(QObject* Sender);

    // ---- exits and lookups ----
    void DBEdit2Exit(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit6Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void dbEquipeVendaExit(QObject* Sender);
    void Q_ClienteAfterOpen(db::Dataset& DataSet);
    void Visualiza_Descontos();
    void CheckBox1Click();
    // The search behind a header button: the chosen value into the column, then its exit.
    void Pesquisa(ui::SpeedButton* Botao);
    // The search's text of each button (values of the header bound).
    QString SqlPesquisa(ui::SpeedButton* Botao, int& Coluna) const;

    // ---- items ----
    void AbreItens();
    void b_adicionaClick(QObject* Sender);
    void b_ComposicaoClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void Q_Item_PedidoBeforePost(db::Dataset& DataSet);
    void Q_Item_PedidoAfterPost(db::Dataset& DataSet);
    // Whether the configuration asks for the price-table checks.
    bool ValidaTabelaPreco() const;
    // The line's total of the grid's rule, when quantity or unit value change.
    void CalculaTotalItem();

    bool VisualizarPedidos() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool eventFilterCabecalho(QObject* watched, QEvent* event);
    void montaTela();
    void montaItens(QWidget* pagina);
    db::Query& pedido() const;
    TContextoDevolucao* contexto() const;
    double empresaDevolucao() const;
    bool editando() const;
    void abreCredito();
    void pintaTabelaPreco();
    [[noreturn]] void recusa(QWidget* foco, const QString& texto, int tipo);
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    // The item's table value as it was when its edit began.
    double valorTabelaEntrada = 0;
};
extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

// The customer's credit of the entry (Q_Credito_Cliente: :CODIGO_CLIENTE,
// :codigo_empresa, :sequencial_pedido).
QString SqlCreditoClienteDevolucao();

} // namespace korva

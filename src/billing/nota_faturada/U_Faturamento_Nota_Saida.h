#pragma once

#include "framework/C_DetailGrid2.h"

#include <QHash>
#include <QString>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace korva {

class TF_Faturamento_Nota_Saida_Item;
class TF_Titulo_Receber_Novo;
namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class Edit;
class SpeedButton;
}

// The edit form of one outbound invoice: the current row of the invoiced-
// documents list's Q_Nota_Fiscal, with its items, taxes, discounts, totals
// and receivable titles. One instance serves the list for its whole life.
class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(QWidget* parent = nullptr);
    ~TF_Faturamento_Nota_Saida() override;

    // ---- public fields ----
    double item_saida = 0;
    QString Log_Korva;
    QString numero_pedido;
    int plano_contas_unificado = 0;

    // ---- datasets ----
    db::Query *Q_Item_Saida, *Q_Tributacao_Saida, *Q_Desconto_Nota, *Q_Total_Desconto, *Q_Totais, *Q_Titulos,
        *Q_ValidaPedido;
    ui::DataSource *DS_Item_Saida, *DS_Tributacao_Saida, *DS_Desconto_Nota, *DS_Total_Desconto, *DS_Totais,
        *DS_Titulos;
    // The texts the show sequence and the totals choose between.
    QString Q_Item_Saida_Padrao, Q_Item_Saida_MetodoC, Q_Titulos_Padrao, Q_Titulos_MetodoC, Q_Totais_Padrao,
        Q_Totais_MetodoC;

    // ---- header ----
    QFrame* Panel1;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit11, *DBEdit15, *DBEdit16, *DBEdit17;
    ui::DBEdit *DBText2, *DBText9;
    ui::DBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2;
    ui::SpeedButton *b_pedido, *b_cliente, *b_categoria;
    QLabel *lblSeloFiscal, *lblSerieSelo;

    QTabWidget* PageControl1;
    QWidget *TabItens, *TabTransporte, *TabValores, *TabTitulos;

    // ---- items tab ----
    ui::DBGrid* DBGrid1;
    QFrame* Panel4;
    ui::SpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;
    ui::DBEdit *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10, *DBEditTotalProdutos;
    ui::DBMemo* DBMemoCorpo;

    // ---- transport tab ----
    ui::DBEdit *DBEdit12, *DBText4, *DBEdit13, *DBEdit14;
    ui::SpeedButton* b_transportadora;
    ui::DBRadioGroup* AdrockDBRadioGroup1;

    // ---- values tab ----
    ui::DBGrid *DBGrid2, *DBGrid3;
    ui::DBEdit *DBEditNatureza, *DBEditDescricaoNatureza;
    ui::SpeedButton* b_gerar;
    QFrame* Panel5;
    ui::SpeedButton *b_adiciona_desconto, *b_modifica_desconto, *b_exclui_desconto;
    QLabel *lblTotalProdutos, *lblTotalDescontos, *lblTotalNota;
    ui::DBMemo* DBMemoObservacoes;

    // ---- titles tab ----
    ui::Edit *Edit1, *Edit2, *Edit3;
    ui::SpeedButton *b_agente, *b_especie_cobranca, *b_condicao;
    QLabel *Label24, *Label25, *Label27;
    ui::SpeedButton *b_GerarTitulo, *b_adicionartitulo, *b_modificartitulo;
    ui::DBGrid* DBGrid4;

    void DesabilitaAlteracoes();
    void Atualiza_Totais();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

    // ---- header ----
    void b_pedidoClick(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_clienteClick(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void b_categoriaClick(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void b_transportadoraClick(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);

    // ---- items, taxes, discounts ----
    void B_AdicionaClick(QObject* Sender);
    void B_ModificaClick(QObject* Sender);
    void B_ExcluiClick(QObject* Sender);
    void b_gerarClick(QObject* Sender);
    void b_adiciona_descontoClick(QObject* Sender);
    void b_modifica_descontoClick(QObject* Sender);
    void b_exclui_descontoClick(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    // Under METODO_B: the invoice's weights recomputed and brought into the
    // list's row, whose other unsaved changes stay.
    void CalculaPesoB();

    // ---- titles ----
    void Edit1Exit(QObject* Sender);
    void Edit2Exit(QObject* Sender);
    void Edit3Exit(QObject* Sender);
    void b_agenteClick(QObject* Sender);
    void b_especie_cobrancaClick(QObject* Sender);
    void b_condicaoClick(QObject* Sender);
    void b_GerarTituloClick(QObject* Sender);
    void b_adicionartituloClick(QObject* Sender);
    void b_modificartituloClick(QObject* Sender);

    // The invoice (the list's current row) and its company's line.
    db::Query& Nota() const;
    bool Frigorifico() const;
    QString CalculoFaturamento() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, std::function<void()>> m_f3;
    ui::DataSource* m_dsNota = nullptr;
    void criaDatasets();
    void criaCabecalho();
    void criaItens();
    void criaTransporte();
    void criaValores();
    void criaTitulos();
    void ligaEventos();
    void Q_Item_SaidaAfterInsert();
    void Q_Item_SaidaBeforePost();
    void Q_Item_SaidaAfterPost();
    void Q_Item_SaidaAfterDelete();
    void Q_Desconto_NotaAfterInsert();
    void Q_Desconto_NotaBeforePost();
    void Q_Desconto_NotaAfterPost();
    void Q_TitulosAfterOpen();
    void logItem(const QString& acao, const QString& texto);
    // The invoice row saved and put back in edit, as adding to it needs.
    void gravaNota();
    void reabre(db::Query* q);
    void editaTitulo(const std::function<void(TF_Titulo_Receber_Novo&)>& prepara);
    bool ClienteBloqueado();
    QVariant pesquisa(const QString& colunas, const QString& tabela, const QString& busca);
    double romaneioValor(const char* coluna) const;
    bool romaneioMarchant() const;
};
extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;

} // namespace korva

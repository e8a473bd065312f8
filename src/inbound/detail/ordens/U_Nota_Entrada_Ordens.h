#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class QGroupBox;
class QMenu;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Ordem_Novo;

// The header's "Ordem Compra" group: the purchase orders the invoice
// delivers (Q_Ordem_Compra_Entregue), added on the order screen, which may
// generate the invoice's items from them, and removed; each link is written
// as soon as it is posted or deleted.
class TF_Nota_Entrada_Ordens : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Ordens(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo);
    ~TF_Nota_Entrada_Ordens() override;

    db::Query* Q_Ordem_Compra_Entregue;
    ui::DataSource* DS_Ordem_Compra_Entregue;
    ui::DBTableView* view_OC;
    ui::SpeedButton* b_add_ordem;
    ui::SpeedButton* b_exclui_ordem;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo;
    // The items tab's "Histórico OC": the current item's material in the delivered orders.
    db::Query* Q_ItensOrdemCompra;
    ui::DataSource* DS_ItensOrdemCompra;
    ui::SpeedButton* b_Historico_OC;
    void exibeHistoricoOC();
    void b_Historico_OCClick();
    // The items grid's level of the delivered orders' items, and its reading.
    void nivelDosItens();
    void abreNivelDosItens();

    // Opens the links of the header's invoice.
    void abre();
    // Links are added and removed only on an invoice that may be typed.
    void ativaDesativaTela(bool Ativa);
    void b_add_ordemClick();
    void b_exclui_ordemClick();
    // The link's order: one of the invoice supplier's group, issued no later
    // than the invoice when its category asks.
    void Q_Ordem_Compra_EntregueBeforePost(db::Dataset& d);

private:
    void Q_Ordem_Compra_EntregueAfterOpen(db::Dataset& d);
    void Q_Ordem_Compra_EntregueAfterInsert(db::Dataset& d);
    void gravaLigacao(db::Dataset& d);
    void gravaCabecalho();
    bool variasOrdens() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

namespace ordens_entrada {
// The orders of the supplier group of a document (the header's head-office
// CNPJ, else its supplier's): a condition on the order alias O, :FORNECEDOR.
QString CondicaoGrupoFornecedor();
// The first 40 characters of an order's payment terms: its quotation's
// condition, else its own payment form (order alias O).
QString PrazoPagamento();
} // namespace ordens_entrada

} // namespace korva

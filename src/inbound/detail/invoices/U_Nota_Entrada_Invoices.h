#pragma once

#include <QObject>
#include <QVariant>

class QAction;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBBandedTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// The detail's "Invoices": the invoice's expense spread over the commercial
// invoices of export orders (KORVA_MAT.NOTA_ENTRADA_INVOICE), edited in the
// grid; each row is written and committed when it is posted or deleted.
class TF_Nota_Entrada_Invoices : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Invoices(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);

    db::Query* Q_NotaEntradaInvoice;
    ui::DataSource* DS_NotaEntradaInvoice;
    db::Query* Q_Invoice;
    ui::DBBandedTableView* view_NotaEntradaInvoice;
    ui::SpeedButton* SpeedButton4;
    ui::SpeedButton* SpeedButton6;
    QMenu* PopupMenuInvoice;
    QAction* AdicionaInvoice;
    QAction* ExcluiInvoice;

    void abre();
    void SpeedButton4Click();
    void SpeedButton6Click();
    // The invoice search of the "Número Invoice" cell (its button or F3).
    void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
    // The footer's sum kept for the close check; above the invoice total it
    // shows the error (the value stays as typed).
    void verificaRodape();

private:
    void Q_NotaEntradaInvoiceAfterOpen(db::Dataset& d);
    void Q_NotaEntradaInvoiceAfterInsert(db::Dataset& d);
    void Q_NotaEntradaInvoiceBeforePost(db::Dataset& d);
    void grava(db::Dataset& d);
    bool eventFilter(QObject* watched, QEvent* event) override;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva

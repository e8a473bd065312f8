#pragma once

#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

class QLabel;
class QPlainTextEdit;

namespace korva {

// The mapping screen of an NF-e 3.10 or a CT-e 2.00: the current screen's
// engine with the older generation's row (refusals in message boxes, the
// rules' switch decided at the show, the first category fixing the mapping,
// no reductions, retained ST, box quantities, returns, requirements or
// advances), and the purchase orders as a visible list of lines.
class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(QWidget* parent = nullptr);
    // A screen of another older generation with these controls (its row).
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(QWidget* parent, const xml_import::GeracaoMapeamento& g);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

    // The purchase-order list, shown for an NF-e.
    QLabel* Label2;
    // Memo_OrdemCompra's lines, shown; the user cannot type into it.
    QPlainTextEdit* memoOrdemCompra;
    ui::SpeedButton* B_OrdemCompra;
    ui::SpeedButton* B_LimpaOC;

    void B_OrdemCompraClick(QObject* Sender);
    void B_LimpaOCClick(QObject* Sender);
    void FormShow(QObject* Sender) override;

private:
    void mostraOrdens();
};
extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

} // namespace korva

#pragma once

#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
}

// The mapping screen of an NF-e 2.00 or a CT-e 1.04 ("Importação de XML"):
// the engine with the oldest generation's row. It takes the document type,
// company, key and manager client from what the import dialog lends
// (contextoDialogo), so an unattended driver can fill them as well, and hands
// the recipient back there. The purchase orders are the list of lines, their
// items shown on the page "Itens Compra".
class TF_Nota_Entrada_DE_PARA_Produtos : public TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;

    QString ChaveNFe() const { return FChaveNFe; }
    void setChaveNFe(const QString& v) { FChaveNFe = v; }

    // Binds XMLDocument1 as the dialog's document type; the issuer by
    // emit/CNPJ alone; the recipient handed back to the dialog.
    void ExecutaWS();

    QTabWidget* pgcItens;
    QWidget* tabItensNota;
    QWidget* tabItensCompra;
    db::Query* qryItensCompra;
    ui::DBGrid* grdItensCompraDBTableView1;

    // B_OrdemCompra: an open order of the issuer chosen and listed.
    void adicionaOrdemCompra();
    // The listed orders under key 0 of the selection table, their items reopened.
    void carregaItensCompra();
    void qryItensCompraAfterOpen();

    void FormShow(QObject* Sender) override;
    // The save's checks; its writing comes with its own change: a stand-in until then.
    void B_GravaClick(QObject* Sender) override;

private:
    QString FChaveNFe;
};
extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;

namespace xml_import {
// The listed orders' items (key 0 of the selection table), for the page "Itens Compra".
const QString& SqlItensCompra();
} // namespace xml_import

} // namespace korva

#pragma once

#include "framework/C_DetailGrid2.h"

class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class SpeedButton;
} // namespace ui

class TF_Gera_Nota_Saida;

// The item dialog of the manual invoices: a new row of the builder's item
// query, filled from the load list's product.
class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Gera_Nota_Saida_Produto(TF_Gera_Nota_Saida* builder);
    ~TF_Gera_Nota_Saida_Produto() override;

    // Set when the dialog is left by its exit button, so that leaving the
    // product code does not fill the row on the way out.
    bool sair = false;

    db::Query *Q_Produto, *Q_Produto_Nota, *Q_ValorPauta;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBText1;
    ui::SpeedButton* b_cliente;

    void Valor_Total();
    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    virtual void b_clienteClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);

    // The products of the load list's order items, for the search.
    QString SqlPesquisaProduto() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Gera_Nota_Saida* m_builder;
};

extern TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto;

} // namespace korva

#pragma once

#include "framework/C_DetailGrid2.h"

#include <QVariant>

class QLabel;

namespace korva {

namespace ui {
class DBEdit;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Ordens;

// "Detalhes Ordem Compra": one purchase order linked to the inbound invoice
// (the detail's Q_Ordem_Compra_Entregue). Its save generates the invoice's
// items from the order when the installation asks for it, in one
// transaction of its own, and brings the header's totals from every linked
// order.
class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Ordem_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, TF_Nota_Entrada_Ordens& ordens);
    ~TF_Nota_Entrada_Detalhe_Ordem_Novo() override;

    ui::DBEdit* DBEdit1; // NUMERO_ORDEM
    ui::SpeedButton* b_pesquisa;
    QLabel* Edit1; // order date
    QLabel* Edit2; // purchasing process
    QLabel* Edit4; // order value

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    void b_pesquisaClick(QObject* Sender);
    void GeraItemEntrada();
    void atualizaDados();

private:
    void limpaRotulos();
    // The order's items as the invoice's, in one transaction of its own.
    void gera(const QVariant& nota, const QVariant& ano, const QVariant& ordem);
    QString fornecedor() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    TF_Nota_Entrada_Ordens& m_ordens;
};
extern TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo;

} // namespace korva

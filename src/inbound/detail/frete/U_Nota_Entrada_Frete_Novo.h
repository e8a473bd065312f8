#pragma once

#include "framework/C_DetailGrid2.h"

#include <QObject>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBEdit;
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Rateio de Frete": one goods invoice whose freight the edited freight
// invoice carries, on the detail's Q_Frete_Nota, chosen by its supplier and
// number within the header's company.
class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* DS_Frete_Nota);
    ~TF_Nota_Entrada_Frete_Novo() override;

    ui::DBEdit* DBEdit1; // CODIGO_FORNECEDOR
    QLabel* DBText1;     // RAZAO_SOCIAL
    ui::DBEdit* DBEdit2; // NOTA_ENTRADA

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    // The goods invoice's key by number, supplier and the header's company.
    void ObtemSequencialNota();

    // The searches of the goods invoice's supplier (also F3) and of its
    // number among that supplier's invoices of the header's company.
    ui::SpeedButton* b_fornecedor;
    ui::SpeedButton* b_Nota;
    void b_fornecedorClick();
    void b_NotaClick();

private:
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo;

// The detail's "Rateio de Frete": the goods invoices a freight invoice's
// freight is apportioned to.
class TF_Nota_Entrada_Rateio_Frete : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Rateio_Frete(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);
    ~TF_Nota_Entrada_Rateio_Frete() override;

    db::Query* Q_Frete_Nota;
    ui::DataSource* DS_Frete_Nota;
    ui::DBGrid* view_FreteNota;
    QWidget* PanelFrete; // the buttons
    ui::SpeedButton* B_Adiciona_Nota;
    ui::SpeedButton* B_Exclui_Nota;
    QMenu* PopupMenuFrete;
    QAction* MenuAdicionaNota;
    QAction* MenuExcluiNota;

    // Reads the links of the header's invoice.
    void abre();
    void ativaDesativaTela(bool Ativa);

    void B_Adiciona_NotaClick(QObject* Sender);
    void B_Exclui_NotaClick(QObject* Sender);

private:
    void Q_Frete_NotaAfterInsert(db::Dataset& d);
    void Q_Frete_NotaAfterOpen(db::Dataset& d);
    void Q_Frete_NotaBeforePost(db::Dataset& d);
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    std::unique_ptr<TF_Nota_Entrada_Frete_Novo> m_tela;
};

} // namespace korva

#pragma once

#include "framework/C_DetailGrid2.h"

#include <QObject>
#include <QVariant>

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
class DBGrid;
class DBEdit;
class DBMemo;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Detalhes Histórico do Equipamento": one history line of the invoice, on
// the detail's DS_HistoricoEquip; the asset is one its items were charged to.
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                                        ui::DataSource* DS_HistoricoEquip);
    ~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() override;

    ui::DBEdit* DBEdit4; // CODIGO_BEM
    ui::SpeedButton* b_equipamento;
    QLabel* DBText5; // the asset's description
    ui::DBMemo* DBMemo1;

    void b_equipamentoClick(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);

private:
    void FormCreate(QObject* Sender);
    void mostraDescricao();
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

// The detail's "Histórico do Bem": the invoice's history lines of its
// charged assets.
class TF_Nota_Entrada_Historico_Bem : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Historico_Bem(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);
    ~TF_Nota_Entrada_Historico_Bem() override;

    db::Query* Q_HistoricoEquip;
    ui::DataSource* DS_HistoricoEquip;
    ui::DBGrid* view_HistoricoEquip;
    ui::SpeedButton* b_AdicionaHistorico;
    ui::SpeedButton* b_ModificaHist;
    ui::SpeedButton* b_ExcluiHistorico;
    QMenu* PopupMenu9;
    QAction* MenuItem6;
    QAction* MenuItem7;
    QAction* MenuItem8;

    // Reads the lines of the header's invoice.
    void abre();

    void b_AdicionaHistoricoClick(QObject* Sender);
    void b_ModificaHistClick(QObject* Sender);
    void b_ExcluiHistoricoClick(QObject* Sender);
    void view_HistoricoEquipDblClick(QObject* Sender);

private:
    void Q_HistoricoEquipAfterInsert(db::Dataset& d);
    void Q_HistoricoEquipBeforePost(db::Dataset& d);
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> m_tela;
};

namespace nota_entrada {
// Whether the asset (by the column named, CODIGO_BEM or ID_BEM) is charged by
// a cost-object share of the invoice; fills codigo, id and descricao when it is.
bool BemDaNota(const QVariant& nota, const char* coluna, const QVariant& valor, QVariant* codigo = nullptr,
               QVariant* id = nullptr, QVariant* descricao = nullptr);
} // namespace nota_entrada

} // namespace korva

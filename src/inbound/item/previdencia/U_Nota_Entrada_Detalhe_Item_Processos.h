#pragma once

#include "framework/C_Form5.h"

#include <QString>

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

// "Valores não retidos por Processos Administrativos/Judiciais": the
// suspension processes linked to one inbound item for one retention ('P'
// principal, 'A' additional), each with what it leaves unwithheld; every
// post and delete is written at once.
class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Item_Processos(QWidget* AOwner, double pSequencialItemEntrada, const QString& pTipo,
                                           double pCodigoEmpresa);
    ~TF_Nota_Entrada_Detalhe_Item_Processos() override;

    double FSequencialItemEntrada;
    double FCodigoEmpresa;
    QString FTipo;

    db::Query* qryItemProcesso;
    ui::DataSource* dsItemProcesso;
    ui::DBBandedTableView* grdProcessosItemEntradaDBTableView1;
    ui::SpeedButton* b_add_obj_custo_empenho;
    ui::SpeedButton* b_exc_obj_custo_empenho;

    // The sum of the amounts of every row, first to last.
    double valorTotalDosProcessos();

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void b_add_obj_custo_empenhoClick(QObject* Sender);
    void b_exc_obj_custo_empenhoClick(QObject* Sender);
    void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(QObject* Sender);

private:
    void qryItemProcessoAfterOpen(db::Dataset& d);
    void qryItemProcessoAfterInsert(db::Dataset& d);
    void qryItemProcessoBeforePost(db::Dataset& d);
    void qryItemProcessoAfterPost(db::Dataset& d);
    bool editando() const;
};

} // namespace korva

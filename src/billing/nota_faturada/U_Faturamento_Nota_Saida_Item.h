#pragma once

#include "framework/C_DetailGrid2.h"

#include <QHash>

class QGroupBox;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBEdit;
class DBGrid;
class DBRadioGroup;
class SpeedButton;
}

// The edit form of one item of the invoice open in the invoice detail form,
// and of the weighed batches that make up its weight. Its main table is the
// invoice form's Q_Item_Saida.
class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida_Item(QWidget* parent = nullptr);
    ~TF_Faturamento_Nota_Saida_Item() override;

    db::Query* Q_Item_Lote;
    ui::DataSource* DS_Item_Lote;

    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBText1, *DBText2, *DBText3;
    QLabel *lblDesconto, *lblPercentual;
    ui::SpeedButton* b_produto;
    ui::DBRadioGroup* AdrockDBRadioGroup1;
    QGroupBox* GroupBox1;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;

    void Valor_Total();
    void Verifica_Pesagens();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void b_produtoClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void B_AdicionaClick(QObject* Sender);
    void B_ModificaClick(QObject* Sender);
    void B_ExcluiClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Query& Item() const;
    // The invoice's net weight moved by delta (the list's row, in edit).
    void somaPesoNota(double delta);
    void postaLote();
    void Q_Item_LoteAfterInsert();
    void Q_Item_LoteBeforePost();
    void Q_Item_LoteAfterPost();
    // The weight the batch being posted added to the invoice, undone when
    // its write fails.
    double m_pesoSomado = 0;
};
extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;

} // namespace korva

#pragma once

#include "framework/C_EntryGrid2.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
class RadioGroup;
}

class TF_MotivoDevolucaoDetalhe;

// The register of the reasons for which customers return goods: the active
// or the inactive ones, new, alter and delete through the edit screen.
class TF_MotivoDevolucao : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(QWidget* parent = nullptr);
    ~TF_MotivoDevolucao() override;

    db::Query* Q_MotivoDevolucao;
    ui::DataSource* DS_MotivoDevolucao;
    ui::RadioGroup* rdgAtivos;
    ui::DBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void rdgAtivosClick(QObject* Sender);
    // Reopens the list on the chosen filter (1 active, 0 inactive).
    void AbreMotivos();
    int Ativo() const;

private:
    void Q_MotivoDevolucaoAfterInsert();
    void Q_MotivoDevolucaoBeforePost();
};
extern TF_MotivoDevolucao* F_MotivoDevolucao;

} // namespace korva

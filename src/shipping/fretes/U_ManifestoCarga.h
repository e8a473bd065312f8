#pragma once

#include "framework/C_EntryGrid2.h"

#include <memory>

class QCheckBox;

namespace korva {

class TRDprint;
namespace ui {
class DBGrid;
class DBLookupComboBox;
class DataSource;
class SpeedButton;
}

// The paper cargo manifests of a company: new and alter through the edit
// screen, cancel, back to generated, and the print of the current one's bill.
class TF_ManifestoCarga : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCarga(QWidget* parent = nullptr);
    ~TF_ManifestoCarga() override;

    db::Query* Q_Empresa;
    db::Query* Q_ManifestoCarga;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_ManifestoCarga;
    ui::DBLookupComboBox* DBLookupComboBox1;
    QCheckBox* cbGeradas;
    QCheckBox* cbImpressos;
    QCheckBox* cbCancelados;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Libera;
    std::unique_ptr<TRDprint> RDprint;

    // A new manifest takes the bill under the freight-bill list's cursor.
    bool frete = false;

    void Atualizar();
    double Empresa() const;
    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender);
    void B_LiberaClick(QObject* Sender);

    void Q_ManifestoCargaAfterInsert();
    void Q_ManifestoCargaBeforePost();
    void Q_ManifestoCargaAfterScroll();

private:
    void abreDetalhe(QObject* Sender);
    QVariant estiloCelula(int row, int column, int role) const;
};
extern TF_ManifestoCarga* F_ManifestoCarga;

} // namespace korva

#pragma once

#include "framework/C_Form5.h"

namespace korva {

namespace ui {
class DBGrid;
}

// Base of the newer consultation screens: the search button and the
// consultation buttons (derived screens give b_detalhe and b_imprime their
// handlers; the print dialog is the dialogs service's), and the title-click
// sort.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* b_detalhe;
    ui::SpeedButton* b_imprime;
    ui::SpeedButton* b_grafico;

    // Sets the active control to none, so that the focused control posts
    // and runs its exit handler; a derived screen then runs its search (a
    // failing exit handler stops it silently, its error already shown).
    virtual void B_LocalizaClick(QObject* Sender);

    // Sorts the query of Grid ascending by the field of its column Column,
    // at the "/* Clausula ORDER BY */" marker; for the grids' title clicks.
    void CliqueTitulo(ui::DBGrid* Grid, int Column);
};

} // namespace korva

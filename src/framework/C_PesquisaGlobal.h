#pragma once

#include "framework/SearchDialog.h"

#include <QVariant>
#include <QVariantList>

class QLabel;
class QRadioButton;

namespace korva {

namespace ui {
class Edit;
}

// The search over a caller-written SQL: the caller writes Query's SQL (with
// the parameter :WordSearch when WordSearch is set), sets ResultField and
// WordSearch, and calls Open.
class TF_PesquisaGlobal : public SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // On OK the value of field ResultField of the chosen row (Results holds
    // every field of it); Null on Cancel, Results unchanged. The query is
    // closed afterwards; an invalid SQL fails here, before the dialog shows.
    QVariant Open();
    // Element index - 1 of Results.
    QVariant GetResults(int index) const;

    int ResultField = 1;
    bool WordSearch = false;
    QVariantList Results;

    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    ui::Edit* Word_Search;
    ui::SpeedButton* B_Pesquisa;

    // Prepares the list as the dialog shows: empty search text, all rows.
    void FormShow(QObject* Sender);
    void B_PesquisaClick(QObject* Sender);
    void DBGrid1TitleClick(int Column);

protected:
    void SearchButtonClick() override;

private:
    void bindWordSearch();
};

// Re-sorts the query behind Grid by the field of column Column, alternating
// ascending and descending; a failing open shows "Erro no filtro!", puts
// the old SQL back and ends silently.
void AlternaOrdemGrid(ui::DBGrid*& Grid, int Column);

// The module's instance (the module start creates it).
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace korva

#pragma once

#include "db/Params.h"
#include "framework/FieldSearchDialog.h"

#include <functional>

namespace korva {

// The search over any SQL whose operator list starts with "Contendo"; its
// search button sits on the search panel.
class TF_PesquisaGlobal2 : public FieldSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // ResultField, DefaultField and DefaultOperator are 1-based. The value
    // of field ResultField of the chosen row, or Null on Cancel. An invalid
    // SQL fails here, before the dialog shows.
    // Params binds the SQL's own parameters (a caller's values, never pasted
    // into the text); they survive the searches' changes of the text.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const db::Params& Params = {});

    ui::SpeedButton* B_Pesquisa;
    // The caller's drawing of DBGrid1's cells while it is open (a style role
    // for a 0-based row and column; invalid keeps the default); cleared by
    // the caller afterwards.
    std::function<QVariant(int row, int column, int role)> OnDrawColumnCell;

    void FormShow(QObject* Sender);
    void B_PesquisaClick(QObject* Sender);

protected:
    void SearchButtonClick() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace korva

#pragma once

#include "db/Params.h"
#include "framework/FieldSearchDialog.h"

namespace korva {

// The search over any SQL whose operator list starts with "Iniciado"; its
// search button B_Localiza sits on the tool bar. A column named ROWID (the
// row's key, as callers select it) is hidden and not offered for searching;
// a search that leaves exactly one row chooses it.
class TF_PesquisaGlobal5 : public FieldSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal2.Open; OrderField (trimmed, when not empty) names
    // a column of the result to sort by. Params binds the SQL's own
    // parameters (a caller's values, never pasted into the text).
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {}, const db::Params& Params = {});

    ui::SpeedButton* B_Localiza;
    // 1 with the search panel, 0 without (the original's form tag).
    int Tag = 0;

    void FormShow(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
    void QueryAfterOpen();
    void Word_SearchChange(QObject* Sender);

protected:
    void SearchButtonClick() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace korva

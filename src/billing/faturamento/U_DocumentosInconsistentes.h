#pragma once

#include "framework/C_Consult_Form5.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
} // namespace ui

// The outbound invoices behind a counter of the invoicing screen's panel;
// "Exibir Notas" brings their load lists back to the invoicing screen.
class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_DocumentosInconsistentes(QWidget* parent = nullptr);

    // Its twelve criteria, each a block of the query's text.
    static const QStringList Blocos;

    db::Query* Q_DocumentosInconsistentes;
    ui::DataSource* DS_DocumentosInconsistentes;
    ui::DBGrid* cxGrid_Documentos;

    void B_LocalizaClick(QObject* Sender) override;
};

} // namespace korva

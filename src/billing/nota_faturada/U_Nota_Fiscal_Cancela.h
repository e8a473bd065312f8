#pragma once

#include "framework/C_Filter.h"

class QCheckBox;
class QCloseEvent;
class QShowEvent;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class Edit;
}

// Cancels the invoiced-documents list's current invoice: the reason, the
// database's cancellation, the distributed batches and the order, in one
// transaction.
class TF_Nota_Fiscal_Cancela : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Fiscal_Cancela(QWidget* parent = nullptr);
    ~TF_Nota_Fiscal_Cancela() override;

    ui::Edit* Edit1;
    QCheckBox* CheckBox1;
    db::Query* Q_Nota;
    db::Query* Q_Distribuicao;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cancela();
};
extern TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela;

} // namespace korva

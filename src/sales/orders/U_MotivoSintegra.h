#pragma once

#include "framework/C_Form5.h"

namespace korva {

namespace ui {
class Memo;
class SpeedButton;
} // namespace ui

// The reason an order is enabled without the registry's answer.
class TF_MotivoSintegra : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MotivoSintegra(QWidget* parent = nullptr);
    ~TF_MotivoSintegra() override;

    ui::Memo* Memo1;
    ui::SpeedButton* SpeedButton1;
    // Left with OK and a reason.
    bool ok = false;

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void SpeedButton1Click();

protected:
    // The close with OK and no reason keeps the dialog open.
    void done(int r) override;
};

extern TF_MotivoSintegra* F_MotivoSintegra;

} // namespace korva

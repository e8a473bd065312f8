#pragma once

#include "framework/C_Form5.h"

namespace korva {

namespace ui {
class Memo;
class SpeedButton;
} // namespace ui

// The reason a load is cancelled at the transport-management system: at
// least 20 characters, every line counted with its CR LF.
class TF_ReduvIZoMotivoCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ReduvIZoMotivoCancelamento(QWidget* parent = nullptr);
    ~TF_ReduvIZoMotivoCancelamento() override;

    ui::Memo* edtMotivo;
    ui::SpeedButton* B_Confirmar;
    // Left with "&Confirmar".
    bool ok = false;

    // The memo's text with CR LF after every line.
    QString Motivo() const;

    void FormShow(QObject* Sender) override;
    void B_ConfirmarClick();
    void B_SairClick(QObject* Sender) override;
};

extern TF_ReduvIZoMotivoCancelamento* F_ReduvIZoMotivoCancelamento;

} // namespace korva

#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

namespace korva {

namespace ui {
class SpeedButton;
}

// Base of the older parameter dialogs. OK and Cancel only close the dialog,
// so it always returns Rejected: a derived dialog records its outcome in a
// field of its own (or sets the modal result after the inherited call).
// Enter moves on like Tab, except in a memo.
class TFilter : public Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;

protected:
    ToolBarBand Band;

public:
    QFrame* const Panel_ToolBar;
    QFrame* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QFrame* const Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
};

} // namespace korva

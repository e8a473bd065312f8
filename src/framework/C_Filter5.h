#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

namespace korva {

namespace ui {
class SpeedButton;
}

// Base of the newer parameter dialogs: OK and Cancel first set the active
// control to none (the focused control posts and runs its exit handler),
// then end the dialog Accepted or Rejected; a failing exit handler keeps the
// dialog open. Enter moves on like Tab (also out of a memo) while some
// control has the focus.
class TFilter5 : public Form {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;

protected:
    ToolBarBand Band;

public:
    QFrame* const Panel_ToolBar;
    QFrame* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QFrame* const Bevel_Panel;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton1;

private:
    void leaveWith(int result);
};

} // namespace korva

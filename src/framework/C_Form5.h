#pragma once

#include "framework/C_Global_Form5.h"

class QAction;
class QMenu;
class QShowEvent;

namespace korva {

namespace ui {
class SpeedButton;
}

// Base of the newer plain screens: the exit button, Esc through Sair1 and
// the Enter-key rule (a memo keeps Enter).
//
// A derived screen attaches its own exit handler by overriding B_SairClick;
// its creation code runs in its constructor, after FormCreate; its show code
// overrides FormShow and calls this one first.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Closes the form.
    virtual void B_SairClick(QObject* Sender);
    // Runs B_Sair's handler directly, so that its errors stop the caller.
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;

protected:
    // Lets the application handle its pending events once.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);

    void showEvent(QShowEvent* event) override;
};

} // namespace korva

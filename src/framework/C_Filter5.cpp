/*
 * Builds a parameter dialog whose two buttons end it through one shared step, leaveWith, which
 * differs by the result passed in, while key presses go to the shared Enter key rule.
 */
#include "framework/C_Filter5.h"

#include "framework/EnterKeyRule.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

namespace korva {

// The const pointers are read out of Band, so Band must stay declared before them in the class.
TFilter5::TFilter5(QWidget* parent)
    : Form(parent),
      Band(this),
      Panel_ToolBar(Band.Panel_ToolBar),
      Panel_TopToolBar(Band.Panel_TopToolBar),
      ToolBar1(Band.ToolBar1),
      Bevel_Panel(Band.Bevel_Panel)
{
    setWindowTitle(QStringLiteral("Filter5"));
    setKeyPreview(true);
    SpeedButton2 = Band.addButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"));
    SpeedButton1 = Band.addButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"));
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TFilter5::SpeedButton2Click(QObject*)
{
    leaveWith(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click(QObject*)
{
    leaveWith(QDialog::Rejected);
}

void TFilter5::leaveWith(int result)
{
    // The exit handler's error has been shown; the dialog stays.
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
    // Reached when the focus was given up without error, since Abort leaves the function first.
    setModalResult(result);
}

void TFilter5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.quietWithoutFocus = true});
}

} // namespace korva

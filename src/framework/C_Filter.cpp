/*
 * Builds the frame of a parameter dialog: a tool bar band with two buttons, which both close it,
 * while key presses go to the shared Enter key rule.
 */
#include "framework/C_Filter.h"

#include "framework/EnterKeyRule.h"
#include "ui/Connect.h"
#include "ui/SpeedButton.h"

namespace korva {

TFilter::TFilter(QWidget* parent)
    : Form(parent),
      Band(this),
      Panel_ToolBar(Band.Panel_ToolBar),
      Panel_TopToolBar(Band.Panel_TopToolBar),
      ToolBar1(Band.ToolBar1),
      Bevel_Panel(Band.Bevel_Panel)
{
    setWindowTitle(QStringLiteral("Filter"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setKeyPreview(true);
    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    // The lambda calls the virtual handler at click time, so an override in a derived dialog takes
    // effect without being connected again.
    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
}

void TFilter::B_OKClick(QObject*)
{
    close();
}

void TFilter::B_CancelaClick(QObject*)
{
    close();
}

void TFilter::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = true});
}

} // namespace korva

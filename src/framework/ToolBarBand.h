#pragma once

#include <QString>

class QFrame;
class QToolBar;
class QWidget;

namespace korva {

namespace ui {
class SpeedButton;
}

// The tool-bar band at the top of every base form: Panel_ToolBar (37 pixels,
// white, no bevel) with Panel_TopToolBar (5 pixels), ToolBar1 (30 pixels)
// and the bottom line Bevel_Panel. Its buttons are flat speed buttons with
// bold navy captions.
class ToolBarBand {
public:
    // Builds the band on top of form (into its vertical layout).
    explicit ToolBarBand(QWidget* form);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;

    ui::SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint = {});
    // A divider between groups of buttons.
    void addDivider();
    // Shows or hides a button of a tool bar (a tool bar's widgets are shown
    // through their actions).
    static void setButtonVisible(QWidget* button, bool visible);
};

} // namespace korva

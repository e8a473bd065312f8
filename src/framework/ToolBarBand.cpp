/*
 * Builds the tool-bar band of a form as a white panel holding a top strip, the tool bar and a
 * bottom line, and adds buttons to it. The widgets belong to the form through their Qt parents, so
 * the band object holds plain pointers and deletes nothing. Buttons enter the tool bar as widgets
 * wrapped in actions, which is why their visibility has its own method.
 */
#include "framework/ToolBarBand.h"

#include "ui/SpeedButton.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QToolBar>
#include <QWidget>

namespace korva {

ToolBarBand::ToolBarBand(QWidget* form)
{
    Panel_ToolBar = new QFrame(form);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The height is the sum of the three parts below, 5 + 30 + 2. Change one and this must change
    // too.
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setFrameShape(QFrame::NoFrame);
    // A child widget does not paint its own Window colour unless this is set, so the white palette
    // would not show.
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);

    auto* column = new QVBoxLayout(Panel_ToolBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    column->addWidget(Panel_TopToolBar);

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setMovable(false);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar { background: white; border: none; }"
        "QToolButton { color: #000080; font-family: \"MS Sans Serif\"; font-size: 8pt; font-weight: bold;"
        " min-height: 26px; max-height: 26px; }"));
    column->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(2);
    column->addWidget(Bevel_Panel);

    // Position 0 puts the band above whatever the layout already holds. Without a box layout the
    // band is still a child of the form but no layout places it.
    if (auto* box = qobject_cast<QBoxLayout*>(form->layout()))
        box->insertWidget(0, Panel_ToolBar);
}

ui::SpeedButton* ToolBarBand::addButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new ui::SpeedButton(caption, ToolBar1);
    button->setObjectName(name);
    button->setToolTip(hint);
    ToolBar1->addWidget(button);
    return button;
}

void ToolBarBand::setButtonVisible(QWidget* button, bool visible)
{
    // The tool bar lays its widgets out by their actions, so hiding just the widget is not
    // reliable; the action that wraps the button is looked up and switched instead.
    if (auto* bar = qobject_cast<QToolBar*>(button->parentWidget()))
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == button) {
                a->setVisible(visible);
                return;
            }
    // Reached for a button that no tool bar manages.
    button->setVisible(visible);
}

void ToolBarBand::addDivider()
{
    ToolBar1->addSeparator();
}

} // namespace korva

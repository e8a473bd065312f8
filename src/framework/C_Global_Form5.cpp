#include "framework/C_Global_Form5.h"

#include <QFrame>
#include <QVBoxLayout>

namespace korva {

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : Form(parent),
      Band(this),
      Panel_ToolBar(Band.Panel_ToolBar),
      Panel_TopToolBar(Band.Panel_TopToolBar),
      ToolBar1(Band.ToolBar1),
      Bevel_Panel(Band.Bevel_Panel)
{
    auto* separator = new QFrame(this);
    separator->setFixedHeight(4);
    mainLayout()->insertWidget(1, separator);
}

} // namespace korva

#include "framework/C_Global_Form.h"

namespace korva {

TF_Global_Form::TF_Global_Form(QWidget* parent)
    : Form(parent),
      Band(this),
      Panel_ToolBar(Band.Panel_ToolBar),
      Panel_TopToolBar(Band.Panel_TopToolBar),
      ToolBar1(Band.ToolBar1),
      Bevel_Panel(Band.Bevel_Panel)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    resize(400, 212);
}

void TF_Global_Form::B_SairClick(QObject*)
{
    close();
}

} // namespace korva

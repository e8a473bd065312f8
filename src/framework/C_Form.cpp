#include "framework/C_Form.h"

#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "ui/Connect.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShowEvent>

namespace korva {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setKeyPreview(true);

    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Cerra la pantalla"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Salir"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu3);

    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    FormCreate(this);
}

TF_Single_Form::~TF_Single_Form()
{
    FormDestroy(this);
}

void TF_Single_Form::B_SairClick(QObject*)
{
    close();
}

void TF_Single_Form::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_Single_Form::FormCreate(QObject*)
{
    QCoreApplication::processEvents();
}

void TF_Single_Form::FormShow(QObject*) {}

void TF_Single_Form::FormDestroy(QObject*) {}

void TF_Single_Form::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = false});
}

void TF_Single_Form::showEvent(QShowEvent* event)
{
    TF_Global_Form::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

} // namespace korva

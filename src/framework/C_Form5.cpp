#include "framework/C_Form5.h"

#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "ui/Connect.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShowEvent>

namespace korva {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setKeyPreview(true);

    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu3);

    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    FormCreate(this);
}

TF_Single_Form5::~TF_Single_Form5()
{
    FormDestroy(this);
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Single_Form5::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_Single_Form5::FormCreate(QObject*)
{
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow(QObject*) {}

void TF_Single_Form5::FormDestroy(QObject*) {}

void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = true});
}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

} // namespace korva

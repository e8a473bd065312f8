/*
 * Base screen for reports, with buttons to view, print and leave. The constructor builds the band
 * and the menu and then calls FormCreate, which hands the two print buttons and their handlers to
 * LigaBotoesImpressao. Derived screens supply the work by overriding B_VisualizaClick and
 * B_ImprimeClick. When the screen is shown, FormShow enables both buttons according to the user's
 * permission.
 */
#include "framework/C_Print_Form.h"

#include "core/U_KORVA.h"
#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "framework/PrintGuard.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShowEvent>

namespace korva {

TF_Print_Form::TF_Print_Form(QWidget* parent) : Form(parent), Band(this)
{
    setWindowTitle(QStringLiteral("Relatorio"));
    setKeyPreview(true);
    B_Visualiza = Band.addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                 QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"));
    Band.addDivider();
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));

    // The menu's items have no handlers of their own.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = PopupMenu1->addAction(QStringLiteral("&Visualiza"));
    Visualiza1->setObjectName(QStringLiteral("Visualiza1"));
    Visualiza1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = PopupMenu1->addAction(QStringLiteral("&Imprime"));
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = PopupMenu1->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    // Comes last because FormCreate passes on the buttons made above. Called from the constructor,
    // it runs this class's version even if a derived class overrides it.
    FormCreate(this);
}

void TF_Print_Form::FormCreate(QObject*)
{
    QCoreApplication::processEvents();
    // The derived screen's handlers are its overrides, called through the guard.
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    LigaBotoesImpressao(this, B_Visualiza, B_Imprime, BotaoClicado, EventoVisualizaFilho, EventoImprimeFilho);
}

// Empty by default, so a screen that does not override it does nothing on a click.
void TF_Print_Form::B_VisualizaClick(QObject*) {}

void TF_Print_Form::B_ImprimeClick(QObject*) {}

void TF_Print_Form::FormShow(QObject*)
{
    // The permission is looked up by objectName, so a derived screen must have its name set before
    // it is shown. One right governs both buttons.
    const bool pode = TemPermissao(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(pode);
    B_Visualiza->setEnabled(pode);
}

void TF_Print_Form::B_ConfiguraClick(QObject*)
{
    int copias = 1;
    ui::Dialogs::instance().printSetup(windowTitle(), copias);
}

void TF_Print_Form::B_SairClick(QObject*) { close(); }

void TF_Print_Form::FormKeyPress(QObject*, QChar& Key) { EnterKeyRule::apply(this, Key, {}); }

void TF_Print_Form::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored, and do not repeat the permission check.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

} // namespace korva

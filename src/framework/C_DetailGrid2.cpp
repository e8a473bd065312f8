/*
 * Runs the window that inserts, edits or shows one record of a caller's query. The entry methods
 * set MainTable, prepare the state, show the screen modally and tidy up once it closes;
 * ExcluiRegistro deletes without showing it. Buttons and menu actions end in the same click
 * handlers, which save through Grava. A user without the update right gets a locked screen:
 * AlteraRegistro sets SaveObjectsNow, FormActivate locks the controls and keeps their state in
 * SavedObjects, and the next insert or edit call restores them.
 */
#include "framework/C_DetailGrid2.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/DetailSave.h"
#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "framework/UserRights.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QShowEvent>

namespace korva {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : Form(parent), Band(this)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setKeyPreview(true);

    B_Novo = Band.addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                            QStringLiteral("Grava e insere um novo registro"));
    B_Grava = Band.addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Grava e fecha a tela"));
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addAction(QStringLiteral("&Novo"));
    Novo1->setObjectName(QStringLiteral("Novo1"));
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addAction(QStringLiteral("&Grava"));
    Grava1->setObjectName(QStringLiteral("Grava1"));
    Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(QStringLiteral("&Adiciona"));
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction(QStringLiteral("&Modifica"));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction(QStringLiteral("&Exclui"));
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    ui::on(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::on(B_Grava, &QAbstractButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    ui::on(Grava1, &QAction::triggered, this, [this] { Grava1Click(Grava1); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    FormCreate(this);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::FormCreate(QObject*)
{
    OnCommit = [](bool) {};
    SavedObjects.clear();
}

void TF_DetailGrid2::readRights()
{
    const UserRights r = UserRights::read(MainTable ? MainTable->session() : nullptr);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void TF_DetailGrid2::restoreSaved()
{
    // The first record holds the m_onShow that FormActivate switched off, so it must be read
    // before the list is cleared. An empty list means nothing was locked, and m_onShow stays as it
    // is.
    if (!SavedObjects.empty())
        m_onShow = SavedObjects.front().OnShow;
    SavedObjects::restore(SavedObjects);
    SavedObjects.clear();
}

int TF_DetailGrid2::showScreen()
{
    return ui::Dialogs::instance().showModal(this);
}

void TF_DetailGrid2::NovoRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    // The rights come from MainTable's session, so the table is set first. A lock left by an
    // earlier edit without rights is undone before the new record is shown.
    readRights();
    restoreSaved();
    SaveObjectsNow = false;
    Novo();
    showScreen();
    // An insert still open when the screen closes is cancelled, so the caller's query isn't left
    // in it.
    if (DetailSave::editing(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid2::AlteraRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    readRights();
    restoreSaved();
    // This only asks for the lock; FormActivate applies it when the window becomes active, so it
    // must be set before showScreen.
    SaveObjectsNow = NO_Update;
    Altera();
    showScreen();
    if (DetailSave::editing(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    // Viewing reads no rights and starts no edit. The menu actions are switched off along with the
    // buttons, since their shortcuts would otherwise still save or insert.
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    showScreen();
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    Grava1->setEnabled(true);
    Novo1->setEnabled(true);
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable)
{
    if (ui::Dialogs::instance().message(QStringLiteral("Deseja excluir registro?"), ui::MsgType::Confirmation,
                                        ui::Yes | ui::No) != ui::Yes)
        return;
    MainTable = &MTable;
    DetailSave::remove(*MainTable, OnCommit);
}

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::Grava()
{
    // Runs first so that a value still in the focused edit reaches the record before the save; a
    // refused value stops here and nothing is saved.
    ExecutaOnExit();
    DetailSave::save(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::ExecutaOnExit()
{
    auto* edit = qobject_cast<ui::DBEdit*>(ui::activeControl(this));
    if (!edit)
        return;
    // The handler runs once, here: the exit step of the focus rule finds none.
    ui::FocusControl::Handler handler = std::move(edit->onExit);
    edit->onExit = nullptr;
    // The destructor gives the handler back on every way out, an exception included. It refers to
    // handler, so handler must be declared before it and outlive it.
    struct PutBack {
        ui::DBEdit* edit;
        ui::FocusControl::Handler& handler;
        ~PutBack() { edit->onExit = std::move(handler); }
    } putBack{edit, handler};
    // A value the field refuses was reported by the focus rule.
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
    if (handler)
        handler(edit);
    // The handler may have hidden or disabled the edit, so the focus goes back only if the edit
    // can still take it.
    if (edit->isVisible() && edit->isEnabled())
        ui::setActiveControl(this, edit);
}

void TF_DetailGrid2::B_NovoClick(QObject*)
{
    // If the save fails with an exception, neither the insert nor the focus step runs, and the
    // user stays on the same record.
    Grava();
    Novo();
    if (m_onShow)
        FormShow(B_Novo);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    close();
}

void TF_DetailGrid2::B_SairClick(QObject*)
{
    close();
}

void TF_DetailGrid2::Novo1Click(QObject*)
{
    B_NovoClick(B_Novo);
}

void TF_DetailGrid2::Grava1Click(QObject*)
{
    B_GravaClick(B_Grava);
}

void TF_DetailGrid2::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_DetailGrid2::FormShow(QObject*)
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()
        && FirstTabField->focusPolicy() != Qt::NoFocus) {
        FirstTabField->setFocus();
    }
}

void TF_DetailGrid2::FormClose(QObject*, TCloseAction& Action)
{
    // Closes without a question when there is no table, no right to update, or the query does not
    // cache its updates.
    if (!MainTable || NO_Update || !MainTable->cachedUpdates())
        return;
    // Either sign is enough: with nothing pending but a changed current record, the question is
    // still asked.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    const int answer =
        ui::Dialogs::instance().message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                        ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
    // Cancel keeps the window open through caNone; after Yes or No the close goes on.
    if (answer == ui::Cancel)
        Action = TCloseAction::caNone;
    else if (answer == ui::Yes)
        Grava();
    else if (answer == ui::No)
        Cancela();
}

void TF_DetailGrid2::FormActivate(QObject*)
{
    // A window can be activated many times; clearing the flag below makes the lock happen once for
    // each request.
    if (!SaveObjectsNow)
        return;
    show();
    SavedObjects.assign(1, TSavedObject{});
    SavedObjects.front().OnShow = m_onShow;
    // Switched off after its value is kept, so that showEvent and B_NovoClick skip FormShow while
    // the screen is locked.
    m_onShow = false;
    SavedObjects::lock(this, B_Sair, Sair1, SavedObjects);
    SaveObjectsNow = false;
}

void TF_DetailGrid2::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = true});
}

void TF_DetailGrid2::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not move the focus.
    if (!event->spontaneous() && m_onShow)
        ui::guard([this] { FormShow(this); });
}

void TF_DetailGrid2::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caHide;
    // A failed save interrupts the close; its error goes to the handler.
    if (!ui::guard([&] { FormClose(this, action); }) || action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

bool TF_DetailGrid2::event(QEvent* event)
{
    const bool handled = Form::event(event);
    if (event->type() == QEvent::WindowActivate)
        ui::guard([this] { FormActivate(this); });
    return handled;
}

} // namespace korva

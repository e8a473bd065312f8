/*
 * Inserts, edits, views or deletes one record of a query the caller passes in, with some texts in
 * three languages. The entry methods keep that query in MainTable and wait in a modal show, so
 * what follows showScreen is clean-up. Saving takes two steps: ExecutaOnExit brings in the value
 * being typed, then Grava writes. Closing runs from closeEvent through FormClose, and an error on
 * the way keeps the window open. For an edit without the update right, SaveObjectsNow carries the
 * lock request from AlteraRegistro to FormActivate, and restoreSaved undoes the lock later.
 */
#include "framework/C_DetailGrid5.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/DetailSave.h"
#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "framework/SqlSort.h"
#include "framework/UserRights.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QShowEvent>

namespace korva {

namespace {

// The order is Portuguese, Spanish, English. The constants hold all three, and text() picks one
// when the message is shown.
constexpr ui::LanguageText IDS_0{u"Deseja excluir registro?", u"Desea borrar el registro?", u"Do you delete record?"};
constexpr ui::LanguageText IDS_1{u"Dados alterados. Deseja gravar o registro?", u"Desea gravar el registro?",
                                 u"Do you save record?"};

QString pick(const char16_t* pt, const char16_t* es, const char16_t* en)
{
    // Called while the window is being built, so a caption keeps the language that was in force
    // then.
    return ui::LanguageText{pt, es, en}.text();
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : Form(parent), Band(this)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setKeyPreview(true);

    Band.addDivider();
    B_Novo = Band.addButton(QStringLiteral("B_Novo"), pick(u"&Novo", u"&Nuevo", u"&New"),
                            QStringLiteral("Gravar e inserir um registro"));
    B_Grava = Band.addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                             QStringLiteral("Gravar e fechar a tela"));
    Band.addDivider();
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), pick(u"&Sair", u"&Salir", u"E&xit"),
                            QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addAction(pick(u"&Novo", u"&Nuevo", u"&New"));
    Novo1->setObjectName(QStringLiteral("Novo1"));
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addAction(QStringLiteral("&Grava"));
    Grava1->setObjectName(QStringLiteral("Grava1"));
    Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(pick(u"&Sair", u"&Salir", u"E&xit"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Both menus use Insert, one for a new record and one for adding; only PopupMenu1 is attached
    // to the form here.
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(pick(u"&Adiciona", u"&Añade", u"&Adds"));
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction(QStringLiteral("&Modifica"));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction(pick(u"&Exclui", u"&Borra", u"&Delete"));
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    ui::on(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::on(B_Grava, &QAbstractButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    ui::on(Grava1, &QAction::triggered, this, [this] { Grava1Click(Grava1); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    // Called from the constructor, so this class's version runs even if a derived class has its
    // own.
    FormCreate(this);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::FormCreate(QObject*)
{
    // An empty callback rather than none, so DetailSave gets something callable until a screen
    // sets its own.
    OnCommit = [](bool) {};
    // A derived screen's design-time active control comes after this; it
    // sets FirstTabField in its constructor when it has one.
    FirstTabField = ui::activeControl(this);
}

void TF_DetailGrid5::readRights()
{
    // The entry methods that read rights set MainTable first; without a table the session passed
    // is null.
    const UserRights r = UserRights::read(MainTable ? MainTable->session() : nullptr);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void TF_DetailGrid5::restoreSaved()
{
    // Must come before the list is cleared: the first record keeps the m_onShow value from before
    // the lock.
    if (!SavedObjects.empty())
        m_onShow = SavedObjects.front().OnShow;
    SavedObjects::restore(SavedObjects);
    SavedObjects.clear();
}

int TF_DetailGrid5::showScreen()
{
    return ui::Dialogs::instance().showModal(this);
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    readRights();
    // Undoes a lock left by an earlier edit, so that the new record starts with usable controls.
    restoreSaved();
    SaveObjectsNow = false;
    Novo();
    showScreen();
    if (DetailSave::editing(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    readRights();
    restoreSaved();
    // With NO_Update true the first activation locks the screen; with false it stays editable.
    SaveObjectsNow = NO_Update;
    Altera();
    showScreen();
    // Closing doesn't end the edit by itself, so one still open is cancelled for the caller.
    if (DetailSave::editing(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    // The former states are kept because a screen may have switched a command off itself: if
    // B_Novo was disabled before the view, it is still disabled afterwards, while an enabled
    // B_Grava comes back enabled.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    showScreen();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno)
{
    // With Pergunta false nobody is asked and Retorno stands for the answer: ui::Yes deletes at
    // once, another value does nothing.
    const int answer =
        Pergunta ? ui::Dialogs::instance().message(IDS_0.text(), ui::MsgType::Confirmation, ui::Yes | ui::No)
                 : Retorno;
    if (answer != ui::Yes)
        return;
    MainTable = &MTable;
    DetailSave::remove(*MainTable, OnCommit);
}

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::Grava()
{
    // Does not run the focused edit's exit handler, so the callers here go through ExecutaOnExit
    // first.
    DetailSave::save(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid5::ExecutaOnExit()
{
    // Whatever control has the focus loses it and gets it back, but only a ui::DBEdit has its exit
    // handler taken out; for another control handler stays empty and is not called.
    QWidget* control = ui::activeControl(this);
    auto* edit = qobject_cast<ui::DBEdit*>(control);
    // The handler runs once, here: the exit step of the focus rule finds none.
    ui::FocusControl::Handler handler;
    if (edit) {
        handler = std::move(edit->onExit);
        // A moved-from handler need not be empty, so it is cleared explicitly.
        edit->onExit = nullptr;
    }
    // Puts the handler back on every way out, also when Abort or the handler itself ends the
    // method early. Being declared after handler, it is destroyed first, while its reference is
    // still valid.
    struct PutBack {
        ui::DBEdit* edit;
        ui::FocusControl::Handler& handler;
        ~PutBack()
        {
            if (edit)
                edit->onExit = std::move(handler);
        }
    } putBack{edit, handler};
    // A value the field refuses was reported by the focus rule.
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
    if (handler)
        handler(edit);
    // Checked after the handler ran, since it may have hidden or disabled the control.
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        ui::setActiveControl(this, control);
}

void TF_DetailGrid5::CliqueTitulo(ui::DBGrid* Grid, int Column)
{
    SqlSort::sortGrid(Grid, Column, SqlSort::AddWhere::WhenNoOrderMarker);
}

void TF_DetailGrid5::B_NovoClick(QObject*)
{
    // The order matters: a refused value stops before the save, and a failed save stops before
    // Novo, so the record being typed is not replaced.
    ExecutaOnExit();
    Grava();
    Novo();
    if (m_onShow)
        FormShow(B_Novo);
}

void TF_DetailGrid5::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick(QObject*)
{
    close();
}

void TF_DetailGrid5::Novo1Click(QObject*)
{
    B_NovoClick(B_Novo);
}

void TF_DetailGrid5::Grava1Click(QObject*)
{
    B_GravaClick(B_Grava);
}

void TF_DetailGrid5::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_DetailGrid5::FormShow(QObject*)
{
    // A field that is hidden, disabled or takes no focus is skipped, and the focus stays where it
    // is.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()
        && FirstTabField->focusPolicy() != Qt::NoFocus) {
        FirstTabField->setFocus();
    }
}

void TF_DetailGrid5::FormClose(QObject*, TCloseAction& Action)
{
    if (!MainTable || NO_Update)
        return;
    // A value still being typed counts as a change.
    if (DetailSave::editing(MainTable))
        ExecutaOnExit();
    // Tested after ExecutaOnExit, which may just have changed the record. With cached updates,
    // nothing pending and an unaltered record the window closes unasked; one pending update or an
    // altered record brings the question.
    if (!MainTable->cachedUpdates() || (!MainTable->updatesPending() && !RegistroAlterado(MainTable)))
        return;
    const int answer =
        ui::Dialogs::instance().message(IDS_1.text(), ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
    // Only Cancel changes Action; a save that fails under Yes stops the close in closeEvent
    // instead.
    if (answer == ui::Cancel)
        Action = TCloseAction::caNone;
    else if (answer == ui::Yes)
        Grava();
    else if (answer == ui::No)
        Cancela();
}

void TF_DetailGrid5::FormActivate(QObject*)
{
    if (!SaveObjectsNow)
        return;
    show();
    // The list starts with one fresh record, whose OnShow keeps m_onShow for restoreSaved; it must
    // be filled before m_onShow is switched off.
    SavedObjects.assign(1, TSavedObject{});
    SavedObjects.front().OnShow = m_onShow;
    m_onShow = false;
    SavedObjects::lock(this, B_Sair, Sair1, SavedObjects);
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = true});
}

void TF_DetailGrid5::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // A restore by the window system also sends a show event, but a spontaneous one, and then the
    // focus stays where the user left it.
    if (!event->spontaneous() && m_onShow)
        ui::guard([this] { FormShow(this); });
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event)
{
    // The close goes on with this starting value unless FormClose sets caNone.
    TCloseAction action = TCloseAction::caHide;
    // A failed save interrupts the close; its error goes to the handler.
    if (!ui::guard([&] { FormClose(this, action); }) || action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

bool TF_DetailGrid5::event(QEvent* event)
{
    // The base handles the event first, and its result is returned whatever FormActivate does.
    const bool handled = Form::event(event);
    if (event->type() == QEvent::WindowActivate)
        ui::guard([this] { FormActivate(this); });
    return handled;
}

} // namespace korva

/*
 * Simulated keys, clicks and focus moves drive data-bound controls here, and the checks tell when
 * typed text reaches the field of an in-memory table. One form carries the client and city tables,
 * their data sources and the controls; the fixture builds it anew for each test and gathers in a
 * list the errors that reach the exception handler. A shared table of cases says how to change a
 * control and what its field holds before and after. Two tests walk that table, one across the
 * ways to move the focus, the other through scroll and post; the rest take up bad input, read-only
 * switches, formats and lookups.
 */
#include "db/DbError.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "support/QtPrinters.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// A client row with one control of each bound class, a plain edit to move
// to, a push button, a plain combo and a tool-bar button whose click runs
// whatever the test puts in toolHandler.
class BoundForm : public QWidget {
public:
    // The tables are filled and put on their first row before a control is bound, so binding finds
    // data to show. Widgets are created in the order the Tab tests rely on: the date edit, last of
    // the bound ones, is followed by the plain edit, so Tab always has somewhere to go.
    BoundForm()
    {
        clients.addFieldDef(u"NOME"_s, db::DataType::String, 40);
        clients.addFieldDef(u"OBS"_s, db::DataType::Memo);
        clients.addFieldDef(u"UF"_s, db::DataType::String, 2);
        clients.addFieldDef(u"CODIGO_CIDADE"_s, db::DataType::Float);
        clients.addFieldDef(u"ATIVO"_s, db::DataType::String, 1);
        clients.addFieldDef(u"DATA"_s, db::DataType::Date);
        clients.createDataset();
        // The city codes 1 and 2 point to Curitiba and Florianópolis in the table filled below.
        // The two rows differ in every column, so a control that failed to follow a scroll would
        // show the wrong value.
        addClient(u"Ana"_s, u"primeira"_s, u"PR"_s, 1, u"S"_s, QDate(2024, 1, 10));
        addClient(u"Bruno"_s, u"segunda"_s, u"SC"_s, 2, u"N"_s, QDate(2023, 5, 20));
        clients.first();

        cities.addFieldDef(u"CODIGO"_s, db::DataType::Float);
        cities.addFieldDef(u"NOME"_s, db::DataType::String, 40);
        cities.createDataset();
        int code = 0;
        // The codes follow the list order: Curitiba 1, Florianópolis 2, Londrina 3. The lookup
        // cases depend on it, since one Down key goes from code 1 to 2 on the first row and from 2
        // to 3 on the second.
        for (const QString& name : {u"Curitiba"_s, u"Florianópolis"_s, u"Londrina"_s}) {
            cities.append();
            cities.fieldByName(u"CODIGO"_s).setAsFloat(++code);
            cities.fieldByName(u"NOME"_s).setAsString(name);
            cities.post();
        }
        cities.first();

        auto* layout = new QVBoxLayout(this);
        auto* bar = new QToolBar(this);
        tool = new ui::SpeedButton(u"&Localizar"_s);
        bar->addWidget(tool);
        layout->addWidget(bar);
        // The handler is looked up at the time of the click, so a test can set it after the form
        // is built; while it is empty the click does nothing.
        ui::on(tool, &QToolButton::clicked, this, [this] {
            if (toolHandler)
                toolHandler();
        });

        nome = new ui::DBEdit(this);
        obs = new ui::DBMemo(this);
        uf = new ui::DBComboBox(this);
        uf->addItems({u"PR"_s, u"SC"_s, u"SP"_s});
        cidade = new ui::DBLookupComboBox(this);
        cidade->setListSource(&citySource);
        cidade->setKeyField(u"CODIGO"_s);
        cidade->setListField(u"NOME"_s);
        ativo = new ui::DBCheckBox(u"Ativo"_s, this);
        ativo->setValueChecked(u"S"_s);
        ativo->setValueUnchecked(u"N"_s);
        data = new ui::DBDateEdit(this);
        const std::pair<ui::DBControl*, QString> bound[] = {
            {nome, u"NOME"_s}, {obs, u"OBS"_s},      {uf, u"UF"_s},
            {cidade, u"CODIGO_CIDADE"_s}, {ativo, u"ATIVO"_s}, {data, u"DATA"_s},
        };
        for (const auto& [control, fieldName] : bound) {
            // The object name is the field name, so the enter and exit logs hold field names and
            // the exit handler can find the field from its sender alone.
            control->controlWidget()->setObjectName(fieldName);
            control->setDataSource(&source);
            control->setDataField(fieldName);
            layout->addWidget(control->controlWidget());
            control->onEnter = [this](QObject* sender) { enters.append(sender->objectName()); };
            control->onExit = [this](QObject* sender) {
                exits.append(sender->objectName());
                // The field is read inside the exit handler, which is how a test can tell that the
                // write came before the handler and not after it.
                valueAtExit = clients.fieldByName(sender->objectName()).asString();
            };
        }
        other = new ui::Edit(this);
        layout->addWidget(other);
        plainCombo = new ui::ComboBox(this);
        plainCombo->addItems({u"um"_s, u"dois"_s});
        layout->addWidget(plainCombo);
        button = new QPushButton(u"&OK"_s, this);
        layout->addWidget(button);
    }

    void addClient(const QString& n, const QString& o, const QString& u, double c, const QString& a, QDate d)
    {
        clients.append();
        clients.fieldByName(u"NOME"_s).setAsString(n);
        clients.fieldByName(u"OBS"_s).setAsString(o);
        clients.fieldByName(u"UF"_s).setAsString(u);
        clients.fieldByName(u"CODIGO_CIDADE"_s).setAsFloat(c);
        clients.fieldByName(u"ATIVO"_s).setAsString(a);
        clients.fieldByName(u"DATA"_s).setValue(d);
        clients.post();
    }

    // Reads the current row as text, so the expected values are written the way the field converts
    // them: the float code 1 is "1" and the date is "10/01/2024".
    QString value(const QString& fieldName) { return clients.fieldByName(fieldName).asString(); }

    // The sources take the addresses of the tables in their initializers, so the tables must stay
    // declared first: they are then built before the sources and destroyed after them. The child
    // widgets are deleted later still, by the QWidget base, so at teardown a bound control
    // outlives its source.
    db::MemTable clients;
    db::MemTable cities;
    ui::DataSource source{&clients};
    ui::DataSource citySource{&cities};
    ui::SpeedButton* tool;
    ui::DBEdit* nome;
    ui::DBMemo* obs;
    ui::DBComboBox* uf;
    ui::DBLookupComboBox* cidade;
    ui::DBCheckBox* ativo;
    ui::DBDateEdit* data;
    ui::Edit* other;
    ui::ComboBox* plainCombo;
    QPushButton* button;
    std::function<void()> toolHandler;
    QStringList enters;
    QStringList exits;
    QString valueAtExit;
};

// How a user changes each control, and what the field then holds.
struct ControlCase {
    const char* name;
    // Takes the form as a parameter because the cases are static and outlive the form of any one
    // test; a stored widget pointer would dangle in the next test.
    QWidget* (*widget)(BoundForm&);
    QString fieldName;
    std::function<void()> change; // with the control focused
    QString before;               // field of the first row
    QString after;                // field once the change is written
    bool writesAtOnce;            // a pick of the lookup is written at once
};

const std::vector<ControlCase>& controlCases()
{
    // Select-all makes the typed text replace the old value instead of being added to it. The text
    // is captured by copy, since the closure is kept in the static table long after the argument
    // is gone.
    auto selectAllAndType = [](const QString& text) {
        return [text] {
            UiDriver::press(Qt::Key_A, nullptr, Qt::ControlModifier);
            UiDriver::type(text);
        };
    };
    // The values before and after are for the first row. Down moves the lookup from Curitiba to
    // Florianópolis, so the field goes from "1" to "2"; Space turns the checked "S" into "N"; Home
    // followed by the eight digits 15032024 fills the date mask as 15/03/2024.
    static const std::vector<ControlCase> cases = {
        {"DBEdit", [](BoundForm& f) -> QWidget* { return f.nome; }, u"NOME"_s, selectAllAndType(u"Maria"_s),
         u"Ana"_s, u"Maria"_s, false},
        {"DBMemo", [](BoundForm& f) -> QWidget* { return f.obs; }, u"OBS"_s, selectAllAndType(u"nova obs"_s),
         u"primeira"_s, u"nova obs"_s, false},
        {"DBComboBox", [](BoundForm& f) -> QWidget* { return f.uf; }, u"UF"_s, selectAllAndType(u"SP"_s), u"PR"_s,
         u"SP"_s, false},
        {"DBLookupComboBox", [](BoundForm& f) -> QWidget* { return f.cidade; }, u"CODIGO_CIDADE"_s,
         [] { UiDriver::press(Qt::Key_Down); }, u"1"_s, u"2"_s, true},
        {"DBCheckBox", [](BoundForm& f) -> QWidget* { return f.ativo; }, u"ATIVO"_s,
         [] { UiDriver::press(Qt::Key_Space); }, u"S"_s, u"N"_s, false},
        {"DBDateEdit", [](BoundForm& f) -> QWidget* { return f.data; }, u"DATA"_s,
         [] {
             UiDriver::press(Qt::Key_Home);
             UiDriver::type(u"15032024"_s);
         },
         u"10/01/2024"_s, u"15/03/2024"_s, false},
    };
    return cases;
}

class BoundControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = ui::exceptionHandler();
        // Errors raised while Qt delivers an event have no caller in the test to catch them, so
        // they are recorded here as text. The handler captures the fixture, which is why TearDown
        // has to put the saved one back before the fixture is destroyed.
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
        UiDriver::activate(&form);
    }
    void TearDown() override { ui::setExceptionHandler(m_saved); }

    // Focus on the control with the first row in browse, nothing logged.
    void start(QWidget* control)
    {
        // An edit left pending by the round before is dropped before the move to the first row, so
        // that row keeps its starting values. The list of handled errors is not cleared here: a
        // test that expects it empty at its end covers all its rounds.
        if (form.clients.state() != db::DatasetState::Browse)
            form.clients.cancel();
        form.clients.first();
        UiDriver::activate(&form);
        control->setFocus();
        // The logs are cleared after the focus is set, so the enter of the control under test and
        // the exit of the one before it are not counted.
        form.enters.clear();
        form.exits.clear();
        form.valueAtExit.clear();
        form.toolHandler = nullptr;
    }

    BoundForm form;
    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

// Has to be called before the modal window opens, because the call that opens it does not return
// until the window closes. A dialog is ended with result 0; anything else, such as a popup menu,
// is simply closed.
void closeWhenShown()
{
    UiDriver::whenModalShows([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(0);
        else
            w->close();
    });
}

// Crosses the six controls with nine moves, 54 rounds in all. A move within the form ends the
// visit to the control; a popup, a modal window, a tool-bar click or a change of window only
// interrupts it, and must neither write the field nor run the handler.
TEST_F(BoundControls, FocusMovesWriteTheFieldAndRunTheExitHandlerOnlyWhenTheyLeaveTheControl)
{
    struct Move {
        const char* name;
        std::function<void(BoundForm&)> act;
        bool leaves; // the exit step runs: the field is written, the handler runs once
    };
    const Move moves[] = {
        {"Tab", [](BoundForm&) { UiDriver::tab(); }, true},
        {"click elsewhere in the form", [](BoundForm& f) { UiDriver::click(f.other); }, true},
        {"active control set to none", [](BoundForm& f) { EXPECT_TRUE(ui::setActiveControl(&f, nullptr)); }, true},
        {"real message box from a handler", [](BoundForm& f) {
             f.toolHandler = [] {
                 closeWhenShown();
                 ui::QtDialogs().warning(u"Cliente sem limite!"_s);
             };
             UiDriver::click(f.tool);
         },
         false},
        {"modal screen from a handler", [](BoundForm& f) {
             f.toolHandler = [&f] {
                 // The dialog is a local with the form as parent; it is destroyed when the handler
                 // returns, so the form never gets to delete it a second time.
                 QDialog screen(&f);
                 (new ui::Edit(&screen))->setFocus();
                 closeWhenShown();
                 ui::QtDialogs().showModal(&screen);
             };
             UiDriver::click(f.tool);
         },
         false},
        {"popup menu from a handler", [](BoundForm& f) {
             f.toolHandler = [&f] {
                 QMenu menu(&f);
                 menu.addAction(u"Copiar"_s);
                 closeWhenShown();
                 menu.exec(f.mapToGlobal(QPoint(10, 10)));
             };
             UiDriver::click(f.tool);
         },
         false},
        {"drop-down of a combo", [](BoundForm& f) {
             f.plainCombo->showPopup();
             QApplication::processEvents();
             // Proves that the focus really went to the list of the other combo; without this
             // check the round could pass with no focus change at all. The processEvents calls let
             // the focus changes of opening and closing take place.
             EXPECT_EQ(QApplication::focusWidget(), f.plainCombo->view());
             f.plainCombo->hidePopup();
             QApplication::processEvents();
         },
         false},
        {"tool-bar click", [](BoundForm& f) { UiDriver::click(f.tool); }, false},
        {"another window and back", [](BoundForm& f) {
             // The second window must live until the form is active again, so both activations are
             // inside its scope.
             QWidget window;
             auto* edit = new ui::Edit(&window);
             UiDriver::activate(&window);
             edit->setFocus();
             UiDriver::activate(&f);
         },
         false},
    };
    for (const ControlCase& c : controlCases()) {
        for (const Move& move : moves) {
            SCOPED_TRACE(std::string(c.name) + ", " + move.name);
            QWidget* control = c.widget(form);
            start(control);
            ASSERT_EQ(QApplication::focusWidget(), control);
            EXPECT_EQ(form.value(c.fieldName), c.before);

            c.change();
            // Typing in a browsing dataset put it into edit.
            EXPECT_EQ(form.clients.state(), db::DatasetState::Edit);
            move.act(form);
            // The window manager gives the focus back to the form; that runs nothing.
            if (!move.leaves)
                UiDriver::activate(&form);

            // The lookup's field already holds "2" after the Down key, whatever the move. The name
            // field still reads "Ana" after a message box and becomes "Maria" only once the
            // control is left.
            const bool written = move.leaves || c.writesAtOnce;
            EXPECT_EQ(form.value(c.fieldName), written ? c.after : c.before);
            EXPECT_EQ(form.exits, move.leaves ? QStringList{c.fieldName} : QStringList{});
            if (move.leaves)
                EXPECT_EQ(form.valueAtExit, c.after) << "the field was written after the exit handler";
            else
                EXPECT_EQ(QApplication::focusWidget(), control);
            // Leaving may enter one more bound control, as when Tab goes from the name to the
            // memo, while a click on the plain edit enters none. An interruption must log no
            // enter, even though the focus comes back.
            EXPECT_TRUE(form.enters.isEmpty() || (move.leaves && form.enters.size() <= 1));

            // A later exit writes what was typed, once.
            if (!move.leaves) {
                // This exit comes on top of the interruption. The log was empty until now, so
                // exactly one entry shows that the interruption did not use up the exit or cause a
                // second one.
                ui::setActiveControl(&form, nullptr);
                EXPECT_EQ(form.value(c.fieldName), c.after);
                EXPECT_EQ(form.exits, QStringList{c.fieldName});
            }
        }
    }
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

TEST_F(BoundControls, EachControlFollowsAScrollAndWritesBackWhenTheDatasetPosts)
{
    // What each control's change writes on the second row.
    const std::map<std::string, QString> written = {
        {"DBEdit", u"Maria"_s},        {"DBMemo", u"nova obs"_s}, {"DBComboBox", u"SP"_s},
        {"DBLookupComboBox", u"3"_s}, {"DBCheckBox", u"S"_s},     {"DBDateEdit", u"15/03/2024"_s},
    };
    // Read by position, in step with the loop over the cases, so the order here must match theirs.
    // The other two tables are looked up by case name.
    const QStringList firstRow = {u"Ana"_s, u"primeira"_s, u"PR"_s, u"1"_s, u"S"_s, u"10/01/2024"_s};
    auto shownText = [&](QWidget* w) -> QString {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->toPlainText();
        // The lookup is tested before the general combo branch, which would also match it and
        // return the text without the key. For the second row this gives "2 Florianópolis".
        if (w == form.cidade)
            return form.cidade->keyValue().toString() + u' ' + form.cidade->currentText();
        if (auto* cb = qobject_cast<QComboBox*>(w))
            return cb->currentText();
        // The check state is compared as a number, so an unchecked box reads "0".
        if (auto* ch = qobject_cast<QCheckBox*>(w))
            return QString::number(int(ch->checkState()));
        return {};
    };
    const std::map<std::string, QString> shownSecond = {
        {"DBEdit", u"Bruno"_s},     {"DBMemo", u"segunda"_s},  {"DBComboBox", u"SC"_s},
        {"DBLookupComboBox", u"2 Florianópolis"_s}, {"DBCheckBox", u"0"_s}, {"DBDateEdit", u"20/05/2023"_s},
    };
    int i = 0;
    for (const ControlCase& c : controlCases()) {
        SCOPED_TRACE(c.name);
        QWidget* control = c.widget(form);
        // Focus rests on the plain edit while the dataset scrolls, so the bound controls show the
        // row without being edited. Earlier rounds have already posted to the second row, but each
        // round changes a column of its own, so the expected starting text still holds.
        start(form.other);
        form.clients.next();
        EXPECT_EQ(shownText(control), shownSecond.at(c.name));

        control->setFocus();
        c.change();
        // The post takes what is typed, the focus still in the control.
        form.clients.post();
        EXPECT_EQ(form.clients.state(), db::DatasetState::Browse);
        EXPECT_EQ(form.value(c.fieldName), written.at(c.name));
        // Going back to the first row checks that the post changed the second row alone.
        form.clients.first();
        EXPECT_EQ(form.value(c.fieldName), firstRow[i++]) << "the first row was changed";
        // Back on the second row the control shows what was written.
        form.clients.next();
        EXPECT_EQ(form.value(c.fieldName), written.at(c.name));
    }
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
}

TEST_F(BoundControls, ABadDateRaisesAndTheFocusReturns)
{
    // 31 February fits the mask but is no date. The refusal on Tab reaches the exception handler,
    // the focus stays, the exit handler is not run and the field keeps its old value.
    start(form.data);
    UiDriver::press(Qt::Key_Home);
    UiDriver::type(u"31022024"_s);
    UiDriver::tab();
    EXPECT_EQ(QApplication::focusWidget(), form.data);
    EXPECT_EQ(handled, QStringList{u"'31/02/2024' não é uma data válida."_s});
    EXPECT_TRUE(form.exits.isEmpty());
    EXPECT_EQ(form.value(u"DATA"_s), u"10/01/2024"_s);
    EXPECT_EQ(form.data->text(), u"31/02/2024"_s); // still typed, to correct it

    // A click on a button refuses the click as well, and a post raises.
    handled.clear();
    int clicks = 0;
    QObject::connect(form.button, &QPushButton::clicked, [&] { ++clicks; });
    UiDriver::click(form.button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), form.data);
    EXPECT_EQ(handled.size(), 1);
    // The post is called directly by the test, so the error is thrown to it and not passed to the
    // handler. The dataset stays in edit, which leaves the row open for the correction that
    // follows.
    EXPECT_THROW(form.clients.post(), db::DbError);
    EXPECT_EQ(form.clients.state(), db::DatasetState::Edit);

    // Corrected, it leaves normally.
    handled.clear();
    UiDriver::press(Qt::Key_Home);
    UiDriver::type(u"28022024"_s);
    UiDriver::tab();
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_EQ(form.value(u"DATA"_s), u"28/02/2024"_s);
    // A single entry: the refused attempts before it logged no exit.
    EXPECT_EQ(form.exits, QStringList{u"DATA"_s});
}

TEST_F(BoundControls, AnEmptyDateIsNull)
{
    // With the digits deleted the date counts as empty, not as a bad date, so leaving raises
    // nothing and clears the field to null.
    start(form.data);
    UiDriver::press(Qt::Key_A, nullptr, Qt::ControlModifier);
    UiDriver::press(Qt::Key_Delete);
    UiDriver::tab();
    EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
    EXPECT_TRUE(form.clients.fieldByName(u"DATA"_s).isNull());
}

TEST_F(BoundControls, ReadOnlyControlFieldOrDatasetMakesTheControlReadOnlyNotDisabled)
{
    struct Row {
        const char* name;
        std::function<void(BoundForm&, bool)> set;
    };
    const Row rows[] = {
        {"control", [](BoundForm& f, bool b) { f.nome->setReadOnly(b); }},
        {"field", [](BoundForm& f, bool b) {
             f.clients.fieldByName(u"NOME"_s).setReadOnly(b);
             f.clients.first(); // controls read the switch when the row is shown
             f.nome->setDataField(u"NOME"_s);
         }},
        {"dataset", [](BoundForm& f, bool b) {
             // There is no scroll in this case, so naming the data field again is what brings the
             // dataset's switch to the control.
             f.clients.setReadOnly(b);
             f.nome->setDataField(u"NOME"_s);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.set(form, true);
        start(form.nome);
        EXPECT_TRUE(form.nome->isReadOnly());
        // The control stays enabled so that it can still take the focus, which a disabled widget
        // could not.
        EXPECT_TRUE(form.nome->isEnabled());
        UiDriver::type(u"xyz"_s);
        EXPECT_EQ(form.nome->text(), u"Ana"_s);
        EXPECT_EQ(form.clients.state(), db::DatasetState::Browse);

        // Each switch is turned off again, so the next case is read-only because of its own switch
        // and no other.
        row.set(form, false);
        EXPECT_FALSE(form.nome->isReadOnly());
    }
}

TEST_F(BoundControls, WithoutAutoEditTypingIsRefused)
{
    // With auto-edit off, a key no longer puts the browsing dataset into edit, so the typed text
    // is refused. An explicit edit lifts that; End then puts the cursor after "Ana", and " Maria"
    // makes "Ana Maria".
    form.source.setAutoEdit(false);
    start(form.nome);
    UiDriver::type(u"xyz"_s);
    EXPECT_EQ(form.nome->text(), u"Ana"_s);
    EXPECT_EQ(form.clients.state(), db::DatasetState::Browse);
    // Once the screen puts the row into edit, typing goes on.
    form.clients.edit();
    UiDriver::press(Qt::Key_End);
    UiDriver::type(u" Maria"_s);
    UiDriver::tab();
    EXPECT_EQ(form.value(u"NOME"_s), u"Ana Maria"_s);
}

TEST_F(BoundControls, APickListComboShowsOnlyItsItems)
{
    form.uf->setEditable(false);
    struct Row {
        QString value;
        int index;
    };
    // Items are matched without regard to case, so "sp" selects index 2. "RS" is not in the list
    // and an empty value matches nothing; both leave no selection instead of showing a foreign
    // text.
    const Row rows[] = {{u"SC"_s, 1}, {u"sp"_s, 2}, {u"RS"_s, -1}, {QString(), -1}};
    start(form.other);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        form.clients.edit();
        form.clients.fieldByName(u"UF"_s).setAsString(row.value);
        EXPECT_EQ(form.uf->currentIndex(), row.index);
        form.clients.cancel();
    }
    start(form.uf);
    // Cancel has restored "PR", index 0, so one Down picks "SC", which Tab then writes.
    UiDriver::press(Qt::Key_Down);
    UiDriver::tab();
    EXPECT_EQ(form.value(u"UF"_s), u"SC"_s);
}

TEST_F(BoundControls, ACheckBoxOfAReadOnlyDatasetDoesNotToggle)
{
    form.clients.setReadOnly(true);
    // Binding the field again lets the box take in the dataset's new read-only state. Key and
    // mouse are both tried, as either could toggle it.
    form.ativo->setDataField(u"ATIVO"_s);
    start(form.ativo);
    UiDriver::press(Qt::Key_Space);
    UiDriver::click(form.ativo);
    EXPECT_EQ(form.ativo->checkState(), Qt::Checked);
    EXPECT_EQ(form.clients.state(), db::DatasetState::Browse);
}

TEST_F(BoundControls, DisplayTextUnfocusedEditTextFocused)
{
    db::MemTable t;
    t.addFieldDef(u"VALOR"_s, db::DataType::Float);
    t.createDataset();
    t.append();
    t.fieldByName(u"VALOR"_s).setAsFloat(1234.5);
    t.post();
    // The pattern uses comma for thousands and point for decimals, while the output has them the
    // other way round: 1234.5 shows as "1.234,50". With the focus the same value is "1234,5",
    // without grouping, for editing.
    t.fieldByName(u"VALOR"_s).setDisplayFormat(u"#,##0.00"_s);
    ui::DataSource source(&t);
    ui::DBEdit* valor = new ui::DBEdit(&form);
    valor->setDataSource(&source);
    valor->setDataField(u"VALOR"_s);
    form.layout()->addWidget(valor);
    valor->show();

    start(form.other);
    EXPECT_EQ(valor->text(), u"1.234,50"_s);
    valor->setFocus();
    EXPECT_EQ(valor->text(), u"1234,5"_s);
    UiDriver::tab();
    EXPECT_EQ(valor->text(), u"1.234,50"_s);

    // A text the field cannot take raises on post, and keeps the focus on exit.
    valor->setFocus();
    UiDriver::press(Qt::Key_A, nullptr, Qt::ControlModifier);
    UiDriver::type(u"abc"_s);
    // The post pulls the pending text from the focused control and throws straight to the test.
    // Only the Tab after it goes through the exception handler, hence one recorded message and not
    // two.
    EXPECT_THROW(t.post(), db::DbError);
    UiDriver::tab();
    EXPECT_EQ(QApplication::focusWidget(), valor);
    EXPECT_EQ(handled, QStringList{u"'abc' não é um valor numérico válido."_s});
}

TEST_F(BoundControls, CheckBoxStatesFromTheFieldsValue)
{
    struct Row {
        QVariant value;
        QString checked;
        QString unchecked;
        Qt::CheckState state;
    };
    // Matching ignores case, and a value setting may list several texts separated by semicolons:
    // "Sim" matches "S;Sim". A null, or a text in neither list such as "X", gives the grey state.
    const Row rows[] = {
        {u"S"_s, u"S"_s, u"N"_s, Qt::Checked},
        {u"N"_s, u"S"_s, u"N"_s, Qt::Unchecked},
        {u"s"_s, u"S"_s, u"N"_s, Qt::Checked},
        {u"X"_s, u"S"_s, u"N"_s, Qt::PartiallyChecked},
        {QVariant(), u"S"_s, u"N"_s, Qt::PartiallyChecked},
        {u"true"_s, u"True"_s, u"False"_s, Qt::Checked},
        {u"Sim"_s, u"S;Sim"_s, u"N;Nao"_s, Qt::Checked},
        {u"Nao"_s, u"S;Sim"_s, u"N;Nao"_s, Qt::Unchecked},
    };
    start(form.other);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.toString().toStdString());
        form.ativo->setValueChecked(row.checked);
        form.ativo->setValueUnchecked(row.unchecked);
        form.clients.edit();
        form.clients.fieldByName(u"ATIVO"_s).setValue(row.value);
        EXPECT_EQ(form.ativo->checkState(), row.state);
        form.clients.cancel();
    }
    // From grey a click checks, and the first checked value is written.
    form.clients.edit();
    form.clients.fieldByName(u"ATIVO"_s).clear();
    form.ativo->setFocus();
    UiDriver::press(Qt::Key_Space);
    UiDriver::tab();
    EXPECT_EQ(form.value(u"ATIVO"_s), u"S"_s);
}

TEST_F(BoundControls, AnUnboundLookupKeepsItsOwnKeyAndMovesTheList)
{
    // This lookup has no data source, so the key lives in the control itself and the client row
    // must stay in browse whatever is picked.
    auto* lookup = new ui::DBLookupComboBox(&form);
    form.layout()->addWidget(lookup);
    lookup->show();
    lookup->setListSource(&form.citySource);
    lookup->setKeyField(u"CODIGO"_s);
    lookup->setListField(u"NOME;CODIGO"_s);
    EXPECT_EQ(lookup->count(), 3);
    // The int 3 has to match the float key 3.0. With two list fields named, the text shown is that
    // of the first, the city name.
    lookup->setKeyValue(3);
    EXPECT_EQ(lookup->text(), u"Londrina"_s);
    lookup->setKeyValue(QVariant());
    EXPECT_EQ(lookup->currentIndex(), -1);

    start(lookup);
    int picks = 0;
    ui::on(lookup, &QComboBox::activated, [&] { ++picks; });
    // With nothing selected, the first Down picks the first item, code 1, and the next one code 2.
    // The pick also moves the city table to that row, which the name read from it confirms.
    UiDriver::press(Qt::Key_Down);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(lookup->keyValue().toDouble(), 1.0);
    UiDriver::press(Qt::Key_Down);
    EXPECT_EQ(lookup->keyValue().toDouble(), 2.0);
    EXPECT_EQ(form.cities.fieldByName(u"NOME"_s).asString(), u"Florianópolis"_s);
    EXPECT_EQ(form.clients.state(), db::DatasetState::Browse);

    // New rows of the list show up.
    form.cities.append();
    form.cities.fieldByName(u"CODIGO"_s).setAsFloat(4);
    form.cities.fieldByName(u"NOME"_s).setAsString(u"Maringá"_s);
    form.cities.post();
    EXPECT_EQ(lookup->count(), 4);
    lookup->setKeyValue(4.0);
    EXPECT_EQ(lookup->text(), u"Maringá"_s);
}

} // namespace

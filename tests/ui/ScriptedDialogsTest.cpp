/*
 * Covers the scripted dialogs that tests use in place of real ones, then the real Qt dialogs.
 * While a ScriptedDialogs object lives, calls through ui::Dialogs::instance() are answered from
 * its queue of expected steps and recorded, and a call that does not match its step is a test
 * failure. The QtDialogs tests use the real class directly and act on its windows while they are
 * open. The active language is shared by the whole process, so tests that change it end by setting
 * Portuguese again.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Language.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
namespace ui = korva::ui;

namespace {

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryDialog)
{
    ScriptedDialogs dialogs;
    // Steps are used up in the order they are queued, whatever their kind. The input step is
    // matched with the second text given to inputQuery, "Quantidade", not with "Itens".
    dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes)
        .expectInput(u"Quantidade"_s, u"12"_s)
        .expectSaveFile(u"/tmp/x.xlsx"_s)
        .expectMessage(u"Exportação do grid concluída."_s, ui::Ok, ui::MsgType::Information);

    auto& d = ui::Dialogs::instance();
    EXPECT_TRUE(d.question(u"Deseja excluir registro?"_s));
    // Starts at a value other than the scripted one, so "12" can only have come from the script.
    QString value = u"1"_s;
    EXPECT_TRUE(d.inputQuery(u"Itens"_s, u"Quantidade"_s, value));
    EXPECT_EQ(value, u"12"_s);
    EXPECT_EQ(d.saveFileName(u"Exportar dados do grid"_s, u"Excel XLSX (*.xlsx)|*.XLSX"_s), u"/tmp/x.xlsx"_s);
    d.information(u"Exportação do grid concluída."_s);
    dialogs.verify();

    ASSERT_EQ(dialogs.records().size(), 4);
    EXPECT_EQ(dialogs.records()[0].caption, u"Confirmação"_s);
    // The caller of question names no buttons; Yes and No come with the call.
    EXPECT_EQ(dialogs.records()[0].buttons, ui::Yes | ui::No);
    EXPECT_EQ(dialogs.records()[2].text, u"Exportar dados do grid"_s);
    EXPECT_EQ(dialogs.records()[3].caption, u"Informação"_s);
}

TEST(ScriptedDialogs, FailsOnADialogNoOneScripted)
{
    struct Row {
        const char* name;
        std::function<void(ScriptedDialogs&)> script;
        std::function<void()> show;
        const char* failure;
    };
    // Looked up at each call because the rows are built before the loop creates its
    // ScriptedDialogs; a reference taken here could name the dialogs in force before it.
    auto d = []() -> ui::Dialogs& { return ui::Dialogs::instance(); };
    // Each row pairs a script with the call that breaks it and a part of the failure's text. In
    // the fourth, the scripted Yes is refused because the warning does not offer that button.
    const Row rows[] = {
        {"unscripted message", [](ScriptedDialogs&) {}, [&] { d().warning(u"Informe o cliente!"_s); },
         "Unscripted message: \"Informe o cliente!\""},
        {"another text", [](ScriptedDialogs& s) { s.expectMessage(u"Texto A"_s); },
         [&] { d().warning(u"Texto B"_s); }, "Expected the message \"Texto A\", shown \"Texto B\""},
        {"another kind of dialog", [](ScriptedDialogs& s) { s.expectMessage(u"Texto A"_s); },
         [&] { d().openFileName(u"Abrir"_s, {}); }, "Expected a message (\"Texto A\"), shown a open-file dialog"},
        {"answer that is no button", [](ScriptedDialogs& s) { s.expectMessage(u"Aviso"_s, ui::Yes); },
         [&] { d().warning(u"Aviso"_s); }, "has no button Yes"},
        {"step never shown", [](ScriptedDialogs& s) { s.expectMessage(u"Nunca"_s); }, [] {},
         "Scripted message never shown: \"Nunca\""},
        {"unscripted modal screen", [](ScriptedDialogs&) {}, [&] {
             QDialog screen;
             d().showModal(&screen);
         },
         "Unscripted modal screen: \"QDialog\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The macro wants exactly one non-fatal failure containing the given text, so a step shown
        // with the wrong text must not be reported a second time as never shown. The object is
        // created and destroyed inside the statement because a step left over is reported at its
        // destruction.
        EXPECT_NONFATAL_FAILURE(
            {
                ScriptedDialogs dialogs;
                row.script(dialogs);
                row.show();
            },
            row.failure);
    }
}

TEST(ScriptedDialogs, AnUnscriptedQuestionAnswersTheNeutralButton)
{
    int answer = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            answer = ui::Dialogs::instance().message(u"Gravar?"_s, ui::MsgType::Confirmation,
                                                     ui::Yes | ui::No | ui::Cancel);
        },
        "Unscripted message");
    // The failure does not stop the calling code, which still needs an answer: of Yes, No and
    // Cancel it gets the one that neither accepts nor refuses.
    EXPECT_EQ(answer, ui::Cancel);
}

TEST(ScriptedDialogs, DrivesAModalScreenShownForReal)
{
    ScriptedDialogs dialogs;
    QDialog screen;
    auto* ok = new QPushButton(u"&OK"_s, &screen);
    // done() closes the screen with the button's own number as the result, which showModal then
    // returns; accept() would give QDialog's code instead.
    QObject::connect(ok, &QPushButton::clicked, &screen, [&] { screen.done(ui::Ok); });
    bool wasVisible = false;
    // Runs while showModal is still blocking, so the window's state is noted here and checked
    // afterwards. The click is what ends the modal loop.
    dialogs.expectModalDriven([&](QWidget* w) {
        wasVisible = w->isVisible() && w->isActiveWindow();
        ok->click();
    });
    EXPECT_EQ(ui::Dialogs::instance().showModal(&screen), ui::Ok);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(screen.isVisible());
}

TEST(ScriptedDialogs, CaptionsFollowTheActiveLanguage)
{
    struct Row {
        int language;
        ui::MsgType type;
        QString caption;
    };
    // The number 7 gets the same caption for a warning as language 1, "Aviso".
    const Row rows[] = {
        {1, ui::MsgType::Warning, u"Aviso"_s},         {1, ui::MsgType::Error, u"Erro"_s},
        {1, ui::MsgType::Information, u"Informação"_s}, {1, ui::MsgType::Confirmation, u"Confirmação"_s},
        {2, ui::MsgType::Warning, u"Advertencia"_s},   {2, ui::MsgType::Confirmation, u"Confirmación"_s},
        {3, ui::MsgType::Error, u"Error"_s},           {3, ui::MsgType::Information, u"Information"_s},
        {7, ui::MsgType::Warning, u"Aviso"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption.toStdString());
        ui::Language::setActive(row.language);
        EXPECT_EQ(ui::captionOf(row.type), row.caption);
    }
    ui::Language::setActive(ui::Language::Portuguese);
}

TEST(QtDialogs, FileFiltersInTheSystemsForm)
{
    // Input is pairs of label and patterns split by bars. A pattern already in the label is
    // dropped, and each pattern is then listed as written and in the other case: "*.XLSX" becomes
    // "(*.XLSX *.xlsx)". Text without a bar passes unchanged.
    EXPECT_EQ(ui::QtDialogs::qtFilter(u"Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"_s),
              u"Excel XLSX (*.XLSX *.xlsx);;Excel XLS (*.XLS *.xls)"_s);
    EXPECT_EQ(ui::QtDialogs::qtFilter(u"Texto|*.txt;*.csv"_s), u"Texto (*.txt *.TXT *.csv *.CSV)"_s);
    EXPECT_EQ(ui::QtDialogs::qtFilter(u"Images (*.png)"_s), u"Images (*.png)"_s);
}

// The file dialogs write a file's date in the module's language, not the
// server's.
TEST(QtDialogs, TheFileDialogsDatesFollowTheLanguage)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(u"nota.xml"_s);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("<nfe/>");
    arquivo.flush();
    // Set after the flush, since writing buffered bytes later would stamp the file with the
    // current time. Day 28 cannot be read as a month, so a swapped order would show.
    ASSERT_TRUE(arquivo.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(10, 0)), QFileDevice::FileModificationTime));
    arquivo.close();
    struct Caso {
        int idioma;
        QString data;
    };
    const Caso casos[] = {
        {ui::Language::Portuguese, u"28/12/2026 10:00"_s},
        {ui::Language::Spanish, u"28/12/26 10:00"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        ui::Language::setActive(c.idioma);
        QString vista;
        // Arranged before openFileName, which blocks until its dialog closes. The callback runs
        // inside that wait, and pressing Cancel at its end lets the call return an empty name.
        korva::test::UiDriver::whenModalShows([&](QWidget* janela) {
            auto* dialogo = qobject_cast<QFileDialog*>(janela);
            ASSERT_NE(dialogo, nullptr);
            auto* modelo = dialogo->findChild<QFileSystemModel*>();
            ASSERT_NE(modelo, nullptr);
            // The folder is read in the background.
            const QDeadlineTimer prazo(10000);
            // Column 3 of QFileSystemModel is the modification date. Its index stays invalid until
            // the file has been listed, and the listing needs events to be processed, for ten
            // seconds at most.
            while (!prazo.hasExpired() && !modelo->index(caminho, 3).isValid())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Taken through the dialog's proxy model, since the text to check is the one its view
            // shows, not the one the file model gives.
            vista = dialogo->proxyModel()->mapFromSource(modelo->index(caminho, 3)).data().toString();
            auto* botoes = dialogo->findChild<QDialogButtonBox*>();
            ASSERT_NE(botoes, nullptr);
            korva::test::UiDriver::pressButton(botoes->button(QDialogButtonBox::Cancel));
        });
        EXPECT_EQ(ui::QtDialogs().openFileName(u"Abrir XML"_s, u"XML|*.xml"_s, pasta.path()), QString());
        EXPECT_EQ(vista, c.data);
    }
    ui::Language::setActive(ui::Language::Portuguese);
}

} // namespace

namespace korva {

// The program's wait: nothing for a quick call, then a modal progress dialog
// whose "Cancelar" ends the wait.
TEST(QtDialogs, TheWaitShowsCancelarOnlyWhenTheCallLastsAndEndsWhenPressed)
{
    ui::QtDialogs dialogs;
    // Finds the progress dialog among the top-level widgets; one that exists but is hidden counts
    // as none.
    const auto progresso = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
                return p;
        return static_cast<QProgressDialog*>(nullptr);
    };
    {
        // The braces end this wait before the next begins, so a dialog found later belongs to the
        // second one.
        std::unique_ptr<ui::Wait> rapida = dialogs.wait(QStringLiteral("Aguardando a resposta do serviço X..."));
        EXPECT_FALSE(rapida->step());
        EXPECT_EQ(progresso(), nullptr);
    }
    std::unique_ptr<ui::Wait> lenta = dialogs.wait(QStringLiteral("Aguardando a resposta do serviço X..."));
    QDeadlineTimer prazo(5000);
    // step() is called over and over, as a waiting caller would, and answers false while the wait
    // may go on. The deadline keeps a dialog that never appears from hanging the test.
    while (!progresso() && !prazo.hasExpired()) {
        EXPECT_FALSE(lenta->step());
        QThread::msleep(20);
    }
    QProgressDialog* p = progresso();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->labelText(), QStringLiteral("Aguardando a resposta do serviço X..."));
    EXPECT_TRUE(p->isModal());
    QPushButton* cancelar = nullptr;
    for (QPushButton* b : p->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Cancelar"))
            cancelar = b;
    ASSERT_NE(cancelar, nullptr);
    test::UiDriver::click(cancelar);
    // After the press, step() answers true, which tells the caller to give up. The dialog must be
    // gone once the wait object is destroyed.
    EXPECT_TRUE(lenta->step());
    lenta.reset();
    EXPECT_EQ(progresso(), nullptr);
}

} // namespace korva

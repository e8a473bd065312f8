/*
 * Follows a TRDprint job from Abrir to its end and checks what leaves it: pages in the sink, a
 * preview window, or nothing. The fixture puts a recording sink in place of the real output and
 * scripted dialogs in place of the user. Setup and the preview run inside the calls under test, so
 * each answer is queued before the call that opens its screen.
 */
#include "print/CurrentPrinter.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/SetupDialog.h"
#include "print/TRDprint.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace korva;

namespace {

// Each test gets its own sink and dialog script, while the installed sink and the current printer
// are program-wide and have to be put back.
class JobControlTest : public ::testing::Test {
protected:
    void SetUp() override { print::JobSink::setInstance(&sink); }
    void TearDown() override
    {
        print::JobSink::setInstance(nullptr);
        // A confirmed Setup changes the current printer for the whole process, so without this the
        // choice would carry over into the next test.
        print::CurrentPrinter::reset();
    }

    // Answers the setup dialog as a user would.
    static std::function<int(QWidget*)> setupAnswer(bool confirm, const QString& printer, int copies, bool preview)
    {
        // Captures by value, because the handler runs later, when the parameters of setupAnswer
        // are gone.
        return [=](QWidget* w) {
            auto* d = qobject_cast<print::SetupDialog*>(w);
            if (!d) {
                ADD_FAILURE() << "expected the setup dialog";
                return int(QDialog::Rejected);
            }
            d->findChild<QComboBox*>("impressora")->setCurrentText(printer);
            // The fields are filled in even when the answer is a refusal, so a refused dialog has
            // changed values that could leak into the job.
            d->findChild<QSpinBox*>("copias")->setValue(copies);
            d->findChild<QCheckBox*>("preview")->setChecked(preview);
            return int(confirm ? QDialog::Accepted : QDialog::Rejected);
        };
    }

    // The screens opened so far, in order, taken from the text of each dialog record; the tests
    // expect class names there.
    QStringList shownScreens() const
    {
        QStringList out;
        for (const auto& r : dialogs.records())
            out << r.text;
        return out;
    }

    print::RecordingSink sink;
    test::ScriptedDialogs dialogs;
};

TEST_F(JobControlTest, FecharSendsTheComposedPagesToTheirDestination)
{
    TRDprint rd(TRDprintDesign::NotaFaturada_RDprint4());
    rd.UsaGerenciadorImpr = false;
    rd.PortaComunicacao = "PRN";
    rd.NumerodeCopias = 2;
    rd.Abrir();
    rd.Imp(1, 1, "primeira");
    rd.Novapagina();
    rd.Imp(1, 1, "segunda");
    rd.Fechar();

    ASSERT_EQ(sink.jobs.size(), 1);
    const auto& sent = sink.jobs.first();
    // With the spooler off the destination carries the port name, so the sink receives false
    // together with "PRN".
    EXPECT_EQ(sent.destination, (print::Destination{false, "PRN"}));
    EXPECT_EQ(sent.job.copias, 2);
    ASSERT_EQ(sent.job.pages.size(), 2);
    EXPECT_EQ(sent.job.pages.at(1).grid().first().trimmed(), "segunda");
    EXPECT_FALSE(rd.aberto());
}

TEST_F(JobControlTest, DiscardedJobsSendNothing)
{
    struct Row {
        const char* name;
        std::function<void(TRDprint&)> end;
        int expectedJobs;
        // Null when no job is expected; the sink's first job is then not read.
        const char* firstTextSent;
    };
    const Row rows[] = {
        {"Descartar", [](TRDprint& rd) { rd.Descartar(); }, 0, nullptr},
        // Abrir on the open job drops it; only the new one goes out.
        {"Abrir again", [](TRDprint& rd) {
             rd.Abrir();
             rd.Imp(1, 1, "nova");
             rd.Fechar();
         },
         1, "nova"},
        // Nothing placed (skipped texts only): nothing goes out.
        {"only skipped texts", [](TRDprint& rd) {
             rd.Descartar();
             rd.Abrir();
             rd.Imp(0, 1, "fora");
             rd.Fechar();
         },
         0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The sink is shared by the rows, so a job left from the row before would be counted
        // again.
        sink.jobs.clear();
        TRDprint rd;
        rd.Abrir();
        rd.Imp(1, 1, "velha");
        row.end(rd);
        ASSERT_EQ(sink.jobs.size(), row.expectedJobs);
        if (row.firstTextSent) {
            EXPECT_EQ(sink.jobs.first().job.pages.size(), 1);
            EXPECT_EQ(sink.jobs.first().job.pages.first().grid().first().trimmed(), row.firstTextSent);
        }
    }
}

TEST_F(JobControlTest, ConfirmedSetupWithPreviewSetsItAndFecharOpensThePreview)
{
    TRDprint rd(TRDprintDesign::CertificadoInspecao_RDprint1());
    rd.Abrir();
    rd.Imp(1, 1, "certificado");
    // Queued before Setup, which shows the dialog and returns only once it is answered.
    dialogs.expectModal(setupAnswer(true, "epson_lx300", 3, true));
    EXPECT_TRUE(rd.Setup());
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(rd.NumerodeCopias, 3);
    EXPECT_EQ(print::CurrentPrinter::name(), "epson_lx300");

    // Filled in while the preview is open and checked after Fechar returns, so the window is not
    // touched once its modal run is over.
    QString caption;
    int pages = 0;
    dialogs.expectModal([&](QWidget* w) {
        auto* preview = qobject_cast<print::PreviewWindow*>(w);
        EXPECT_NE(preview, nullptr);
        if (preview) {
            caption = preview->windowTitle();
            pages = preview->pageCount();
        }
        return int(QDialog::Accepted);
    });
    rd.Fechar();
    EXPECT_EQ(shownScreens(), (QStringList{"korva::print::SetupDialog", "korva::print::PreviewWindow"}));
    EXPECT_EQ(caption, QStringLiteral("Visualização da Impressão"));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(sink.jobs.isEmpty()); // previewed, not printed
}

TEST_F(JobControlTest, RefusedSetupLeavesTheJobToEndWithoutOutput)
{
    TRDprint rd(TRDprintDesign::NotaFaturada_RDPrintDup());
    rd.Abrir();
    rd.Imp(7, 56, "DUPLICATA");
    dialogs.expectModal(setupAnswer(false, "outra", 5, true));
    EXPECT_FALSE(rd.Setup());
    // Nothing of the refused dialog sticks.
    EXPECT_FALSE(rd.OpcoesPreview.Preview);
    // The refused dialog held 5 copies, and the job keeps the 1 it had.
    EXPECT_EQ(rd.NumerodeCopias, 1);
    EXPECT_NE(print::CurrentPrinter::name(), "outra");
    rd.Fechar(); // a preview now would fail the test: none is scripted
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(shownScreens(), QStringList{"korva::print::SetupDialog"});

    // A later confirmed Setup clears the mark.
    rd.Abrir();
    rd.Imp(7, 56, "DUPLICATA");
    // Refused first, then confirmed, on the same open job. The refusal alone would make Fechar
    // send nothing, so the one job in the sink shows that the last answer counts.
    dialogs.expectModal(setupAnswer(false, "", 1, false));
    rd.Setup();
    dialogs.expectModal(setupAnswer(true, "", 1, false));
    rd.Setup();
    rd.Fechar();
    EXPECT_EQ(sink.jobs.size(), 1);
}

} // namespace

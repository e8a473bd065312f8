/*
 * Checks how reports reach the printer: singly, gathered in a batch, or written to a PDF file
 * chosen by the user. The first two tests replace the program's printer with one that records its
 * calls. The last one removes that replacement and counts pages in real files, with scripted
 * dialogs giving the user's answers. A batch prints when conclui is called on the outermost Lote;
 * leaving its scope without that call drops its pages.
 */
#include "print/CurrentPrinter.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace korva;

namespace {

// A portrait page of 210 by 297 mm with a single text, by which a test recognises the page later.
print::ReportPage pagina(const QString& texto)
{
    print::ReportPage p;
    p.size = QSizeF(210, 297);
    print::PlacedItem i;
    i.text = texto;
    i.rect = QRectF(10, 10, 100, 10);
    p.items << i;
    return p;
}

struct Chamada {
    QList<print::ReportPage> pages;
    QString title;
    int copies = 0;
};

// Keeps the arguments of each print call and prints nothing, so one entry in chamadas stands for
// one print job.
class Gravadora : public print::ReportPrinter {
public:
    void print(const QList<print::ReportPage>& pages, const QString& title, int copies) override
    {
        chamadas << Chamada{pages, title, copies};
    }
    QList<Chamada> chamadas;
};

class ReportPrinterTest : public ::testing::Test {
protected:
    void SetUp() override { print::ReportPrinter::setInstance(&gravadora); }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the program must stop
        // pointing at it first.
        print::ReportPrinter::setInstance(nullptr);
        print::CurrentPrinter::reset();
    }
    Gravadora gravadora;
};

// Counts the page objects in the raw bytes of a PDF. The character after "/Type /Page" is part of
// the match so that the "/Type /Pages" node is not counted as a page. A file that cannot be opened
// gives -1, which differs from a PDF without matches.
int paginasPdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

} // namespace

TEST_F(ReportPrinterTest, ABatchPrintsEveryReportAsOneJobWhenTheOutermostEnds)
{
    {
        print::ReportPrinter::Lote externo;
        print::ReportPrinter::instance().print({pagina("boleto 1")}, "Boleto 1", 1);
        {
            print::ReportPrinter::Lote interno;
            print::ReportPrinter::instance().print({pagina("boleto 2"), pagina("boleto 2 verso")}, "Boleto 2", 2);
            // Ends the inner batch only; its two pages join the one already held by the outer
            // batch.
            interno.conclui();
        }
        EXPECT_TRUE(gravadora.chamadas.isEmpty()) << "an inner batch prints nothing of its own";
        externo.conclui();
    }
    ASSERT_EQ(gravadora.chamadas.size(), 1);
    const Chamada& c = gravadora.chamadas[0];
    // One page from the first report and two from the second make one job of 3 pages. The title is
    // that of the first report, while the copies are 2 although the first asked for 1.
    ASSERT_EQ(c.pages.size(), 3);
    EXPECT_EQ(c.pages[0].items[0].text, "boleto 1");
    EXPECT_EQ(c.pages[2].items[0].text, "boleto 2 verso");
    EXPECT_EQ(c.title, "Boleto 1");
    EXPECT_EQ(c.copies, 2);

    // Outside a batch each report is its own job again.
    print::ReportPrinter::instance().print({pagina("avulso")}, "Avulso", 1);
    EXPECT_EQ(gravadora.chamadas.size(), 2);
}

TEST_F(ReportPrinterTest, ABatchLeftByAnErrorPrintsNothingAndLeavesNoPagesBehind)
{
    try {
        // The exception destroys the batch before conclui is reached, and the page it held goes
        // with it.
        print::ReportPrinter::Lote lote;
        print::ReportPrinter::instance().print({pagina("boleto 1")}, "Boleto 1", 1);
        throw std::runtime_error("falha no segundo boleto");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(gravadora.chamadas.isEmpty());
    {
        // Pages kept by the failed batch would come out here, as this one adds none of its own.
        print::ReportPrinter::Lote vazio;
        vazio.conclui();
    }
    EXPECT_TRUE(gravadora.chamadas.isEmpty()) << "an empty batch is no job";
    print::ReportPrinter::instance().print({pagina("depois")}, "Depois", 1);
    ASSERT_EQ(gravadora.chamadas.size(), 1);
    EXPECT_EQ(gravadora.chamadas[0].pages.size(), 1);
}

// The program's own printer: no printer at all asks where to print, and a
// file another document went to is never written over without asking.
TEST_F(ReportPrinterTest, TheCurrentPrinterAsksWhenThereIsNoneOrItsFileWasWritten)
{
    // Takes out the recorder installed by SetUp, so instance() gives the program's own printer and
    // files are really written.
    print::ReportPrinter::setInstance(nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString primeiro = dir.filePath("primeiro.pdf");
    const QString segundo = dir.filePath("segundo.pdf");
    print::CurrentPrinter::setOutputFile(primeiro);

    {
        // A file chosen and not yet written: no question.
        test::ScriptedDialogs dialogs;
        {
            // Both boletos go out in one write when the batch ends. Printed singly, the second
            // would find the file already written and bring up the question.
            print::ReportPrinter::Lote lote;
            print::ReportPrinter::instance().print({pagina("boleto 1")}, "Boletos", 1);
            print::ReportPrinter::instance().print({pagina("boleto 2")}, "Boletos", 1);
            lote.conclui();
        }
        dialogs.verify();
        EXPECT_EQ(paginasPdf(primeiro), 2) << "both boletos in the file";
    }
    {
        // The next document asks, and goes where the user says.
        test::ScriptedDialogs dialogs;
        dialogs.expectPrintToFile(segundo);
        // The chosen file now holds a document, so this print opens the dialog and the answer
        // sends the page to segundo.
        print::ReportPrinter::instance().print({pagina("duplicata")}, "Duplicata", 1);
        dialogs.verify();
        EXPECT_EQ(paginasPdf(primeiro), 2) << "the first document is kept";
        EXPECT_EQ(paginasPdf(segundo), 1);
    }
    {
        // Cancelled: nothing is written.
        const qint64 antes = QFileInfo(segundo).size();
        test::ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(false);
        // Cancelling comes back to the caller of print as a SilentAbort exception, not as a return
        // value.
        EXPECT_THROW(print::ReportPrinter::instance().print({pagina("outra")}, "Outra", 1), ui::SilentAbort);
        dialogs.verify();
        EXPECT_EQ(QFileInfo(segundo).size(), antes);
    }
    // Forgets the chosen file, so what is left depends on whether the machine has a default queue.
    print::CurrentPrinter::reset();
    if (!print::CurrentPrinter::none())
        return; // this machine has a default queue
    {
        // No queue and no file: asks.
        test::ScriptedDialogs dialogs;
        const QString terceiro = dir.filePath("terceiro.pdf");
        dialogs.expectPrintToFile(terceiro);
        print::ReportPrinter::instance().print({pagina("sem impressora")}, "Sem impressora", 1);
        dialogs.verify();
        EXPECT_EQ(paginasPdf(terceiro), 1);
    }
}

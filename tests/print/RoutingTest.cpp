/*
 * Sends composed jobs and raw text through a PrintRouter to each kind of destination: a file, a
 * device, a queue and a PDF. The fixture writes the settings to a temporary folder and builds the
 * router over them with a fake runner, so calls to lp are recorded and port output lands in that
 * folder. With the spooler on, the current printer or its chosen file decides where a job goes;
 * with it off, the job's port name does. Later tests cover the question asked before a written
 * file is replaced, batches and the check of a destination before printing.
 */
#include "FakeRunner.h"
#include "print/CurrentPrinter.h"
#include "print/EscpEncoder.h"
#include "print/JobSink.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"
#include "print/PrintRouter.h"
#include "print/RawPrintJob.h"
#include "print/SetupDialog.h"
#include "print/TRDprint.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QUuid>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva;
using korva::print::Destination;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing output fails the comparison with
// the expected content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An installation with a file, a device, two queues and a PDF, and a
// router over it with a fake runner, installed as the program's sink.
class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile ini(path("korva.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Each port name maps to a kind and its target. REDE, for example, leads to the queue
        // epson_lx300, which the second section marks as escp. The files and the device lp0 are
        // only named here, not created, and several tests rely on their absence.
        ini.write(QStringLiteral("[impressoras]\n"
                                 "LPT1=arquivo:%1\n"
                                 "PRN=dispositivo:%2\n"
                                 "REDE=fila:epson_lx300\n"
                                 "LASER=fila:hp_laser\n"
                                 "PDF=pdf:%3\n"
                                 "[filas]\n"
                                 "epson_lx300=escp\n"
                                 "hp_laser=desenho\n")
                      .arg(path("lpt1.prn"), path("lp0"), path("saida.pdf"))
                      .toUtf8());
        // Closing flushes the text to disk before the settings are given the path.
        ini.close();
        router = std::make_unique<print::PrintRouter>(print::PrinterSettings(path("korva.ini")), runner);
        // The sink takes a plain pointer; the fixture keeps ownership of the router and uninstalls
        // it in TearDown before its members are destroyed.
        print::JobSink::setInstance(router.get());
    }
    void TearDown() override
    {
        print::JobSink::setInstance(nullptr);
        print::CurrentPrinter::reset();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // The files directly in the temporary folder, sorted by name. A list with korva.ini alone
    // means that no output was written there.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    // A one-page job as a layout composes it.
    static std::unique_ptr<TRDprint> composed(bool spooler, const QString& porta, int copies)
    {
        // The job is returned still open, so a test can add pages or run Setup before it calls
        // Fechar.
        auto rd = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint2());
        rd->UsaGerenciadorImpr = spooler;
        rd->PortaComunicacao = porta;
        rd->NumerodeCopias = copies;
        rd->Abrir();
        rd->Imp(3, 60, "XX");
        rd->ImpF(8, 2, "5102-VENDA", {TFonte::comp17});
        return rd;
    }
    // The bytes a job should produce for a given number of copies. It works on a copy of the job,
    // so setting copias leaves the real one alone. Callers use it before Fechar, while the job is
    // open, since the result of job() is dereferenced without a test.
    static QByteArray bytesOf(const TRDprint& rd, int copies)
    {
        print::PrintJob job = *rd.job();
        job.copias = copies;
        return print::EscpEncoder::encode(job);
    }

    // Members are destroyed in reverse order: the router goes before the runner it was built with,
    // and the folder goes last.
    QTemporaryDir dir;
    test::FakeRunner runner;
    std::unique_ptr<print::PrintRouter> router;
};

TEST_F(RoutingTest, SpoolerOnSendsToTheCurrentPrintersQueueWithItsCopies)
{
    print::CurrentPrinter::set("epson_lx300");
    // LPT1 is given although the spooler is on, to show that the port name then has no effect.
    auto rd = composed(true, "LPT1", 3);
    const QByteArray expected = bytesOf(*rd, 3);
    rd->Fechar();

    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls.first().program, "lp");
    // The copies are left to lp through -n 3, so the encoded job is handed over once.
    EXPECT_EQ(runner.calls.first().arguments, (QStringList{"-d", "epson_lx300", "-o", "raw", "-n", "3"}));
    EXPECT_EQ(runner.calls.first().input, expected);
    EXPECT_EQ(files(), QStringList{"korva.ini"}); // the port's sink is not used
}

TEST_F(RoutingTest, SpoolerOffSendsToThePortsSink)
{
    struct Row {
        const char* porta;
        int copies;
        const char* file;      // written sink, or none
        const char* queue;     // queue given to lp, or none
    };
    const Row rows[] = {
        {"LPT1", 2, "lpt1.prn", nullptr},
        {"PRN", 1, "lp0", nullptr},
        {"REDE", 4, nullptr, "epson_lx300"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.porta);
        // The runner is shared by the rows, and calls from an earlier row would upset the counts.
        runner.calls.clear();
        auto rd = composed(false, row.porta, row.copies);
        const QByteArray once = bytesOf(*rd, row.copies);
        rd->Fechar();
        if (row.file) {
            EXPECT_TRUE(runner.calls.isEmpty());
            // A file or device has no copy count, so the bytes themselves are repeated: LPT1 with
            // 2 copies holds the encoded job twice. For REDE the 4 copies go to lp as -n 4 and the
            // bytes go once.
            EXPECT_EQ(readAll(path(row.file)), once.repeated(row.copies));
        } else {
            ASSERT_EQ(runner.calls.size(), 1);
            EXPECT_EQ(runner.calls.first().arguments,
                      (QStringList{"-d", row.queue, "-o", "raw", "-n", QString::number(row.copies)}));
            EXPECT_EQ(runner.calls.first().input, once);
        }
    }
}

TEST_F(RoutingTest, UnknownPortNamesAreRefusedAndNothingIsWritten)
{
    // A name that climbs out of the folder, unique so that nothing left by others answers for it.
    const QString fora = QStringLiteral("../korva-porta-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Names have to match a configured port exactly: other case, a leading space, an empty name, a
    // path, or section and key in one string are all refused.
    const QStringList names = {"LPT2", "lpt1", fora, "impressoras/LPT1", "", " LPT1", "/tmp/x"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto rd = composed(false, name, 1);
        // Caught by hand, not with EXPECT_THROW, because the message must name the refused port.
        try {
            rd->Fechar();
            ADD_FAILURE() << "not refused";
        } catch (const print::PrintError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Porta de impressão não configurada: ") + name);
        }
        // The refusal still closes the job, so it does not stay open after the exception.
        EXPECT_FALSE(rd->aberto());
        // The raw job accepts the name and the line; the port is refused only on send.
        print::RawPrintJob raw(name);
        raw.writeLine("linha");
        EXPECT_THROW(raw.send(), print::PrintError);
    }
    EXPECT_TRUE(runner.calls.isEmpty());
    EXPECT_EQ(files(), QStringList{"korva.ini"});
    // files() looks only inside the temporary folder, so the name that climbs out of it needs its
    // own check.
    EXPECT_FALSE(QFile::exists(dir.filePath(fora)));
}

TEST_F(RoutingTest, DrawnSinksGetPdfPages)
{
    auto rd = composed(false, "PDF", 1);
    // The job from composed is still open, so this adds a second page to it.
    rd->Novapagina();
    rd->Imp(1, 1, "segunda pagina");
    rd->Fechar();
    const QByteArray pdf = readAll(path("saida.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Type /Page" keeps the "/Type /Pages" node out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2)
        << "two pages expected";
    EXPECT_TRUE(runner.calls.isEmpty());
}

TEST_F(RoutingTest, AFileChosenInThePrintDialogTakesTheSpoolersPagesAsPdf)
{
    print::CurrentPrinter::set("epson_lx300");
    // Choosing a file takes the place of the queue set just before, which is why the queue name is
    // empty afterwards.
    print::CurrentPrinter::setOutputFile(path("escolhido.pdf"));
    EXPECT_EQ(print::CurrentPrinter::name(), QString()) << "a file choice is no queue";
    auto rd = composed(true, "LPT1", 1);
    rd->Novapagina();
    rd->Imp(1, 1, "segunda pagina");
    rd->Fechar();
    const QByteArray pdf = readAll(path("escolhido.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    EXPECT_TRUE(runner.calls.isEmpty()) << "neither the queue nor the port";
    EXPECT_FALSE(QFile::exists(path("lpt1.prn")));

    // A queue chosen afterwards replaces the file.
    print::CurrentPrinter::set("epson_lx300");
    EXPECT_EQ(print::CurrentPrinter::outputFile(), QString());
    // With the file choice gone, the same kind of job goes to lp again, as the first and only call
    // of this test.
    composed(true, "LPT1", 1)->Fechar();
    EXPECT_EQ(runner.calls.size(), 1);
}

TEST_F(RoutingTest, TheTextPrinterAsksBeforeWritingOverAnotherDocumentsFile)
{
    // The invoice's PDF, chosen in the print dialog, takes the first document unasked.
    const QString nota = path("nota.pdf");
    print::CurrentPrinter::setOutputFile(nota);
    composed(true, "LPT1", 1)->Fechar();
    // The whole content is kept, so the later comparisons notice any rewriting of the file, even
    // one of equal size.
    const QByteArray impressa = readAll(nota);
    ASSERT_TRUE(impressa.startsWith("%PDF"));
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(false);
        // Cancelling leaves Fechar as a SilentAbort, so code that closes a text job must expect
        // that exception as well as PrintError.
        EXPECT_THROW(composed(true, "LPT1", 1)->Fechar(), ui::SilentAbort);
        dialogs.verify();
        EXPECT_EQ(readAll(nota), impressa) << "cancelled: the invoice is kept";
    }
    {
        test::ScriptedDialogs dialogs;
        // The file named here becomes the new target, and the invoice's PDF stays as it was.
        dialogs.expectPrintToFile(path("boletos.pdf"));
        composed(true, "LPT1", 1)->Fechar();
        dialogs.verify();
        EXPECT_EQ(readAll(nota), impressa);
        EXPECT_TRUE(readAll(path("boletos.pdf")).startsWith("%PDF"));
    }
    // Drops the chosen file, so the rest runs only where there is no default queue either.
    print::CurrentPrinter::reset();
    if (!print::CurrentPrinter::none())
        return; // this machine has a default queue
    {
        // No printer at all: asks too, rather than handing lp no queue.
        test::ScriptedDialogs dialogs;
        dialogs.expectPrintToFile(path("sem_impressora.pdf"));
        composed(true, "LPT1", 1)->Fechar();
        dialogs.verify();
        EXPECT_TRUE(readAll(path("sem_impressora.pdf")).startsWith("%PDF"));
        EXPECT_TRUE(runner.calls.isEmpty());
    }
}

// The dot-matrix set-up confirmed with its printer box empty names no file:
// over the invoices' PDF it still asks, and the boletos go to the file chosen.
TEST_F(RoutingTest, ASetupConfirmedWithoutAPrinterStillAsksOverAnotherDocumentsFile)
{
    const QString nota = path("notas_fiscais.pdf");
    print::CurrentPrinter::setOutputFile(nota);
    composed(true, "LPT1", 1)->Fechar();
    const QByteArray impressa = readAll(nota);
    ASSERT_TRUE(impressa.startsWith("%PDF"));

    // Two dialogs are queued in the order they appear: the set-up during Setup, then the print
    // dialog during Fechar.
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([](QWidget* w) {
        auto* d = qobject_cast<print::SetupDialog*>(w);
        EXPECT_NE(d, nullptr);
        if (auto* box = d ? d->findChild<QComboBox*>("impressora") : nullptr) {
            // Index -1 deselects the printer, and an editable box has its text cleared too, so the
            // dialog is accepted with no name in it.
            box->setCurrentIndex(-1);
            if (box->isEditable())
                box->setEditText(QString());
        }
        return int(QDialog::Accepted);
    });
    dialogs.expectPrintToFile(path("boletos.pdf"));
    auto rd = composed(true, "LPT1", 1);
    ASSERT_TRUE(rd->Setup());
    rd->Fechar();
    dialogs.verify();
    EXPECT_EQ(readAll(nota), impressa) << "the invoices' PDF is kept";
    EXPECT_TRUE(readAll(path("boletos.pdf")).startsWith("%PDF"));

    // The same printer's next job of the run, its set-up confirmed, goes on
    // to the file it chose unasked (a form run prints one job an invoice).
    dialogs.expectModal([](QWidget*) { return int(QDialog::Accepted); });
    // Reopens the same TRDprint. Only the set-up is scripted this time, so a print dialog would
    // fail the test.
    rd->Abrir();
    rd->Imp(1, 1, "segundo boleto");
    ASSERT_TRUE(rd->Setup());
    rd->Fechar();
    dialogs.verify();
    EXPECT_EQ(readAll(nota), impressa);
}

// The program's router (no sink installed): a batch sends its jobs as one,
// so the file chosen holds each invoice; one left unconcluded sends nothing.
TEST_F(RoutingTest, ABatchOfTextJobsLandsInTheChosenFileAsOneDocument)
{
    print::JobSink::setInstance(nullptr);
    const QString notas = path("notas.pdf");
    // Counts pages as the tests above do, leaving out the "/Type /Pages" node.
    const auto paginas = [](const QByteArray& pdf) {
        return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
    };
    print::CurrentPrinter::setOutputFile(notas);
    {
        // Three jobs of one page each are held back and written together as 3 pages. Closed one by
        // one, the second would already meet a written file and ask.
        print::JobSink::Lote lote;
        for (int i = 0; i < 3; ++i)
            composed(true, "LPT1", 1)->Fechar();
        EXPECT_FALSE(QFile::exists(notas)) << "kept until the batch ends";
        lote.conclui();
    }
    EXPECT_EQ(paginas(readAll(notas)), 3);
    print::CurrentPrinter::setOutputFile(notas);
    const QByteArray antes = readAll(notas);
    {
        // The scope ends without conclui, as it would when an exception passes through. Had the
        // one-page job been sent, the three-page file would have changed.
        print::JobSink::Lote lote;
        composed(true, "LPT1", 1)->Fechar();
    }
    EXPECT_EQ(readAll(notas), antes) << "a batch left by an error sends nothing";
    EXPECT_TRUE(runner.calls.isEmpty());
}

TEST_F(RoutingTest, TheDestinationCheckRefusesWhatCannotTakeAJobNamingItAndWritesNothing)
{
    const QString semPasta = path("nao_existe/notas.pdf");
    // One destination and the outcome of its check. Spooler rows name a queue or a file of the
    // current printer; the others name a port.
    struct Caso {
        const char* caso;
        bool spooler;
        QString porta;
        QString fila;    // the current printer's queue (spooler)
        QString arquivo; // the current printer's file (spooler)
        QString erro;    // empty: it can take the job
    };
    // Refusals cover each kind of destination, and the message names the queue, port or path at
    // fault. The accepted rows include LPT1 and PDF, whose files do not exist yet: a missing file
    // is no obstacle when its folder is there, while a missing device is.
    const Caso casos[] = {
        {"a queue the spooler does not know", true, {}, "fila_que_nao_existe", {},
         "Impressora não encontrada no sistema de impressão: fila_que_nao_existe"},
        {"a PDF in a folder that does not exist", true, {}, {}, semPasta,
         "Não foi possível gravar em " + semPasta + ": a pasta " + path("nao_existe") + " não existe"},
        {"a PDF where a folder stands", true, {}, {}, dir.path(),
         "Não foi possível gravar em " + dir.path() + ": é uma pasta"},
        {"a PDF in a writable folder", true, {}, {}, path("notas.pdf"), {}},
        {"a port not configured", false, "LPT2", {}, {}, "Porta de impressão não configurada: LPT2"},
        {"a port's queue the spooler does not know", false, "REDE", {}, {},
         "Impressora não encontrada no sistema de impressão: epson_lx300"},
        {"a port's device that does not exist", false, "PRN", {}, {},
         "Não foi possível gravar em " + path("lp0") + ": o dispositivo não existe"},
        {"a port's file", false, "LPT1", {}, {}, {}},
        {"a port's PDF", false, "PDF", {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!c.arquivo.isEmpty())
            print::CurrentPrinter::setOutputFile(c.arquivo);
        else
            print::CurrentPrinter::set(c.fila);
        // The refusals need queues that the print system does not know. On a machine with a real
        // queue of one of these names the check could accept it, so the test is skipped there;
        // GTEST_SKIP returns from the whole test, not just from this row.
        const bool filaConhecida = QPrinterInfo::availablePrinterNames().contains(c.fila) ||
                                   QPrinterInfo::availablePrinterNames().contains(QStringLiteral("epson_lx300"));
        if (filaConhecida)
            GTEST_SKIP() << "this machine has a queue of the test's names";
        try {
            router->check(Destination{c.spooler, c.porta});
            // Reached only when the check does not throw. It passes for rows with an empty erro
            // and otherwise shows the message that was expected.
            EXPECT_EQ(QString(), c.erro) << "not refused";
        } catch (const print::PrintError& e) {
            EXPECT_EQ(e.text(), c.erro);
        }
    }
    EXPECT_TRUE(runner.calls.isEmpty());
    // Holds for the accepted rows too: checking a destination does not create its file.
    EXPECT_EQ(files(), QStringList{"korva.ini"});
}

TEST_F(RoutingTest, RawBytesReachTheSinkOnlyWhenSentWhole)
{
    {
        print::RawPrintJob raw("LPT1");
        // fromLatin1 maps each byte to the character of the same value, so the control codes come
        // out unchanged among the text.
        raw.writeLine(QString::fromLatin1("\x1b\x0f"));
        raw.write("Preço ");
        raw.writeLine(QStringLiteral("€ 10,00"));
        raw.writeLine(QStringLiteral("ő✓"));
        raw.writeLine(QString::fromLatin1("\x1b\x12"));
        raw.send();
    }
    // Each writeLine ends in CR LF and write adds nothing, so "Preço " and the amount share a
    // line. Characters become single Windows-1252 bytes: ç is E7 and € is 80. The two characters
    // that the code page lacks become one question mark each.
    EXPECT_EQ(readAll(path("lpt1.prn")), QByteArray("\x1b\x0f\r\nPre\xe7o \x80 10,00\r\n??\r\n\x1b\x12\r\n"));

    // A failure before the end: nothing reaches the sink.
    QFile::remove(path("lpt1.prn"));
    try {
        // The line is only held by the object; the exception destroys it before send, and the file
        // removed above does not come back.
        print::RawPrintJob raw("LPT1");
        raw.writeLine("DUPLICATA 1");
        throw std::runtime_error("erro do banco");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(QFile::exists(path("lpt1.prn")));
}

} // namespace

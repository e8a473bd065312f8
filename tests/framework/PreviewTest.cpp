#include "db/MemTable.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPainter.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::TF_Preview;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace db = korva::db;
namespace print = korva::print;

namespace {

// Writes what is printed to a PDF file, as the printer would get it.
class PdfPrinter : public print::ReportPrinter {
public:
    // Installs itself as the current printer for as long as it lives, so it must exist before the
    // print button is clicked and until the job is done.
    explicit PdfPrinter(QString file) : m_file(std::move(file)) { setInstance(this); }
    ~PdfPrinter() override { setInstance(nullptr); }
    void print(const QList<print::ReportPage>& pages, const QString&, int copies) override
    {
        // Counts calls, not pages or copies, which lets the test tell a cancelled dialog (0) from
        // a finished job (1).
        ++jobs;
        this->copies = copies;
        print::ReportPainter::toPdf(pages, m_file);
    }
    int jobs = 0;
    int copies = 0;

private:
    QString m_file;
};

// Counts the page objects by their /Type /Page entry; the pattern leaves out /Pages, the node that
// groups them. A file that cannot be opened gives -1, which no real count can equal.
int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return QString::fromLatin1(f.readAll()).count(QRegularExpression(u"/Type\\s*/Page\\b(?!s)"_s));
}

// Six rows of 120 mm: two rows a page, three pages.
struct ThreePages {
    ThreePages()
    {
        table.addFieldDef(u"linha"_s, db::DataType::Integer);
        table.open();
        for (int i = 1; i <= 6; ++i) {
            table.append();
            table.setValue(0, i);
            table.post();
        }
        // The report points at the table beside it, so the two must live and stay in place
        // together.
        report.dataset = &table;
        report.pageHeader.enabled = false;
        report.columnHeader.enabled = false;
        report.pageFooter.height = 10;
        report.pageFooter.text(u"pagina"_s, QRectF(0, 0, 50, 5), {})->sys = print::SysValue::PageNumber;
        // An A4 page is 297 mm high. Two rows and the footer take 2 * 120 + 10 = 250 mm, while a
        // third row would need 370, so six rows fill three pages.
        report.detail.height = 120;
        report.detail.text(u"linha"_s, QRectF(0, 0, 50, 5), u"Linha "_s)->field = u"linha"_s;
    }
    db::MemTable table;
    print::PageReport report;
};

TEST(Preview, MovesByItsKeysZoomsAndPrintsToPdf)
{
    ThreePages r;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"preview.pdf"_s);
    PdfPrinter printer(pdf);
    ScriptedDialogs dialogs;
    TF_Preview preview;
    // Set inside the scripted function, so the test fails if Execute returns without having shown
    // the window.
    bool driven = false;
    dialogs.expectModal([&](QWidget* w) {
        driven = true;
        EXPECT_EQ(w, &preview);
        EXPECT_EQ(preview.windowTitle(), u"Visualização"_s);
        EXPECT_TRUE(preview.Executed) << "generated when the page box took the focus";
        EXPECT_EQ(korva::ui::activeControl(&preview), preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->pageCount(), 3);
        EXPECT_EQ(preview.L_Status->text(), u"Página 1 de 3"_s);
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), u"Largura da Página"_s);
        QScrollBar* v = preview.ppViewer1->verticalScrollBar();
        EXPECT_GT(v->maximum(), 0) << "the page is taller than the window at page width";

        // 3 + Enter shows page 3.
        preview.NumEdit1->selectAll();
        // The box already holds 1; with its text selected, the typed 3 replaces it instead of
        // being added to it.
        UiDriver::type(u"3"_s, preview.NumEdit1);
        UiDriver::press(Qt::Key_Return, preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(preview.L_Status->text(), u"Página 3 de 3"_s);

        // Page Down at the last page's bottom does nothing.
        UiDriver::press(Qt::Key_End, preview.NumEdit1);
        EXPECT_EQ(v->value(), v->maximum());
        UiDriver::press(Qt::Key_PageDown, preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(v->value(), v->maximum());

        // Elsewhere: 10 steps down, then at the bottom the next page's top.
        UiDriver::press(Qt::Key_Home, preview.NumEdit1, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(preview.NumEdit1->Value(), 1);
        // Back to the top of page 1, so the distance moved by the next key is measured from 0.
        UiDriver::press(Qt::Key_Home, preview.NumEdit1);
        UiDriver::press(Qt::Key_PageDown, preview.NumEdit1);
        // The scroll bar stops at its maximum, which may be less than ten steps away in a tall
        // window.
        EXPECT_EQ(v->value(), std::min(v->maximum(), 10 * v->singleStep()));
        UiDriver::press(Qt::Key_End, preview.NumEdit1);
        UiDriver::press(Qt::Key_PageDown, preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 2);
        EXPECT_EQ(v->value(), 0);
        // Page Up at the top: the prior page's bottom.
        UiDriver::press(Qt::Key_PageUp, preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(v->value(), v->maximum());
        UiDriver::press(Qt::Key_End, preview.NumEdit1, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);

        // "Tamanho Normal" is 100 %: an A4 page 794 pixels wide; the focus
        // goes back to the page box.
        preview.AdrockComboBox1->setCurrentIndex(2);
        emit preview.AdrockComboBox1->activated(2);
        EXPECT_EQ(preview.ppViewer1->zoomPercentage(), 100);
        // 210 mm / 25.4 * 96 dots per inch = 793.7, and the tolerance of 1 allows for rounding to
        // whole pixels.
        EXPECT_NEAR(preview.ppViewer1->pageLabel()->width(), 210 / 25.4 * 96, 1);
        EXPECT_EQ(korva::ui::activeControl(&preview), preview.NumEdit1);
        preview.AdrockComboBox1->setCurrentIndex(5);
        emit preview.AdrockComboBox1->activated(5);
        EXPECT_EQ(preview.ppViewer1->zoomPercentage(), 50);

        // Leaving the page box goes to its page too.
        preview.NumEdit1->selectAll();
        // No Enter follows this time: page 2 is reached only because the box loses the focus with
        // the new number in it.
        UiDriver::type(u"2"_s, preview.NumEdit1);
        EXPECT_TRUE(korva::ui::setActiveControl(&preview, nullptr));
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 2);

        // The navigation buttons.
        UiDriver::click(preview.SpeedButton6);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        UiDriver::click(preview.SpeedButton4);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 2);
        UiDriver::click(preview.SpeedButton3);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        UiDriver::click(preview.SpeedButton5);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 2);

        // Printing asks the print dialog; cancelled prints nothing.
        UiDriver::click(preview.B_Imprime);
        EXPECT_EQ(printer.jobs, 0);
        UiDriver::click(preview.B_Imprime);
        EXPECT_EQ(printer.jobs, 1);
        EXPECT_EQ(printer.copies, 2);
        UiDriver::click(preview.B_Sair);
        return int(QDialog::Accepted);
    });
    // These are queued after the window's script but before Execute, since the print dialogs open
    // while the window is still up.
    dialogs.expectPrintSetup(false);
    dialogs.expectPrintSetup(true, 2);
    preview.Execute(r.report);
    dialogs.verify();
    EXPECT_TRUE(driven);
    // The copies are only recorded by the printer, so the file holds the three pages once.
    EXPECT_EQ(pdfPages(pdf), 3);
}

TEST(Preview, EachDisplayGeneratesTheReportAgain)
{
    ThreePages r;
    ScriptedDialogs dialogs;
    TF_Preview preview;
    // Filled from inside the modal call and checked after it, when the window is already closed.
    int pages = 0;
    dialogs.expectModal([&](QWidget*) {
        pages = preview.ppViewer1->pageCount();
        return int(QDialog::Accepted);
    });
    preview.Execute(r.report);
    EXPECT_EQ(pages, 3);
    // Two more rows: a fourth page at the next display.
    for (int i = 7; i <= 8; ++i) {
        r.table.append();
        r.table.setValue(0, i);
        r.table.post();
    }
    dialogs.expectModal([&](QWidget*) {
        pages = preview.ppViewer1->pageCount();
        EXPECT_EQ(preview.L_Status->text(), u"Página 1 de 4"_s);
        return int(QDialog::Accepted);
    });
    preview.Execute(r.report);
    dialogs.verify();
    EXPECT_EQ(pages, 4);
}

} // namespace

/*
 * Exports a table or a report to XLSX and PDF through the print forms and checks the files, the
 * messages and the attempts to open the result. The fixture gives each test a temporary folder, a
 * fake shell, a dialog script and a two-row table. Answers are queued before the call that needs
 * them, and verify closes each step. The last tests click the buttons of report screens while a
 * handler is still running, to prove that the second click is ignored.
 */
#include "core/Shell.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "framework/C_Print_Form.h"
#include "framework/C_Print_Form5.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "print/PageReport.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "support/XlsxReader.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
using korva::test::XlsxReader;
namespace db = korva::db;
namespace print = korva::print;
namespace ui = korva::ui;

namespace {

const QString kConcluida = u"Exportação concluída! \r\nDeseja visualizar a planilha?"_s;
const QString kJaExiste = u"O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"_s;
const QString kExportado = u"Relatório exportado com sucesso"_s;
// Follows a Yes to kConcluida when the shell reports that no program could be started for the
// sheet.
const QString kSemPlanilha = u"Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                             u"Verifique se algum destes softwares estão instalado!"_s;

// Takes the place of the system shell while it lives: it starts no program, notes the files it is
// asked to open and answers with starts.
class FakeShell : public korva::Shell {
public:
    FakeShell() { setInstance(this); }
    ~FakeShell() override { setInstance(nullptr); }
    bool open(const QString& file) override
    {
        // Noted before the answer is given, so an attempt that fails counts in opened too.
        opened << file;
        return starts;
    }
    bool print(const QString&) override { return false; }
    QStringList opened;
    bool starts = true;
};

// Text, integer, float and date fields, two rows (the second with nulls).
struct Registros {
    Registros()
    {
        table.addFieldDef(u"nome"_s, db::DataType::String, 30);
        table.addFieldDef(u"quantidade"_s, db::DataType::Integer);
        table.addFieldDef(u"valor"_s, db::DataType::Float);
        table.addFieldDef(u"emissao"_s, db::DataType::Date);
        table.addFieldDef(u"texto"_s, db::DataType::String, 30);
        table.open();
        // Only this field gets a label; the others show how a header is made when there is none.
        table.fieldByName(u"nome"_s).setDisplayLabel(u"Nome"_s);
        table.append();
        table.setValue(0, u"Frigorífico Boa Carne"_s);
        table.setValue(1, 12);
        table.setValue(2, 1234.5);
        table.setValue(3, QDate(2026, 12, 17));
        table.setValue(4, u"x"_s);
        table.post();
        // The second row sets only the name and the quantity, leaving the value, the date and the
        // text null.
        table.append();
        table.setValue(0, u"1,5"_s); // a text that reads as a number
        table.setValue(1, 7);
        table.post();
    }
    db::MemTable table;
};

class Exports : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Members are destroyed in reverse order: the form goes first, while the table, the dialogs
    // and the shell still exist, and the folder with the written files goes last.
    QTemporaryDir dir;
    FakeShell shell;
    ScriptedDialogs dialogs;
    Registros r;
    korva::TF_Print_Form5 form;
};

TEST_F(Exports, Excel2WritesTheSheetTypedByFieldAndOffersToOpenIt)
{
    const QString file = path(u"rel.xlsx"_s);
    dialogs.expectMessage(kConcluida, ui::Yes, ui::MsgType::Confirmation);
    form.exportar_excel2(r.table, file);
    dialogs.verify();
    EXPECT_EQ(dialogs.records().at(0).caption, u".:: Processo Concluído ::."_s);
    EXPECT_EQ(shell.opened, QStringList{file});

    XlsxReader x(file);
    EXPECT_EQ(x.sheetName(), u"Relatório"_s);
    struct Celula {
        const char* ref;
        XlsxReader::Type type;
        QVariant value;
        QString format;
    };
    // A header is the field's label or, without one, its name in capitals. Types follow the field,
    // so 1,5 in a text field stays text. A date is stored as a day number: 1 January 2026 is
    // 46023, and 17 December comes 350 days later, at 46373.
    const Celula celulas[] = {
        {"A1", XlsxReader::Type::String, u"Nome"_s, {}},
        {"B1", XlsxReader::Type::String, u"QUANTIDADE"_s, {}},
        {"D1", XlsxReader::Type::String, u"EMISSAO"_s, {}},
        {"A2", XlsxReader::Type::String, u"Frigorífico Boa Carne"_s, {}},
        {"B2", XlsxReader::Type::Number, 12.0, {}},
        {"C2", XlsxReader::Type::Number, 1234.5, {}},
        {"D2", XlsxReader::Type::Number, 46373.0, u"dd/mm/yyyy"_s}, // 17/12/2026
        {"A3", XlsxReader::Type::String, u"1,5"_s, {}},
        {"B3", XlsxReader::Type::Number, 7.0, {}},
    };
    for (const Celula& c : celulas) {
        SCOPED_TRACE(c.ref);
        const QString ref = QString::fromLatin1(c.ref);
        // Stops here when the cell is missing, so the checks below never read a cell that is not
        // there.
        ASSERT_TRUE(x.has(ref));
        EXPECT_EQ(x.cell(ref).type, c.type);
        EXPECT_EQ(x.cell(ref).value, c.value);
        EXPECT_EQ(x.cell(ref).numberFormat, c.format);
    }
    EXPECT_FALSE(x.has(u"C3"_s)) << "a null stays empty";
    // The header and the two records.
    EXPECT_EQ(x.rowCount(), 3);

    // Written again without a question; No: the file stays closed. A
    // failing program: the warning.
    dialogs.expectMessage(kConcluida, ui::No);
    form.exportar_excel2(r.table, file);
    // Still the one file from the first export, as the answer No never reaches the shell.
    EXPECT_EQ(shell.opened.size(), 1);
    shell.starts = false;
    // The Yes leads to the shell, which now refuses, and the warning follows, so the two messages
    // must be queued in this order.
    dialogs.expectMessage(kConcluida, ui::Yes);
    dialogs.expectMessage(kSemPlanilha, ui::Ok, ui::MsgType::Warning);
    form.exportar_excel2(r.table, file);
    dialogs.verify();
    EXPECT_EQ(dialogs.records().last().caption, u".:: Advertência ::."_s);

    // A file that cannot be written: the information, nothing opened.
    dialogs.expectMessage(u"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                          u"OpenOffice."_s,
                          ui::Ok, ui::MsgType::Information);
    // The folder does not exist, so the file cannot be created.
    form.exportar_excel2(r.table, path(u"nao/existe/rel.xlsx"_s));
    dialogs.verify();
    // The first export and the refused attempt. The export that could not write its file added
    // nothing.
    EXPECT_EQ(shell.opened.size(), 2);
}

TEST_F(Exports, ExcelWritesTheFirstColumnsTypedByTheirText)
{
    const QString file = path(u"rel3.xlsx"_s);
    dialogs.expectMessage(kExportado, ui::Ok, ui::MsgType::Information);
    // The last argument is the number of columns to write, here A to C; 0, used further down,
    // writes them all.
    form.exportar_excel(r.table, file, 3);
    dialogs.verify();
    EXPECT_TRUE(shell.opened.isEmpty()) << "it opens nothing";

    XlsxReader x(file);
    EXPECT_TRUE(x.has(u"C1"_s));
    EXPECT_FALSE(x.has(u"D1"_s)) << "only three columns";
    EXPECT_FALSE(x.has(u"D2"_s));
    EXPECT_EQ(x.cell(u"A2"_s).type, XlsxReader::Type::String);
    EXPECT_EQ(x.cell(u"A3"_s).type, XlsxReader::Type::Number) << "the text 1,5 reads as a number";
    // The comma is read as the decimal separator. exportar_excel2 leaves this same cell as text,
    // because it goes by the type of the field.
    EXPECT_EQ(x.cell(u"A3"_s).value, 1.5);
    EXPECT_EQ(x.cell(u"C2"_s).value, 1234.5);
    // Widths: a label wider than the column gets its length + 3, a longer
    // value its length + 10.
    // (The file adds the library's padding of 0.71.)
    EXPECT_NEAR(x.columnWidth(0), QString(u"Frigorífico Boa Carne"_s).size() + 10, 0.75);
    // QUANTIDADE has 10 letters, which gives 13, and the longest name has 21, which gives 31. The
    // tolerance of 0.75 is just enough for the padding of 0.71.
    EXPECT_NEAR(x.columnWidth(1), QString(u"QUANTIDADE"_s).size() + 3, 0.75);
    EXPECT_EQ(x.columnWidth(2), 0) << "VALOR and its values fit the default width";

    // All columns: the date text becomes a date.
    const QString todas = path(u"todas.xlsx"_s);
    dialogs.expectMessage(kExportado);
    form.exportar_excel(r.table, todas, 0);
    XlsxReader t(todas);
    EXPECT_EQ(t.cell(u"D2"_s).type, XlsxReader::Type::Number);
    // The same day number as in exportar_excel2, though here it is derived from the text of the
    // date.
    EXPECT_EQ(t.cell(u"D2"_s).value, 46373.0);
    EXPECT_EQ(t.cell(u"E2"_s).value, u"x"_s);
}

TEST_F(Exports, AnExistingFileAnsweredNoAndAnXlsPathWriteNothing)
{
    const QString file = path(u"existe.xlsx"_s);
    {
        // The block closes the file before the exports touch it. Its content is no valid sheet, so
        // any write would show up as a change.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    // Gives an empty array when the file cannot be opened, which also differs from the expected
    // text.
    auto conteudo = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    print::PageReport relatorio;
    relatorio.detail.text(u"t"_s, QRectF(0, 0, 20, 5), u"linha"_s);
    const QString pdf = path(u"existe.pdf"_s);
    // The PDF case starts from the same old content under its own name.
    QFile::copy(file, pdf);

    struct Caso {
        const char* nome;
        std::function<void()> exporta;
        QString alvo;
    };
    const Caso casos[] = {
        {"excel", [&] { form.exportar_excel(r.table, file, 0); }, file},
        {"pdf", [&] { form.exportar_pdf(relatorio, pdf); }, pdf},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The No must leave the old bytes in place and bring no further message.
        dialogs.expectMessage(kJaExiste, ui::No, ui::MsgType::Warning);
        c.exporta();
        dialogs.verify();
        QFile f(c.alvo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "antigo");
    }
    // The extension is refused in capitals and in small letters, by both exports, and before a
    // file is created.
    for (const QString& xls : {path(u"rel.XLS"_s), path(u"rel.xls"_s)}) {
        SCOPED_TRACE(xls);
        dialogs.expectMessage(u"Extensão de arquivo não suportada!"_s, ui::Ok, ui::MsgType::Warning);
        form.exportar_excel(r.table, xls, 0);
        dialogs.expectMessage(u"Extensão de arquivo não suportada!"_s, ui::Ok, ui::MsgType::Warning);
        form.exportar_excel2(r.table, xls);
        dialogs.verify();
        EXPECT_FALSE(QFile::exists(xls));
    }
    // Yes overwrites.
    dialogs.expectMessage(kJaExiste, ui::Yes);
    dialogs.expectMessage(kExportado);
    form.exportar_pdf(relatorio, pdf);
    dialogs.verify();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content is gone: a PDF starts with this mark.
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    // Overwriting the PDF left the sheet beside it alone.
    EXPECT_EQ(conteudo(), "antigo");
}

TEST_F(Exports, TheExportDialogWritesPdfWithItsExtensionOrTheSheet)
{
    print::PageReport relatorio;
    relatorio.detail.text(u"t"_s, QRectF(0, 0, 20, 5), u"linha"_s);
    const QString base = path(u"rel"_s);
    // The whole dialog is worked from in here. The messages and the save dialog queued after this
    // function are used up by its clicks, in the order of those clicks.
    dialogs.expectModal([&](QWidget* w) {
        auto* e = qobject_cast<korva::TF_RelatorioExportar*>(w);
        EXPECT_NE(e, nullptr);
        // A window of another type ends the script at once instead of being used through a null
        // pointer.
        if (!e)
            return int(QDialog::Rejected);
        EXPECT_EQ(e->windowTitle(), u"Exportar"_s);
        EXPECT_EQ(e->cxComboFormaExportar->currentText(), u"Excel"_s);
        EXPECT_EQ(e->B_Localiza->text(), u"&Salvar"_s);
        // Without a path: the message, the focus on the path.
        UiDriver::click(e->B_Localiza);
        EXPECT_EQ(ui::activeControl(e), e->caminho);
        // The path has no extension; the PDF export adds .pdf to it, as the check on the file at
        // the end shows.
        e->caminho->setText(base);
        e->cxComboFormaExportar->setCurrentText(u"PDF"_s);
        UiDriver::click(e->B_Localiza);
        // The save dialog offers XLSX.
        UiDriver::click(e->b_arquivo);
        // The file chosen in the save dialog replaces the path typed before, so the Excel export
        // that follows writes to the new one.
        EXPECT_EQ(e->caminho->text(), path(u"planilha.xlsx"_s));
        e->cxComboFormaExportar->setCurrentText(u"Excel"_s);
        UiDriver::click(e->B_Localiza);
        return int(QDialog::Accepted);
    });
    dialogs.expectMessage(u"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"_s, ui::Ok,
                          ui::MsgType::Information);
    dialogs.expectMessage(kExportado);
    dialogs.expectSaveFile(path(u"planilha.xlsx"_s));
    dialogs.expectMessage(kConcluida, ui::No);
    // Set to a known form first, so that the check after the call can tell whether the export put
    // it back.
    korva::F_Print_Form5 = &form;
    form.exportar_relatorio(&r.table, &relatorio, 0);
    dialogs.verify();
    EXPECT_EQ(korva::F_Print_Form5, &form) << "the caller's print form comes back";
    // The form belongs to the fixture and dies with it, so the global pointer must not keep its
    // address for later tests.
    korva::F_Print_Form5 = nullptr;
    EXPECT_TRUE(QFile::exists(base + u".pdf"_s));
    EXPECT_EQ(XlsxReader(path(u"planilha.xlsx"_s)).sheetName(), u"Relatório"_s);
}

// A report screen whose preview runs while the test clicks again.
class Relatorio5 : public korva::TF_Print_Form5 {
public:
    void B_VisualizaClick(QObject*) override
    {
        // Counted before the throw, so a preview that fails is counted as well.
        ++previews;
        if (falha)
            throw std::runtime_error("falhou");
        // Blocks until the preview closes, which keeps the click that started it unfinished
        // meanwhile.
        Preview(this, report);
    }
    void B_ImprimeClick(QObject*) override { ++prints; }
    print::PageReport report;
    int previews = 0;
    int prints = 0;
    bool falha = false;
};

TEST(PrintForms, TheOneClickGuardIgnoresClicksWhileThePreviewIsOpen)
{
    ScriptedDialogs dialogs;
    Relatorio5 screen;
    screen.report.detail.text(u"t"_s, QRectF(0, 0, 20, 5), u"linha"_s);
    // Runs while the outer click is still inside B_VisualizaClick. The flag is set, so neither of
    // the two clicks reaches its handler: previews stays at 1 and prints at 0.
    dialogs.expectModal([&](QWidget* w) {
        EXPECT_EQ(w, korva::F_Preview);
        EXPECT_TRUE(screen.BotaoClicado);
        UiDriver::click(screen.B_Visualiza);
        UiDriver::click(screen.B_Imprime);
        return int(QDialog::Accepted);
    });
    UiDriver::click(screen.B_Visualiza);
    dialogs.verify();
    EXPECT_EQ(screen.previews, 1);
    EXPECT_EQ(screen.prints, 0);
    EXPECT_FALSE(screen.BotaoClicado);
    EXPECT_EQ(korva::F_Preview, nullptr) << "released after the preview";

    // After it ends, or fails, the next click runs again.
    UiDriver::click(screen.B_Imprime);
    EXPECT_EQ(screen.prints, 1);
    screen.falha = true;
    // The handler throws, but the exception does not come out of the click, and the flag is
    // cleared all the same. Were it left set, the screen would ignore its buttons from then on.
    UiDriver::click(screen.B_Visualiza);
    EXPECT_EQ(screen.previews, 2);
    EXPECT_FALSE(screen.BotaoClicado);
    UiDriver::click(screen.B_Imprime);
    EXPECT_EQ(screen.prints, 2);
}

TEST(PrintForms, TheOlderBaseGuardsItsButtonsAndFollowsThePermission)
{
    struct Relatorio : korva::TF_Print_Form {
        // Clicks its own button while it runs. If the guard let that click through, the handler
        // would enter itself without end.
        void B_ImprimeClick(QObject*) override
        {
            ++prints;
            // A second click from inside the running print does nothing.
            UiDriver::click(B_Imprime);
            UiDriver::click(B_Visualiza);
        }
        void B_VisualizaClick(QObject*) override { ++previews; }
        int prints = 0;
        int previews = 0;
    } screen;
    screen.show();
    EXPECT_TRUE(screen.B_Imprime->isEnabled()) << "the permission hook grants everything";
    EXPECT_TRUE(screen.B_Visualiza->isEnabled());
    UiDriver::click(screen.B_Imprime);
    EXPECT_EQ(screen.prints, 1);
    EXPECT_EQ(screen.previews, 0);
    // The earlier click on this button was dropped, not kept for later: the count was 0 after
    // printing and goes to 1 only now that the guard is down.
    UiDriver::click(screen.B_Visualiza);
    EXPECT_EQ(screen.previews, 1);
    EXPECT_EQ(screen.windowTitle(), u"Relatorio"_s);
}

} // namespace

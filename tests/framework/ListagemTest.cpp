/*
 * Checks the listings that TF_Listagem and TF_Listagem5 print from a grid. The fixture fills an
 * in-memory table with 40 rows and gives the same columns to a plain grid, a table view and a
 * banded view. A test calls CriaRelatorio with one of them to lay out the bands, then
 * Report.generate for the pages, and finds the placed items by name to compare text, position and
 * alignment. The last test goes through the print buttons of two browse screens and reads the
 * pages from the preview. The active language is shared state, so that test puts it back to
 * Portuguese.
 */
#include "db/Field.h"
#include "db/MemTable.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "print/ReportPainter.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;
namespace print = korva::print;
using korva::TF_Listagem;
using korva::TF_Listagem5;

namespace {

// Twelve columns over 40 rows. In pixels: seven of 80 fit a portrait band
// (718), the ninth turns the page landscape (1047), the tenth (400 wide) does
// not fit even there, the eleventh and twelfth do. The seventh is invisible.
struct Coluna {
    const char16_t* campo;
    db::DataType tipo;
    int largura;
    bool visivel;
};
// TF_Listagem5 starts at pixel 1 and leaves 10 pixels between columns, so the first eight end at 1
// + 8 * 80 + 7 * 10 = 711, inside 718. c9 runs from 721 to 801 and forces landscape. larga would
// run from 811 to 1211, past 1047, so it is dropped without using up space and estreita takes 811
// instead; emissao then ends at 1011. Changing a width or the order here moves the positions and
// page counts asserted below.
const Coluna kColunas[] = {
    {u"codigo", db::DataType::Integer, 80, true},   {u"nome", db::DataType::String, 80, true},
    {u"valor", db::DataType::Float, 80, true},      {u"data", db::DataType::Date, 80, true},
    {u"c5", db::DataType::String, 80, true},        {u"c6", db::DataType::String, 80, true},
    {u"oculta", db::DataType::String, 80, false},   {u"c8", db::DataType::String, 80, true},
    {u"c9", db::DataType::String, 80, true},        {u"larga", db::DataType::String, 400, true},
    {u"estreita", db::DataType::String, 40, true},  {u"emissao", db::DataType::DateTime, 150, true},
};

// The rows and the three grids over them; on the database (Base DbTest) for
// the browse screens, which read the user's rights when they show.
template <typename Base>
class ListagemBase : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Fields are added in the order of kColunas, so the field indexes used below are also
        // indexes into that table: 2 is valor, 11 is emissao.
        for (const Coluna& c : kColunas)
            table.addFieldDef(QString::fromUtf16(c.campo), c.tipo, 40);
        table.open();
        // The values are worked out from i, so a printed text can be traced to its row: row 1
        // holds 1.5 and 02/12/2026, row 40 holds 60 and 10/01/2027.
        for (int i = 1; i <= 40; ++i) {
            table.append();
            table.setValue(0, i);
            table.setValue(1, u"Cliente %1"_s.arg(i));
            table.setValue(2, i * 1.5);
            table.setValue(3, QDate(2026, 12, 1).addDays(i));
            // Indexes 4 to 10 are the string columns c5 to estreita, filled with the field name
            // and row number, such as c5-1. emissao, at 11, gets the same date-time in every row.
            for (int f = 4; f < 11; ++f)
                table.setValue(f, u"%1-%2"_s.arg(QString::fromUtf16(kColunas[f].campo)).arg(i));
            table.setValue(11, QDateTime(QDate(2026, 12, 17), QTime(8, 30)));
            table.post();
        }
        table.first();
        QList<ui::DatasetModel::Column> columns;
        for (const Coluna& c : kColunas) {
            ui::DatasetModel::Column col;
            col.fieldName = QString::fromUtf16(c.campo);
            // The prefix makes a title differ from its field name, so a header that printed the
            // field name instead would fail the comparison.
            col.title = u"T_"_s + col.fieldName;
            col.width = c.largura;
            col.visible = c.visivel;
            columns.append(col);
        }
        // The casts give the braced list a single element type; without them the loop could not
        // deduce one from pointers to three different classes.
        for (ui::DBGrid* g : {static_cast<ui::DBGrid*>(&grid), static_cast<ui::DBGrid*>(&view),
                              static_cast<ui::DBGrid*>(&banded)}) {
            g->setDataSource(&source);
            g->setColumns(columns);
        }
    }

    // The page argument is an index from 0, while ReportPage::number counts from 1, so a caller
    // holding a page passes number - 1.
    static QStringList titulos(const QList<print::ReportPage>& pages, int page)
    {
        return pages.at(page).textsOf(u"ColumnHeaderBand1"_s);
    }

    // Members are destroyed in reverse order: the grids go first, then the source they use, then
    // the table the source points to. Keep the table declared first.
    db::MemTable table;
    ui::DataSource source{&table};
    ui::DBGrid grid;
    ui::DBTableView view;
    ui::DBBandedTableView banded;
};
using Listagem = ListagemBase<::testing::Test>;

// Titles expected in the header, in column order: 11 with the hidden column, 10 without. larga is
// left out in both cases, because without oculta it would still run from 721 to 1121, past the
// landscape width of 1047.
QStringList titulosEsperados(bool comOculta)
{
    QStringList out;
    for (const Coluna& c : kColunas) {
        const QString campo = QString::fromUtf16(c.campo);
        if (campo == u"larga" || (!comOculta && !c.visivel))
            continue;
        out.append(u"T_"_s + campo);
    }
    return out;
}

TEST_F(Listagem, FortyRowsOfTwelveColumnsOnLandscapePagesWithTheirFrame)
{
    TF_Listagem5 r;
    int logos = 0;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.Logotipo = [&] {
        ++logos;
        return std::optional<QImage>(logo);
    };
    // A fixed print time gives QRSysData1 a known text; the single-digit hour, minute and second
    // also show the zero padding.
    r.Report.printDateTime = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7));
    r.CriaRelatorio(&grid);
    // The title is set on the label after the layout is built and before the pages are generated,
    // and has to show on both pages.
    r.QRLabel1->text = u"Listagem Clientes"_s;
    const QList<print::ReportPage> pages = r.Report.generate();

    EXPECT_EQ(r.Report.orientation, print::Orientation::Landscape);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(logos, 1) << "the logo is read once per report";
    int detalhes = 0;
    for (const print::ReportPage& page : pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.size, QSizeF(297, 210));
        EXPECT_EQ(page.find(u"QRLabel1"_s)->text, u"Listagem Clientes"_s);
        EXPECT_EQ(page.find(u"QRLabel1"_s)->font.pointSize, 14);
        EXPECT_EQ(page.find(u"QRImage1"_s)->image, logo);
        EXPECT_EQ(page.find(u"QRLabel4"_s)->text, u" KORVA - Sistemas Corporativos"_s);
        EXPECT_EQ(page.find(u"QRLabel5"_s)->text, u"Emissão:"_s);
        EXPECT_EQ(page.find(u"QRSysData1"_s)->text, u"17/12/2026 09:05:07"_s);
        EXPECT_EQ(page.find(u"QRLabel6"_s)->text, u"Página:"_s);
        EXPECT_EQ(page.find(u"QRSysData2"_s)->text, QString::number(page.number));
        EXPECT_TRUE(page.find(u"QRSysData2"_s)->alignment & Qt::AlignRight);
        // The footer's date and page moved 328 pixels right; the name did not.
        EXPECT_NEAR(page.find(u"QRLabel5"_s)->rect.left(), 10 + print::pixelsToMm(330 + 328), 1e-9);
        // Positions are in millimetres from the page edge: 10 for the left margin, plus the item's
        // pixel offset converted. Without the shift of 328 these two items would stay where the
        // portrait page has them.
        EXPECT_NEAR(page.find(u"QRSysData2"_s)->rect.left(), 10 + print::pixelsToMm(612 + 328), 1e-9);
        EXPECT_NEAR(page.find(u"QRLabel4"_s)->rect.left(), 10 + print::pixelsToMm(1), 1e-9);
        EXPECT_EQ(page.find(u"QRShape1"_s), nullptr) << "the header line is off";
        EXPECT_EQ(page.find(u"ShapeRodape"_s), nullptr);
        EXPECT_EQ(titulos(pages, page.number - 1), titulosEsperados(true));
        // The footer stays inside the bottom margin.
        EXPECT_LE(page.find(u"QRLabel4"_s)->rect.bottom(), 200 + 1e-9);
        // Each printed row places one QRDBText_codigo, so counting that item over both pages
        // counts rows; a row lost at the page break would leave 39.
        for (const print::PlacedItem& i : page.itemsOf(u"DetailBand1"_s))
            if (i.name == u"QRDBText_codigo")
                ++detalhes;
    }
    EXPECT_EQ(detalhes, 40);

    // First row: the column's texts left to right; the too-wide one left out,
    // the narrow one after it placed 10 pixels right of the ninth.
    const QStringList primeira = pages.at(0).textsOf(u"DetailBand1"_s).mid(0, 11);
    // textsOf returns the texts of all rows on the page in one list, so the first 11 belong to row
    // 1. oculta is among them because TF_Listagem5 prints a plain grid's invisible columns too.
    EXPECT_EQ(primeira, (QStringList{u"1"_s, u"Cliente 1"_s, u"1,5"_s, u"02/12/2026"_s, u"c5-1"_s, u"c6-1"_s,
                                     u"oculta-1"_s, u"c8-1"_s, u"c9-1"_s, u"estreita-1"_s,
                                     u"17/12/2026 08:30:00"_s}));
    EXPECT_EQ(pages.at(0).find(u"QRDBText_larga"_s), nullptr);
    EXPECT_NEAR(pages.at(0).find(u"QRDBText_estreita"_s)->rect.left(), 10 + print::pixelsToMm(811), 1e-9);
    EXPECT_NEAR(pages.at(0).find(u"QRLabel_estreita"_s)->rect.left(), 10 + print::pixelsToMm(811), 1e-9);
    EXPECT_NEAR(pages.at(0).find(u"QRDBText_codigo"_s)->rect.left(), 10 + print::pixelsToMm(1), 1e-9);

    // The PDF has the two landscape pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"listagem.pdf"_s);
    print::ReportPainter::toPdf(pages, pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 maps every byte to one character, so the patterns below can search the PDF even
    // where it holds binary data.
    const QString bytes = QString::fromLatin1(f.readAll());
    // The word boundary after Page keeps the /Pages tree node out of the count, leaving one match
    // for each page object.
    EXPECT_EQ(bytes.count(QRegularExpression(u"/Type\\s*/Page\\b(?!s)"_s)), 2);
    const QRegularExpressionMatch box = QRegularExpression(u"/MediaBox\\s*\\[0 0 ([\\d.]+) ([\\d.]+)\\]"_s).match(bytes);
    ASSERT_TRUE(box.hasMatch());
    // MediaBox is in points, 72 to the inch: 297 mm gives about 841.9 and 210 mm about 595.3. The
    // tolerance of 1 allows for rounding to whole points.
    EXPECT_NEAR(box.captured(1).toDouble(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(box.captured(2).toDouble(), 210 / 25.4 * 72, 1);
}

TEST_F(Listagem, ColumnsAndAlignmentsBySource)
{
    // Listagem5 aligns by type: numbers right in a grid, texts and date-times
    // right too in a view; TF_Listagem uses the grid's own alignments.
    struct Caso {
        const char* fonte;
        // The report is built when the loop calls this, not when the table is filled in, so the
        // alignments set on the grid after the table are already in place.
        std::function<QList<print::ReportPage>()> gera;
        QStringList titulos;
        Qt::Alignment nome;
        Qt::Alignment emissao;
    };
    // Declared outside the cases because the checks after the loop still read the bands of antiga
    // and deGrade.
    TF_Listagem5 deGrade, deVisao, deBandas;
    TF_Listagem antiga;
    // The hidden column is a difference too: TF_Listagem5 keeps it for the plain grid and the
    // table view but drops it for the banded view, and TF_Listagem drops it for the plain grid.
    const Caso casos[] = {
        {"Listagem5 grid", [&] { deGrade.CriaRelatorio(&grid); return deGrade.Report.generate(); },
         titulosEsperados(true), Qt::AlignLeft, Qt::AlignLeft},
        {"Listagem5 table view", [&] { deVisao.CriaRelatorio(&view); return deVisao.Report.generate(); },
         titulosEsperados(true), Qt::AlignRight, Qt::AlignRight},
        {"Listagem5 banded view", [&] { deBandas.CriaRelatorio(&banded); return deBandas.Report.generate(); },
         titulosEsperados(false), Qt::AlignRight, Qt::AlignRight},
        {"Listagem grid", [&] { antiga.CriaRelatorio(&grid); return antiga.Report.generate(); },
         titulosEsperados(false), Qt::AlignCenter, Qt::AlignLeft},
    };
    // Only the plain grid gets explicit alignments, and different ones for cell and title, so a
    // report that follows the grid can be told from one that goes by type.
    QList<ui::DatasetModel::Column> columns = grid.columns();
    columns[1].alignment = Qt::AlignHCenter; // nome, in the grid only
    columns[1].titleAlignment = Qt::AlignRight;
    grid.setColumns(columns);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fonte);
        const QList<print::ReportPage> pages = c.gera();
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(pages.at(0).textsOf(u"ColumnHeaderBand1"_s), c.titulos);
        // The mask removes the vertical bits, which would otherwise make equal horizontal
        // alignments compare as different.
        const Qt::Alignment nome = pages.at(0).find(u"QRDBText_nome"_s)->alignment & Qt::AlignHorizontal_Mask;
        const Qt::Alignment emissao = pages.at(0).find(u"QRDBText_emissao"_s)->alignment & Qt::AlignHorizontal_Mask;
        // QByteArray makes this a comparison of text; two const char pointers would be compared by
        // address.
        if (QByteArray(c.fonte) == "Listagem grid") {
            EXPECT_EQ(nome, Qt::AlignHCenter);
            EXPECT_EQ(pages.at(0).find(u"QRLabel_nome"_s)->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            EXPECT_TRUE(pages.at(0).find(u"QRDBText_codigo"_s)->alignment & Qt::AlignRight) << "the field's";
        } else {
            // TF_Listagem5 ignores the centred cell and right-aligned title set on the grid: nome
            // comes out left, and its title takes the same side as the data.
            EXPECT_EQ(nome, c.nome & Qt::AlignHorizontal_Mask);
            EXPECT_EQ(pages.at(0).find(u"QRLabel_nome"_s)->alignment & Qt::AlignHorizontal_Mask, nome);
        }
        EXPECT_EQ(emissao, c.emissao & Qt::AlignHorizontal_Mask);
        EXPECT_TRUE(pages.at(0).find(u"QRLabel_codigo"_s)->font.bold);
    }
    // The older frame's bands are 18 and 14 pixels high, without lines.
    EXPECT_NEAR(antiga.ColumnHeaderBand1.height, print::pixelsToMm(18), 1e-9);
    EXPECT_NEAR(antiga.DetailBand1.height, print::pixelsToMm(14), 1e-9);
    EXPECT_FALSE(antiga.QRShape1->enabled);
    EXPECT_FALSE(antiga.QRShape2->enabled);
    EXPECT_EQ(deGrade.ColumnHeaderBand1.background, QColor(192, 192, 192));
}

TEST_F(Listagem, PortraitWhileTheColumnsFit)
{
    // The first eight columns, hidden one included, end at pixel 711, so c9, which turns the page,
    // is just left out.
    QList<ui::DatasetModel::Column> columns = grid.columns().mid(0, 8);
    grid.setColumns(columns);
    TF_Listagem5 r;
    r.CriaRelatorio(&grid);
    const QList<print::ReportPage> pages = r.Report.generate();
    EXPECT_EQ(r.Report.orientation, print::Orientation::Portrait);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.at(0).size, QSizeF(210, 297));
    // In portrait the footer item keeps its designed offset of 330, without the landscape shift.
    EXPECT_NEAR(pages.at(0).find(u"QRLabel5"_s)->rect.left(), 10 + print::pixelsToMm(330), 1e-9);
}

// The grid has its columns but no data source, and that alone must keep both frames from creating
// any column items.
TEST_F(Listagem, WithoutDataSourceTheReportIsEmpty)
{
    ui::DBGrid semFonte;
    semFonte.setColumns(grid.columns());
    TF_Listagem5 novo;
    novo.CriaRelatorio(&semFonte);
    const QList<print::ReportPage> pages = novo.Report.generate();
    ASSERT_EQ(pages.size(), 1) << "the newer frame prints when empty";
    EXPECT_TRUE(pages.at(0).textsOf(u"ColumnHeaderBand1"_s).isEmpty()) << "no columns";
    EXPECT_TRUE(pages.at(0).itemsOf(u"DetailBand1"_s).isEmpty());
    EXPECT_NE(pages.at(0).find(u"QRSysData2"_s), nullptr);

    TF_Listagem antigo;
    antigo.CriaRelatorio(&semFonte);
    EXPECT_TRUE(antigo.Report.generate().isEmpty()) << "the older frame prints nothing when empty";
    // The header band itself has no elements, so the columns were never built, rather than built
    // and not printed.
    EXPECT_TRUE(antigo.ColumnHeaderBand1.elements().empty());
}

TEST_F(Listagem, AFailingLogoKeepsTheReport)
{
    TF_Listagem5 r;
    int logos = 0;
    // The return type is written out because a body that only throws would be deduced as void,
    // which cannot supply the optional image.
    r.Logotipo = [&]() -> std::optional<QImage> {
        ++logos;
        throw std::runtime_error("sem logotipo");
    };
    r.CriaRelatorio(&grid);
    EXPECT_EQ(r.Report.generate().size(), 2);
    // The exception must not escape from building or generating, and the failed read is not tried
    // again for the second page.
    EXPECT_EQ(logos, 1);
}

// The browse screens' print button shows the listing in the preview.
class ListagemNaTela : public ListagemBase<korva::test::DbTest> {};

// The newer one on a query of one row, so that its base enables the print
// button when it shows; the older base leaves the button disabled, so that
// screen enables it, as the system's printing screens do when they show.
class BrowseListagem5 : public korva::TF_EntryGrid5 {
public:
    BrowseListagem5()
    {
        setWindowTitle(u"Clientes"_s);
        MainTable.setSql(u"SELECT 1 AS codigo"_s);
    }
};
class BrowseListagem2 : public korva::TF_EntryGrid2 {
public:
    BrowseListagem2() { setWindowTitle(u"Clientes"_s); }
    void FormShow(QObject* s) override
    {
        // The base runs first and leaves the button disabled, so enabling it has to come after
        // this call.
        TF_EntryGrid2::FormShow(s);
        B_Print->setEnabled(true);
    }
};

// The preview is modal, so its handler is registered before the button is pressed. The handler
// runs while the preview is open and copies what the checks need into locals, since the window is
// not available to them afterwards.
TEST_F(ListagemNaTela, PrintButtonsPreviewTheListingWithTheirTitle)
{
    struct Caso {
        int idioma;
        QString titulo;
    };
    const Caso casos[] = {{ui::Language::Portuguese, u"Listagem Clientes"_s},
                          {ui::Language::Spanish, u"ListadoClientes"_s},
                          {ui::Language::English, u"ReportClientes"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        // The language is set before the screen is created and shown; the word in front of the
        // window title in the report follows it.
        ui::Language::setActive(c.idioma);
        ScriptedDialogs dialogs;
        BrowseListagem5 b;
        // The listing comes from this grid with its 40 rows, hence two pages, and not from the
        // screen's own one-row query.
        b.Grid = &grid;
        int paginas = 0;
        QString titulo;
        dialogs.expectModal([&](QWidget* w) {
            auto* preview = qobject_cast<korva::TF_Preview*>(w);
            // If another kind of dialog opens, the cast gives null and the locals keep 0 and an
            // empty title, so the checks below fail instead of reading a wrong object.
            if (preview) {
                paginas = preview->ppViewer1->pageCount();
                titulo = preview->ppViewer1->pages().at(0).find(u"QRLabel1"_s)->text;
            }
            return int(QDialog::Accepted);
        });
        UiDriver::activate(&b);
        UiDriver::pressButton(b.B_Print);
        dialogs.verify();
        EXPECT_EQ(paginas, 2);
        EXPECT_EQ(titulo, c.titulo);
    }
    ui::Language::setActive(ui::Language::Portuguese);

    // The older base: TF_Listagem for a grid (Portuguese in every language),
    // nothing without a grid.
    ui::Language::setActive(ui::Language::English);
    ScriptedDialogs dialogs;
    BrowseListagem2 b;
    UiDriver::activate(&b);
    UiDriver::pressButton(b.B_Print);
    // Grid is still unset here, so pressing the button must open no dialog. The same screen is
    // then given a grid and pressed again.
    EXPECT_TRUE(dialogs.records().isEmpty());
    b.Grid = &grid;
    QStringList titulos;
    QString titulo;
    dialogs.expectModal([&](QWidget* w) {
        if (auto* preview = qobject_cast<korva::TF_Preview*>(w)) {
            titulos = preview->ppViewer1->pages().at(0).textsOf(u"ColumnHeaderBand1"_s);
            titulo = preview->ppViewer1->pages().at(0).find(u"QRLabel1"_s)->text;
        }
        return int(QDialog::Accepted);
    });
    UiDriver::pressButton(b.B_Print);
    dialogs.verify();
    // The texts were captured while English was active, so going back to Portuguese here does not
    // affect the two checks that follow.
    ui::Language::setActive(ui::Language::Portuguese);
    EXPECT_EQ(titulo, u"Listagem Clientes"_s);
    EXPECT_EQ(titulos, titulosEsperados(false));
}

} // namespace

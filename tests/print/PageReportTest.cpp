#include "db/MemTable.h"
#include "print/PageReport.h"
#include "print/ReportPainter.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace db = korva::db;
namespace print = korva::print;

namespace {

// A report of n rows: header 20 mm, footer 10 mm, rows of 50 mm, a page
// count in the footer.
struct Relatorio {
    explicit Relatorio(int n, const QString& texto = {})
    {
        table.addFieldDef(u"n"_s, db::DataType::Integer);
        table.addFieldDef(u"texto"_s, db::DataType::String, 2000);
        table.open();
        for (int i = 1; i <= n; ++i) {
            table.append();
            table.setValue(0, i);
            table.setValue(1, texto);
            table.post();
        }
        table.first();
        report.dataset = &table;
        report.pageHeader.height = 20;
        report.pageHeader.text(u"titulo"_s, QRectF(0, 0, 100, 8), u"Título"_s);
        report.columnHeader.enabled = false;
        report.pageFooter.height = 10;
        report.pageFooter.text(u"paginas"_s, QRectF(0, 0, 40, 5), u"de "_s)->sys = print::SysValue::PageCount;
        report.detail.height = 50;
        report.detail.text(u"n"_s, QRectF(5, 0, 20, 5), u"Linha "_s)->field = u"n"_s;
        print::ReportElement* t = report.detail.text(u"texto"_s, QRectF(30, 1, 40, 5), {});
        t->field = u"texto"_s;
        t->wordWrap = true;
        t->stretch = true;
    }
    db::MemTable table;
    print::PageReport report;
};

TEST(PageReport, RowsFlowOverPagesBetweenHeaderAndFooter)
{
    // Room for rows: 297 - 20 margins - 20 header - 10 footer = 247 mm: four
    // rows of 50 a page.
    struct Caso {
        int linhas;
        bool imprimeVazio;
        QList<int> porPagina;
    };
    const Caso casos[] = {{9, true, {4, 4, 1}}, {4, true, {4}}, {5, false, {4, 1}}, {0, true, {0}}, {0, false, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        Relatorio r(c.linhas);
        r.report.printIfEmpty = c.imprimeVazio;
        r.table.last();
        const QList<print::ReportPage> pages = r.report.generate();
        ASSERT_EQ(pages.size(), c.porPagina.size());
        int linha = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const print::ReportPage& page = pages.at(p);
            EXPECT_EQ(page.number, p + 1);
            EXPECT_EQ(page.find(u"titulo"_s)->rect, QRectF(10, 10, 100, 8));
            EXPECT_EQ(page.find(u"paginas"_s)->text, u"de "_s + QString::number(pages.size()));
            EXPECT_EQ(page.find(u"paginas"_s)->rect.top(), 297 - 10 - 10);
            const QList<print::PlacedItem> rows = page.itemsOf(u"detail"_s);
            ASSERT_EQ(rows.size(), 2 * c.porPagina.at(p));
            for (int i = 0; i < c.porPagina.at(p); ++i) {
                ++linha;
                EXPECT_EQ(rows.at(2 * i).text, u"Linha "_s + QString::number(linha));
                EXPECT_EQ(rows.at(2 * i).rect.topLeft(), QPointF(15, 30 + 50 * i));
            }
        }
        EXPECT_EQ(linha, c.linhas);
        if (c.linhas > 0) {
            EXPECT_EQ(r.table.recNo(), c.linhas) << "the cursor does not move";
        }
    }
}

// The summary follows the last row, on the next page when the last one is
// full, and the page count counts that page.
TEST(PageReport, TheSummaryFollowsTheLastRow)
{
    struct Caso {
        int linhas;
        int paginas;
        double topo;
    } casos[] = {{3, 1, 30 + 150}, {4, 2, 30}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        Relatorio r(c.linhas);
        r.report.summary.enabled = true;
        r.report.summary.height = 50;
        r.report.summary.text(u"total"_s, QRectF(0, 0, 40, 5), u"Total"_s);
        const QList<print::ReportPage> pages = r.report.generate();
        ASSERT_EQ(pages.size(), c.paginas);
        const print::PlacedItem* total = pages.last().find(u"total"_s);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->rect.top(), c.topo);
        EXPECT_EQ(pages.first().find(u"paginas"_s)->text, u"de "_s + QString::number(c.paginas));
    }
}

// Under each master row its own detail rows, between a header and a footer
// that print also without rows; the sub-rows flow over pages like any band.
TEST(PageReport, ASubDetailFollowsEachRowWithItsOwnRows)
{
    Relatorio r(3);
    r.report.detail.height = 20;
    db::MemTable itens;
    itens.addFieldDef(u"item"_s, db::DataType::String, 20);
    itens.open();
    print::SubDetail& s = r.report.sub;
    s.dataset = &itens;
    s.header.height = 5;
    s.header.text(u"cab"_s, QRectF(0, 0, 20, 5), u"Itens"_s);
    s.detail.height = 30;
    s.detail.text(u"item"_s, QRectF(10, 0, 20, 5), {})->field = u"item"_s;
    print::ReportElement* primeiro = s.detail.text(u"primeiro"_s, QRectF(0, 0, 10, 5), u"*"_s);
    s.footer.height = 2;
    s.footer.line(u"fim"_s, QRectF(0, 1, 190, 0));
    s.beforeHeader = [&] { primeiro->enabled = true; };
    s.afterRow = [&](int) { primeiro->enabled = false; };
    // Master 1 has two rows, 2 none, 3 five; its band event refills the rows.
    const QList<QStringList> porLinha{{u"1a"_s, u"1b"_s}, {}, {u"3a"_s, u"3b"_s, u"3c"_s, u"3d"_s, u"3e"_s}};
    r.report.bandOfRow = [&](int linha) {
        itens.emptyTable();
        for (const QString& i : porLinha.at(linha)) {
            itens.append();
            itens.setValue(0, i);
            itens.post();
        }
        return &r.report.detail;
    };
    const QList<print::ReportPage> pages = r.report.generate();
    QStringList ordem;
    QList<int> paginaDe;
    for (const print::ReportPage& p : pages)
        for (const print::PlacedItem& i : p.items)
            if (i.band != u"pageHeader"_s && i.band != u"pageFooter"_s) {
                ordem << (i.kind == print::ReportElement::Kind::Line ? u"fim"_s : i.text);
                paginaDe << p.number;
            }
    EXPECT_EQ(ordem, (QStringList{u"Linha 1"_s, u""_s, u"Itens"_s, u"1a"_s, u"*"_s, u"1b"_s, u"fim"_s,
                                  u"Linha 2"_s, u""_s, u"Itens"_s, u"fim"_s,
                                  u"Linha 3"_s, u""_s, u"Itens"_s, u"3a"_s, u"*"_s, u"3b"_s, u"3c"_s, u"3d"_s,
                                  u"3e"_s, u"fim"_s}));
    // Room 247 mm a page: master 3's rows go on past the first page.
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(paginaDe.first(), 1);
    EXPECT_GT(paginaDe.last(), 1);
}

TEST(PageReport, AWrappedTextStretchesItsBand)
{
    // One long word and many short ones: both wrap within 40 mm, long enough
    // to outgrow the band with any Arial substitute.
    for (const QString& texto : {QString(800, u'x'), QString(u"palavra "_s).repeated(120)}) {
        Relatorio r(3, texto);
        const QList<print::ReportPage> pages = r.report.generate();
        ASSERT_FALSE(pages.isEmpty());
        const QList<print::PlacedItem> rows = pages.at(0).itemsOf(u"detail"_s);
        const double altura = print::ReportPainter::wrappedHeight({}, 40, texto);
        EXPECT_GT(altura, 50) << "taller than the band";
        EXPECT_NEAR(rows.at(1).rect.height(), altura, 1e-6);
        // The next row starts below the grown one.
        EXPECT_NEAR(rows.at(2).rect.top(), 30 + 1 + altura, 1e-6);
    }
}

TEST(PageReport, BandsAndPaintedPages)
{
    Relatorio r(1);
    r.report.orientation = print::Orientation::Landscape;
    r.report.detail.background = Qt::yellow;
    print::ReportElement box;
    box.kind = print::ReportElement::Kind::Box;
    box.name = u"caixa"_s;
    box.rect = QRectF(100, 10, 20, 20);
    box.fill = Qt::blue;
    r.report.detail.add(box);
    EXPECT_EQ(r.report.pageSize(), QSizeF(297, 210));
    EXPECT_EQ(r.report.bandWidth(), 277);
    EXPECT_EQ(r.report.detail.rightmost(), 120);
    const QList<print::ReportPage> pages = r.report.generate();
    ASSERT_EQ(pages.size(), 1);
    // The blue box at 100 mm + margin; the band's background behind the row.
    const QImage img = print::ReportPainter::image(pages.at(0), 25.4); // 1 pixel a millimetre
    EXPECT_EQ(img.size(), QSize(297, 210));
    EXPECT_EQ(QColor(img.pixel(120, 50)), QColor(Qt::blue));
    EXPECT_EQ(QColor(img.pixel(200, 50)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(img.pixel(200, 150)), QColor(Qt::white));

    r.report.detail.remove(r.report.detail.find(u"caixa"_s));
    EXPECT_EQ(r.report.detail.find(u"caixa"_s), nullptr);
    EXPECT_EQ(r.report.detail.rightmost(), 70);
}

} // namespace

/*
 * Lays a report's bands out into pages of placed items, all in millimetres. generate keeps a
 * vertical position y on the current page: bandHeight measures a band, place copies its elements
 * there as PlacedItems, and y moves down by that height. A new page repeats the headers whenever
 * the next band would run into the footer. Page footers and the page count are filled in after the
 * last page exists.
 */
#include "print/PageReport.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "print/ReportPainter.h"

#include <algorithm>

namespace korva::print {

ReportElement* ReportBand::add(ReportElement element)
{
    // Growing the vector moves only the owning pointers, so the address returned here holds until
    // remove or the band's end.
    m_elements.push_back(std::make_unique<ReportElement>(std::move(element)));
    return m_elements.back().get();
}

ReportElement* ReportBand::text(const QString& name, const QRectF& rect, const QString& text, const ReportFont& font,
                                Qt::Alignment alignment)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Text;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.alignment = alignment;
    return add(std::move(e));
}

ReportElement* ReportBand::line(const QString& name, const QRectF& rect, double penWidth)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Line;
    e.name = name;
    e.rect = rect;
    e.penWidth = penWidth;
    return add(std::move(e));
}

void ReportBand::remove(const ReportElement* element)
{
    // Compared by address, so an element with the same name stays, and a pointer that is not of
    // this band removes nothing.
    std::erase_if(m_elements, [element](const auto& e) { return e.get() == element; });
}

ReportElement* ReportBand::find(const QString& name) const
{
    for (const auto& e : m_elements)
        if (e->name == name)
            return e.get();
    return nullptr;
}

double ReportBand::rightmost() const
{
    double r = 0;
    for (const auto& e : m_elements)
        if (e->enabled)
            r = std::max(r, e->right());
    return r;
}

QList<PlacedItem> ReportPage::itemsOf(const QString& band) const
{
    QList<PlacedItem> out;
    for (const PlacedItem& i : items)
        if (i.band == band)
            out.append(i);
    return out;
}

const PlacedItem* ReportPage::find(const QString& name) const
{
    for (const PlacedItem& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

QStringList ReportPage::textsOf(const QString& band) const
{
    QList<PlacedItem> list = itemsOf(band);
    // Tops are compared exactly: of two texts side by side, one placed even slightly higher comes
    // first. Items at the same spot keep the order in which they were placed.
    std::stable_sort(list.begin(), list.end(), [](const PlacedItem& a, const PlacedItem& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    QStringList out;
    for (const PlacedItem& i : list)
        if (i.kind == ReportElement::Kind::Text)
            out.append(i.text);
    return out;
}

PageReport::PageReport()
{
    summary.enabled = false;
}

QSizeF PageReport::pageSize() const
{
    // A paper size of 210 x 297 becomes 297 x 210 in landscape; margins are not turned with it.
    return orientation == Orientation::Portrait ? paperSize : paperSize.transposed();
}

double PageReport::bandWidth() const { return pageSize().width() - margins.left() - margins.right(); }

namespace {

QString fieldText(const db::Dataset* dataset, const QString& field, int row)
{
    if (!dataset || field.isEmpty())
        return {};
    const db::Field* f = const_cast<db::Dataset*>(dataset)->findField(field);
    return f ? f->displayTextAt(row) : QString();
}

QString sysText(SysValue sys, int page, const QDateTime& when)
{
    switch (sys) {
    case SysValue::PageNumber:
        return QString::number(page);
    case SysValue::PrintDateTime:
        return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case SysValue::None:
    // The total is not known while pages are being laid out. Adding nothing leaves the item with
    // the element's bare text, which the last step of generate looks for.
    case SysValue::PageCount:
        break;
    }
    return {};
}

} // namespace

double PageReport::bandHeight(const ReportBand& band, int row, const db::Dataset* rows) const
{
    double h = band.height;
    for (const auto& e : band.elements()) {
        if (!e->enabled || e->kind != ReportElement::Kind::Text || !e->stretch || !e->wordWrap)
            continue;
        const QString text = e->field.isEmpty() ? e->text : fieldText(rows, e->field, row);
        // The text's own offset counts too: in a band 10 high, a text starting at 2 that wraps to
        // a height of 12 makes the band 14.
        h = std::max(h, e->rect.top() + ReportPainter::wrappedHeight(e->font, e->rect.width(), text));
    }
    return h;
}

void PageReport::place(ReportPage& page, const ReportBand& band, double top, int row, const QDateTime& when,
                       const db::Dataset* rows) const
{
    // Measured with the same row and dataset as in generate, so the height used here equals the
    // step by which y moves on.
    const double height = bandHeight(band, row, rows);
    if (band.background.isValid()) {
        // The background is added ahead of the band's elements, so it comes first in the page's
        // items. It has no name.
        PlacedItem bg;
        bg.kind = ReportElement::Kind::Box;
        bg.band = band.name;
        bg.rect = QRectF(margins.left(), top, bandWidth(), height);
        bg.fill = band.background;
        page.items.append(bg);
    }
    for (const auto& e : band.elements()) {
        if (!e->enabled)
            continue;
        PlacedItem p;
        p.kind = e->kind;
        p.band = band.name;
        p.name = e->name;
        p.rect = e->rect.translated(margins.left(), top);
        // A stretching text reaches down to the bottom of the band, so neighbours with less text
        // end up level with the tallest one.
        if (e->stretch && e->wordWrap)
            p.rect.setHeight(std::max(p.rect.height(), height - e->rect.top()));
        p.font = e->font;
        p.alignment = e->alignment;
        p.color = e->color;
        p.wordWrap = e->wordWrap;
        p.penWidth = e->penWidth;
        p.fill = e->fill;
        p.image = e->image;
        if (e->kind == ReportElement::Kind::Text)
            p.text = e->text + (e->field.isEmpty() ? QString() : fieldText(rows, e->field, row)) +
                     sysText(e->sys, page.number, when);
        page.items.append(p);
    }
}

QList<ReportPage> PageReport::generate()
{
    const QDateTime when = printDateTime.isValid() ? printDateTime : QDateTime::currentDateTime();
    // Runs before the rows are counted and the footer is measured, so a dataset opened or a band
    // changed here still takes effect.
    if (beforePrint)
        beforePrint();
    const int rows = dataset && dataset->active() ? dataset->recordCount() : 0;
    QList<ReportPage> pages;
    if (rows == 0 && !printIfEmpty)
        return pages;

    const QSizeF size = pageSize();
    // The lower limit for the other bands, and later the top of the footer on every page. It uses
    // the footer's set height, and a disabled footer gives its room to the rows.
    const double footerTop = size.height() - margins.bottom() - (pageFooter.enabled ? pageFooter.height : 0);
    double y = 0;
    auto startPage = [&] {
        ReportPage page;
        page.number = int(pages.size()) + 1;
        page.size = size;
        y = margins.top();
        if (pageHeader.enabled) {
            // The event may change the band, so it runs before the band is placed and measured.
            if (beforePageHeader)
                beforePageHeader(pageHeader);
            place(page, pageHeader, y, -1, when, dataset);
            y += bandHeight(pageHeader, -1, dataset);
        }
        if (columnHeader.enabled) {
            place(page, columnHeader, y, -1, when, dataset);
            y += bandHeight(columnHeader, -1, dataset);
        }
        pages.append(page);
    };

    // Made before any row, so an empty report with printIfEmpty still has one page with its
    // headers.
    startPage();
    bool rowsOnPage = false;
    auto lay = [&](const ReportBand& band, int row, const db::Dataset* source) {
        // On A4 with margins of 10 and a footer of 10, footerTop is 277. A band of 8 at y = 270
        // would end at 278, so it goes to a new page. rowsOnPage stops a second break on a page
        // that holds only headers.
        const double h = bandHeight(band, row, source);
        // A band taller than the room of a whole page still prints, alone.
        if (rowsOnPage && y + h > footerTop) {
            startPage();
            rowsOnPage = false;
        }
        place(pages.last(), band, y, row, when, source);
        y += h;
        rowsOnPage = true;
    };
    auto laySub = [&] {
        const db::Dataset* source = sub.dataset;
        if (sub.beforeHeader)
            sub.beforeHeader();
        if (sub.header.enabled)
            lay(sub.header, -1, source);
        // Counted only after beforeHeader has run, as that event may change which rows the dataset
        // holds.
        const int count = source->active() ? source->recordCount() : 0;
        for (int row = 0; row < count && sub.detail.enabled; ++row) {
            lay(sub.detail, row, source);
            if (sub.afterRow)
                sub.afterRow(row);
        }
        if (sub.footer.enabled)
            lay(sub.footer, -1, source);
    };
    // Turning detail off ends the loop at once, even when bandOfRow would choose other bands, and
    // no sub-detail prints either.
    for (int row = 0; row < rows && detail.enabled; ++row) {
        const ReportBand* band = bandOfRow ? bandOfRow(row) : &detail;
        // A row without a band also skips its page break and its sub-detail.
        if (!band || !band->enabled)
            continue;
        // Asked only when something already stands below the headers, so a group starting on the
        // first row leaves no blank page before it.
        if (rowsOnPage && newPageBefore && newPageBefore(row)) {
            startPage();
            rowsOnPage = false;
        }
        lay(*band, row, dataset);
        if (sub.dataset)
            laySub();
    }
    if (summary.enabled)
        lay(summary, -1, dataset);
    // Placed once the rows are done, at a fixed height, so the footer does not depend on where the
    // last band ended.
    if (pageFooter.enabled)
        for (ReportPage& page : pages)
            place(page, pageFooter, footerTop, -1, when, dataset);

    // The page count is known only now.
    QList<const ReportElement*> counts;
    for (const ReportBand* band : {&pageHeader, &columnHeader, &detail, &pageFooter, &summary, &sub.header, &sub.detail, &sub.footer})
        for (const auto& e : band->elements())
            if (e->sys == SysValue::PageCount)
                counts.append(e.get());
    if (!counts.isEmpty())
        for (ReportPage& page : pages)
            for (PlacedItem& item : page.items)
                for (const ReportElement* e : counts)
                    if (item.name == e->name && item.kind == ReportElement::Kind::Text && item.text == e->text)
                        item.text = e->text + QString::number(pages.size());
    return pages;
}

} // namespace korva::print

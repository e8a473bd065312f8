/*
 * Turns report pages laid out in millimetres into pixels with QPainter. paint() does the drawing
 * for image() and for print(), and toPdf() is print() on a printer set to PDF output. The
 * measuring methods never touch the output device: they work on a fixed 600-dpi image and convert
 * the result back to millimetres. Painting and measuring both take their fonts from qfont(), which
 * keeps the two in proportion.
 */
#include "print/ReportPainter.h"

#include "print/CurrentPrinter.h"
#include "print/PrintError.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QPrinter>

namespace korva::print {

namespace {

constexpr double mmPerInch = 25.4;

// QPageLayout wants the upright size plus an orientation, so a wide page is turned first: 297 x
// 210 mm becomes 210 x 297 mm with Landscape. A square page counts as portrait.
QPageLayout layoutOf(const ReportPage& page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

} // namespace

// A point is 1/72 inch: 12 pt gives 100 pixels at 600 dpi and 16 at 96 dpi. The lower bound of 1
// is there because Qt rejects a pixel size of zero.
QFont ReportPainter::qfont(const ReportFont& font, double dpi)
{
    QFont f(font.family);
    // Pixels at the device's resolution, so that the size holds on any device.
    f.setPixelSize(std::max(1, qRound(font.pointSize / 72.0 * dpi)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QPaintDevice* ReportPainter::measureDevice()
{
    // Built once and kept for the whole run, so the returned pointer stays valid and the caller
    // must not delete it. One pixel is enough, since only its resolution matters: 600 dpi is 23622
    // dots per metre.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(measureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(measureDpi / 0.0254));
        return img;
    }();
    return &device;
}

namespace {

// Lays a text out as the painter wraps it and hands over each line.
template <class Line>
void eachWrappedLine(const QFont& font, QPaintDevice* device, double widthPx, const QString& text, Line&& take)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line is handed over: it decides how much text the
        // line takes, and so its height and where the next one starts.
        line.setLineWidth(widthPx);
        take(line);
    }
    layout.endLayout();
}

} // namespace

double ReportPainter::wrappedHeight(const ReportFont& font, double width, const QString& text)
{
    const double k = measureDpi / mmPerInch;
    double height = 0;
    eachWrappedLine(qfont(font, measureDpi), measureDevice(), width * k, text,
                    [&](const QTextLine& line) { height += line.height(); });
    return height / k;
}

QStringList ReportPainter::wrappedLines(const ReportFont& font, double width, const QString& text)
{
    QStringList lines;
    eachWrappedLine(qfont(font, measureDpi), measureDevice(), width * measureDpi / mmPerInch, text,
                    [&](const QTextLine& line) {
                        // A line's length includes the blanks at its break, which are cut off
                        // here.
                        QString part = text.mid(line.textStart(), line.textLength());
                        while (part.endsWith(u' '))
                            part.chop(1);
                        lines.append(part);
                    });
    return lines;
}

double ReportPainter::textWidth(const ReportFont& font, const QString& text)
{
    const QFontMetricsF metrics(qfont(font, measureDpi), measureDevice());
    return metrics.horizontalAdvance(text) * mmPerInch / measureDpi;
}

QString ReportPainter::fitting(const ReportFont& font, double width, const QString& text)
{
    // Widths grow with the length: the longest fitting start by halving.
    qsizetype low = 0, high = text.size();
    // The first low characters are known to fit and more than high are known not to. mid rounds up
    // so that low = mid always moves on: with low 3 and high 4 it tries 4, where rounding down
    // would try 3 for ever.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (textWidth(font, text.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    QString out = text.left(low);
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

// Items are drawn in list order, so a later one covers an earlier one. The outer save and restore
// give the caller its painter back with the pen, brush and font it had.
void ReportPainter::paint(QPainter& painter, const ReportPage& page, double dpi)
{
    const double k = dpi / mmPerInch;
    auto px = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    painter.save();
    for (const PlacedItem& item : page.items) {
        const QRectF r = px(item.rect);
        switch (item.kind) {
        case ReportElement::Kind::Text: {
            painter.setFont(qfont(item.font, dpi));
            painter.setPen(item.color.isValid() ? item.color : QColor(Qt::black));
            if (item.wordWrap) {
                // Wrapped text keeps just its horizontal alignment and starts at the top of its
                // rectangle. Lines that run past the bottom are clipped, and the inner save and
                // restore confine that clip to this item.
                QTextOption option(Qt::Alignment(int(item.alignment) & int(Qt::AlignHorizontal_Mask)) | Qt::AlignTop);
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                painter.save();
                painter.setClipRect(r);
                painter.drawText(r, item.text, option);
                painter.restore();
            } else {
                painter.drawText(r, int(item.alignment), item.text);
            }
            break;
        }
        case ReportElement::Kind::Line:
            // A thin line is kept at least one device pixel wide.
            painter.setPen(QPen(item.color.isValid() ? item.color : QColor(Qt::black), std::max(1.0, item.penWidth * k)));
            // The longer side of the rectangle gives the direction: 50 x 0 mm is drawn along the
            // top edge, 0 x 50 mm down the left edge.
            painter.drawLine(r.topLeft(), r.height() > r.width() ? r.bottomLeft() : r.topRight());
            break;
        case ReportElement::Kind::Box:
            painter.setPen(item.penWidth > 0 ? QPen(item.color.isValid() ? item.color : QColor(Qt::black), item.penWidth * k)
                                             : QPen(Qt::NoPen));
            // Set for each box, filled or not; otherwise an unfilled box would take the brush of
            // the box before it.
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            break;
        case ReportElement::Kind::Image:
            if (!item.image.isNull())
                painter.drawImage(r, item.image);
            break;
        }
    }
    painter.restore();
}

QImage ReportPainter::image(const ReportPage& page, double dpi)
{
    // An A4 page of 210 x 297 mm at 96 dpi gives 794 x 1123 pixels. At least one pixel each way is
    // kept, because a painter cannot begin on an empty image.
    const QSize size = (page.size * dpi / mmPerInch).toSize().expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, page, dpi);
    return img;
}

void ReportPainter::print(const QList<ReportPage>& pages, QPrinter& printer)
{
    if (pages.isEmpty())
        return;
    // With the full page on, the origin is the paper's corner, which is what the item positions
    // count from, and not the printable area's.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(pages.first()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(QStringLiteral("Não foi possível iniciar a impressão em ") + CurrentPrinter::describe(printer));
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A new layout takes effect at the next newPage(), so it must be set before that call;
            // the first page's is set before the painter begins.
            printer.setPageLayout(layoutOf(pages.at(i)));
            printer.newPage();
        }
        paint(painter, pages.at(i), printer.resolution());
    }
    painter.end();
}

void ReportPainter::toPdf(const QList<ReportPage>& pages, const QString& fileName, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(title);
    print(pages, printer);
}

} // namespace korva::print

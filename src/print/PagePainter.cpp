/*
 * Draws a job's character grid with QPainter. The page size is worked out in inches from the grid,
 * the texts and the margins; paint then scales cells, rows and margins by the device's dpi. Both
 * image and print size their surface with pageSize and draw through paint, so preview and paper
 * share one layout.
 */
#include "print/PagePainter.h"

#include "print/CurrentPrinter.h"
#include "print/PaperText.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace korva::print {

namespace {

constexpr double mmPerInch = 25.4;

// Rightmost physical extent of the page's texts, in default cells.
double usedWidth(const PrintPage& page)
{
    // Starting from the column count means texts can widen the page beyond its grid but never
    // narrow it.
    double w = page.geometry().colunas;
    for (int r : page.usedRows())
        for (const Fragment& f : page.row(r))
            w = std::max(w, f.x + f.charWidth * f.text.size());
    return w;
}

} // namespace

QSizeF PagePainter::pageSize(const PrintJob& job, const PrintPage& page)
{
    const PageGeometry& g = page.geometry();
    const double width = usedWidth(page) / pitchCpi(g.fonte) + (job.margemEsquerda + job.margemDireita) / mmPerInch;
    const QList<int> rows = page.usedRows();
    const int last = rows.isEmpty() ? g.linhas : std::max(g.linhas, rows.last());
    // The top of the row after the last is the bottom edge of the last one. Rows beyond the form's
    // line count make the page taller instead of being cut.
    const double height = page.rowTop(last + 1) + (job.margemSuperior + job.margemInferior) / mmPerInch;
    return {width, height};
}

void PagePainter::paint(QPainter& painter, const PrintJob& job, const PrintPage& page, double dpi)
{
    const PageGeometry& g = page.geometry();
    const double cell = dpi / pitchCpi(g.fonte);
    const double left = job.margemEsquerda / mmPerInch * dpi;
    const double top = job.margemSuperior / mmPerInch * dpi;
    painter.save();
    painter.setPen(Qt::black);
    for (int r : page.usedRows()) {
        const double rowHeight = page.rowHeight(r) * dpi;
        const double baseline = top + page.rowTop(r) * dpi + rowHeight * 0.8;
        for (const Fragment& f : page.row(r)) {
            QFont font(job.fonteGrafica);
            font.setStyleHint(QFont::TypeWriter);
            // A monospaced glyph is about 0.6 em wide.
            const double advance = dpi / f.cpi;
            // The font must fit both the row and the cell. At 96 dpi, 10 cpi gives an advance of
            // 9.6 and so 16 pixels; a row 16 pixels high allows 14.4, and the font gets 14.
            font.setPixelSize(std::max(1, int(std::min(rowHeight * 0.9, advance / 0.6))));
            font.setStretch(f.expanded ? 200 : 100);
            font.setBold(f.fontes.has(TFonte::negrito));
            font.setItalic(f.fontes.has(TFonte::italico));
            font.setUnderline(f.fontes.has(TFonte::sublinhado));
            painter.setFont(font);
            const QString text = PaperText::of(f.text, job.acentuacao);
            // Characters are drawn one by one at computed positions, so columns stay aligned even
            // when the font found has other glyph widths.
            for (int i = 0; i < text.size(); ++i)
                painter.drawText(QPointF(left + (f.x + i * f.charWidth) * cell, baseline), QString(text.at(i)));
        }
    }
    painter.restore();
}

QImage PagePainter::image(const PrintJob& job, const PrintPage& page, double dpi)
{
    const QSizeF size = pageSize(job, page) * dpi;
    // A page size that rounds to zero would give a null image, which a painter cannot draw on.
    QImage img(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, job, page, dpi);
    return img;
}

void PagePainter::print(const PrintJob& job, QPrinter& printer)
{
    if (job.pages.isEmpty())
        return;
    auto layoutOf = [&](const PrintPage& page) {
        return QPageLayout(QPageSize(pageSize(job, page), QPageSize::Inch), QPageLayout::Portrait, QMarginsF());
    };
    // paint adds the job's margins itself, so the printer must start at the sheet's edge with no
    // margins of its own.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(job.pages.first()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(QStringLiteral("Não foi possível iniciar a impressão em ") + CurrentPrinter::describe(printer));
    for (int i = 0; i < job.pages.size(); ++i) {
        if (i > 0) {
            // The layout applies to the page that newPage starts, so it has to be set before that
            // call.
            printer.setPageLayout(layoutOf(job.pages.at(i)));
            printer.newPage();
        }
        paint(painter, job, job.pages.at(i), printer.resolution());
    }
    painter.end();
}

} // namespace korva::print

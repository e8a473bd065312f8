/*
 * Turns a job into one ESC/P byte stream in a single walk over its pages, rows and fragments. The
 * state of the printer is tracked along the way: previous holds the last page's geometry and
 * current the line spacing in force, so form, default pitch and spacing are sent again only when
 * they change. Each fragment switches its own pitch and styles on and ends back in the page's
 * default pitch with them off.
 */
#include "print/EscpEncoder.h"

#include "print/Pc850.h"
#include "print/PaperText.h"
#include "print/PrintJob.h"

#include <algorithm>
#include <cmath>

namespace korva::print {

namespace {

const QByteArray initialise("\x1b\x40", 2);
const QByteArray sixths("\x1b\x32", 2);
const QByteArray eighths("\x1b\x30", 2);
const QByteArray bold("\x1b\x45", 2);
const QByteArray italic("\x1b\x34", 2);
const QByteArray underline("\x1b\x2d\x31", 3);
const QByteArray expanded("\x1b\x0e", 2);
const QByteArray reset("\x1b\x50\x12\x14\x1b\x35\x1b\x46\x1b\x2d\x30", 11);
const QByteArray rowEnd("\r\n", 2);
const QByteArray pageEnd("\x0c", 1);

QByteArray spacingCode(TTamanhoQteLPP lpp) { return lpp == Oito ? eighths : sixths; }

// The model's 10, 12, 17 and 20 cpi; 15 cpi is ESC g, 5 cpi 10 cpi expanded.
QByteArray pitchCode(double cpi)
{
    // Rounding brings a fractional pitch to its case: 17.14 becomes 17. A pitch with no case of
    // its own prints at 10 cpi.
    const int n = int(std::lround(cpi));
    switch (n) {
    case 5: return QByteArray("\x12\x1b\x50\x1b\x0e", 5);
    case 12: return QByteArray("\x12\x1b\x4d", 3);
    case 15: return QByteArray("\x1b\x67", 2);
    case 17: return QByteArray("\x1b\x50\x1b\x0f", 4);
    case 20: return QByteArray("\x1b\x4d\x1b\x0f", 4);
    default: return QByteArray("\x12\x1b\x50", 3);
    }
}

// ESC C n: the form length in lines of the current spacing.
QByteArray pageLength(int lines)
{
    QByteArray b("\x1b\x43", 2);
    b.append(char(std::clamp(lines, 1, 127)));
    return b;
}

QByteArray position(double x, double defaultCpi)
{
    // x counts cells of the page's default pitch, whatever pitch the text itself has. At 10 cpi, x
    // = 50 gives 300, sent low byte first as 44 and 1.
    const int n = std::max(0, int(std::lround(x * 60.0 / defaultCpi)));
    QByteArray b("\x1b\x24", 2);
    b.append(char(n % 256));
    b.append(char(n / 256));
    return b;
}

} // namespace

QByteArray EscpEncoder::encode(const PrintJob& job)
{
    QByteArray out;
    TTamanhoQteLPP current = Seis;
    const PageGeometry* previous = nullptr;
    for (const PrintPage& page : job.pages) {
        const PageGeometry& g = page.geometry();
        const double defaultCpi = pitchCpi(g.fonte);
        if (!previous)
            out += initialise;
        // A page whose geometry changed sets its own form again.
        if (!previous || previous->lpp != g.lpp || previous->linhas != g.linhas) {
            // The spacing goes first, because the printer works out the page length from the
            // spacing in force.
            out += spacingCode(g.lpp);
            out += pageLength(g.linhas);
            current = g.lpp;
        }
        if (!previous || previous->fonte != g.fonte)
            out += pitchCode(defaultCpi);
        previous = &g;

        const QList<int> rows = page.usedRows();
        // Blank rows up to the last used one still send their line end. The form feed skips the
        // rest, and a page without text sends the form feed alone.
        const int last = rows.isEmpty() ? 0 : rows.last();
        for (int r = 1; r <= last; ++r) {
            for (const Fragment& f : page.row(r)) {
                out += position(f.x, defaultCpi);
                out += pitchCode(f.cpi);
                if (f.fontes.has(TFonte::negrito))
                    out += bold;
                if (f.fontes.has(TFonte::italico))
                    out += italic;
                if (f.fontes.has(TFonte::sublinhado))
                    out += underline;
                if (f.expanded)
                    out += expanded;
                out += Pc850::encode(PaperText::of(f.text, job.acentuacao));
                out += reset;
                // The reset leaves the printer at 10 cpi, so the page's own pitch has to be set
                // again.
                out += pitchCode(defaultCpi);
            }
            // The line feed after a row advances by that row's spacing.
            if (page.spacing(r) != current) {
                current = page.spacing(r);
                out += spacingCode(current);
            }
            out += rowEnd;
        }
        out += pageEnd;
    }
    return out;
}

} // namespace korva::print

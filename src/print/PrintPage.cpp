/*
 * Lays texts out on a page measured in cells of its default pitch. place() records each call as a
 * placement, works out the cells it covers, cuts those out of the row's earlier fragments and adds
 * its own, so the later text wins where two overlap. Row heights come from the line spacings kept
 * beside them, and grid() redraws the surviving fragments as plain characters. Fragments point to
 * placements by index, so placements may be appended but not removed or reordered.
 */
#include "print/PrintPage.h"

#include <algorithm>
#include <cmath>

namespace korva::print {

namespace {

// Tolerance for cell arithmetic: widths such as 10/17 are not exact in binary, and without it a
// text ending on a cell's edge could claim or erase the next cell.
constexpr double eps = 1e-9;

// The pitch a font set asks for; with none, the page's default. Where a set
// names several, the narrowest wins.
double textCpi(TFontes f, TFonteTamanhoPadrao fallback)
{
    if (f.has(TFonte::comp20))
        return 20;
    if (f.has(TFonte::comp17))
        return 17;
    if (f.has(TFonte::comp15))
        return 15;
    if (f.has(TFonte::comp12))
        return 12;
    if (f.has(TFonte::normal))
        return 10;
    return pitchCpi(fallback);
}

// Line breaks, tabs and other control characters print as blanks.
QString blanked(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return out;
}

// Whole cells a width touches: 5 characters at 17 cpi on a 10 cpi page are 2.94 cells wide and
// take 3.
int cellsOf(double width) { return static_cast<int>(std::ceil(width - eps)); }

// Takes out of a row's fragments every character that lies, even in part,
// under [from, to).
QList<Fragment> cut(const QList<Fragment>& row, double from, double to)
{
    QList<Fragment> out;
    for (const Fragment& f : row) {
        int n = f.text.size();
        int k = 0;
        // Skips the covered characters and gathers each run between them, so a text hit in its
        // middle splits in two: "ABCDEF" at x 0 cut by [2, 4) leaves "AB" at 0 and "EF" at 4.
        while (k < n) {
            auto hit = [&](int i) {
                double a = f.x + i * f.charWidth, b = a + f.charWidth;
                return a < to - eps && b > from + eps;
            };
            if (hit(k)) {
                ++k;
                continue;
            }
            int start = k;
            while (k < n && !hit(k))
                ++k;
            Fragment part = f;
            // Added to the old value because the fragment may itself be left over from an earlier
            // cut; firstChar always counts from the placement's full text.
            part.firstChar = f.firstChar + start;
            part.text = f.text.mid(start, k - start);
            part.x = f.x + start * f.charWidth;
            out.append(part);
        }
    }
    return out;
}

} // namespace

double pitchCpi(TFonteTamanhoPadrao f)
{
    switch (f) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S15cpp: return 15;
    case S17cpp: return 17;
    case S20cpp: return 20;
    }
    return 10;
}

double lppValue(TTamanhoQteLPP l) { return l == Oito ? 8 : 6; }

PrintPage::PrintPage(int number, const PageGeometry& geometry) : m_number(number), m_geometry(geometry) {}

void PrintPage::retakeGeometry(const PageGeometry& geometry)
{
    // A rejected text is a placement too, so it also fixes the geometry.
    if (m_placements.isEmpty() && m_spacing.isEmpty())
        m_geometry = geometry;
}

QString PrintPage::place(int sequence, int linha, int coluna, const QString& texto, TFontes fontes,
                         Alignment alinhamento, bool allowWide)
{
    Placement p{sequence, linha, coluna, texto, fontes, alinhamento, false, {}};
    // Wide texts may also lie on rows past the form's lines.
    const bool out =
        coluna < 1 || linha < 1 || (!allowWide && (linha > m_geometry.linhas || coluna > m_geometry.colunas));
    if (out) {
        // The rejected text stays on record with its error but gets no fragment, so it neither
        // prints nor erases anything.
        p.skipped = true;
        p.erro = QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(linha).arg(coluna);
        m_placements.append(p);
        return p.erro;
    }
    const int index = m_placements.size();
    m_placements.append(p);

    const QString clean = blanked(texto);
    // An empty text makes no row, so hasContent() is unaffected. A text of blanks goes on and
    // erases what it covers.
    if (clean.isEmpty())
        return {};

    Fragment f;
    f.placement = index;
    f.text = clean;
    f.fontes = fontes;
    f.cpi = textCpi(fontes, m_geometry.fonte);
    // 5 cpi is already the expanded form of 10 cpi.
    f.expanded = fontes.has(TFonte::expandido) && f.cpi != 5;
    // On a 10 cpi page a 20 cpi character is 0.5 cell wide, or 1 when expanded.
    f.charWidth = pitchCpi(m_geometry.fonte) / f.cpi * (f.expanded ? 2 : 1);
    const double width = f.charWidth * clean.size();
    const int cells = cellsOf(width);

    double from, to;
    // Columns count from 1 and x from 0. A left text starts at its column; a right one ends with
    // it, so 3 default characters at column 10 cover [7, 10).
    if (alinhamento == Alignment::Left) {
        f.x = coluna - 1;
        from = f.x;
        to = from + cells;
    } else {
        f.x = coluna - width;
        from = coluna - cells;
        to = coluna;
        // Longer than the room to its left: it starts at the left edge, whole.
        if (f.x < -eps) {
            f.x = 0;
            from = 0;
            to = cells;
        }
    }

    // Cutting comes before appending, or the new text would erase itself. The range is in whole
    // cells, so a narrow text also clears the rest of its last cell, or of its first when
    // right-aligned.
    QList<Fragment> row = cut(m_rows.value(linha), from, to);
    row.append(f);
    std::stable_sort(row.begin(), row.end(), [](const Fragment& a, const Fragment& b) { return a.x < b.x; });
    m_rows[linha] = row;
    return {};
}

void PrintPage::setSpacing(int from, int to, TTamanhoQteLPP lpp)
{
    // Rows outside the page are ignored, and only rows that differ from the page's default are
    // stored; setting the default again removes the entry.
    for (int r = std::max(1, from); r <= std::min(m_geometry.linhas, to); ++r) {
        if (lpp == m_geometry.lpp)
            m_spacing.remove(r);
        else
            m_spacing[r] = lpp;
    }
}

QList<Fragment> PrintPage::row(int linha) const { return m_rows.value(linha); }

bool PrintPage::hasContent() const { return !m_rows.isEmpty(); }

TTamanhoQteLPP PrintPage::spacing(int linha) const { return m_spacing.value(linha, m_geometry.lpp); }

double PrintPage::rowHeight(int linha) const { return 1.0 / lppValue(spacing(linha)); }

double PrintPage::rowTop(int linha) const
{
    double y = 0;
    // Summed row by row since heights may differ: with row 1 at 8 lines per inch and row 2 at 6,
    // row 3 starts at 1/8 + 1/6 inch.
    for (int r = 1; r < linha; ++r)
        y += rowHeight(r);
    return y;
}

QStringList PrintPage::grid() const
{
    struct Drawn {
        int placement;
        int start;
        QString text;
        int linha;
    };
    QList<Drawn> drawn;
    int width = m_geometry.colunas;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        for (const Fragment& f : it.value()) {
            const Placement& p = m_placements.at(f.placement);
            // Blanking keeps the length, so firstChar fits the original text. As in place(), a
            // right text too long for its room starts at the left edge.
            const int origin =
                p.alinhamento == Alignment::Left ? p.coluna - 1 : std::max(0, p.coluna - int(p.texto.size()));
            drawn.append({f.placement, origin + f.firstChar, f.text, it.key()});
            width = std::max(width, origin + f.firstChar + int(f.text.size()));
        }
    }
    // Later texts are drawn over earlier ones.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.placement < b.placement; });

    QStringList rows;
    const int height = m_rows.isEmpty() ? m_geometry.linhas : std::max(m_geometry.linhas, m_rows.lastKey());
    for (int r = 0; r < height; ++r)
        rows.append(QString(width, u' '));
    // Width and height were stretched to hold each fragment, so every replace swaps equal counts
    // and the rows keep one length. place() refuses rows below 1, which keeps the index valid.
    for (const Drawn& d : drawn)
        rows[d.linha - 1].replace(d.start, d.text.size(), d.text);
    return rows;
}

} // namespace korva::print

#pragma once

#include "print/RDprintTypes.h"

#include <QList>
#include <QMap>
#include <QString>

namespace korva::print {

// Geometry a page takes when it begins; later changes wait for the next page.
struct PageGeometry {
    int linhas = 66;
    int colunas = 80;
    TTamanhoQteLPP lpp = Seis;
    TFonteTamanhoPadrao fonte = S10cpp;
    bool operator==(const PageGeometry&) const = default;
};

enum class Alignment { Left, Right };

// One text call as the layout made it (the text kept exactly).
struct Placement {
    int sequence = 0;
    int linha = 0;
    int coluna = 0;
    QString texto;
    TFontes fontes;
    Alignment alinhamento = Alignment::Left;
    bool skipped = false;
    QString erro;
};

// What survives on paper of one placement after later texts overwrote it:
// a run of its characters at a physical position, in default cells from the
// left edge (0-based, fractional for other pitches).
struct Fragment {
    int placement = 0;  // index into PrintPage::placements()
    int firstChar = 0;  // index of text.at(0) in the placement's text
    QString text;       // control characters already blanked
    double x = 0;
    double charWidth = 1;  // in default cells
    double cpi = 10;       // the text's own pitch
    bool expanded = false; // expandido doubling the pitch's width
    TFontes fontes;
};

// Characters per inch of a page's default pitch.
double pitchCpi(TFonteTamanhoPadrao f);
// Lines per inch.
double lppValue(TTamanhoQteLPP l);

// One page of a text job: the placements in call order and, per row, the
// fragments that reach paper.
class PrintPage {
public:
    PrintPage(int number, const PageGeometry& geometry);

    int number() const { return m_number; }
    const PageGeometry& geometry() const { return m_geometry; }
    // A page nothing was placed on yet takes the printer's geometry again.
    void retakeGeometry(const PageGeometry& geometry);

    // Places a text; answers the error text when it is out of bounds
    // (then skipped), or an empty string.
    QString place(int sequence, int linha, int coluna, const QString& texto, TFontes fontes, Alignment alinhamento,
                  bool allowWide);
    // Rows from..to advance at another line spacing.
    void setSpacing(int from, int to, TTamanhoQteLPP lpp);

    const QList<Placement>& placements() const { return m_placements; }
    // Fragments of a row, left to right.
    QList<Fragment> row(int linha) const;
    // Rows holding fragments, ascending.
    QList<int> usedRows() const { return m_rows.keys(); }
    bool hasContent() const;

    TTamanhoQteLPP spacing(int linha) const;
    // Real height of a row in inches, and the distance of its top from the
    // page's top.
    double rowHeight(int linha) const;
    double rowTop(int linha) const;
    // Rows given another spacing, for the transcript.
    const QMap<int, TTamanhoQteLPP>& spacings() const { return m_spacing; }

    // The page as a character grid, one string per row (1..linhas, and
    // further when nothing else fits): each text drawn one character per cell
    // from its start; which characters survive is decided by the physical
    // footprints, as on paper.
    QStringList grid() const;

private:
    int m_number;
    PageGeometry m_geometry;
    QList<Placement> m_placements;
    QMap<int, QList<Fragment>> m_rows;
    QMap<int, TTamanhoQteLPP> m_spacing;
};

} // namespace korva::print

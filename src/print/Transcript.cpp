/*
 * Turns a composed job, or one page of it, into plain text that can be read or compared. The job
 * form writes a heading and then appends the page form for each page in order. A page goes from
 * geometry to changed line spacings, then the text calls, then the character grid under a column
 * ruler. Nothing is modified, and the output depends only on the page or job passed in.
 */
#include "print/Transcript.h"

#include "print/PrintJob.h"

#include <QStringList>

namespace korva::print {

namespace {

// These tables are indexed by the enum values, so their order must follow the enums; an enumerator
// added without a name here would read past the end.
const char* const lppNames[] = {"Seis", "Oito"};
const char* const pitchNames[] = {"S05cpp", "S10cpp", "S12cpp", "S15cpp", "S17cpp", "S20cpp"};
const char* const fontNames[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                 "comp12",  "comp17",  "comp20",     "comp15"};

QString fontsText(TFontes f)
{
    QStringList names;
    // The bound is the length of fontNames; both must grow together when a font is added. No font
    // gives "{}".
    for (int i = 0; i < 9; ++i)
        if (f.has(static_cast<TFonte>(i)))
            names << QString::fromLatin1(fontNames[i]);
    return u'{' + names.join(u',') + u'}';
}

// The exact text, with what cannot be read made visible.
QString quoted(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        // The backslash is escaped too, so a typed backslash and n stays distinct from a real line
        // feed. Other control characters become two hex digits: code 27 gives \x1b.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

QString ruler(int columns)
{
    QString r;
    // Tens show their tens digit, other fives a colon, the rest a dot: 12 columns give
    // "....:....1..". Column 100 shows 0, since only the last digit of 10 is kept.
    for (int i = 1; i <= columns; ++i)
        r += i % 10 == 0 ? QChar(u'0' + (i / 10) % 10) : (i % 5 == 0 ? QChar(u':') : QChar(u'.'));
    return r;
}

} // namespace

QString Transcript::of(const PrintPage& page)
{
    const PageGeometry& g = page.geometry();
    QString out = QStringLiteral("page %1: %2 x %3, %4, %5\n")
                      .arg(page.number())
                      .arg(g.linhas)
                      .arg(g.colunas)
                      .arg(QString::fromLatin1(lppNames[g.lpp]), QString::fromLatin1(pitchNames[g.fonte]));

    const auto& spacings = page.spacings();
    // Joins consecutive rows of equal spacing into one line. Rows 3, 4 and 5 at Oito followed by 6
    // at Seis print as "rows 3-5" and "rows 6-6". The inner loop moves the iterator itself, which
    // is why the for has no step.
    for (auto it = spacings.cbegin(); it != spacings.cend();) {
        int first = it.key(), last = first;
        TTamanhoQteLPP lpp = it.value();
        ++it;
        while (it != spacings.cend() && it.key() == last + 1 && it.value() == lpp) {
            last = it.key();
            ++it;
        }
        out += QStringLiteral("  rows %1-%2 at %3\n").arg(first).arg(last).arg(QString::fromLatin1(lppNames[lpp]));
    }

    for (const Placement& p : page.placements()) {
        // The three strings go in through a single arg call, so a "%1" inside the printed text is
        // kept and not taken as a placeholder.
        out += QStringLiteral("  #%1 r%2 c%3 %4 %5 %6")
                   .arg(p.sequence)
                   .arg(p.linha)
                   .arg(p.coluna)
                   .arg(p.alinhamento == Alignment::Left ? QStringLiteral("left") : QStringLiteral("right"),
                        fontsText(p.fontes), quoted(p.texto));
        if (p.skipped)
            out += QStringLiteral(" skipped: ") + p.erro;
        out += u'\n';
    }

    const QStringList grid = page.grid();
    // Ends as the number of the last row with text: blank rows after it are dropped, blank rows
    // between texts stay. A page with no text prints the ruler alone.
    int last = 0;
    for (int r = 0; r < grid.size(); ++r)
        if (!grid.at(r).trimmed().isEmpty())
            last = r + 1;
    // Five spaces match the four-digit row number and its bar below, so ruler and text columns
    // line up.
    out += QStringLiteral("     ") + ruler(g.colunas) + QStringLiteral("|\n");
    for (int r = 0; r < last; ++r) {
        QString line = grid.at(r);
        while (line.endsWith(u' '))
            line.chop(1);
        out += QStringLiteral("%1|").arg(r + 1, 4) + line + u'\n';
    }
    return out;
}

QString Transcript::of(const PrintJob& job)
{
    QString out = QStringLiteral("job: %1 page(s), %2 copy(ies), %3\n")
                      .arg(job.pages.size())
                      .arg(job.copias)
                      .arg(job.acentuacao == Transliterate ? QStringLiteral("Transliterate") : QStringLiteral("SemAcento"));
    for (const PrintPage& page : job.pages)
        out += of(page);
    return out;
}

} // namespace korva::print

/*
 * Writes a text document as RTF and reads RTF back onto the end of a document. The writer walks
 * the blocks and fragments once, collecting colours on the way, and puts the colour table before
 * the body at the end. The reader makes one pass over the characters with a stack of group states.
 * Text gathers in a buffer until its format changes or a line ends, so a run of equal format goes
 * in with one insert.
 */
#include "ui/FitaRtf.h"

#include <QColor>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace korva::ui {

namespace {

QString escapa(const QString& texto)
{
    QString r;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            r += QLatin1Char('\\') + c;
        else if (u == u'\t')
            r += QStringLiteral("\\tab ");
        else if (u == 0x2028 || u == u'\n')
            r += QStringLiteral("\\line ");
        else if (u < 0x20)
            continue;
        else if (u < 0x80)
            r += c;
        else
            r += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return r;
}

} // namespace

QString FitaParaRtf(const QTextDocument& documento)
{
    QList<QRgb> cores;
    QString corpo;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (b != documento.begin())
            corpo += QStringLiteral("\\par\n");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat fmt = f.charFormat();
            // Text without a foreground brush counts as black and shares the entry of explicit
            // black.
            const QRgb cor = fmt.foreground().style() == Qt::NoBrush ? qRgb(0, 0, 0) : fmt.foreground().color().rgb();
            qsizetype i = cores.indexOf(cor);
            if (i < 0) {
                cores.append(cor);
                i = cores.size() - 1;
            }
            // The first colour found is \cf1, because the table opens with an empty entry 0. The
            // closing space ends the control word, so a text starting with a digit is not read as
            // part of its number.
            corpo += QStringLiteral("\\cf%1%2 ").arg(i + 1).arg(fmt.fontWeight() > QFont::Normal ? "\\b" : "\\b0");
            corpo += escapa(f.text());
        }
    }
    QString tabela = QStringLiteral("{\\colortbl ;");
    for (QRgb c : cores)
        tabela += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
    tabela += QLatin1Char('}');
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}") + tabela +
           QStringLiteral("\n\\f0\\fs16 ") + corpo + QStringLiteral("\n}");
}

void RtfParaFita(const QString& rtf, QTextDocument& documento)
{
    QTextCursor cursor(&documento);
    cursor.movePosition(QTextCursor::End);
    // Read before anything is inserted: a document with text gets a new block first, an empty one
    // uses the block it has and gains no blank line.
    const bool vazio = documento.isEmpty();
    if (!rtf.startsWith(QStringLiteral("{\\rtf"))) {
        if (!vazio)
            cursor.insertBlock();
        cursor.insertText(rtf);
        return;
    }
    if (!vazio)
        cursor.insertBlock();

    // What a group inherits: '{' copies the top of the stack and '}' drops it, so colour, weight,
    // skipping and fallback count set inside a group end with it.
    struct Estado {
        int cor = 0;
        bool negrito = false;
        bool ignora = false;
        int uc = 1;
    };
    QList<Estado> pilha{Estado{}};
    QList<QColor> cores;
    bool lendoCores = false;
    int vermelho = 0, verde = 0, azul = 0;
    int pular = 0; // fallback characters after \uN
    QString pendente;
    QTextCharFormat fmtPendente;
    const auto descarrega = [&] {
        if (!pendente.isEmpty())
            cursor.insertText(pendente, fmtPendente);
        pendente.clear();
    };
    // Every text character passes here, escaped or plain. Pending fallback characters are used up
    // first, then text of skipped groups is dropped, and a change of format flushes the buffer
    // under the old format.
    const auto texto = [&](QChar c) {
        if (pular > 0) {
            --pular;
            return;
        }
        const Estado& e = pilha.last();
        if (e.ignora)
            return;
        QTextCharFormat f;
        // Entry 0 of the table is the automatic colour.
        f.setForeground(e.cor > 0 && e.cor < cores.size() ? cores[e.cor] : QColor(Qt::black));
        f.setFontWeight(e.negrito ? QFont::Bold : QFont::Normal);
        if (f != fmtPendente)
            descarrega();
        fmtPendente = f;
        pendente += c;
    };
    QStringDecoder cp1252("windows-1252");

    const qsizetype n = rtf.size();
    qsizetype i = 0;
    bool inicioDeGrupo = false;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == u'{') {
            pilha.append(pilha.last());
            // Destination words such as fonttbl count only as the first word of a group.
            inicioDeGrupo = true;
            ++i;
            continue;
        }
        if (c == u'}') {
            if (lendoCores)
                lendoCores = false;
            // A surplus '}' leaves the base state in place, since pilha.last() needs an entry.
            if (pilha.size() > 1)
                pilha.removeLast();
            inicioDeGrupo = false;
            pular = 0;
            ++i;
            continue;
        }
        if (c == u'\\' && i + 1 < n) {
            const QChar d = rtf.at(i + 1);
            if (d == u'\\' || d == u'{' || d == u'}') {
                texto(d);
                i += 2;
                inicioDeGrupo = false;
                continue;
            }
            // Two hex digits give one byte: \'e3 is 0xE3, which Windows-1252 reads as ã.
            if (d == u'\'') {
                bool ok = false;
                const int v = rtf.mid(i + 2, 2).toInt(&ok, 16);
                if (ok) {
                    const char b = char(v);
                    const QString s = cp1252.decode(QByteArrayView(&b, 1));
                    for (QChar x : s)
                        texto(x);
                }
                i += 4;
                inicioDeGrupo = false;
                continue;
            }
            if (d == u'*') {
                pilha.last().ignora = true;
                i += 2;
                continue;
            }
            if (!d.isLetter()) {
                // A control symbol: none of these puts text on the tape.
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && rtf.at(j).isLetter() && rtf.at(j).unicode() < 0x80)
                ++j;
            const QString palavra = rtf.mid(i + 1, j - i - 1);
            // In "\cf12 x" the word is cf, the number 12, and the one space after it belongs to
            // the word, so reading goes on at x. The number takes at most ten characters, minus
            // included; one too large for int reads as 0.
            qsizetype k = j;
            if (k < n && rtf.at(k) == u'-')
                ++k;
            while (k < n && k - j < 10 && rtf.at(k).isDigit())
                ++k;
            const bool temNumero = k > j && !(k == j + 1 && rtf.at(j) == u'-');
            const int numero = temNumero ? rtf.mid(j, k - j).toInt() : 0;
            if (k < n && rtf.at(k) == u' ')
                ++k;
            i = k;
            Estado& e = pilha.last();
            if (inicioDeGrupo && (palavra == QLatin1String("fonttbl") || palavra == QLatin1String("stylesheet") ||
                                  palavra == QLatin1String("info") || palavra == QLatin1String("pict")))
                e.ignora = true;
            else if (inicioDeGrupo && palavra == QLatin1String("colortbl")) {
                // The group is also skipped as text; the ';' test further down collects its
                // colours.
                lendoCores = true;
                e.ignora = true;
                vermelho = verde = azul = 0;
            } else if (palavra == QLatin1String("red"))
                vermelho = numero;
            else if (palavra == QLatin1String("green"))
                verde = numero;
            else if (palavra == QLatin1String("blue"))
                azul = numero;
            else if (palavra == QLatin1String("par") || palavra == QLatin1String("line")) {
                // Both words start a block, so a soft line break written as \line comes back as a
                // paragraph.
                if (!e.ignora) {
                    // The buffer goes in first, or its text would land in the new block.
                    descarrega();
                    cursor.insertBlock();
                }
            } else if (palavra == QLatin1String("tab"))
                texto(QLatin1Char('\t'));
            else if (palavra == QLatin1String("cf"))
                e.cor = numero;
            else if (palavra == QLatin1String("b"))
                e.negrito = !temNumero || numero != 0;
            else if (palavra == QLatin1String("plain")) {
                e.negrito = false;
                e.cor = 0;
            } else if (palavra == QLatin1String("uc"))
                e.uc = qBound(0, numero, 10);
            else if (palavra == QLatin1String("u")) {
                texto(QChar(char16_t(numero < 0 ? numero + 65536 : numero)));
                // Set after texto(), which would otherwise swallow the character itself as
                // fallback.
                pular = e.uc;
            }
            inicioDeGrupo = false;
            continue;
        }
        // The bare ';' opening the table adds entry 0, so the first real colour lands at cores[1],
        // where \cf1 looks for it.
        if (lendoCores && c == u';') {
            cores.append(QColor(qBound(0, vermelho, 255), qBound(0, verde, 255), qBound(0, azul, 255)));
            vermelho = verde = azul = 0;
            ++i;
            continue;
        }
        inicioDeGrupo = false;
        // Raw line breaks only lay out the RTF source; \par and \line carry the real ones.
        if (c != u'\r' && c != u'\n')
            texto(c);
        ++i;
    }
    // The last run has no format change or line end after it to flush it.
    descarrega();
}

} // namespace korva::ui

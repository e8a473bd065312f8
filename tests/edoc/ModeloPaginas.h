/*
 * Turns a list of report pages into one stable text and hands it to the golden comparison, so that
 * a layout change shows up as changed lines. modeloPaginas builds the text, expectModeloPaginas
 * checks it against the golden of the given name, and textosDe serves tests that need just the
 * texts under one item name.
 */
#pragma once

// A generated report as a reviewable text: per page, each item's band, name,
// rectangle (mm) and text, in the order placed.

#include "print/PageReport.h"
#include "support/Golden.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace korva::test {

inline QByteArray modeloPaginas(const QList<print::ReportPage>& paginas)
{
    QByteArray saida;
    for (const print::ReportPage& p : paginas) {
        saida += QStringLiteral("-- página %1 (%2 x %3)\n").arg(p.number).arg(p.size.width()).arg(p.size.height()).toUtf8();
        for (const print::PlacedItem& i : p.items) {
            // A kind other than Text, Line or Box prints as "I", so two further kinds would look
            // alike in the golden.
            const char* tipo = i.kind == print::ReportElement::Kind::Text    ? "T"
                               : i.kind == print::ReportElement::Kind::Line  ? "L"
                               : i.kind == print::ReportElement::Kind::Box   ? "B"
                                                                             : "I";
            // One decimal is kept: x = 10.04 prints as 10.0, so a smaller shift may leave the
            // golden unchanged.
            saida += QStringLiteral("%1 %2/%3 @%4,%5 %6x%7")
                         .arg(QLatin1String(tipo), i.band, i.name)
                         .arg(i.rect.x(), 0, 'f', 1)
                         .arg(i.rect.y(), 0, 'f', 1)
                         .arg(i.rect.width(), 0, 'f', 1)
                         .arg(i.rect.height(), 0, 'f', 1)
                         .toUtf8();
            // Line breaks inside a text become a literal \n, which keeps the item on a single
            // line.
            if (i.kind == print::ReportElement::Kind::Text)
                saida += " " + i.text.toUtf8().replace('\n', "\\n");
            saida += '\n';
        }
    }
    return saida;
}

// The texts of the items of that name, page after page.
inline QStringList textosDe(const QList<print::ReportPage>& paginas, const QString& nome)
{
    QStringList r;
    for (const print::ReportPage& p : paginas)
        for (const print::PlacedItem& i : p.items)
            if (i.name == nome)
                r << i.text;
    return r;
}

inline void expectModeloPaginas(const QString& nome, const QList<print::ReportPage>& paginas)
{
    expectGoldenIn(sourceDir() + QStringLiteral("/tests/edoc/golden"), nome, modeloPaginas(paginas));
}

} // namespace korva::test

#pragma once

#include "print/PageReport.h"

#include <QString>

namespace korva::test {

// Generated pages as text for a golden file: every item with its box from
// the page's corner; texts with their font and text, images as set or empty,
// lines and boxes by kind.
inline QString modeloPaginas(const QList<print::ReportPage>& paginas)
{
    using namespace Qt::StringLiterals;
    QString r;
    for (const auto& p : paginas) {
        r += u"page %1 %2x%3\n"_s.arg(p.number).arg(p.size.width()).arg(p.size.height());
        for (const auto& i : p.items) {
            const QString caixa = u"%1,%2 %3x%4"_s.arg(i.rect.x(), 0, 'f', 1)
                                      .arg(i.rect.y(), 0, 'f', 1)
                                      .arg(i.rect.width(), 0, 'f', 1)
                                      .arg(i.rect.height(), 0, 'f', 1);
            switch (i.kind) {
            case print::ReportElement::Kind::Image:
                r += u"  %1 image %2 %3\n"_s.arg(i.name, caixa, i.image.isNull() ? u"empty"_s : u"logo"_s);
                continue;
            case print::ReportElement::Kind::Line:
            case print::ReportElement::Kind::Box:
                r += u"  %1 %2 %3\n"_s.arg(i.name, i.kind == print::ReportElement::Kind::Line ? u"line"_s : u"box"_s,
                                           caixa);
                continue;
            case print::ReportElement::Kind::Text:
                break;
            }
            r += u"  %1 %2 %3pt%4%5%6 \"%7\"\n"_s.arg(i.name, caixa)
                     .arg(i.font.pointSize)
                     .arg(i.font.bold ? u" bold"_s : QString())
                     .arg(i.font.italic ? u" italic"_s : QString())
                     .arg(i.wordWrap ? u" wrap"_s : QString())
                     .arg(i.text);
        }
    }
    return r;
}

} // namespace korva::test

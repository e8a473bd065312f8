#pragma once

// The pieces the centre's CT-e reports share: a page of detail bands only,
// the fonts, field texts and the logo image of a band.

#include "print/PageReport.h"

#include <QString>

namespace korva::cte_relatorio {

// A report of detail rows only (no page header or footer), nothing when empty.
inline void preparaRelatorio(print::PageReport& r, const QString& titulo, db::Dataset* dados, double altura)
{
    r.title = titulo;
    r.printIfEmpty = false;
    r.dataset = dados;
    r.pageHeader.height = 0;
    r.columnHeader.height = 0;
    r.pageFooter.height = 0;
    r.detail.height = altura;
}

inline print::ReportFont fonte(double pontos = 8, bool negrito = false)
{
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// A text showing the row's field of the same name (or of field, when given).
inline print::ReportElement* campo(print::ReportBand& b, const QString& nome, const QRectF& rect,
                                   const print::ReportFont& f = {}, const QString& field = {})
{
    print::ReportElement* e = b.text(nome, rect, QString());
    e->field = field.isEmpty() ? nome : field;
    e->font = f;
    return e;
}

inline print::ReportElement* logotipo(print::ReportBand& b, const QString& nome, const QRectF& rect)
{
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = nome;
    logo.rect = rect;
    return b.add(logo);
}

} // namespace korva::cte_relatorio

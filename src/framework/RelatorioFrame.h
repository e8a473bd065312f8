#pragma once

#include "print/PageReport.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace korva {

// The page frame the report screens share: A4, margins of 10 mm, a header
// with the company logo and the title, a footer with the system's name, the
// print date-time and the page number. Positions are screen pixels
// (print::pixelsToMm), as the report screens place their controls.
class RelatorioFrame {
public:
    virtual ~RelatorioFrame();
    RelatorioFrame(const RelatorioFrame&) = delete;
    RelatorioFrame& operator=(const RelatorioFrame&) = delete;

    print::PageReport Report;
    print::ReportBand& QRBand2; // page header
    print::ReportBand& QRBand4; // page footer
    print::ReportElement* QRImage1;
    print::ReportElement* QRLabel1; // the title, set by the caller
    print::ReportElement* QRShape1;
    print::ReportElement* QRShape2;
    print::ReportElement* QRLabel4;
    print::ReportElement* QRLabel5;
    print::ReportElement* QRSysData1;
    print::ReportElement* QRLabel6;
    print::ReportElement* QRSysData2;

    // Reads the company's logo (LogotipoEmpresa); tests replace it to count.
    std::function<std::optional<QImage>()> Logotipo;

    // The band width in pixels (page width less the margins).
    double LarguraBanda() const;
    // Shows the report in the preview; a report that prints nothing when
    // empty shows nothing then.
    void Visualiza();

    // One listing column: a bold title on the column header, the field's text
    // on the detail band, 10 pixels right of the rightmost control (the first
    // at 1). Past the band's width a portrait page turns landscape and the
    // footer's date and page move right; a column that still does not fit is
    // left out. Answers whether it was placed.
    bool AdicionaColuna(const QString& titulo, double largura, const QString& campo, Qt::Alignment alinhamentoTitulo,
                        Qt::Alignment alinhamento, const print::ReportFont& fonte = {});

protected:
    struct Diferencas {
        bool imprimeVazio;
        QString titulo;
        QString sistema;
        bool paginaDireita;
    };
    explicit RelatorioFrame(const Diferencas& d);
    // The logo, once per report: the image's tag marks it as read; a failure
    // keeps the design picture.
    void CarregaLogotipo();

};

} // namespace korva

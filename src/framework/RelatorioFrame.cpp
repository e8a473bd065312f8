/*
 * Builds the fixed parts of a report page and lets listing screens add columns to it. The
 * constructor fills the header and footer bands of Report and keeps pointers to their elements;
 * AdicionaColuna later appends a title and a field text to the column header and detail bands, and
 * moves footer elements through those pointers when the page turns. CarregaLogotipo swaps in the
 * logo image, and Visualiza hands the finished Report to a preview. Layout is computed in pixels
 * and stored in millimetres.
 */
#include "framework/RelatorioFrame.h"

#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "framework/U_Preview.h"

namespace korva {

namespace {

QRectF px(double left, double top, double width, double height)
{
    return {print::pixelsToMm(left), print::pixelsToMm(top), print::pixelsToMm(width), print::pixelsToMm(height)};
}

} // namespace

// The band references bind to members of Report, which must therefore stay declared before them.
RelatorioFrame::RelatorioFrame(const Diferencas& d)
    : QRBand2(Report.pageHeader), QRBand4(Report.pageFooter), Logotipo([] { return LogotipoEmpresa(); })
{
    using print::ReportElement;
    Report.printIfEmpty = d.imprimeVazio;
    Report.title = d.titulo;
    const double largura = LarguraBanda();

    QRBand2.name = QStringLiteral("QRBand2");
    QRBand2.height = print::pixelsToMm(64);
    ReportElement image;
    image.kind = ReportElement::Kind::Image;
    image.name = QStringLiteral("QRImage1");
    image.rect = px(0, 2, 150, 56);
    QRImage1 = QRBand2.add(image);
    print::ReportFont titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    QRLabel1 = QRBand2.text(QStringLiteral("QRLabel1"), px(160, 16, largura - 160, 28), QStringLiteral("Título do Relatório"),
                            titulo, Qt::AlignRight | Qt::AlignVCenter);
    QRShape1 = QRBand2.line(QStringLiteral("QRShape1"), px(0, 62, largura, 0));

    QRBand4.name = QStringLiteral("QRBand4");
    QRBand4.height = print::pixelsToMm(26);
    QRShape2 = QRBand4.line(QStringLiteral("QRShape2"), px(0, 1, largura, 0));
    QRLabel4 = QRBand4.text(QStringLiteral("QRLabel4"), px(1, 5, 250, 17), d.sistema);
    QRLabel5 = QRBand4.text(QStringLiteral("QRLabel5"), px(330, 5, 50, 17), QStringLiteral("Emissão:"));
    QRSysData1 = QRBand4.text(QStringLiteral("QRSysData1"), px(382, 5, 140, 17), {});
    QRSysData1->sys = print::SysValue::PrintDateTime;
    QRLabel6 = QRBand4.text(QStringLiteral("QRLabel6"), px(560, 5, 50, 17), QStringLiteral("Página:"));
    QRSysData2 = QRBand4.text(QStringLiteral("QRSysData2"), px(612, 5, 100, 17), {}, {},
                              (d.paginaDireita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QRSysData2->sys = print::SysValue::PageNumber;
}

RelatorioFrame::~RelatorioFrame() = default;

double RelatorioFrame::LarguraBanda() const { return print::mmToPixels(Report.bandWidth()); }

void RelatorioFrame::CarregaLogotipo()
{
    if (!QRImage1->enabled || QRImage1->tag != 0)
        return;
    // Marked before reading, so a logo that is missing or fails is not looked for again.
    QRImage1->tag = 1;
    try {
        // An empty Logotipo or an empty result leaves the present picture in place.
        if (const std::optional<QImage> logo = Logotipo ? Logotipo() : std::nullopt)
            QRImage1->image = *logo;
    } catch (...) {
        // A missing logo never stops a report.
    }
}

bool RelatorioFrame::AdicionaColuna(const QString& titulo, double largura, const QString& campo,
                                    Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamento,
                                    const print::ReportFont& fonte)
{
    print::ReportBand& cabecalho = Report.columnHeader;
    print::ReportBand& detalhe = Report.detail;
    auto esquerda = [](const print::ReportBand& band) {
        const double direita = print::mmToPixels(band.rightmost());
        return band.elements().empty() ? 1.0 : direita + 10;
    };
    // Measured on the column header alone and used for both bands, which keeps title and value
    // aligned. Widths 100 and 50 on an empty band give lefts 1 and 111.
    const double left = esquerda(cabecalho);
    print::ReportFont negrito = fonte;
    negrito.bold = true;
    print::ReportElement* label = cabecalho.text(
        QStringLiteral("QRLabel_") + campo, px(left, 1, largura, print::mmToPixels(cabecalho.height) - 2), titulo, negrito,
        (alinhamentoTitulo & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    print::ReportElement* texto = detalhe.text(QStringLiteral("QRDBText_") + campo,
                                              px(left, 1, largura, print::mmToPixels(detalhe.height) - 2), {}, fonte,
                                              (alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    texto->field = campo;
    const double direita = left + largura;
    // Happens at most once, since the page is no longer portrait afterwards; the date then goes
    // from 382 to 710 and the page number from 612 to 940.
    if (direita > LarguraBanda() && Report.orientation == print::Orientation::Portrait) {
        Report.orientation = print::Orientation::Landscape;
        for (print::ReportElement* e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
            e->rect.translate(print::pixelsToMm(328), 0);
    }
    // LarguraBanda is asked again because the turn above changes its answer. Both elements are
    // removed together so that the next column starts from the last one that fitted.
    if (direita > LarguraBanda()) {
        cabecalho.remove(label);
        detalhe.remove(texto);
        return false;
    }
    return true;
}

void RelatorioFrame::Visualiza()
{
    // A missing, closed or empty dataset all count as empty; printIfEmpty then decides whether the
    // preview opens.
    const bool vazio = !Report.dataset || !Report.dataset->active() || Report.dataset->isEmpty();
    if (vazio && !Report.printIfEmpty)
        return;
    TF_Preview preview;
    preview.Execute(Report);
}

} // namespace korva

/*
 * Brings a title to the screen, the printer, a PDF or an image. Visualizar, Imprimir and GerarPDF
 * start from BoletoPreenchido, which picks the form by bank code and has it filled; the two image
 * methods use the default form for every bank. A form must be filled before its pages are
 * generated.
 */
#include "banking/engine/TBoleto.h"
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA_Tela.h"
#include "core/U_KORVA_Texto.h"
#include "framework/U_Preview.h"
#include "print/ReportPainter.h"
#include "print/ReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <memory>
#include <stdexcept>

namespace korva {

std::unique_ptr<TBoleto> BoletoPreenchido(TgbTitulo& t)
{
    const QString banco = t.Cedente.ContaBancaria.Banco.Codigo();
    // Only unregistered titles of this bank take the special form; its registered ones fall
    // through to the default at the end.
    if (banco == u"399" && t.CobrancaRegistrada == 0) {
        auto b = std::make_unique<TBoletoSemRegistro>();
        t.PrepararBoletoSemRegistro(*b);
        return b;
    }
    if (banco == u"104") {
        auto b = std::make_unique<TBoleto104>();
        t.PrepararBoleto104(*b);
        return b;
    }
    if (banco == u"021") {
        auto b = std::make_unique<TBoleto021>();
        t.PrepararBoleto021(*b);
        return b;
    }
    auto b = std::make_unique<TBoleto>();
    t.PrepararBoleto(*b);
    return b;
}


void TgbTitulo::PrepararBoleto(TBoleto& ABoleto) { PreencherBoletoLayout(*this, ABoleto); }
void TgbTitulo::PrepararBoleto104(TBoleto104& ABoleto) { PreencherBoletoLayout(*this, ABoleto); }
void TgbTitulo::PrepararBoleto021(TBoleto021& ABoleto) { PreencherBoletoLayout(*this, ABoleto); }
void TgbTitulo::PrepararBoletoSemRegistro(TBoletoSemRegistro& ABoleto) { PreencherBoletoLayout(*this, ABoleto); }

void TgbTitulo::Visualizar()
{
    auto b = BoletoPreenchido(*this);
    TF_Preview preview;
    preview.Execute(*b);
}

void TgbTitulo::Imprimir()
{
    auto b = BoletoPreenchido(*this);
    print::ReportPrinter::instance().print(b->generate(), b->title, 1);
}

QString PastaBoletos() { return PastaPrivada(); }

// 05/03/2024 14:07:09 contributes 05032024140709. The name changes with the clock, to the second,
// so two calls may give different names.
QString TgbTitulo::NomeArquivoPDF() const
{
    const QString agora = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(gbAgora(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QString digitos;
    for (QChar c : agora)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return QStringLiteral("Tit") + NossoNumero + NumeroDocumento + digitos + QStringLiteral(".pdf");
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    (void)OrigemGeracao; // the PDF is painted directly: no PDF printer to choose
    // Refused before a form is filled or a file written.
    if (Operacao.isEmpty())
        throw std::invalid_argument("GerarPDF: operação vazia");
    // A "/" of a document number would make a folder of the name.
    const QString arquivo = PastaBoletos() + NomeArquivoValido(NomeArquivoPDF());
    auto b = BoletoPreenchido(*this);
    // Happens after the filling, so if that raises, the caller's lines are still intact.
    MensagemInstrucao.clear();
    MensagemInstrucao += b->txtInstrucoes;
    const QList<print::ReportPage> paginas = b->generate();
    print::ReportPainter::toPdf(paginas, arquivo, b->title);
    // Only the first letter counts, and it must be a capital. With other texts the PDF is written
    // and nothing more happens. Printing reuses the pages painted into the PDF.
    if (Operacao.startsWith(u'I'))
        print::ReportPrinter::instance().print(paginas, b->title, 1);
    else if (Operacao.startsWith(u'V')) {
        TF_Preview preview;
        preview.Execute(*b);
    }
    return arquivo;
}

QImage TgbTitulo::ImagemBoleto()
{
    TBoleto b;
    PrepararBoleto(b);
    const QList<print::ReportPage> paginas = b.generate();
    // No pages give a null image.
    if (paginas.isEmpty())
        return {};
    return print::ReportPainter::image(paginas.first(), 96).convertToFormat(QImage::Format_Mono);
}

QImage TgbTitulo::ImagemFichaCompensacao()
{
    const QImage boleto = ImagemBoleto();
    const int h = boleto.height();
    const int w = boleto.width();
    // A new QImage has undefined pixels, hence the white fill before drawing.
    QImage ficha(w, h - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    QPainter p(&ficha);
    // The offsets are pixels of the 96 dpi page, so they hold only while ImagemBoleto keeps that
    // resolution. On a page of 794 by 1123, the 727 by 403 area starting at (35, 720) is stretched
    // to 794 by 404.
    p.drawImage(QRect(0, 0, w, h - 719), boleto, QRect(35, 720, 762 - 35, h - 720));
    p.end();
    return ficha;
}

} // namespace korva

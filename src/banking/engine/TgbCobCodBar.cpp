/*
 * Turns the digits in Codigo into the typed line and into a bar image. Imagem draws the pattern
 * that GetPadraoBarras builds, while LinhaDigitavel works apart from both. Nothing is cached, so a
 * change to Codigo shows at the next call.
 */
#include "banking/engine/TgbCobCodBar.h"

#include "banking/engine/gbCobranca.h"
#include "banking/engine/gbCodigoBarras.h"

namespace korva {

namespace {

constexpr int AlturaBarras = 50;

} // namespace

QString TgbCobCodBar::LinhaDigitavel() const
{
    char16_t linha[TamanhoLinhaDigitavel];
    if (LinhaDigitavelEm(Codigo, linha))
        return QStringView(linha, TamanhoLinhaDigitavel).toString();
    // A code of another length takes its fixed positions all the same.
    const QString grupo1 = Codigo.mid(0, 4) + Codigo.mid(19, 5);
    // Counting from 0, a 44-digit code gives 0-3 with 19-23, then 24-33 and 34-43; digit 4 and
    // digits 5-18 close the line. mid() clips at the end, so a short code yields shorter groups
    // instead of failing.
    const QString grupo2 = Codigo.mid(24, 10);
    const QString grupo3 = Codigo.mid(34, 10);
    const QString campo1 = grupo1 + CalcularModulo10(grupo1);
    const QString campo2 = grupo2 + CalcularModulo10(grupo2);
    const QString campo3 = grupo3 + CalcularModulo10(grupo3);
    return campo1.left(5) + u'.' + campo1.mid(5) + u' ' + campo2.left(5) + u'.' + campo2.mid(5) + u' '
           + campo3.left(5) + u'.' + campo3.mid(5) + u' ' + Codigo.mid(4, 1) + u' ' + Codigo.mid(5, 14);
}

QString TgbCobCodBar::GetPadraoBarras() const
{
    static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    QString digitos = Codigo;
    for (QChar c : digitos)
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");
    // Digits are encoded in pairs, so an odd count gets a leading zero: "123" becomes "0123".
    if (digitos.size() % 2 != 0)
        digitos.prepend(u'0');
    QString r = QStringLiteral("0000");
    r.reserve(4 + digitos.size() * 5 + 3);
    // The first digit of a pair sets the bars and the second the spaces between them. For "12",
    // bars 10001 and spaces 01001 interleave to 1001000011.
    for (qsizetype i = 0; i < digitos.size(); i += 2) {
        const char* barras = padroes[digitos.at(i).unicode() - u'0'];
        const char* espacos = padroes[digitos.at(i + 1).unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            r.append(QLatin1Char(barras[k]));
            r.append(QLatin1Char(espacos[k]));
        }
    }
    r.append(u"100");
    return r;
}

QImage TgbCobCodBar::Imagem() const
{
    const QString padrao = GetPadraoBarras();
    if (padrao == u"Erro")
        return {};
    // Each digit has two wide and three narrow elements, 9 pixels, so 44 digits give 4 + 396 + 5 =
    // 405.
    int largura = 0;
    for (QChar c : padrao)
        largura += c == u'1' ? 3 : 1;
    QImage imagem(largura, AlturaBarras, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    int x = 0;
    // The four start elements and the ten of each pair are even counts, so every pair and the stop
    // begin on a bar.
    bool barra = true;
    for (QChar c : padrao) {
        const int w = c == u'1' ? 3 : 1;
        if (barra)
            for (int y = 0; y < AlturaBarras; ++y) {
                auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                for (int k = 0; k < w; ++k)
                    linha[x + k] = qRgb(0, 0, 0);
            }
        x += w;
        barra = !barra;
    }
    return imagem;
}

} // namespace korva

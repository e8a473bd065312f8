/*
 * Formats numbers and dates with fixed patterns and locale-free calls; the three date functions
 * share dataHora, which turns an invalid moment into empty text.
 */
#include "net/FormatosJson.h"

#include <cmath>

namespace korva::net {

namespace {

// QDateTime::toString with a pattern reads no locale for digits.
QString dataHora(const QDateTime& momento, const char* formato)
{
    return momento.isValid() ? momento.toString(QLatin1String(formato)) : QString();
}

} // namespace

QString numeroRegional(double valor)
{
    // QString::number is locale-free; -0 is written 0, as the regional format has it.
    QString texto = QString::number(valor == 0 ? 0.0 : valor, 'g', 15);
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives 0,3. From 1e15 up the text takes an
    // exponent, as in 1e+15.
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

QString virgulaParaPonto(QString texto)
{
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto;
}

QString dataHoraJson(const QDateTime& momento) { return dataHora(momento, "yyyy-MM-dd HH:mm:ss"); }

QString dataHoraLocalZ(const QDateTime& momento) { return dataHora(momento, "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"); }

QString dataHoraComFuso(const QDateTime& momento)
{
    if (!momento.isValid())
        return {};
    // The sign is split off first so the division works on a positive number: -12600 seconds is
    // 210 minutes, written -03:30.
    const int segundos = momento.offsetFromUtc();
    QString fuso = QStringLiteral("Z");
    if (segundos != 0) {
        const int minutos = std::abs(segundos) / 60;
        fuso = QStringLiteral("%1%2:%3")
                   .arg(segundos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                   .arg(minutos % 60, 2, 10, QLatin1Char('0'));
    }
    return dataHora(momento, "yyyy-MM-dd'T'HH:mm:ss.zzz") + fuso;
}

} // namespace korva::net

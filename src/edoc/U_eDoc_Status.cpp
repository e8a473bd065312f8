#include "edoc/U_eDoc_Status.h"

namespace korva {

namespace {

// A value between two markers: every "|" and ";" a blank, trimmed.
QString valor(QString texto)
{
    texto.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return texto.trimmed();
}

// The text up to the first marker; none when the marker is missing.
QString ate(const QString& texto, const QString& marcador)
{
    const qsizetype p = texto.indexOf(marcador);
    return p < 0 ? QString() : texto.left(p);
}

// The text after the first marker and the skip characters that follow it;
// a missing marker counts as standing just before the text, as the reply's
// position arithmetic (position 0) has it.
QString apos(const QString& texto, const QString& marcador, qsizetype pular)
{
    const qsizetype inicio = qMax<qsizetype>(texto.indexOf(marcador), -1) + marcador.size() + pular;
    return inicio >= texto.size() ? QString() : texto.mid(inicio);
}

} // namespace

void ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe& result)
{
    QString texto = retorno;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto = texto.trimmed();

    texto = apos(texto, QStringLiteral("AMBIENTE="), 0);
    result.Ambiente = valor(ate(texto, QStringLiteral("MODOATUAL")));

    texto = apos(texto, QStringLiteral("MODOATUAL="), 0);
    const QString modo = valor(ate(texto, QStringLiteral("SCAN=")));
    if (modo == QLatin1String("Normal"))
        result.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        result.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        result.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        result.Modo = 3;
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("EPEC"))
        result.Modo = 4;
    else if (modo == QLatin1String("SVCRS"))
        result.Modo = 5;

    // The thirteen characters after each marker are the label's caption.
    texto = apos(texto, QStringLiteral("SCAN="), 13);
    result.SitScan = valor(ate(texto, QStringLiteral("NORMAL=")));
    texto = apos(texto, QStringLiteral("NORMAL="), 13);
    result.SitSefaz = valor(ate(texto, QStringLiteral("[Estatística]")));
}

} // namespace korva

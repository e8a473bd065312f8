/*
 * Turns the manager's plain-text status and configuration replies into structures, list positions
 * and messages, without touching screen or network. The status readers go through the text from
 * left to right: one helper drops everything up to a marker, another takes what stands before the
 * next, and a third cleans the value. Markers must therefore be looked for in the order AMBIENTE,
 * MODOATUAL, SCAN, NORMAL, [Estatística]. A missing end marker gives an empty value, not an error.
 * The mode word found this way is then turned into a position, which must agree with the order of
 * the screen's lists.
 */
#include "edoc/U_eDoc_Status.h"

#include <QStringList>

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
    // Marker found at 20, "NORMAL=" with 4 to skip: 20 + 7 + 4 starts at 31. When it is missing
    // the sum starts from -1, so 10 characters are dropped. A start past the end gives an empty
    // text.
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

namespace {

// Steps shared by the three status readers: the environment, then the text
// after "MODOATUAL=".
QString ambienteEModo(const QString& retorno, TStatusServico& s)
{
    // Line breaks become blanks first, so a value at the end of a line comes out trimmed.
    QString texto = retorno;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto = texto.trimmed();
    texto = apos(texto, QStringLiteral("AMBIENTE="), 0);
    s.ambiente = valor(ate(texto, QStringLiteral("MODOATUAL")));
    return apos(texto, QStringLiteral("MODOATUAL="), 0);
}

// Reads the two service situations from the text after the mode. MDF-e passes comScan as false and
// goes straight to "NORMAL="; the search is case-sensitive, so the mode word "Normal" is not taken
// for that marker.
void scanESefaz(QString texto, TStatusServico& s, bool comScan)
{
    if (comScan) {
        texto = apos(texto, QStringLiteral("SCAN="), 4);
        s.scan = valor(ate(texto, QStringLiteral("NORMAL=")));
    }
    texto = apos(texto, QStringLiteral("NORMAL="), 4);
    s.sefaz = valor(ate(texto, QStringLiteral("[Estatística]")));
}

} // namespace

// Here the mode is whatever stands before "SCAN="; without that marker it is empty, and
// IndiceModoNFe answers -1.
TStatusServico LeStatusNFe(const QString& retorno)
{
    TStatusServico s;
    const QString texto = ambienteEModo(retorno, s);
    s.modo = valor(ate(texto, QStringLiteral("SCAN=")));
    scanESefaz(texto, s, true);
    return s;
}

// Recognises the mode by its first ten characters and cuts it to the known word's length, so it
// does not depend on "SCAN=" following. "SVCRS|SCAN=" gives "SVCRS"; an unknown word falls back to
// the NF-e rule.
TStatusServico LeStatusCTe(const QString& retorno)
{
    TStatusServico s;
    const QString texto = ambienteEModo(retorno, s);
    const QString inicio = texto.left(10).toUpper();
    if (inicio.contains(QStringLiteral("NORMAL")))
        s.modo = texto.left(6).trimmed();
    else if (inicio.contains(QStringLiteral("FSDA")))
        s.modo = texto.left(4).trimmed();
    else if (inicio.contains(QStringLiteral("SVCRS")) || inicio.contains(QStringLiteral("SVCSP")))
        s.modo = texto.left(5).trimmed();
    else
        s.modo = valor(ate(texto, QStringLiteral("SCAN=")));
    scanESefaz(texto, s, true);
    return s;
}

TStatusServico LeStatusMDFe(const QString& retorno)
{
    TStatusServico s;
    const QString texto = ambienteEModo(retorno, s);
    // Six characters hold "Normal" and twelve hold "CONTINGENCIA"; what follows the word in the
    // reply is left out.
    s.modo = (texto.left(10).toUpper().contains(QStringLiteral("NORMAL")) ? texto.left(6) : texto.left(12)).trimmed();
    scanESefaz(texto, s, false);
    return s;
}

// Position of a manager's mode word in the list built by carregarModosNFe. Both SVC words share
// position 2, because that list holds only one of them; -1 means unknown.
int IndiceModoNFe(const QString& modo)
{
    if (modo == QLatin1String("Normal"))
        return 0;
    if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        return 1;
    if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS"))
        return 2;
    if (modo == QLatin1String("EPEC"))
        return 3;
    return -1;
}

// The same for the CT-e list, where each SVC has its own position.
int IndiceModoCTe(const QString& modo)
{
    if (modo == QLatin1String("Normal"))
        return 0;
    if (modo == QLatin1String("FSDA"))
        return 1;
    if (modo == QLatin1String("SVCRS"))
        return 2;
    if (modo == QLatin1String("SVCSP"))
        return 3;
    return -1;
}

QString TextoCertificadoVencido(const QString& retorno)
{
    const qsizetype p = retorno.indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"), 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    // 43 characters take the 22 of the phrase and 21 more, room for the date that follows; a
    // shorter reply gives what there is.
    return QStringLiteral("Atenção! ") + retorno.mid(p, 43);
}

// Finds "name=value" among the reply's lines, ignoring case and blanks around the name. The first
// match wins, and only the first "=" separates, so a value may contain others. A line starting
// with "=" has no name and is skipped.
QString ValorConfiguracao(const QString& retorno, const QString& nome)
{
    QString texto = retorno;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

// Drops the first field of the reply to a mode change; without a delimiter the whole text is used.
QString TextoRetornoModo(const QString& retorno, const QString& delimitador)
{
    const qsizetype p = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    return (p < 0 ? retorno : retorno.mid(p + delimitador.size())).trimmed();
}

// Only FSDA in the configuration counts as contingency; the SVC modes come back as "NORMAL". The
// environment is written only in the contingency case, as the single character after "AMBIENTE=",
// and the pointer may be null.
QString ModoConfiguracaoCTe(const QString& retorno, QString* ambiente)
{
    if (!retorno.toUpper().contains(QStringLiteral("MODOOPERACAO=FSDA")))
        return QStringLiteral("NORMAL");
    if (ambiente) {
        const qsizetype p = retorno.indexOf(QStringLiteral("AMBIENTE="));
        *ambiente = p < 0 ? QString() : retorno.mid(p + 9, 1);
    }
    return QStringLiteral("CONTINGENCIA");
}

} // namespace korva

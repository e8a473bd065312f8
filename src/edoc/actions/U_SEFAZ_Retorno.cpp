// The readers of the document manager's XML replies (taxpayer registry and
// tax status): outside input, kept in a unit of their own for the fuzzers.
#include "edoc/actions/U_SEFAZ.h"

#include <QHash>
#include <QRegularExpression>

namespace korva {

// A plain text search, not an XML parser: the tag must appear exactly as "<IE>", without
// attributes or prefix, and the first occurrence counts. To read one element of a list, the caller
// must cut that element out first.
QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML)
{
    const QString abre = QLatin1Char('<') + sTag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + sTag + QLatin1Char('>');
    const qsizetype i = sXML.indexOf(abre);
    const qsizetype f = sXML.indexOf(fecha);
    if (i < 0 || f < 0)
        return {};
    const qsizetype inicio = i + abre.size();
    // "<IE></IE>" gives start 4 and end 4, hence empty; a closing tag placed before the opening
    // one gives empty as well.
    return f > inicio ? sXML.mid(inicio, f - inicio) : QString();
}

QString TF_SEFAZ::DecodificaHTML(const QString& texto)
{
    static const QHash<QString, QChar> nomes = {
        {QStringLiteral("amp"), u'&'},    {QStringLiteral("lt"), u'<'},      {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},   {QStringLiteral("apos"), u'\''},   {QStringLiteral("nbsp"), QChar(0xA0)},
        {QStringLiteral("aacute"), u'á'}, {QStringLiteral("Aacute"), u'Á'},  {QStringLiteral("eacute"), u'é'},
        {QStringLiteral("Eacute"), u'É'}, {QStringLiteral("iacute"), u'í'},  {QStringLiteral("Iacute"), u'Í'},
        {QStringLiteral("oacute"), u'ó'}, {QStringLiteral("Oacute"), u'Ó'},  {QStringLiteral("uacute"), u'ú'},
        {QStringLiteral("Uacute"), u'Ú'}, {QStringLiteral("atilde"), u'ã'},  {QStringLiteral("Atilde"), u'Ã'},
        {QStringLiteral("otilde"), u'õ'}, {QStringLiteral("Otilde"), u'Õ'},  {QStringLiteral("acirc"), u'â'},
        {QStringLiteral("Acirc"), u'Â'},  {QStringLiteral("ecirc"), u'ê'},   {QStringLiteral("Ecirc"), u'Ê'},
        {QStringLiteral("ocirc"), u'ô'},  {QStringLiteral("Ocirc"), u'Ô'},   {QStringLiteral("agrave"), u'à'},
        {QStringLiteral("Agrave"), u'À'}, {QStringLiteral("ccedil"), u'ç'},  {QStringLiteral("Ccedil"), u'Ç'},
        {QStringLiteral("uuml"), u'ü'},   {QStringLiteral("Uuml"), u'Ü'},    {QStringLiteral("ordm"), u'º'},
        {QStringLiteral("ordf"), u'ª'},   {QStringLiteral("deg"), u'°'},
    };
    // The length limits keep toUInt from overflowing: at most 9999999 in decimal or FFFFFF in
    // hexadecimal.
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    qsizetype pos = 0;
    auto it = ref.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        out += texto.mid(pos, m.capturedStart() - pos);
        const QString nome = m.captured(1);
        // Starts as the reference itself, so an unknown name such as "&foo;" or an invalid number
        // stays in the text as written.
        QString troca = m.captured(0);
        if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            // "&#xE7;" is read in base 16 from after the "x" as 231, "ç"; "&#231;" gives the same
            // in base 10.
            const bool hex = nome.size() > 1 && (nome.at(1) == u'x' || nome.at(1) == u'X');
            const uint cp = (hex ? nome.mid(2) : nome.mid(1)).toUInt(&ok, hex ? 16 : 10);
            // Zero, surrogates and values above 0x10FFFF are not characters.
            if (ok && cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
                const char32_t c = cp;
                troca = QString::fromUcs4(&c, 1);
            }
        } else if (nomes.contains(nome)) {
            troca = nomes.value(nome);
        }
        out += troca;
        pos = m.capturedEnd();
    }
    // Decoded text is not scanned again: "&amp;lt;" becomes "&lt;", not "<".
    out += texto.mid(pos);
    return out;
}

} // namespace korva

/*
 * Expands a secret into the spellings it can take in a URL, a JSON string or base64, and replaces
 * those spellings in a text by a mask. maskSecrets collects the forms of all the given secrets
 * through secretForms, orders them by length and substitutes them one after another.
 */
#include "net/Segredos.h"

#include <QByteArray>
#include <QUrl>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace korva::net {

namespace {

QString jsonInside(const QString& s, bool ascii)
{
    // dump() puts quotes around the string, so the first and last characters are cut off. The
    // replace handler substitutes invalid UTF-8 where dump() would otherwise throw.
    const std::string d = nlohmann::json(s.toStdString()).dump(-1, ' ', ascii, nlohmann::json::error_handler_t::replace);
    return QString::fromStdString(d.substr(1, d.size() - 2));
}

} // namespace

QStringList secretForms(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    const QByteArray utf8 = secret.toUtf8();
    QStringList forms{secret};
    const QString pct = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    forms << pct << pct.toLower() << QString(pct).replace(QStringLiteral("%20"), QStringLiteral("+"));
    // Here '~' is forced to "%7E", which the plain call above leaves as it is.
    forms << QString::fromLatin1(QUrl::toPercentEncoding(secret, {}, "~"));
    const QString json = jsonInside(secret, false);
    forms << json << jsonInside(secret, true) << QString(json).replace(u'/', QStringLiteral("\\/"));
    for (const auto opt : {QByteArray::Base64Encoding, QByteArray::Base64UrlEncoding}) {
        forms << QString::fromLatin1(utf8.toBase64(opt));
        forms << QString::fromLatin1(utf8.toBase64(opt | QByteArray::OmitTrailingEquals));
    }
    forms.removeDuplicates();
    return forms;
}

QString maskSecrets(QString text, const QStringList& secrets, const QString& mask)
{
    QStringList forms;
    for (const QString& s : secrets)
        forms << secretForms(s);
    std::sort(forms.begin(), forms.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& f : forms)
        if (!f.isEmpty())
            text.replace(f, mask);
    return text;
}

} // namespace korva::net

/*
 * Reads the installation's printer settings from an INI file and turns port entries into sinks.
 * The lookups share exactValue(), which opens the file anew, so the object holds nothing but the
 * path. A missing or malformed entry gives an empty result, not an error; the caller decides what
 * that means.
 */
#include "print/PrinterSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace korva::print {

namespace {

// The value of a key that equals name exactly. The name never reaches
// QSettings as a key: "a/b" or "../x" would be read as groups.
std::optional<QString> exactValue(const QString& path, const QString& group, const QString& name)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys)
        if (key == name)
            return settings.value(key).toString().trimmed();
    return std::nullopt;
}

} // namespace

QString PrinterSettings::defaultPath()
{
    const QString env = qEnvironmentVariable("KORVA_CONFIG");
    // A variable set to nothing counts as not set.
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/korva/korva.ini");
}

PrinterSettings::PrinterSettings(const QString& path) : m_path(path) {}

std::optional<PrinterSettings::Sink> PrinterSettings::port(const QString& name) const
{
    const std::optional<QString> value = exactValue(m_path, QStringLiteral("impressoras"), name);
    if (!value)
        return std::nullopt;
    // Splits at the first colon, so a target may contain more: "arquivo:/tmp/a:b" gives
    // "/tmp/a:b". No colon, or one with nothing before it, means no sink.
    const qsizetype colon = value->indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    // The kind is read in either case; the target keeps its own, as paths and queue names may
    // depend on it.
    const QString kind = value->left(colon).trimmed().toLower();
    const QString target = value->mid(colon + 1).trimmed();
    if (target.isEmpty())
        return std::nullopt;
    if (kind == u"fila")
        return Sink{Kind::Queue, target};
    if (kind == u"dispositivo")
        return Sink{Kind::Device, target};
    if (kind == u"arquivo")
        return Sink{Kind::File, target};
    if (kind == u"pdf")
        return Sink{Kind::Pdf, target};
    return std::nullopt;
}

bool PrinterSettings::takesEscp(const QString& queue) const
{
    const std::optional<QString> value = exactValue(m_path, QStringLiteral("filas"), queue);
    // An unlisted queue or any other value answers false.
    return value && value->toLower() == u"escp";
}

QString PrinterSettings::defaultPdf() const
{
    return exactValue(m_path, QStringLiteral("impressao"), QStringLiteral("arquivo_pdf")).value_or(QString());
}

} // namespace korva::print

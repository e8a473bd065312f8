/*
 * Checks the layout names given for the demo and stores them in the configuration table.
 * checkDemoLayouts judges the spelling alone and needs neither module nor database; setDemoLayouts
 * then looks each name up in the module and updates the table once all the given names were found.
 */
#include "host/DemoLayouts.h"

#include <QRegularExpression>
#include <exception>

namespace korva::host {

namespace {

// The anchors make the whole name match, in either the underscore or the mixed-case form; the bare
// prefix is refused, since at least one character must follow it.
const QRegularExpression& certificatePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^ex_(impressao_certificado_sanitario_[a-z0-9_]+|[Ii]mpressaoCertificadoSanitario[A-Za-z0-9]+)$"));
    return pattern;
}

const QRegularExpression& guidePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^ex_(impressao_guia_transito_[a-z0-9_]+|[Ii]mpressaoGuiaTransito[A-Za-z0-9]+)$"));
    return pattern;
}

// The symbol is only looked up and never called, so the function type given here carries no
// meaning. A std::exception from the lookup counts as not exported.
bool exported(const ModuleLibrary& module, const QString& name)
{
    try {
        module.symbol<void (*)()>(name.toLatin1().constData());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString checkDemoLayouts(const DemoLayouts& layouts)
{
    if (!layouts.certificate.isEmpty() && !certificatePattern().match(layouts.certificate).hasMatch())
        return QStringLiteral("--certificado takes a certificate print export (ex_impressao_certificado_sanitario_...)");
    if (!layouts.guide.isEmpty() && !guidePattern().match(layouts.guide).hasMatch())
        return QStringLiteral("--guia takes a transit-guide print export (ex_impressao_guia_transito_...)");
    return {};
}

bool setDemoLayouts(const EmbeddedCluster& cluster, const ModuleLibrary& module, const DemoLayouts& layouts)
{
    for (const QString& name : {layouts.certificate, layouts.guide})
        if (!name.isEmpty() && !exported(module, name))
            return false;
    // NULLIF keeps a column whose option was not given.
    cluster.execAsOwner(QStringLiteral("UPDATE korva.config_korva"
                                       "   SET imprime_certificado_inspecao = COALESCE(NULLIF($1, ''), imprime_certificado_inspecao),"
                                       "       imprime_guia_transito = COALESCE(NULLIF($2, ''), imprime_guia_transito)"),
                        {layouts.certificate, layouts.guide});
    // With both names empty the loop checks nothing, the update leaves both columns as they were,
    // and the answer is still true.
    return true;
}

} // namespace korva::host

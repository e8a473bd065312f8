#include "host/OutboundLayout.h"

#include "entry/LayoutNotaSaida.h"
#include "host/EmbeddedCluster.h"

#include <stdexcept>

namespace korva::host {

bool outboundLayoutExport(const ModuleLibrary& module, const QString& name)
{
    const auto check = module.symbol<korva::layout_nota_saidaFn>("layout_nota_saida");
    return check(name.toUtf8().constData());
}

// The demo's configuration row names the layout; written by the schema's
// owner, as the demo's rows are, since users only read it.
void EmbeddedCluster::setOutboundLayout(const QString& exportName) const
{
    const PgConnection superuser = connectSuperuser();
    superuser.exec(QStringLiteral("BEGIN"));
    try {
        superuser.exec(QStringLiteral("SET LOCAL ROLE korva_owner"));
        superuser.exec(QStringLiteral("UPDATE korva.config_korva SET imprime_nota_saida = $1"), {exportName});
        superuser.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        superuser.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace korva::host

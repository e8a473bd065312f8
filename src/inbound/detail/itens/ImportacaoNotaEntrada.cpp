/*
 * Keeps one import context for the whole process and supplies the text raised when an unattended
 * import is refused.
 */
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"

namespace korva {

ImportacaoNotaEntrada& ImportacaoNotaEntrada::atual()
{
    static ImportacaoNotaEntrada contexto;
    return contexto;
}

QString textoImportacaoInconsistente()
{
    return QStringLiteral("Multi CTe importado com inconsistências.");
}

} // namespace korva

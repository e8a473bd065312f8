// Ravex's replies to the route import, the routes and a route's items, over
// any bytes: read as the import reads them; never a crash.
#include "integrations/monitoramento/RespostaMonitoramento.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const korva::monitoramento::RotaRavex& r : korva::monitoramento::rotasRavex(texto))
        (void)r.id.size();
    (void)korva::monitoramento::itensRotaRavex(texto);
    return 0;
}

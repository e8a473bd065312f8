// The manager's MDF-e replies over any bytes: a consultation line read by the
// names of its fields, and the cancellation event's reply.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* d : {"|", "~", "##", ""}) {
        linhaMDFePorCampos(kCamposEnvioMDFe, texto, QLatin1String(d));
        lerRetornoCancelamentoMDFe(texto, QLatin1String(d));
    }
    return 0;
}

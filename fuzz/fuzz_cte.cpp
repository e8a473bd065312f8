// The manager's CT-e cancellation replies over any bytes: the reply's fields,
// the event XML of a consultation, the paralysis notice and the voiding reply.
#include "edoc/cte/U_eDoc_CTe_Retorno.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* d : {"|", "~", "##", ""})
        LerRetornoCancelamentoCTe(texto, QLatin1String(d));
    XmlCancelamentoCTe(texto);
    ServicoParalisadoCTe(texto);
    LerRetornoInutilizacaoCTe(texto);
    return 0;
}

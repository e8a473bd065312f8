// The SAT service's replies over any bytes: the error reply, the sale, the
// consultation and the cancellation, by the delimiters a point of sale uses.
#include "edoc/nfce/U_SAT_Retorno.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* d : {"|", "~", ""}) {
        const QString delimitador = QLatin1String(d);
        const auto tenta = [](const auto& leitura) {
            try {
                leitura();
            } catch (const std::exception&) {
            }
        };
        tenta([&] { validaExceptionSAT(texto, delimitador); });
        tenta([&] { lerRetornoEnvioSAT(texto, delimitador); });
        tenta([&] { lerRetornoConsultaSAT(texto, delimitador); });
        tenta([&] { lerRetornoCancelamentoSAT(texto, delimitador); });
    }
    return 0;
}

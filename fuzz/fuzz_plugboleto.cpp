// The boleto web service's replies over any bytes: each reader answers or
// raises its invalid-reply error, never a crash.
#include "banking/U_PlugBoleto.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray resposta(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto tenta = [](auto&& leitor) {
        try {
            leitor();
        } catch (const std::exception&) {
        }
    };
    tenta([&] { korva::LerResultadoEnvioPlugBoleto(resposta); });
    tenta([&] { korva::LerIdIntegracaoPlugBoleto(resposta); });
    tenta([&] { korva::LerErroEnvioPlugBoleto(resposta); });
    tenta([&] { korva::LerProtocoloPlugBoleto(resposta); });
    tenta([&] {
        for (const auto& b : korva::LerBoletosPlugBoleto(resposta))
            korva::SituacaoPermiteImpressao(b.situacao);
    });
    return 0;
}

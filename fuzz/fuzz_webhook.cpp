// A webhook service's reply over any bytes: read as the run reads it; an
// unreadable or refused reply raises, never a crash.
#include "integrations/api/RespostaWebhook.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace r = korva::RespostaWebhook;
    const QString resposta = r::Normaliza(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r::NoPadrao(resposta))
        return 0;
    try {
        r::Status(resposta);
    } catch (const std::exception&) {
    }
    return 0;
}

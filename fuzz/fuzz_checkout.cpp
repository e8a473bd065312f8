// The card checkout's replies over any bytes, read by each of the
// operations' readers: a reply they cannot take raises, never a crash.
#include "integrations/clientes/RespostaCheckout.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace c = korva::checkout;
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto tenta = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    tenta([&] { c::leLink(resposta); });
    tenta([&] { c::lePagamentos(resposta); });
    tenta([&] { c::lePedido(resposta); });
    tenta([&] { c::leStatusTransacao(resposta); });
    tenta([&] { c::leToken(resposta); });
    c::StatusTransacao(resposta);
    return 0;
}

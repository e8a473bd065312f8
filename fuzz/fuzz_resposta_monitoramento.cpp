// A trip-monitoring provider's reply over any bytes: the status, the login's
// token, the object check, Trafegus's "error" array and top-level codes as
// the screen reads them; never a crash.
#include "integrations/monitoramento/RespostaMonitoramento.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    korva::monitoramento::jsonNaoObjeto(texto);
    korva::monitoramento::statusResposta(texto);
    korva::monitoramento::tokenResposta(texto, QStringLiteral("token"));
    korva::monitoramento::tokenResposta(texto, QStringLiteral("access_token"));
    korva::monitoramento::erroResposta(texto);
    korva::monitoramento::membroTopo(texto, QStringLiteral("codigo"));
    return 0;
}

// The manager's cancellation replies over any bytes: the message after the
// reply's first two fields and the cancellation XML of a consultation.
#include "edoc/actions/U_eDoc_Cancelamento_Retorno.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* d : {"|", "~", "##", ""})
        MensagemRetornoCancelamento(texto, QLatin1String(d));
    XmlCancelamento(texto);
    return 0;
}

// A cheque reader sends its CMC-7 line between its start and stop strings:
// any bytes must be cut or refused, never crash.
#include "banking/CodigosPagamento.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString quadro = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString conteudo = ConteudoQuadroCheque(quadro);
    for (const QString& linha : {quadro, conteudo}) {
        const LeituraCheque l = CortaLeituraCheque(linha);
        (void)ConfereCodigoBarraCheque(l.CodigoBarra, true);
        (void)ConfereCodigoBarraCheque(linha, false);
    }
    return 0;
}

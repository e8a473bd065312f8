// The manager's NFS-e replies over any bytes: a consultation line read by the
// names of its fields, and the RPS an "it exists" reply names.
#include "edoc/nfse/U_eDoc_NFSe.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* d : {"|", "~", "##", ""})
        linhaNFSePorCampos(kCamposNFSe, texto, QLatin1String(d));
    rpsDaLinha(texto);
    return 0;
}

// The stored values the reclassification document is built from, over any
// bytes: a numeric column's text becomes a number (0 when it is none) and
// the item writes as the document writes it; never a crash.
#include "integrations/api/ValorReclassificacao.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const nlohmann::ordered_json n = korva::numeroReclassificacao(texto);
    if (!n.is_number())
        __builtin_trap();
    nlohmann::ordered_json item;
    item["codigo_produto_origem"] = texto.toStdString();
    item["quantidade"] = n;
    item["peso"] = n;
    (void)item.dump();
    return 0;
}

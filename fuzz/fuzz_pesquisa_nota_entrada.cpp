// The inbound-invoice list's search line: any tab, field, operator and text
// gives either no predicate or a fixed predicate text whose value goes in the
// parameter; the typed text never reaches the SQL.
#include "inbound/list/PesquisaNotaEntrada.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int aba = int(data[0] % 5) - 1;
    const int campo = int(data[1] % 7) - 1;
    const int operador = int(data[2] % 11) - 1;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    const PredicadoNotaEntrada r = MontaPredicadoNotaEntrada(aba, campo, operador, texto);
    if (r.condicao.isEmpty())
        return 0;
    if (!r.valido || !r.condicao.contains(QLatin1String(":VALOR_PESQUISA")))
        std::abort();
    // The same text for any typed value: column, operator and cast only.
    const QString um = MontaPredicadoNotaEntrada(aba, campo, operador, QStringLiteral("1")).condicao;
    if (!um.isEmpty() && um != r.condicao)
        std::abort();
    for (QChar c : r.condicao)
        if (c == u';' || c == u'%' || c == u'"' || c == u'-')
            std::abort();
    return 0;
}

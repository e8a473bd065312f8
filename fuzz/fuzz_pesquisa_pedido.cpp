// The order list's typed search: any field, operator and text gives either no
// condition or a fixed condition text whose value goes in the parameter; the
// typed text never reaches the SQL.
#include "sales/orders/PesquisaPedido.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int campo = int(data[0] % 9) - 1;
    const int operador = int(data[1] % 11) - 1;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const CondicaoPesquisa r = MontaCondicaoPesquisa(campo, operador, texto);
    if (r.marcador.isEmpty()) {
        if (!r.condicao.isEmpty())
            std::abort();
        return 0;
    }
    if (r.marcador != QLatin1String("/*FILTRO*/") && r.marcador != QLatin1String("/*FILTRO_PEDIDO*/")
        && r.marcador != QLatin1String("/*FILTRO_ROMANEIO*/"))
        std::abort();
    if (!r.condicao.contains(QLatin1String(":VALOR_PESQUISA")))
        std::abort();
    // The same text for any typed value: columns, operator and the cast.
    if (MontaCondicaoPesquisa(campo, operador, QStringLiteral("1")).condicao != r.condicao)
        std::abort();
    for (QChar c : r.condicao)
        if (c == u'\'' || c == u'"' || c == u';' || c == u'%' || c == u'-' || c.isDigit())
            std::abort();
    return 0;
}

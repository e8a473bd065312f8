/*
 * Reads a stored column's text as a JSON number: "12.5" gives 12.5, "abc" gives 0.
 */
#include "integrations/api/ValorReclassificacao.h"

#include "net/LeituraJson.h"

namespace korva {

nlohmann::ordered_json numeroReclassificacao(const QString& texto)
{
    nlohmann::ordered_json n = net::leJsonOrdenado(texto);
    return n.is_number() ? n : nlohmann::ordered_json(0);
}

} // namespace korva

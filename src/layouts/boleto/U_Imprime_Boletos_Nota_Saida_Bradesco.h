#pragma once

namespace korva {

class TRDprint;
namespace db {
class Query;
}

// The Bradesco boleto slips of the caller's boleto query.
void imprime_boletos_nota_saida_bradesco(db::Query** Query, TRDprint** RDprint);

} // namespace korva

#pragma once

namespace korva {

class TRDprint;
namespace db {
class Query;
}

// The Real boleto slips of the caller's boleto query, with the titles' remarks.
void imprime_boletos_nota_saida_real(db::Query** Query, TRDprint** RDprint);

} // namespace korva

#pragma once

namespace korva {

class TRDprint;
namespace db {
class Query;
}

// The Banco do Brasil boleto slips of the caller's boleto query.
void imprime_boletos_nota_saida_banco_do_brasil(db::Query** Query, TRDprint** RDprint);

} // namespace korva

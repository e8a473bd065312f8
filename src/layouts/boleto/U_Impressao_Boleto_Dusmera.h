#pragma once

namespace korva {

class TRDprint;
namespace db {
class Query;
}

// The Dusmera boleto slips of the caller's boleto query, on the caller's page.
void impressao_boleto_dusmera(db::Query** Query, TRDprint** RDprint);

} // namespace korva

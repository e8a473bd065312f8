#pragma once

class QObject;

namespace korva {

class TRDprint;

// The Mirvossas plant's manual service invoices, which the host prints: one
// form (more when the items run over) per invoice of the host screen's data
// sets, each one's electronic document set to 'A' after its page.
void impressao_nota_saida_avulsa_servico_Mirvossas(QObject* Owner, TRDprint* RDprint);

} // namespace korva

#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace devolucao_zelmur {
struct MembroZelmur;
} // namespace devolucao_zelmur

// The Zelmur return invoice on the outbound form: the returns selected under
// key 0 once the return screen's print dialog is confirmed, each under its
// inbound invoice's number over the pages it needs. A selected return of
// company 6 hands the whole selection to that company's form, and the call
// then ends with the silent cancel.
void impressao_nota_devolucao_zelmur(QObject* Owner, TRDprint* RD);

// Its row of the Zelmur return forms.
const devolucao_zelmur::MembroZelmur& FormularioDevolucaoZelmur();

} // namespace korva

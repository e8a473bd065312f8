#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace devolucao_teboruvi {
struct MembroTeboRuvi;
} // namespace devolucao_teboruvi

// The TeboRuvi return invoice on the outbound form: once the return screen's
// print dialog and RD's set-up are confirmed, each return selected under key
// 0 under its inbound invoice's number, 11 lines a page, the stub on every
// page, the ICMS remarks when the products differ from the ICMS base.
void impressao_nota_devolucao_teboruvi(QObject* Owner, TRDprint* RD);

// Its row of the TeboRuvi return forms.
const devolucao_teboruvi::MembroTeboRuvi& FormularioDevolucaoTeboRuvi();

} // namespace korva

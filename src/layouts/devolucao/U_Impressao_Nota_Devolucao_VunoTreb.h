#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace devolucao_teboruvi {
struct MembroTeboRuvi;
} // namespace devolucao_teboruvi

// The VunoTreb return invoice on the outbound form, shown in the preview
// once RD's set-up is confirmed: 15 lines a page, the number at the foot of
// every page.
void impressao_nota_devolucao_vunotreb(QObject* Owner, TRDprint* RD);

// Its row of the TeboRuvi return forms.
const devolucao_teboruvi::MembroTeboRuvi& FormularioDevolucaoVunoTreb();

} // namespace korva

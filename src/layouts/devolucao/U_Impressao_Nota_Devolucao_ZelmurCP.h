#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace devolucao_zelmur {
struct MembroZelmur;
} // namespace devolucao_zelmur

// The ZelmurCP return invoice on its outbound form: with form control off
// ("controla_formulario" 0) an unprinted return takes the company's next
// series '6' number under the numbering lock, else its inbound invoice's.
void impressao_nota_devolucao_zelmurcp(QObject* Owner, TRDprint* RD);

// Its row of the Zelmur return forms.
const devolucao_zelmur::MembroZelmur& FormularioDevolucaoZelmurCP();

} // namespace korva

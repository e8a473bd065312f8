#pragma once

class QObject;

namespace korva {

class TRDprint;
namespace devolucao_zelmur {
struct MembroZelmur;
} // namespace devolucao_zelmur

// The return invoice of Zelmur's company 6 on that company's outbound form:
// the IPI columns and no weights. No export: the Zelmur return reaches it.
void impressao_nota_devolucao_zelmur_quimica(QObject* Owner, TRDprint* RD);

// Its row of the Zelmur return forms.
const devolucao_zelmur::MembroZelmur& FormularioDevolucaoZelmurQuimica();

} // namespace korva

#pragma once

class QObject;

namespace korva {

class TRDprint;

// The return invoice of Zelmur's company 6 on that company's outbound form:
// the IPI columns and no weights. No export: the Zelmur return reaches it.
void impressao_nota_devolucao_zelmur_quimica(QObject* Owner, TRDprint* RD);

} // namespace korva

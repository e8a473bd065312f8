/*
 * Declares the entry point that prints invoices on the ZelmurCP form.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void impressao_nota_avulsa_zelmurcp(QObject* Owner, TRDprint* RD);

} // namespace korva

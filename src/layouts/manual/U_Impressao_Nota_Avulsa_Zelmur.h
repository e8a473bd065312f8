/*
 * Declares the entry point that prints invoices on the Zelmur form.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void impressao_nota_avulsa_zelmur(QObject* Owner, TRDprint* RD);

} // namespace korva

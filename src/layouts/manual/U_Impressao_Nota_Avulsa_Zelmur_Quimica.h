/*
 * Declares the entry point that prints invoices on the Quimica form.
 */
#pragma once

class QObject;

namespace korva {

class TRDprint;

void impressao_nota_avulsa_zelmur_quimica(QObject* Owner, TRDprint* RD);

} // namespace korva

/*
 * Declares the Rebuz transit guide routine; the form is only forward-declared.
 */
#pragma once

namespace korva {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressao_guia_transito_rebuz(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

} // namespace korva

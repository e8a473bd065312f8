/*
 * Declares the layout that prints from the form Form points to.
 */
#pragma once

namespace korva {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressaoGuiaTransitoCavuro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

} // namespace korva

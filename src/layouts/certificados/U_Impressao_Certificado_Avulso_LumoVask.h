#pragma once

#include "layouts/certificados/FamiliaCertificado.h"

namespace korva {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressao_certificado_sanitario_lumovask(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

// Its boxes block, which the SorvenPilo form shares.
const familia_certificado::TabelaCaixas& CaixasCertificadoLumoVask();

} // namespace korva

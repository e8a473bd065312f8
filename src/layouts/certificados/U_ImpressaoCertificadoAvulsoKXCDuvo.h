#pragma once

namespace korva {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void impressao_certificado_sanitario_avulso_kxcduvo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

} // namespace korva

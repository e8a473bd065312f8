#include "layouts/certificados/U_Impressao_Certificado_Avulso_Quenvar.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The inedible form has 14 item rows, lower down.
const MembroVariantes kMembro{
    .comestivel = {16, 18, kColunasCertificadoA, kLugaresCertificadoA},
    .naoComestivel = {19, 14, kColunasCertificadoB, kLugaresCertificadoB},
    .ajusta = AjusteCertificado,
};

} // namespace

void impressao_certificado_sanitario_quenvar(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembro); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_quenvar);

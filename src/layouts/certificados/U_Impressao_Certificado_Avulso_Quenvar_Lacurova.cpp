#include "layouts/certificados/U_Impressao_Certificado_Avulso_Quenvar_Lacurova.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Set C, the same page for both kinds.
const FormaVariante kFormaLacurova{17, 12, {8, 85, 106, 130, 8},
                           {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
                            {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101},
                            {47, 117}, {47, 150}}};
const MembroVariantes kMembroLacurova{.comestivel = kFormaLacurova, .naoComestivel = kFormaLacurova, .ajusta = AjusteCertificado};

} // namespace

void impressao_certificado_sanitario_quenvar_lacurova(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroLacurova); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_quenvar_lacurova);

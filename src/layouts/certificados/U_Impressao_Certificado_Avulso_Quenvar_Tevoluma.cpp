#include "layouts/certificados/U_Impressao_Certificado_Avulso_Quenvar_Tevoluma.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Set D, the same page for both kinds; its seal-time box is never left blank.
const FormaVariante kFormaTevoluma{20, 16, {8, 77, 100, 130, 8},
                           {{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115},
                            {44, 40}, {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101},
                            {53, 117}, {53, 150}}};
const MembroVariantes kMembroTevoluma{
    .comestivel = kFormaTevoluma,
    .naoComestivel = kFormaTevoluma,
    .semHora = "XXXXXX",
    .ano = "YY",
    .ajusta = AjusteCertificado,
};

} // namespace

void impressao_certificado_sanitario_quenvar_tevoluma(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroTevoluma); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_quenvar_tevoluma);

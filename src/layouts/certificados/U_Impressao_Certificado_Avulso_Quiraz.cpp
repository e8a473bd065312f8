#include "layouts/certificados/U_Impressao_Certificado_Avulso_Quiraz.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Set E (set A four columns to the right, its date on row 49) when edible.
const MembroVariantes kMembroQuiraz{
    .prg = "/*PRG#8156*/",
    .comestivel = {18, 16, {12, 84, 107, 126, 12},
                   {{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110},
                    {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96},
                    {49, 112}, {49, 146}}},
    .naoComestivel = {18, 14, kColunasCertificadoB, kLugaresCertificadoB},
    .ajusta = AjusteCertificado,
};

} // namespace

void impressao_certificado_sanitario_quiraz(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroQuiraz); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_quiraz);

#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Mirvossa.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// Lines of 131; its own page of 48 lines, the date on row 49 kept.
const FormaVariante kFormaMirvossa{17, 14, {1, 68, 86, 108, 1},
                           {{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83},
                            {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73},
                            {49, 83}, {49, 123}}};
// Edible and inedible products share one form, so moving a position in kFormaMirvossa moves it for
// both. Its 14 item rows from row 17 end at row 30, clear of the first boxes on row 33.
const MembroVariantes kMembroMirvossa{
    .largura = 131,
    .comestivel = kFormaMirvossa,
    .naoComestivel = kFormaMirvossa,
    .firma = "DEREDEVAZOVA",
    .pagina48 = true,
};

} // namespace

void impressao_guia_transito_mirvossa(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroMirvossa); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_mirvossa);

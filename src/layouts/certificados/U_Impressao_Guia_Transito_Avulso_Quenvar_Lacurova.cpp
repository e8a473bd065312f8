/*
 * Prints the Quenvar Lacurova transit guide through ImprimeMembroVariantes, from a single set of
 * positions.
 */
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Quenvar_Lacurova.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The same page for both kinds.
const FormaVariante kFormaQuenvarLacurova{17, 12, {8, 85, 106, 130, 8},
                           {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107},
                            {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101},
                            {47, 117}, {47, 150}}};
// Both kinds take the same form, so an edit to it changes both. The 12 item rows from row 17 end
// at row 28 and the block begins on row 29: one more item row would run into it.
const MembroVariantes kMembroQuenvarLacurova{.comestivel = kFormaQuenvarLacurova, .naoComestivel = kFormaQuenvarLacurova, .serieTres = true};

} // namespace

void impressao_guia_transito_quenvar_lacurova(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroQuenvarLacurova); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_quenvar_lacurova);

/*
 * Prints the Quenvar transit guide through ImprimeMembroVariantes, with one set of positions for
 * edible products and another for inedible ones. The edible items fill rows 17 to 34 and the
 * inedible ones rows 17 to 33, each ending two rows above its own block.
 */
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Quenvar.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

namespace {

// The inedible form: 17 item rows, five rows of the block one higher, the
// transport one column to the left.
const MembroVariantes kMembroQuenvar{
    .comestivel = {17, 18, {8, 80, 103, 122, 8},
                   {{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107},
                    {42, 49}, {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101},
                    {51, 115}, {51, 150}}},
    .naoComestivel = {17, 17, {8, 80, 103, 122, 8},
                      {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107},
                       {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101},
                       {50, 115}, {50, 150}}},
    .serieTres = true,
};

} // namespace

// The date row reaches column 150, so this layout relies on the 155 columns the form's geometry
// table gives it.
void impressao_guia_transito_quenvar(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) { ImprimeMembroVariantes(**Form, kMembroQuenvar); }

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_quenvar);

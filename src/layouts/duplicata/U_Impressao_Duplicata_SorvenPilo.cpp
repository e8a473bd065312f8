#include "layouts/duplicata/U_Impressao_Duplicata_SorvenPilo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/duplicata/FamiliaDuplicata.h"

namespace korva {

using namespace familia_duplicata;
using namespace familia_duplicata::campos;

namespace {

const LayoutBruto kLayoutSorvenPilo{
    nullptr,
    true,
    {
        {6, {{90, DataEmissao}}},
        {10, Valores(38, 17, 17, 9)},
        {17, {{47, RazaoSocial}}},
        {18, {{47, Endereco}}},
        {19, {{47, DescricaoAparada}, {54, Uf}}},
        {20, {{47, CidadeUf}, {43, Cep}}},
        {21, {{47, Endereco}}},
        {22, {{47, Cgc}, {43, InscricaoEstadual}}},
        {25, {{47, Extenso1}}},
        {26, {{47, Extenso2}}},
        {27, {{47, Extenso3}}},
    },
};

} // namespace

void impressao_duplicata_sorvenpilo(TRepasseImpressao** Form) { RotinaBruta(Form, kLayoutSorvenPilo); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_duplicata_sorvenpilo);

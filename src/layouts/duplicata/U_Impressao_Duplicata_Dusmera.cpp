#include "layouts/duplicata/U_Impressao_Duplicata_Dusmera.h"

#include "core/TabelaExportacoes.h"
#include "layouts/duplicata/FamiliaDuplicata.h"

namespace korva {

using namespace familia_duplicata;
using namespace familia_duplicata::campos;

namespace {

const LayoutBruto kLayoutDuplicataDusmera{
    nullptr,
    true,
    {
        {8, {{90, DataEmissao}}},
        {11, Valores(38, 17, 17, 9)},
        {16, {{47, RazaoSocial}}},
        {17, {{47, Endereco}}},
        {18, {{47, DescricaoAparada}, {11, Uf}, {8, Cep}}},
        {19, {{47, CidadeUf}}},
        {20, {{47, Cgc}, {43, InscricaoEstadual}}},
        {22, {{47, Extenso1}}},
        {23, {{47, Extenso2}}},
        {24, {{47, Extenso3}}},
    },
};

} // namespace

void impressao_duplicata_dusmera(TRepasseImpressao** Form) { RotinaBruta(Form, kLayoutDuplicataDusmera); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_duplicata_dusmera);

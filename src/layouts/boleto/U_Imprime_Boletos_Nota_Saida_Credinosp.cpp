/*
 * Describes one boleto form as a constant field table and passes it with the caller's query and
 * printer to the shared ImprimeBoletos. It sets 8 rows per inch, so its row numbers cannot be
 * compared with those of a form at 6. The titles' remarks start at row 15, which leaves rows 15 to
 * 20 before the client's name on row 21.
 */
#include "layouts/boleto/U_Imprime_Boletos_Nota_Saida_Credinosp.h"

#include "core/TabelaExportacoes.h"
#include "layouts/boleto/FamiliaBoleto.h"

namespace korva {

using namespace familia_boleto;

namespace {

// Base columns; the form sits one column further left. Its 32 rows at 8 per
// inch take the height of 24 at 6.
const LayoutBoleto kLayoutCredinosp{
    Pagina{S12cpp, 82, 32, Oito},
    -1,
    {
        {3, 63, [](const Boleto& b) { return b.texto("DATA_VENCIMENTO"); }, {TFonte::negrito, TFonte::comp12}},
        {7, 2, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {7, 14, [](const Boleto& b) { return b.texto("NUMERO_TITULO"); }},
        {7, 45, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }, {TFonte::comp17}},
        {9, 70, [](const Boleto& b) { return Numero2(b, "VALOR"); }, {}, true},
        {12, 2, [](const Boleto&) { return QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"); },
         {TFonte::comp12}},
        {13, 2, [](const Boleto&) { return QStringLiteral("DE 5% AO MES"); }, {TFonte::comp12}},
        {21, 4, [](const Boleto& b) { return b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"); },
         {TFonte::comp20}},
        {22, 4, [](const Boleto& b) { return b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"); },
         {TFonte::comp20}},
        {23, 4,
         [](const Boleto& b) {
             // The client's three lines share one compressed font; changing it on one alone would
             // break their common character width.
             return b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF");
         },
         {TFonte::comp20}},
    },
    15,
};

} // namespace

void imprime_boletos_nota_saida_credinosp(db::Query** Query, TRDprint** RDprint)
{
    ImprimeBoletos(Query, RDprint, kLayoutCredinosp);
}

} // namespace korva

KORVA_EXPORTACAO(B, imprime_boletos_nota_saida_credinosp);

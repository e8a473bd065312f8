/*
 * Describes one boleto form as a constant field table and passes it with the caller's query and
 * printer to the shared ImprimeBoletos. The offset of -1 moves each base column one to the left,
 * so the due date at 69 starts on printed column 68. Remarks start at row 12, which leaves rows 12
 * to 14 before the client's name on row 15.
 */
#include "layouts/boleto/U_Imprime_Boletos_Nota_Saida_Real.h"

#include "core/TabelaExportacoes.h"
#include "layouts/boleto/FamiliaBoleto.h"

namespace korva {

using namespace familia_boleto;

namespace {

// Base columns; the form sits one column further left.
const LayoutBoleto kLayoutReal{
    Pagina{S12cpp, 82, 24, std::nullopt},
    -1,
    {
        {2, 2, [](const Boleto& b) { return b.texto("CIDADE"); }},
        {2, 69, [](const Boleto& b) { return b.texto("DATA_VENCIMENTO"); }, {TFonte::negrito, TFonte::comp12}},
        {6, 2, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {6, 14, [](const Boleto& b) { return b.texto("NUMERO_TITULO"); }},
        {6, 48, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {7, 78, [](const Boleto& b) { return Numero2(b, "VALOR"); }, {}, true},
        {9, 2, [](const Boleto&) { return QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"); }},
        {10, 2, [](const Boleto&) { return QStringLiteral("AO MES"); }},
        {15, 6, [](const Boleto& b) { return b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"); },
         {TFonte::comp20}},
        {16, 6, [](const Boleto& b) { return b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"); },
         {TFonte::comp20}},
        {17, 6,
         [](const Boleto& b) {
             // An empty column still leaves its separator, since the dashes are fixed text.
             return b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF");
         },
         {TFonte::comp20}},
    },
    12,
};

} // namespace

void imprime_boletos_nota_saida_real(db::Query** Query, TRDprint** RDprint)
{
    ImprimeBoletos(Query, RDprint, kLayoutReal);
}

} // namespace korva

KORVA_EXPORTACAO(B, imprime_boletos_nota_saida_real);

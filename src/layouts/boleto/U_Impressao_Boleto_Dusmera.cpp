/*
 * Describes one boleto form as a constant table of row, column and text function, and passes it
 * with the caller's query and printer to the shared ImprimeBoletos. The table sets no page and an
 * offset of 0, so its columns are the printed ones and the component's page must be set up before
 * the call. The bank number is not among its fields.
 */
#include "layouts/boleto/U_Impressao_Boleto_Dusmera.h"

#include "core/TabelaExportacoes.h"
#include "layouts/boleto/FamiliaBoleto.h"
#include "print/PrintFormat.h"

namespace korva {

using namespace familia_boleto;

namespace {

// The caller's page as it stands.
const LayoutBoleto kLayoutDusmera{
    std::nullopt,
    0,
    {
        {2, 2, [](const Boleto& b) { return b.texto("CIDADE"); }},
        {2, 62, [](const Boleto& b) { return b.texto("DATA_VENCIMENTO"); }},
        {6, 2, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {6, 14, [](const Boleto& b) { return b.texto("NUMERO_TITULO"); }},
        {6, 30, [](const Boleto&) { return QStringLiteral("DUPL."); }},
        {6, 39, [](const Boleto&) { return QStringLiteral("N"); }},
        {7, 71, [](const Boleto& b) { return Numero2(b, "VALOR"); }, {}, true},
        // The daily rate on the amount, unrounded until printed.
        {9, 36, [](const Boleto& b) { return FormatCurrency(b.valor("MORA") * b.valor("VALOR")); }},
        {11, 2, [](const Boleto&) { return QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"); }},
        {12, 2, [](const Boleto&) { return QStringLiteral("NAO EFETUAR DEPOSITOS"); }},
        {16, 9, [](const Boleto& b) { return b.texto("NOME_CGC_CLIENTE"); }},
        {17, 9, [](const Boleto& b) { return b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"); }},
        {18, 9, [](const Boleto& b) { return b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE"); }},
    },
};

} // namespace

void impressao_boleto_dusmera(db::Query** Query, TRDprint** RDprint)
{
    ImprimeBoletos(Query, RDprint, kLayoutDusmera);
}

} // namespace korva

KORVA_EXPORTACAO(B, impressao_boleto_dusmera);

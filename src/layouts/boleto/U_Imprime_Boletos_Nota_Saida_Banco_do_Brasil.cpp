/*
 * Describes one boleto form as a constant field table and passes it with the caller's query and
 * printer to the shared ImprimeBoletos. Unlike a layout without a page, this one sets its own, and
 * the offset of 0 makes the table's columns the printed ones.
 */
#include "layouts/boleto/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"

#include "core/TabelaExportacoes.h"
#include "layouts/boleto/FamiliaBoleto.h"

namespace korva {

using namespace familia_boleto;

namespace {

// Rows and columns follow the preprinted form, so moving an entry moves its text out of its box. A
// right-aligned entry ends on its column: an amount of 8 characters at column 80 takes columns 73
// to 80. Row 17 carries two entries, the address from the left and the client code from the right.
const LayoutBoleto kLayoutBrasil{
    Pagina{S12cpp, 82, 24, std::nullopt},
    0,
    {
        {2, 67, [](const Boleto& b) { return b.texto("DATA_VENCIMENTO"); }, {TFonte::negrito, TFonte::comp12}},
        {5, 2, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {5, 14, [](const Boleto& b) { return b.texto("NUMERO_TITULO"); }},
        {5, 38, [](const Boleto&) { return QStringLiteral("DM"); }},
        {5, 47, [](const Boleto&) { return QStringLiteral("N"); }},
        {5, 51, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {6, 80, [](const Boleto& b) { return Numero2(b, "VALOR"); }, {}, true},
        {8, 2, NumeroBanco},
        {9, 2, [](const Boleto& b) { return QStringLiteral("Permanencia por dia: ") + Moeda(b, "MORA_DIARIA"); }},
        {10, 2, [](const Boleto&) { return QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."); }},
        {11, 2, [](const Boleto& b) { return QStringLiteral("CNPJ cedente : ") + b.texto("CNPJ"); }},
        {12, 2, [](const Boleto&) { return QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"); }},
        {15, 6, [](const Boleto& b) { return b.texto("NOME_CGC_CLIENTE"); }},
        {16, 6, [](const Boleto& b) { return b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"); }},
        {17, 6, [](const Boleto& b) { return b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE"); }},
        {17, 80, [](const Boleto& b) { return b.texto("CODIGO_CLIENTE_REPRESENTANTE"); }, {}, true},
    },
};

} // namespace

void imprime_boletos_nota_saida_banco_do_brasil(db::Query** Query, TRDprint** RDprint)
{
    ImprimeBoletos(Query, RDprint, kLayoutBrasil);
}

} // namespace korva

KORVA_EXPORTACAO(B, imprime_boletos_nota_saida_banco_do_brasil);

/*
 * Describes one boleto form as a constant field table and passes it with the caller's query and
 * printer to the shared ImprimeBoletos. The offset of -1 is added to each base column, so the
 * amount written here at 78 ends on printed column 77. One entry carries a condition and is
 * printed only for titles that meet it.
 */
#include "layouts/boleto/U_Imprime_Boletos_Nota_Saida_Bradesco.h"

#include "core/TabelaExportacoes.h"
#include "layouts/boleto/FamiliaBoleto.h"
#include "print/PrintFormat.h"

namespace korva {

using namespace familia_boleto;

namespace {

// Base columns; the form sits one column further left.
const LayoutBoleto kLayoutBradesco{
    Pagina{S12cpp, 82, 24, std::nullopt},
    -1,
    {
        {1, 69, [](const Boleto& b) { return b.texto("DATA_VENCIMENTO"); }, {TFonte::negrito, TFonte::comp12}},
        {2, 2, [](const Boleto& b) { return b.texto("CIDADE"); }},
        {5, 2, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {5, 14, [](const Boleto& b) { return b.texto("NUMERO_TITULO"); }},
        {5, 44, [](const Boleto& b) { return b.texto("DATA_EMISSAO"); }},
        {6, 78, [](const Boleto& b) { return Numero2(b, "VALOR"); }, {}, true},
        {8, 2, [](const Boleto& b) { return Moeda(b, "VALOR_DESCONTO"); }},
        {8, 24, [](const Boleto& b) { return b.texto("DATA_DESCONTO"); }},
        {8, 36, [](const Boleto& b) { return Moeda(b, "MORA_DIARIA"); }},
        {10, 2, NumeroBanco},
        {11, 2, [](const Boleto& b) { return QStringLiteral("CNPJ cedente: ") + b.texto("CNPJ"); }},
        {12, 2, [](const Boleto&) { return QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"); }},
        {13, 2,
         [](const Boleto& b) {
             // Subject to the condition that closes this entry: with a minimum of 50.00, a title
             // of 49.99 gets the line and one of 50.00 does not, as the comparison is strict. The
             // mask keeps two decimals and at least one digit before them.
             return QStringLiteral("Taxa Adicional: ") +
                    FormatFloat(QStringLiteral("###,##0.00"), b.valor("TAXA_ADICIONAL"));
         },
         {}, false, [](const Boleto& b) { return b.valor("VALOR_MINIMO_BOLETO") > b.valor("VALOR"); }},
        {14, 2, [](const Boleto& b) { return b.texto("observacao_especie"); }},
        {15, 6, [](const Boleto& b) { return b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"); }},
        {16, 6, [](const Boleto& b) { return b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"); }},
        {17, 6,
         [](const Boleto& b) {
             // The separators are fixed text, so an empty column still leaves its dash on the
             // line.
             return b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF");
         }},
        {17, 78,
         [](const Boleto& b) { return b.texto("CODIGO_CLIENTE") + u'/' + b.texto("CODIGO_REPRESENTANTE"); }, {}, true},
    },
};

} // namespace

void imprime_boletos_nota_saida_bradesco(db::Query** Query, TRDprint** RDprint)
{
    ImprimeBoletos(Query, RDprint, kLayoutBradesco);
}

} // namespace korva

KORVA_EXPORTACAO(B, imprime_boletos_nota_saida_bradesco);

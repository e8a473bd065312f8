/*
 * Prints invoices through the shared fixed-area routine on a form derived from the Quenvar plant.
 * The form starts as what PlantaQuenvar returns for six values; the header, item and transport
 * positions are then replaced, and the titles set to four. It is built on the first call and
 * handed out by reference afterwards, so every run shares one unchanged copy.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Suvedo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/FormularioAreaFixa.h"

namespace korva {

namespace {

using namespace area_fixa;

// Caxeru's plant run on the Suvedo form: four titles, no lower list; the
// left-hand fields of each pair of rows one row above the others.
const FormularioAreaFixa& Suvedo()
{
    static const FormularioAreaFixa f = [] {
        FormularioAreaFixa f =
            PlantaQuenvar({.itens = 20, .totais = 39, .caixa = 51, .tributos = 52, .legenda = 59, .canhoto = 64});
        f.programa = QStringLiteral("/*PRG#7919*/");
        f.cabecalho = {.xx = {2, 85}, .numero = {2, 120}, .natureza = {7, 5}, .cfop = {7, 47}, .cliente = {10, 5},
                       .documento = {11, 88}, .emissao = {11, 123}, .endereco = {12, 5}, .bairro = {13, 81},
                       .cep = {13, 103}, .saida = {13, 123}, .cidade = {14, 5}, .fone = {15, 61}, .uf = {15, 81},
                       .inscricao = {15, 92}, .hora = {15, 123}};
        f.titulos.resize(4);
        f.item = {.codigo = 6, .larguraCodigo = 7, .descricao = 16, .quantidade = 72, .classificacao = 0,
                  .situacao = 83, .unidade = 87, .peso = 91, .unitario = 100, .larguraUnitario = 12, .total = 118,
                  .icms = 133, .ipi = 0};
        // The braces build a whole new value before the assignment, so mascaraPeso still reads the
        // plant's mask; left out, it would fall back to the member's default.
        f.transporte = {.razao = {44, 5}, .tipoFrete = {45, 89}, .placa = {45, 91}, .cgc = {45, 120},
                        .endereco = {46, 5}, .cidade = {47, 74}, .uf = {47, 102}, .inscricao = {47, 120},
                        .volumes = {48, 11}, .especie = {48, 32}, .pesoBruto = {49, 100}, .pesoLiquido = {49, 120},
                        .mascaraPeso = f.transporte.mascaraPeso};
        return f;
    }();
    return f;
}

} // namespace

void impressao_nota_avulsa_quenvar_suvedo(QObject* Owner, TRDprint* RD) { ImprimeAreaFixa(Owner, *RD, Suvedo()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_quenvar_suvedo);

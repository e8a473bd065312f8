/*
 * Holds the positions of a second form in the same family and prints it through the shared
 * desenho_lumovask::Imprime. It differs from its sibling only in the values of its Membro, so
 * adjusting this paper means editing numbers, not drawing code.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_LumoVaskNorte.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoLumoVask.h"

namespace korva {

namespace {

using desenho_lumovask::Membro;

// The font sets are left empty here, and the page is 166 columns wide. Eleven lines from row 22
// end on row 32, still above the remarks on row 34. If the first row is moved, adjust the limit
// with it.
const Membro kLumoVaskNorte{
    .colunas = 166,
    .xx = {2, 61}, .numero = {2, 88}, .natureza = {7, 2}, .cfop = {7, 31}, .cliente = {10, 2}, .documento = {10, 62},
    .emissao = {10, 86}, .endereco = {12, 2}, .bairro = {12, 53}, .cep = {12, 73}, .saida = {12, 86},
    .cidade = {14, 2}, .fone = {14, 37}, .uf = {14, 57}, .inscricao = {14, 62}, .hora = {14, 86},
    .cabecalhoFontes = {},
    .naturezaComCodigo = false,
    .ultimosSeis = false,
    .primeiraLinha = 22, .limite = 11,
    .colCodigo = 1, .colDescricao = 7, .colSituacao = 51, .colUnidade = 55, .colQuantidade = 57, .colPeso = 65,
    .colUnitario = 72, .colTotal = 83, .colIcms = 94,
    .mascaraPeso = QStringLiteral("#####.00"),
    .itensFontes = {},
    .observacoes = {34, 7}, .adicionais = {53, 2},
    .adicionaisFontes = {},
    .totais = {{{40, 14}, {40, 30}, {40, 55}, {40, 70}, {40, 82}, {42, 14}, {42, 30}, {42, 55}, {42, 70}, {42, 82},
                {45, 4}, {45, 57}, {45, 59}, {45, 75}, {47, 4}, {47, 48}, {47, 70}, {47, 75},
                {49, 10}, {49, 20}, {49, 67}, {49, 84}}},
    .totaisFontes = {},
    .larguraCidadeTransportadora = 0,
    .numeroRodape = {61, 86},
    .enderecoDaPropriedade = false,
};

} // namespace

// Exposes the constant by reference, without a copy that could drift from what the entry point
// prints.
const desenho_lumovask::Membro& desenho_lumovask::LumoVaskNorte() { return kLumoVaskNorte; }

void impressao_nota_avulsa_lumovasknorte(QObject* Owner, TRDprint* RD)
{
    desenho_lumovask::Imprime(Owner, *RD, kLumoVaskNorte);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_lumovasknorte);

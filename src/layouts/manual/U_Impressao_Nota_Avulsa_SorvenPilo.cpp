#include "layouts/manual/U_Impressao_Nota_Avulsa_SorvenPilo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoLumoVask.h"

namespace korva {

namespace {

using desenho_lumovask::Membro;

// Its fourteenth item line and the observations' first share line 33; the
// later text wins, as on the form.
const Membro kSorvenPilo{
    .colunas = 166,
    .xx = {4, 60}, .numero = {4, 86}, .natureza = {9, 2}, .cfop = {9, 30}, .cliente = {12, 2}, .documento = {12, 62},
    .emissao = {12, 86}, .endereco = {14, 2}, .bairro = {14, 52}, .cep = {14, 73}, .saida = {14, 86},
    .cidade = {16, 2}, .fone = {16, 37}, .uf = {16, 56}, .inscricao = {16, 62}, .hora = {},
    .cabecalhoFontes = {},
    .naturezaComCodigo = false,
    .ultimosSeis = false,
    .primeiraLinha = 20, .limite = 14,
    .colCodigo = 1, .colDescricao = 7, .colSituacao = 50, .colUnidade = 54, .colQuantidade = 56, .colPeso = 64,
    .colUnitario = 72, .colTotal = 83, .colIcms = 94,
    .mascaraPeso = QStringLiteral("#####.0"),
    .itensFontes = {},
    .observacoes = {33, 7}, .adicionais = {54, 1},
    .adicionaisFontes = {},
    .totais = {{{42, 8}, {42, 24}, {42, 50}, {42, 70}, {42, 82}, {44, 8}, {44, 24}, {44, 50}, {44, 70}, {44, 82},
                {47, 4}, {47, 55}, {47, 59}, {47, 75}, {49, 4}, {49, 48}, {49, 70}, {49, 75},
                {51, 10}, {51, 20}, {51, 67}, {51, 84}}},
    .totaisFontes = {},
    .larguraCidadeTransportadora = 0,
    .numeroRodape = {63, 86},
    .enderecoDaPropriedade = true,
};

} // namespace

// The constant holds a QString and is built at program start, so static initialisers elsewhere
// must not rely on it being ready.
const desenho_lumovask::Membro& desenho_lumovask::SorvenPilo() { return kSorvenPilo; }

void impressao_nota_avulsa_sorvenpilo(QObject* Owner, TRDprint* RD) { desenho_lumovask::Imprime(Owner, *RD, kSorvenPilo); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_sorvenpilo);

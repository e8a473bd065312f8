/*
 * Describes one member of a family of invoice forms purely as data: positions, fonts, column
 * starts and limits in a constant Membro. The entry point passes it to the shared
 * desenho_lumovask::Imprime, which does the printing, and an accessor hands out the same constant.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_LumoVask.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/DesenhoLumoVask.h"

namespace korva {

namespace {

using desenho_lumovask::Membro;

constexpr TFontes kNormal{TFonte::normal};
constexpr TFontes kComp12{TFonte::comp12};

// Braced pairs are row first, then column. Designated initializers must follow the order in which
// Membro declares its fields, so a new entry cannot be put just anywhere. Fourteen lines from row
// 19 end on row 32, clear of the remarks on row 34.
const Membro kLumoVask{
    .colunas = 96,
    .xx = {3, 60}, .numero = {3, 86}, .natureza = {8, 2}, .cfop = {8, 30}, .cliente = {11, 2}, .documento = {11, 62},
    .emissao = {11, 85}, .endereco = {13, 2}, .bairro = {13, 53}, .cep = {13, 73}, .saida = {13, 85},
    .cidade = {15, 2}, .fone = {15, 38}, .uf = {15, 57}, .inscricao = {15, 62}, .hora = {14, 86},
    .cabecalhoFontes = kNormal,
    .naturezaComCodigo = true,
    .ultimosSeis = true,
    .primeiraLinha = 19, .limite = 14,
    .colCodigo = 1, .colDescricao = 7, .colSituacao = 51, .colUnidade = 55, .colQuantidade = 57, .colPeso = 65,
    .colUnitario = 72, .colTotal = 83, .colIcms = 94,
    .mascaraPeso = QStringLiteral("#####.00"),
    .itensFontes = kComp12,
    .observacoes = {34, 7}, .adicionais = {53, 1},
    .adicionaisFontes = kComp12,
    .totais = {{{41, 8}, {41, 24}, {41, 50}, {41, 70}, {41, 82}, {43, 8}, {43, 24}, {43, 50}, {43, 70}, {43, 82},
                {46, 2}, {46, 56}, {46, 59}, {46, 75}, {48, 2}, {48, 48}, {48, 71}, {48, 75},
                {50, 10}, {50, 20}, {50, 67}, {50, 84}}},
    .totaisFontes = kNormal,
    .larguraCidadeTransportadora = 18,
    .numeroRodape = {61, 86},
    .enderecoDaPropriedade = false,
};

} // namespace

// Returns a reference to the constant itself, so callers see the same values this form prints
// with.
const desenho_lumovask::Membro& desenho_lumovask::LumoVask() { return kLumoVask; }

void impressao_nota_avulsa_lumovask(QObject* Owner, TRDprint* RD) { desenho_lumovask::Imprime(Owner, *RD, kLumoVask); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_lumovask);

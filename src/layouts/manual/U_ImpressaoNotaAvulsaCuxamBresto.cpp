/*
 * Describes one fixed-area invoice form as a constant table and hands it to the shared routine
 * ImprimeAreaFixa, which does the printing. The table holds the form's size and the row and column
 * of its fields, so a change of the paper is a change of numbers here. Fields the form does not
 * have stay at 0 or at empty braces, as the item's quantity and the exit hour do.
 */
#include "layouts/manual/U_ImpressaoNotaAvulsaCuxamBresto.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/FormularioAreaFixa.h"

namespace korva {

namespace {

using namespace area_fixa;

// 66 x 160 at 6 lpi through the spooler; the titles flow along row 18 with
// no limit; the weight, not the quantity, and the whole description; 13
// counted lines; no boxes below the carrier.
const FormularioAreaFixa kCuxamBresto{
    .linhas = 66, .colunas = 160, .lpp = Seis, .spooler = true,
    .cabecalho = {.xx = {4, 96}, .numero = {4, 128}, .natureza = {9, 1}, .cfop = {9, 52}, .cliente = {12, 1},
                  .documento = {12, 96}, .emissao = {12, 138}, .endereco = {14, 1}, .bairro = {14, 83},
                  .cep = {14, 111}, .saida = {14, 138}, .cidade = {16, 1}, .fone = {16, 68}, .uf = {16, 89},
                  .inscricao = {16, 96}, .hora = {}},
    .linhaTitulos = 18,
    .linhaItens = 21,
    .item = {.codigo = 1, .larguraCodigo = 5, .descricao = 9, .quantidade = 0, .classificacao = 76, .situacao = 84,
             .unidade = 93, .peso = 97, .unitario = 108, .larguraUnitario = 10, .total = 127, .icms = 145, .ipi = 0},
    .descricaoInteira = true,
    .colObservacao = 9, .larguraCorpo = 150, .larguraIcms = 143, .colCif = 11,
    .contagemComBranco = 12, .limite = 13,
    .totais = {.linha1 = 41, .linha2 = 43, .colunas = {19, 50, 85, 115, 140}, .substituicao = false},
    .transporte = {.razao = {46, 2}, .tipoFrete = {46, 73}, .placa = {46, 79}, .cgc = {46, 105}, .endereco = {48, 2},
                   .cidade = {48, 70}, .uf = {48, 97}, .inscricao = {48, 105}, .volumes = {50, 11},
                   .especie = {50, 20}, .pesoBruto = {50, 105}, .pesoLiquido = {50, 138},
                   .mascaraPeso = QStringLiteral("###.000")},
};

} // namespace

// RD is dereferenced at once, so the caller must pass a printer that exists; Owner is only handed
// on.
void ImpressaoNotaAvulsaCuxamBresto(QObject* Owner, TRDprint* RD) { ImprimeAreaFixa(Owner, *RD, kCuxamBresto); }

} // namespace korva

// Takes the routine by its identifier, so renaming the function means changing this line too.
KORVA_EXPORTACAO(C, ImpressaoNotaAvulsaCuxamBresto);

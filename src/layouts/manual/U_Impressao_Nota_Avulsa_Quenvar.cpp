/*
 * Describes one invoice form as a table of rows and columns and passes it to ImprimeQuenvar, which
 * does the printing. The table starts from the common plan of PlantaQuenvar and then overrides
 * what differs, so the plan has to come first. The one routine that prints here writes the total
 * in words ahead of the titles and returns the row where they begin.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar.h"

#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioAreaFixa.h"
#include "print/TExtenso.h"
#include "print/TRDprint.h"

#include <algorithm>

namespace korva {

namespace {

using namespace area_fixa;
using familia_nota_avulsa::NotaAvulsa;

// The total in words, three pieces of 80 from row 25; the titles begin on
// the row of its last piece.
int Extenso(NotaAvulsa& n)
{
    TExtenso extenso;
    extenso.Value = familia_nota_avulsa::Numero(n.nota, "VALOR_TOTAL");
    // The row is raised before each print, so the first piece lands on 25. A text of 170
    // characters fills rows 25 to 27 and 27 is returned.
    int linha = 24;
    for (const QString& pedaco : familia_nota_avulsa::Fatias(extenso.Text().toUpper(), 80, 3))
        n.rd.Imp(++linha, 14, RemoveCaracteresEspeciais(pedaco));
    // With no piece printed the counter is still 24; the maximum keeps the titles from starting
    // above row 25.
    return std::max(linha, 25);
}

const FormularioAreaFixa& Quenvar()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid for later runs.
    static const FormularioAreaFixa f = [] {
        FormularioAreaFixa f =
            PlantaQuenvar({.itens = 32, .totais = 56, .caixa = 0, .tributos = 72, .legenda = 77, .canhoto = 86});
        f.linhas = 86;
        f.colunas = 160;
        f.cabecalho = {.xx = {6, 98}, .numero = {4, 98}, .natureza = {12, 1}, .cfop = {12, 52}, .cliente = {16, 1},
                       .documento = {16, 96}, .emissao = {16, 140}, .endereco = {19, 1}, .bairro = {19, 83},
                       .cep = {19, 112}, .saida = {19, 140}, .cidade = {21, 1}, .fone = {21, 61}, .uf = {21, 89},
                       .inscricao = {21, 96}, .hora = {21, 140}};
        f.antesDosTitulos = Extenso;
        // The plan's own titles are dropped first, otherwise the five added below would join them.
        // Their rows are offsets 0 to 4 rather than fixed rows, because the start depends on how
        // long the words are.
        f.titulos.clear();
        for (int k = 0; k < 5; ++k)
            f.titulos.push_back({k, 101, 123, 145});
        // This replaces the whole structure: a member not named here gets its default, not the
        // plan's value.
        f.item = {.codigo = 1, .larguraCodigo = 7, .descricao = 11, .quantidade = 60, .classificacao = 70,
                  .situacao = 76, .unidade = 84, .peso = 97, .unitario = 113, .larguraUnitario = 10, .total = 135,
                  .icms = 149, .ipi = 155};
        f.colObservacao = f.colCif = 11;
        f.larguraCorpo = 150;
        f.larguraIcms = 143;
        f.totais.linha2 = 59;
        f.totais.colunas = {19, 50, 85, 115, 145};
        // The weight mask is copied from the plan explicitly, since the assignment would otherwise
        // reset it. The right-hand side is complete before f.transporte is overwritten, so the old
        // mask is still there to read.
        f.transporte = {.razao = {63, 2}, .tipoFrete = {63, 95}, .placa = {63, 100}, .cgc = {63, 126},
                        .endereco = {65, 2}, .cidade = {65, 90}, .uf = {65, 120}, .inscricao = {65, 126},
                        .volumes = {68, 11}, .especie = {68, 20}, .pesoBruto = {68, 120}, .pesoLiquido = {68, 146},
                        .mascaraPeso = f.transporte.mascaraPeso};
        f.produtorLinha = Posicao{71, 2};
        f.semProdutor = {15};
        f.colTributos = {81, 90, 103, 128, 145};
        f.colLegenda = {84, 100, 116, 132};
        // From column 36, a name of 60 characters ends at 95, before the value at 104.
        f.canhoto = Canhoto{.linha = 86, .data = 0, .cliente = 36, .larguraCliente = 60, .valor = 104, .numero = 0};
        return f;
    }();
    return f;
}

} // namespace

void impressao_nota_avulsa_quenvar(QObject* Owner, TRDprint* RD)
{
    ImprimeQuenvar(Owner, RD, Quenvar());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_quenvar);

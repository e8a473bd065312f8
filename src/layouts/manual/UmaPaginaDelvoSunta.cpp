/*
 * Describes three near-identical one-page invoice forms as one layout plus a small table of the
 * rows in which they differ. Do() picks the row set of a member, DelvoSunta() combines it with the
 * shared columns into a FormularioAreaFixa, and ImprimeDelvoSunta() keeps the three finished forms
 * and hands the chosen one to ImprimeAreaFixa. A selection that belongs to another company's form
 * leaves before that.
 */
#include "layouts/manual/UmaPaginaDelvoSunta.h"

#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Tesvar.h"

namespace korva::area_fixa {

namespace {

// The rows in which the members differ; every other place is DelvoSunta's.
struct Linhas {
    // The three tables below fill these fields by position, so a field added or moved here shifts
    // the values after it in each table, mostly without a compile error because they are nearly
    // all ints.
    Posicao numero, xx;
    TFontes fonteNumero;
    int natureza, cliente, saida, endereco, cidade;
    std::array<int, 3> titulos;
    int itens, totais1, totais2, transportadora, colTipoFrete, colPlaca, enderecoTransp, volumes, colEspecie;
    int adicionais, resumo, legenda;  // resumo, legenda 0: none
};

// Read by position: the number goes to {4, 106} and xx to {6, 108}; then 14, 18, 20, 21 and 23 are
// the rows of natureza, cliente, saida, endereco and cidade.
const Linhas kDelvoSunta{{4, 106}, {6, 108}, {TFonte::comp12}, 14, 18, 20, 21, 23, {26, 28, 29},
                         34, 61, 64, 68, 99, 104, 71, 73, 28, 79, 79, 85};
const Linhas kVurta{{1, 127}, {}, {TFonte::expandido}, 11, 15, 18, 18, 20, {23, 25, 26},
                    31, 58, 61, 65, 102, 107, 67, 70, 28, 76, 76, 82};
// The two closing zeros are resumo and legenda: this form has neither.
const Linhas kPervuna{{7, 106}, {}, {TFonte::comp12}, 13, 17, 19, 20, 22, {27, 29, 30},
                      33, 60, 63, 67, 99, 104, 70, 72, 45, 79, 0, 0};

// DelvoSunta leaves the switch and takes the final return, which also gives a value outside the
// enum a valid table.
const Linhas& Do(MembroDelvoSunta m)
{
    switch (m) {
    case MembroDelvoSunta::Vurta:
        return kVurta;
    case MembroDelvoSunta::Pervuna:
        return kPervuna;
    case MembroDelvoSunta::DelvoSunta:
        break;
    }
    return kDelvoSunta;
}

} // namespace

FormularioAreaFixa DelvoSunta(MembroDelvoSunta m)
{
    const Linhas& l = Do(m);
    FormularioAreaFixa f{.linhas = 100, .colunas = 165, .lpp = Oito};
    f.cabecalho = {.xx = l.xx, .numero = l.numero, .natureza = {l.natureza, 12}, .cfop = {l.natureza, 58},
                   .cliente = {l.cliente, 12}, .documento = {l.cliente, 110}, .emissao = {l.cliente, 149},
                   .endereco = {l.endereco, 12}, .bairro = {l.endereco, 86}, .cep = {l.endereco, 120},
                   .saida = {l.saida, 149}, .cidade = {l.cidade, 12}, .fone = {l.cidade, 66}, .uf = {l.cidade, 97},
                   .inscricao = {l.cidade, 104}, .hora = {}, .fonteNumero = l.fonteNumero};
    f.titulosEmColunas = TitulosEmColunas{l.titulos, {59, 85, 113, 139}};
    f.linhaItens = l.itens;
    f.item = {.codigo = 11, .larguraCodigo = 7, .descricao = 20, .quantidade = 79, .classificacao = 0, .situacao = 91,
              .unidade = 99, .peso = 109, .unitario = 124, .larguraUnitario = 10, .total = 145, .icms = 157, .ipi = 0};
    f.larguraDescricao = 45;
    f.colObservacao = 20;
    f.larguraCorpo = f.larguraIcms = 133;
    f.limite = 20;
    f.totais = {.linha1 = l.totais1, .linha2 = l.totais2, .colunas = {23, 52, 83, 111, 141}, .substituicao = false};
    const int t = l.transportadora;
    const int e = l.enderecoTransp;
    const int v = l.volumes;
    f.transporte = {.razao = {t, 12}, .tipoFrete = {t, l.colTipoFrete}, .placa = {t, l.colPlaca}, .cgc = {t, 133},
                    .endereco = {e, 12}, .cidade = {e, 87}, .uf = {e, 127}, .inscricao = {e, 133},
                    .volumes = {v, 15}, .especie = {v, l.colEspecie}, .pesoBruto = {v, 120},
                    .pesoLiquido = {v, 141}, .mascaraPeso = QStringLiteral("###.000")};
    f.adicionais = Posicao{l.adicionais, 12};
    f.pedacosAdicionais = 6;
    f.linhaTributos = l.resumo;
    f.colTributos = {98, 104, 117, 135, 152};
    // The heading stands one row above the summary: 78 for a summary on 79, 75 for one on 76. The
    // test keeps a form without summary from getting a heading on row -1.
    if (l.resumo > 0)
        f.cabecalhoTributos = Posicao{l.resumo - 1, 97};
    f.linhaLegenda = l.legenda;
    f.colLegenda = {91, 107, 123, 139};
    if (m == MembroDelvoSunta::Pervuna) {
        // A blank for a missing carrier; no ICMS base without ICMS.
        f.semTransportadora = familia_nota_avulsa::ConsultaNota::SemTransportadora::Branco;
        f.substitui = {{QStringLiteral("CASE WHEN KORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) = 0 THEN 0 "
                                       "ELSE KORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) END"),
                        QStringLiteral("BASE_ICMS")}};
    }
    return f;
}

void ImprimeDelvoSunta(QObject* owner, TRDprint* rd, MembroDelvoSunta m)
{
    // Has to run before the form is chosen, since ImprimeAreaFixa is given a form and no company.
    familia_nota_avulsa::DespachaEmpresa(owner, rd, {{3, impressao_nota_avulsa_tesvar}});
    // The array is indexed with int(m), so its order must be that of the enum: DelvoSunta 0, Vurta
    // 1, Pervuna 2. A new member needs its entry at the same place here, or the index runs past
    // the end.
    static const FormularioAreaFixa formularios[] = {DelvoSunta(MembroDelvoSunta::DelvoSunta),
                                                     DelvoSunta(MembroDelvoSunta::Vurta),
                                                     DelvoSunta(MembroDelvoSunta::Pervuna)};
    ImprimeAreaFixa(owner, *rd, formularios[int(m)]);
}

} // namespace korva::area_fixa

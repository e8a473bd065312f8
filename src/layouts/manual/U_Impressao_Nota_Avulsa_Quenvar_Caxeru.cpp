/*
 * Describes a fixed-area invoice form that repeats its items in a second list lower on the sheet.
 * Caxeru takes the common plan, overrides the positions that differ and attaches ListaInferior as
 * a hook, and ImprimeAreaFixa prints from the result. The hook reads the same item query as the
 * main area, so it has to rewind that query before listing.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Caxeru.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioAreaFixa.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace area_fixa;
using familia_nota_avulsa::NotaAvulsa;

// The lower list: the client and the number again, then the items read
// again from their first row, one line each.
void ListaInferior(NotaAvulsa& n)
{
    using familia_nota_avulsa::Numero;
    using familia_nota_avulsa::Texto;
    TRDprint& rd = n.rd;
    // The cut at 52 ends the name at column 62, before the form number at 75.
    rd.Imp(70, 11, Texto(n.nota, "NOME_CLIENTE").left(52));
    rd.Imp(70, 75, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
    rd.Imp(70, 114, Texto(n.nota, "DATA_EMISSAO"));
    db::Query& i = n.itens;
    int linha = 72;
    // The query is shared through the NotaAvulsa and may stand anywhere, so it restarts from
    // first; afterwards it is left at its end. Items take consecutive rows from 72, the third one
    // landing on 74, and an empty query prints no rows below the heading.
    for (i.first(); !i.eof(); i.next(), ++linha) {
        rd.Imp(linha, 9, familia_nota_avulsa::AlinhaDireita(Texto(i, "CODIGO_PRODUTO"), 7));
        // Cleaned before the cut, so the 50 characters counted are those printed, ending at column
        // 66.
        rd.Imp(linha, 17, UmaLinha(RemoveCaracteresEspeciais(Texto(i, "DESCRICAO"))).left(50));
        rd.Imp(linha, 101, Alinhado(Numero(i, "PESO"), QStringLiteral("#####.00"), 6));
        rd.Imp(linha, 108, Alinhado(Numero(i, "VALOR_UNITARIO"), QStringLiteral("###,###,##0.0000"), 12));
        rd.Imp(linha, 122, Alinhado(Numero(i, "VALOR_TOTAL"), QStringLiteral("###,###,##0.00"), 10));
    }
}

const FormularioAreaFixa& Caxeru()
{
    // The lambda runs once, on the first call, and later invoices and runs read the same finished
    // table.
    static const FormularioAreaFixa f = [] {
        FormularioAreaFixa f =
            PlantaQuenvar({.itens = 21, .totais = 43, .caixa = 55, .tributos = 55, .legenda = 62, .canhoto = 66});
        f.aliasSubstituicao = QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO");
        f.cabecalho = {.xx = {3, 87}, .numero = {3, 120}, .natureza = {8, 5}, .cfop = {8, 48}, .cliente = {11, 5},
                       .documento = {11, 92}, .emissao = {11, 123}, .endereco = {13, 5}, .bairro = {13, 81},
                       .cep = {13, 104}, .saida = {13, 123}, .cidade = {15, 5}, .fone = {15, 61}, .uf = {15, 83},
                       .inscricao = {15, 92}, .hora = {15, 123}};
        // Assigning the structure discards the plan's item columns entirely, so a member added to
        // it later needs a value here or takes its default.
        f.item = {.codigo = 6, .larguraCodigo = 7, .descricao = 16, .quantidade = 68, .classificacao = 0,
                  .situacao = 78, .unidade = 82, .peso = 91, .unitario = 104, .larguraUnitario = 12, .total = 122,
                  .icms = 134, .ipi = 0};
        // Only the weight mask survives from the plan: it is read from the old f.transporte before
        // the new value replaces it.
        f.transporte = {.razao = {48, 5}, .tipoFrete = {48, 89}, .placa = {48, 92}, .cgc = {48, 120},
                        .endereco = {50, 5}, .cidade = {50, 74}, .uf = {50, 102}, .inscricao = {50, 120},
                        .volumes = {52, 11}, .especie = {52, 32}, .pesoBruto = {52, 100}, .pesoLiquido = {52, 120},
                        .mascaraPeso = f.transporte.mascaraPeso};
        // The list starts at row 70, below the stub that the plan puts at row 66.
        f.depoisDoCanhoto = ListaInferior;
        return f;
    }();
    return f;
}

} // namespace

// RD is dereferenced here, so the caller must pass a valid printer object.
void impressao_nota_avulsa_quenvar_caxeru(QObject* Owner, TRDprint* RD) { ImprimeAreaFixa(Owner, *RD, Caxeru()); }

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_quenvar_caxeru);

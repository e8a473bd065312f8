/*
 * Prints invoices on a 72-line form with a product area and a service area, using the shared
 * two-area routine. One static Formulario holds the positions and two hooks, and points to the
 * static Constantes that size the areas. Canhoto fills the stub on the last form, and UltimaPagina
 * writes the observations, the body text and the service totals, opening its own queries for the
 * current invoice. Positions that appear both in a hook and in the Constantes must be changed
 * together.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_TeboRuvi.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/DuasAreas.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioAreaFixa.h"
#include "layouts/manual/FormularioDuasAreas.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_avulsa;
using duas_areas::Campo;

constexpr TFontes kComp12{TFonte::comp12};
constexpr TFontes kComp17{TFonte::comp17};
constexpr TFontes kComp20{TFonte::comp20};
constexpr TFontes kExpandido{TFonte::expandido};
const QString kValor = QStringLiteral("###,###,##0.00");

// Runs of n asterisks at the columns of one line.
void Estrelas(std::vector<paginador::Marca>& marcas, int linha, int n, std::initializer_list<int> colunas)
{
    // One mark for each column, all with the same run: linha 49, n 10 and column 20 give ten
    // asterisks from (49, 20).
    for (int coluna : colunas)
        marcas.push_back({linha, coluna, QString(n, u'*')});
}

std::vector<paginador::Marca> Anulacao()
{
    std::vector<paginador::Marca> m;
    Estrelas(m, 47, 10, {2, 20, 36, 50, 67});
    Estrelas(m, 49, 10, {2, 20, 36, 50, 67});
    Estrelas(m, 52, 20, {2});
    Estrelas(m, 52, 10, {53, 67});
    Estrelas(m, 52, 2, {63});
    Estrelas(m, 54, 20, {2, 44});
    Estrelas(m, 54, 2, {63});
    Estrelas(m, 54, 10, {67});
    Estrelas(m, 56, 2, {2});
    Estrelas(m, 56, 10, {15, 33, 44, 57, 71});
    return m;
}

// For a public body, the ICMS it is spared: base x rate over the items, the
// IPI rates where IPI is recovered and the service tax rates, each base less
// the invoice's discount percentages.
const QStringList kSqlDescontoIcms{
    QStringLiteral("WITH D AS (SELECT coalesce(SUM(PERCENTUAL), 0) D FROM KORVA_MAT.NOTA_SAIDA_DESCONTO"),
    QStringLiteral("            WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida),"),
    QStringLiteral("     I AS (SELECT I.VALOR_TOTAL, I.ICMS, I.IPI, I.ISS, coalesce(ST.REDUCAO_BASE_ICMS, 0) REDUCAO, D.D"),
    QStringLiteral("             FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
    QStringLiteral("             JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("            CROSS JOIN D"),
    QStringLiteral("            WHERE I.SEQUENCIAL_NOTA_SAIDA = (SELECT :sequencial_nota_saida::numeric))"),
    QStringLiteral("SELECT coalesce(SUM(round(BASE * ALIQUOTA) / 100), 0) VALOR_ICMS FROM ("),
    QStringLiteral("  SELECT VALOR_TOTAL - VALOR_TOTAL * REDUCAO / 100 - VALOR_TOTAL * D / 100 BASE, ICMS ALIQUOTA FROM I"),
    QStringLiteral("  UNION ALL"),
    QStringLiteral("  SELECT VALOR_TOTAL - VALOR_TOTAL * D / 100, IPI FROM I"),
    QStringLiteral("   WHERE VALOR_TOTAL > 0 AND (SELECT RECUPERA_IPI FROM KORVA.CONFIG_KORVA LIMIT 1) = 1"),
    QStringLiteral("  UNION ALL"),
    QStringLiteral("  SELECT VALOR_TOTAL - VALOR_TOTAL * REDUCAO / 100 - VALOR_TOTAL * D / 100, ISS FROM I WHERE ISS > 0) X")};

// The invoice's ICMS lines by rate, where an item's base is reduced in its
// tax situation and in its ICMS group.
const QStringList kSqlBaseReduzida{
    QStringLiteral("SELECT ALIQUOTA, concat('Base Calc.Reduzida', trim_scale(ALIQUOTA), '%.R$') OBSERVACAO,"),
    QStringLiteral("       SUM(BASE_CALCULO) BASE_CALCULO"),
    QStringLiteral("  FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO FROM KORVA_FIS.TRIBUTACAO_SAIDA T"),
    QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota AND T.ALIQUOTA > 0"),
    QStringLiteral("           AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
    QStringLiteral("                 JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("                 JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
    QStringLiteral("                 JOIN KORVA_MAT.ESTADO EST ON EST.UF = C.UF"),
    QStringLiteral("                 JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
    QStringLiteral("                 JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
    QStringLiteral("                  AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
    QStringLiteral("                  AND IGI.DESTINO = EST.CODIGO_REGIAO_UF"),
    QStringLiteral("                  AND IGI.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("                 JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST"),
    QStringLiteral("                   ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
    QStringLiteral("                WHERE I.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("                  AND ST.REDUCAO_BASE_ICMS > 0 AND IGI.REDUCAO > 0)) X"),
    QStringLiteral(" GROUP BY ALIQUOTA"),
    QStringLiteral(" ORDER BY ALIQUOTA")};

// A row when an item of the invoice is a registered product.
const QStringList kSqlProdutoCadastrado{
    QStringLiteral("SELECT DISTINCT N.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA N"),
    QStringLiteral("  JOIN KORVA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
    QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
    QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota")};

// Hands the same query back so that a caller can open and read it within one expression. The text
// is set before the opening, and parametro must be spelled like its placeholder: the texts here
// use both sequencial_nota and sequencial_nota_saida. The caller owns q and must keep it alive
// while reading.
db::Query& Aberta(db::Query& q, const QStringList& sql, NotaAvulsa& n, const char* parametro)
{
    q.setSql(sql);
    duas_areas::AbrePorNota(q, n, parametro);
    return q;
}

// The observations from line 59; the body on 36 and 37; the service totals.
void UltimaPagina(NotaAvulsa& n, const duas_areas::Fim& fim)
{
    TRDprint& rd = n.rd;
    // One running line for all the observation blocks: each leaves it just below its last text,
    // and adicionais shares it by reference, so the order of the blocks is the order on paper.
    int linha = 59;
    const auto adicionais = [&] {
        // A null field takes no line, but a field that is present and yields no pieces still takes
        // one: text that would have started on 59 then starts on 60.
        if (Nulo(n.nota, "OBSERVACOES_ADICIONAIS"))
            return;
        const QStringList pedacos = Fatias(UmaLinha(Texto(n.nota, "OBSERVACOES_ADICIONAIS")), 70, 4);
        for (const QString& p : pedacos)
            rd.ImpF(linha++, 2, p, kComp17);
        if (pedacos.isEmpty())
            linha += 1;
    };
    // A public body gets the spared ICMS first and then its additional observations; other clients
    // get the reduced-base lines, and the additional observations only under the condition at the
    // end of the branch.
    if (Numero(n.nota, "VENDA_ORGAO_PUBLICO") != 0) {
        db::Query d;
        // Reduction and discount both come off the full item total: 200.00 with a 10% reduction
        // and a 5% discount leaves 170.00, and at 18% that is 3060, divided by 100 to 30.60. The
        // rounding comes before the division, so each part is rounded to the cent. No items give
        // 0, and the line is left out.
        const double icms = Numero(Aberta(d, kSqlDescontoIcms, n, "sequencial_nota_saida"), "VALOR_ICMS");
        if (icms > 0)
            rd.ImpF(linha++, 2, QStringLiteral("Valor do ICMS descontado R$ ") + FormatFloat(QStringLiteral("#,###,##0.00"), icms),
                    kComp12);
        adicionais();
    } else {
        db::Query r;
        Aberta(r, kSqlBaseReduzida, n, "sequencial_nota");
        // The line advances with the record, so the next text falls under the last rate; with no
        // rows it stays on 59.
        for (r.first(); !r.eof(); r.next(), ++linha) {
            rd.ImpF(linha, 2, Texto(r, "OBSERVACAO"), kComp17);
            rd.ImpF(linha, 29, AlinhaDireita(FormatFloat(kValor, Numero(r, "BASE_CALCULO")), 10), kComp17);
        }
        db::Query p;
        // The second query runs only when the first has no rows. In this branch the additional
        // observations are therefore printed only for an invoice with no reduced-base line and no
        // registered product among its items.
        if (r.isEmpty() && Aberta(p, kSqlProdutoCadastrado, n, "sequencial_nota").isEmpty())
            adicionais();
    }
    db::Query icms;
    // Opening is part of the loop's start, and the first record is the one the open leaves
    // current. Each piece of a record takes a line of its own.
    for (Aberta(icms, SqlObservacoesIcms(), n, "sequencial_nota_saida"); !icms.eof(); icms.next())
        for (const QString& p : Fatias(UmaLinha(Texto(icms, "OBSERVACAO")), 70, 4))
            rd.ImpF(linha++, 2, p, kComp17);
    const QStringList corpo = Fatias(UmaLinha(Texto(n.nota, "OBSERVACOES_CORPO")), 95, 2);
    for (qsizetype k = 0; k < corpo.size(); ++k)
        rd.ImpF(36 + int(k), 2, corpo[k], kComp12);
    // Without services the two cells stay blank and the ISS query is not opened.
    if (fim.servicos) {
        db::Query iss;
        iss.setSql(QStringList{QStringLiteral("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS"),
                               QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
                               QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                               QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 11")});
        duas_areas::AbrePorNota(iss, n, "SEQUENCIAL_NOTA_SAIDA");
        rd.Imp(42, 70, area_fixa::Alinhado(Numero(iss, "Valor_ISS"), kValor, 10));
        rd.Imp(44, 70, area_fixa::Alinhado(duas_areas::ValorDoTipo(n, QStringLiteral("S")), kValor, 10));
    }
}

// Client and value on the last form; the number on every form (the routine
// prints it on the others).
void Canhoto(NotaAvulsa& n, bool ultima)
{
    // On the other forms the number's place comes from numero and fonteNumero in
    // ConstantesTeboRuvi; the last form prints it here, at the same (69, 71) and in the same
    // expanded font.
    if (!ultima)
        return;
    n.rd.ImpF(69, 24, Texto(n.nota, "NOME_CLIENTE").left(60), kComp17);
    n.rd.Imp(69, 57, area_fixa::Alinhado(Numero(n.nota, "VALOR_TOTAL"), QStringLiteral("#0.00"), 10));
    n.rd.ImpF(69, 71, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kExpandido);
}

const duas_areas::Formulario& FormularioTeboRuvi()
{
    // g++ 12 takes the titles' vector for uninitialised when it destroys it on the unwind path.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    // Built on the first call. The pointer in areas stays valid because the Constantes are static
    // too. The entry in acrescenta supplies VENDA_ORGAO_PUBLICO, on which UltimaPagina branches,
    // so the two belong together.
    static const duas_areas::Formulario f{
        .linhas = 72, .colunas = 83, .lpp = Seis, .fonte = S10cpp, .confirma = false, .areas = &ConstantesTeboRuvi(),
        .cabecalho = {.xx = {6, 52}, .numero = {6, 70, kExpandido}, .natureza = {11, 2, kComp17, 40},
                      .cfop = {11, 28, kComp20}, .cliente = {14, 2, kComp17, 94}, .documento = {14, 53},
                      .emissao = {14, 73}, .endereco = {16, 2, kComp17, 77}, .bairro = {16, 49, kComp17, 23},
                      .cep = {16, 62}, .saida = {16, 73}, .cidade = {18, 2}, .fone = {18, 38, kComp17}, .uf = {18, 49},
                      .inscricao = {18, 53}, .hora = {18, 74}},
        .titulos = {21, {{8, 19}, {34, 45}, {60, 71}}},
        .produto = {.codigo = 2, .cfop = 31, .classificacao = 36, .situacao = 40, .unidade = 44, .peso = 0,
                    .quantidade = 46, .unitario = 55, .total = 65, .icms = 76, .fonte = kComp12},
        .totais = {.base = {47, 3}, .imposto = {47, 20}, .produtos = {47, 70}, .frete = {49, 3}, .despesas = {49, 36},
                   .ipi = {49, 50}, .total = {49, 70}},
        .transporte = {.razao = {52, 2}, .tipoFrete = {52, 50}, .placa = {52, 53, kComp12}, .cgc = {52, 65},
                       .endereco = {54, 2}, .cidade = {54, 44}, .uf = {54, 62}, .inscricao = {54, 66},
                       .volumes = {56, 6}, .especie = {56, 19}, .marca = {56, 33}, .pesoBruto = {56, 56},
                       .pesoLiquido = {56, 70}},
        .acrescenta = {{QStringLiteral("CP.VENDA_ORGAO_PUBLICO"), QStringLiteral("VENDA_ORGAO_PUBLICO")}},
        .cfopDoItem = true,
        .canhoto = Canhoto,
        .ultimaPagina = UltimaPagina};
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return f;
}

} // namespace

// Ten product lines from 25 (the brought-forward line takes 25 on a continued
// form), descriptions of 27 then 32 characters up to 219, services from 39 in
// pieces of 27, all in comp12; the withheld-tax line with the total alone.
const duas_areas::Constantes& ConstantesTeboRuvi()
{
    // Ten product lines from 25 end on 34, clear of the body text on 36 and 37 and of the services
    // from 39. The description limit comes from seven pieces: 27 + 6 x 32 = 219.
    static const duas_areas::Constantes c{
        .linhaProdutos = 25, .linhaContinuada = 25, .colunaDescricao = 8, .larguraDescricao = 32,
        .pedacosDescricao = 7, .larguraEstimativa = 27, .maximoEstimativa = 4, .linhaServicos = 39,
        .colunaServico = 8, .larguraServico = 27, .linhasBloco = 5, .minimoProdutos = 10, .servicosRetidos = 12,
        .colunaImposto = 8, .fonteImposto = {TFonte::comp12}, .colunaTransportar = 28,
        .transporteProdutos = {25, 8}, .transporteServicos = {39, 2}, .numero = {69, 71},
        .fonteNumero = {TFonte::expandido}, .anulacao = Anulacao(),
        .anulacaoServicos = {{42, 70, QStringLiteral("******")}, {44, 70, QStringLiteral("******")}},
        .larguraPrimeiroPedaco = 27, .fonteDescricao = {TFonte::comp12}, .segundoSemAcentos = true,
        .taxaNoImposto = false, .fonteServico = {TFonte::comp12}};
    return c;
}

// No dialog: RD's set-up after Abrir, whose preview switch decides whether
// the run reaches paper and so marks the invoices.
void impressao_nota_avulsa_teboruvi(QObject* Owner, TRDprint* RD)
{
    duas_areas::ImprimeFormulario(Owner, *RD, FormularioTeboRuvi());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_teboruvi);

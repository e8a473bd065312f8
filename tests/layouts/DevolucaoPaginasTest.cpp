/*
 * Prints customer returns on the Dalquevime, Lacurova, Tevoluma and Parovinque forms into a
 * recording sink and checks where each text lands. The first test fills memory tables and calls
 * the form routines directly, so paging is checked without a database. The later tests create
 * returns through the PaginasTest fixture, select them, run an exported routine by name and then
 * read back the pages, the return's state and number, and the invoice counter. Most tests walk a
 * table of cases under SCOPED_TRACE, so a failure names its case. Places are row and column, with
 * pages counted from 1.
 */
#include "DevolucaoPaginas.h"
#include "db/MemTable.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalquevime.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Parovinque.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Lacurova.h"
#include "print/JobSink.h"
#include "support/Golden.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace korva;
using namespace korva::test;

namespace devolucao_paginas_teste {

// The dispatch test looks the print routines up in TabelaExportacoes by these texts, so the
// spelling must match the exported names exactly. Lacurova and Tevoluma are two exports, though
// their body is one routine told apart by a flag.
const QString kDalquevime = QStringLiteral("ex_impressao_nota_devolucao_dalquevime");
const QString kLacurova = QStringLiteral("ex_impressao_nota_devolucao_quenvar_lacurova");
const QString kTevoluma = QStringLiteral("ex_impressao_nota_devolucao_quenvar_tevoluma");
const QString kParovinque = QStringLiteral("ex_impressao_nota_devolucao_parovinque");

// The literal has 80 characters, its closing space included, and 120 dots follow: 200 in total.
const QString k200 = QStringLiteral("MERCADORIA DEVOLVIDA POR AVARIA NO TRANSPORTE, CONFORME LAUDO DA TRANSPORTADORA ") +
                     QString(120, u'.');

// ---- The pages of one return, without a database ----

// A body's rows: the items' values (10 unless zeroed), those whose product
// row carries an observation, a row without product holding a three-line
// remark, and the characters of the return's own observation.
struct Corpo {
    // The case tables fill this struct by position, so reordering its fields changes cases without
    // a compile error. For example, {22, {}, 0, 0, 23} means 22 items and the remark in row 23,
    // and {19, {}, 0, 0, 0, -10} means 19 items of -10 each.
    int itens = 0;
    std::vector<int> comObservacao{};
    int zerados = 0; // the first items of value 0
    int observacao = 0;
    // Useful from 1 to itens + 1. Further on, the loop ends before reaching the place: 3 items
    // with the remark at 9 give four products and no remark.
    int textoEm = 0; // 0: none; else the row's place, from 1
    double valor = 10; // of the items not zeroed
};

// One return and its rows held in memory, along with the sink that records their printing. The
// sink is registered process-wide for the object's lifetime, so two of these must not overlap: the
// first one destroyed would clear the registration of the other.
class Paginas {
public:
    explicit Paginas(const Corpo& c)
    {
        // Comes before any printing, since Imprime opens its printer with no mention of the sink
        // and the recorded job is later read from this member.
        print::JobSink::setInstance(&sink);
        campos(devolucao, {"DESCRICAO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "RAZAO_SOCIAL_CLIENTE", "CGC_CLIENTE",
                           "TIPO_PESSOA", "DATA_EMISSAO", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE",
                           "DATA_ENTRADA", "CIDADE_CLIENTE", "FONE_CLIENTE", "UF_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE",
                           "HORA_ENTRADA", "OBSERVACAO", "OBSERVACOES", "RAZAO_SOCIAL_TRANSPORTADORA", "TIPO_FRETE",
                           "TIPO_PESSOA_TRANSP",
                           "PLACA_VEICULO", "CGC_TRANSPORTADORA", "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA",
                           "UF_TRANSPORTADORA", "INSCRICAO_ESTADUAL_TRANSP", "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES"},
               {"BASE_ICMS", "IMPOSTO_ICMS", "BASE_ICMS_SUBSTITUICAO", "IMPOSTO_ICMS_SUBSTITUICAO", "TOTAL_PRODUTOS",
                "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI", "VALOR_TOTAL", "PESO_BRUTO", "PESO_LIQUIDO"});
        devolucao.append();
        devolucao.fieldByName(QStringLiteral("CEP_CLIENTE")).setValue(QStringLiteral("13500000"));
        devolucao.fieldByName(QStringLiteral("DATA_ENTRADA")).setValue(QStringLiteral("16/12/2026 14:20:00"));
        QString observacao;
        // The text is built from pieces of 141 characters that each begin with OBS, then cut to
        // the length asked for. A printed line of 141 characters therefore starts with OBS, and
        // searching for that prefix finds its row: 24 * 141 characters give 24 rows, 22 on the
        // second page and 2 on the third in the Lacurova case.
        while (observacao.size() < c.observacao)
            observacao += QStringLiteral("OBS").leftJustified(141, u'.');
        devolucao.fieldByName(QStringLiteral("OBSERVACOES")).setValue(observacao.left(c.observacao));
        devolucao.post();
        campos(itens, {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO",
                       "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA", "OBSERVACAO"},
               {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_TOTAL_PRODUTO", "ALIQUOTA_ICMS", "VALOR_DESCONTO",
                "QTD_ITENS"});
        // The remark counts as a row of its own, and this total is repeated in each row's
        // QTD_ITENS: 22 items and a remark give 23.
        const int linhas = c.itens + (c.textoEm > 0 ? 1 : 0);
        // k counts rows and produto counts products, so the remark moves only k. With the remark
        // at row 2, row 3 holds product 2, and the numbers in comObservacao and zerados still
        // refer to products.
        for (int k = 1, produto = 0; k <= linhas; ++k) {
            itens.append();
            itens.fieldByName(QStringLiteral("QTD_ITENS")).setValue(double(linhas));
            if (k == c.textoEm) {
                itens.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("LINHA 1\r\nLINHA 2\r\nLINHA 3"));
                itens.post();
                continue;
            }
            ++produto;
            // Codes run from 1001, so up to 99 products they begin with 10, the digits by which
            // the paging test finds the item rows. The hundredth, 1100, would be missed.
            itens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QString::number(1000 + produto));
            itens.fieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).setValue(produto <= c.zerados ? 0.0 : c.valor);
            if (std::find(c.comObservacao.begin(), c.comObservacao.end(), produto) != c.comObservacao.end())
                itens.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("ICMS DIFERIDO"));
            itens.post();
        }
    }
    // Unregisters the sink before the members are destroyed, so the print layer keeps no pointer
    // to a dead object.
    ~Paginas() { print::JobSink::setInstance(nullptr); }

    enum Layout { Dalquevime, Lacurova, Tevoluma, Parovinque };
    // Runs one form from opening the printer to closing it, the way a print run would, but on the
    // memory tables. To be called once per object: linhas reads the first job alone, so a second
    // run would go unseen.
    void Imprime(Layout layout)
    {
        TRDprint rd;
        rd.Abrir();
        familia_nota_devolucao::DevolucaoEmCurso d{rd, devolucao, itens, 5001};
        if (layout == Dalquevime)
            ImprimeDevolucaoDalquevime(d, QStringLiteral("15"));
        else if (layout == Parovinque)
            ImprimeDevolucaoParovinque(d);
        else
            ImprimeDevolucaoLacurovaOuTevoluma(d, layout == Tevoluma);
        rd.Fechar();
    }

    // Each page's rows holding a text that starts with prefixo.
    std::vector<std::vector<int>> linhas(const QString& prefixo) const
    {
        std::vector<std::vector<int>> r;
        for (int p = 1; p <= int(sink.jobs[0].job.pages.size()); ++p) {
            // A page without a match still gets its empty list, so an entry's index is the page
            // less one and the number of entries is the number of pages. Expecting {{}, {21}} thus
            // also checks that exactly two pages were printed.
            r.emplace_back();
            for (const auto& [lugar, texto] : TextosDaPagina(sink.jobs[0].job, p))
                if (texto.startsWith(prefixo))
                    r.back().push_back(lugar.first);
        }
        return r;
    }

    // Public because the test reads the recorded pages from it directly.
    print::RecordingSink sink;
    db::MemTable devolucao, itens;

private:
    static void campos(db::MemTable& t, std::initializer_list<const char*> textos,
                       std::initializer_list<const char*> numeros)
    {
        CamposDaTabela(t, textos, numeros, 4000);
    }
};

using Linhas = std::vector<std::vector<int>>;

// Rows from..to.
std::vector<int> De(int de, int ate, int passo = 1)
{
    // Both ends are included when the step reaches them: De(21, 37, 2) gives 21, 23 and so on to
    // 37, nine rows. A start beyond the end gives an empty list.
    std::vector<int> r;
    for (int k = de; k <= ate; k += passo)
        r.push_back(k);
    return r;
}

// g++ 12 at -O3 takes the table's vectors, destroyed at the test's end, for freed or uninitialised.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Each form has its own room for items. Dalquevime takes rows 21 to 38, 18 items, with the carry
// line at 39; its next page gives row 21 to the brought-forward line and has 17 rows left. So 36
// items fall as 18, 17 and 1. First pages hold 24 items on Lacurova, 25 on Tevoluma and 17 on
// Parovinque.
TEST(PaginadorDevolucoes, ItemsCarryTheirTotalOverAsManyPagesAsTheyNeed)
{
    using L = Paginas::Layout;
    // Gives all 28 items an observation, so each takes two rows and a Dalquevime page holds nine
    // items instead of 18.
    const std::vector<int> todas = De(1, 28);
    // The brought-forward line depends on the running total not being zero. With 18 items of 0 on
    // the first page nothing is brought forward and item 19 takes row 21; with items of -10 the
    // total of -180 is brought forward at row 21 and item 19 moves to 22. A case that leaves
    // textos or folhas empty does not have those checked.
    struct Caso {
        const char* nome;
        L layout;
        Corpo corpo;
        // Per page: the rows of item codes, of the carry line, of the
        // brought-forward line, and of remark and observation lines; the
        // page counters.
        Linhas itens, transportar, transporte, textos{};
        std::vector<QString> folhas{};
    } casos[] = {
        {"dalquevime 17", L::Dalquevime, {17}, {De(21, 37)}, {{}}, {{}}},
        {"dalquevime 18: a second page without item lines", L::Dalquevime, {18}, {De(21, 38), {}}, {{39}, {}},
         {{}, {}}},
        {"dalquevime 36", L::Dalquevime, {36}, {De(21, 38), De(22, 38), {22}}, {{39}, {39}, {}}, {{}, {21}, {21}}},
        {"dalquevime observations count on the page", L::Dalquevime, {19, {1, 2}},
         {{21, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}, {22, 23, 24}}, {{39}, {}}, {{}, {21}}},
        // Two pages allowed: the third goes on down its page.
        {"dalquevime the budget used up", L::Dalquevime, {28, todas},
         {De(21, 37, 2), De(22, 38, 2), {22, 24, 26, 28, 30, 32, 34, 36, 38, 42}}, {{39}, {40}, {40, 44}},
         {{}, {21}, {21, 41}}},
        {"dalquevime a zero total waits for a line that makes it one", L::Dalquevime, {19, {}, 18},
         {De(21, 38), {21}}, {{39}, {}}, {{}, {}}},
        {"dalquevime a negative total is brought forward too", L::Dalquevime, {19, {}, 0, 0, 0, -10},
         {De(21, 38), {22}}, {{39}, {}}, {{}, {21}}},
        {"lacurova 24", L::Lacurova, {24}, {De(28, 51)}, {{}}, {{}}, {{}}},
        // The last row and its observation line do not fit together.
        {"lacurova 24 and an observation", L::Lacurova, {24, {}, 0, 141}, {De(28, 50), {29}}, {{51}, {}},
         {{}, {28}}, {{}, {30}}},
        {"lacurova 25", L::Lacurova, {25}, {De(28, 51), {29}}, {{52}, {}}, {{}, {28}}},
        {"tevoluma 25", L::Tevoluma, {25}, {De(27, 51)}, {{}}, {{}}},
        {"tevoluma 26", L::Tevoluma, {26}, {De(27, 51), {28}}, {{52}, {}}, {{}, {27}}},
        // Its later lines count as rows, the break tested before each.
        {"lacurova a three-line remark", L::Lacurova, {22, {}, 0, 0, 23}, {De(28, 49), {}}, {{52}, {}}, {{}, {28}},
         {{50, 51}, {29}}},
        // Continued after a break with its carry lines, not over the totals.
        {"lacurova an observation longer than the page's rest", L::Lacurova, {3, {}, 0, 24 * 141},
         {{28, 29}, {29}, {}}, {{30}, {52}, {}}, {{}, {28}, {28}}, {{}, De(30, 51), {29, 30}}},
        {"parovinque 17", L::Parovinque, {17}, {De(19, 35)}, {{}}, {{}}, {}, {""}},
        {"parovinque 18", L::Parovinque, {18}, {De(19, 35), {20}}, {{36}, {}}, {{}, {19}}, {},
         {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}},
        // Two pages counted, three printed.
        {"parovinque 34", L::Parovinque, {34}, {De(19, 35), De(20, 35), {20}}, {{36}, {36}, {}}, {{}, {19}, {19}}, {},
         {"Folha 01 / 02 - Continua...", "Folha 02 / 02 - Continua...", "Folha 02 / 02"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh object for each case, so that its first job belongs to this case and no rows are
        // left from the one before.
        Paginas p(c.corpo);
        p.Imprime(c.layout);
        // Goes by the expected counters, not by the printed pages; the page count itself is
        // checked by the row lists further down.
        for (size_t k = 0; k < c.folhas.size(); ++k) {
            const auto textos = TextosDaPagina(p.sink.jobs[0].job, int(k) + 1);
            // The page counter's place on Parovinque. A page with nothing there is compared as an
            // empty text instead of ending the test.
            const auto it = textos.find({59, 2});
            EXPECT_EQ(it == textos.end() ? QString() : it->second, c.folhas[k]) << "page " << k + 1;
        }
        // The code stands behind four spaces on Dalquevime and three on the other forms. The
        // prefix includes them, so a code printed with a different indent is not counted.
        EXPECT_EQ(p.linhas(c.layout == L::Dalquevime ? QStringLiteral("    10") : QStringLiteral("   10")), c.itens);
        EXPECT_EQ(p.linhas(QStringLiteral("A TRANSPORTAR")), c.transportar);
        EXPECT_EQ(p.linhas(QStringLiteral("DE TRANSPORTE")), c.transporte);
        // Remark and observation rows are merged page by page, the remark's first. Both searches
        // go over the same job and so return equally many pages, which keeps the shared index
        // valid.
        if (!c.textos.empty()) {
            Linhas textos = p.linhas(QStringLiteral("LINHA "));
            const Linhas observacoes = p.linhas(QStringLiteral("OBS"));
            for (size_t k = 0; k < textos.size(); ++k)
                textos[k].insert(textos[k].end(), observacoes[k].begin(), observacoes[k].end());
            EXPECT_EQ(textos, c.textos);
        }
    }
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// ---- On the database ----

class DalquevimeMapaTest : public PaginasTest {};
// The fixtures add nothing to PaginasTest; TEST_F takes the suite's name from the class, so a
// separate class lets each group be run by itself with a filter.
class DalquevimeCasosTest : public PaginasTest {};
class DalquevimeGravacaoTest : public PaginasTest {};
class DalquevimeErroTest : public PaginasTest {};
class LacurovaMapaTest : public PaginasTest {};
class LacurovaDespachoTest : public PaginasTest {};
class LacurovaCasosTest : public PaginasTest {};
class LacurovaGravacaoTest : public PaginasTest {};
class ParovinqueMapaTest : public PaginasTest {};
class ParovinqueCasosTest : public PaginasTest {};
class ParovinqueGravacaoTest : public PaginasTest {};

// With 36 items, three of them with an observation, two returned invoices and a 200-character
// observation, the three-page layout is compared as a whole transcript.
TEST_F(DalquevimeMapaTest, ThirtySixItemsPrintOverThreePagesAsTheFieldMapPlacesThem)
{
    seleciona({devolucao({.produtos = 36, .comObservacao = 3, .notas = 2, .observacao = k200})});
    // A false result means that no refused set-up ended the run; Lacurova's refusal test expects
    // true. A refused Parovinque print dialog gives false as well, so false alone does not prove
    // that something was printed.
    EXPECT_FALSE(imprime(kDalquevime));
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(paginas(), 3);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("devolucao_dalquevime.txt"),
                   sink.transcript().toUtf8());
}

TEST_F(DalquevimeCasosTest, EachReturnShowsWhatItsRowsHold)
{
    // Fields of d that a case leaves out take the defaults of DevolucaoPaginas. An expected entry
    // is row, column and text on page 1.
    struct Caso {
        const char* nome;
        DevolucaoPaginas d;
        const char* controla;
        Textos esperado;
    } casos[] = {
        {"a seven-digit number prints its last six", {.numero = 1234567}, "0",
         {{3, 124, "234567"}, {62, 124, "234567"}}},
        // Left open by the form: the inbound invoice's number under the
        // form's numbering too.
        {"the form's numbering", {}, "1", {{3, 124, "5002"}, {62, 124, "5002"}}},
        {"twelve returned invoices list four", {.notas = 12}, "0",
         {{53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {57, 23, "NOTA FISCAL Nro. 4106 EMITIDA EM: 01/12/2026"},
          {58, 23, ""}, {51, 4, "186"}}},
        {"no returned invoices", {.notas = 0}, "0", {{53, 23, ""}, {21, 1, ""}, {51, 4, ""}}},
        {"a person's tax id", {.cliente = 501}, "0", {{10, 90, "529.982.247-25"}}},
        {"a customer abroad: its tax id as stored", {.cliente = 502}, "0",
         {{10, 90, "../-"}, {12, 104, ""}, {14, 84, ""}, {14, 90, ""}}},
        {"no carrier", {.transportadora = 0}, "0", {{47, 2, "O PROPRIO"}, {47, 107, ""}, {49, 2, " "}}},
        {"a product by the kilogram: quantity times price", {.kg = true}, "0",
         {{21, 74, "KG"}, {21, 84, "     2,500"}, {21, 115, "      25,00"}}},
    };
    // The cases share one database without limpa() between them, so numbers run on and the
    // expectations depend on the order. The second return shows 5002. The first two cases use up
    // invoices 4101 and 4102, so the twelve start at 4103 and the fourth listed is 4106. A case
    // inserted before these shifts them.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written for each case, as the value would otherwise stay from the one before: the second
        // case sets 1 and the third needs 0 again.
        exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(imprime(kDalquevime));
        // An assertion here leaves the whole test, so after a wrong page count the remaining cases
        // do not run.
        ASSERT_EQ(paginas(), 1);
        confere(1, c.esperado);
    }
}

// The state alone is written, in the run: no number, the counter left.
TEST_F(DalquevimeGravacaoTest, APrintedReturnIsMarkedUnlessItsInboundInvoiceIsCancelled)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* entrada;
        QString depois;
    } casos[] = {
        {"printed", "P", "N", "I/"},
        {"a reprint is marked again", "I", "N", "I/5001"},
        {"an inbound invoice printed", "P", "I", "I/"},
        {"an inbound invoice cancelled", "P", "C", "P/"},
        {"a reprint of a cancelled one", "I", "C", "I/5001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixed 5001 relies on this: numbers are 5000 plus the return's id, so each case needs
        // its return to be the first one again.
        limpa();
        const double id = devolucao({.situacao = c.situacao, .entrada = c.entrada});
        seleciona({id});
        EXPECT_FALSE(imprime(kDalquevime));
        EXPECT_EQ(paginas(), 1);
        EXPECT_EQ(em(1, 3, 124), QStringLiteral("5001"));
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(contador(7), QStringLiteral("100"));
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

// An error at the second return: nothing printed, neither return marked.
TEST_F(DalquevimeErroTest, AnErrorInTheSecondReturnKeepsNothingOfTheRun)
{
    // The optionals are the answers to the dialogs. Lacurova and Tevoluma get one for the set-up,
    // Parovinque one for its print dialog, and Dalquevime neither.
    struct Caso {
        const char* nome;
        QString exportacao;
        std::optional<bool> setup, confirma;
    } casos[] = {
        {"dalquevime", kDalquevime, std::nullopt, std::nullopt},
        {"lacurova", kLacurova, true, std::nullopt},
        {"tevoluma", kTevoluma, true, std::nullopt},
        {"parovinque", kParovinque, std::nullopt, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // The constraint of the case before names another id and has the same name, so adding it
        // again would fail. IF EXISTS covers the first case, when there may be none.
        ownerExec(QStringLiteral("ALTER TABLE korva_ven.devolucao_cliente DROP CONSTRAINT IF EXISTS teste_segunda"));
        const double primeira = devolucao({});
        const double segunda = devolucao({});
        ownerExec(QStringLiteral("ALTER TABLE korva_ven.devolucao_cliente ADD CONSTRAINT teste_segunda "
                                 "CHECK (id_devolucao_cliente <> %1 OR situacao <> 'I')")
                      .arg(segunda));
        seleciona({primeira, segunda});
        EXPECT_ANY_THROW(imprime(c.exportacao, c.setup, c.confirma));
        // The first return had no error of its own, yet none of its pages may come out either.
        EXPECT_EQ(paginas(), 0);
        EXPECT_EQ(estado(primeira), QStringLiteral("P/"));
        EXPECT_EQ(estado(segunda), QStringLiteral("P/"));
        EXPECT_EQ(contador(7), QStringLiteral("100"));
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

// ---- Lacurova and Tevoluma ----

QString SemHora(QString t)
{
    // The time of entry is the server's clock.
    t.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("HH:MM:SS"));
    // The replacement is eight characters long like the time itself, so 14:20:05 becomes HH:MM:SS
    // and the texts after it keep their columns. The golden files must hold the same placeholder.
    return t;
}

TEST_F(LacurovaMapaTest, TheTwoFormsPrintAsTheirFieldMapsPlaceThem)
{
    // Both cases overflow by a single row. Lacurova has room for 24 rows, but the 24 products and
    // the observation's line need 25; Tevoluma has room for 25 and gets 26 products.
    struct Caso {
        const char* golden;
        QString exportacao;
        DevolucaoPaginas d;
        int paginas;
    } casos[] = {
        // The last row does not fit with the observation's line.
        {"devolucao_lacurova.txt", kLacurova,
         {.produtos = 24, .notas = 2, .observacoes = QString(141, u'O')}, 2},
        {"devolucao_tevoluma.txt", kTevoluma, {.produtos = 26, .notas = 12}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(imprime(c.exportacao, true));
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(paginas(), c.paginas);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(c.golden),
                       SemHora(sink.transcript()).toUtf8());
    }
}

// The form a run took, by where it prints the number.
QString Formulario(PaginasTest& t, int pagina)
{
    // The places are tried in turn and the first one holding text decides, so a form that prints
    // at several of them is named by the earliest test.
    if (!t.em(pagina, 1, 147).isEmpty())
        return QStringLiteral("lacurova");
    if (!t.em(pagina, 83, 147).isEmpty())
        return QStringLiteral("tevoluma");
    if (!t.em(pagina, 3, 120).isEmpty())
        return QStringLiteral("caxeru");
    if (!t.em(pagina, 2, 120).isEmpty())
        return QStringLiteral("suvedo");
    // Matches no expected name, so a page with nothing at these places fails the comparison.
    return QStringLiteral("none");
}

TEST_F(LacurovaDespachoTest, TheSelectedReturnsCompanyChoosesTheForm)
{
    // Company 4 leads to caxeru and company 5 to suvedo, from either export. Company 7, a return
    // without returned invoices, or no selected return keeps the export's own form. cancela tells
    // whether the run ends in a SilentAbort, which goes with the two company forms.
    struct Caso {
        const char* nome;
        QString exportacao;
        double empresa;
        int notas;
        bool semSelecao;
        QString formulario;
        bool cancela;
    } casos[] = {
        {"lacurova 4", kLacurova, 4, 1, false, "caxeru", true},
        {"lacurova 5", kLacurova, 5, 1, false, "suvedo", true},
        {"lacurova 7", kLacurova, 7, 1, false, "lacurova", false},
        {"lacurova without returned invoices", kLacurova, 4, 0, false, "lacurova", false},
        {"lacurova without a selected return", kLacurova, 4, 1, true, "lacurova", false},
        {"tevoluma 4", kTevoluma, 4, 1, false, "caxeru", true},
        {"tevoluma 5", kTevoluma, 5, 1, false, "suvedo", true},
        {"tevoluma 7", kTevoluma, 7, 1, false, "tevoluma", false},
        {"tevoluma without returned invoices", kTevoluma, 5, 0, false, "tevoluma", false},
        {"tevoluma without a selected return", kTevoluma, 5, 1, true, "tevoluma", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double selecionada = devolucao({.notas = c.notas, .empresa = c.empresa});
        // Another company's return goes on the same form.
        const double outra = devolucao({.empresa = 9});
        // The other return comes first in the list, so a form chosen by the first return instead
        // of the selected one would show up here.
        seleciona({outra, selecionada}, c.semSelecao ? QVariant() : QVariant(selecionada));
        if (c.semSelecao)
            layouts::Contexto().devolucao = QVariant();
        // The routine is called directly and not through imprime(), so the job list is emptied by
        // hand; the page count below must cover this case's two returns alone.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        if (c.semSelecao)
            dialogs.expectMessage(QStringLiteral("Nota Fiscal não encontrada para impressão."), ui::Ok,
                                  ui::MsgType::Warning);
        // Scripted after the warning, because the warning comes up first. The run goes on after
        // it: both returns are still printed and marked.
        dialogs.expectModal(respostaSetup(true));
        QObject dono;
        TRDprint rd;
        bool cancelada = false;
        try {
            TabelaExportacoes::Procura<RotinaDonoImpressora>(c.exportacao)(&dono, &rd);
        } catch (const ui::SilentAbort&) {
            // An expected outcome for the company forms, recorded and compared below. Any other
            // exception escapes and fails the test.
            cancelada = true;
        }
        dialogs.verify();
        if (c.semSelecao) {
            // Guards front(), which needs at least one record.
            ASSERT_FALSE(dialogs.records().isEmpty());
            EXPECT_EQ(dialogs.records().front().caption, QStringLiteral(".:: Advertência ::."));
        }
        EXPECT_EQ(cancelada, c.cancela);
        ASSERT_EQ(paginas(), 2);
        EXPECT_EQ(Formulario(*this, 1), c.formulario);
        EXPECT_EQ(Formulario(*this, 2), c.formulario);
        // Both returns are marked and numbered even when the run ended in the abort, so the abort
        // must not undo what was written.
        EXPECT_EQ(estado(selecionada), QStringLiteral("I/%1").arg(5000 + selecionada));
        EXPECT_EQ(estado(outra), QStringLiteral("I/%1").arg(5000 + outra));
    }
}

TEST_F(LacurovaCasosTest, EachReturnShowsWhatItsRowsHold)
{
    struct Caso {
        const char* nome;
        QString exportacao;
        DevolucaoPaginas d;
        Textos esperado;
    } casos[] = {
        {"a number of three digits", kLacurova, {.numero = 123}, {{1, 147, "000123"}, {81, 147, "000123"}}},
        {"a seven-digit number prints whole", kLacurova, {.numero = 1234567},
         {{1, 147, "1234567"}, {81, 147, "1234567"}}},
        {"tevoluma's number beside the volumes", kTevoluma, {.numero = 1234567},
         {{3, 147, "1234567"}, {83, 147, "1234567"}, {69, 108, "1234567"}}},
        {"lacurova lists nine of twelve invoices", kLacurova, {.notas = 12},
         {{68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"}, {77, 3, "NOTA FISCAL Nro. 4112 EMITIDA EM: 01/12/2026"},
          {78, 3, ""}}},
        {"tevoluma lists all twelve", kTevoluma, {.notas = 12},
         {{64, 3, "ENTRADA DEVOLUCAO REFERENTE A:"}, {76, 3, "NOTA FISCAL Nro. 4127 EMITIDA EM: 01/12/2026"},
          {77, 3, ""}}},
        {"no returned invoices", kLacurova, {.notas = 0}, {{68, 3, ""}, {28, 1, ""}}},
        {"a company's tax id", kLacurova, {}, {{13, 104, "11.222.333/0001-81"}}},
        {"a person's tax id", kTevoluma, {.cliente = 501}, {{12, 104, "529.982.247-25"}}},
        {"a customer abroad: the punctuation alone", kLacurova, {.cliente = 502},
         {{13, 104, "../-"}, {16, 119, ""}, {19, 95, ""}}},
        {"a product by the kilogram: weight times price", kLacurova, {.kg = true},
         {{28, 75, "KG"}, {28, 79, "    25,500"}, {28, 110, "    255,00"}}},
        {"a discount", kTevoluma, {.produtos = 0, .descontos = {{"PR", 12.5}}},
         {{27, 14, "DESCONTO PROMOCIONAL.....:  5.00%"}, {27, 135, "     12,50"}}},
        {"a discount of 0 prints its text alone", kLacurova, {.produtos = 0, .descontos = {{"CO", 0}}},
         {{28, 10, "DESCONTO CONCEDIDO.......:  5.00%"}, {28, 135, ""}}},
    };
    // Numbers run on from case to case here too. Three cases use invoices 4101 to 4103, so the
    // ninth of the next twelve is 4112; Tevoluma's twelve are then 4116 to 4127. By the kilogram
    // these forms charge weight, 25,5 at 10,00 giving 255,00, where Dalquevime charges the
    // quantity, 2,5 at 10,00 giving 25,00.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(imprime(c.exportacao, true));
        ASSERT_EQ(paginas(), 1);
        confere(1, c.esperado);
    }
}

TEST_F(LacurovaGravacaoTest, APrintedReturnKeepsItsInboundNumberAndARefusedSetupWritesNothing)
{
    // The counter moves only when a return at P is printed: it then takes the return's number,
    // 5001. A reprint and a cancelled return give a page but leave it at 100, and a refused set-up
    // gives no page at all.
    struct Caso {
        const char* nome;
        QString exportacao;
        const char* situacao;
        bool confirma;
        QString depois, contadorDepois;
        int paginas;
    } casos[] = {
        {"lacurova printed", kLacurova, "P", true, "I/5001", "5001", 1},
        {"lacurova a reprint", kLacurova, "I", true, "I/5001", "100", 1},
        {"lacurova cancelled", kLacurova, "C", true, "C/", "100", 1},
        {"lacurova set-up refused", kLacurova, "P", false, "P/", "100", 0},
        {"tevoluma printed", kTevoluma, "P", true, "I/5001", "5001", 1},
        {"tevoluma set-up refused", kTevoluma, "P", false, "P/", "100", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // A printed case leaves the counter at 5001, so it is put back before each one; otherwise
        // an expected 100 would fail after the first case.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100"));
        const double id = devolucao({.situacao = c.situacao});
        seleciona({id});
        EXPECT_EQ(imprime(c.exportacao, c.confirma), !c.confirma);
        EXPECT_EQ(paginas(), c.paginas);
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(contador(7), c.contadorDepois);
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

// ---- Parovinque ----

TEST_F(ParovinqueMapaTest, EighteenRowsWithADiscountPrintAsTheFieldMapPlacesThem)
{
    // The discount takes an item row, so 17 products and one discount make 18 rows, one more than
    // Parovinque's first page holds.
    seleciona({devolucao({.produtos = 17, .notas = 2, .observacao = k200, .kg = true, .descontos = {{"PR", 12.5}}})});
    EXPECT_FALSE(imprime(kParovinque, std::nullopt, true));
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("devolucao_parovinque.txt"),
                   sink.transcript().toUtf8());
}

TEST_F(ParovinqueCasosTest, EachReturnShowsWhatItsRowsHold)
{
    struct Caso {
        const char* nome;
        DevolucaoPaginas d;
        Textos esperado;
    } casos[] = {
        {"a product by the kilogram", {.kg = true},
         {{19, 14, "CORTE BOVINO 01 - 002,5"}, {19, 91, "      25,500"}, {19, 94, ""}, {19, 126, "    255,00"}}},
        {"another product: its quantity at 94", {},
         {{19, 14, "CORTE BOVINO 02"}, {19, 91, ""}, {19, 94, "  002,5"}, {19, 126, "     25,00"}}},
        {"a discount adds nothing", {.produtos = 0, .descontos = {{"CO", 3}, {"PR", 0}}},
         {{19, 14, "DESCONTO CONCEDIDO.......:  5.00%"}, {19, 126, "      3,00"},
          {20, 14, "DESCONTO PROMOCIONAL.....:  5.00%"}, {20, 126, ""}}},
        {"twelve returned invoices list four", {.notas = 12},
         {{54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {58, 23, "NOTA FISCAL Nro. 4107 EMITIDA EM: 01/12/2026"},
          {59, 2, ""}}},
        {"a person's tax id", {.cliente = 501}, {{11, 104, "529.982.247-25"}}},
        {"a customer abroad", {.cliente = 502}, {{11, 104, "../-"}, {13, 124, ""}}},
        {"a company carrier", {.transportadora = 1}, {{47, 128, "11.444.777/0001-61"}}},
        {"a person carrier", {.transportadora = 2}, {{47, 128, "390.533.447-05"}}},
        // Left open by the form: as stored, where reading it would end the run.
        {"a company carrier without digits", {.transportadora = 3}, {{47, 128, ""}}},
        {"a person carrier without digits", {.transportadora = 4}, {{47, 128, ""}}},
        {"a carrier's number of a point", {.transportadora = 5}, {{47, 128, "."}}},
        {"no carrier", {.transportadora = 0}, {{47, 1, "O PROPRIO"}, {47, 128, ""}}},
        {"the footer", {.numero = 1234567},
         {{63, 40, "Cliente: 500 - FRIGORIFICO BOA CARNE LTDA"}, {63, 105, "Valor Total: 1.312,50"},
          {63, 144, "1234567"}, {3, 144, "1234567"}}},
    };
    // The order matters for the invoice numbers: three cases use 4101 to 4103, so the fourth of
    // the twelve is 4107.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seleciona({devolucao(c.d)});
        EXPECT_FALSE(imprime(kParovinque, std::nullopt, true));
        ASSERT_EQ(paginas(), 1);
        confere(1, c.esperado);
    }
}

// Written by the inbound invoice's state; a dialog refused opens nothing.
TEST_F(ParovinqueGravacaoTest, APrintedReturnKeepsItsInboundNumberUnlessItsInboundInvoiceIsPrintedOrCancelled)
{
    // Stricter than Dalquevime: an inbound invoice already at I, and not just one at C, leaves the
    // return at P and the counter at 100, although the page is printed.
    struct Caso {
        const char* nome;
        const char* entrada;
        bool confirma;
        QString depois, contadorDepois;
        int trabalhos;
    } casos[] = {
        {"printed", "N", true, "I/5001", "5001", 1},
        {"an inbound invoice printed", "I", true, "P/", "100", 1},
        {"an inbound invoice cancelled", "C", true, "P/", "100", 1},
        {"the print dialog refused", "N", false, "P/", "100", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 100"));
        const double id = devolucao({.entrada = c.entrada});
        seleciona({id});
        // False even when the dialog is refused, unlike a refused set-up on Lacurova, so the
        // refusal shows in the number of jobs instead.
        EXPECT_FALSE(imprime(kParovinque, std::nullopt, c.confirma));
        EXPECT_EQ(int(sink.jobs.size()), c.trabalhos);
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(contador(7), c.contadorDepois);
        EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
    }
}

} // namespace devolucao_paginas_teste

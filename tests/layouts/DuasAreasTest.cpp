/*
 * Runs ImprimeAreas on four sets of form constants and checks where each product, service, carry
 * line and tax line lands. Confere walks a table of cases, giving each one a fresh Gravador, which
 * stands in for the printer and stores each text by page, line and column. The Gravador also adds
 * up the item values as they are printed, so it can check carried totals at a page break without
 * help from the table. The last test feeds random items through the same recorder and compares
 * what was printed with what went in.
 */
#include "layouts/manual/DuasAreas.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Cosvelanta.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_TeboRuvi.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Tesvar.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_VunoTreb.h"
#include "print/PrintFormat.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <stdexcept>
#include <tuple>

using namespace korva;
using namespace korva::duas_areas;

namespace {

// What the routine printed, page by page; an item's fields show as "P<k>" or
// "S<k>" at column 0. It keeps the totals of the items printed so far and
// checks each break's carry and brought-forward lines against them.
class Gravador : public Saida {
public:
    Gravador(const Constantes& c, const std::vector<Item>& produtos, const std::vector<Item>& servicos)
        : m_c(c), m_produtos(produtos), m_servicos(servicos)
    {
    }

    void Produto(int indice, int linha) override
    {
        // The sum grows when the item's fields are printed, not per description line, so an item
        // whose text runs over several lines counts once. A carry line printed later is checked
        // against exactly the items already on paper.
        m_somaProdutos += m_produtos[std::size_t(indice)].valor;
        Grava(linha, 0, QStringLiteral("P%1").arg(indice));
    }
    void Servico(int indice, int linha) override
    {
        m_somaServicos += m_servicos[std::size_t(indice)].valor;
        Grava(linha, 0, QStringLiteral("S%1").arg(indice));
    }
    void Imp(int linha, int coluna, const QString& texto) override
    {
        // The label, its four dots and four blanks take 21 characters, so mid(21) leaves the bare
        // amount: "A TRANSPORTAR....    105,00" gives "105,00". The amounts wait here until
        // Novapagina compares them, so carry lines have to be printed before the break is
        // announced.
        if (texto.startsWith(QLatin1String("A TRANSPORTAR")))
            m_carregados << texto.mid(21);
        if (texto.startsWith(QLatin1String("DE TRANSPORTE"))) {
            const double soma = linha == m_c.transporteProdutos.linha ? m_somaProdutos : m_somaServicos;
            EXPECT_EQ(texto.mid(20), FormatFloat(QStringLiteral("###,###,##0.00"), soma)) << "r" << linha;
        }
        Grava(linha, coluna, texto);
    }
    void ImpF(int linha, int coluna, const QString& texto, TFontes) override { Grava(linha, coluna, texto); }
    void Desconto(bool servicos, int indice, int linha) override
    {
        Grava(linha, 1, QStringLiteral("D%1%2").arg(QLatin1String(servicos ? "s" : "p")).arg(indice));
    }
    void Novapagina() override
    {
        // Builds the carry lines this break should have had, products before services; the list
        // comparison also fails on a missing, extra or swapped line.
        QStringList esperados;
        const QString mascara = QStringLiteral("##,###,##0.00");
        // A sum of zero expects no carry line at all, which is what the zero-value products case
        // relies on. A kind whose items have all been printed still has to carry its total, since
        // the sum is never reset.
        if (m_somaProdutos > 0)
            esperados << FormatFloat(mascara, m_somaProdutos);
        if (m_somaServicos > 0)
            esperados << FormatFloat(mascara, m_somaServicos);
        EXPECT_EQ(m_carregados, esperados) << "carried totals on page " << m_pagina;
        m_carregados.clear();
        ++m_pagina;
    }

    // The text at a place ("" for nothing).
    QString em(int pagina, int linha, int coluna) const
    {
        // A place without text yields a null QString, which compares equal to "", so a table row
        // can demand an empty place by giving "" as its text.
        const auto it = m_textos.find({pagina, linha, coluna});
        return it == m_textos.end() ? QString() : it->second;
    }
    // The description pieces of one area, in order: the texts at its column
    // and on its lines but the brought-forward and withheld-tax lines.
    QStringList pedacos(bool servicos) const
    {
        const int coluna = servicos ? m_c.colunaServico : m_c.colunaDescricao;
        QStringList v;
        // Column alone does not separate the areas: TeboRuvi's constants put both kinds of
        // description at column 8, so the line decides as well. Tax and products' brought-forward
        // lines also start at column 8 there, hence the filter on their wording.
        for (const auto& [linha, c, texto] : m_ordem)
            if (c == coluna && (linha >= m_c.linhaServicos) == servicos && !texto.startsWith(QLatin1String("DE TRANSPORTE")) &&
                !texto.startsWith(QLatin1String("Imposto"))) {
                // A row that fills its pieces with blanks: the generated texts have none.
                QString pedaco = texto;
                while (pedaco.endsWith(u' '))
                    pedaco.chop(1);
                v << pedaco;
            }
        return v;
    }
    // Counts the "P<k>" and "S<k>" marks over the whole run. It reads m_ordem because a mark
    // printed twice at one place would show only once in m_textos.
    int campos() const
    {
        int n = 0;
        for (const auto& [linha, c, texto] : m_ordem)
            n += c == 0 ? 1 : 0;
        return n;
    }
    int paginas() const { return m_pagina; }

private:
    void Grava(int linha, int coluna, const QString& texto)
    {
        // Bounds a run that keeps printing without finishing: the exception turns an endless loop
        // into a failed test.
        if (m_ordem.size() > 100000)
            throw std::runtime_error("the routine does not end");
        m_textos[{m_pagina, linha, coluna}] = texto;
        m_ordem.emplace_back(linha, coluna, texto);
    }

    // References, not copies: the constants and both item vectors must outlive the recorder. The
    // tests declare them before it.
    const Constantes& m_c;
    const std::vector<Item>& m_produtos;
    const std::vector<Item>& m_servicos;
    // Keyed by page, line and column; a second text at the same place replaces the first.
    std::map<std::tuple<int, int, int>, QString> m_textos;
    // Keeps every text in printing order, replaced ones included, but without its page.
    std::vector<std::tuple<int, int, QString>> m_ordem;
    QStringList m_carregados;
    double m_somaProdutos = 0;
    double m_somaServicos = 0;
    // Starts at 1 and grows at each break, so a run that prints nothing still reports one page.
    int m_pagina = 1;
};

// Descriptions short enough for one line, numbered from 0 so that the text names the item's index.
// With the default value the totals are easy to follow: ten items make 105,00 and five make 52,50.
std::vector<Item> Curtos(int n, double valor = 10.5, const char* prefixo = "CORTE")
{
    std::vector<Item> v;
    for (int k = 0; k < n; ++k)
        v.push_back({valor, 0, QStringLiteral("%1 %2").arg(QLatin1String(prefixo)).arg(k)});
    return v;
}

// The description repeats the alphabet, so a character tells its own position: index 80 is 'c' (80
// % 26 = 2) and index 45 is 't' (45 % 26 = 19). The tables use this to name the single character
// left after a full line.
Item Servico(int tamanho, double valor = 10.5, double irrf = 0)
{
    QString d;
    for (int k = 0; k < tamanho; ++k)
        d += QChar(u'a' + k % 26);
    return {valor, irrf, d};
}

QString Imposto(const char* taxa, const char* total)
{
    return QStringLiteral("Imposto de Renda Retido na Fonte %1% : %2").arg(QLatin1String(taxa), QLatin1String(total));
}

QString Estrelas(int n) { return QString(n, u'*'); }

// (page, row, column, text): "" for nothing there.
using Textos = std::vector<std::tuple<int, int, int, QString>>;

// Only the listed places are compared; a text printed elsewhere goes unnoticed unless a row asks
// for "" there.
struct Caso {
    const char* caso;
    std::vector<Item> produtos, servicos;
    int paginas;
    Textos textos;
};

// N is deduced from the table, so a case can be added without touching a count.
template <std::size_t N>
void Confere(const Constantes& constantes, const Caso (&casos)[N])
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Gravador g(constantes, c.produtos, c.servicos);
        ImprimeAreas(constantes, 123, c.produtos, c.servicos, g);
        EXPECT_EQ(g.paginas(), c.paginas);
        for (const auto& [pagina, linha, coluna, texto] : c.textos)
            EXPECT_EQ(g.em(pagina, linha, coluna), texto) << "page " << pagina << " r" << linha << " c" << coluna;
    }
}

TEST(DuasAreasTesvar, TheTwoAreasOnTesvarsConstants)
{
    const std::vector<Item> doze = Curtos(12);
    const Caso casos[] = {
        {"ten short products: one page", Curtos(10), {}, 1,
         {{1, 30, 0, "P0"}, {1, 39, 0, "P9"}, {1, 39, 16, "CORTE 9"}, {1, 40, 28, ""}, {1, 69, 71, ""}}},
        {"eleven: the carry on 40, the brought-forward line on 26, the eleventh on 27", Curtos(11), {}, 2,
         {{1, 39, 0, "P9"}, {1, 40, 28, "A TRANSPORTAR....    105,00"}, {1, 66, 23, "********"},
          {1, 75, 141, "********"}, {1, 56, 144, ""}, {1, 69, 71, "000123"},
          {2, 26, 8, "DE TRANSPORTE ..... 105,00"}, {2, 27, 0, "P10"}, {2, 27, 16, "CORTE 10"}}},
        {"six services only: five lines, the service carry, the sixth on 53", {}, Curtos(6, 10.5, "FRETE"), 2,
         {{1, 52, 0, "S0"}, {1, 56, 0, "S4"}, {1, 56, 20, "FRETE 4"}, {1, 57, 28, "A TRANSPORTAR....    52,50"},
          {1, 56, 144, "********"}, {1, 62, 144, "********"}, {2, 26, 8, ""},
          {2, 52, 2, "DE TRANSPORTE ..... 52,50"}, {2, 53, 0, "S5"}}},
        {"twelve products and three services: the last service waits for the products", doze,
         Curtos(3, 10.5, "FRETE"), 2,
         {{1, 39, 0, "P9"}, {1, 52, 0, "S0"}, {1, 53, 0, "S1"}, {1, 54, 0, ""},
          {1, 40, 28, "A TRANSPORTAR....    105,00"}, {1, 54, 28, "A TRANSPORTAR....    21,00"},
          {2, 27, 0, "P10"}, {2, 28, 0, "P11"}, {2, 53, 0, "S2"}, {2, 54, 0, ""}}},
        {"a service of 200 characters: two passes", {}, {Servico(200)}, 1,
         {{1, 52, 0, "S0"}, {1, 52, 20, Servico(200).descricao.left(80)}, {1, 53, 20, Servico(200).descricao.mid(80, 80)},
          {1, 54, 20, Servico(200).descricao.mid(160)}, {1, 54, 0, ""}}},
        {"81 characters: the single one left goes with the next pass", {}, {Servico(81), Servico(3)}, 1,
         {{1, 52, 20, Servico(81).descricao.left(80)}, {1, 53, 20, "c"}, {1, 54, 0, "S1"}}},
        {"IRRF 1 on 1000, then 1 on 200: the running total", {}, {Servico(10, 1000, 1), Servico(10, 200, 1)}, 1,
         {{1, 52, 0, "S0"}, {1, 53, 8, Imposto("1", "10,00")}, {1, 54, 0, "S1"}, {1, 55, 8, Imposto("1", "12,00")}}},
        {"IRRF 1.5 prints its rate as 2", {}, {Servico(10, 1000, 1.5)}, 1, {{1, 53, 8, Imposto("2", "15,00")}}},
        {"the IRRF line once, on the pass that ends the service", {}, {Servico(161, 1000, 1)}, 1,
         {{1, 54, 20, "e"}, {1, 53, 8, ""}, {1, 55, 8, Imposto("1", "10,00")}}},
        {"neither kind: nothing", {}, {}, 1, {{1, 30, 0, ""}, {1, 52, 0, ""}}},
        {"one product held back by thirteen services, no block possible: the product prints", Curtos(1),
         Curtos(13, 10.5, "FRETE"), 3, {{1, 30, 0, "P0"}, {1, 52, 0, "S0"}, {2, 53, 0, "S5"}, {3, 55, 0, "S12"}}},
    };
    Confere(ConstantesTesvar(), casos);
}

TEST(DuasAreasTeboRuvi, TheTwoAreasOnTeboRuvisConstants)
{
    const Item longo = Servico(250);
    const Caso casos[] = {
        {"ten short products: lines 25 to 34", Curtos(10), {}, 1,
         {{1, 25, 0, "P0"}, {1, 34, 0, "P9"}, {1, 34, 8, "CORTE 9"}, {1, 35, 28, ""}}},
        {"eleven: the carry on 35, the brought-forward line on 25, the eleventh on 26", Curtos(11), {}, 2,
         {{1, 35, 28, "A TRANSPORTAR....    105,00"}, {1, 47, 2, Estrelas(10)}, {1, 52, 63, "**"}, {1, 42, 70, ""},
          {1, 69, 71, "000123"}, {2, 25, 8, "DE TRANSPORTE ..... 105,00"}, {2, 26, 0, "P10"}}},
        {"eleven products and three services: carries on 35 and 41", Curtos(11), Curtos(3, 10.5, "FRETE"), 2,
         {{1, 39, 0, "S0"}, {1, 40, 8, "FRETE 1"}, {1, 35, 28, "A TRANSPORTAR....    105,00"},
          {1, 41, 28, "A TRANSPORTAR....    21,00"}, {2, 25, 8, "DE TRANSPORTE ..... 105,00"},
          {2, 39, 2, "DE TRANSPORTE ..... 21,00"}, {2, 26, 0, "P10"}, {2, 40, 0, "S2"}}},
        {"six services: the carry on 44, their totals voided", {}, Curtos(6, 10.5, "FRETE"), 2,
         {{1, 43, 0, "S4"}, {1, 44, 28, "A TRANSPORTAR....    52,50"}, {1, 42, 70, "******"}, {1, 44, 70, "******"},
          {2, 39, 2, "DE TRANSPORTE ..... 52,50"}, {2, 40, 0, "S5"}}},
        {"a service of 70 characters: two lines, then the third piece", {}, {Servico(70)}, 1,
         {{1, 39, 8, Servico(70).descricao.left(27)}, {1, 40, 8, Servico(70).descricao.mid(27, 27)},
          {1, 41, 8, Servico(70).descricao.mid(54)}}},
        {"IRRF 1.5 on 1000, then 1 on 200: the running total alone", {}, {Servico(10, 1000, 1.5), Servico(10, 200, 1)}, 1,
         {{1, 40, 8, "Imposto de Renda Retido na Fonte 15,00"}, {1, 41, 0, "S1"},
          {1, 42, 8, "Imposto de Renda Retido na Fonte 17,00"}}},
        {"a description of 250 characters: 27, then 32 a line up to 219", {{10.5, 0, longo.descricao}, Curtos(1)[0]}, {}, 1,
         {{1, 25, 8, longo.descricao.left(27)}, {1, 31, 8, longo.descricao.mid(187, 32)}, {1, 32, 0, "P1"}}},
        {"zero-value products: nothing carried, each further one on a form of its own", Curtos(12, 0), {}, 3,
         {{1, 34, 0, "P9"}, {1, 35, 28, ""}, {2, 25, 0, "P10"}, {2, 25, 8, "CORTE 10"}, {3, 25, 0, "P11"}}},
    };
    Confere(ConstantesTeboRuvi(), casos);
}

TEST(DuasAreasVunoTreb, TheTwoAreasOnVunoTrebsConstants)
{
    const Caso casos[] = {
        {"six services: 45 to 49, the carry on 50, the sixth on 46", {}, Curtos(6, 10.5, "FRETE"), 2,
         {{1, 45, 0, "S0"}, {1, 49, 8, "FRETE 4"}, {1, 50, 28, "A TRANSPORTAR....    52,50"}, {1, 60, 3, Estrelas(10)},
          {1, 42, 70, ""}, {1, 90, 151, "000123"}, {2, 45, 2, "DE TRANSPORTE ..... 52,50"}, {2, 46, 0, "S5"}}},
        {"eleven products: 31 to 40, the carry on 41, the eleventh on 32", Curtos(11), {}, 2,
         {{1, 31, 0, "P0"}, {1, 40, 11, "CORTE 9"}, {1, 41, 28, "A TRANSPORTAR....    105,00"},
          {1, 72, 150, Estrelas(10)}, {1, 67, 89, "**"}, {1, 90, 151, "000123"},
          {2, 31, 8, "DE TRANSPORTE ..... 105,00"}, {2, 32, 0, "P10"}}},
    };
    Confere(ConstantesVunoTreb(), casos);
}

// Pads to 38 characters but never cuts, so a full 45-character piece is expected as it stands
// while a shorter one gets blanks.
QString Preenchido(const QString& texto) { return texto.leftJustified(38); }

TEST(DuasAreasCosvelanta, TheTwoAreasOnCosvelantasConstants)
{
    // The fourth field marks an item as a discount. It is reported through Desconto rather than
    // Produto or Servico, so it shows at column 1 as "Dp2" or "Ds1", with its index in the full
    // list, and adds nothing to the recorder's sums.
    std::vector<Item> comDesconto = Curtos(2);
    comDesconto.push_back({5, 0, QStringLiteral("DESCONTO CONCEDIDO"), true});
    std::vector<Item> servicoComDesconto{Curtos(1, 10.5, "FRETE")[0], {3, 0, QStringLiteral("DESCONTO CONCEDIDO"), true}};
    const Caso casos[] = {
        {"fourteen services: 42 to 54, the carry on 55, the fourteenth on 43", {}, Curtos(14, 10.5, "FRETE"), 2,
         {{1, 42, 0, "S0"}, {1, 54, 0, "S12"}, {1, 54, 5, Preenchido("FRETE 12")},
          {1, 55, 28, "A TRANSPORTAR....    136,50"}, {1, 53, 86, "******"}, {1, 48, 86, "******"},
          {1, 58, 82, "******"}, {1, 84, 87, "123"}, {2, 42, 2, "DE TRANSPORTE ..... 136,50"}, {2, 43, 0, "S13"}}},
        {"a service of 46: 45, then the last character on the next pass", {}, {Servico(46), Servico(3)}, 1,
         {{1, 42, 5, Servico(46).descricao.left(45)}, {1, 43, 5, Preenchido("t")}, {1, 44, 0, "S1"}}},
        {"47: both pieces in one pass", {}, {Servico(47), Servico(3)}, 1,
         {{1, 42, 5, Servico(47).descricao.left(45)}, {1, 43, 5, Preenchido("tu")}, {1, 44, 0, "S1"}}},
        {"91: 45 and 45, the last character on the next pass", {}, {Servico(91), Servico(3)}, 1,
         {{1, 43, 5, Servico(91).descricao.mid(45, 45)}, {1, 44, 5, Preenchido("m")}, {1, 45, 0, "S1"}}},
        {"thirteen products: twelve, the carry on 38, the thirteenth on 27", Curtos(13), {}, 2,
         {{1, 37, 0, "P11"}, {1, 37, 8, Preenchido("CORTE 11")}, {1, 38, 28, "A TRANSPORTAR....    126,00"},
          {1, 53, 86, ""}, {2, 26, 2, "DE TRANSPORTE ..... 126,00"}, {2, 27, 0, "P12"}}},
        {"a discount without services: in the products area after them", comDesconto, {}, 1,
         {{1, 27, 0, "P1"}, {1, 28, 1, "Dp2"}}},
        {"a discount with services: carried among products, printed below the service line", comDesconto,
         servicoComDesconto, 1, {{1, 28, 1, ""}, {1, 42, 0, "S0"}, {1, 44, 1, "Ds1"}}},
    };
    Confere(ConstantesCosvelanta(), casos);
}

// Random mixes of products and services, descriptions of 0 to 250
// characters, on each row: the run ends, prints every piece once (a
// product's as far as its pieces reach, a service's whole), and every
// carried total is the sum of the items printed before it (Gravador checks
// them at each break).
TEST(DuasAreas, AnyMixEndsPrintsEveryPieceOnceAndCarriesTheSums)
{
    // A fixed seed, so that a failing round can be run again.
    std::mt19937 sorte(82);
    const auto itens = [&](int n) {
        std::vector<Item> v;
        for (int k = 0; k < n; ++k) {
            // Lengths run from 0 to 250, values from 0.00 to 999.99, and the tax rate is 0, 0.75
            // or 1.5. The letters are then shifted by the item's index, so item 1 begins with 'B';
            // with at most 24 items of a kind no two shifts coincide.
            Item i = Servico(int(sorte() % 251), double(sorte() % 100000) / 100, (sorte() % 3) * 0.75);
            // A different text for each item, so that a piece printed twice shows.
            for (QChar& ch : i.descricao)
                ch = QChar(u'A' + (ch.unicode() - u'a' + k) % 26);
            v.push_back(i);
        }
        return v;
    };
    for (const Constantes* c :
         {&ConstantesTesvar(), &ConstantesTeboRuvi(), &ConstantesVunoTreb(), &ConstantesCosvelanta()})
        for (int rodada = 0; rodada < 300; ++rodada) {
            SCOPED_TRACE(rodada);
            const std::vector<Item> produtos = itens(int(sorte() % 25));
            const std::vector<Item> servicos = itens(int(sorte() % 25));
            Gravador g(*c, produtos, servicos);
            // The recorder's exception for a run without end surfaces here and stops the test,
            // since the checks below need a finished run.
            ASSERT_NO_THROW(ImprimeAreas(*c, 1, produtos, servicos, g));
            QString esperados;
            qsizetype pedacos = 0;
            for (const Item& i : produtos) {
                // A product's text may be longer than its pieces can hold, so the expected text
                // comes from Pedacos and not from the description. Comparing the number of pieces
                // as well catches text that is complete but split differently.
                const QStringList p = Pedacos(*c, i.descricao);
                esperados += p.join(QString());
                pedacos += p.size();
            }
            EXPECT_EQ(g.pedacos(false).join(QString()), esperados);
            EXPECT_EQ(g.pedacos(false).size(), pedacos);
            esperados.clear();
            for (const Item& i : servicos)
                esperados += i.descricao;
            // Services are compared with their whole descriptions: whatever does not fit on one
            // page has to continue on the next without loss or repetition.
            EXPECT_EQ(g.pedacos(true).join(QString()), esperados);
            EXPECT_EQ(g.campos(), int(produtos.size() + servicos.size())) << "each item's fields once";
        }
}

} // namespace

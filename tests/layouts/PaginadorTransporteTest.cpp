#include "layouts/PaginadorTransporte.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Continuo.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Lacurova.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Tevoluma.h"
#include "support/QtPrinters.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

using namespace korva;
using namespace korva::paginador;

namespace {

// What the paginator printed, page by page; the header leaves "H" at row 1.
class Folhas : public SaidaPaginada {
public:
    void Imp(int linha, int coluna, const QString& texto) override { paginas.back()[{linha, coluna}] = texto; }
    void Novapagina() override { paginas.emplace_back(); }
    void Cabecalho() override { paginas.back()[{1, 1}] = QStringLiteral("H"); }

    std::vector<std::map<std::pair<int, int>, QString>> paginas{1};

    // Rows of page p (1-based) holding a text at column c.
    std::vector<int> linhas(int p, int c) const
    {
        std::vector<int> r;
        for (const auto& [pos, t] : paginas[p - 1])
            if (pos.second == c)
                r.push_back(pos.first);
        return r;
    }
    QString em(int p, int l, int c) const
    {
        const auto& m = paginas[p - 1];
        const auto it = m.find({l, c});
        return it == m.end() ? QString() : it->second;
    }
    int marcas(int p) const
    {
        int n = 0;
        for (const auto& [pos, t] : paginas[p - 1])
            n += t.startsWith(u'*');
        return n;
    }
};

std::vector<int> Faixa(int de, int ate)
{
    std::vector<int> r;
    for (int k = de; k <= ate; ++k)
        r.push_back(k);
    return r;
}

const QString kCarga = QStringLiteral("A TRANSPORTAR....           ");
const QString kVinda = QStringLiteral("DE TRANSPORTE....           ");

// Body lines of 10,00 each at column 60, as product lines.
void Produtos(PaginadorTransporte& corpo, int n)
{
    for (int k = 0; k < n; ++k) {
        corpo.LinhaComValor(10);
        corpo.Imp(60, QStringLiteral("P%1").arg(k + 1));
    }
}

TEST(PaginadorTransporte, BreaksCarryTheTotalOverThePagesOfEachLayout)
{
    struct Caso {
        const char* caso;
        const RegraTransporte& regra;
        std::function<void(PaginadorTransporte&)> corpo;
        int paginas;
        // Page, its body rows at column 60, the carry row (0: none), the
        // brought-forward row (0: none), void marks on the page.
        std::vector<std::tuple<int, std::vector<int>, int, int, int>> esperado;
        QString ultimaCarga; // the carry text of the last break
    };
    const std::vector<Caso> casos = {
        {"Continuo: 25 lines fit", RegraTransporteContinuo(), [](auto& c) { Produtos(c, 25); }, 1,
         {{1, Faixa(28, 52), 0, 0, 0}}},
        {"Continuo: the 26th breaks", RegraTransporteContinuo(), [](auto& c) { Produtos(c, 26); }, 2,
         {{1, Faixa(28, 52), 53, 0, 22}, {2, {29}, 0, 28, 0}}, kCarga + "250,00"},
        {"Continuo: a second break after 24 more", RegraTransporteContinuo(), [](auto& c) { Produtos(c, 50); }, 3,
         {{1, Faixa(28, 52), 53, 0, 22}, {2, Faixa(29, 52), 53, 28, 22}, {3, {29}, 0, 28, 0}}, kCarga + "490,00"},
        {"Lacurova: 24 lines fit", RegraTransporteLacurova(), [](auto& c) { Produtos(c, 24); }, 1,
         {{1, Faixa(28, 51), 0, 0, 0}}},
        {"Lacurova: the 25th breaks, 23 lines on later pages", RegraTransporteLacurova(),
         [](auto& c) { Produtos(c, 48); }, 3,
         {{1, Faixa(28, 51), 52, 0, 22}, {2, Faixa(29, 51), 52, 28, 22}, {3, {29}, 0, 28, 0}}, kCarga + "470,00"},
        {"Tevoluma: 25 lines fit", RegraTransporteTevoluma(), [](auto& c) { Produtos(c, 25); }, 1,
         {{1, Faixa(27, 51), 0, 0, 0}}},
        // The carry line (columns 10 to 43) covers the mark at 19, not the one at 50.
        {"Tevoluma: the 26th breaks on the totals row", RegraTransporteTevoluma(), [](auto& c) { Produtos(c, 26); },
         2, {{1, Faixa(27, 51), 52, 0, 21}, {2, {28}, 0, 27, 0}}, kCarga + "250,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Folhas f;
        PaginadorTransporte corpo(c.regra, f);
        corpo.Inicia();
        c.corpo(corpo);
        ASSERT_EQ(int(f.paginas.size()), c.paginas);
        EXPECT_EQ(corpo.paginas(), c.paginas);
        QString ultimaCarga;
        for (const auto& [p, corpoLinhas, carga, vinda, marcas] : c.esperado) {
            SCOPED_TRACE(p);
            std::vector<int> body = f.linhas(p, 60);
            EXPECT_EQ(body, corpoLinhas);
            // Header again on every page after the first (the first is the caller's).
            EXPECT_EQ(f.em(p, 1, 1), p > 1 ? QStringLiteral("H") : QString());
            if (carga) {
                EXPECT_TRUE(f.em(p, carga, 10).startsWith(kCarga)) << f.em(p, carga, 10).toStdString();
                ultimaCarga = f.em(p, carga, 10);
            }
            for (int l = 1; l <= 88; ++l)
                if (l != carga && l != vinda)
                    EXPECT_EQ(f.em(p, l, 10), QString()) << l;
            if (vinda)
                EXPECT_TRUE(f.em(p, vinda, 10).startsWith(kVinda));
            EXPECT_EQ(f.marcas(p), marcas);
        }
        EXPECT_EQ(ultimaCarga, c.ultimaCarga);
        if (c.paginas > 1) {
            // What the next page brings is what the last carried.
            const QString vinda = f.em(c.paginas, c.regra.primeiraLinha, 10);
            EXPECT_EQ(vinda.mid(kVinda.size()), ultimaCarga.mid(kCarga.size()));
        }
    }
    // Tevoluma's marks of row 52 stay but for the covered one.
    Folhas t;
    PaginadorTransporte corpo(RegraTransporteTevoluma(), t);
    corpo.Inicia();
    Produtos(corpo, 26);
    EXPECT_EQ(t.em(1, 52, 19), QString());
    for (int col : {50, 85, 115, 145})
        EXPECT_EQ(t.em(1, 52, col), "********") << col;
    // A carried total long enough to reach column 50 covers that mark too.
    Folhas longa;
    PaginadorTransporte corpoLongo(RegraTransporteTevoluma(), longa);
    corpoLongo.Inicia();
    corpoLongo.LinhaComValor(12345678.9);
    Produtos(corpoLongo, 25);
    EXPECT_EQ(longa.em(1, 52, 10), kCarga + "12.345.918,90");
    EXPECT_EQ(longa.em(1, 52, 50), QString());
    EXPECT_EQ(longa.em(1, 52, 85), "********");
}

TEST(PaginadorTransporte, BreaksInsideTextsSlicesAndTheFreightLineAndWhatTheTotalCounts)
{
    struct Caso {
        const char* caso;
        std::function<void(PaginadorTransporte&)> corpo;
        // Texts expected on the second page, and the carried total.
        std::vector<std::tuple<int, int, QString>> pagina2;
        QString transportado;
    };
    const QString fatias = QString(143, u'a') + QString(143, u'b') + QStringLiteral("cc");
    const std::vector<Caso> casos = {
        {"a three-piece body text: the second piece breaks",
         [](auto& c) {
             Produtos(c, 24);
             c.LinhaDeTexto(QStringLiteral("A\r\nB\r\nC"), 11);
         },
         {{28, 10, kVinda + "240,00"}, {29, 11, "B"}, {30, 11, "C"}}, "240,00"},
        {"an observation slice",
         [&](auto& c) {
             Produtos(c, 25);
             c.Fatias(fatias, 143, 14);
         },
         {{29, 14, QString(143, u'a')}, {30, 14, QString(143, u'b')}, {31, 14, "cc"}}, "250,00"},
        {"the freight line",
         [](auto& c) {
             Produtos(c, 25);
             c.ProximaLinha();
             c.Imp(11, QStringLiteral("FRETE"));
         },
         {{28, 10, kVinda + "250,00"}, {29, 11, "FRETE"}}, "250,00"},
        {"a negative description line lowers the total",
         [](auto& c) {
             Produtos(c, 24);
             c.LinhaComValor(-37.5);
             Produtos(c, 1);
         },
         {{28, 10, kVinda + "202,50"}, {29, 60, "P1"}}, "212,50"},
        {"a body text with a SUFRAMA discount leaves it",
         [](auto& c) {
             Produtos(c, 24);
             c.LinhaDeTexto(QStringLiteral("Desconto Referente ICMS Suframa"), 11);
             c.Imp(140, QStringLiteral("     30,00"));
             Produtos(c, 1);
         },
         {{28, 10, kVinda + "240,00"}, {29, 60, "P1"}}, "250,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Folhas f;
        PaginadorTransporte corpo(RegraTransporteContinuo(), f);
        corpo.Inicia();
        c.corpo(corpo);
        ASSERT_EQ(f.paginas.size(), 2u);
        for (const auto& [l, col, texto] : c.pagina2)
            EXPECT_EQ(f.em(2, l, col), texto) << l << " " << col;
        EXPECT_EQ(QString::number(corpo.transportado(), 'f', 2).replace(u'.', u','), c.transportado);
    }
    // Before the break the three pieces take three rows and two more lines.
    Folhas f;
    PaginadorTransporte corpo(RegraTransporteContinuo(), f);
    corpo.Inicia();
    EXPECT_EQ(corpo.LinhaDeTexto(QStringLiteral("A\r\nB\r\nC"), 11), 30);
    EXPECT_EQ(corpo.linhasNaPagina(), 3);
    EXPECT_EQ(f.em(1, 28, 11), "A");
    EXPECT_EQ(f.em(1, 29, 11), "B");
    EXPECT_EQ(f.em(1, 30, 11), "C");
}

} // namespace

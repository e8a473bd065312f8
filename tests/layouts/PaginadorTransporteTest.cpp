/*
 * Drives PaginadorTransporte into Folhas, an in-memory output that remembers which text was
 * printed at which row and column of a page, and compares the result with expected rows, totals
 * and page counts. A body runs after Inicia and mixes value lines, text lines and free prints; the
 * stored-number cases also call Termina before anything is read back. Two kinds of rule are
 * exercised: RegraTransporte breaks when the next line no longer fits, RegraQuebra after the line
 * that fills the page. Cases build their own output and paginator, so no page or total passes from
 * one to the next.
 */
#include "layouts/PaginadorTransporte.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Continuo.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Lacurova.h"
#include "layouts/outbound/FormularioNumeroGravado.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Quenvar_Tevoluma.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_ZelmurCP.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Zelmur_Quimica.h"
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
    // The key is the cell where a text starts, so overlap between neighbouring texts is not
    // modelled and a second print at the same cell replaces the first. Writes go to the last page,
    // which means a carry line has to be printed before Novapagina is called.
    void Imp(int linha, int coluna, const QString& texto) override { paginas.back()[{linha, coluna}] = texto; }
    void Novapagina() override { paginas.emplace_back(); }
    void Cabecalho() override { paginas.back()[{1, 1}] = QStringLiteral("H"); }

    // Braces around 1 give a size here, since an int does not convert to a map: one empty page
    // exists before any Novapagina. Without it the first Imp would call back() on an empty vector.
    std::vector<std::map<std::pair<int, int>, QString>> paginas{1};

    // Rows of page p (1-based) holding a text at column c.
    std::vector<int> linhas(int p, int c) const
    {
        // The map is ordered by row and then column, so the rows come out ascending and can be
        // compared directly with Faixa.
        std::vector<int> r;
        for (const auto& [pos, t] : paginas[p - 1])
            if (pos.second == c)
                r.push_back(pos.first);
        return r;
    }
    // A cell with nothing in it gives a null QString, which Qt compares equal to "". Expected
    // texts of "" below therefore mean that nothing is visible there. Page p must already exist,
    // as it is used as an index unchecked.
    QString em(int p, int l, int c) const
    {
        const auto& m = paginas[p - 1];
        const auto it = m.find({l, c});
        return it == m.end() ? QString() : it->second;
    }
    int marcas(int p) const
    {
        // The void marks are recognised by their leading asterisk, and each comparison adds 0 or
        // 1.
        int n = 0;
        for (const auto& [pos, t] : paginas[p - 1])
            n += t.startsWith(u'*');
        return n;
    }
};

// Both ends are included: Faixa(28, 52) has 25 rows, the 25 lines that fit the first Continuo
// page.
std::vector<int> Faixa(int de, int ate)
{
    std::vector<int> r;
    for (int k = de; k <= ate; ++k)
        r.push_back(k);
    return r;
}

// Both labels are 28 characters long. Printed at column 10 with "250,00" behind it, the carry line
// ends at 10 + 28 + 6 - 1 = 43, which decides the void marks it covers.
const QString kCarga = QStringLiteral("A TRANSPORTAR....           ");
const QString kVinda = QStringLiteral("DE TRANSPORTE....           ");

// Body lines of 10,00 each at column 60, as product lines.
void Produtos(PaginadorTransporte& corpo, int n)
{
    // LinhaComValor has to come first: it moves to the next row, breaking the page if needed, and
    // Imp then prints on whatever row is current. The numbering restarts at P1 on each call, so a
    // second Produtos in one body prints P1 again.
    for (int k = 0; k < n; ++k) {
        corpo.LinhaComValor(10);
        corpo.Imp(60, QStringLiteral("P%1").arg(k + 1));
    }
}

TEST(PaginadorTransporte, BreaksCarryTheTotalOverThePagesOfEachLayout)
{
    struct Caso {
        const char* caso;
        // Held by reference, so the rule has to outlive the case list.
        const RegraTransporte& regra;
        std::function<void(PaginadorTransporte&)> corpo;
        int paginas;
        // Page, its body rows at column 60, the carry row (0: none), the
        // brought-forward row (0: none), void marks on the page.
        std::vector<std::tuple<int, std::vector<int>, int, int, int>> esperado;
        // Left out by the one-page cases, where it stays empty and matches a run that met no carry
        // line.
        QString ultimaCarga; // the carry text of the last break
    };
    // The line that breaks is not in the carried total, because the break comes before its value
    // is added. Continuo with 50 lines: rows 28 to 52 take 25, page 2 gives row 28 to the
    // brought-forward line and takes 24 on 29 to 52, so 49 lines make 490,00 and the 50th opens
    // page 3. Lacurova has one row less: 24 + 23 = 47 lines, 470,00.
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
        // Fatal on purpose: the checks below index the pages by number and would run past the
        // vector if one were missing.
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
            // Sweeps column 10 so that a stray carry or brought-forward line on a wrong row is
            // caught. Rows start at 1, so a carga or vinda of 0 excludes nothing.
            for (int l = 1; l <= 88; ++l)
                if (l != carga && l != vinda) {
                    EXPECT_EQ(f.em(p, l, 10), QString()) << l;
                }
            if (vinda) {
                EXPECT_TRUE(f.em(p, vinda, 10).startsWith(kVinda));
            }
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
    // Folhas does not model overlap, so this cell is empty because the paginator left the mark
    // out, not because the carry text hid it.
    EXPECT_EQ(t.em(1, 52, 19), QString());
    for (int col : {50, 85, 115, 145})
        EXPECT_EQ(t.em(1, 52, col), "********") << col;
    // A carried total long enough to reach column 50 covers that mark too.
    Folhas longa;
    PaginadorTransporte corpoLongo(RegraTransporteTevoluma(), longa);
    corpoLongo.Inicia();
    // The carried sum is this value plus 24 products of 10,00, as the 26th line is the one that
    // breaks: 12.345.918,90. Its 13 characters make the line end at 10 + 28 + 13 - 1 = 50, exactly
    // on the second mark.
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
        // The running total when the body ends, not the amount carried at the break. In the
        // negative case the break carries 240,00 - 37,50 = 202,50 and the product after it raises
        // this to 212,50.
        QString transportado;
    };
    // 143 + 143 + 2 characters, so slices of 143 give two full pieces and a short rest.
    const QString fatias = QString(143, u'a') + QString(143, u'b') + QStringLiteral("cc");
    // A Continuo page holds 25 lines, and the bodies are sized so that the line under test is the
    // one that breaks. With 24 products, "A" takes row 52 and "B" goes to row 29 of page 2, under
    // the brought-forward line on 28. Text, slices, freight and a discount printed with Imp take
    // rows but leave the total alone; it changes through LinhaComValor.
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
        // Formatted with two decimals and a decimal comma but no thousands separator, so an
        // expected total of 1000 or more would have to be written without the point.
        EXPECT_EQ(QString::number(corpo.transportado(), 'f', 2).replace(u'.', u','), c.transportado);
    }
    // Before the break the three pieces take three rows and two more lines.
    Folhas f;
    PaginadorTransporte corpo(RegraTransporteContinuo(), f);
    corpo.Inicia();
    // The return value is the row of the last piece: three pieces from row 28 end on 30.
    EXPECT_EQ(corpo.LinhaDeTexto(QStringLiteral("A\r\nB\r\nC"), 11), 30);
    EXPECT_EQ(corpo.linhasNaPagina(), 3);
    EXPECT_EQ(f.em(1, 28, 11), "A");
    EXPECT_EQ(f.em(1, 29, 11), "B");
    EXPECT_EQ(f.em(1, 30, 11), "C");
}

// The stored-number forms: a page breaks after the line that fills it (one
// less after a brought-forward line) when more lines follow or the body has
// more than the page holds; a dry run gives the page count.
TEST(PaginadorTransporte, TheStoredNumberFormsBreakAfterTheLineThatFillsThePage)
{
    // These labels are 21 characters long and differ from kCarga and kVinda, so the constants
    // above cannot be reused here.
    const QString carga = QStringLiteral("A TRANSPORTAR....    ");
    const QString vinda = QStringLiteral("DE TRANSPORTE .....  ");
    const RegraQuebra& zelmur = PaginaZelmur().corpo;
    const RegraQuebra& quimica = PaginaZelmurQuimica().corpo;
    const RegraQuebra& cp = PaginaZelmurCP().corpo;
    // Lines of 10,00 (or 0) as product lines; a text line at the given index.
    const auto linhas = [](int n, double valor = 10, int texto = -1) {
        // Captured by copy because the returned function outlives this call. The default texto of
        // -1 matches no index, giving plain product lines. A text at index k starts on the row
        // LinhaComValor has just taken and its second piece takes one more, which moves the
        // following products down.
        return [=](PaginadorTransporte& corpo) {
            for (int k = 0; k < n; ++k) {
                corpo.LinhaComValor(valor);
                if (k == texto)
                    corpo.LinhasTexto(QStringLiteral("LINHA UM\r\nLINHA DOIS"), 2);
                else
                    corpo.Imp(60, QStringLiteral("P%1").arg(k + 1));
            }
        };
    };
    struct Caso {
        const char* caso;
        const RegraQuebra& regra;
        std::function<void(PaginadorTransporte&)> corpo;
        int paginas;
        // On a page that was opened but got no line this is the row before the first body row, as
        // in Zelmur 27: 19, with the body starting on 20.
        int ultima;                                          // the row the body ends on
        std::vector<std::tuple<int, int, int, QString>> em;  // page, row, column, text
    };
    // Zelmur's first page takes rows 20 to 33, 14 lines, and a later one 13 after the
    // brought-forward line. At 27 lines both pages are exactly full, yet the second still carries
    // 270,00 and opens a third page without lines. With a total of zero no brought-forward line is
    // printed, so page 2 takes 14 lines again and the 29th starts page 3.
    const std::vector<Caso> casos = {
        {"Zelmur 14: one page", zelmur, linhas(14), 1, 33, {{1, 33, 60, "P14"}, {1, 34, 28, ""}}},
        {"Zelmur 15: carry on 34, brought forward on 20", zelmur, linhas(15), 2, 21,
         {{1, 34, 28, carga + "140,00"}, {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 39, 12, "******"}, {2, 1, 1, "H"}, {2, 20, 10, vinda + "140,00"}, {2, 21, 60, "P15"}}},
        {"Zelmur 27: the full second page still breaks", zelmur, linhas(27), 3, 19,
         {{2, 33, 60, "P27"}, {2, 34, 28, carga + "270,00"}, {3, 20, 10, ""}}},
        {"Zelmur 28: three pages", zelmur, linhas(28), 3, 21,
         {{2, 34, 28, carga + "270,00"}, {3, 20, 10, vinda + "270,00"}, {3, 21, 60, "P28"}}},
        {"Zelmur, zero-valued: the brought-forward line waits, page 2 holds 14", zelmur, linhas(29, 0), 3, 20,
         {{1, 34, 28, carga + "0,00"}, {2, 20, 60, "P15"}, {2, 33, 60, "P28"}, {3, 20, 60, "P29"}}},
        {"Zelmur, a CR LF body text takes two lines", zelmur, linhas(3, 10, 1), 1, 23,
         {{1, 21, 2, "LINHA UM"}, {1, 22, 2, "LINHA DOIS"}, {1, 23, 60, "P3"}}},
        {"company 6, 15: one page", quimica, linhas(15), 1, 34, {{1, 34, 60, "P15"}, {1, 35, 28, ""}}},
        {"company 6, 16: carry on 35", quimica, linhas(16), 2, 21,
         {{1, 35, 28, carga + "150,00"}, {1, 36, 12, ""}, {2, 20, 10, vinda + "150,00"}, {2, 21, 60, "P16"}}},
        {"ZelmurCP 13: one page", cp, linhas(13), 1, 37, {{1, 37, 60, "P13"}}},
        {"ZelmurCP 14: carry on 38, brought forward on 25", cp, linhas(14), 2, 26,
         {{1, 38, 28, carga + "130,00"}, {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {2, 25, 10, vinda + "130,00"}, {2, 26, 60, "P14"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The dry run and the printed run must follow the same course, so the body function is
        // called twice, on two paginators, and may not keep state between the calls.
        SaidaMuda muda;
        PaginadorTransporte ensaio(c.regra, muda);
        ensaio.Inicia();
        c.corpo(ensaio);
        ensaio.Termina();
        Folhas f;
        PaginadorTransporte corpo(c.regra, f);
        corpo.Inicia();
        c.corpo(corpo);
        corpo.Termina();
        EXPECT_EQ(ensaio.paginas(), c.paginas);
        EXPECT_EQ(int(f.paginas.size()), c.paginas);
        EXPECT_EQ(corpo.linha(), c.ultima);
        for (const auto& [pagina, linha, coluna, texto] : c.em)
            EXPECT_EQ(f.em(pagina, linha, coluna), texto) << pagina << " r" << linha << " c" << coluna;
    }
    // Sheet and total are padded to two digits, and the flag adds the continuation text.
    EXPECT_EQ(MarcaFolha(1, 3, true), "Folha 01 / 03 - Continua...");
    EXPECT_EQ(MarcaFolha(3, 3, false), "Folha 03 / 03");
}

} // namespace

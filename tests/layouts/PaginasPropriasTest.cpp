/*
 * Tests three invoice forms at two levels: how their bodies break into pages, recorded in memory
 * without a database, and how complete invoices print and are marked in the database. The database
 * tests share a fixture that seeds a company, products and a load list; a test then adds invoices,
 * queues the expected dialogs, selects the invoices and runs a form by its export name. Results
 * are read from the recording sink, which holds the print jobs, and from the stored state of the
 * invoice. Dialogs have to be queued before the form runs, and the two table-driven database tests
 * put shared rows back after a case because the next one uses them.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/RespostaSetup.h"
#include "layouts/outbound/PaginasProprias.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Parovinque.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_TeboRuvi.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_VunoTreb.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

using namespace korva;
using namespace korva::test;

namespace {

// ---- The body's paging, no database ----

// What a paging prints, by page, row and column.
struct PaginaComposta {
    // Starts with one empty page, as the paging code asks for a new page at a break and not for
    // the first one.
    std::vector<std::map<std::pair<int, int>, QString>> paginas{{}};
    void imp(int l, int c, const QString& t) { paginas.back()[{l, c}] = t; }
};

// This adapter and SaidaGravada let two different paging interfaces write into the same kind of
// record. Both hold a reference, so the PaginaComposta must outlive them. The header calls do
// nothing, which leaves just body, carry and void marks to compare.
struct FolhaGravada : paginador::FolhaQuebra {
    PaginaComposta& p;
    explicit FolhaGravada(PaginaComposta& pagina) : p(pagina) {}
    void Imp(int l, int c, const QString& t) override { p.imp(l, c, t); }
    void Novapagina() override { p.paginas.emplace_back(); }
    void ImprimeCabecalhoNota() override {}
};

struct SaidaGravada : paginador::SaidaPaginada {
    PaginaComposta& p;
    explicit SaidaGravada(PaginaComposta& pagina) : p(pagina) {}
    void Imp(int l, int c, const QString& t) override { p.imp(l, c, t); }
    void Novapagina() override { p.paginas.emplace_back(); }
    void Cabecalho() override {}
};

// Parovinque's records (a product of 10,00 each, the body texts where given)
// and the forms of the TeboRuvi routine by their item rows (10,00 each).
PaginaComposta Parovinque(int registros, const std::map<int, QString>& corpos = {})
{
    // A record is either a text worth 0 or a product worth 10,00; corpos maps a zero-based record
    // index to the text that replaces the product there.
    std::vector<parovinque::Registro> rs;
    for (int k = 0; k < registros; ++k) {
        const auto c = corpos.find(k);
        rs.push_back(c == corpos.end() ? parovinque::Registro{false, {}, 10} : parovinque::Registro{true, c->second, 0});
    }
    PaginaComposta p;
    FolhaGravada folha(p);
    // The callback receives the record index and the row the paging chose. R numbers count text
    // records too: with a text at index 0, the first product is R2.
    const int paginas = parovinque::Corpo(folha, rs, [&](size_t k, int linha) {
        p.imp(linha, 2, QStringLiteral("R%1").arg(k + 1));
    });
    EXPECT_EQ(paginas, int(p.paginas.size()));
    return p;
}

// Serves the VunoTreb form as well: both use the same paginator and differ in the rule they pass.
PaginaComposta TeboRuvi(const paginas_proprias::PaginaTeboRuvi& forma, int linhas)
{
    PaginaComposta p;
    SaidaGravada saida(p);
    paginador::PaginadorTransporte corpo(forma.corpo, saida);
    corpo.Inicia();
    // LinhaComValor is an argument, so it runs before imp looks up the last page. A row that
    // causes a break is therefore recorded on the new page, not on the one just closed.
    for (int k = 0; k < linhas; ++k)
        p.imp(corpo.LinhaComValor(10), 2, QStringLiteral("R%1").arg(k + 1));
    corpo.Termina();
    return p;
}

TEST(PaginasPropriasPaginacaoTest, TheRowsOfTheThreeFormsPageTheirBodies)
{
    // The carry label is followed by two spaces and the brought-forward label by one, so the
    // amounts passed in are padded to 9 and 10 characters. Both lines come to 13 + 43 + 11 = 67
    // characters and their amounts end in the same column.
    const QString pontos(43, u'.');
    const auto tr = [&](const char* v) { return QStringLiteral("A TRANSPORTAR") + pontos + QStringLiteral("  ") + QString::fromLatin1(v); };
    const auto de = [&](const char* v) { return QStringLiteral("DE TRANSPORTE") + pontos + u' ' + QString::fromLatin1(v); };
    struct Caso {
        const char* caso;
        // A function instead of a ready page, so the paging runs inside the trace of its case and
        // a failure in the helper names the case.
        std::function<PaginaComposta()> pagina;
        int paginas;
        std::vector<std::tuple<int, int, int, QString>> esperado; // page, row, column; "": nothing
    };
    // Parovinque takes 17 lines on rows 19 to 35 and 16 on later pages, so 290 records fill 17 +
    // 17 x 16 = 289 lines on 18 pages and need one more. TeboRuvi takes 11 on rows 25 to 35; later
    // pages lose a row to the brought-forward line but run one row further, so they take 11 again
    // and carry on row 37. VunoTreb does the same with 20.
    const std::vector<Caso> casos = {
        {"Parovinque, 17 records: one page, no carry", [] { return Parovinque(17); }, 1,
         {{1, 35, 2, "R17"}, {1, 36, 28, ""}}},
        {"Parovinque, 18 records: the carry at 36, brought forward at 19, the 18th at 20", [] { return Parovinque(18); },
         2,
         {{1, 36, 28, "A TRANSPORTAR....    170,00"}, {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 42, 12, "******"}, {2, 19, 10, "DE TRANSPORTE .....  170,00"}, {2, 20, 2, "R18"}}},
        {"Parovinque, a body text of three lines among 16: three lines, rows + 2, a second page",
         [] { return Parovinque(16, {{0, QStringLiteral("UM\r\nDOIS\r\nTRES")}}); }, 2,
         {{1, 19, 1, "UM"}, {1, 20, 1, "DOIS"}, {1, 21, 1, "TRES"}, {1, 35, 2, "R15"}, {1, 36, 28, "A TRANSPORTAR....    140,00"},
          {2, 20, 2, "R16"}}},
        {"Parovinque, 33 records: 17 and 16, no third page", [] { return Parovinque(33); }, 2,
         {{2, 35, 2, "R33"}, {2, 36, 28, ""}}},
        {"Parovinque, 290 records: past the allowance of 18 pages, a nineteenth", [] { return Parovinque(290); }, 19,
         {{18, 35, 2, "R289"}, {18, 36, 28, "A TRANSPORTAR....    2.890,00"}, {19, 20, 2, "R290"}}},
        {"TeboRuvi, 5 rows: 25 to 29", [] { return TeboRuvi(PaginaTeboRuvi(), 5); }, 1, {{1, 29, 2, "R5"}}},
        {"TeboRuvi, 11 rows: one page, no carry", [] { return TeboRuvi(PaginaTeboRuvi(), 11); }, 1,
         {{1, 35, 2, "R11"}, {1, 36, 8, ""}}},
        {"TeboRuvi, 12 rows: the carry on 36, brought forward on 25, the 12th on 26",
         [] { return TeboRuvi(PaginaTeboRuvi(), 12); }, 2,
         {{1, 36, 8, tr("   110,00")}, {1, 47, 2, "**********"}, {2, 25, 8, de("    110,00")}, {2, 26, 2, "R12"}}},
        {"TeboRuvi, 22 rows: eleven on the second page, no third", [] { return TeboRuvi(PaginaTeboRuvi(), 22); }, 2,
         {{2, 36, 2, "R22"}, {2, 37, 8, ""}}},
        {"TeboRuvi, 23 rows: the middle page's carry on row 37", [] { return TeboRuvi(PaginaTeboRuvi(), 23); }, 3,
         {{2, 37, 8, tr("   220,00")}, {3, 25, 8, de("    220,00")}, {3, 26, 2, "R23"}}},
        {"VunoTreb, 20 rows: one page", [] { return TeboRuvi(PaginaVunoTreb(), 20); }, 1,
         {{1, 51, 2, "R20"}, {1, 52, 8, ""}}},
        {"VunoTreb, 21 rows: the carry on 52, the 21st on 33", [] { return TeboRuvi(PaginaVunoTreb(), 21); }, 2,
         {{1, 52, 8, tr("   200,00")}, {1, 60, 3, "**********"}, {2, 32, 8, de("    200,00")}, {2, 33, 2, "R21"}}},
        {"VunoTreb, 40 rows: two pages", [] { return TeboRuvi(PaginaVunoTreb(), 40); }, 2, {{2, 52, 2, "R40"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const PaginaComposta p = c.pagina();
        ASSERT_EQ(int(p.paginas.size()), c.paginas);
        for (const auto& [pagina, linha, coluna, texto] : c.esperado) {
            SCOPED_TRACE(QStringLiteral("p%1 r%2 c%3").arg(pagina).arg(linha).arg(coluna).toStdString());
            const auto& m = p.paginas[pagina - 1];
            const auto it = m.find({linha, coluna});
            // An empty expectation demands that nothing at all was printed at the cell; even an
            // empty text there would fail. A missing cell is reported separately, because
            // dereferencing the end iterator is undefined.
            if (texto.isEmpty())
                EXPECT_EQ(it, m.end());
            else if (it == m.end())
                ADD_FAILURE() << "nothing printed";
            else
                EXPECT_EQ(it->second, texto);
        }
    }
}

// ---- The forms on the database ----

const QString kParovinque = QStringLiteral("ex_impressao_nota_saida_parovinque");
const QString kTeboRuvi = QStringLiteral("ex_impressao_nota_saida_teboruvi");
const QString kVunoTreb = QStringLiteral("ex_impressao_nota_saida_vunotreb");

// Company 1 (series "7", numbering controlled), billing types 3 to 5 on
// LPT1 to LPT3, load list 100 with products 101 to 125 (ten classifications
// A to J), the list on the load list.
class PaginasPropriasBase : public LayoutNotaSaidaTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the inserts below already use its session.
        LayoutNotaSaidaTest::SetUp();
        configura(1);
        faturista();
        linha("korva_fis.empresa",
              {{"codigo_empresa", 1}, {"razao_social", "PAROVINQUE ALIMENTOS S/A"}, {"ramo_atividade", "FRIG"}, {"id_pais", 1}});
        linha("korva_ven.parametros", {{"codigo_empresa", 1},
                                       {"imprime_frete_nota", 1},
                                       {"percentual_base", 0},
                                       {"utiliza_selo_fiscal", 0},
                                       {"controla_numeracao_nota", 1},
                                       {"serie", "7"}});
        tiposFaturamento();
        CadastraProdutosELista(session(), 1, romaneio, 10, 25);
        linha("korva_mat.estado", {{"uf", "EX"}, {"codigo_regiao_uf", "EX"}});
        categoriaRemessa();
        // The carrier a company entity (its kind read as the carrier's person kind).
        linha("korva_ven.entidade", {{"id_entidade", 12},
                                     {"codigo_entidade", 40},
                                     {"nome", "TRANSPORTES RAPIDO LTDA"},
                                     {"tipo_entidade", "J"}});
        // Without a WHERE this links all carriers present at this point to entity 12, so the row
        // of entity 12 has to be inserted before it.
        test::asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_ven.transportadora SET id_entidade = 12"));
        });
        criaLista(1, romaneio);
    }

    // Invoice chave, number numero, order chave - 300 (loading order 1), the
    // products (2 pieces of 25 kg at 10,00: 250,00 each, ICMS base 250).
    void nota(double chave, int numero, int itens, int titulos = 0, const Campos& mais = {})
    {
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        n.empresa = 1;
        n.romaneio = romaneio;
        // Matches the item bases set below, 250 apiece, so products and ICMS base agree unless a
        // case changes one of them. Twelve items give the 3.000,00 expected in the TeboRuvi
        // transcript.
        n.valor = 250 * itens;
        n.marca = QStringLiteral("PV");
        n.maisCampos = mais;
        // The factor keeps the tax rows of neighbouring invoices apart and clear of ids 9001 and
        // 9002, which an edge case inserts by hand.
        n.idTributacao = chave * 10;
        n.fatorTitulo = 100;
        CadastraNotaLayout(session(), n);
        exec(QStringLiteral("UPDATE korva_mat.item_saida_produto SET base_calculo = 250, aliquota_icms = 12 WHERE sequencial_nota_saida = %1")
                 .arg(chave));
        exec(QStringLiteral("UPDATE korva_ven.pedido SET ordem_carregamento = %1 WHERE sequencial_pedido = %2")
                 .arg(chave - 499)
                 .arg(chave - 300));
    }

    // The text joins situation, series, number and printing time with slashes. An invoice not yet
    // printed ends after the slash that follows its number.
    QString estado(double chave) { return estadoEImpressao(chave); }

    // The set-up with the preview kept, then the preview: its print button
    // pressed, or closed.
    static void previa(ScriptedDialogs& d, bool imprime = true)
    {
        d.expectModal(respostaSetup(true, true));
        d.expectModal([imprime](QWidget* w) {
            auto* p = qobject_cast<print::PreviewWindow*>(w);
            EXPECT_NE(p, nullptr);
            if (p && imprime)
                p->printButton()->click();
            // Accepted in both cases: closing without printing differs just in that the print
            // button was not clicked.
            return int(QDialog::Accepted);
        });
    }

    const double romaneio = 100;
};

// ---- Golden transcripts ----

class ParovinqueGoldenTest : public PaginasPropriasBase {};

TEST_F(ParovinqueGoldenTest, EighteenRecordsABodyTextOfThreeLinesToAnExportCustomer)
{
    // State EX and person kind E together make the customer foreign; the checks on page 2 then
    // expect the zero-filled document mask and ISENTO.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX', tipo_pessoa = 'E'"));
    exec(QStringLiteral("UPDATE korva_ven.produto SET descricao_exportacao = concat('FROZEN BEEF CUT ', codigo_produto)"));
    // Seventeen products and the body text make 18 records. The products fill rows 19 to 35 of the
    // first page, so the three text lines land on rows 20 to 22 of the second, below the
    // brought-forward line.
    nota(500, 7101, 17, 0, {{"observacoes_corpo", "PRODUTO CONGELADO\r\nMANTER A -18 GRAUS\r\nNAO EMPILHAR"}});
    linha("korva_pcp.contrato", {{"id_contrato", 1}, {"numero_contrato", "CT-2026/031"}});
    // The contract has to exist before the order refers to it. The note is padded to 100
    // characters so that it is longer than one printed line.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET id_contrato = 1, observacao_nota = "
                        "rpad('EMBARQUE NO PORTO DE PARANAGUA, NAVIO MAERSK ', 100, 'Y')"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500}, 500);
    imprime(kParovinque);
    dialogs.verify();
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("parovinque.txt"),
                   sink.transcript().toUtf8());
    // These counts are fatal because the lines below index the job and its pages.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_TRUE(sink.jobs[0].destination.spooler);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    // Rebuilds in Qt what rpad stored. The form is expected to split it after 79 characters,
    // leaving 21 for row 55.
    const QString nota = QStringLiteral("EMBARQUE NO PORTO DE PARANAGUA, NAVIO MAERSK ").leftJustified(100, u'Y');
    // The carry is 17 products of 250,00 = 4.250,00. Although the text record is worth nothing, it
    // still forces the second page.
    ConfereTextos(pagina(0, 1), {{3, 144, "007101"}, {11, 146, "11/03/2026"}, {19, 2, "    101"}, {35, 2, "    117"},
                                 {36, 28, "A TRANSPORTAR....    4.250,00"},
                                 {39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                                 {59, 2, "Folha 01 / 02 - Continua..."}, {63, 144, "007101"}});
    // The form is not laid out alike on both pages: the date moves from column 146 to 148, and the
    // sheet mark goes from row 59 to 58, as row 59 now holds classifications. These stand four to
    // a row, so E begins row 60.
    ConfereTextos(pagina(0, 2), {{11, 148, "11/03/2026"}, {11, 146, ""}, {11, 104, "00.000.000/0000-00"},
                                 {15, 106, "ISENTO"}, {19, 10, "DE TRANSPORTE .....  4.250,00"},
                                 {20, 1, "PRODUTO CONGELADO"}, {21, 1, "MANTER A -18 GRAUS"}, {22, 1, "NAO EMPILHAR"},
                                 {39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                                 {52, 60, "CT-2026/031"}, {54, 1, nota.left(79)}, {55, 1, nota.mid(79)},
                                 {54, 10, ""}, {58, 2, "Folha 02 / 02"}, {59, 1, "A-0201.30.10"},
                                 {60, 1, "E-0201.30.14"}, {63, 40, "Cliente: 310 - ACOUGUE BOI GORDO LTDA"}});
    EXPECT_EQ(estado(500), "I/7/7101/11/03/2026 10:07");
    EXPECT_EQ(lista->numero_nota_inicial, 7101);
}

class TeboRuviSaidaGoldenTest : public PaginasPropriasBase {};

TEST_F(TeboRuviSaidaGoldenTest, TwelveRowsSevenInstallmentsASaleToAPublicBody)
{
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 150"));
    // Together with the public-body flag this yields the discount line on page 2: 12% of 3.000,00
    // is 360,00, and less the 20% reduction it is 288,00.
    exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET reducao = 20"));
    nota(500, 7201, 12, 7);
    ScriptedDialogs dialogs;
    previa(dialogs);
    seleciona({500}, 500);
    imprime(kTeboRuvi);
    dialogs.verify();
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("teboruvi.txt"), sink.transcript().toUtf8());
    ASSERT_EQ(sink.jobs.size(), 1);
    // The port of its billing type; the preview's print button sends through the spooler.
    EXPECT_EQ(lista->RDprint->PortaComunicacao, "LPT1");
    EXPECT_TRUE(sink.jobs[0].destination.spooler);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    const QString pontos(43, u'.');
    // Installments stand three to a row from 21, so the seventh is alone on row 23 and column 34
    // beside it stays empty. The carry is 11 rows of 250,00 = 2.750,00.
    ConfereTextos(pagina(0, 1), {{6, 70, "007201"}, {18, 74, "10:07:00"}, {21, 8, "11/04/2026"}, {21, 71, "    100,00"},
                                 {22, 8, "11/07/2026"}, {23, 8, "11/10/2026"}, {23, 34, ""}, {25, 2, "  101"},
                                 {25, 76, "12"}, {35, 2, "  111"},
                                 {36, 8, QStringLiteral("A TRANSPORTAR") + pontos + QStringLiteral("   2.750,00")},
                                 {37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                                 {47, 2, "**********"}, {65, 13, "Folha 01 / 02 - Continua..."}, {69, 71, "007201"}});
    // Page 2 repeats neither the time nor the installments, and the totals replace the void marks
    // on row 47. The classifications start on row 61, one below where a one-page invoice has them,
    // as the edge cases show.
    ConfereTextos(pagina(0, 2), {{18, 74, ""}, {21, 8, ""},
                                 {25, 8, QStringLiteral("DE TRANSPORTE") + pontos + QStringLiteral("   2.750,00")},
                                 {26, 2, "  112"}, {47, 70, "  3.000,00"}, {59, 2, "Valor do ICMS descontado R$ 288,00"},
                                 {57, 13, "Vendedor: ZECA"}, {58, 35, "Seq.001"}, {61, 2, "A-0201.30.10"},
                                 {62, 2, "E-0201.30.14"}, {65, 13, "Folha 02 / 02"},
                                 {69, 24, "310 - ACOUGUE BOI GORDO LTDA"}});
    EXPECT_EQ(estado(500), "I/7/7201/11/03/2026 10:07");
}

class VunoTrebSaidaGoldenTest : public PaginasPropriasBase {};

TEST_F(VunoTrebSaidaGoldenTest, TwentyOneRowsFiveInstallments)
{
    nota(500, 7301, 21, 5);
    ScriptedDialogs dialogs;
    previa(dialogs);
    seleciona({500}, 500);
    imprime(kVunoTreb);
    dialogs.verify();
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("vunotreb.txt"), sink.transcript().toUtf8());
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_TRUE(sink.jobs[0].destination.spooler);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    // Two installments to a row here: five of them fill rows 25 and 26 and leave column 149 of row
    // 27 empty. Twenty products occupy rows 32 to 51.
    ConfereTextos(pagina(0, 1), {{4, 155, "007301"}, {20, 152, "10:07:00"}, {25, 90, "11/04/2026"}, {25, 52, "    100,00"},
                                 {26, 149, "11/07/2026"}, {27, 90, "11/08/2026"}, {27, 149, ""}, {32, 1, "  101"},
                                 {51, 1, "  120"}, {60, 3, "**********"}, {89, 153, "01 / 02"}, {90, 151, "007301"}});
    // Unlike TeboRuvi, this form prints the time on the second page too. The eight classifications
    // take rows 78 to 85, one row lower than on a one-page invoice, so 77 and 86 must both be
    // empty. The total is 21 x 250,00.
    ConfereTextos(pagina(0, 2), {{20, 152, "10:07:00"}, {25, 90, ""}, {33, 1, "  121"}, {60, 145, "  5.250,00"},
                                 {78, 2, "A-0201.30.10"}, {85, 2, "H-0201.30.17"}, {86, 2, ""}, {77, 2, ""},
                                 {89, 153, "02 / 02"}});
    EXPECT_EQ(estado(500), "I/7/7301/11/03/2026 10:07");
}

// ---- Write-back, the database after each ----

class PaginasPropriasGravacaoTest : public PaginasPropriasBase {};

TEST_F(PaginasPropriasGravacaoTest, EachFormMarksWhatItPrintsWithItsSeriesRule)
{
    enum class Forma { Parovinque, TeboRuvi, VunoTreb };
    struct Caso {
        const char* caso;
        Forma forma;
        // Runs after the invoices are inserted and before the form starts. The dialogs are passed
        // in, but the cases listed here use it to run SQL or do nothing.
        std::function<void(ScriptedDialogs&)> prepara; // the dialogs after the form's own
        bool falha;                                     // the call raises
        int trabalhos;
        QString nota500, nota501; // what each starts with
    };
    const QString marcada = QStringLiteral("I/7/7001/11/03/2026 10:07"), marcada501 = QStringLiteral("I/7/7002/11/03/2026 10:07");
    const QString gerada = QStringLiteral("G/2/7001/"), gerada501 = QStringLiteral("G/2/7002/");
    // Wraps a statement in the signature of prepara. The text is captured by copy, since the call
    // happens much later in the loop.
    const auto sql = [this](const QString& t) { return [this, t](ScriptedDialogs&) { exec(t); }; };
    // Makes invoice 500 look printed before under series 9. Parovinque is expected to overwrite
    // that with 7, the other two forms to leave the 9 standing.
    const QString reimpressa = QStringLiteral(
        "UPDATE korva_mat.nota_saida SET situacao = 'I', serie = '9' WHERE sequencial_nota_saida = 500");
    const QString semControle = QStringLiteral("UPDATE korva_ven.parametros SET controla_numeracao_nota = 0");
    // Makes the write-back of the second invoice fail on demand: 201 is the order of invoice 501.
    // The true passed to current_setting yields NULL instead of an error while the setting is
    // undefined, so the trigger lets updates through until a case switches it on. It has to be off
    // while nota runs, because nota itself updates the order.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_ven.falha_segunda_marca() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_pedido = 201 AND current_setting('teste.falha', true) = '1' "
        "THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_marca BEFORE UPDATE ON korva_ven.pedido "
        "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_segunda_marca()"));
    // A second carrier, a company whose stored number has no digit.
    linha("korva_ven.entidade", {{"id_entidade", 13}, {"codigo_entidade", 41}, {"nome", "FRETES SEM CNPJ"}, {"tipo_entidade", "J"}});
    // The entity is of kind J, which asks for the company mask, while the stored number is a word.
    // One case moves invoice 501 to this carrier to make the form raise.
    test::asData(session(), [&] {
        session().exec(QStringLiteral("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, "
                                      "id_entidade) VALUES (41, 'FRETES SEM CNPJ', 'ISENTO', 13)"));
    });
    // Printing and marking are separate outcomes, hence the job count next to the two states. A
    // closed preview gives 0 jobs but two marked invoices; the carrier without digits gives 2 jobs
    // but leaves 501 unmarked. In both failing cases 500 stays marked, so the first write-back
    // does not depend on the second.
    const std::vector<Caso> casos = {
        {"Parovinque prints and marks both with the company's series", Forma::Parovinque, [](ScriptedDialogs&) {}, false, 2,
         marcada, marcada501},
        {"Parovinque marks a reprint again", Forma::Parovinque, sql(reimpressa), false, 2, marcada, marcada501},
        {"TeboRuvi leaves a reprint as it was", Forma::TeboRuvi, sql(reimpressa), false, 2, QStringLiteral("I/9/7001/"),
         marcada501},
        {"VunoTreb leaves a reprint as it was", Forma::VunoTreb, sql(reimpressa), false, 2, QStringLiteral("I/9/7001/"),
         marcada501},
        {"Parovinque, numbering not controlled: series 1", Forma::Parovinque, sql(semControle), false, 2,
         QStringLiteral("I/1/7001/11"), QStringLiteral("I/1/7002/11")},
        {"TeboRuvi, numbering not controlled: series 1", Forma::TeboRuvi, sql(semControle), false, 2,
         QStringLiteral("I/1/7001/11"), QStringLiteral("I/1/7002/11")},
        {"TeboRuvi, the first set-up refused: that invoice discarded and unmarked", Forma::TeboRuvi,
         [](ScriptedDialogs&) {}, false, 1, gerada, marcada501},
        {"VunoTreb, the preview closed without printing: marked all the same", Forma::VunoTreb, [](ScriptedDialogs&) {},
         false, 0, marcada, marcada501},
        {"Parovinque, the second carrier \"J\" without digits: its pages sent, it unmarked", Forma::Parovinque,
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_transportadora = 41 WHERE sequencial_nota_saida = 501")),
         true, 2, marcada, gerada501},
        {"TeboRuvi, the second write-back fails: the first stays marked", Forma::TeboRuvi,
         sql(QStringLiteral("SELECT set_config('teste.falha', '1', false)")), true, 2, marcada, gerada501},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The two tables that refer to an invoice are emptied before the invoices, and the orders
        // last. After that nota can insert the same keys 500 and 501 again.
        for (const char* t : {"korva_mat.item_saida_produto", "korva_fis.tributacao_saida", "korva_mat.nota_saida",
                              "korva_ven.pedido"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        nota(500, 7001, 2);
        nota(501, 7002, 2);
        sink.jobs.clear();
        {
            ScriptedDialogs dialogs;
            // Both switches are read from the case description. Rewording a description that
            // contains "refused" or "without printing" changes which dialogs are queued, not just
            // the trace.
            const bool recusa = QByteArray(c.caso).contains("refused");
            const bool fecha = QByteArray(c.caso).contains("without printing");
            // One list for every form: the preview a form of the TeboRuvi routine left on goes off.
            lista->RDprint->OpcoesPreview.Preview = false;
            // Parovinque asks for the printer once for the whole run. The other forms open a
            // set-up and a preview for each invoice, and a refused set-up is not followed by a
            // preview, so just one dialog is queued for it.
            if (c.forma == Forma::Parovinque)
                dialogs.expectPrintSetup(true);
            else
                for (int k = 0; k < 2; ++k) {
                    if (recusa && k == 0)
                        dialogs.expectModal(respostaSetup(false, true));
                    else
                        previa(dialogs, !fecha);
                }
            c.prepara(dialogs);
            seleciona({500, 501}, 500);
            const QString exportacao = c.forma == Forma::Parovinque ? kParovinque
                                       : c.forma == Forma::TeboRuvi ? kTeboRuvi
                                                                    : kVunoTreb;
            if (c.falha)
                EXPECT_ANY_THROW(imprime(exportacao));
            else
                imprime(exportacao);
            // Also checked after a call that raised: both failing cases get as far as the second
            // invoice and use up the dialogs queued for it.
            dialogs.verify();
        }
        EXPECT_EQ(sink.jobs.size(), c.trabalhos);
        EXPECT_TRUE(estado(500).startsWith(c.nota500)) << estado(500).toStdString();
        EXPECT_TRUE(estado(501).startsWith(c.nota501)) << estado(501).toStdString();
        // Holds for the raising cases too: a transaction left open would spoil the statements of
        // the next case.
        EXPECT_FALSE(session().inTransaction());
        // Neither setting is touched by the deletes at the top of the loop. The failure flag was
        // set for the whole session, so left at 1 it would make the next call of nota fail on
        // order 201.
        exec(QStringLiteral("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1"));
        exec(QStringLiteral("SELECT set_config('teste.falha', '0', false)"));
    }
}

// ---- Edge cases on the page ----

class PaginasPropriasBordasTest : public PaginasPropriasBase {};

TEST_F(PaginasPropriasBordasTest, BillingTypesPersonsSuframaTaxLinesCodesCarriersSealsAndUnits)
{
    enum class Forma { Parovinque, TeboRuvi, VunoTreb };
    // The list is copied into a QStringList because the array behind an initializer_list ends with
    // the expression that created it, while the returned function runs later in the loop.
    const auto sql = [this](std::initializer_list<QString> l) {
        const QStringList todos(l);
        return [this, todos] {
            for (const QString& t : todos)
                exec(t);
        };
    };
    const QString nada;
    // Has no WHERE, so both invoices get the kind and category. The two together decide the
    // billing type, which the cases read from the port: NS gives type 3 with category 150 but type
    // 4 with 99.
    const auto especie = [](const char* e, int categoria) {
        return QStringLiteral("UPDATE korva_mat.nota_saida SET especie = '%1', sequencial_categoria_pedido = %2")
            .arg(QLatin1String(e))
            .arg(categoria);
    };
    // The opening words are 31 characters and the repeat adds 119, 150 in all. Lines of 70 then
    // give 31 + 39, 70 and 10, and push the classifications from row 60 to 63.
    const QString comObservacao = QStringLiteral(
        "UPDATE korva_ven.item_grupo_icms SET observacao = concat('ICMS REDUZIDO CONFORME DECRETO ', repeat('X', 119))");
    // Two products of 250,00 make 500, so a base of 400 is lower than the products and the
    // observation gets printed. With the untouched base of 500 it is not.
    const QString baseMenor = QStringLiteral("UPDATE korva_fis.tributacao_saida SET base_calculo = 400");
    // %2 occurs twice and one arg fills both, so base and rate are the same number: the 7% row has
    // a base of 7,00.
    const auto taxa = [](int id, int aliquota) {
        return QStringLiteral("INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, "
                              "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, "
                              "aliquota, imposto_debitado, observacoes) VALUES (%1, 500, 1, 1, 5101, %2, %2, 1, 'RED')")
            .arg(id)
            .arg(aliquota);
    };
    const QString pessoaF = QStringLiteral("UPDATE korva_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 12");
    struct Caso {
        const char* caso;
        Forma forma;
        int itens;
        std::function<void()> aplica;
        std::vector<double> notas; // printed (500 alone when empty)
        QString porta;             // the port set (empty: not checked)
        // The job counts from 0 and the page from 1, following the arguments of pagina.
        int trabalho, pagina;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    // Unless stated otherwise an invoice has two products, so TeboRuvi's rows 25 and 26 are taken
    // and a seal or text starts on 27; VunoTreb's start on 34. The case with an expired SUFRAMA
    // changes nothing itself: it relies on the validity of one day before emission that the end of
    // the loop restores. In the two-invoice cases the second job is inspected, to show that sheet
    // numbering starts again at 01.
    const std::vector<Caso> casos = {
        {"NS of category 99: type 4", Forma::TeboRuvi, 2, sql({especie("NS", 99)}), {}, "LPT2", 0, 1, {}},
        {"NA of category 150: type 5", Forma::TeboRuvi, 2, sql({especie("NA", 150)}), {}, "LPT3", 0, 1, {}},
        {"NS of category 150: type 3", Forma::TeboRuvi, 2, sql({especie("NS", 150)}), {}, "LPT1", 0, 1, {}},
        {"a foreign person: the foreign mask, ISENTO and the gross weight", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")}), {}, nada, 0, 1,
         {{14, 53, "00.000.000/0000-00"}, {18, 53, "ISENTO"}, {56, 56, "    260,40"}}},
        {"a company: its mask, no gross weight", Forma::TeboRuvi, 2, [] {}, {}, nada, 0, 1,
         {{14, 53, "12.345.678/0001-95"}, {18, 53, "123456789012"}, {56, 56, nada}}},
        {"SUFRAMA valid on the emission day: no rate", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-11'")}), {}, nada, 0, 1,
         {{25, 76, nada}}},
        {"SUFRAMA expired the day before: the rate", Forma::VunoTreb, 2, [] {}, {}, nada, 0, 1, {{32, 160, "12"}}},
        {"products equal to the ICMS base: no observation", Forma::TeboRuvi, 2, sql({comObservacao}), {}, nada, 0, 1,
         {{60, 2, "A-0201.30.10"}}},
        {"an observation of 150 below a lower base: 70, 70 and 10 from row 60", Forma::TeboRuvi, 2,
         sql({comObservacao, baseMenor}), {}, nada, 0, 1,
         {{60, 2, QStringLiteral("ICMS REDUZIDO CONFORME DECRETO ") + QString(39, u'X')}, {61, 2, QString(70, u'X')},
          {62, 2, QString(10, u'X')}, {63, 2, "A-0201.30.10"}}},
        {"a public body whose discount sums to 0: the tax line empty", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_orgao_publico = 1"),
              QStringLiteral("UPDATE korva_ven.item_grupo_icms SET reducao = 100")}),
         {}, nada, 0, 1, {{59, 2, nada}}},
        {"three reduced bases: the second and the third both at 27 and 40", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_ven.item_grupo_icms SET reducao = 20"), taxa(9001, 7), taxa(9002, 18)}), {},
         nada, 0, 1,
         {{59, 2, "Base C.Reduz.7.00%.R$"}, {59, 15, "      7,00"}, {59, 27, "Base C.Reduz.18.00%.R$"},
          {59, 40, "     18,00"}}},
        {"ten classifications: eight, four a row", Forma::TeboRuvi, 10, [] {}, {}, nada, 0, 1,
         {{60, 2, "A-0201.30.10"}, {60, 50, "D-0201.30.13"}, {61, 50, "H-0201.30.17"}, {62, 2, nada}}},
        {"VunoTreb, ten classifications: eight, one a row from 77", Forma::VunoTreb, 10, [] {}, {}, nada, 0, 1,
         {{77, 2, "A-0201.30.10"}, {84, 2, "H-0201.30.17"}, {85, 2, nada}}},
        {"a carrier \".\": as stored", Forma::TeboRuvi, 2,
         [this] { test::asData(session(), [&] { session().exec(QStringLiteral("UPDATE korva_ven.transportadora SET cgc = '.'")); }); },
         {}, nada, 0, 1, {{52, 65, "."}}},
        {"a carrier \"J\": the company's mask", Forma::VunoTreb, 2, [] {}, {}, nada, 0, 1, {{67, 135, "98.765.432/0001-98"}}},
        {"a carrier \"F\": the person's mask", Forma::Parovinque, 2,
         [this, pessoaF] {
             // Kind and number have to change together: F selects the person's mask, which needs
             // 11 digits, while the seeded number has the 14 of a company.
             exec(pessoaF);
             test::asData(session(), [&] {
                 session().exec(QStringLiteral("UPDATE korva_ven.transportadora SET cgc = '52998224725'"));
             });
         },
         {}, nada, 0, 1, {{47, 128, "529.982.247-25"}}},
        {"the seal row on the load's first invoice", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'L-9'")}), {}, nada, 0, 1,
         {{27, 8, "NUMERO DO LACRE..........:  L-9"}}},
        {"VunoTreb, the seal row at column 11", Forma::VunoTreb, 2,
         sql({QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'L-9'")}), {}, nada, 0, 1,
         {{34, 11, "NUMERO DO LACRE..........:  L-9"}}},
        {"the seal row on another invoice of the load: nothing, its row taken", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'L-9'"),
              QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA AGENDADA'")}),
         {501}, nada, 0, 1, {{27, 8, nada}, {28, 2, "ENTREGA AGENDADA"}}},
        {"a product in KG: its quantity in the description; in boxes, the quantity", Forma::TeboRuvi, 2,
         sql({QStringLiteral("UPDATE korva_ven.produto SET codigo_unidade_medida = 'CX' WHERE sequencial_produto = 61")}),
         {}, nada, 0, 1,
         {{25, 8, "CORTE BOVINO RESFRIA - 002"}, {26, 8, "CORTE BOVINO RESFRIADO 2"}, {26, 45, "       2,000"}}},
        {"Parovinque, a product in KG: the weight at 91", Forma::Parovinque, 2, [] {}, {}, nada, 0, 1,
         {{19, 14, "CORTE BOVINO RESFRIADO 1 - 002"}, {19, 91, "      25,000"}, {19, 94, nada}}},
        {"Parovinque, two invoices of two pages: each first page 01", Forma::Parovinque, 18, [] {}, {500, 501}, nada, 1, 1,
         {{59, 2, "Folha 01 / 02 - Continua..."}, {3, 144, "007002"}}},
        {"TeboRuvi, two invoices of two pages: each first page 01", Forma::TeboRuvi, 12, [] {}, {500, 501}, nada, 1, 1,
         {{65, 13, "Folha 01 / 02 - Continua..."}, {6, 70, "007002"}}},
        {"VunoTreb, two invoices of two pages, a foreign person: the mask on the second page", Forma::VunoTreb, 21,
         sql({QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")}), {500, 501}, nada, 1, 2,
         {{15, 110, "00.000.000/0000-00"}, {89, 153, "02 / 02"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* t : {"korva_mat.item_saida_produto", "korva_fis.tributacao_saida", "korva_mat.nota_saida",
                              "korva_ven.pedido"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        nota(500, 7001, c.itens);
        // Created even when just 500 is printed, so the load always has a second invoice. The seal
        // case that prints 501 alone needs it, since its loading order is 2.
        nota(501, 7002, c.itens);
        c.aplica();
        sink.jobs.clear();
        // An empty list stands for invoice 500 alone.
        const std::vector<double> notas = c.notas.empty() ? std::vector<double>{500} : c.notas;
        {
            ScriptedDialogs dialogs;
            lista->RDprint->OpcoesPreview.Preview = false;
            if (c.forma == Forma::Parovinque)
                dialogs.expectPrintSetup(true);
            else
                for (size_t k = 0; k < notas.size(); ++k)
                    previa(dialogs);
            // Drops the selection of the previous case, which would otherwise be printed along
            // with this one.
            LimpaClausulaIn(0);
            for (double n : notas)
                InsereClausulaIn(0, n);
            imprime(c.forma == Forma::Parovinque ? kParovinque : c.forma == Forma::TeboRuvi ? kTeboRuvi : kVunoTreb);
            dialogs.verify();
        }
        // One job for each invoice, however many pages it has. Fatal because trabalho is used as
        // an index next.
        ASSERT_EQ(sink.jobs.size(), notas.size());
        // An empty port means the case does not check it; comparing anyway would demand that no
        // port was set.
        if (!c.porta.isEmpty()) {
            EXPECT_EQ(lista->RDprint->PortaComunicacao, c.porta);
        }
        ConfereTextos(pagina(c.trabalho, c.pagina), c.esperado);
        // What a case set up is undone for the next.
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULL, reducao = NULL"));
        // These rows are shared and survive the deletes at the top of the loop, unlike the changes
        // cases make to invoices and tax rows. A new case that alters another shared table needs
        // its own line here.
        exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_orgao_publico = 0"));
        exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = NULL"));
        exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_unidade_medida = 'KG'"));
        exec(QStringLiteral("UPDATE korva_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 12"));
        test::asData(session(), [&] {
            // The validity restored is the day before the emission day, so the default customer
            // has an expired SUFRAMA registration and the rate is printed.
            session().exec(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', data_validade_suframa = '2026-03-10'"));
            session().exec(QStringLiteral("UPDATE korva_ven.transportadora SET cgc = '98765432000198'"));
        });
    }
}

} // namespace

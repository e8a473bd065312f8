/*
 * Prints promissory notes from seeded rows and compares the painted items with expected texts,
 * line widths and a stored page model. A test picks its notes by passing title ids to paginasDas,
 * which puts them in the selection table and generates the pages; notasDe then folds the flat list
 * of painted items back into one Nota per printed note. The line-breaking test needs no database
 * and calls the report's splitting method directly. The fixture's tests share the seeded rows,
 * while the selection is emptied before each of them.
 */
#include "ModeloPagina.h"

#include "banking/U_RRelatorioNotaPromissoria.h"
#include "db/Query.h"
#include "print/ReportPainter.h"
#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Three notes of company 1: 2001 stands for two settled titles, 2002 for one,
// 2003 for none. 2004 is not selected.
class NotaPromissoriaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The suite's database keeps the rows from the first test on.
        static bool feito = false;
        // The ids are fixed, so a second run of this insert would repeat them. The flag is static
        // because GoogleTest builds a new fixture object for each test, and an ordinary member
        // would start at false again.
        if (!feito) {
            feito = true;
            exec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf, cgc)
VALUES (1, 'FRIGORÍFICO KORVA LTDA', 'DOURADOS', 'MS', '11222333000181');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, inscricao_estadual,
                               cgc)
VALUES (10, 'Açougue São José', 'Rua das Flores', '45', 'Centro', 'Ponta Porã', 'MS', '280000001', '12345678000195');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      data_emissao, data_vencimento)
VALUES (2001, 1, 10, 'NP-1', 1234.56, '2026-08-03', '2026-09-20'),
       (2002, 1, 10, 'NP-2', 500.00, '2026-08-03', '2026-10-01'),
       (2003, 1, 10, 'NP-3', 75.10, '2026-08-03', '2026-03-31'),
       (2004, 1, 10, 'NP-4', 9.00, '2026-08-03', '2026-03-31'),
       (3001, 1, 10, '5501/1', 1000.00, '2026-02-20', '2026-03-20'),
       (3002, 1, 10, '5501/2', 234.56, '2026-02-20', '2026-04-20'),
       (3003, 1, 10, '5502/1', 480.00, '2026-02-21', '2026-03-21');
INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido)
VALUES (1, 3001, 1000.00), (2, 3002, 234.56), (3, 3003, 500.00);
INSERT INTO korva_fin.link_recebimento_nota VALUES (2001, 1), (2001, 2), (2002, 3);
)sql"_s);
        }
        // The seeded rows stay but the selection must not: a leftover 2001 would print an extra
        // note in a test that asks for 2002 alone.
        exec(u"DELETE FROM korva.clausula_in"_s);
    }

    QList<print::ReportPage> paginasDas(std::initializer_list<int> titulos)
    {
        // The ids go in under key 0 before the report's query is opened. An empty list inserts
        // nothing, which is how the test without titles gets its empty selection.
        for (int t : titulos)
            exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (0, %1)"_s.arg(t));
        TF_RRelatorioNotaPromissoria r;
        // With no logo supplied, the painted items do not depend on an image.
        r.Logotipo = [] { return std::nullopt; };
        // Closing first makes the following open run the query again, so that it reads the ids
        // inserted above whatever state the constructor left it in.
        r.Q_Relatorio->close();
        r.Q_Relatorio->open();
        return r.Report.generate();
    }
};

// What one note printed: its own items and the referenced rows under it.
struct Nota {
    QMap<QString, QString> textos; // note band, by element name
    QStringList titulos;           // referenced rows: number, value, settled
    int rotulos = 0;               // the label beside the rows
    bool cabecalho = false;
    bool fechamento = false;
};

QList<Nota> notasDe(const QList<print::ReportPage>& paginas)
{
    // Kept across the page loop, so items on a later page still belong to the note begun last.
    QList<Nota> notas;
    for (const auto& p : paginas)
        for (const auto& i : p.items) {
            if (i.band == u"QRBandNota"_s) {
                // The frame marks the start of a note, so it has to come before the note's other
                // items: the branches below call last(), which needs a non-empty list.
                if (i.name == u"QRShapeMoldura"_s)
                    notas.append(Nota{});
                else if (i.kind == print::ReportElement::Kind::Text)
                    notas.last().textos[i.name] = i.text;
            } else if (i.band == u"QRBandCabecalhoTitulos"_s) {
                notas.last().cabecalho = true;
            } else if (i.band == u"QRBandFechamentoTitulos"_s) {
                notas.last().fechamento = true;
            } else if (i.band == u"QRSubDetailTitulos"_s) {
                // Apart from the label, a row adds three texts in a fixed order. Two referenced
                // titles therefore give six entries and one.
                if (i.name == u"QRLabelReferente"_s)
                    ++notas.last().rotulos;
                else
                    notas.last().titulos.append(i.text);
            }
        }
    return notas;
}

TEST_F(NotaPromissoriaTest, CadaTituloUmaNotaComSeusTitulosReferidos)
{
    const auto paginas = paginasDas({2001, 2002, 2003});
    const QList<Nota> notas = notasDe(paginas);
    ASSERT_EQ(notas.size(), 3);
    for (const auto& p : paginas)
        EXPECT_EQ(p.size, QSizeF(210.1, 137.6));

    struct Esperado {
        QStringList titulos; // number, value, settled, row after row
        int rotulos;
    };
    // The links lead from note to receipt to settled title: 2001 has receipts 1 and 2, which
    // settle 5501/1 and 5501/2. For NP-2 the title's value is 480,00 and the settled amount
    // 500,00, so swapped columns would show.
    const QMap<QString, Esperado> esperado{
        {u"NP-1"_s, {{u"5501/1"_s, u"1.000,00"_s, u"1.000,00"_s, u"5501/2"_s, u"234,56"_s, u"234,56"_s}, 1}},
        {u"NP-2"_s, {{u"5502/1"_s, u"480,00"_s, u"500,00"_s}, 1}},
        {u"NP-3"_s, {{}, 0}},
    };
    QStringList vistos;
    for (const Nota& n : notas) {
        // The notes are matched by number, not by position, so their order on the pages does not
        // matter.
        const QString numero = n.textos.value(u"QRDBText_numero_titulo"_s);
        SCOPED_TRACE(numero.toStdString());
        ASSERT_TRUE(esperado.contains(numero));
        vistos.append(numero);
        QStringList titulos = n.titulos;
        // The referenced rows come in no set order: compare them row by row.
        QList<QStringList> linhas, linhasEsperadas;
        // The bound i + 2 stops before an incomplete row, so mid() gives three texts at a time. A
        // leftover text is caught by the remainder check below.
        for (qsizetype i = 0; i + 2 < titulos.size(); i += 3)
            linhas.append(titulos.mid(i, 3));
        for (qsizetype i = 0; i + 2 < esperado[numero].titulos.size(); i += 3)
            linhasEsperadas.append(esperado[numero].titulos.mid(i, 3));
        // The expected rows are already written in sorted order, 5501/1 before 5501/2, so sorting
        // the printed ones is enough.
        std::sort(linhas.begin(), linhas.end());
        EXPECT_EQ(linhas, linhasEsperadas);
        EXPECT_EQ(titulos.size() % 3, 0);
        EXPECT_EQ(n.rotulos, esperado[numero].rotulos);
        // Also a note that stands for no title has its header and closing line.
        EXPECT_TRUE(n.cabecalho);
        EXPECT_TRUE(n.fechamento);
        EXPECT_EQ(n.textos.value(u"QRDBText_razao_social_empresa"_s), u"FRIGORÍFICO KORVA LTDA"_s);
        EXPECT_EQ(n.textos.value(u"QRDBText_endereco_cliente"_s),
                  u"Rua das Flores 45 - Centro - Ponta Porã/MS"_s);
        EXPECT_EQ(n.textos.value(u"QRDBText_rg_cliente"_s), u"RG: 280000001"_s);
        EXPECT_EQ(n.textos.value(u"QRDBText_data_emissao"_s), u"DOURADOS/MS, 03/08/2026"_s);
        EXPECT_EQ(n.textos.value(u"QRDBText_cidade_uf"_s), u"DOURADOS/MS"_s);
    }
    // The loop alone would accept the same note printed three times; comparing the sorted numbers
    // shows that the three are different.
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{u"NP-1"_s, u"NP-2"_s, u"NP-3"_s}));
}

// The words run to the labels' right edges with " *", and no further.
void esperaPreenchido(const print::ReportElement& e, const QString& linha)
{
    const double w = e.rect.width();
    // Two measurements pin the fill: the line fits the width, and one more " *" would not.
    EXPECT_LE(print::ReportPainter::textWidth(e.font, linha), w);
    EXPECT_GT(print::ReportPainter::textWidth(e.font, linha + u" *"_s), w);
    // A line without words begins with the star itself, so a lone "*" has no blank before it and
    // is accepted separately.
    EXPECT_TRUE(linha.endsWith(u" *"_s) || linha == u"*"_s);
}

TEST_F(NotaPromissoriaTest, ValorEmAlgarismosEPorExtensoAteABordaDoRotulo)
{
    const auto paginas = paginasDas({2001});
    ASSERT_EQ(paginas.size(), 1);
    const QList<Nota> notas = notasDe(paginas);
    ASSERT_EQ(notas.size(), 1);
    const auto& t = notas[0].textos;
    EXPECT_EQ(t.value(u"QRDBText_valor"_s), u"R$1.234,56"_s);

    // This second report prints nothing. It lends the labels' fonts and widths, against which the
    // texts from the pages are measured.
    TF_RRelatorioNotaPromissoria r;
    const QString valor = t.value(u"Linha1ValorExtenso"_s);
    const QString valor2 = t.value(u"Linha2ValorExtenso"_s);
    EXPECT_TRUE(valor.startsWith(u"mil duzentos e trinta e quatro reais e cinquenta e seis centavos *"_s)) << valor;
    esperaPreenchido(*r.Linha1ValorExtenso, valor);
    esperaPreenchido(*r.Linha2ValorExtenso, valor2);
    // With blanks removed, the number of stars equals the length: the words fitted on the first
    // line and the second is fill alone.
    EXPECT_TRUE(QString(valor2).remove(u' ').count(u'*') == QString(valor2).remove(u' ').size()) << valor2;

    const QString data = t.value(u"Linha1ExtensoData"_s);
    EXPECT_TRUE(data.startsWith(u"vinte dia(s) do mês de Setembro do ano de dois mil e vinte e seis *"_s)) << data;
    esperaPreenchido(*r.Linha1ExtensoData, data);
    esperaPreenchido(*r.Linha2ExtensoData, t.value(u"Linha2ExtensoData"_s));
    EXPECT_EQ(t.value(u"QRDBText_dia_vencimento"_s), u"20"_s);
    EXPECT_EQ(t.value(u"QRDBText_ano_vencimento"_s), u"2026"_s);
}

// Words longer than the first line carry on in the second, which breaks at
// the first line's width and is cut at its own.
TEST(NotaPromissoriaQuebra, OQueNaoCabeNaPrimeiraLinhaSegueNaSegunda)
{
    TF_RRelatorioNotaPromissoria r;
    print::ReportElement& l1 = *r.Linha1ValorExtenso;
    print::ReportElement& l2 = *r.Linha2ValorExtenso;
    TExtenso e;
    e.Value = 987654321.99;
    const QString palavras = e.Text();
    // Without this precondition a wider label or a smaller font would let the words fit, and the
    // test would pass without a break having taken place.
    ASSERT_GT(print::ReportPainter::textWidth(l1.font, palavras), l1.rect.width());
    TF_RRelatorioNotaPromissoria::QuebraEmDuasLinhas(palavras, l1, l2);
    esperaPreenchido(l1, l1.text);
    esperaPreenchido(l2, l2.text);
    // Each line is its share of the words, then the fill: no word is lost or
    // cut between them.
    auto semEstrelas = [](QString linha) {
        // Removes the fill two characters at a time from the end, leaving the words.
        while (linha.endsWith(u" *"_s))
            linha.chop(2);
        return linha;
    };
    const QString primeira = semEstrelas(l1.text);
    // The added blank requires the break to fall between words: a first line ending inside a word
    // would not be followed by a blank in the full text.
    EXPECT_TRUE(palavras.startsWith(primeira + u' ')) << l1.text;
    EXPECT_LT(primeira.size(), palavras.size());
    EXPECT_EQ(primeira + u' ' + semEstrelas(l2.text), palavras) << l2.text;
}

TEST_F(NotaPromissoriaTest, MesEmPortuguesComOServidorEmIngles)
{
    exec(u"SET lc_time TO 'C'"_s);
    // Proves that the server itself now answers in English; otherwise "Março" below could simply
    // have come from its locale.
    ASSERT_EQ(scalar(u"SELECT to_char(date '2026-03-31', 'TMMonth')"_s), u"March"_s);
    const QList<Nota> notas = notasDe(paginasDas({2003}));
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].textos.value(u"QRDBText_mes_vencimento"_s), u"Março"_s);
    EXPECT_TRUE(notas[0].textos.value(u"Linha1ExtensoData"_s).startsWith(u"trinta e um dia(s) do mês de Março do ano"_s));
}

// One note with its one referenced title (the rows have no set order):
// every item at its place.
TEST_F(NotaPromissoriaTest, ModeloDaPagina)
{
    // Note 2002 has a single referenced row, so the unordered rows cannot change the stored model
    // from run to run.
    const auto paginas = paginasDas({2002});
    ASSERT_EQ(paginas.size(), 1);
    test::expectGoldenIn(test::goldenDir(u"banking"_s), u"nota_promissoria.txt"_s,
                         test::modeloPaginas(paginas).toUtf8());
}

TEST_F(NotaPromissoriaTest, SemTitulosUmaPaginaVazia)
{
    const auto paginas = paginasDas({});
    // An empty selection still yields a page, but one without the header and closing line that a
    // note without titles has.
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].items.isEmpty());
}

} // namespace

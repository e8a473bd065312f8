/*
 * Checks a manual invoice whose lines can run over to a second page: the carried amounts, the
 * numbers on the forms and the marks written back. The fixture adds products and a fixed clock to
 * the shared rows; each test then makes its invoices, selects them, runs imprime() and reads the
 * pages from the recording sink. marca() shows situation, series and number after the run,
 * estado() also the titles and the counter. Form control, set with controla(), decides both the
 * printed number and the series.
 */
#include "core/RelogioLocal.h"
#include "layouts/NotaAvulsa.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Dalquevim.h"
#include "print/PreviewWindow.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kDalquevim = QStringLiteral("ex_impressao_nota_avulsa_dalquevim");

// Products 101 to 120 in ICMS group 1, whose CST 000 sales to the south-east
// carry two observations (one of 56 characters); the clock at 14:25:36.
class DalquevimTest : public NotaAvulsaTest {
protected:
    // The clock is fixed because the stored text can only match if the time of the run is the same
    // each time. It is set through a static call and so outlives the fixture, which is why
    // TearDown() has to undo it.
    void SetUp() override
    {
        NotaAvulsaTest::SetUp();
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 3, 11), QTime(14, 25, 36)); });
        linha("korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", 1}, {"codigo_classificacao", "A"}});
        linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", 1}, {"codigo_grupo_icms", "CARNES"}});
        // Codes 101 to 120 are those item() gives to items 1 to 20, apart from each fifth, which
        // has none; through them an item finds its ICMS group.
        for (int k = 1; k <= 20; ++k)
            linha("korva_ven.produto", {{"sequencial_produto", k},
                                        {"codigo_produto", QString::number(100 + k)},
                                        {"sequencial_grupo_icms", 1},
                                        {"id_classificacao_fiscal", 1}});
    }
    // Puts the clock back before the base class cleans up, so that later tests do not run at
    // 14:25:36.
    void TearDown() override
    {
        RelogioLocal::Define({});
        NotaAvulsaTest::TearDown();
    }

    // Called by the golden test alone; elsewhere no observation takes up lines. The rows fit what
    // nota() writes: category 150 and CST 000.
    void observacoes()
    {
        const char* textos[] = {"ICMS DIFERIDO CONFORME RICMS",
                                "REDUCAO DE BASE DE CALCULO CONFORME ANEXO II DO RICMS/SP"};
        for (int k = 0; k < 2; ++k)
            linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", k + 1},
                                                {"sequencial_grupo_icms", 1},
                                                {"sequencial_categoria_pedido", 150},
                                                {"destino", "SE"},
                                                {"codigo_situacao_tributaria", "000"},
                                                {"observacao", textos[k]}});
    }

    // Has no WHERE, as SetUp() leaves a single configuration row.
    void controla(int valor) { exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(valor)); }

    // Situation, series and number of the invoice, its titles and the counter.
    QString marca(double chave)
    {
        // Shows the series, which estado() leaves out: "G/1/123" as nota() makes it, "I/U/123"
        // once marked under form control.
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }
};

class DalquevimGoldenTest : public DalquevimTest {};

TEST_F(DalquevimGoldenTest, FifteenCountedLinesTwoObservationsAndNineTitles)
{
    // 56 is more than the 50 characters a description row takes in the cases below. If the text in
    // observacoes() is changed, this check tells so before the stored text is compared.
    EXPECT_EQ(QString::fromLatin1("REDUCAO DE BASE DE CALCULO CONFORME ANEXO II DO RICMS/SP").size(), 56);
    observacoes();
    nota(800, 12);
    // nota() has made title 8001, numbered 123-2; these eight bring it to nine, up to 123-10. The
    // UPDATE then gives 8001 the value 1001 and 24 April, 8003 the value 1003 and 2 May. Compared
    // as text with the day first, 02 would come before 24, so the order of the dates shows that
    // they are compared as dates.
    for (int k = 2; k <= 9; ++k)
        titulo(800, k, QStringLiteral("123-%1").arg(k + 1));
    // Due dates out of the order of their keys; a day that reads earlier as text comes later.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor = 1000 + sequencial_titulo_receber % 10, "
                        "data_vencimento = date '2026-04-20' + (sequencial_titulo_receber % 10) * 4"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('ENTREGA NA CAMARA FRIA 2 ', 100, '-'), "
                        "valor_ipi = 3.5 WHERE sequencial_nota_saida = 800"));
    seleciona({800});
    imprime(kDalquevim);
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_dalquevim_15_linhas.txt"),
                   transcricao().toUtf8());
    // Control 0: its own number, marked without a series; titles and counter untouched.
    EXPECT_EQ(marca(800), "I/1/123");
    // section() from field 2 on drops situation and number, which marca() has covered, and leaves
    // titles and counter.
    EXPECT_EQ(estado(800).section(u'/', 2), "123-2,123-3,123-4,123-5,123-6,123-7,123-8,123-9,123-10/4566");
}

class DalquevimCasosTest : public DalquevimTest {};

TEST_F(DalquevimCasosTest, OnePageBudgetUsedUpAndANullRate)
{
    // In the second case 60 characters make a row of 50 and one of 10. Page 1 carries 73,50, seven
    // items of 10,50; the seventh starts in row 33, and its last 10 characters follow the carry
    // line on page 2 in row 21, so the eighth starts in row 22. The next carry is 147,00, all
    // fourteen items. From there the break stays on the page: row 36 holds both transport lines,
    // and the remaining 10 characters come in row 37.
    struct Caso {
        const char* caso;
        int itens;
        int descricao;  // characters of every description
        bool taxaNula;
        int paginas;
        std::vector<std::tuple<int, int, int, QString>> textos;  // page, row, column, text ("" nothing there)
    } casos[] = {
        {"14 counted lines", 14, 20, false, 1,
         {{1, 34, 1, QStringLiteral("     114")}, {1, 36, 28, QString()}, {1, 34, 132, QStringLiteral("  12%")}}},
        // Fourteen rows of two lines each: the first break has the budget, the
        // second not, so its carry and carried lines share a row of the same form.
        {"budget used up", 14, 60, false, 2,
         {{1, 21, 10, QString(50, u'x')},
          {1, 22, 10, QString(10, u'x')},
          {1, 33, 10, QString(50, u'x')},
          {1, 35, 28, QStringLiteral("A TRANSPORTAR....    73,50")},
          {2, 20, 10, QStringLiteral("DE TRANSPORTE .....  73,50")},
          {2, 21, 10, QString(10, u'x')},
          {2, 22, 10, QString(50, u'x')},
          {2, 36, 28, QStringLiteral("A TRANSPORTAR....    147,00")},
          {2, 36, 10, QStringLiteral("DE TRANSPORTE .....  147,00")},
          {2, 37, 10, QString(10, u'x')},
          {2, 39, 28, QStringLiteral("A TRANSPORTAR....    147,00")},
          {2, 39, 10, QStringLiteral("DE TRANSPORTE .....  147,00")}}},
        // "##%" shows no digit for 0.
        {"null rate", 1, 20, true, 1, {{1, 21, 132, QStringLiteral("    %")}}},
    };
    // All cases use invoice 800, so the tables are emptied at the start of each one. Rows that
    // point to others are deleted before those they point to, the invoice last.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("DELETE FROM korva_mat.item_nota_servico; DELETE FROM korva_fin.relacionamento_titulo_receber; "
                            "DELETE FROM korva_fin.titulo_receber; DELETE FROM korva_fis.tributacao_saida; "
                            "DELETE FROM korva_mat.nota_saida"));
        // Made without items, because nota() would fix their description and leave each fifth
        // without a code. The loop adds them with the case's length and rate; fourteen short ones
        // fill rows 21 to 34, so the last row shows code 114.
        nota(800, 0);
        for (int k = 1; k <= c.itens; ++k)
            linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", 80000 + k},
                                                  {"sequencial_nota_saida", 800},
                                                  {"codigo_produto", QString::number(100 + k)},
                                                  {"descricao", QString(c.descricao, u'x')},
                                                  {"quantidade", 1},
                                                  {"valor_unitario", 10.5},
                                                  {"valor_total", 10.5},
                                                  {"icms", c.taxaNula ? QVariant() : QVariant(12)},
                                                  {"codigo_situacao_tributaria", "000"},
                                                  {"codigo_unidade_medida", "KG"}});
        sink.jobs.clear();
        seleciona({800});
        imprime(kDalquevim);
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), c.paginas);
        // In this loop linha is the row number, not the fixture's insert method. A position
        // without text is compared as an empty string.
        for (const auto& [pagina, linha, coluna, texto] : c.textos) {
            // The page count has already failed above in this case; skipping keeps that the one
            // message.
            if (pagina > int(sink.jobs[0].job.pages.size()))
                continue;
            const auto textos = TextosDaPagina(sink.jobs[0].job, pagina);
            const auto it = textos.find({linha, coluna});
            EXPECT_EQ(it == textos.end() ? QString() : it->second, texto) << "page " << pagina << " r" << linha << " c" << coluna;
        }
    }
}

class DalquevimNumeracaoTest : public DalquevimTest {};

TEST_F(DalquevimNumeracaoTest, FormControlCountsTheCallsFormsAndEveryInvoiceIsMarked)
{
    nota(800, 1);
    nota(801, 1);
    nota(802, 1);
    // Gives 800, 801 and 802 the numbers 120, 121 and 122, as nota() makes them all 123.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 120 + sequencial_nota_saida - 800"));
    // With control on, the forms are numbered from 0 within the call and the invoices get series
    // U, even those already 'I'; their own numbers stay. With control 0 the form shows the
    // invoice's number and the series stays 1. A preview marks nothing.
    struct Caso {
        const char* caso;
        int controle;
        const char* situacao;  // of all three before the run
        bool preview;
        const char* marcas;    // the three after it
        const char* numeros;   // forms' numbers at (3, 124) on their first pages
    } casos[] = {
        {"control on", 1, "G", false, "I/U/120 I/U/121 I/U/122", "0 1 2"},
        {"control on, printed again", 1, "I", false, "I/U/120 I/U/121 I/U/122", "0 1 2"},
        {"control 0", 0, "G", false, "I/1/120 I/1/121 I/1/122", "120 121 122"},
        {"control 0, preview", 0, "G", true, "G/1/120 G/1/121 G/1/122", "120 121 122"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        controla(c.controle);
        // Undoes the marks of the case before, which would otherwise pass for those of this run.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = '%1', serie = '1'").arg(QLatin1String(c.situacao)));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        std::vector<QString> numeros;
        // The preview opens a modal window, so the answer must be ready before imprime(). It
        // checks that printing from the window is disabled and returns Accepted to let the call go
        // on.
        if (c.preview)
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_TRUE(p && !p->printButton()->isEnabled());
                return int(QDialog::Accepted);
            });
        seleciona({800, 801, 802});
        imprime(kDalquevim, c.preview);
        dialogs.verify();
        EXPECT_EQ(marca(800) + u' ' + marca(801) + u' ' + marca(802), QString::fromLatin1(c.marcas));
        // The title still reads 123-2 although the invoice is now number 120: this print changes
        // neither titles nor counter.
        EXPECT_EQ(estado(800).section(u'/', 2), "123-2/4566");
        EXPECT_FALSE(session().inTransaction());
        if (c.preview)
            continue;
        ASSERT_EQ(sink.jobs.size(), 1);
        ASSERT_EQ(sink.jobs[0].job.pages.size(), 3);
        QStringList impressos;
        // One form a page, in the order of the keys. The number stands in row 3 and again in row
        // 63; at() throws if either is absent, so a missing number cannot pass as an empty one.
        for (int p = 1; p <= 3; ++p) {
            const auto textos = TextosDaPagina(sink.jobs[0].job, p);
            impressos << textos.at({3, 124});
            EXPECT_EQ(textos.at({63, 124}), textos.at({3, 124}));
        }
        EXPECT_EQ(impressos.join(u' '), QString::fromLatin1(c.numeros));
    }
}

class DalquevimFalhaTest : public DalquevimTest {};

TEST_F(DalquevimFalhaTest, TheSecondMarkFailsTheJobGoesOutWithTheFirstMarked)
{
    // Fires when 801 is about to become 'I' and at no other change, so making the invoices and
    // marking 800 go through.
    ownerExec(QStringLiteral(
        "CREATE FUNCTION korva_mat.falha_segunda_avulsa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.sequencial_nota_saida = 801 AND NEW.situacao = 'I' THEN RAISE EXCEPTION 'falha de teste'; END IF; "
        "RETURN NEW; END $$; "
        "CREATE TRIGGER falha_segunda_avulsa BEFORE UPDATE ON korva_mat.nota_saida "
        "FOR EACH ROW EXECUTE FUNCTION korva_mat.falha_segunda_avulsa()"));
    nota(800, 1);
    nota(801, 1);
    nota(802, 1);
    // With control on a mark also changes the series, so the "G/1" expected for 801 shows that
    // neither column was kept.
    controla(1);
    seleciona({800, 801, 802});
    // The error reaches the caller. By then 800 is marked for good, and 802 is not reached.
    EXPECT_ANY_THROW(imprime(kDalquevim));
    EXPECT_EQ(marca(800), "I/U/123");
    EXPECT_EQ(marca(801), "G/1/123");
    EXPECT_EQ(marca(802), "G/1/123");
    EXPECT_FALSE(session().inTransaction());
    // Closed with what was composed: both forms.
    ASSERT_EQ(sink.jobs.size(), 1);
    // The forms of 800 and 801: a form is composed before its invoice is marked, so that of 801 is
    // in the job although its mark failed.
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
}

} // namespace

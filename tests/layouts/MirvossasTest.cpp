/*
 * Checks the printout of service invoices against a stored text, against single text positions and
 * against the state left in the database. A test builds invoices with servico(), adjusts their
 * items with descricao(), selects keys with seleciona() and runs the routine through
 * imprimeServico(), which answers the set-up dialog. The pages are then read from the recording
 * sink, and documento() tells whether the electronic document went from 'G' to 'A'. servico() has
 * to come before descricao(), which updates rows the former inserted.
 */
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/NotaAvulsa.h"
#include "layouts/RespostaSetup.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

// The name under which imprime() looks the routine up in the table of exports, so it has to match
// the registered one.
const QString kMirvossas = QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Mirvossas");

// Service invoices of company 1 as NotaAvulsaTest makes them, each with its
// electronic document ('G').
class MirvossasBase : public NotaAvulsaTest {
protected:
    // Document and invoice get the same key, so documento() can be asked with the invoice's key.
    // nota() sets neither the link nor the body text, hence the UPDATE after it.
    void servico(double chave, int itens, const QVariant& corpo = {})
    {
        linha("korva_nfe.nota_fiscal", {{"id_nota_fiscal", chave}, {"situacao", "G"}, {"codigo_empresa", 1}});
        nota(chave, itens);
        db::Params p;
        p.add(QStringLiteral("corpo")).setValue(corpo);
        p.add(QStringLiteral("chave")).setAsFloat(chave);
        test::asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_nota_fiscal = :chave, "
                                          "observacoes_corpo = :corpo WHERE sequencial_nota_saida = :chave"),
                           p);
        });
    }

    // Reaches item k through the key that item() builds: invoice 700, item 3 is 70003. Unit value
    // and total stay at 4,20 and 10,50 whatever the quantity. An UPDATE that meets no row is no
    // error in SQL, so k must be one of the items made.
    void descricao(double chave, int k, const QString& texto, double quantidade = 2.5)
    {
        db::Params p;
        p.add(QStringLiteral("d")).setAsString(texto);
        p.add(QStringLiteral("q")).setAsFloat(quantidade);
        p.add(QStringLiteral("id")).setAsFloat(chave * 100 + k);
        test::asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = :d, quantidade = :q "
                                          "WHERE sequencial_item_nota_servico = :id"),
                           p);
        });
    }

    QString documento(double chave)
    {
        return scalar(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(chave));
    }

    // The answer is queued before imprime(), because the set-up opens during that call; verify()
    // follows the run, when the expected dialog has had its chance to appear.
    void imprimeServico(bool confirma = true)
    {
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(confirma));
        imprime(kMirvossas);
        dialogs.verify();
    }

    // A description of n characters: "D" and the count, then dots.
    static QString texto(int n, QChar enchimento = u'.')
    {
        // The fill alone is n long, so left(n) has enough to give exactly n: for 84, "D84 " and 84
        // dots make 88, cut to 84.
        return (QStringLiteral("D%1 ").arg(n) + QString(n, enchimento)).left(n);
    }
};

// Two invoices: 25 items (the 25th on a second page under the header again),
// one described in 400 characters; a body text with a line break.
class MirvossasTest : public MirvossasBase {};

TEST_F(MirvossasTest, PrintsEachInvoiceAndSetsItsDocument)
{
    servico(700, 25);
    descricao(700, 3, texto(400, u'x'));
    servico(701, 2, QStringLiteral("SERVICO PRESTADO NO MES CORRENTE\r\nCONFORME CONTRATO 118/2026."));
    descricao(701, 2, QStringLiteral("ANÁLISE LABORATORIAL"), 0);
    seleciona({700, 701});
    imprimeServico();
    // Both invoices go out in a single job, which transcricao() relies on, as it reads the first
    // job alone.
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("mirvossas_duas_notas.txt"),
                   transcricao().toUtf8());
    EXPECT_EQ(documento(700), "A");
    EXPECT_EQ(documento(701), "A");
    // Neither numbered nor marked: the manual invoices keep their state.
    EXPECT_EQ(estado(700), "G/123/123-2/4566");
    EXPECT_FALSE(session().inTransaction());
}

class MirvossasCasosTest : public MirvossasBase {};

TEST_F(MirvossasCasosTest, DescriptionsQuantitiesAndBodyText)
{
    // An expectation is row, column and text, an empty text meaning nothing there. Descriptions
    // are cut every 84 characters from row 22 on. 169 characters make 84 + 84 + 1, so the total
    // 10,50 stands beside the third piece in row 24. Of 400 characters the fourth row takes those
    // from 252 to 335, and the last 64 are dropped.
    struct Caso {
        const char* caso;
        QString descricao;
        double quantidade;
        QVariant corpo;
        std::vector<std::tuple<int, int, QString>> esperado;
    };
    const QString t169 = texto(169), t400 = texto(400);
    const QString corpo150 = QString(150, u'c');
    // 30 + 2 + 120 characters. The cut at 140 counts the two of the line break, so the first piece
    // keeps 108 of the b's (140 - 30 - 2) and the second gets the other 12.
    const QString quebra = QString(30, u'a') + QStringLiteral("\r\n") + QString(120, u'b');
    // The 17,75 expected in row 54 is one item of 10,50 plus the freight of 7,25 that nota() adds.
    const std::vector<Caso> casos = {
        {"84 characters: one row", texto(84), 2.5, {},
         {{22, 31, texto(84)}, {22, 124, QStringLiteral("      4,20")}, {23, 31, QString()}}},
        {"85 characters: two rows, the values on the second", texto(85), 2.5, {},
         {{22, 31, texto(85).left(84)}, {23, 31, QStringLiteral(".")}, {23, 124, QStringLiteral("      4,20")},
          {22, 124, QString()}}},
        {"169 characters: the third row holds the 169th", t169, 2.5, {},
         {{23, 31, t169.mid(84, 84)}, {24, 31, t169.mid(168)}, {24, 150, QStringLiteral("     10,50")}}},
        {"400 characters: four rows, the rest dropped", t400, 2.5, {},
         {{25, 31, t400.mid(252, 84)}, {26, 31, QString()}, {26, 1, QString()}}},
        {"quantity 0: none printed", texto(10), 0, {}, {{22, 20, QString()}, {22, 1, QStringLiteral("    101")}}},
        {"a quantity", texto(10), 2.5, {}, {{22, 20, QStringLiteral("  002,5")}}},
        {"a body text of 150: 140 and 10 from row 47", texto(10), 2.5, corpo150,
         {{47, 2, corpo150.left(140)}, {48, 2, corpo150.mid(140)}, {49, 2, QString()}, {54, 150, QStringLiteral("     17,75")}}},
        {"a break after 30: the first piece on two rows", texto(10), 2.5, quebra,
         {{47, 2, QString(30, u'a')}, {48, 2, QString(108, u'b')}, {49, 2, QString(12, u'b')}}},
    };
    // A new key for each case, 700 to 707, saves clearing the tables: earlier invoices stay but
    // are no longer selected.
    double chave = 700;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        servico(chave, 1, c.corpo);
        descricao(chave, 1, c.descricao, c.quantidade);
        sink.jobs.clear();
        seleciona({chave});
        imprimeServico();
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(TextosDaPagina(sink.jobs.first().job), c.esperado);
        chave += 1;
    }
}

// Refused, the set-up sends nothing, so no document is marked.
class MirvossasSetupTest : public MirvossasBase {};

TEST_F(MirvossasSetupTest, ARefusedSetupChangesNoDocument)
{
    servico(700, 2);
    seleciona({700});
    imprimeServico(false);
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(documento(700), "G");
}

// The host screen's own data sets; the tax lines fail on the second invoice:
// the first stays 'A', the second as it was, both pages composed go out.
class MirvossasFalhaTest : public MirvossasBase {};

TEST_F(MirvossasFalhaTest, AFailureAtTheSecondInvoiceKeepsTheFirstMarked)
{
    servico(700, 2);
    servico(701, 2);
    db::Query notas, itens, tributos;
    // ORDER BY makes 700 the first and 701 the second, on which the expectations rest. The
    // constant customer name differs from the stored one, so the printout shows which source was
    // read.
    notas.setSql(QStringLiteral("SELECT n.sequencial_nota_saida, 'J' tipo_pessoa, '12345678000195' cnpj_cliente, "
                                "'VENDA' descricao_natureza_operacao, '5101' codigo_natureza_operacao, n.data_emissao, "
                                "n.nota_saida, 'CLIENTE DA TELA' nome_cliente, 'RUA A' endereco_cliente, "
                                "'MIRQUELHO' cidade_cliente, 'SP' uf_cliente, 'ISENTO' inscricao_estadual_cliente, "
                                "n.observacoes_corpo, n.valor_total FROM korva_mat.nota_saida n "
                                "WHERE n.sequencial_nota_saida IN (700, 701) ORDER BY 1"));
    itens.setSql(QStringLiteral("SELECT codigo_produto, descricao, quantidade, valor_unitario, valor_total "
                                "FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :sequencial_nota_saida"));
    // For 700 the CASE has no matching branch and gives null; for 701 it divides by zero.
    tributos.setSql(QStringLiteral("SELECT base_calculo, aliquota, imposto_debitado, "
                                   "CASE WHEN :sequencial_nota_saida::numeric = 701 THEN 1 / 0 END falha "
                                   "FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :sequencial_nota_saida"));
    // The context is held by reference and outlives the test body, so the pointers must be taken
    // out again. fim is declared after the three queries and therefore runs before they are
    // destroyed, also when an ASSERT returns early.
    familia_nota_avulsa::ContextoImpressao& c = familia_nota_avulsa::Contexto();
    c.notasServico = &notas;
    c.itensServico = &itens;
    c.tributosServico = &tributos;
    const auto fim = qScopeGuard([&] { c = familia_nota_avulsa::ContextoImpressao{}; });
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    EXPECT_ANY_THROW(imprime(kMirvossas));
    dialogs.verify();
    EXPECT_EQ(documento(700), "A");
    EXPECT_EQ(documento(701), "G");
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    EXPECT_TRUE(transcricao().contains(QStringLiteral("\"CLIENTE DA TELA\""))) << "the host's own data sets";
    EXPECT_FALSE(session().inTransaction());
}

} // namespace

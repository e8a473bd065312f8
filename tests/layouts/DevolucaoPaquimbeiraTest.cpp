/*
 * Runs the return form export ex_impressao_nota_devolucao_paquimbeira against a test database and
 * checks the recorded print job together with what the run wrote back. The fixture lays the
 * invoices, products, batches and the rural property, devolucao() adds one return, seleciona()
 * picks the returns to print, and imprime() answers the setup dialog and calls the export by name.
 * The tests then read cells from the sink, and the state, batch stamps, counter and lock from the
 * database. Rows and their adjustments must be in place before the print. The last two suites form
 * a pair, the first starting the second in another process.
 */
#include "DevolucaoNumerada.h"
#include "RespostaSetup.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QObject>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace korva;
using namespace korva::test;

namespace {

const QString kDevPaquimbeira = QStringLiteral("ex_impressao_nota_devolucao_paquimbeira");
// The tail of the declaration comes from endereco_devolucao_embalagem: its last eight characters,
// 22-9000., are what the edge test finds on row 59. A text of another length moves the slices and
// breaks that test.
const QByteArray kIniDevPaquimbeira = "[paquimbeira]\ntexto_registro=REG. MAPA GO-000123-4\n"
                                      "endereco_devolucao_embalagem=\"CENTRAL DE RECEBIMENTO DE EMBALAGENS, ROD. GO-174 "
                                      "KM 3, RIO VERDE-GO, AGENDAR PELO (64) 3622-9000.\"\n";

// Returns of customer 500 over its invoice 900 (number 1001) and invoice 905
// (number 1005, no items of its own): each product its own base product
// (material of the same key, family 1, group 1, line 1, boxes of one); the
// counter of company 1 at 700.
class DevolucaoPaquimbeiraTest : public DevolucaoNumeradaTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the UPDATEs below change invoice 900, which has to exist by
        // then, or they would touch no row and raise no error.
        DevolucaoNumeradaTest::SetUp();
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 1001 WHERE sequencial_nota_saida = 900"));
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 905}, {"nota_saida", 1005}, {"codigo_empresa", 1},
                                       {"codigo_cliente", 500}, {"sequencial_categoria_pedido", 3}, {"situacao", "I"},
                                       {"quantidade_volumes", 4}});
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET quantidade_volumes = 12 WHERE sequencial_nota_saida = 900"));
        linha("korva_mat.familia", {{"codigo_familia", 1}, {"nome", "CARNES"}});
        linha("korva_mat.grupo", {{"codigo_familia", 1}, {"codigo_grupo", 1}, {"nome", "BOVINOS"}});
        linha("korva_ven.linha", {{"codigo_linha", 1}, {"sequencial_linha", 1}, {"descricao", "CONGELADOS"}});
        linha("korva_agr.propriedade_rural", {{"id_propriedade_rural", 61},
                                              {"nome", "FAZENDA SANTA LUZIA"},
                                              {"endereco", "ROD. GO-174 KM 12"},
                                              {"cidade", "RIO VERDE"},
                                              {"uf", "GO"},
                                              {"inscricao_estadual", "101234567"}});
    }

    // A return of simples products (comObservacao of them under the ICMS
    // remark), its links to invoices 900 and 905; the first lotes of its
    // items come back from two batches each.
    double devolucao(int simples, int comObservacao = 0, int lotes = 0, const char* situacao = "P",
                     const char* entrada = "N")
    {
        const double id = cadastro.devolucao({simples, comObservacao, situacao, entrada, 1});
        // The second link takes the key 1000 + id to stay clear of the first, whose key is the id
        // itself: return 3 has links 3 and 1003. The items hang on the first link, so the queries
        // below filter on id_devolucao_cliente_nota = id.
        linha("korva_ven.devolucao_cliente_nota",
              {{"id_devolucao_cliente_nota", 1000 + id}, {"id_devolucao_cliente", id}, {"sequencial_nota_saida", 905}});
        // Both statements pick the products that have no material yet, so a second return in the
        // same test leaves the earlier products alone. The INSERT must come before the UPDATE,
        // which fills the very column they both look at.
        exec(QStringLiteral(
            "INSERT INTO korva_mat.material (codigo_material, codigo_unidade_medida, codigo_familia, codigo_grupo) "
            "SELECT sequencial_produto, 'CX', 1, 1 FROM korva_ven.produto WHERE codigo_material IS NULL; "
            "UPDATE korva_ven.produto SET codigo_material = sequencial_produto, codigo_unidade_medida = 'CX', "
            "quantidade_caixa = 1, sequencial_linha = 1 WHERE codigo_material IS NULL"));
        // The keys carry the links: item 7 gets the accounts 71 and 72, dividing by 10 gives the
        // item back, and the remainder 1 or 2 becomes the letter of lot 2611A or 2611B. Items are
        // taken by key, from the return's lowest up to lowest + lotes, so with lotes 0 no account
        // is made and the second INSERT finds nothing. The doubled percent sign becomes a single
        // one before arg() runs, and the blank before 10 keeps it from being read as a place
        // marker.
        exec(QStringLiteral(
                 "INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto) "
                 "SELECT i.id_devolucao_cliente_item * 10 + k, i.sequencial_produto "
                 "  FROM korva_ven.devolucao_cliente_item i, generate_series(1, 2) k "
                 " WHERE i.id_devolucao_cliente_nota = %1 AND i.id_devolucao_cliente_item < "
                 "       (SELECT min(id_devolucao_cliente_item) FROM korva_ven.devolucao_cliente_item "
                 "         WHERE id_devolucao_cliente_nota = %1) + %2; "
                 "INSERT INTO korva_ven.devolucao_cliente_item_lote "
                 "       (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, sequencial_conta_corrente, numero_lote) "
                 "SELECT c.seq_conta_corrente, floor(c.seq_conta_corrente / 10), c.seq_conta_corrente, "
                 "       concat('2611', chr(64 + (c.seq_conta_corrente %% 10)::int)) "
                 "  FROM korva_ven.conta_corrente_produto c "
                 " WHERE floor(c.seq_conta_corrente / 10) IN (SELECT id_devolucao_cliente_item FROM "
                 "       korva_ven.devolucao_cliente_item WHERE id_devolucao_cliente_nota = %1)")
                 .replace(QStringLiteral("%%"), QStringLiteral("%"))
                 .arg(id)
                 .arg(lotes));
        return id;
    }

    // The export as the host calls it, the setup dialog answered.
    void imprime(bool confirma = true)
    {
        ScriptedDialogs dialogs;
        // The answer is queued before the export runs, because the dialog opens inside the call
        // and has to find it there.
        dialogs.expectModal(respostaSetup(confirma));
        QObject dono;
        TRDprint rd;
        // A guard rather than a plain call at the end, so that the dialog is also verified when
        // the export throws, as the failure test expects. Being declared last it runs first, while
        // dialogs still exists.
        const auto fim = qScopeGuard([&] { dialogs.verify(); });
        TabelaExportacoes::Procura<RotinaDonoImpressora>(kDevPaquimbeira)(&dono, &rd);
    }

    // The documents stamped on the return's batches, distinct.
    QString lotes(double id)
    {
        // A batch without a document counts as '-', so a partly stamped return shows as a list
        // such as "-,701" and not as a single number. The inner joins leave out items that have no
        // batches.
        return scalar(QStringLiteral("SELECT string_agg(DISTINCT coalesce(c.documento::text, '-'), ',') "
                                     "  FROM korva_ven.conta_corrente_produto c "
                                     "  JOIN korva_ven.devolucao_cliente_item_lote l ON l.sequencial_conta_corrente = c.seq_conta_corrente "
                                     "  JOIN korva_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_item = l.id_devolucao_cliente_item "
                                     " WHERE i.id_devolucao_cliente_nota = %1")
                          .arg(id));
    }
    // A member, so the configuration is in place before SetUp and lasts until the fixture is
    // destroyed, past each print of the test.
    ConfiguracaoTeste ini{kIniDevPaquimbeira};
};

// gtest names a suite after its fixture class: these empty classes give each test a suite of its
// own while they share the helpers above.
class DevPaquimbeiraMapaTest : public DevolucaoPaquimbeiraTest {};
class DevPaquimbeiraNumeroTest : public DevolucaoPaquimbeiraTest {};
class DevPaquimbeiraBordaTest : public DevolucaoPaquimbeiraTest {};
class DevPaquimbeiraPropriedadeTest : public DevolucaoPaquimbeiraTest {};
class DevPaquimbeiraFalhaTest : public DevolucaoPaquimbeiraTest {};

// 20 products, the first four from two batches each, two under the ICMS
// remark: 26 lines estimated, two pages; the reference names 1001 and 1005.
TEST_F(DevPaquimbeiraMapaTest, TwentyProductsWithBatchesOverTwoPages)
{
    const double id = devolucao(18, 2, 4);
    seleciona({id});
    imprime();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("devolucao_paquimbeira_20_produtos.txt"),
                   sink.transcript().toUtf8());
    // estado() gives the situation and the number drawn, parted by a slash: the counter stood at
    // 700, so the return is now printed (I) under 701, and its eight batches carry the same
    // number.
    EXPECT_EQ(estado(id), "I/701");
    EXPECT_EQ(lotes(id), "701");
}

// The number and what the run writes, the database read after each.
TEST_F(DevPaquimbeiraNumeroTest, TheConfigurationTheStateAndTheKindDecideTheNumber)
{
    // The first four fields after the name set up the run, with controla going to
    // controla_formulario; the QStrings are what is expected after it. A number drawn from the
    // counter is stored on the return, on the batches and in the counter: 999999 + 1 ends in six
    // zeros, so 1000001 is taken. In the other cases the form shows the inbound number 5001 filled
    // up to six digits and the counter stays at 700; the reprint alone leaves the batches
    // unstamped.
    struct Caso {
        const char* nome;
        const char* controla;
        double contador;
        const char* situacao; // of the return
        const char* tipo;     // TIPO_NOTA
        const char* entrada;  // of the inbound invoice
        QString impresso, depois, lotes, sequenciaDepois;
    } casos[] = {
        {"the counter, under the lock", "0", 700, "P", "N", "N", "000701", "I/701", "701", "701"},
        {"six zeros skipped", "0", 999999, "P", "N", "N", "1000001", "I/1000001", "1000001", "1000001"},
        {"configuration 1: the inbound number", "1", 700, "P", "N", "N", "005001", "I/", "5001", "700"},
        {"a reprint", "0", 700, "I", "N", "N", "005001", "I/5001", "-", "700"},
        {"kind T: no lock", "0", 700, "P", "T", "N", "005001", "I/", "5001", "700"},
        {"inbound cancelled", "0", 700, "P", "N", "C", "005001", "I/", "5001", "700"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed in each round: the check for exactly one job below would fail on the second case
        // if the job of the first were still in the sink.
        limpa();
        exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(c.contador));
        const double id = devolucao(1, 0, 1, c.situacao, c.entrada);
        // The kind is set on the finished row because devolucao() has no parameter for it; it has
        // to be there before the print, which decides by it whether to draw a number.
        exec(QStringLiteral("UPDATE korva_ven.devolucao_cliente SET tipo_nota = '%1' WHERE id_devolucao_cliente = %2")
                 .arg(QLatin1String(c.tipo))
                 .arg(id));
        seleciona({id});
        imprime();
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(celula(61, 5), c.impresso);
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(lotes(id), c.lotes);
        EXPECT_EQ(sequencia(), c.sequenciaDepois);
        EXPECT_TRUE(travaLivre());
    }
}

// Remarks at the 55-character edge, a 40-character product observation and
// the declaration's rows.
TEST_F(DevPaquimbeiraBordaTest, RemarksObservationsAndTheDeclaration)
{
    const QString r55 = QStringLiteral("ICMS DIFERIDO CONFORME ART. 12 DO ANEXO III DO RCTE/GO.");
    const QString r56 = QStringLiteral("ICMS DIFERIDO CONFORME ART. 12 DO ANEXO III DO RCTE/GO..");
    // The cases below stand on this exact length: 55 characters fill one row, and the 56th goes
    // alone to the next and pushes the reference from row 26 to row 27.
    ASSERT_EQ(r55.size(), 55);
    struct Caso {
        const char* nome;
        QString observacaoProduto; // of every product
        QString remark;
        int produtos, paginas;
        // Row, column and text. The first product stands on row 22 and the remark two rows past
        // the last one: two products end on row 23 and the remark is on 25, fourteen end on row 35
        // and it is on 37, which leaves row 38 for the carried line.
        std::vector<std::tuple<int, int, QString>> celulas;
    } casos[] = {
        // 12 products with a 40-character observation: 24 estimated lines, two
        // pages; each prints on one line below its product.
        {"40 characters", QStringLiteral("MANTER CONGELADO A MENOS DE -18 GRAUS C."), r55, 12, 2,
         {{23, 8, QStringLiteral("MANTER CONGELADO A MENOS DE -18 GRAUS C.")}, {24, 8, QStringLiteral("CORTE BOVINO 2/CONGELADOS")}}},
        {"a remark of 55", QString(), r55, 2, 1,
         {{25, 2, r55}, {26, 2, QStringLiteral("DEVOLUCAO REFERENTE NF(s): 1001/1005")}}},
        {"a remark of 56", QString(), r56, 2, 1,
         {{25, 2, r56.left(55)}, {26, 2, QStringLiteral(".")}, {27, 2, QStringLiteral("DEVOLUCAO REFERENTE NF(s): 1001/1005")}}},
        // 14 products and the remark fill the page: the carried line below it.
        {"a page closed after a remark", QString(), r55, 14, 2,
         {{37, 2, r55}, {38, 28, QStringLiteral("A TRANSPORTAR....    350,00")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Returns of the earlier cases stay in the database here; emptying the sink and the
        // selection is what keeps them out of this case.
        sink.jobs.clear();
        LimpaClausulaIn(0);
        // One of the products is under the ICMS remark, hence the minus one: 14 products are 13
        // plain ones and one with the remark.
        const double id = devolucao(c.produtos - 1, 1);
        exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = '%1' WHERE sequencial_grupo_icms = 71").arg(c.remark));
        // There is no WHERE, so the products of earlier cases change too. An empty observation
        // must be written as NULL without quotes, which also takes away the text left by the first
        // case.
        exec(QStringLiteral("UPDATE korva_ven.produto SET observacao = %1")
                 .arg(c.observacaoProduto.isEmpty() ? QStringLiteral("NULL") : u'\'' + c.observacaoProduto + u'\''));
        seleciona({id});
        imprime();
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(int(sink.jobs[0].job.pages.size()), c.paginas);
        for (const auto& [l, col, texto] : c.celulas)
            EXPECT_EQ(celula(l, col), texto) << l << "," << col;
        // Pages count from 1, so the number of pages is also the number of the last one, where the
        // declaration is looked for.
        const int ultima = c.paginas;
        EXPECT_TRUE(celula(53, 2, ultima).startsWith(QStringLiteral("Declaramos que o(s) produto(s)")));
        // Rows 53 to 59 hold the seven slices. The first starts at column 2, the others at column
        // 1 with a blank of their own in front. The last has 8 of the 368 characters, which leaves
        // 360 for the six before it, 60 apiece.
        for (int r = 54; r <= 59; ++r)
            EXPECT_TRUE(celula(r, 1, ultima).startsWith(u' ')) << r;
        // The text celula() gives for a place where nothing was printed: the declaration must not
        // run on to an eighth row.
        EXPECT_EQ(celula(60, 1, ultima), "<none>");
        // 368 characters: the seventh slice holds the last eight.
        EXPECT_EQ(celula(59, 1, ultima), " 22-9000.");
    }
}

// The first return's first returned invoice names the property: every
// customer of the run prints its address.
TEST_F(DevPaquimbeiraPropriedadeTest, TwoCustomersPrintTheFirstReturnsProperty)
{
    linha("korva_fin.cliente", {{"codigo_cliente", 502},
                                {"razao_social", "CASA DE CARNES DOIS"},
                                {"endereco", "RUA C"},
                                {"numero", "9"},
                                {"bairro", "VILA NOVA"},
                                {"cidade", "JATAI"},
                                {"uf", "SP"},
                                {"cgc", "11444777000161"},
                                {"tipo_pessoa", "J"}});
    const double a = devolucao(1), b = devolucao(1);
    // The inbound invoice of a return has the key 300 + id. Moving that of b to customer 502 makes
    // the run span two customers, each on a page of its own.
    exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_cliente = 502 WHERE sequencial_nota_entrada = %1").arg(300 + b));
    // Both returns go back to invoice 900, so setting the property there, after they are made, is
    // enough for the run to find it.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 61 WHERE sequencial_nota_saida = 900"));
    seleciona({a, b});
    imprime();
    ASSERT_EQ(sink.jobs.size(), 1);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    EXPECT_EQ(celula(10, 2, 2), "CASA DE CARNES DOIS");
    for (int p : {1, 2}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(celula(12, 2, p), "FAZENDA SANTA LUZIA-ROD. GO-174 KM 12");
        EXPECT_EQ(celula(12, 48, p), " ");
        EXPECT_EQ(celula(12, 73, p), "0");
        EXPECT_EQ(celula(14, 2, p), "RIO VERDE");
        EXPECT_EQ(celula(14, 60, p), "GO");
        EXPECT_EQ(celula(14, 64, p), "101234567");
    }
}

// A refused setup: the silent cancel, nothing written. The second return's
// items failing (read once the first one's batches are stamped): the run
// undone, nothing on paper, nothing marked.
TEST_F(DevPaquimbeiraFalhaTest, ARefusalOrAFailedItemQueryLeavesNothing)
{
    // Each return has one item with two batches, so a stamp left behind would show in lotes(). The
    // refused run writes nothing, which lets the same two returns serve the second run.
    const double a = devolucao(2, 0, 1), b = devolucao(1, 0, 1);
    seleciona({a, b});
    EXPECT_THROW(imprime(false), ui::SilentAbort);
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(a), "P/");
    EXPECT_EQ(lotes(a), "-");
    // The condition finds no row while the items of the first return are read, and finds one as
    // soon as its batches are stamped, so the failure comes in the middle of the run. The guard
    // has to live until imprime() has been called.
    const auto fim =
        itensFalhamQuando(QStringLiteral("SELECT 1 FROM korva_ven.conta_corrente_produto WHERE documento IS NOT NULL"));
    EXPECT_THROW(imprime(), std::exception);
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(a), "P/");
    EXPECT_EQ(estado(b), "P/");
    // The stamps did exist when the query failed: finding '-' again shows that they were undone
    // with the rest of the run.
    EXPECT_EQ(lotes(a), "-");
    EXPECT_EQ(sequencia(), "700");
    EXPECT_TRUE(travaLivre());
}

// Two processes print returns 1 and 2, and 3 and 4, of company 1 at once:
// the second waits for the first's lock and no number is drawn twice.
class DevPaquimbeiraProcessosTest : public DevolucaoPaquimbeiraTest {};

TEST_F(DevPaquimbeiraProcessosTest, TwoProcessesNeverShareANumber)
{
    // Made here before the other process starts, since that one adds no rows and counts on finding
    // the ids 3 and 4.
    for (int k = 0; k < 4; ++k)
        devolucao(1, 0, 1);
    EXPECT_TRUE(duasCorridas("SegundaPaquimbeiraTest.*", "KORVA_SEGUNDA_PAQUIMBEIRA", [&] {
        seleciona({1, 2});
        imprime();
    }));
    // Either process may get the lock first, so which return has which number is open. Sorting
    // takes the order out of the check, while joining state and batches still shows that each
    // return's batches have its own number.
    QStringList numeros;
    for (double k : {1, 2, 3, 4})
        numeros << estado(k) + u':' + lotes(k);
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("I/701:701 I/702:702 I/703:703 I/704:704"));
    EXPECT_EQ(sequencia(), QStringLiteral("704"));
}

// The second process of the test above; skipped unless that test starts it.
class SegundaPaquimbeiraTest : public ::testing::Test {};

// Its class is a bare gtest fixture, without the database setup of the others: it prints the rows
// laid by the process that starts it.
TEST_F(SegundaPaquimbeiraTest, PrintsTheOtherReturns)
{
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_PAQUIMBEIRA", [](print::RecordingSink& sink) {
        LimpaClausulaIn(0);
        InsereClausulaIn(0, 3.0);
        InsereClausulaIn(0, 4.0);
        ScriptedDialogs dialogs;
        // Dialogs are scripted per process, so the answer given in the first one does not help
        // here.
        dialogs.expectModal(respostaSetup(true));
        QObject dono;
        TRDprint rd;
        TabelaExportacoes::Procura<RotinaDonoImpressora>(kDevPaquimbeira)(&dono, &rd);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    });
    // In an ordinary run of the whole program the body above is not executed, and the test reports
    // itself as skipped instead of passing on nothing.
    if (!filho)
        GTEST_SKIP() << "run by DevPaquimbeiraProcessosTest";
}

} // namespace

/*
 * Prints outgoing invoices against a test database and a recording sink, then checks both the
 * drawn pages and the rows written back. A test scripts the dialogs, puts invoice keys in the
 * selection with seleciona, calls imprime, and then reads sink.jobs together with the invoice,
 * title and sequence rows. The dialogs and the selection must be ready before imprime runs. The
 * form number links the results: it comes from the company's sequence row or from a first number
 * set on lista, and ends up on the page, the invoice and its titles. The last two tests call the
 * numbering, wrapping and masking functions without any database.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <tuple>
#include <map>
#include <functional>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <chrono>
#include <memory>
#include <thread>

using namespace korva;
using namespace korva::test;
using print::RecordingSink;

namespace {

// The same name is written as a literal into imprime_nota_saida in SetUp, so a change here has to
// be made there too.
const QString kExportacao = QStringLiteral("ex_impressao_nota_saida_lumovask");

// One load list of company 1 with three generated invoices (numbers 7, 8, 9)
// of one order each, the sequence row at 41, the list on the load list.
class LumoVaskBase : public LayoutNotaSaidaTest {
protected:
    // The steps depend on each other: the base SetUp comes before the first exec, the company is
    // set before rows are written, and cria stores the orders and invoices before criaLista is
    // called for their load list.
    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        // The plants' tax numbers are installation settings.
        ASSERT_TRUE(pasta.isValid());
        QFile ini(pasta.filePath(QStringLiteral("korva.ini")));
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test prints without
        // the two plant numbers.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[lumovask]\ncnpj_planta_1=11222333000181\ncnpj_planta_2=44555666000181\n");
        // Closing flushes QFile's buffer; until then the settings might not be on disk for a
        // reader that opens the path in KORVA_CONFIG.
        ini.close();
        // The old value is taken before it is overwritten. The environment belongs to the whole
        // process, so tests that run later would otherwise inherit a path into a deleted folder.
        configAnterior = qgetenv("KORVA_CONFIG");
        qputenv("KORVA_CONFIG", ini.fileName().toLocal8Bit());
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
        // Clearing the table first leaves exactly one configuration row after the insert, whatever
        // the database held before.
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario, "
                            "imprime_nota_saida) VALUES (1, 0, 'ex_impressao_nota_saida_lumovask')"));
        cria();
        criaLista(1, romaneio);
    }

    void TearDown() override
    {
        // qgetenv gives a null array for a variable that was not set and an empty, non-null one
        // for a variable set to nothing. Testing isNull instead of isEmpty keeps these two cases
        // apart when the environment is put back.
        if (configAnterior.isNull())
            qunsetenv("KORVA_CONFIG");
        else
            qputenv("KORVA_CONFIG", configAnterior);
        LayoutNotaSaidaTest::TearDown();
    }

    // Stores the shared master data first and the invoices last, because each invoice carries the
    // keys of the customer, carrier, load list, category and products created above it.
    void cria()
    {
        linha("korva_fis.empresa", {{"codigo_empresa", 1}, {"razao_social", "Lumo Vask"}, {"ramo_atividade", "FRIG"}});
        linha("korva_ven.parametros", {{"codigo_empresa", 1}, {"utiliza_selo_fiscal", 0}, {"imprime_frete_nota", 1}});
        CadastraClienteETransportadora(session());
        linha("korva_fin.especie_cobranca", {{"id_especie_cobranca", 30}, {"tipo", "CO"}});
        linha("korva_ven.categoria_pedido",
              {{"sequencial_categoria_pedido", 150}, {"descricao", "VENDA"}, {"especie", "NF"}, {"serie", "2"}});
        linha("korva_ven.romaneio", {{"sequencial_romaneio", romaneio},
                                     {"codigo_empresa", 1},
                                     {"placa_veiculo", "ABC1234"},
                                     {"sequencial_transportadora", 40}});
        linha("korva_ven.produto", {{"sequencial_produto", 60},
                                    {"codigo_produto", "101"},
                                    {"descricao_faturamento", "TRASEIRO BOVINO RESFRIADO"},
                                    {"codigo_unidade_medida", "KG"},
                                    {"sequencial_grupo_icms", 70}});
        // The second product is used only by invoice 500. Its description is much longer than the
        // first one's, which puts a long text in the golden page.
        linha("korva_ven.produto", {{"sequencial_produto", 61},
                                    {"codigo_produto", "2050"},
                                    {"descricao_faturamento", "DIANTEIRO BOVINO RESFRIADO COM OSSO E MUSCULO"},
                                    {"codigo_unidade_medida", "KG"},
                                    {"sequencial_grupo_icms", 70}});
        CadastraRegraIcms(session(), {{"observacao", "ICMS CONFORME DECRETO 45.490/00 ART. 52"}});
        // The row holds the last number used, not the next one: from 41 the first printed invoice
        // gets 42.
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 41}});
        for (int i = 0; i < 3; ++i)
            nota(i);
    }

    // Invoice i: key 500 + i, number 7 + i, order 200 + i, its two titles.
    void nota(int i)
    {
        // Keys are doubles here, like the arguments of item and estado; whole numbers of this size
        // are exact in a double.
        const double pedido = 200 + i, chave = 500 + i;
        linha("korva_ven.pedido", {{"sequencial_pedido", pedido},
                                   {"codigo_empresa", 1},
                                   {"numero_pedido", 9000 + i},
                                   {"sequencial_romaneio", romaneio},
                                   {"codigo_cliente", 310},
                                   {"codigo_representante", 20},
                                   {"id_especie_cobranca", 30},
                                   {"sequencial_categoria_pedido", 150},
                                   {"situacao", "F"}});
        // Every invoice starts as situation G, series 2, the state the tests expect for one that
        // was not printed. The totals are fixed values shared by the three invoices and are not
        // summed from the items. Only invoice 500 has a body text, so 501 and 502 cover the null
        // case.
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                       {"codigo_empresa", 1},
                                       {"sequencial_pedido", pedido},
                                       {"sequencial_romaneio", romaneio},
                                       {"origem", "A"},
                                       {"situacao", "G"},
                                       {"nota_saida", 7 + i},
                                       {"especie", "NF"},
                                       {"serie", "2"},
                                       {"codigo_cliente", 310},
                                       {"sequencial_transportadora", 40},
                                       {"sequencial_categoria_pedido", 150},
                                       {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"data_saida", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"total_produtos", 4321.5},
                                       {"valor_total", 4321.5},
                                       {"frete", 0},
                                       {"tipo_frete", "C"},
                                       {"quantidade_volumes", 12},
                                       {"especie_volumes", "CARNE BOVINA"},
                                       {"peso_bruto", 260.4},
                                       {"observacoes_corpo", i == 0 ? QVariant("PEDIDO DO CLIENTE 4471. ENTREGAR "
                                                                               "NA DOCA 3 ANTES DAS 6 HORAS DA "
                                                                               "MANHA, COM NOTA E ROMANEIO.")
                                                                    : QVariant()}});
        // The tax agrees with the base and rate beside it: 12 % of 4321.50 is 518.58.
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", chave},
                                             {"sequencial_nota_saida", chave},
                                             {"codigo_tipo_imposto", 1},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", 5101},
                                             {"base_calculo", 4321.5},
                                             {"aliquota", 12},
                                             {"imposto_debitado", 518.58}});
        // Price goes by weight, not by pieces: 150.2 kg at 17.50 makes the 2628.50 that the item
        // query test expects. The second item of invoice 500, 98.75 kg at 16.90, is 1668.875 and
        // counts there as 1668.88.
        item(chave, 1, 60, 10, 150.2, 17.5);
        if (i == 0)
            item(chave, 2, 61, 2, 98.75, 16.9);
        // The two titles cover both forms of an old number: with a tail, as in 9000-1, and without
        // one, as in 9000. The tests find them under keys built like the item keys, 5001 and 5002
        // for invoice 500.
        CadastraTitulo(session(), chave, pedido, 1, QStringLiteral("%1-1").arg(9000 + i));
        CadastraTitulo(session(), chave, pedido, 2, QStringLiteral("%1").arg(9000 + i));
    }

    // Stores one item with a single lot that carries the item's whole quantity and weight.
    void item(double nota, int n, double produto, double quantidade, double peso, double unitario)
    {
        // The key is ten times the invoice key plus n: item 2 of invoice 500 is 5002. With n above
        // 9 the keys run into the next invoice's range, item 20 of 502 being 5040, which is free
        // only because 502 is the last invoice.
        const double id = nota * 10 + n;
        linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", id},
                                               {"sequencial_nota_saida", nota},
                                               {"sequencial_produto", produto},
                                               {"quantidade", quantidade},
                                               {"peso_liquido", peso},
                                               {"valor_unitario", unitario}});
        linha("korva_mat.item_saida_produto_lote", {{"id_item_saida_produto_lote", id},
                                                    {"sequencial_item_saida_produto", id},
                                                    {"numero_lote", "L1"},
                                                    {"quantidade", quantidade},
                                                    {"peso", peso}});
    }

    void seleciona(std::initializer_list<double> notas)
    {
        // Slot 0 is emptied first, so a second call in the same test replaces the selection
        // instead of adding to it. An empty list leaves nothing selected.
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
    }

    // This overload hides the base method of the same name to give it a default argument. The
    // qualified call is needed, as a plain imprime(nome) would call itself without end.
    void imprime(const QString& nome = kExportacao) { LayoutNotaSaidaTest::imprime(nome); }

    QString transcricao() const
    {
        return sink.transcript();
    }

    QString estado(double chave)
    {
        // Joins three columns so that one comparison covers them all: G/2/7 is invoice 500 before
        // printing and I/1/42 after it. PostgreSQL's concat turns a null into empty text, so a
        // missing number shows as a trailing slash.
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    const double romaneio = 100;
    // The folder and its korva.ini are removed when the fixture object is destroyed, which
    // GoogleTest does after TearDown has put the environment back.
    QTemporaryDir pasta;
    QByteArray configAnterior;
};

class LumoVaskTest : public LumoVaskBase {};

TEST_F(LumoVaskTest, PrintsTheSelectionNumbersItFromTheSequenceAndWritesBack)
{
    ScriptedDialogs dialogs;
    // The script must be set before imprime, which brings up the dialog; true stands for an
    // accepted dialog, and false is the refusal used further down.
    dialogs.expectPrintSetup(true);
    seleciona({500, 501});
    // The stored name may carry blanks.
    imprime(kExportacao + u' ');
    dialogs.verify();

    // Both invoices belong to one job, not one job each. The check is fatal because the transcript
    // below makes sense only for that one job.
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("lumovask_duas_notas.txt"), transcricao().toUtf8());

    // Printing changes three things on the invoice: the situation goes from G to I, the series
    // from 2 to 1, and the number to the next of the sequence, 41 + 1 for the first one.
    EXPECT_EQ(estado(500), "I/1/42");
    EXPECT_EQ(estado(501), "I/1/43");
    // Invoice 502 is on the same load list but not in the selection, so the selection alone
    // decides what is written.
    EXPECT_EQ(estado(502), "G/2/9");
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "43");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "2");
    // For form 42, title 5001 goes from 9000-1 to 42-1, keeping the tail from the dash on. Title
    // 5002 was 9000, has no dash, and becomes 42 followed by the whole old number, 429000. Title
    // 5021 belongs to the unselected invoice and keeps 9002-1.
    struct Caso {
        double titulo;
        const char* numero;
    } casos[] = {{5001, "42-1"}, {5002, "429000"}, {5011, "43-1"}, {5012, "439001"}, {5021, "9002-1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(scalar(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber "
                                        "WHERE sequencial_titulo_receber = %1")
                             .arg(c.titulo)),
                  QString::fromLatin1(c.numero));
    }
    // The print has to close its own transaction; one left open would keep its row locks and hold
    // up other workstations.
    EXPECT_FALSE(session().inTransaction());
}

// A title's number after its invoice is printed as form 42: the form number
// and the old number from its "-" on; without an old number, the form number.
class LumoVaskNumeroTituloTest : public DbTest {};

TEST_F(LumoVaskNumeroTituloTest, ATitlesNewNumberIsTheFormNumberAndTheTailOfItsOldOne)
{
    // The three cases are an old number with a dash, one without, and none at all. The database
    // function is called directly, so neither invoices nor a layout are needed.
    struct Caso {
        const char* antigo;
        const char* esperado;
    } casos[] = {{"5501-1", "42-1"}, {"9000", "429000"}, {nullptr, "42"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // A null pointer has to become the bare SQL word NULL. In quotes it would be a four-letter
        // text and would test the wrong branch.
        EXPECT_EQ(scalar(QStringLiteral("SELECT korva_mat.pkg_nota_saida__numero_titulo(42, %1)")
                             .arg(c.antigo ? QStringLiteral("'%1'").arg(QLatin1String(c.antigo)) : QStringLiteral("NULL"))),
                  QString::fromLatin1(c.esperado));
    }
}

class LumoVaskNomeTest : public LumoVaskBase {};

TEST_F(LumoVaskNomeTest, UnknownNameShowsTheMessageAndChangesNothing)
{
    // Only the error message is scripted and no print setup, because an unknown layout name is
    // turned down before the user is asked for a printer.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), ui::Ok,
                          ui::MsgType::Error);
    seleciona({502});
    imprime(QStringLiteral("ex_impressao_nota_saida_inexistente"));
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(502), "G/2/9");
}

class LumoVaskDialogoTest : public LumoVaskBase {};

// The refusal comes before any number is taken: no job reaches the sink and the invoice keeps its
// situation, series and number.
TEST_F(LumoVaskDialogoTest, RefusedPrintDialogPrintsAndWritesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(false);
    seleciona({502});
    imprime();
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(502), "G/2/9");
}

class LumoVaskGuardaTest : public LumoVaskBase {};

TEST_F(LumoVaskGuardaTest, FailedWriteBackKeepsEarlierPagesAndReleasesTheLock)
{
    // The second invoice's write-back fails.
    lista->Q_Atualiza_Nota->setSql(
        QStringLiteral("SELECT CASE WHEN :sequencial_nota_saida::numeric = 501 THEN 1 / 0 END, "
                       "korva_mat.pkg_nota_saida__atualiza_nota(:nota::numeric, :sequencial_nota_saida::numeric, "
                       ":sequencial_pedido::numeric, :empresa::numeric, :situacao_lida::varchar, "
                       ":nota_lida::numeric) NUMERADA"));
    // Three invoices are selected so that one comes before the failure, one causes it by a
    // division by zero, and one would follow it.
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501, 502});
    // The error must reach the caller; a print that swallowed it would look complete to the user.
    EXPECT_ANY_THROW(imprime());
    dialogs.verify();

    // Each invoice is committed on its own: 500 stays printed as 42 although 501 fails after it.
    // Invoice 501 is rolled back whole, and 502 is not reached.
    EXPECT_EQ(estado(500), "I/1/42");
    EXPECT_EQ(estado(501), "G/2/8");
    EXPECT_EQ(estado(502), "G/2/9");
    // The sequence stops at 42, so number 43, drawn on the page of 501, is free for the next
    // print.
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "42");
    ASSERT_EQ(sink.jobs.size(), 1);
    // The job has two pages although one invoice was written back: a page is drawn before its
    // write-back, and the page of 501 stays in the job when that step fails.
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    EXPECT_FALSE(session().inTransaction());

    // Another workstation takes the lock at once.
    auto outra = database().connect2();
    // The check needs a second connection, because PostgreSQL does not make a session wait for
    // locks it holds itself.
    EXPECT_TRUE(TravaLivre(outra.get()));
}

class LumoVaskSemSequenciaTest : public LumoVaskBase {};

TEST_F(LumoVaskSemSequenciaTest, ACompanyWithoutASequenceRowIsRefusedBeforeItsPage)
{
    // Removing the row differs from a sequence at 0: without the row there is no last number to
    // count from, and the print must stop instead of starting at some default.
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501});
    // A try block is used because the text of the exception is checked as well. ADD_FAILURE covers
    // the path where imprime returns normally, which would otherwise pass unnoticed.
    try {
        imprime();
        ADD_FAILURE() << "printed without a sequence";
    } catch (const korva::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A empresa 1 não tem sequência de notas fiscais "
                                              "(KORVA_MAT.NOTA_SAIDA_SEQUENCIA): cadastre o último número de "
                                              "formulário usado pela empresa antes de imprimir."));
    }
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estado(500), "G/2/7");
    EXPECT_EQ(estado(501), "G/2/8");
    // A missing sequence treated as 0 would turn title 9000-1 into 0-1 and 9000 into 09000.
    // Finding no number that starts with 0 shows that no title was rewritten that way.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo LIKE '0%'"), "0");
    EXPECT_FALSE(session().inTransaction());
}

class LumoVaskConcorrenciaTest : public LumoVaskBase {};

TEST_F(LumoVaskConcorrenciaTest, APrintWaitsForAnotherWorkstationsNumberAndTakesTheNext)
{
    // Another workstation holds the lock between its read (42) and its write-back.
    auto conexao = database().connect2();
    EstacaoQueGrava outra(conexao.get(), 1, 42, std::chrono::milliseconds(400));
    // The print may start only once the other connection holds the lock; otherwise it could take
    // 42 first and the test would prove nothing.
    ASSERT_TRUE(outra.travou());
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500});
    imprime();
    outra.espera();
    dialogs.verify();
    // The result is 43 because the sequence is read after the lock is granted. A value read before
    // the wait would still be 41 and give both workstations number 42.
    EXPECT_EQ(estado(500), "I/1/43");
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "43");
}

class LumoVaskNumeroDadoTest : public LumoVaskBase {};

TEST_F(LumoVaskNumeroDadoTest, AGivenFirstNumberIsUsedAsItIsAndAdvanced)
{
    // With form control on, counting starts at the number in numero_nota_inicial and not at the
    // sequence row.
    lista->controla_formulario = 1;
    lista->numero_nota_inicial = 3000000;
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({500, 501});
    imprime();
    dialogs.verify();
    // A number from the sequence that ends in six zeros is skipped, but one given by the user is
    // kept, so 3000000 is used and not 3000001.
    EXPECT_EQ(estado(500), "I/1/3000000");
    EXPECT_EQ(estado(501), "I/1/3000001");
    // After two invoices the field holds the next free number, 3000000 + 2, ready for another
    // print from the same list.
    EXPECT_EQ(lista->numero_nota_inicial, 3000002);
    const QString t = transcricao();
    // The page shows only the last six digits: 3000000 appears as 000000 while the invoice row
    // keeps the full number.
    EXPECT_TRUE(t.contains(QStringLiteral("r3 c86 left {normal} \"000000\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("r3 c86 left {normal} \"000001\"")));
    EXPECT_FALSE(session().inTransaction());
}

class ItemNotaFrigTest : public LumoVaskBase {};

// Checks the item query on its own, without printing. Its rows come in a fixed order by TIPO:
// products 1, discounts 2, seal 3, and body text slices 4 to 6.
TEST_F(ItemNotaFrigTest, ProductLinesFirstThenSealDiscountsAndBodySlices)
{
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = '778899' WHERE sequencial_romaneio = 100"));
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", 500},
                                            {"tipo", "PR"}, {"percentual", 2.5}, {"valor", 108.04}});
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 2}, {"sequencial_nota_saida", 500},
                                            {"tipo", "CO"}, {"percentual", 1}, {"valor", 43.22}});
    // Kinds printed on lines of their own elsewhere are not discount lines.
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 3}, {"sequencial_nota_saida", 500},
                                            {"tipo", "ES"}, {"percentual", 1}, {"valor", 1}});
    // The body text is cut into slices of 130 characters, at most three. 100 characters give one
    // slice of 100; 300 give 130, 130 and 40; 420 would need four, so the last 30 are dropped and
    // the third slice is full. The two products, two discounts and the seal come before them in
    // each case.
    struct Caso {
        int tamanho;
        const char* tipos;
        int ultimaFatia;
    } casos[] = {{100, "1,1,2,2,3,4", 100}, {300, "1,1,2,2,3,4,5,6", 40}, {420, "1,1,2,2,3,4,5,6", 130}};
    db::Query& q = *lista->Q_Item_Nota_Frig;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        // rpad on an empty text repeats the ten letters up to the wanted length, so the text has
        // exactly that many characters and no blanks.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('', %1, 'abcdefghij') "
                            "WHERE sequencial_nota_saida = 500")
                 .arg(c.tamanho));
        // The query is opened again in each pass because the body text has just changed in the
        // table.
        abre(q, "SEQUENCIAL_NOTA_SAIDA", 500);
        QStringList tipos;
        for (q.first(); !q.eof(); q.next())
            tipos << q.fieldByName(QStringLiteral("TIPO")).asString();
        EXPECT_EQ(tipos.join(u','), QString::fromLatin1(c.tipos));
        // The loop above ends past the last row, so the cursor goes back before single rows are
        // checked.
        q.first();
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), "101");
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat(), 2628.5);
        q.next();
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), "2050");
        q.next();
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), "DESCONTO PROMOCIONAL.....:  2.50%");
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat(), 108.04);
        // Discount rows have no product code, and this null separates them from the product rows.
        EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
        q.next();
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), "DESCONTO CONCEDIDO.......:  1.00%");
        q.next();
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), "NUMERO DO LACRE..........:  778899");
        q.last();
        EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO_CORPO")).asString().size(), c.ultimaFatia);
        EXPECT_EQ(q.fieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).asFloat(), double(tipos.size()));
        // The total is 4448.64: both products plus the two listed discounts. The discount of kind
        // ES, worth 1.00, is left out of the sum as it is left out of the rows. The tolerance
        // allows for the rounding of binary fractions.
        EXPECT_NEAR(q.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), 2628.5 + 1668.88 + 108.04 + 43.22, 1e-9);
    }
}

// The branches of the page the two-invoice golden transcript does not reach,
// each on invoice 502 (one item, no body text) changed for the case and put back.
class LumoVaskRamosTest : public LumoVaskBase {
protected:
    // Texts of the job's first page by row and column.
    std::map<std::pair<int, int>, QString> pagina() const { return TextosDaPagina(sink.jobs.first().job); }

    // Items 2 to n of invoice 502, each one piece of product 60.
    void itens(int n)
    {
        // Counting starts at 2 because nota has already stored item 1, so itens(10) leaves ten
        // items and not eleven.
        for (int i = 2; i <= n; ++i)
            item(502, i, 60, 1, 10, 5);
    }
};

TEST_F(LumoVaskRamosTest, FreightItemLinesObservationsMasksSealAndCategory)
{
    // At 61 columns this text needs more than four lines, so the case can show where printing
    // stops: row 56 holds the fourth line and row 57 stays empty.
    const QString textoLongo = QStringLiteral("OBSERVACAO DA REGRA DE ICMS QUE OCUPA MAIS DE QUATRO LINHAS QUANDO "
                                              "QUEBRADA EM SESSENTA E UMA COLUNAS: PRIMEIRA PARTE, SEGUNDA PARTE, "
                                              "TERCEIRA PARTE, QUARTA PARTE, QUINTA PARTE E A SEXTA PARTE QUE "
                                              "NUNCA CABE NAS LINHAS DO FORMULARIO DE NOTA, NEM A SETIMA PARTE, "
                                              "NEM A OITAVA PARTE DO TEXTO");
    struct Caso {
        const char* caso;
        // aplica changes the data before the print and desfaz puts it back after the check, so a
        // case finds the invoice as the earlier ones left it.
        std::function<void()> aplica, desfaz;
        // (row, column) -> text; an empty text: nothing printed there.
        std::vector<std::tuple<int, int, QString>> esperado;
    };
    // Turns a statement into a function to be run later. The text is captured by value, since the
    // argument is gone by the time the loop calls the function.
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    const QString semFrete = QStringLiteral("UPDATE korva_ven.parametros SET imprime_frete_nota = 0");
    const QString comFrete = QStringLiteral("UPDATE korva_ven.parametros SET imprime_frete_nota = 1");
    const QString corpo = QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'TEXTO DO CORPO' "
                                         "WHERE sequencial_nota_saida = 502");
    // Gives the invoice a body text and n items. The first item stands in row 19, so the last one
    // is in row 18 + n: 28, 30 and 38 for 10, 12 and 20 items. The body text is expected right
    // below ten items, in row 36 with twelve, and in row 37 with twenty.
    const auto comItens = [this, corpo](int n) {
        return [this, corpo, n] {
            exec(corpo);
            itens(n);
        };
    };
    // Removes what comItens added and keeps item 5021. Lots carry no invoice key, so they are
    // picked by item key, a range that covers the highest one in use, 5040. They go before the
    // items they point to.
    const auto semItens = [this] {
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 502"));
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto_lote WHERE sequencial_item_saida_produto > 5021 "
                            "AND sequencial_item_saida_produto < 5100"));
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = 502 "
                            "AND sequencial_item_saida_produto > 5021"));
    };
    // The freight of 12,50 set by the first case stays for the two after it.
    const std::vector<Caso> casos = {
        {"freight printed by the company's parameter", sql(QStringLiteral(
             "UPDATE korva_mat.nota_saida SET frete = 12.5 WHERE sequencial_nota_saida = 502")), [] {},
         {{43, 8, QStringLiteral("12,50")}}},
        {"freight of a product paid by the sender without the parameter", sql(semFrete), sql(comFrete),
         {{43, 8, QStringLiteral("12,50")}}},
        {"freight of a product paid by the customer without the parameter",
         [this, semFrete] {
             // Two conditions are needed for a printed freight of 0,00: the company's parameter is
             // off and the product's freight is paid by the customer. The case before this one has
             // only the first and still prints 12,50.
             exec(semFrete);
             exec(QStringLiteral("UPDATE korva_ven.produto SET tipo_frete = 'F' WHERE sequencial_produto = 60"));
         },
         [this, comFrete] {
             exec(comFrete);
             exec(QStringLiteral("UPDATE korva_ven.produto SET tipo_frete = NULL WHERE sequencial_produto = 60"));
         },
         {{43, 8, QStringLiteral("0,00")}}},
        {"ten item lines: the body text right after them", comItens(10), semItens,
         {{28, 1, QStringLiteral("  101")}, {29, 11, QStringLiteral("TEXTO DO CORPO")}}},
        {"twelve item lines", comItens(12), semItens,
         {{30, 1, QStringLiteral("  101")}, {36, 11, QStringLiteral("TEXTO DO CORPO")}}},
        {"twenty item lines", comItens(20), semItens,
         {{38, 1, QStringLiteral("  101")}, {37, 11, QStringLiteral("TEXTO DO CORPO")}}},
        {"additional observations stop at four lines",
         [this, textoLongo] {
             // The long text is passed as a bound parameter, which needs no quoting inside the
             // statement.
             db::Params p;
             p.add(QStringLiteral("o")).setAsString(textoLongo);
             test::asData(session(), [&] {
                 session().exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = :o"), p);
             });
         },
         sql(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = "
                            "'ICMS CONFORME DECRETO 45.490/00 ART. 52'")),
         {{53, 2, QStringLiteral("OBSERVACAO DA REGRA DE ICMS QUE OCUPA MAIS DE QUATRO LINHAS")},
          {56, 2, QStringLiteral("SEXTA PARTE QUE NUNCA CABE NAS LINHAS DO FORMULARIO DE NOTA,")},
          {57, 2, QString()}}},
        {"an individual customer's tax number",
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909' "
                            "WHERE codigo_cliente = 310")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', cgc = '12345678000195' "
                            "WHERE codigo_cliente = 310")),
         {{11, 62, QStringLiteral("123.456.789-09")}}},
        {"a carrier's number of other than 14 characters",
         sql(QStringLiteral("UPDATE korva_ven.transportadora SET cgc = '1234567' WHERE sequencial_transportadora = 40")),
         sql(QStringLiteral("UPDATE korva_ven.transportadora SET cgc = '98765432000198' "
                            "WHERE sequencial_transportadora = 40")),
         {{46, 75, QStringLiteral("1234567")}}},
        {"the fiscal seal line",
         [this] {
             exec(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1"));
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET selo_fiscal = 'S-77' WHERE sequencial_nota_saida = 502"));
             // Q_Parametros is opened again after the update, and once more in the undo step, so
             // that its row shows the current seal setting.
             abre(*lista->Q_Parametros, "codigo_empresa", 1);
         },
         [this] {
             exec(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 0"));
             abre(*lista->Q_Parametros, "codigo_empresa", 1);
         },
         {{16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. S-77")}}},
        {"order category 210: no slaughter statement",
         [this] {
             // The category stays in the table after the case, as only the invoice is set back to
             // 150. ON CONFLICT DO NOTHING lets the insert pass when the row already exists.
             exec(QStringLiteral("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
                                 "especie, serie) VALUES (210, 'OUTRA', 'NF', '2') ON CONFLICT DO NOTHING"));
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 210 "
                                 "WHERE sequencial_nota_saida = 502"));
         },
         sql(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 150 "
                            "WHERE sequencial_nota_saida = 502")),
         {{57, 1, QString()}, {58, 1, QString()}, {62, 54, QStringLiteral("RG:")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.aplica();
        // The sink keeps the jobs of earlier passes. Without clearing it the count below would not
        // be 1, and pagina would read the first case's page again.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(true);
        seleciona({502});
        imprime();
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
        c.desfaz();
        // Printing has set the situation to I, so it goes back to G for the next pass. Number and
        // series are not put back, and the sequence moves on with each print.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 502"));
    }

    // An empty selection prints and writes nothing.
    sink.jobs.clear();
    // The loop above has advanced the sequence, so its value is read here rather than written as a
    // constant that would change with the number of cases.
    const QString sequencia = scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    // The dialog is still shown and accepted, but with no invoice there is neither a job nor a
    // number taken.
    seleciona({});
    imprime();
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), sequencia);
    EXPECT_FALSE(session().inTransaction());
}

TEST(FamiliaNotaSaida, FormNumbers)
{
    // A positive number whose last six digits are all zero is skipped, as it would print as
    // 000000: 1000000 becomes 1000001 and prints 000001. 999999 passes unchanged, and so does 0,
    // although it prints as zeros. Shorter numbers are filled with zeros on the left, 42 as
    // 000042.
    struct Caso {
        double sequencia;
        double usado;
        const char* impresso;
    } casos[] = {{1000000, 1000001, "000001"}, {1234567, 1234567, "234567"}, {999999, 999999, "999999"},
                 {42, 42, "000042"},           {0, 0, "000000"},             {2000000, 2000001, "000001"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sequencia);
        const double usado = familia_nota_saida::PulaSeisZeros(c.sequencia);
        EXPECT_EQ(usado, c.usado);
        EXPECT_EQ(familia_nota_saida::NumeroImpresso(usado), QString::fromLatin1(c.impresso));
    }
    // A number the user gave is printed as it is.
    EXPECT_EQ(familia_nota_saida::NumeroImpresso(3000000), "000000");
}

TEST(FamiliaNotaSaida, RetRecAndWrap)
{
    // RetRec pads on the left up to the width and does not cut: six characters in a width of 5
    // come back whole.
    EXPECT_EQ(TF_Nota_Faturada::RetRec("12", 5), "   12");
    EXPECT_EQ(TF_Nota_Faturada::RetRec("123456", 5), "123456");
    EXPECT_EQ(TF_Nota_Faturada::RetRec("", 3), "   ");
    // A word of 70 characters against a width of 8 shows that words are not split: it gets a line
    // of its own and runs over the width.
    const QString longa(70, u'x');
    struct Caso {
        const char* caso;
        QString texto;
        QStringList linhas;
    };
    // Breaks at blanks and tabs; the run at a break goes, every other stays as written.
    const Caso casos[] = {
        {"a tab inside a line", "aa bb\tcc " + longa + " dd", {"aa bb\tcc", longa, "dd"}},
        {"runs of blanks inside a line", "a  b   c", {"a  b   c"}},
        {"a run at the break", "aaaa    bbbb cc", {"aaaa", "bbbb cc"}},
        {"blanks count in the width", "aa   bb cc", {"aa   bb", "cc"}},
        {"leading blanks stay", "  aa bb", {"  aa bb"}},
        {"trailing blanks go", "aa bb   ", {"aa bb"}},
        {"only blanks", "  \t ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The width of 8 is inclusive: "aa bb", a tab and "cc" make exactly 8 characters and stay
        // on one line. "aa   bb" has 7, and the next word would bring it to 10, so "cc" moves
        // down. A text of blanks only gives an empty list, not one empty line.
        EXPECT_EQ(familia_nota_saida::QuebraTexto(c.texto, 8), c.linhas);
    }
    // The masks expect bare digits, 14 for a company and 11 for a person.
    EXPECT_EQ(familia_nota_saida::MascaraCNPJ("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(familia_nota_saida::MascaraCPF("12345678909"), "123.456.789-09");
}

} // namespace

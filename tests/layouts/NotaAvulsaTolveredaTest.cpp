/*
 * Prints two forms of the one-off invoice against a test database and checks the text found at
 * given pages, lines and columns, the golden transcripts and the rows a run leaves behind. A test
 * makes invoices with nota(), bends the data with SQL, selects the keys and calls rodaTolvereda(),
 * which sets the shared print context and empties the sink; pages and database state are then
 * read. The last suites add further connections, a probing thread and a second process to show
 * when an invoice number is committed and when the numbering lock is free.
 */
#include "layouts/AreaFixa.h"
#include "layouts/DuasCorridas.h"
#include "layouts/TravaNumeracao.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"

#include <QScopeGuard>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kAvulsaTolvereda = QStringLiteral("ex_impressao_nota_avulsa_tolvereda");
const QString kAvulsaTolveredaNovo = QStringLiteral("ex_ImpressaoNotaAvulsaTolveredaNovo");

// Both labels are 21 characters long, so the total begins at the same offset in either: a label at
// column 32 has its amount from column 53. The blanks inside are part of the text compared.
QString TTransportar(const char* total) { return QStringLiteral("A TRANSPORTAR....    ") + QLatin1String(total); }
QString TTransporte(const char* total) { return QStringLiteral("DE TRANSPORTE .....  ") + QLatin1String(total); }

// Property 70 of the cooperative (its own CNPJ and state registration) and
// property 71 with "." for what it lacks and no CNPJ; the plant's fiscal post.
class AvulsaTolveredaTest : public AreaFixaTest {
protected:
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 70},
                                               {"endereco", "FAZENDA BOA VISTA, ROD. GO-174 KM 12"},
                                               {"bairro", "ZONA RURAL"},
                                               {"cidade", "RIO VERDE"},
                                               {"cep", "75901000"},
                                               {"uf", "GO"},
                                               {"cnpj", "11222333000181"},
                                               {"inscricao_estadual", "109876543"},
                                               {"inscricao_produtor", "PR-5521"}});
        // Leaving out bairro, cidade, uf and inscricao_estadual is what drives the fallbacks: the
        // first three print as a dot, and the producer registration takes the place of the state
        // one.
        linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 71},
                                               {"endereco", "SITIO SAO JOSE"},
                                               {"cep", "75902000"},
                                               {"cnpj", ""},
                                               {"inscricao_produtor", "PR-7730"}});
    }
    void TearDown() override
    {
        // Contexto() hands out state that outlives the fixture. Without this reset the property of
        // one test would still be set in the next, and the failure test below calls imprime()
        // without setting it.
        familia_nota_avulsa::Contexto() = familia_nota_avulsa::ContextoImpressao{};
        AreaFixaTest::TearDown();
    }

    // The host's call with the screen's rural property (none: 0); with
    // preview the host had switched the preview on.
    void rodaTolvereda(const QString& exportacao, double propriedade = 0, bool preview = false)
    {
        // Zero becomes a null QVariant, which stands for no property chosen. It is assigned on
        // each call, so a run without a property does not inherit the one before it.
        familia_nota_avulsa::Contexto().propriedadeRural = propriedade ? QVariant(propriedade) : QVariant();
        ScriptedDialogs dialogs;
        if (preview)
            dialogs.expectModal([](QWidget* w) {
                // The cast gives null for a window of another class. That records a failure, but
                // the dialog is still accepted, so the run goes on to its end.
                EXPECT_NE(qobject_cast<print::PreviewWindow*>(w), nullptr);
                return int(QDialog::Accepted);
            });
        // Emptied here so that the pages counted afterwards belong to this run alone; several
        // tests print more than once.
        sink.jobs.clear();
        imprime(exportacao, preview);
        dialogs.verify();
    }

    QString uf(double chave)
    {
        // A null state comes back as a visible marker, which keeps it apart from an empty string
        // in the comparisons.
        return scalar(QStringLiteral("SELECT coalesce(uf, '<null>') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    ConfiguracaoTeste ini{"[tolvereda]\ncodigo_posto_fiscal=417-3\n"};
};

// ---- Golden pages ----

class AvulsaTolveredaGoldenTest : public AvulsaTolveredaTest {};
// GoogleTest names a suite after its fixture class, so these empty classes let each group of tests
// be filtered and reported by itself.
class AvulsaTolveredaNovoGoldenTest : public AvulsaTolveredaTest {};

// Property 70 as the recipient; 15 items and an observation of 56 counted
// 17 lines: the carry on 34, the voided totals, page 2 from the carried
// line on 18; numbered 4567 before the pages.
TEST_F(AvulsaTolveredaGoldenTest, TolveredaRuralPropertyFifteenItemsAndAnObservation)
{
    // The text has 55 characters and leftJustified() adds a single X to reach 56. At that length
    // it counts as two lines, giving 15 + 2 = 17, while the short observation in the table of
    // cases counts as one.
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME ART. 8 DO ANEXO III DO RICMS/SP ")
                     .leftJustified(56, u'X')});
    nota(800, 15);
    // There is no WHERE, so this must follow nota() and reaches whatever invoices exist by then;
    // here that is the one.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA FAZENDA BOA VISTA'"));
    seleciona({800});
    rodaTolvereda(kAvulsaTolvereda, 70);
    ASSERT_EQ(paginas(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_tolvereda_propriedade.txt"),
                   transcricao().toUtf8());
    // The parts are status, invoice number, title numbers and the company's last used number. The
    // same invoice reads G/123/123-2/4566 before a run, so this run changed all four.
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567");
    EXPECT_EQ(uf(800), "GO") << "the property's state";
}

TEST_F(AvulsaTolveredaNovoGoldenTest, TolveredaNovoWithIpiColumns)
{
    nota(800, 3);
    // 5% of 10,50 is 0,525, stored as 0.53. The second statement then clears both rates of the
    // third item, so the order of the two matters: the page shows filled and missing rates
    // together.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET ipi = 5, ipi_valor = 0.53; "
                        "UPDATE korva_mat.item_nota_servico SET ipi = NULL, icms = NULL WHERE sequencial_item_nota_servico = 80003"));
    seleciona({800});
    rodaTolvereda(kAvulsaTolveredaNovo);
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_tolvereda_novo.txt"), transcricao().toUtf8());
}

// ---- Pages, items and the recipient ----

class AvulsaTolveredaCasosTest : public AvulsaTolveredaTest {};

TEST_F(AvulsaTolveredaCasosTest, BreaksItemsNumbersAndRecipient)
{
    const QString curta = QStringLiteral("ICMS DIFERIDO");
    struct Caso {
        const char* caso;
        QString exportacao;
        // Each item is worth 10,50, so the expected totals follow from the count: 13 items make
        // 136,50, 15 make 157,50 and 40 make 420,00.
        int itens;
        double propriedade;
        QString sql;
        int paginas;
        // Each entry is page, line, column and text. An empty text expects nothing printed at that
        // place, which is how the rows prove that a line was left out.
        Textos textos;
    } casos[] = {
        {"13 items and a short observation: 14 counted, no break", kAvulsaTolvereda, 13, 0,
         QStringLiteral("INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, "
                        "sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao) "
                        "VALUES (1, 1, 150, 'SE', '000', 'ICMS DIFERIDO')"),
         1,
         {{1, 31, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 13")}, {1, 33, 24, curta}, {1, 34, 32, QString()},
          {1, 41, 105, QStringLiteral("               136,50")}}},
        {"15 items: the carry on 34, item 15 on page 2's 19", kAvulsaTolvereda, 15, 0, "", 2,
         {{1, 32, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 14")}, {1, 34, 32, TTransportar("147,00")},
          {1, 41, 24, QStringLiteral("******")}, {1, 50, 64, QStringLiteral("DIVERSAS")},
          {1, 53, 78, QStringLiteral("CODIGO DO POSTO FISCAL: 417-3")}, {1, 64, 124, QStringLiteral("4567")},
          {1, 16, 45, QStringLiteral("Titulo : 4567-2  VENC :  Valor : 10")},
          {2, 16, 45, QString()}, {2, 18, 32, TTransporte("147,00")}, {2, 19, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 15")},
          {2, 13, 109, QStringLiteral("13500--00")}, {2, 41, 24, QStringLiteral("         157,50")},
          {2, 53, 78, QStringLiteral("CODIGO DO POSTO FISCAL: 417-3")}}},
        {"40 items: 14, 13 and 13, a fourth page of totals", kAvulsaTolvereda, 40, 0, "", 4,
         {{2, 31, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 27")}, {3, 19, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 28")},
          {3, 31, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 40")}, {4, 18, 32, TTransporte("420,00")},
          {4, 19, 33, QString()}, {4, 41, 105, QStringLiteral("               420,00")}}},
        {"names of two lines past the estimate: still a new form", kAvulsaTolvereda, 14, 0,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 41, 'b')", 3,
         {{1, 31, 33, QStringLiteral("A") + QString(39, u'b')}, {1, 32, 33, QString()}, {1, 33, 32, TTransportar("73,50")},
          {2, 19, 33, QStringLiteral("b")}, {2, 32, 33, QStringLiteral("A") + QString(39, u'b')},
          {2, 34, 32, TTransportar("147,00")}, {3, 18, 32, TTransporte("147,00")}, {3, 19, 33, QStringLiteral("b")},
          {3, 41, 105, QStringLiteral("               147,00")}}},
        {"a name of 41: two lines; of 250: five", kAvulsaTolvereda, 2, 0,
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('A', 41, 'b') WHERE sequencial_item_nota_servico = 80001; "
         "UPDATE korva_mat.item_nota_servico SET descricao = rpad('C', 250, 'd') WHERE sequencial_item_nota_servico = 80002",
         1,
         {{1, 19, 33, QStringLiteral("A") + QString(39, u'b')}, {1, 20, 33, QStringLiteral("b")},
          {1, 21, 33, QStringLiteral("C") + QString(39, u'd')}, {1, 25, 33, QString(40, u'd')}, {1, 26, 33, QString()}}},
        {"rates: 12 in five columns, a null one by its mask", kAvulsaTolvereda, 2, 0,
         "UPDATE korva_mat.item_nota_servico SET icms = NULL WHERE sequencial_item_nota_servico = 80002", 1,
         {{1, 19, 133, QStringLiteral("  12%")}, {1, 20, 133, QStringLiteral("    %")}}},
        {"the newer form: rates in three columns", kAvulsaTolveredaNovo, 2, 0,
         "UPDATE korva_mat.item_nota_servico SET ipi = 5 WHERE sequencial_item_nota_servico = 80001", 1,
         {{1, 19, 123, QStringLiteral("12%")}, {1, 19, 127, QStringLiteral(" 5%")}, {1, 20, 127, QStringLiteral("  %")}}},
        {"1000000: the form takes 1000001, its last six on the form", kAvulsaTolvereda, 1, 0,
         "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 999999", 1,
         {{1, 3, 130, QStringLiteral("000001")}, {1, 64, 124, QStringLiteral("000001")},
          {1, 16, 45, QStringLiteral("Titulo : 1000001-2  VENC :  Valor : 10")}}},
        {"no titles: no title line", kAvulsaTolvereda, 1, 0, "DELETE FROM korva_fin.relacionamento_titulo_receber", 1,
         {{1, 16, 45, QString()}}},
        {"property 70: its block, its CNPJ and state registration", kAvulsaTolvereda, 1, 70, "", 1,
         {{1, 11, 101, QStringLiteral("11222333000181")}, {1, 13, 24, QStringLiteral("FAZENDA BOA VISTA, ROD. GO-174 KM 12")},
          {1, 13, 81, QStringLiteral("ZONA RURAL")}, {1, 15, 24, QStringLiteral("RIO VERDE")}, {1, 15, 92, QStringLiteral("GO")},
          {1, 15, 102, QStringLiteral("109876543")}, {1, 15, 75, QStringLiteral("(19) 3333-4444")}}},
        {"property 71: its placeholders, the producer registration, the client's CNPJ", kAvulsaTolvereda, 1, 71, "", 1,
         {{1, 11, 101, QStringLiteral("12345678000195")}, {1, 13, 81, QStringLiteral(".")}, {1, 15, 24, QStringLiteral(".")},
          {1, 15, 92, QStringLiteral(".")}, {1, 15, 102, QStringLiteral("PR-7730")}}},
        {"a property with no row: the client's block", kAvulsaTolvereda, 1, 79, "", 1,
         {{1, 13, 24, QStringLiteral("RUA DAS PALMEIRAS 120")}, {1, 15, 92, QStringLiteral("SP")}}},
        {"a client of state EX: no tax number, registration, CEP or state", kAvulsaTolvereda, 1, 0,
         "UPDATE korva_fin.cliente SET uf = 'EX'", 1,
         {{1, 11, 101, QString()}, {1, 15, 102, QString()}, {1, 13, 109, QString()}, {1, 15, 92, QString()},
          {1, 15, 75, QString()}}},
        {"EX with property 70: its block but no tax number", kAvulsaTolvereda, 1, 70, "UPDATE korva_fin.cliente SET uf = 'EX'", 1,
         {{1, 11, 101, QString()}, {1, 15, 92, QStringLiteral("GO")}}},
        {"a foreign person (E): the stored tax number as it is", kAvulsaTolvereda, 1, 0,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E'", 1, {{1, 11, 101, QStringLiteral("12345678000195")}}},
        {"no carrier: its fields empty", kAvulsaTolvereda, 1, 0,
         "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1,
         {{1, 46, 24, QString()}, {1, 48, 81, QString()}, {1, 46, 91, QStringLiteral("1")}}},
        {"any origin is printed", kAvulsaTolvereda, 1, 0, "UPDATE korva_mat.nota_saida SET origem = 'R'", 1,
         {{1, 19, 33, QStringLiteral("TRASEIRO BOVINO RESFRIADO 1")}}},
    };
    // One row starts the sequence at 999999 and expects 1000001, so 1000000 is passed over. The
    // number box shows the last six digits, 000001, while the title line keeps all seven.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every row uses the key 800 again, so the previous invoice has to go first.
        limpa();
        // Rows change the client's state and person type, and each printed invoice uses up a
        // number. Without this the second row would get 4568 where it expects 4567.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP', tipo_pessoa = 'J'; "
                            "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566"));
        nota(800, c.itens);
        if (!c.sql.isEmpty())
            exec(c.sql);
        seleciona({800});
        rodaTolvereda(c.exportacao, c.propriedade);
        // A wrong page count ends the whole test, not just this row, and keeps confere() from
        // looking for text on pages that were not printed.
        ASSERT_EQ(paginas(), c.paginas);
        confere(c.textos);
    }
}

// ---- What a run writes ----

class AvulsaTolveredaEscritaTest : public AvulsaTolveredaTest {};

TEST_F(AvulsaTolveredaEscritaTest, ControlZeroNumbersBeforeThePagesTheRestWritesNothing)
{
    nota(800, 1);
    nota(801, 1);
    // A state that no property or client here has, so a later change shows that the run wrote the
    // column and an unchanged value shows that it did not.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET uf = 'XX'"));
    seleciona({800});
    rodaTolvereda(kAvulsaTolvereda, 70, true);
    EXPECT_EQ(estadoDa(800, 1), "G/123/123-2/4566") << "a preview writes nothing";
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 1"));
    rodaTolvereda(kAvulsaTolvereda, 70);
    EXPECT_EQ(em(1, 3, 130), QStringLiteral("123"));
    EXPECT_EQ(estadoDa(800, 1), "G/123/123-2/4566") << "form control on: its own number, nothing written";
    // With no configuration row the run must behave as with form control on: it prints the number
    // the invoice already has and takes no new one.
    exec(QStringLiteral("DELETE FROM korva.config_korva"));
    rodaTolvereda(kAvulsaTolvereda, 70);
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(estadoDa(800, 1), "G/123/123-2/4566") << "no configuration row: the same";
    // The row comes back with form control at 0, the setting under which the runs below take
    // numbers.
    exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario) VALUES (1, 0)"));

    // Both invoices go in one run and the state is read after it, so invoice 800 has number 4567
    // while the sequence already stands at 4568.
    seleciona({800, 801});
    rodaTolvereda(kAvulsaTolvereda, 70);
    EXPECT_EQ(paginas(), 2);
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4568");
    EXPECT_EQ(estadoDa(801, 1), "I/4568/4568-2/4568");
    EXPECT_EQ(uf(800), "GO");
    // The invoices are now marked I, so this run must use up no further number. Page 2 belongs to
    // invoice 801.
    rodaTolvereda(kAvulsaTolvereda, 70);
    EXPECT_EQ(em(2, 3, 130), QStringLiteral("4568"));
    EXPECT_EQ(estadoDa(801, 1), "I/4568/4568-2/4568") << "a reprint keeps its number";

    // A property without a state leaves the invoice's; a foreign client's
    // empty state is written.
    limpa();
    // limpa() does not rewind the sequence: it stood at 4568, so these two invoices take 4569 and
    // 4570.
    nota(802, 1);
    nota(803, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET uf = 'XX'"));
    seleciona({802});
    rodaTolvereda(kAvulsaTolvereda, 71);
    EXPECT_EQ(estadoDa(802, 1), "I/4569/4569-2/4569");
    EXPECT_EQ(uf(802), "XX");
    exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'"));
    seleciona({803});
    rodaTolvereda(kAvulsaTolvereda);
    EXPECT_EQ(estadoDa(803, 1), "I/4570/4570-2/4570");
    EXPECT_EQ(uf(803), "<null>");
    EXPECT_FALSE(session().inTransaction());
}

// The numbering is committed before the pages: a failure while composing
// leaves the invoice numbered and marked, and the pages composed go out.
class AvulsaTolveredaFalhaTest : public AvulsaTolveredaTest {};

TEST_F(AvulsaTolveredaFalhaTest, AFailureAfterNumberingKeepsTheNumberAndSendsThePages)
{
    nota(800, 1);
    // Its titles are renamed by the numbering, but their due dates cannot
    // be read for the title line.
    ownerExec(QStringLiteral("REVOKE SELECT ON korva_fin.titulo_receber FROM korva_user; "
                             "GRANT SELECT (sequencial_titulo_receber, numero_titulo) ON korva_fin.titulo_receber TO korva_user"));
    // The rights belong to the database and not to this test, so they are given back however the
    // test ends; otherwise later tests would fail on the same table. In the change above the
    // REVOKE comes first because in PostgreSQL it also takes away column rights, which would undo
    // the GRANT.
    const auto devolve = qScopeGuard([] { ownerExec(QStringLiteral("GRANT SELECT ON korva_fin.titulo_receber TO korva_user")); });
    seleciona({800});
    // imprime() is called directly so that its exception can be caught here, which means the sink
    // has to be emptied by hand.
    sink.jobs.clear();
    try {
        imprime(kAvulsaTolvereda);
        ADD_FAILURE() << "the run ended without the error";
    } catch (const std::exception& e) {
        // The message must name the table whose rights were cut, so that an unrelated error does
        // not pass for the expected one.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("titulo_receber"))) << e.what();
    }
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567");
    EXPECT_EQ(paginas(), 1) << "the composed page went out";
    EXPECT_EQ(em(1, 3, 130), QStringLiteral("4567"));
    // A transaction left open by the error would go on holding its locks and block other sessions.
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
}

// The lock lasts only while numbering: with the items' table held by
// another connection, the run waits in composing the numbered invoice, and
// a third connection takes the numbering lock meanwhile.
class AvulsaTolveredaTravaTest : public AvulsaTolveredaTest {};

TEST_F(AvulsaTolveredaTravaTest, TheLockIsFreeWhileTheInvoiceIsComposed)
{
    nota(800, 1);
    seleciona({800});
    auto bloqueia = database().connectOwner();
    auto terceira = database().connect2();
    // ACCESS EXCLUSIVE conflicts even with a plain SELECT, so the run stops as soon as it reads
    // the items. The lock lasts until this connection's transaction ends, which is the ROLLBACK in
    // the thread.
    PGresult* r = PQexec(bloqueia.get(), "BEGIN; LOCK TABLE korva_mat.item_nota_servico IN ACCESS EXCLUSIVE MODE");
    // Checked before the thread exists: leaving the function with a std::thread still joinable
    // would end the program.
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(bloqueia.get());
    PQclear(r);
    bool livre = false;
    QString numerada;
    // The print blocks the main thread, so something else has to watch and then release it. While
    // the thread runs, only it uses these two connections, as libpq does not allow one connection
    // in two threads at once.
    std::thread sonda([&] {
        // At most 3000 waits of 10 ms, about 30 seconds. If nobody is seen waiting the thread
        // still goes on to the ROLLBACK, so the print is not left hanging.
        for (int i = 0; i < 3000; ++i) {
            // A lock not granted is a session in the queue. The blocker's own lock is granted and
            // so is not counted.
            PGresult* w = PQexec(terceira.get(), "SELECT count(*) FROM pg_locks l JOIN pg_class t ON t.oid = l.relation "
                                                 "WHERE t.relname = 'item_nota_servico' AND NOT l.granted");
            const bool esperando = PQresultStatus(w) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(w, 0, 0)) > 0;
            PQclear(w);
            if (esperando)
                break;
            usleep(10000);
        }
        // Another connection sees only committed rows, so finding the new status and number here
        // proves the numbering was committed while the pages were still being composed.
        PGresult* n = PQexec(terceira.get(), "SELECT concat(situacao, '/', nota_saida) FROM korva_mat.nota_saida "
                                             "WHERE sequencial_nota_saida = 800");
        if (PQresultStatus(n) == PGRES_TUPLES_OK && PQntuples(n) == 1)
            numerada = QString::fromUtf8(PQgetvalue(n, 0, 0));
        PQclear(n);
        // Must be asked before the ROLLBACK below. Once the items are released the run can finish,
        // and a free lock would no longer say anything about the time of composing.
        livre = TravaLivre(terceira.get());
        PQclear(PQexec(bloqueia.get(), "ROLLBACK"));
    });
    rodaTolvereda(kAvulsaTolvereda);
    // livre and numerada are written by the thread without a mutex, so they may be read only after
    // the join.
    sonda.join();
    EXPECT_EQ(numerada, QStringLiteral("I/4567")) << "numbered and committed before composing";
    EXPECT_TRUE(livre) << "the numbering lock was held while composing";
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(em(1, 19, 33), QStringLiteral("TRASEIRO BOVINO RESFRIADO 1"));
}

// This process prints invoices 800 and 801 while a second one, this
// program run again, prints 802 and 803 of the same company; a third
// connection holds the numbering lock until both wait for it.
class AvulsaTolveredaDoisProcessosTest : public AvulsaTolveredaTest {};

TEST_F(AvulsaTolveredaDoisProcessosTest, TwoProcessesTakeDistinctConsecutiveNumbers)
{
    for (double k : {800, 801, 802, 803})
        nota(k, 1);
    // The filter must match the suite below and the variable name must match the one it passes to
    // SegundaCorrida(); renaming just one side would leave the second process with nothing to
    // print.
    DuasCorridas(database(), "SegundoProcessoTolveredaTest.*", "KORVA_SEGUNDA_TOLVEREDA", [&] {
        seleciona({800, 801});
        rodaTolvereda(kAvulsaTolvereda);
    });
    // Either process may get the lock first, so the numbers are sorted before comparing. All have
    // four digits, so sorting as text gives numeric order, and one joined string shows a gap or a
    // duplicate at once.
    QStringList numeros;
    for (double k : {800, 801, 802, 803})
        numeros << scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(k));
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("4567 4568 4569 4570"));
    // A session does not conflict with locks it holds itself, so a fresh connection does the
    // asking.
    auto observa = database().connect2();
    EXPECT_TRUE(TravaLivre(observa.get()));
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoTolveredaTest : public ::testing::Test {};

TEST_F(SegundoProcessoTolveredaTest, PrintsTheOtherInvoices)
{
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_TOLVEREDA", [](print::RecordingSink& sink) {
        ChamaNoDono(kAvulsaTolvereda, {802, 803});
        // Checked before the first job is read. One job with two pages is expected, one page for
        // each invoice.
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    });
    if (!filho)
        GTEST_SKIP() << "run by AvulsaTolveredaDoisProcessosTest";
}

} // namespace

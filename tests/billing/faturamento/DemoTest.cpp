/*
 * Drives the invoicing screens on a copy of the demo database, from the list of load lists through
 * invoicing, printing, boletos, closing, e-documents and distribution, and reads the outcome back
 * with SQL. A screen test loads the demo first, then sets the session's company, and only then
 * builds the screen, whose filter boxes decide which load lists can be found and ticked. Modal
 * windows block the click that opens them, so the answers are queued in ScriptedDialogs before
 * that click and the window's handler leaves its findings in captured locals. The print sink, the
 * exception handler, the shell and the environment are process-wide, so a double that lives in a
 * test is taken out again by a scope guard or by TearDown. Where printed text or bank numbers are
 * compared, the clock is fixed.
 */
#include "billing/Fixture.h"
#include "core/Shell.h"
#include "support/Golden.h"
#include "support/Pdf.h"

#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"
#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "edoc/U_eDoc.h"
#include "framework/NumEdit.h"
#include "print/CurrentPrinter.h"
#include "print/JobSink.h"
#include "print/PrintRouter.h"
#include "print/PrinterSettings.h"
#include "print/ProcessRunner.h"
#include "print/RecordingSink.h"
#include "print/ReportPrinter.h"
#include "print/SetupDialog.h"
#include "support/GerenciadorDemo.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextEdit>
#include <QScopeGuard>
#include <map>
#include <set>
#include <tuple>

using namespace korva;

namespace {

// The screen on the demo data, as scripts/run opens it.
class DemoTest : public test::FaturamentoFixture {
protected:
    // The demo's dates stand on the server's real day, or on the clock
    // given (the module's and the loading connection's).
    void carregaDemo(const QString& relogio = {})
    {
        // A copy of the run's demo database, then the clock on the new connection.
        reopenOnDemo(relogio);
        // The last argument, false, makes the setting last for the session and not just the
        // current transaction, so later statements on this connection see the same clock. It
        // belongs to this connection alone, which is why avanca() sets it again on the owner's.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '%1', false);\n").arg(relogio));
    }

    // "Faturar" on an apt load list of the screen, confirmed.
    // Ticks only that load list of the grid, of the state tipo.
    void marcaSo(double romaneio, const QString& tipo)
    {
        // Ticks are cleared first, so the button pressed next works on one load list and not on
        // leftovers of an earlier step.
        tela->MarcaTodosRomaneios(0);
        // Finds only rows the list currently holds. A caller asking for state A or F must tick the
        // matching filter box beforehand, because the list opens with pending load lists alone.
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        // Checked before the row is touched: a load list that an earlier step left in another
        // state fails here and not later inside the action under test. A failed ASSERT leaves only
        // this method, hence the ASSERT_NO_FATAL_FAILURE around its calls.
        ASSERT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), tipo);
        tela->Q_Romaneio->edit();
        tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
        tela->Q_Romaneio->post();
    }

    // A picture of the screen beside the test program (output/).
    void salvaImagem(const QString& nome)
    {
        // Anchored to the program's folder and not the working directory, so the pictures land in
        // one place wherever the tests are started. mkpath(".") creates the folder itself and also
        // succeeds when it already exists.
        const QDir saida(QCoreApplication::applicationDirPath() + QStringLiteral("/output"));
        ASSERT_TRUE(saida.mkpath(QStringLiteral(".")));
        EXPECT_TRUE(tela->grab().save(saida.filePath(nome), "PNG"));
    }

    // "&Detalhes" of the load list grid's menu, as a user picks it.
    void detalhes()
    {
        // Code can trigger a menu item without opening the menu, so what a user needs is asserted
        // first: the screen shown, the item visible and enabled.
        ASSERT_TRUE(tela->isVisible());
        ASSERT_TRUE(tela->Detalhes1->isVisible() && tela->Detalhes1->isEnabled());
        tela->Detalhes1->trigger();
    }

    // Needs tela built and the load list shown as apt. Returns after the whole run, since the
    // click does not come back until both messages are answered; the invoices can then be read
    // from the database at once.
    void fatura(double romaneio)
    {
        ASSERT_NO_FATAL_FAILURE(marcaSo(romaneio, QStringLiteral("A")));
        test::ScriptedDialogs dialogs;
        // Queued in the order they appear: the question is answered Yes, then the closing message
        // is acknowledged. verify() afterwards catches a message that did not come.
        dialogs.expectMessage(QStringLiteral("Confirma a geração do Faturamento ?"), ui::Yes)
            .expectMessage(QStringLiteral("Processamento Concluído!"));
        tela->b_faturar->click();
        dialogs.verify();
    }
};

// The host moves the demo as its owner, at the server's clock (agora).
class DemoDiaSeguinteTest : public DemoTest {
protected:
    // Returns the number of days moved as text, "3" for a clock three days on and "0" when the
    // demo already stands on that day. Both statements must share one connection, because the
    // clock set by the first is seen only by the session that set it.
    static QString avanca(const test::TestDatabase& banco, const QString& agora)
    {
        test::ConnPtr dono = banco.connectOwner();
        test::firstValue(dono.get(), QStringLiteral("SELECT set_config('korva.data_servidor', '%1', false)").arg(agora));
        return test::firstValue(dono.get(), QStringLiteral("SELECT korva.demo_avanca()"));
    }
    // Each date column of the demo's tables with rows: the sorted days from
    // the day given, hashed.
    static std::map<QString, QString> datas(const test::TestDatabase& banco, const QDate& dia)
    {
        // Returns a map from "schema.table.column" to a hash of that column's days. Days are
        // counted from dia, so with dia 2026-03-11 the date 2026-03-08 enters as -3; two databases
        // read with the same dia compare directly. Duplicates are kept, so a missing or extra row
        // changes the hash too.
        test::ConnPtr dono = banco.connectOwner();
        const QString linhas = test::firstValue(dono.get(), QStringLiteral(R"sql(
            SELECT string_agg(coluna || ' ' || sinal, E'\n' ORDER BY coluna)
              FROM (SELECT n.nspname || '.' || c.relname || '.' || a.attname AS coluna,
                           (xpath('//s/text()', query_to_xml(format(
                               'SELECT md5(string_agg(d::text, '','' ORDER BY d)) AS s '
                               'FROM (SELECT %I::date - DATE %L AS d FROM %I.%I) x',
                               a.attname, '%1', n.nspname, c.relname), false, false, '')))[1]::text AS sinal
                      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                      JOIN pg_attribute a ON a.attrelid = c.oid
                     WHERE n.nspname LIKE 'korva%' AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped
                       AND a.atttypid IN ('date'::regtype, 'timestamp'::regtype, 'timestamptz'::regtype)) d
             WHERE sinal IS NOT NULL)sql")
                                                          .arg(dia.toString(Qt::ISODate)));
        // Each line is the column's name, a space and its hash, so the first section is the key
        // and the rest the value.
        std::map<QString, QString> m;
        for (const QString& l : linhas.split(u'\n', Qt::SkipEmptyParts))
            m[l.section(u' ', 0, 0)] = l.section(u' ', 1);
        return m;
    }
};
// Adds nothing to DemoTest; the class name is also the suite name, so the test can be picked by it
// in a filter.
class DemoFaturamentoTest : public DemoTest {};
class DemoFechamentoTest : public DemoTest {};

// Moves the demo through the same function three times in a row; the steps build on one another,
// so their order matters.
TEST_F(DemoDiaSeguinteTest, ALaterDayMovesTheDemosDatesByWholeDays)
{
    carregaDemo();
    const QDate dia = diaDemo();
    // One date from each of three schemas, joined by single spaces. mais() splits at that same
    // space, so the separator must stay the same in both.
    const QString datas = QStringLiteral(
        "SELECT (SELECT min(data)::pg_catalog.date FROM korva_ven.romaneio) || ' ' || "
        "(SELECT max(data_saida)::pg_catalog.date FROM korva_mat.nota_saida) || ' ' || "
        "(SELECT max(data_faturamento)::pg_catalog.date FROM korva_fis.controle_data_faturamento)");
    const QString antes = scalar(datas);
    // A table without dates would make its min or max NULL, and || turns the whole text NULL with
    // it. Stopping here keeps the later comparison from running on nothing.
    ASSERT_FALSE(antes.isEmpty());
    // Shifts each date of the text by n days: "2026-03-30 2026-03-11" with n = 3 gives "2026-04-02
    // 2026-03-14". The order of the dates is kept, so the result compares directly with a fresh
    // read.
    const auto mais = [](const QString& t, int n) {
        QStringList l;
        for (const QString& d : t.split(u' '))
            l << QDate::fromString(d, Qt::ISODate).addDays(n).toString(Qt::ISODate);
        return l.join(u' ');
    };
    // The server clock n days after the demo's own day, in the text form avanca() expects.
    const auto as = [&](int n) { return dia.addDays(n).toString(Qt::ISODate) + u" 09:00:00"_s; };

    EXPECT_EQ(avanca(database(), as(0)), QStringLiteral("0")) << "same day: nothing moves";
    // The count is taken from the day the demo stands on. The next call with the same clock
    // therefore finds nothing left to move; a function that always moved by the distance from the
    // load would answer 3 again.
    EXPECT_EQ(avanca(database(), as(3)), QStringLiteral("3"));
    EXPECT_EQ(scalar(datas), mais(antes, 3));
    EXPECT_EQ(avanca(database(), as(3)), QStringLiteral("0")) << "once a day";
}

// A demo loaded some weeks and a month's end ago, moved to today, holds the
// dates of a demo loaded today column by column, and the keys of its
// documents (its suppliers' too) carry their new month; 9317's emission is
// weeks before the demo's day, in an earlier month.
TEST_F(DemoDiaSeguinteTest, ADemoOfAnEarlierMonthMovedReadsAsOneLoadedToday)
{
    // Today comes from the database server and not from this program's clock, so both sides agree
    // on the day even when their time zones differ.
    const QDate hoje = QDate::fromString(scalar(u"SELECT current_date::text"_s), Qt::ISODate);
    const QString agora = hoje.toString(Qt::ISODate) + u" 10:00:00"_s;
    // No month has more than 31 days, so 41 days back always crosses a month's end: from
    // 2026-03-11 it lands on 2026-01-29. That forces the keys, which carry a month, to be
    // rewritten and not just the dates.
    test::TestDatabase movido(test::demoDatabase(hoje.addDays(-41).toString(Qt::ISODate) + u" 10:00:00"_s));
    test::TestDatabase deHoje(test::demoDatabase(agora));
    // Without the full move the comparisons below would only list consequences, so the test stops
    // here.
    ASSERT_EQ(avanca(movido, agora), u"41"_s);

    // Not kept by moving whole days: due dates a calendar month apart; the
    // demo's fixed dates (the NFS-e of 17 December 2026, the 2024 tax
    // suits, the imported NF-e of 10 March 2026); stamps of the real clock,
    // which the clock set back of these loads does not move.
    const std::set<QString> fora = {
        u"korva_fin.titulo_receber.data_vencimento"_s,   u"korva_nfe.nota_fiscal.data_emissao"_s,
        u"korva_nfe.nota_fiscal.data_saida_entrada"_s,   u"korva_nfe.nota_fiscal.data_criacao"_s,
        u"korva_fis.reinf_processo.data_inicio_validade"_s, u"korva_fis.reinf_processo_suspensao.data_decisao"_s,
        u"korva_mat.nota_entrada.data_emissao"_s,        u"korva_fin.titulo_pagar.data_criacao"_s,
        u"korva_mat.nota_entrada.data_criacao"_s,        u"korva_pdv.cupom.criacao_data"_s,
        u"korva_pec.frete_ctrc.data_inclusao"_s};
    const auto esperado = datas(deHoje, hoje);
    // Not const on purpose of the lookup below: operator[] gives an empty text for a column the
    // moved demo lacks, which differs from any hash and so is reported. Both maps count from hoje,
    // the day both demos should now stand on.
    auto lido = datas(movido, hoje);
    // Guards against an empty pass: if the catalogue query found few columns, the loop below would
    // have little or nothing to compare.
    ASSERT_GT(esperado.size(), 100u);
    // Names are gathered and compared once with an empty list, so one failing run shows every
    // column that differs and not just the first.
    QStringList difere;
    for (const auto& [coluna, sinal] : esperado)
        if (!fora.contains(coluna) && lido[coluna] != sinal)
            difere << coluna;
    EXPECT_EQ(difere, QStringList()) << "not moved as a load of today has them";

    // Characters 3 to 6 of an access key are its year and month, so a key of March 2026 gives
    // "2603". The text holds one "name=yyMM" pair for each of five documents, in a fixed order, so
    // the two databases can be compared as plain strings.
    const QString chaves = u"SELECT string_agg(numero || '=' || substr(chave, 3, 4), ' ' ORDER BY numero) FROM ("
                           "SELECT 'nfe' || id_nota_fiscal AS numero, chave_acesso AS chave FROM korva_nfe.nota_fiscal "
                           "WHERE id_nota_fiscal IN (8501, 1201) UNION ALL "
                           "SELECT 'cte' || id_cte, chave_acesso FROM korva_fis.cte WHERE id_cte = 9104 UNION ALL "
                           "SELECT 'cupom' || id_cupom, chave_acesso FROM korva_pdv.cupom WHERE id_cupom = 3105 UNION ALL "
                           "SELECT 'entrada' || sequencial_nota_entrada, chave_acesso_nfe FROM korva_mat.nota_entrada "
                           "WHERE sequencial_nota_entrada = 9317) d"_s;
    test::ConnPtr a = movido.connectOwner(), b = deHoje.connectOwner();
    EXPECT_EQ(test::firstValue(a.get(), chaves), test::firstValue(b.get(), chaves));
    // Equality alone would also pass if both databases held the same stale month. Four of the five
    // keys must carry the current one; the fifth, the supplier entry 9317, keeps its earlier
    // month.
    EXPECT_EQ(test::firstValue(a.get(), chaves).count(hoje.toString(u"yyMM"_s)), 4) << test::firstValue(a.get(), chaves).toStdString();
}

TEST_F(DemoTest, OpensWithPendingLoadListsAndTheDaysCounters)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    // The global only borrows the pointer; tela owns the screen and decides how long it lives.
    F_Faturamento = tela.get();
    tela->resize(1500, 850);
    tela->show();

    ASSERT_TRUE(tela->Q_Romaneio->active());
    // A lower bound, so load lists added to the demo do not break the test, while the loop below
    // still has rows to check.
    EXPECT_GE(tela->Q_Romaneio->recordCount(), 3);
    // Reads by row number, which leaves the current record of the list where it is. With no filter
    // box ticked, pending load lists are the only ones expected.
    for (int r = 0; r < tela->Q_Romaneio->recordCount(); ++r)
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).displayTextAt(r), QStringLiteral("P"));
    EXPECT_FALSE(tela->Timer1->isActive());
    EXPECT_EQ(tela->pnlTopoPrincipalFaturamento->height(), 130);
    EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QStringLiteral("ABERTO"));
    // Adds up the texts the counters show. toInt() gives 0 for a text that is no number, so a sum
    // above zero proves that at least one counter was really filled.
    int total = 0;
    for (const auto& c : tela->contadores)
        total += c.valor->text().toInt();
    EXPECT_GT(total, 0);
    // Every state of the demo is there.
    tela->cbAptosFaturar->setChecked(true);
    // With all three boxes ticked the list adds the other states to the pending one; the set then
    // reduces the rows to their distinct states.
    tela->cbFaturados->setChecked(true);
    tela->cbAutorizados->setChecked(true);
    std::set<QString> estados;
    for (const auto& [r, tipo] : tipos())
        estados.insert(tipo);
    EXPECT_EQ(estados, (std::set<QString>{"A", "F", "I", "P"}));
    // Unticked again so that the picture below shows the list as the screen opens with it.
    tela->cbAptosFaturar->setChecked(false);
    tela->cbFaturados->setChecked(false);
    tela->cbAutorizados->setChecked(false);

    // Lets the pending layout and paint events run, so the picture shows the settled screen.
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(salvaImagem(QStringLiteral("faturamento.png")));
    tela->hide();
}

TEST_F(DemoFaturamentoTest, TheAptLoadListsInvoiceThroughTheScreenAndTheirInvoicesPrintFromTheList)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    tela->cbAptosFaturar->setChecked(true); // searches
    struct Caso {
        double romaneio;
        // One run may invoice more than the ticked load list, so the expected invoices are listed
        // per load list.
        std::map<double, int> notas; // load list -> its invoices
    };
    // Ticking 1050 gives two invoices. Ticking 1005 also invoices 1020, so that run must add 2 + 1
    // = 3.
    const Caso casos[] = {
        {1050, {{1050, 2}}},
        {1005, {{1005, 2}, {1020, 1}}},
    };
    // Reads the number off the panel, as a user would, and not from the database. If no counter
    // has that field the result is -1 both before and after, and since -1 is not -1 + 2 the check
    // still fails.
    const auto faturadas = [&] {
        for (const auto& k : tela->contadores)
            if (k.campo == QLatin1String("QTD_FATURADA"))
                return k.valor->text().toInt();
        return -1;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.romaneio);
        // Taken anew for each case, because the second run starts from a count that already
        // includes the first.
        const int antes = faturadas();
        ASSERT_NO_FATAL_FAILURE(fatura(c.romaneio));
        // The panel counts the run's invoices without "Atualizar".
        int novas = 0;
        for (const auto& [romaneio, notas] : c.notas)
            novas += notas;
        EXPECT_EQ(faturadas(), antes + novas);
        for (const auto& [romaneio, notas] : c.notas) {
            SCOPED_TRACE(romaneio);
            // Shared tail of the count queries. The number is a double, and arg() writes it
            // without decimals, as 1050.
            const QString de = QStringLiteral(" FROM korva_mat.nota_saida n WHERE n.sequencial_romaneio = %1").arg(romaneio);
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*)") + de).toInt(), notas);
            // Each invoice has its titles, summing to its value.
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*)") + de +
                             QStringLiteral(" AND n.valor_total > 0 AND n.valor_total = (SELECT sum(t.valor) "
                                            "FROM korva_fin.relacionamento_titulo_receber rt "
                                            "JOIN korva_fin.titulo_receber t "
                                            "ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
                                            "WHERE rt.sequencial_nota_saida = n.sequencial_nota_saida)"))
                          .toInt(),
                      notas);
            // DISTINCT folds the orders' states into one text: "F" means that they all share it,
            // while a forgotten order would add its own letter.
            EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM korva_ven.pedido "
                                            "WHERE sequencial_romaneio = %1")
                                 .arg(romaneio)),
                      QStringLiteral("F"));
        }
    }

    // The demo user's employee row, for the test's login, opens the list of
    // 1050's invoices; "&Nota Fiscal" prints both in the configured layout.
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, alterar_nota_saida, "
                        "cancelar_pedido) SELECT upper(session_user), 9999, nome, alterar_nota_saida, cancelar_pedido "
                        "FROM korva_rh.funcionario WHERE username = 'DEMO'"));
    // Takes the place of the real printers; the finished job is kept in memory and inspected
    // below.
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    // Declared after sink, so it is destroyed first: the global pointer is cleared while the sink
    // still exists, also when an ASSERT leaves the test early.
    const auto semSink = qScopeGuard([] { print::JobSink::setInstance(nullptr); });
    // 1050 is no longer apt once invoiced, so the list must show the other states before the row
    // can be located.
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1050));
    {
        test::ScriptedDialogs dialogs;
        // Starts at -1 so that a handler that never ran cannot be taken for an empty list. The
        // handler fills both variables while detalhes() is still running; they are checked after
        // it returns.
        int linhas = -1;
        QString erro;
        dialogs.expectModal([&linhas, &erro](QWidget* w) {
            auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
            EXPECT_TRUE(lista);
            // EXPECT with a plain return, because ASSERT can only be used in a function returning
            // void and this handler returns the dialog's result.
            if (!lista)
                return 0;
            linhas = lista->Q_Nota_Fiscal->recordCount();
            // Selects the invoices first; printing works on the selection, and the test wants both
            // in one job.
            test::UiDriver::pressButton(lista->b_Selecionar);
            // An exception raised while printing is turned into text here, for the check after the
            // window closes. The earlier handler is put back at once, since the temporary one
            // refers to a local of this test.
            const ui::ExceptionHandler antes = ui::exceptionHandler();
            ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
            test::UiDriver::pressButton(lista->b_imprime_nota);
            ui::setExceptionHandler(antes);
            return 0;
        });
        // The print setup opens from within the list's handler, so it is queued second, after the
        // list itself, and before detalhes() starts the chain.
        dialogs.expectPrintSetup(true);
        detalhes();
        dialogs.verify();
        EXPECT_EQ(linhas, 2);
        EXPECT_EQ(erro, QString());
    }
    // Two invoices, one job: the pages are counted inside it, so two separate jobs of one page
    // would fail.
    ASSERT_EQ(sink.jobs.size(), 1u);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    // Printing also changes the invoices: both now share the state "I".
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM korva_mat.nota_saida "
                                    "WHERE sequencial_romaneio = 1050")),
              QStringLiteral("I"));
    tela->hide();
}


// What a print sends, kept for its transcript and passed on to the
// installation's printers.
class GravaEImprime : public print::JobSink {
public:
    // Passed on without a record: the router alone judges the destination.
    void check(const print::Destination& d) override { roteador().check(d); }
    void send(const print::PrintJob& job, const print::Destination& d) override
    {
        // Recorded before it is passed on, so the transcript has the job even when the real send
        // throws.
        gravados.send(job, d);
        roteador().send(job, d);
    }
    // Raw bytes go straight through and do not appear in gravados.
    void sendRaw(const QByteArray& bytes, const QString& porta) override { roteador().sendRaw(bytes, porta); }

    print::RecordingSink gravados;

private:
    // Built for each call with fresh PrinterSettings, so no settings are held from the time the
    // sink was made. The process runner is a member and is shared by the calls.
    print::PrintRouter roteador() { return print::PrintRouter(print::PrinterSettings(), m_runner); }
    print::ProcessRunner m_runner;
};

// As a new user walks it: the demo's settings as --demo writes them, "Faturar"
// on 1050, "&Detalhes", select all, "&Nota Fiscal" with the print dialog's
// file choice, which offers the settings' PDF: both invoices in it, whole.
class DemoImpressaoTest : public DemoTest {
protected:
    void SetUp() override
    {
        // The database fixture comes up first; TearDown undoes the steps in the opposite order and
        // calls the base last.
        DemoTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        QFile modelo(test::sourceDir() + QStringLiteral("/db/demo/korva.ini"));
        ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
        QFile ini(pasta.filePath(QStringLiteral("korva.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The template's @DADOS@ becomes the temporary folder, so the paths built on it point
        // there and the test writes nothing into a user's own folders.
        ini.write(QString::fromUtf8(modelo.readAll()).replace(QStringLiteral("@DADOS@"), pasta.path()).toUtf8());
        // Closing flushes the text to disk; the settings are read through the file's path, so it
        // has to be complete by then.
        ini.close();
        // qgetenv returns a null array for an unset variable and an empty one for a variable set
        // to nothing. TearDown relies on that difference to restore exactly what was there.
        configAnterior = qgetenv("KORVA_CONFIG");
        qputenv("KORVA_CONFIG", ini.fileName().toLocal8Bit());
    }
    void TearDown() override
    {
        // The test installs a sink that is a local of its body and has no guard of its own, so the
        // global pointer is cleared here.
        print::JobSink::setInstance(nullptr);
        // The chosen printer is process-wide too, and the next test should not inherit this one's
        // file choice.
        print::CurrentPrinter::reset();
        if (configAnterior.isNull())
            qunsetenv("KORVA_CONFIG");
        else
            qputenv("KORVA_CONFIG", configAnterior);
        DemoTest::TearDown();
    }

    // Holds the settings file and the PDF; the folder is deleted together with the fixture.
    QTemporaryDir pasta;
    QByteArray configAnterior;
};

TEST_F(DemoImpressaoTest, The1050InvoicesPrintWholeToThePdfTheDialogOffersAndTheTranscriptIsTheReviewedOne)
{
    // The clock is fixed because the printed text is compared with a stored transcript, where a
    // changing date would show as a difference.
    carregaDemo(QStringLiteral("2026-03-11 10:07:00"));
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    tela->cbAptosFaturar->setChecked(true); // searches
    ASSERT_NO_FATAL_FAILURE(fatura(1050));
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, alterar_nota_saida, "
                        "cancelar_pedido) SELECT upper(session_user), 9999, nome, alterar_nota_saida, cancelar_pedido "
                        "FROM korva_rh.funcionario WHERE username = 'DEMO'"));

    const QString pdf = print::PrinterSettings().defaultPdf();
    // Proves that the settings written in SetUp are the ones in force: the default PDF must lie in
    // the temporary folder. Otherwise the print below would go elsewhere.
    ASSERT_EQ(pdf, pasta.filePath(QStringLiteral("notas_fiscais.pdf")));
    GravaEImprime sink;
    print::JobSink::setInstance(&sink);
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1050));
    test::ScriptedDialogs dialogs;
    // A text that cannot pass for success. It is cleared just before the print button is pressed,
    // so a list that never opened leaves it in place and fails the check at the end.
    QString erro = QStringLiteral("(not pressed)");
    dialogs.expectModal([&erro](QWidget* w) {
        auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
        EXPECT_TRUE(lista);
        if (!lista)
            return 0;
        test::UiDriver::pressButton(lista->b_Selecionar);
        erro.clear();
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
        test::UiDriver::pressButton(lista->b_imprime_nota);
        ui::setExceptionHandler(antes);
        return 0;
    });
    // Chooses printing to a file and names the path the dialog should offer. Queued after the list
    // window, from which it opens.
    dialogs.expectPrintToFile(pdf);
    detalhes();
    dialogs.verify();
    EXPECT_EQ(erro, QString());

    // Read from the file actually written, whereas the transcript below comes from the sink's
    // record; the two together cover both halves of GravaEImprime.
    EXPECT_EQ(test::paginasPdf(pdf), 2);
    ASSERT_EQ(sink.gravados.jobs.size(), 1);
    const QString transcricao = sink.gravados.transcript();
    // The items, the operation nature and the plant's tax number are there.
    for (const char* parte : {"DIANTEIRO BOVINO RESFRIADO COM OSSO", "COSTELA BOVINA RESFRIADA",
                              "5101-VENDA DE PRODUCAO DO ESTA", "MIRQUELHO/SP - CNPJ 11.222.333/0001-81"})
        EXPECT_TRUE(transcricao.contains(QString::fromUtf8(parte))) << parte;
    // The whole transcript must match the stored one. The single parts are looked for first so
    // that a missing item is named directly and not only as a difference in a long text.
    test::expectGoldenIn(test::goldenDir(QStringLiteral("billing")), QStringLiteral("demo_1050.txt"),
                         transcricao.toUtf8());
    // One "state/number" pair per invoice in order of number, so both the printed state and the
    // numbering 1, 2 are checked at once.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao || '/' || nota_saida, ' ' ORDER BY nota_saida) "
                                    "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1050")),
              QStringLiteral("I/1 I/2"));
    tela->hide();
}

// The invoicing screen opens maximised and fits a 1366x768 screen: every
// button and the grids' column titles lie inside the window, the grids scroll.
// The invoiced-documents list asks no more room either.
class DemoTelaTest : public DemoTest {};

TEST_F(DemoTelaTest, TheInvoicingScreenOpensMaximisedAndFitsA1366By768Screen)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    EXPECT_TRUE(tela->windowState() & Qt::WindowMaximized);
    // The maximised state is dropped before resizing, as a maximised window takes the size of
    // whatever screen the tests run on and not the one asked for.
    tela->setWindowState(Qt::WindowNoState);
    tela->resize(1366, 768);
    tela->show();
    tela->cbAptosFaturar->setChecked(true);
    QCoreApplication::processEvents();
    // A layout that needs more room enlarges the window beyond the requested size, so an unchanged
    // size shows that the contents fit.
    EXPECT_EQ(tela->size(), QSize(1366, 768)) << "the screen asks for more room than 1366x768";

    const QRect janela = tela->rect();
    // findChildren goes down through the whole tree, including windows that are children of this
    // one. Those and the hidden buttons are skipped, as their position says nothing about this
    // window.
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>()) {
        // The buttons shown: the header's, the tab's and the tool bar's.
        if (!b->isVisible() || b->window() != tela.get())
            continue;
        SCOPED_TRACE(b->objectName().toStdString() + " " + b->text().toStdString());
        // Translates the button's corner to the window's coordinates, since its own position is
        // relative to its direct parent.
        const QRect r(b->mapTo(tela.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(janela.contains(r)) << "outside the window";
    }
    for (QTableView* g : tela->findChildren<QTableView*>()) {
        if (!g->isVisible())
            continue;
        SCOPED_TRACE(g->objectName().toStdString());
        const QRect r(g->mapTo(tela.get(), QPoint(0, 0)), g->size());
        EXPECT_TRUE(janela.contains(r)) << "the grid falls off the window";
        QHeaderView* h = g->horizontalHeader();
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
            SCOPED_TRACE(titulo.toStdString());
            // Only the first line of a title is measured: for a title "Valor\nTotal" the column
            // must be at least as wide as "Valor".
            EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(titulo.section(u'\n', 0, 0)))
                << "the title is cut";
            // Without rows there is no cell to scroll to, so only the width of the title can be
            // checked.
            if (g->model()->rowCount() == 0)
                continue;
            // Scrolled to, each title lies whole within the grid.
            g->scrollTo(g->model()->index(0, c));
            // Lets the scroll take effect before positions are read.
            QCoreApplication::processEvents();
            // The position counts from the visible edge, so it is negative when the column starts
            // to the left of it. The right end is checked next, with one pixel of tolerance.
            const int x = h->sectionViewportPosition(c);
            EXPECT_GE(x, 0);
            EXPECT_LE(x + h->sectionSize(c), h->viewport()->width() + 1);
        }
        // Back to the first column, so the picture saved at the end shows the grid from its start.
        g->horizontalScrollBar()->setValue(0);
    }
    // The least size each window's layout asks for is compared with the screen, so the list of
    // invoices need not be opened for it.
    for (QWidget* w : {static_cast<QWidget*>(tela.get()), static_cast<QWidget*>(F_Nota_Faturada)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_LE(w->minimumSizeHint().width(), 1366);
        EXPECT_LE(w->minimumSizeHint().height(), 768);
    }
    ASSERT_NO_FATAL_FAILURE(salvaImagem(QStringLiteral("faturamento_1366x768.png")));
    tela->hide();
}

TEST_F(DemoFechamentoTest, ThePendingLoadListClosesOnTheClosingScreen)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    // 1060 is pending, the state the screen lists without any filter box, so none is ticked yet.
    ASSERT_NO_FATAL_FAILURE(marcaSo(1060, QStringLiteral("P")));
    test::ScriptedDialogs dialogs;
    QString erro;
    ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
    dialogs.expectModal([&](QWidget* w) {
        auto& t = *qobject_cast<TF_Faturamento_Detalhe_Romaneio*>(w);
        EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabPedidoSemLeitor)));
        EXPECT_EQ(t.Q_Item_Pedido->recordCount(), 4);
        // Shipped as ordered, 1.25 and 1.5 kg a unit.
        for (const auto& [item, quantidade, peso] : {std::tuple{5601, 40, 50.0}, std::tuple{5602, 20, 30.0},
                                                     std::tuple{5603, 24, 30.0}, std::tuple{5604, 16, 24.0}}) {
            // Found by key and not by position, so the order of the rows does not matter. The
            // weights follow from the units: 40 x 1.25 = 50, 20 x 1.5 = 30, 24 x 1.25 = 30 and 16
            // x 1.5 = 24.
            EXPECT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
            t.Q_Item_Pedido->edit();
            t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setAsFloat(quantidade);
            t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_PESO")).setAsFloat(peso);
            ui::guard([&] { t.Q_Item_Pedido->post(); });
        }
        // The seal number is written to the main screen's list and not to a dataset of the closing
        // window; the query at the end finds it saved on the load list.
        tela->Q_Romaneio->fieldByName(QStringLiteral("NUMERO_LACRE")).setAsString(QStringLiteral("L-6001"));
        // Queued only here, just before the button that raises the question, while the outer
        // window is still open.
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes);
        test::UiDriver::pressButton(t.btnEncerrar);
        // The button now offers to reopen, which is how the window itself shows that the load list
        // is closed.
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        // Leaving with Cancel does not undo the closing: it was done by the button, and the checks
        // below still find it.
        return int(ui::Cancel);
    });
    test::UiDriver::pressButton(tela->b_fechamento);
    dialogs.verify();
    EXPECT_EQ(erro, QString());
    // The closed load list has moved from P to A, so it shows only with this box ticked.
    tela->cbAptosFaturar->setChecked(true);
    EXPECT_EQ(tipos()[1060], QStringLiteral("A"));
    // concat_ws skips NULLs, so a lost seal number would leave just "t". The second part says only
    // whether a releasing user was recorded, as the name depends on the login.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, usuario_liberacao_faturamento IS NOT NULL) "
                                    "FROM korva_ven.romaneio WHERE sequencial_romaneio = 1060")),
              QStringLiteral("L-6001|t"));
    tela->hide();
}

// Boletos sent to the page printer, page by page.
class PaginasGravadas : public print::ReportPrinter {
public:
    // Appends the pages themselves, so the list's size is the number of pages over all prints,
    // whatever the number of calls. Title and copies are not kept.
    void print(const QList<print::ReportPage>& pages, const QString&, int) override { paginas << pages; }
    QList<print::ReportPage> paginas;
};

// The text printer's setup dialog confirmed without the preview.
int confirmaSetup(QWidget* w)
{
    // A dialog of another type fails the test and is rejected, so nothing is printed from it.
    auto* d = qobject_cast<print::SetupDialog*>(w);
    EXPECT_TRUE(d);
    if (!d)
        return int(QDialog::Rejected);
    // Unticked so that the print goes straight to the sink; a preview window would be one more
    // dialog, which the script does not expect.
    d->findChild<QCheckBox*>(QStringLiteral("preview"))->setChecked(false);
    return int(QDialog::Accepted);
}

// The list of the day's invoiced load list 1030: "&Boleto" prints the boleto
// titles of its authorised invoices at Bradesco on the page printer, one page
// each, and in the bank's dot-matrix layout; "&Duplicata" prints their titles
// in the configured layout.
class DemoCobrancaTest : public DemoTest {};

TEST_F(DemoCobrancaTest, TheInvoicedLoadListsBoletosAndDuplicatesPrint)
{
    // Fixed day, so the demo's authorised invoices and their titles stand at known dates.
    carregaDemo(QStringLiteral("2026-03-11 10:07:00"));
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, alterar_nota_saida, "
                        "cancelar_pedido) SELECT upper(session_user), 9999, nome, alterar_nota_saida, cancelar_pedido "
                        "FROM korva_rh.funcionario WHERE username = 'DEMO'"));
    // concat() treats NULL as empty, so a title without number or state still appears, as "/".
    // With || it would be NULL and string_agg would drop it unseen.
    const QString numeros = QStringLiteral(
        "SELECT string_agg(concat(t.numero_titulo_banco, '/', t.situacao), ' ' ORDER BY t.numero_titulo) "
        "FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber r "
        "ON r.sequencial_titulo_receber = t.sequencial_titulo_receber JOIN korva_mat.nota_saida n "
        "ON n.sequencial_nota_saida = r.sequencial_nota_saida WHERE n.sequencial_romaneio = 1030");
    // The starting point: two titles, neither numbered. Without it the numbers found at the end
    // could have been there before.
    ASSERT_EQ(scalar(numeros), QStringLiteral("/ /"));

    PaginasGravadas paginas;
    print::ReportPrinter::setInstance(&paginas);
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    // Clears both globals before the two recorders are destroyed, as they are locals declared
    // earlier.
    const auto semSink = qScopeGuard([] {
        print::JobSink::setInstance(nullptr);
        print::ReportPrinter::setInstance(nullptr);
    });
    QStringList erros;
    // Silent aborts only stop an operation without a message, so they are not counted; other
    // exceptions are collected, since several buttons are pressed before the list is checked.
    ui::setExceptionHandler([&erros](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    // The handler writes to erros, a local, so it must be gone before erros is.
    const auto semHandler = qScopeGuard([] { ui::setExceptionHandler(nullptr); });
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1030));
    test::ScriptedDialogs dialogs;
    int notasNaTela = -1;
    dialogs.expectModal([&](QWidget* w) {
        auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
        EXPECT_TRUE(lista);
        if (!lista)
            return 0;
        // Queued from inside the list's handler, because the boleto screen opens while the list is
        // still open and waiting.
        dialogs.expectModal([&](QWidget* b) {
            auto* t = qobject_cast<TF_Nota_Faturada_Detalhe_Impressao*>(b);
            EXPECT_TRUE(t);
            if (!t)
                return 0;
            // Read before anything is pressed, so it is the selection the screen offers by itself.
            notasNaTela = t->DBGrid1->selectedCount();
            t->CurrencyEdit1->SetValue(237);
            // Hidden unless the company prints boletos by laser, which turns the
            // dot-matrix print below off: no user reaches both at once.
            ui::guard([t] { t->B_ImpressaoLaserClick(t->B_ImpressaoLaser); });
            test::UiDriver::pressButton(t->CheckBox1);
            // Start of the bank numbers. It exceeds the 32-bit range, so the edit has to carry it
            // whole; the first title gets it and the second the next, 10000000002.
            t->boleto_1->SetValue(10000000001);
            t->boleto_2->SetValue(10000000001);
            // The setup dialog appears on printing, so its answer is queued immediately before the
            // button.
            dialogs.expectModal(confirmaSetup);
            test::UiDriver::pressButton(t->b_imprime);
            return 0;
        });
        // The boleto screen is opened before anything is selected on the list, so its two chosen
        // invoices do not come from that selection. The duplicates do need it and follow
        // afterwards.
        test::UiDriver::pressButton(lista->b_imprime_boleto);
        test::UiDriver::pressButton(lista->b_Selecionar);
        test::UiDriver::pressButton(lista->b_imprime_duplicata);
        return 0;
    });
    detalhes();
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    // The screen offers the invoices with titles at the bank, all chosen.
    EXPECT_EQ(notasNaTela, 2);
    // Two boletos, one page each, from the page printer alone; the dot-matrix print is counted
    // separately in sink.jobs.
    EXPECT_EQ(paginas.paginas.size(), 2);
    // The dot-matrix layout numbers the titles from the first number.
    EXPECT_EQ(scalar(numeros), QStringLiteral("10000000001/I 10000000002/I"));
    EXPECT_EQ(sink.jobs.size(), 1);
    // The duplicates go to the printer port whole, one form per title.
    ASSERT_EQ(sink.raw.size(), 1);
    EXPECT_EQ(sink.raw[0].bytes.count("\x1B\x0F"), 2);
    tela->hide();
}

} // namespace

namespace {

// Company 3's load list reaches the e-document centre from the screen and is
// sent through the demo's document manager, as with scripts/run.
class DemoEDocRomaneioTest : public DemoTest {};

TEST_F(DemoEDocRomaneioTest, TheInvoicedLoadListIsSentFromTheScreensEDocButton)
{
    carregaDemo();
    // Stands in for the document manager and answers on a local port with the demo's credentials.
    test::FakeDocumentManager manager(test::credenciaisGerenciadorDemo());
    test::preparaGerenciadorDemo(manager, diaDemo());
    manager.start();
    // Done after start(), once the manager has its port. The screen finds the manager through this
    // parameter, so it must be written before the send.
    exec(QStringLiteral("UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3").arg(manager.port()));
    empresaDaSessao(3);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    tela->cbFaturados->setChecked(true);
    // 1085 is already invoiced, so the filter box above has to be ticked for it to be found.
    ASSERT_NO_FATAL_FAILURE(marcaSo(1085, QStringLiteral("F")));
    test::ScriptedDialogs dialogs;
    QString erro;
    ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
    dialogs.expectModal([&](QWidget* w) {
        auto& centro = *qobject_cast<TF_eDoc*>(w);
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 3);
        centro.btnEnvia->click();
        return 0;
    });
    EXPECT_FALSE(tela->b_eDoc->isHidden());
    EXPECT_TRUE(tela->b_eDoc->isEnabled());
    tela->b_eDoc->click();
    dialogs.verify();
    EXPECT_EQ(erro, QString());
    // One send of three documents ends in three different states: 8501 in A, 8502 in P and 8503 in
    // D. A send that gave them all the same answer would fail.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id_nota_fiscal || situacao, ' ' ORDER BY id_nota_fiscal) "
                                    "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 8501 AND 8503")),
              QStringLiteral("8501A 8502P 8503D"));
    // The manager keeps its own list of objections to what it received; they are printed when the
    // test fails, since the screen may not show them.
    EXPECT_TRUE(manager.problems().isEmpty()) << manager.problems().join(QStringLiteral("; ")).toStdString();
    tela->hide();
}

// From a load list to an authorised NF-e, as scripts/run --company 3 walks it:
// "Faturar" on the apt load list 1089 writes both NF-e whole, "&eDoc" opens
// the centre on it, "Envia" has the demo's manager check them as the authority
// does and authorise them, and "Preview" opens the DANFE it serves.
class ShellDemoNFe : public Shell {
public:
    // Keeps the path and reports success without starting a viewer, so the test can read the file
    // afterwards.
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    // Refuses printing, so only open() can serve the preview.
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

class DemoNFeTest : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // Kept as read, null when unset, so that TearDown can tell a variable to remove from one
        // to restore.
        m_tmpdir = qgetenv("TMPDIR");
        // On Unix, Qt takes its temporary folder from TMPDIR, so files made there land in this
        // folder and vanish with the fixture.
        qputenv("TMPDIR", m_pasta.path().toLocal8Bit());
        // The shell is a member, so it outlives the test's body; TearDown takes it out before the
        // fixture is destroyed.
        Shell::setInstance(&m_shell);
    }
    void TearDown() override
    {
        Shell::setInstance(nullptr);
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
        DemoTest::TearDown();
    }

    QTemporaryDir m_pasta;
    QByteArray m_tmpdir;
    ShellDemoNFe m_shell;
};

TEST_F(DemoNFeTest, TheAptLoadListIsInvoicedSentAuthorisedAndItsDanfePreviewed)
{
    carregaDemo();
    test::FakeDocumentManager manager(test::credenciaisGerenciadorDemo());
    test::preparaGerenciadorDemo(manager, diaDemo());
    manager.start();
    exec(QStringLiteral("UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3").arg(manager.port()));
    empresaDaSessao(3);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    tela->cbAptosFaturar->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(fatura(1089));

    // Two invoices, each with its NF-e in typing: its items and totals the
    // invoice's, its key of the company's CNPJ with its code and check digit.
    const QString nfe = QStringLiteral(" FROM korva_mat.nota_saida n JOIN korva_nfe.nota_fiscal f "
                                       "ON f.id_nota_fiscal = n.id_nota_fiscal WHERE n.sequencial_romaneio = 1089");
    // One "state:number:total:items" group per invoice, in order of its sales order, so totals and
    // item counts cannot be swapped between the two.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(f.situacao || ':' || f.numero || ':' || f.valor_total || ':' || "
                                    "(SELECT count(*) FROM korva_nfe.item_nota_fiscal i "
                                    "WHERE i.id_nota_fiscal = f.id_nota_fiscal), ' ' ORDER BY n.sequencial_pedido)") +
                     nfe),
              // One counter for the series whatever the spelling: after Serra Azul's NF-e 9353.
              QStringLiteral("D:9354:4364.25:2 D:9355:2775.00:1"));
    const QStringList chaves =
        scalar(QStringLiteral("SELECT string_agg(f.chave_acesso, ' ' ORDER BY n.sequencial_pedido)") + nfe)
            .split(QLatin1Char(' '));
    // Splitting an empty text still gives one empty entry, so missing keys stop here, before
    // single characters are read from them.
    ASSERT_EQ(chaves.size(), 2);
    for (const QString& chave : chaves) {
        SCOPED_TRACE(chave.toStdString());
        // The key starts with two digits of the state and four of year and month, so the 14 of the
        // CNPJ begin at index 6.
        EXPECT_EQ(chave.mid(6, 14), QStringLiteral("33222111000100"));
        // The last of the 44 digits is the check digit, computed from the 43 before it.
        EXPECT_EQ(test::FakeDocumentManager::keyDigit(chave.left(43)), chave.at(43));
        // The eight digits from index 35 are the code drawn for this document, which the note also
        // keeps in a column of its own; the two must agree.
        EXPECT_EQ(scalar(QStringLiteral("SELECT senha_chave_acesso FROM korva_nfe.nota_fiscal WHERE chave_acesso = '%1'")
                             .arg(chave)),
                  chave.mid(35, 8));
    }

    // "&eDoc" on the invoiced load list: "Envia", then "Preview" of both.
    tela->cbFaturados->setChecked(true);
    // Invoicing moved 1089 from A to F, so it is ticked again in its new state.
    ASSERT_NO_FATAL_FAILURE(marcaSo(1089, QStringLiteral("F")));
    test::ScriptedDialogs dialogs;
    QString erro;
    QString logEnvio;
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    // Puts the earlier handler back when the test ends in any way; the one set next refers to
    // erro, which ends with the test.
    const auto restaura = qScopeGuard([&antes] { ui::setExceptionHandler(antes); });
    ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
    dialogs.expectModal([&](QWidget* w) {
        auto& centro = *qobject_cast<TF_eDoc*>(w);
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 2);
        centro.btnEnvia->click();
        // Read right after the click, while the window exists; it is printed only if the
        // notifications below are not as expected.
        logEnvio = centro.RichProgresso->toPlainText();
        db::Query& q = *centro.Q_Romaneio;
        // Ticks both rows, one edit and post each, so that one preview covers the two documents.
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(QStringLiteral("SEL")).setAsInteger(1);
            q.post();
        }
        centro.btnPreview->click();
        return 0;
    });
    EXPECT_FALSE(tela->b_eDoc->isHidden());
    EXPECT_TRUE(tela->b_eDoc->isEnabled());
    tela->b_eDoc->click();
    dialogs.verify();
    EXPECT_EQ(erro, QString());
    // The protocols vary, so only the "A:" prefixes are counted. coalesce keeps a document without
    // a protocol in the text, where a NULL would drop its whole entry.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(f.situacao || ':' || coalesce(f.protocolo, '-'), ' ' "
                                    "ORDER BY n.sequencial_pedido)") +
                     nfe)
                  .count(QStringLiteral("A:")),
              2);
    // Both documents travel in one lot and not in one each.
    EXPECT_EQ(manager.lots().size(), 1);
    // The customer's expedition file and the carrier's e-mail are queued.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(n.destinatario || ' ' || coalesce(a.nome_arquivo, '-'), ', ' "
                                    "ORDER BY n.id_notificacao) FROM korva.notificacao n LEFT JOIN "
                                    "korva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao "
                                    "WHERE n.destinatario IN ('trafego@transportespantanal.com.br', "
                                    "'expedicao@supermercadoexemplo.com.br')"))
                  .replace(QRegularExpression(QStringLiteral("NF[0-9]+")), QStringLiteral("NF#")),
              QStringLiteral("trafego@transportespantanal.com.br -, expedicao@supermercadoexemplo.com.br "
                             "EXPEDICAO_NF#.csv"))
        << logEnvio.toStdString();
    // One file for the two documents, with one page each; a file per document would give two
    // entries here.
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 2);
    const QString danfe = test::textoPdf(m_shell.abertos.front());
    for (const QString& chave : chaves)
        EXPECT_TRUE(danfe.contains(chave)) << danfe.toStdString();
    EXPECT_TRUE(manager.problems().isEmpty()) << manager.problems().join(QStringLiteral("; ")).toStdString();
    tela->hide();
}

class DemoDistribuicaoTest : public DemoTest {};

// "Dis&tribuir" on the marchant's load lists: by quantity on company 5 (a
// butcher already has 4 of the hindquarter), by weight on company 6.
TEST_F(DemoDistribuicaoTest, TheMarchantsLoadListsOpenTheirDistributions)
{
    // Loaded once for both cases, so the second company works on the database the first one left.
    carregaDemo();
    // Each text lists product=quantity, with /weight added when distributing by weight. The comma
    // joins the entries and is also part of a quantity's display: "101=6,000,205=6,000" is two
    // products, each with "6,000".
    for (const auto& [empresa, romaneio, lista] :
         {std::tuple{5.0, 1087.0, "101=6,000,205=6,000"}, std::tuple{6.0, 1088.0, "101=10/262,205=6/132"}}) {
        SCOPED_TRACE(romaneio);
        empresaDaSessao(empresa);
        // Opens the screen for this company; the session's company is set first.
        abre(empresa);
        tela->show();
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("P"));
        // Brings the buttons in line with the row just located, before their state is checked.
        tela->AtualizaBotoesRomaneio();
        // The button shows with the menu item.
        EXPECT_TRUE(tela->Distribuir1->isEnabled());
        test::ScriptedDialogs dialogs;
        QString visto;
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_DistribuicaoMarchant*>(w);
            EXPECT_NE(t, nullptr);
            if (!t)
                return 0;
            QStringList s;
            db::Query& p = *t->Q_Produto;
            // Reads by row number, without moving the window's current record.
            for (int r = 0; r < p.recordCount(); ++r) {
                QString linha = p.fieldByName(QStringLiteral("CODIGO_PRODUTO")).valueAt(r).toString() + QLatin1Char('=') +
                                p.fieldByName(QStringLiteral("QUANTIDADE")).displayTextAt(r);
                // The weight is added as a plain number, so 262 reads "262", while the quantity
                // keeps the display format of its field.
                if (t->porPeso())
                    linha += QLatin1Char('/') + QString::number(p.fieldByName(QStringLiteral("PESO_DISTRIBUICAO"))
                                                                    .valueAt(r)
                                                                    .toDouble());
                s << linha;
            }
            // Carried out of the handler and compared after the window closes, together with the
            // expected text of the case.
            visto = s.join(QLatin1Char(','));
            EXPECT_FALSE(t->SqlPesquisaCliente().isEmpty());
            return 0;
        });
        test::UiDriver::pressButton(tela->b_distribuir);
        dialogs.verify();
        EXPECT_EQ(visto, QLatin1String(lista));
    }
}

} // namespace

/*
 * Drives the invoicing screen as a user would, down to the print button of the invoice list, and
 * checks what a print leaves behind in the PostgreSQL tables, the recorded jobs and the dialogs.
 * ImpressaoBase builds the scenario, and a test calls prepara first, then abreTela, then queues
 * its dialogs in the order they will open, and at last escolheDetalhes, which sets the whole chain
 * going. The lambdas given to detalhes run inside that last call, so the values they capture are
 * read after it. Two suites do their work only in a second run of this program, which a test here
 * starts with an environment variable naming the database and the load list.
 */
#include "billing/Fixture.h"
#include "support/Pdf.h"

#include "billing/execucao/U_Faturamento_Mensagem.h"
#include "billing/impressao/U_Numero_Nota.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "print/CurrentPrinter.h"
#include "print/RecordingSink.h"
#include "print/ReportViewer.h"
#include "support/FaturamentoRun.h"
#include "support/Golden.h"
#include "support/SegundoProcesso.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <string>
#include <thread>
#include <functional>
#include <libpq-fe.h>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


using namespace korva;
using test::CenarioFaturamento;
using test::operator+;

namespace {

using test::n;

// The routine name that configura stores in config_korva.imprime_nota_saida. The print looks its
// routine up by this stored name, so the tests change the row and not the code to choose another.
const QString kExportacao = QStringLiteral("ex_impressao_nota_saida_lumovask");
// Text of the error box expected when the stored routine name matches no known export.
const QString kFalha = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");

// "&Detalhes" of the invoicing screen's menu, chosen as a user does: on the
// shown window, the item visible and enabled.
void escolheDetalhes(TF_Faturamento& t)
{
    // The two ASSERTs below leave this helper only, not the test that called it. A hidden or
    // disabled item therefore shows up a second time in the caller, as scripted dialogs that never
    // opened.
    test::UiDriver::activate(&t);
    ASSERT_TRUE(t.Detalhes1->isVisible()) << "Detalhes1 is hidden";
    ASSERT_TRUE(t.Detalhes1->isEnabled()) << "Detalhes1 is disabled";
    // The list and whatever opens from it are handled within this call, so every expected dialog
    // has to be queued before it.
    t.Detalhes1->trigger();
}

// A FRIG load list of three orders invoiced by the run, the third invoice
// cancelled; the invoicing screen on the company and the list reached
// through "&Detalhes". Each test is a suite of its own: a fresh database,
// so keys and numbers are the same on every run.
class ImpressaoBase : public test::FaturamentoFixture {
protected:
    // The base fixture goes first because the scenario is built on its session. The recording sink
    // is in place before any test body runs, so jobs are recorded instead of reaching a printer.
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        print::JobSink::setInstance(&sink);
        cenario = std::make_unique<CenarioFaturamento>(session(), 70000);
    }

    // Takes back what is shared beyond this object: the exception handler that pressiona leaves
    // installed, the pointer to this fixture's sink and the current printer. Left in place, they
    // would reach into the next test.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        print::JobSink::setInstance(nullptr);
        print::CurrentPrinter::reset();
        FaturamentoFixture::TearDown();
        cenario.reset();
    }

    CenarioFaturamento& c() { return *cenario; }

    // Replaces the whole configuration with one row, so a test may call it again to change the
    // stored name or the control. As the tests use it, controla 0 numbers from the sequence row
    // without asking, 1 asks for the first form number and a negative value prints nothing.
    void configura(const QString& nome, double controla)
    {
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        db::Params p;
        p.add(QStringLiteral("c")).setValue(controla);
        p.add(QStringLiteral("n")).setValue(nome);
        test::asData(session(), [&] {
            session().exec(QStringLiteral("INSERT INTO korva.config_korva (controla_formulario, imprime_nota_saida, "
                                          "forma_faturamento) VALUES (:c, :n, 'P')"),
                           p);
        });
    }

    // The company, its sequence row at 41, one load list of three orders.
    void prepara(const CenarioFaturamento::Colunas& parametros = {}, double controla = 0)
    {
        // The electronic-invoice tests pass utiliza_nfe 1 in parametros and so rely on the
        // right-hand columns winning over the 0 given here.
        c().empresa(empresa, ramo, CenarioFaturamento::Colunas{{"utiliza_nfe", 0}} + parametros);
        empresaDaSessao(empresa);
        configura(kExportacao, controla);
        // The row holds the last number given, not the next one: from 41, the two valid invoices
        // print as 42 and 43.
        c().insere(QStringLiteral("korva_mat.nota_saida_sequencia"),
                   {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencia_nota"), 41}});
        categoria = c().categoria(QStringLiteral("NFE"), QStringLiteral("1"));
        romaneio = c().romaneio(empresa, {}, {{"data", hoje()}});
        // The first order gets two instalments and the others one each, which makes 2 + 1 + 1 = 4
        // titles for the load list.
        for (int i = 0; i < 3; ++i)
            pedidos.push_back(pedido(romaneio, i == 0 ? std::vector<int>{30, 30} : std::vector<int>{30}));
        // The invoices exist only after this run, so their keys are read next. It also gives the
        // provisional numbers that the print later replaces.
        fatura(romaneio);
        notas = chaves(romaneio);
        // Guards the index 2 used below. A failed ASSERT ends prepara alone, which is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(notas.size(), 3u);
        // Cancelled straight in the table and after the run, so the invoice keeps its provisional
        // number 3 and reads "C/1/3" from then on.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = %1")
                 .arg(n(notas[2])));
    }

    // Adds one order with one item and lot to load list r and answers its key, without invoicing
    // it. The member categoria must be filled already, since the order is created under it. The
    // number of entries in parcelas decides how many titles the order will have.
    double pedido(double r, const std::vector<int>& parcelas)
    {
        const double p = c().pedido(empresa, r, categoria, c().condicao(parcelas));
        const double item = c().item(p, 2, 10, 2);
        c().lote(item, QStringLiteral("L1"), 2, 2);
        // The item's key is reused as the product's key and appears in both descriptions, so two
        // orders never share a product row.
        c().insere(QStringLiteral("korva_ven.produto"),
                   {{QStringLiteral("sequencial_produto"), item},
                    {QStringLiteral("codigo_produto"), n(item - 69000)},
                    {QStringLiteral("descricao"), QStringLiteral("PRODUTO %1").arg(n(item))},
                    {QStringLiteral("descricao_faturamento"), QStringLiteral("TRASEIRO BOVINO %1").arg(n(item))},
                    {QStringLiteral("codigo_unidade_medida"), QStringLiteral("KG")}});
        // What the invoice print reads of the order: its representative and
        // the customer's entity.
        exec(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
                            "(60001, 310, 'ACOUGUE BOI GORDO LTDA'), (60002, 20, 'REPRESENTANTE') ON CONFLICT DO NOTHING"));
        // This runs once for each order while the entities and the representative are shared. From
        // the second order on the rows are already there, and the insert has to pass over them
        // without an error.
        exec(QStringLiteral("INSERT INTO korva_fin.representante (codigo_representante, id_entidade, nome_fantasia) "
                            "VALUES (20, 60002, 'ZECA') ON CONFLICT DO NOTHING"));
        exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_representante = 20 WHERE sequencial_pedido = %1").arg(n(p)));
        // Reaches the customer through the order, so whichever customer the scenario chose gets
        // the same entity, address and document number.
        exec(QStringLiteral("UPDATE korva_fin.cliente c SET id_entidade = 60001, endereco = 'RUA DAS PALMEIRAS', "
                            "numero = '120', bairro = 'CENTRO', cidade = 'MIRQUELHO', uf = 'SP', cep = '13500-000', "
                            "cgc = '12345678000195', tipo_pessoa = 'J' FROM korva_ven.pedido p "
                            "WHERE p.codigo_cliente = c.codigo_cliente AND p.sequencial_pedido = %1")
                 .arg(n(p)));
        return p;
    }

    // The fixed date keeps the invoices independent of the day the tests run. The second process
    // that prints sets its server clock to this same day.
    void fatura(double r) { c().fatura(r, QDate(2026, 3, 11)); }

    // Answers the invoice keys in the order of their orders' keys, so index 0 is the load list's
    // first order. The tests pair notas[0] with pedidos[0] on that ground.
    std::vector<double> chaves(double r)
    {
        std::vector<double> v;
        // Skipping empty parts matters for a load list without invoices: an empty string would
        // otherwise split into one empty part, and that would turn into a key 0.
        const QStringList l = scalar(QStringLiteral("SELECT string_agg(sequencial_nota_saida::text, ',' ORDER BY "
                                                    "sequencial_pedido) FROM korva_mat.nota_saida WHERE "
                                                    "sequencial_romaneio = %1")
                                         .arg(n(r)))
                                  .split(u',', Qt::SkipEmptyParts);
        for (const QString& s : l)
            v.push_back(s.toDouble());
        return v;
    }

    // The invoicing screen on the company, every state listed, on load list r.
    void abreTela(double r)
    {
        // Must come before the rest, which works on the screen held in tela.
        abre(empresa);
        // Shown first: its opening searches the load lists again.
        test::UiDriver::activate(tela.get());
        // The tests follow a load list across its change of state, so the screen must not filter
        // out the authorized ones.
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r)) << r;
    }

    // Presses the search button again before reading, so the answer comes from the database and
    // not from rows loaded before a print. The tests see "F" while a valid invoice is still
    // unprinted and "I" once none is left. A load list not found gives a text that matches no
    // type, so the caller's comparison fails with a readable value.
    QString tipoRomaneio(double r)
    {
        test::UiDriver::activate(tela.get());
        test::UiDriver::pressButton(tela->B_Localiza);
        if (!tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r))
            return QStringLiteral("(not listed)");
        return tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString();
    }

    // "&Detalhes" on the current load list; lista runs while the list is shown.
    void detalhes(test::ScriptedDialogs& dialogs, std::function<void(TF_Nota_Faturada&)> lista)
    {
        // The parameter lista is gone by the time the dialog opens, so the lambda keeps its own
        // copy instead of a reference.
        dialogs.expectModal([lista](QWidget* w) {
            auto* f = qobject_cast<TF_Nota_Faturada*>(w);
            // EXPECT with an explicit test of the pointer, because ASSERT cannot be used in a
            // function that returns a value. The same pattern recurs in the other dialog lambdas.
            EXPECT_TRUE(f);
            if (f)
                lista(*f);
            return 0;
        });
    }

    // Every row selected, then "&Nota Fiscal" as the button does.
    QString imprimeTudo(TF_Nota_Faturada& f)
    {
        // The selection takes in cancelled invoices as well. Leaving them out is the work of the
        // print, which is what many tests check.
        test::UiDriver::pressButton(f.b_Selecionar);
        return pressiona(f);
    }

    // Answers the text of an exception that escaped the button's handler, or an empty string. A
    // refusal shown as a message box is no exception, so such tests expect the box in the script
    // and an empty answer here.
    QString pressiona(TF_Nota_Faturada& f)
    {
        QString erro;
        // Errors raised during the click come to this handler and do not propagate out of
        // pressButton. It stays installed after the return, until the next press replaces it or
        // TearDown clears it.
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        test::UiDriver::pressButton(f.b_imprime_nota);
        return erro;
    }

    QString transcricao() const
    {
        return sink.transcript();
    }

    QString estado(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', serie, '/', nota_saida) FROM korva_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(n(chave)));
    }

    // The load list's title numbers, by order and title.
    QStringList titulos()
    {
        // Sorted by order and then by title key: positions 0 and 1 are the first order's two
        // titles, 2 the second order's and 3 the cancelled one's. The tests address the titles by
        // these positions.
        return scalar(QStringLiteral("SELECT string_agg(t.numero_titulo, ',' ORDER BY r.sequencial_pedido, "
                                     "t.sequencial_titulo_receber) FROM korva_fin.titulo_receber t JOIN "
                                     "korva_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber) "
                                     "JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido "
                                     "WHERE p.sequencial_romaneio = %1")
                          .arg(n(romaneio)))
            .split(u',');
    }

    // The last number given for the company, so 41 before a print of two invoices and 43 after it.
    QString sequencia()
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1")
                          .arg(n(empresa)));
    }

    // The states of notas in one line, so that a single comparison covers the numbers given, the
    // states and the invoices that must not change, as in "I/1/42 I/1/43 C/1/3".
    QString estados()
    {
        QStringList l;
        for (double k : notas)
            l << estado(k);
        return l.join(u' ');
    }

    const double empresa = 1;
    // Not const: a test may set another business line, but only before prepara, which creates the
    // company with it.
    QString ramo = QStringLiteral("FRIG");
    double categoria = 0, romaneio = 0;
    // After prepara the two run in parallel, notas[i] being the invoice of pedidos[i].
    std::vector<double> pedidos, notas;
    std::unique_ptr<CenarioFaturamento> cenario;
    // Collects jobs over the whole test and is not emptied between prints, so job counts in a test
    // are totals.
    print::RecordingSink sink;
};

// ---- the main road ----

class ImpressaoListaTest : public ImpressaoBase {};

TEST_F(ImpressaoListaTest, PrintsTheValidInvoicesOfTheSelectionAndTheLoadListBecomesAuthorized)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    // One title of the first order carries an old number without "-".
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber t SET numero_titulo = '777' FROM "
                        "korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = "
                        "t.sequencial_titulo_receber AND r.sequencial_pedido = %1 AND t.numero_titulo LIKE '%-2'")
             .arg(n(pedidos[0])));
    // Read after the title was set to 777 and before the print, since the expected numbers below
    // are derived from it. The checks that follow make sure that both kinds of title, with and
    // without "-", are really present.
    const QStringList antes = titulos();
    ASSERT_EQ(antes.size(), 4);
    ASSERT_TRUE(antes[0].endsWith(QStringLiteral("-1")));
    ASSERT_EQ(antes[1], "777");
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    EXPECT_EQ(tipoRomaneio(romaneio), "F");

    test::ScriptedDialogs dialogs;
    // The starting values -1 and "(not pressed)" cannot be mistaken for a result, so a list that
    // never opened fails the checks on the rows and the error.
    int linhas = -1;
    QString erro = QStringLiteral("(not pressed)");
    detalhes(dialogs, [&](TF_Nota_Faturada& f) {
        // Counted before the press: the list shows the cancelled invoice too, hence 3 rows for 2
        // printed pages.
        linhas = f.Q_Nota_Fiscal->recordCount();
        erro = imprimeTudo(f);
        // Refreshed after the print: the rows show their new state.
        EXPECT_EQ(f.Q_Nota_Fiscal->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), "Impressa");
    });
    // The print dialog opens from within the list, so it is queued after the list.
    dialogs.expectPrintSetup(true);
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(erro, QString());

    // Both valid invoices go out as a single job with one page each, and the cancelled one adds no
    // page.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    test::expectGoldenIn(test::goldenDir(QStringLiteral("billing")), QStringLiteral("lista_lumovask.txt"), transcricao().toUtf8());

    // From the sequence at 41, the first two invoices take 42 and 43. The cancelled one keeps its
    // provisional 3 and uses up no number.
    EXPECT_EQ(estados(), "I/1/42 I/1/43 C/1/3");
    EXPECT_EQ(sequencia(), "43");
    // S marks an order with a print date and N one without. "SSN" says that the cancelled
    // invoice's order did not get a date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(CASE WHEN data_impressao_nota IS NULL THEN 'N' ELSE 'S' END, "
                                    "'' ORDER BY sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = %1")
                         .arg(n(romaneio))),
              "SSN");
    // Titles renumbered by their invoice's form number, with and without "-";
    // the cancelled invoice's title keeps its number.
    const QStringList depois = titulos();
    ASSERT_EQ(depois.size(), 4);
    // In a number with "-" the part before it is replaced, so "…-1" becomes "42-1". A number
    // without it gets the form number put in front, so "777" becomes "42777". The last row expects
    // whatever number the run gave.
    struct Caso {
        QString antes;
        QString depois;
    } casos[] = {{antes[0], "42-1"}, {antes[1], "42777"}, {antes[2], "43-1"}, {antes[3], antes[3]}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].antes.toStdString());
        EXPECT_EQ(depois[i], casos[i].depois);
    }
    // The cancelled invoice does not hold the load list back: two printed and one cancelled are
    // enough for "I".
    EXPECT_EQ(tipoRomaneio(romaneio), "I");
    // The print must not leave its transaction open on the screen's session, where later work
    // would fall into it.
    EXPECT_FALSE(session().inTransaction());
}

// ---- a master load list with a child ----

class ImpressaoFilhoTest : public ImpressaoBase {};

TEST_F(ImpressaoFilhoTest, TheMasterBecomesAuthorizedOnlyWithItsChildsInvoicesPrinted)
{
    // The steps of prepara are written out here because the child list has to be created and
    // invoiced along with the master, and no invoice is cancelled.
    c().empresa(empresa, QStringLiteral("FRIG"), {{"utiliza_nfe", 0}});
    empresaDaSessao(empresa);
    configura(kExportacao, 0);
    c().insere(QStringLiteral("korva_mat.nota_saida_sequencia"),
               {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencia_nota"), 41}});
    categoria = c().categoria(QStringLiteral("NFE"), QStringLiteral("1"));
    romaneio = c().romaneio(empresa, {}, {{"data", hoje()}});
    // The second argument is the master's key, which makes this load list its child. The
    // scenario's other load lists pass an empty value there.
    const double filho = c().romaneio(empresa, romaneio, {{"data", hoje()}});
    pedido(romaneio, {30});
    pedido(romaneio, {30});
    pedido(filho, {30});
    fatura(romaneio);
    fatura(filho);
    notas = chaves(romaneio);
    const std::vector<double> doFilho = chaves(filho);
    ASSERT_EQ(notas.size(), 2u);
    ASSERT_EQ(doFilho.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));

    test::ScriptedDialogs dialogs;
    int linhas = -1;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) {
        linhas = f.Q_Nota_Fiscal->recordCount();
        EXPECT_EQ(imprimeTudo(f), QString());
    });
    dialogs.expectPrintSetup(true);
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_EQ(linhas, 2) << "the child's invoice is not in the master's list";
    EXPECT_EQ(estados(), "I/1/42 I/1/43");
    // Both invoices of the master are printed by now, but the child's is still only generated, and
    // that keeps the master at "F".
    EXPECT_EQ(tipoRomaneio(romaneio), "F");

    // The child's invoice, handed to the export under key 0 as the list would.
    dialogs.expectPrintSetup(true);
    // Key 0 still may hold the master's selection, so it is emptied before the child's invoice
    // goes in as the only entry.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, doFilho[0]);
    TRepasseImpressao* repasse = F_Nota_Faturada;
    // Runs the export by its name without going through the list's button. It still numbers from
    // the company's sequence row: the master took 42 and 43, so the child's invoice becomes 44.
    TabelaExportacoes::Imprime<RotinaNotaFaturada>(kExportacao, FalhasImpressao::NotaSaida, &repasse);
    dialogs.verify();
    EXPECT_EQ(estado(doFilho[0]), "I/1/44");
    EXPECT_EQ(tipoRomaneio(romaneio), "I");
}

// ---- the stored name ----

class ImpressaoNomeTest : public ImpressaoBase {};

TEST_F(ImpressaoNomeTest, AnUnknownRoutineChangesNothingAndRefreshesTheListTheNameWithABlankPrints)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    // Overwrites the name stored by prepara with one that no routine answers to.
    configura(QStringLiteral("ex_impressao_nota_saida_inexistente"), 0);
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    const QString antes = estados();

    test::ScriptedDialogs dialogs;
    QString valor;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) {
        // Changed behind the list: seen only when the list is refreshed.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET valor_total = 1234.5 WHERE sequencial_nota_saida = %1")
                 .arg(n(notas[0])));
        // The unknown routine is reported in a message box and not thrown, so the error text stays
        // empty.
        EXPECT_EQ(imprimeTudo(f), QString());
        ASSERT_TRUE(f.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), notas[0]));
        // Comes out as "1234,5", the value written behind the list's back, only if the refused
        // print re-read the rows.
        valor = f.Q_Nota_Fiscal->fieldByName(QStringLiteral("VALOR_TOTAL")).asString();

        // Stored while the list is still open, so the next press has to read the configuration
        // afresh. The two trailing blanks must not keep the routine from being found.
        configura(kExportacao + QStringLiteral("  "), 0);
        EXPECT_EQ(imprimeTudo(f), QString());
    });
    // The error box belongs to the first press and the print dialog to the second, both inside one
    // opening of the list.
    dialogs.expectMessage(kFalha, ui::Ok, ui::MsgType::Error).expectPrintSetup(true);
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_EQ(valor, "1234,5");
    // One job for two presses: the press with the unknown name sent nothing.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_NE(antes, estados());
    EXPECT_EQ(estados(), "I/1/42 I/1/43 C/1/3");
}

// ---- what stops a print before the layout ----

class ImpressaoRecusasTest : public ImpressaoBase {};

TEST_F(ImpressaoRecusasTest, SelectionAndValueCheck)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    // The first order's titles are worth 5 more than its invoice.
    exec(QStringLiteral("UPDATE korva_fis.pais SET codigo_pais = '55'"));
    // The first order has two titles and each gains 2.5, which makes the difference of 5 used in
    // the expected text.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber t SET valor = valor + 2.5 FROM "
                        "korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = "
                        "t.sequencial_titulo_receber AND r.sequencial_pedido = %1")
             .arg(n(pedidos[0])));
    const double valorNota =
        scalar(QStringLiteral("SELECT valor_total FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                   .arg(n(notas[0])))
            .toDouble();
    // The box names the order but compares the invoice's total with the sum of the titles. Both
    // amounts are formatted as the box shows them.
    const QString linha1 = QStringLiteral("O Valor do Pedido %1 (R$ %2) não confere ")
                               .arg(n(pedidos[0]), db::formatFloat(QStringLiteral("###,###,##0.00"), valorNota));
    const QString titulos = db::formatFloat(QStringLiteral("###,###,##0.00"), valorNota + 5);
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    const QString antes = estados();

    // OutraLinha selects the second row while the first stays current, which shows that the print
    // looks at the current row and not just for any selection.
    enum class Selecao { Nenhuma, OutraLinha, Todas };
    struct Caso {
        const char* nome;
        Selecao selecao;
        int travar;
        const char* botao; // the value box's button pressed, none: no box
        bool imprime;
    } casos[] = {
        {"nothing selected", Selecao::Nenhuma, 0, nullptr, false},
        {"the current row not selected", Selecao::OutraLinha, 0, nullptr, false},
        {"value differs, refused", Selecao::Todas, 0, "BitBtn2", false},
        {"value differs, locked: leave", Selecao::Todas, 1, "BitBtn2", false},
        {"value differs, continued", Selecao::Todas, 0, "BitBtn3", true},
    };
    // The cases share one set of invoices and open the list anew each time. The one that prints
    // stands last, because after it the invoices would no longer match antes.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Set before the list opens, since it decides whether the value box offers to continue or
        // only to leave.
        exec(QStringLiteral("UPDATE korva_ven.parametros SET travar_fat_valor_divergente = %1 WHERE codigo_empresa = %2")
                 .arg(k.travar)
                 .arg(n(empresa)));
        test::ScriptedDialogs dialogs;
        detalhes(dialogs, [&](TF_Nota_Faturada& f) {
            // Puts the current row on the first invoice, the one whose value differs, before
            // anything is selected.
            f.Q_Nota_Fiscal->first();
            if (k.selecao == Selecao::Todas)
                test::UiDriver::pressButton(f.b_Selecionar);
            else if (k.selecao == Selecao::OutraLinha) {
                // Steps to the second row, selects it and steps back, leaving a selection that
                // does not include the current row.
                f.Q_Nota_Fiscal->next();
                f.DBGrid1->setCurrentRowSelected(true);
                f.Q_Nota_Fiscal->first();
            }
            EXPECT_EQ(pressiona(f), QString());
        });
        if (k.selecao != Selecao::Todas)
            dialogs.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::Ok,
                                  ui::MsgType::Information);
        // The value box comes before the print dialog, so it is queued first. Only choosing to
        // continue leads on to printing.
        if (k.botao)
            dialogs.expectModal([&](QWidget* w) {
                auto* m = qobject_cast<TF_Faturamento_Mensagem*>(w);
                EXPECT_TRUE(m);
                if (!m)
                    return 0;
                EXPECT_EQ(m->Label1->text(), linha1);
                EXPECT_EQ(m->Label2->text(), QStringLiteral("com o valor do Título (R$ ") + titulos +
                                                 (k.travar ? QStringLiteral(")!") : QStringLiteral(")! Deseja continuar?")));
                // isHidden tells whether the button itself was hidden, independently of whether
                // its window is on screen.
                EXPECT_EQ(m->BitBtn3->isHidden(), k.travar == 1);
                EXPECT_EQ(m->BitBtn2->text(), k.travar ? QStringLiteral("&Sair") : QStringLiteral("&Não"));
                // With the continue button gone, the remaining button moves from 320 to 240 and
                // changes its caption from "&Não" to "&Sair".
                EXPECT_EQ(m->BitBtn2->x(), k.travar ? 240 : 320);
                if (k.travar) {
                    // Enter leaves when only the leave button shows.
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    // sendEvent delivers the key before it returns, so the form has dealt with
                    // Enter while this lambda still runs.
                    QCoreApplication::sendEvent(m, &enter);
                } else
                    m->findChild<QPushButton*>(QString::fromLatin1(k.botao))->click();
                return 0;
            });
        if (k.imprime)
            dialogs.expectPrintSetup(true);
        escolheDetalhes(*tela);
        dialogs.verify();
        // The sink is not cleared between cases, so 0 also confirms that none of the earlier cases
        // sent a job.
        EXPECT_EQ(sink.jobs.size(), k.imprime ? 1 : 0);
        EXPECT_EQ(estados(), k.imprime ? QStringLiteral("I/1/42 I/1/43 C/1/3") : antes);
    }
}

// ---- the first form number ----

class ImpressaoFormularioTest : public ImpressaoBase {};

TEST_F(ImpressaoFormularioTest, TheFirstNumberIsSuggestedCheckedAndConfirmed)
{
    // Control 1 makes the print ask for the first form number instead of continuing from the
    // sequence row.
    ASSERT_NO_FATAL_FAILURE(prepara({}, 1));
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    const QString antes = estados();
    // FRIG without NF-e: the highest number of the category's series and species, plus one.
    const double sugestao =
        scalar(QStringLiteral("SELECT max(nota_saida) + 1 FROM korva_mat.nota_saida WHERE codigo_empresa = %1 "
                              "AND serie = '1' AND especie = 'NFE'")
                   .arg(n(empresa)))
            .toDouble();
    // The number of the cancelled invoice, 3. It counts as taken although that invoice was never
    // printed here.
    const double existente =
        scalar(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                   .arg(n(notas[2])))
            .toDouble();
    // The text carries the suggestion first and the number typed second, with a carriage return
    // between the two sentences.
    const auto pergunta = [&](double digitado) {
        return QStringLiteral("A última Nota de Saída impressa foi a %1\rConfirma a Impressão da Nota de número: %2?")
            .arg(n(sugestao), n(digitado));
    };

    // Each row describes one path through the number form. An empty resposta means that no
    // confirmation may appear, and an empty mensagem that nothing stops the print with a message.
    // The printing row is last because the others must find the invoices unchanged.
    struct Caso {
        const char* nome;
        std::optional<double> digitado; // none: closed without its buttons
        std::optional<int> resposta;    // to the confirmation
        const char* mensagem;           // the stop's message, if any
        QString esperado;
    } casos[] = {
        {"closed without buttons", std::nullopt, std::nullopt, "Número Inválido!", antes},
        {"another number, not confirmed", sugestao + 100, ui::No, nullptr, antes},
        {"a number printed before", existente, ui::Yes, " Já existe uma Nota impressa com este mesmo número!", antes},
        {"the suggestion", sugestao, std::nullopt, nullptr,
         QStringLiteral("I/1/%1 I/1/%2 C/1/%3").arg(n(sugestao), n(sugestao + 1), n(existente))},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        test::ScriptedDialogs dialogs;
        detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Numero_Nota*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            EXPECT_EQ(d->windowTitle(), "Formulário Inicial");
            // Holds in every round, since a print that was stopped changes no number and so moves
            // no maximum.
            EXPECT_EQ(d->CurrencyEdit1->Value(), sugestao);
            // Without a typed number the lambda just returns, which closes the form without its
            // buttons and ends in "Número Inválido!".
            if (k.digitado) {
                d->CurrencyEdit1->SetValue(*k.digitado);
                d->B_OK->click();
            }
            return 0;
        });
        // The confirmation belongs to numbers that differ from the suggestion. Accepting the
        // suggestion itself goes straight on to the print dialog.
        if (k.resposta)
            dialogs.expectMessage(pergunta(*k.digitado), *k.resposta, ui::MsgType::Information);
        if (k.mensagem)
            dialogs.expectMessage(QString::fromUtf8(k.mensagem));
        // Neither an answer nor a message is left only for the case that prints, so it is the one
        // with a print dialog.
        if (!k.mensagem && !k.resposta)
            dialogs.expectPrintSetup(true);
        escolheDetalhes(*tela);
        dialogs.verify();
        // With provisional numbers up to 3, the suggestion is 4 and the two valid invoices become
        // 4 and 5. The sequence row then reads 5, below the 41 it started with, because it follows
        // the last number printed.
        EXPECT_EQ(estados(), k.esperado);
    }
    // The write-back keeps the last number printed.
    EXPECT_EQ(sequencia(), n(sugestao + 1));
}

class ImpressaoFormularioNegativoTest : public ImpressaoBase {};

TEST_F(ImpressaoFormularioNegativoTest, ANegativeControlPrintsNothing)
{
    ASSERT_NO_FATAL_FAILURE(prepara({}, -1));
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    const QString antes = estados();
    // Nothing is scripted beyond the list itself: no number form, no message and no print dialog
    // belong to this case.
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estados(), antes);
}

// ---- electronic invoices ----

class ImpressaoHomologacaoTest : public ImpressaoBase {};

TEST_F(ImpressaoHomologacaoTest, InvoicesGoToTheTextFileNumberedFromTheFormAndTooManyAreRefused)
{
    // Declared first so that the folder lives through the whole test. QTemporaryDir deletes it,
    // with the generated file, when it goes out of scope.
    QTemporaryDir pasta;
    ASSERT_NO_FATAL_FAILURE(prepara({{"utiliza_nfe", 1}, {"identificacao_ambiente_nfe", 2}, {"tipo_emissor", 2},
                                     {"pasta_destino_nfe", pasta.path()}},
                                    1));
    // The CEP table holds the code without the dash while the company's address has it with one,
    // so both spellings are present.
    exec(QStringLiteral("INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                        "VALUES (9002, 'MIRQUELHO', 'SP', '3550308');"
                        "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('13500000', 9002);"
                        "UPDATE korva_fis.empresa SET cep = '13500-000', uf = 'SP' WHERE codigo_empresa = %1")
             .arg(n(empresa)));
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    // The file's name carries the server's clock.
    exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"));
    // Needed for the confirmation text only. The number really used is the 500 typed below.
    const double sugestao =
        scalar(QStringLiteral("SELECT max(nota_saida) + 1 FROM korva_mat.nota_saida WHERE codigo_empresa = %1 "
                              "AND serie = '1' AND especie = 'NFE'")
                   .arg(n(empresa)))
            .toDouble();
    // Built from the first and last number given, 500 and 501 for two valid invoices, then the
    // clock as day, month, year and time (17 12 2026 10 00 00), and the load list's key.
    const QString nome = QStringLiteral("NFe_500-501_KORVA_TESTE_17122026100000(Romaneio_%1).txt").arg(n(romaneio));
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Numero_Nota*>(w);
        EXPECT_TRUE(d);
        if (d) {
            d->CurrencyEdit1->SetValue(500);
            d->B_OK->click();
        }
        return 0;
    });
    // Asked because 500 is not the suggested number.
    dialogs.expectMessage(QStringLiteral("A última Nota de Saída impressa foi a %1\rConfirma a Impressão da Nota de "
                                         "número: 500?")
                              .arg(n(sugestao)),
                          ui::Yes, ui::MsgType::Information);
    // The file is written and announced before the print dialog opens, so its message is queued
    // ahead of it. In this environment the form is printed as well, unlike in production.
    dialogs.expectMessage(QStringLiteral("Arquivo %1 gerado com sucesso!\rSalvo em: %2").arg(nome, pasta.path()), ui::Ok,
                          ui::MsgType::Information);
    dialogs.expectPrintSetup(true);
    escolheDetalhes(*tela);
    dialogs.verify();
    // Comparing the whole folder also catches a second or a leftover file.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{nome});
    // The cancelled third invoice stays out of the file and of the rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(sequencial_nota_saida::text, ',' ORDER BY sequencial_nota_saida) "
                                    "FROM korva_mat.arquivo_texto_nfe")),
              n(notas[0]) + QLatin1Char(',') + n(notas[1]));
    // The rows under key 2 must be gone once the print is over, so that nothing remains for the
    // next one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave = 2")), QStringLiteral("0"));

    // 201 valid invoices would not fit the generator's key list: refused
    // before anything is handed over.
    exec(QStringLiteral("INSERT INTO korva_mat.nota_saida SELECT (jsonb_populate_record(n, "
                        "jsonb_build_object('sequencial_nota_saida', 990000 + g, 'nota_saida', 5000 + g, "
                        "'situacao', 'G'))).* "
                        "FROM korva_mat.nota_saida n, generate_series(1, 199) g WHERE n.sequencial_nota_saida = %1")
             .arg(n(notas[1])));
    // A marker is put under key 0, which the print would overwrite when handing over a selection.
    // Finding it untouched afterwards proves that the refusal came earlier.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, 1);
    detalhes(dialogs, [&](TF_Nota_Faturada& f) {
        test::UiDriver::pressButton(f.b_Selecionar);
        // The printed ones take no second print with the form control: the
        // user stands on one not printed yet.
        ASSERT_TRUE(f.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 990001));
        EXPECT_EQ(pressiona(f), QString());
    });
    // The 201 are the 199 copies and the two invoices already printed. The cancelled one is
    // selected with the rest but not counted.
    dialogs.expectMessage(QStringLiteral("Selecione no máximo 200 notas para gerar as NF-e de uma vez "
                                         "(201 selecionadas)."),
                          ui::Ok, ui::MsgType::Information);
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 0")),
              "1");
}

// Another business line hands the keys over in the list's text field, and
// the selection table's key 0 stays empty.
class ImpressaoOutroRamoTest : public ImpressaoBase {};

TEST_F(ImpressaoOutroRamoTest, TheKeysOfTheValidInvoicesGoInTheListsFieldAndKeyZeroStaysEmpty)
{
    // Has to precede prepara, which creates the company with this business line.
    ramo = QStringLiteral("AGRI");
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    // Left from an earlier print: cleared before the selection is walked.
    InsereClausulaIn(0, 12345);
    const QString antes = estados();
    QString entregue;
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) {
        // A leftover value that must be replaced. If the print appended to it, the result below
        // would begin with 999.
        f.clausula_in = QStringLiteral("999");
        EXPECT_EQ(imprimeTudo(f), QString());
        // Read while the list is still open, as the field belongs to it.
        entregue = f.clausula_in;
    });
    // The print dialog opens here even though the layout will find nothing to print.
    dialogs.expectPrintSetup(true);
    escolheDetalhes(*tela);
    dialogs.verify();
    // The cancelled third invoice stays out; the keys in the order of the selection.
    EXPECT_EQ(entregue, n(notas[0]) + QLatin1Char(',') + n(notas[1]));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave = 0")), QStringLiteral("0"));
    // The layout reads key 0 only: nothing to print for this line.
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estados(), antes);
}

class ImpressaoProducaoTest : public ImpressaoBase {};

TEST_F(ImpressaoProducaoTest, DocumentsWithoutFiscalValidityAreReportedAndMarkedPrinted)
{
    ASSERT_NO_FATAL_FAILURE(prepara({{"utiliza_nfe", 1}, {"identificacao_ambiente_nfe", 1}}));
    // Comes after prepara, which creates the category, and before the list prints. The flag is
    // what makes these invoices documents without fiscal validity.
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 1 "
                        "WHERE sequencial_categoria_pedido = %1")
             .arg(n(categoria)));
    exec(QStringLiteral("UPDATE korva_fis.empresa SET endereco = 'RUA UM', numero = '10', bairro = 'CENTRO', "
                        "cidade = 'MIRQUELHO', uf = 'SP', cep = '13500-000', fone = '1933334444' "
                        "WHERE codigo_empresa = %1")
             .arg(n(empresa)));
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    // Padded to eight digits as the report shows them, so 1 reads "00000001". Taken before the
    // print, because the filter on state G would find nothing afterwards.
    const QString numeros = scalar(QStringLiteral("SELECT string_agg(to_char(nota_saida, 'FM00000000'), ',' ORDER BY "
                                                  "nota_saida) FROM korva_mat.nota_saida WHERE situacao = 'G' AND "
                                                  "sequencial_romaneio = %1")
                                       .arg(n(romaneio)));
    test::ScriptedDialogs dialogs;
    QList<print::ReportPage> paginas;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    // A preview opens here in place of the print dialog. Its pages are copied out at once, since
    // they belong to a form that is closing.
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        if (p)
            paginas = p->ppViewer1->pages();
        return 0;
    });
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_TRUE(sink.jobs.isEmpty()) << "no continuous form in production";
    ASSERT_FALSE(paginas.isEmpty());
    QStringList documentos, enderecos;
    for (const print::ReportPage& pg : paginas) {
        // The document header can occur on any page, so all pages are walked and the texts
        // gathered in page order.
        for (const print::PlacedItem& it : pg.itemsOf(QStringLiteral("cabecalhoDocumento"))) {
            if (it.name == QStringLiteral("DBNOTA_SAIDA"))
                documentos << it.text;
            if (it.name == QStringLiteral("DBENDERECO_EMPRESA_2"))
                enderecos << it.text;
        }
    }
    EXPECT_EQ(documentos.join(u','), numeros);
    EXPECT_EQ(enderecos.value(0), "CEP 13500-000    MIRQUELHO - SP");
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber")).toInt() > 0, true);
    QStringList faturas;
    for (const print::ReportPage& pg : paginas)
        faturas << pg.textsOf(QStringLiteral("fatura"));
    // Two valid invoices have 2 + 1 = 3 titles, and each title puts three texts in the band, which
    // gives 9.
    EXPECT_EQ(faturas.size(), 3 * 3) << "the first order's two titles and the second's one";
    // Marked printed; the cancelled one stays.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY sequencial_pedido) FROM "
                                    "korva_mat.nota_saida WHERE sequencial_romaneio = %1")
                         .arg(n(romaneio))),
              "IIC");
}

class ImpressaoProducaoFormularioTest : public ImpressaoBase {};

TEST_F(ImpressaoProducaoFormularioTest, TheSuggestionComesFromTheNfeNumberWithoutTakingItAndAsksNoConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(prepara({{"utiliza_nfe", 1}, {"identificacao_ambiente_nfe", 1}}, 1));
    exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 1 "
                        "WHERE sequencial_categoria_pedido = %1")
             .arg(n(categoria)));
    // The query runs once before the print and once after it. Equal answers show that offering the
    // number in the form did not use it up.
    const QString sugestao = QStringLiteral("SELECT korva_mat.gerar_numero_nfe(%1, 'NS')").arg(n(empresa));
    const double esperado = scalar(sugestao).toDouble();
    ASSERT_GT(esperado, 0);
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Numero_Nota*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        // In production the suggestion comes from the NF-e number generator and not from the
        // highest provisional number.
        EXPECT_EQ(d->CurrencyEdit1->Value(), esperado);
        // Another number: in production nothing asks to confirm it.
        d->CurrencyEdit1->SetValue(esperado + 7);
        d->B_OK->click();
        return 0;
    });
    dialogs.expectModal([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<TF_Preview*>(w));
        return 0;
    });
    escolheDetalhes(*tela);
    dialogs.verify();
    EXPECT_EQ(scalar(sugestao).toDouble(), esperado) << "the suggestion took no number";
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY sequencial_pedido) FROM "
                                    "korva_mat.nota_saida WHERE sequencial_romaneio = %1")
                         .arg(n(romaneio))),
              "IIC");
}

// ---- two workstations printing at once ----

using test::esperaTravas;

class ImpressaoDoisProcessosTest : public ImpressaoBase {};

// This process prints one load list while a second process, this test
// program run again (SegundoProcessoImpressaoTest), prints another of the same
// company. A third connection holds the numbering lock until both wait for it.
TEST_F(ImpressaoDoisProcessosTest, NeverGiveTheSameFormNumber)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    // The second load list exists before the screen opens, and its two invoices bring the total
    // competing for numbers to four.
    const double outro = c().romaneio(empresa, {}, {{"data", hoje()}});
    pedido(outro, {30});
    pedido(outro, {30});
    fatura(outro);
    const std::vector<double> doOutro = chaves(outro);
    ASSERT_EQ(doOutro.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));

    // One connection holds the lock and the other counts those waiting for it. They are used by
    // the main thread and later by a helper thread, but never by both at once, as libpq requires.
    auto trava = database().connect2();
    auto observa = database().connect2();
    // EXCLUSIVE mode still lets others read the table but blocks writes and row locks, so a print
    // stops exactly where it takes its number. PQexec answers with the result of the last
    // statement, the LOCK.
    PGresult* r = PQexec(trava.get(), "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(trava.get());
    PQclear(r);

    // The variable's value is database, company and load list joined with ":", which the other
    // process splits again.
    const pid_t filho = test::iniciaSegundoProcesso("SegundoProcessoImpressaoTest.*", "KORVA_SEGUNDA_IMPRESSAO",
                                                   database().name().toStdString() + ":" + n(empresa).toStdString() +
                                                       ":" + n(outro).toStdString());
    ASSERT_NE(filho, 0);
    bool esperado = false;
    // Collects the second process and checks its exit code. The flag makes a repeated call
    // harmless, since a process can be waited for only once and this runs both explicitly and from
    // the scope guard.
    const auto espera = [&] {
        if (esperado)
            return;
        esperado = true;
        int estado = -1;
        waitpid(filho, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the second process's checks failed";
    };
    // On an early exit the lock has to go before the wait: the second process is blocked on it and
    // would otherwise never end. After a normal run the transaction is already closed and the
    // rollback is skipped.
    const auto aoSair = qScopeGuard([&] {
        if (PQtransactionStatus(trava.get()) != PQTRANS_IDLE)
            PQclear(PQexec(trava.get(), "ROLLBACK"));
        espera();
    });

    // Once the second process waits, this one starts; once both wait, the lock goes.
    ASSERT_TRUE(esperaTravas(observa.get(), 1));
    bool ambas = false;
    // Needs its own thread because the main one will be stuck inside the print, waiting for this
    // very lock. The rollback follows even if two waiters were never seen, so the print is not
    // left hanging.
    std::thread solta([&] {
        ambas = esperaTravas(observa.get(), 2);
        PQclear(PQexec(trava.get(), "ROLLBACK"));
    });
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    dialogs.expectPrintSetup(true);
    escolheDetalhes(*tela);
    // Joined before ambas is read, so the thread has finished writing it.
    solta.join();
    dialogs.verify();
    // The other process must have finished before the states are read, or its invoices might still
    // show provisional numbers.
    espera();
    EXPECT_TRUE(ambas) << "both processes waited for the numbering at once";

    QStringList numeros;
    for (double k : {notas[0], notas[1], doOutro[0], doOutro[1]})
        numeros << estado(k);
    // Which process gets the lock first is not fixed, so the numbers are compared as a sorted set:
    // from 41, four invoices take 42 to 45 without gap or repeat.
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), "I/1/42 I/1/43 I/1/44 I/1/45");
    EXPECT_EQ(sequencia(), "45");
}

class ImpressaoMesmaListaTest : public ImpressaoBase {};

// Two workstations print one load list at once. While this print waits for
// the numbering lock, a second connection holding it numbers the first
// invoice as another print does (its write-back with what it read) and
// commits. This print skips that invoice, gives the other the next form
// number and says which was printed elsewhere; a reprint chosen afterwards
// still renumbers both.
TEST_F(ImpressaoMesmaListaTest, AnInvoiceAnotherPrintNumberedMeanwhileIsSkippedAndNamed)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    auto outra = database().connect2();
    auto observa = database().connect2();
    // PQexec stops at the first failing statement and returns that error, so checking the one
    // result covers the whole string.
    const auto roda = [](PGconn* c, const QString& sql) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        EXPECT_TRUE(ok) << PQresultErrorMessage(r);
        PQclear(r);
    };
    roda(outra.get(), QStringLiteral("SET search_path = oracle, pg_catalog, public; BEGIN; "
                                     "LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE"));
    bool esperou = false;
    // Acts as the other workstation: it waits until this print is blocked, gives the first invoice
    // 42 with the state and number as they stand in the row, and commits, which also frees the
    // lock.
    std::thread outraImpressao([&] {
        esperou = esperaTravas(observa.get(), 1);
        roda(outra.get(), QStringLiteral("SELECT korva_mat.pkg_nota_saida__atualiza_nota(42, n.sequencial_nota_saida, "
                                         "n.sequencial_pedido, n.codigo_empresa, n.situacao, n.nota_saida) "
                                         "FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = %1; COMMIT")
                              .arg(n(notas[0])));
    });
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    // The notice comes after the print dialog, once the numbering has found the invoice changed.
    dialogs.expectPrintSetup(true).expectMessage(
        QStringLiteral("A nota fiscal 42 foi impressa ou alterada em outra estação depois que esta impressão a leu; "
                       "não foi numerada nem impressa de novo."));
    escolheDetalhes(*tela);
    outraImpressao.join();
    dialogs.verify();
    EXPECT_TRUE(esperou) << "this print waited for the numbering lock";
    EXPECT_EQ(estados(), "I/1/42 I/1/43 C/1/3");
    // 42 was given by the other connection and 43 by this print, each moving the same sequence row
    // on.
    EXPECT_EQ(sequencia(), "43");
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 1) << "only the invoice this print numbered";
    EXPECT_FALSE(session().inTransaction());

    test::ScriptedDialogs reimpressao;
    detalhes(reimpressao, [&](TF_Nota_Faturada& f) {
        // The selection and the press are separate here because the current row has to be moved
        // between them, which imprimeTudo does not do.
        test::UiDriver::pressButton(f.b_Selecionar);
        // Renumbered, the cancelled invoice comes first: the user stands on a printed one.
        ASSERT_TRUE(f.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), notas[0]));
        EXPECT_EQ(pressiona(f), QString());
    });
    reimpressao.expectPrintSetup(true);
    escolheDetalhes(*tela);
    reimpressao.verify();
    // A reprint keeps the printed numbers and takes none.
    EXPECT_EQ(estados(), "I/1/42 I/1/43 C/1/3");
    EXPECT_EQ(sequencia(), "43");
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoImpressaoTest : public ::testing::Test {};

TEST_F(SegundoProcessoImpressaoTest, PrintsItsLoadList)
{
    // Without the variable the split gives a single empty part, so an ordinary run of the program
    // skips this test.
    const QStringList partes = qEnvironmentVariable("KORVA_SEGUNDA_IMPRESSAO").split(QLatin1Char(':'));
    if (partes.size() != 3)
        GTEST_SKIP() << "run by ImpressaoDoisProcessosTest";
    const double empresa = partes[1].toDouble(), romaneio = partes[2].toDouble();
    // There is no fixture here, so the connection, the session and the default session are set up
    // by hand.
    test::ConnPtr conn = test::connectAs(partes[0], test::testUser(), test::testPassword());
    db::Session sessao;
    sessao.attach(conn.get());
    db::Session::setDefaultSession(&sessao);
    // Runs when the test ends, even early. The default session is cleared before the local session
    // is detached, and the connection, declared earlier, closes after both.
    const auto fim = qScopeGuard([&] {
        ui::setExceptionHandler(nullptr);
        db::Session::setDefaultSession(nullptr);
        sessao.detach();
    });
    sessao.exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:00:00', false)"));
    sessao.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(n(empresa)));
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    {
        // The inner block makes the screen go away while the session and the sink it uses are
        // still there.
        TF_Faturamento tela;
        F_Faturamento = &tela;
        ASSERT_TRUE(tela.Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
        // recNo counts from 1 and the combo box from 0. Setting the index makes the screen work on
        // the company found above.
        tela.combo_empresas->setCurrentIndex(tela.Q_Empresa->recNo() - 1);
        test::UiDriver::activate(&tela);
        test::listaTodosOsEstados(tela);
        ASSERT_TRUE(tela.Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([](QWidget* w) {
            auto* f = qobject_cast<TF_Nota_Faturada*>(w);
            EXPECT_TRUE(f);
            if (!f)
                return 0;
            test::UiDriver::pressButton(f->b_Selecionar);
            // An error in the print becomes a test failure, which gives this process a nonzero
            // exit code and so reaches the test that started it.
            ui::setExceptionHandler([](std::exception_ptr e) { ADD_FAILURE() << ui::exceptionText(e).toStdString(); });
            test::UiDriver::pressButton(f->b_imprime_nota);
            return 0;
        });
        dialogs.expectPrintSetup(true);
        escolheDetalhes(tela);
        dialogs.verify();
        tela.Timer1->stop();
        // Cleared before the local screen is destroyed, so the global does not point to it
        // afterwards.
        F_Faturamento = nullptr;
    }
    print::JobSink::setInstance(nullptr);
    EXPECT_EQ(sink.jobs.size(), 1);
}

// ---- the printer ----

class ImpressaoDestinoTest : public ImpressaoBase {};

// A printer that cannot take the job: its error names it, no invoice changes
// (numbers, state, titles, the sequence row), and the next print with a good
// printer numbers from the same first number.
TEST_F(ImpressaoDestinoTest, AnUnreachablePrinterChangesNothingAndTheNextPrintNumbersFromTheSameFirstNumber)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));
    const QString antes = estados();
    const QStringList titulosAntes = titulos();
    const QString sequenciaAntes = sequencia();
    QTemporaryDir pasta;
    // The folder part is never created, so writing this file must fail for a reason that the
    // message can name.
    const QString semPasta = pasta.filePath(QStringLiteral("nao_existe/notas.pdf"));
    // Each case fails at another point of the output but must leave the same nothing behind. The
    // expected error names the queue, the folder or the printer concerned.
    struct Caso {
        const char* caso;
        std::function<void(test::ScriptedDialogs&)> escolhe; // the print dialog's choice
        bool gravador;                                       // the tests' recording sink, refusing
        QString erro;
    };
    const Caso casos[] = {
        {"a queue the spooler does not know",
         [](test::ScriptedDialogs& d) { d.expectPrintToQueue(QStringLiteral("fila_que_nao_existe")); }, false,
         QStringLiteral("Impressora não encontrada no sistema de impressão: fila_que_nao_existe")},
        {"a PDF in a folder that does not exist", [&](test::ScriptedDialogs& d) { d.expectPrintToFile(semPasta); },
         false,
         QStringLiteral("Não foi possível gravar em %1: a pasta %2 não existe")
             .arg(semPasta, pasta.filePath(QStringLiteral("nao_existe")))},
        {"the recording sink refusing", [](test::ScriptedDialogs& d) { d.expectPrintSetup(true); }, true,
         QStringLiteral("Impressora LPT9 desligada")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // With no sink set, the first two cases go through the program's own output path. Only the
        // third uses the recording sink, with its refusal set.
        print::JobSink::setInstance(k.gravador ? &sink : nullptr);
        sink.refusal = k.gravador ? std::optional<QString>(k.erro) : std::nullopt;
        test::ScriptedDialogs dialogs;
        QString erro, situacao;
        detalhes(dialogs, [&](TF_Nota_Faturada& f) {
            erro = imprimeTudo(f);
            // Read right after the failed press with the list still open, so "Gerada" is what the
            // user sees.
            situacao = f.Q_Nota_Fiscal->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
        });
        k.escolhe(dialogs);
        escolheDetalhes(*tela);
        dialogs.verify();
        EXPECT_EQ(erro, k.erro);
        EXPECT_EQ(situacao, "Gerada");
        EXPECT_EQ(estados(), antes);
        EXPECT_EQ(titulos(), titulosAntes);
        EXPECT_EQ(sequencia(), sequenciaAntes);
        EXPECT_FALSE(session().inTransaction());
    }
    // A refused job is not recorded, so the sink stays empty after all three cases.
    EXPECT_TRUE(sink.jobs.isEmpty());

    // A file that can be written: both pages in it, numbered from the same first number.
    print::JobSink::setInstance(nullptr);
    const QString pdf = pasta.filePath(QStringLiteral("notas.pdf"));
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& f) { EXPECT_EQ(imprimeTudo(f), QString()); });
    dialogs.expectPrintToFile(pdf);
    escolheDetalhes(*tela);
    dialogs.verify();
    // Three failed prints have taken no number: the first invoice still gets 42, just as if they
    // had not happened.
    EXPECT_EQ(estados(), "I/1/42 I/1/43 C/1/3");
    EXPECT_EQ(sequencia(), "43");
    EXPECT_EQ(test::paginasPdf(pdf), 2);
}

// ---- printed numbers ----

// The run gives every invoice a provisional number (the highest of the
// company, species and series plus one); the print replaces it by the form
// number, from the sequence table or the user's first number. Printed numbers
// never repeat: a write-back that would print a number twice is refused.
class ImpressaoNumeracaoTest : public ImpressaoBase {
protected:
    // Prints every invoice of load list r through the list, with the user's
    // first number when given; answers the error shown and the state the list
    // shows after the press for the load list's first invoice.
    std::pair<QString, QString> imprime(double r, std::optional<double> primeiro = std::nullopt)
    {
        // The control follows from primeiro: with a first number the print asks for it, without
        // one it continues from the sequence row.
        configura(kExportacao, primeiro ? 1 : 0);
        test::UiDriver::activate(tela.get());
        // Earlier steps invoice or print load lists behind the screen, so it is searched again
        // before the load list is located.
        test::UiDriver::pressButton(tela->B_Localiza);
        EXPECT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r)) << r;
        // Read before the press, because it decides further down whether the confirmation will be
        // asked, and the print changes the numbers it is computed from.
        const double sugestao =
            scalar(QStringLiteral("SELECT max(nota_saida) + 1 FROM korva_mat.nota_saida WHERE codigo_empresa = %1 "
                                  "AND serie = '1' AND especie = 'NFE'")
                       .arg(n(empresa)))
                .toDouble();
        test::ScriptedDialogs dialogs;
        QString erro, situacao;
        const double primeira = chaves(r).front();
        detalhes(dialogs, [&](TF_Nota_Faturada& f) {
            erro = imprimeTudo(f);
            // A print can reorder the rows, so the first invoice is located by its key. If it is
            // missing, situacao stays empty.
            if (f.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), primeira))
                situacao = f.Q_Nota_Fiscal->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
        });
        if (primeiro) {
            dialogs.expectModal([&](QWidget* w) {
                if (auto* d = qobject_cast<TF_Numero_Nota*>(w)) {
                    d->CurrencyEdit1->SetValue(*primeiro);
                    d->B_OK->click();
                }
                return 0;
            });
            // Typing the suggested number brings no confirmation, so the box is queued only when
            // the two differ.
            if (sugestao != *primeiro)
                dialogs.expectMessage(QStringLiteral("A última Nota de Saída impressa foi a %1\rConfirma a Impressão "
                                                     "da Nota de número: %2?")
                                          .arg(n(sugestao), n(*primeiro)),
                                      ui::Yes, ui::MsgType::Information);
        }
        dialogs.expectPrintSetup(true);
        escolheDetalhes(*tela);
        dialogs.verify();
        return {erro, situacao};
    }

    // Looks the keys up on each call, so it also works for load lists that were invoiced in the
    // middle of the test.
    QString estadosDe(double r)
    {
        QStringList l;
        for (double k : chaves(r))
            l << estado(k);
        return l.join(u' ');
    }

    // Covers the whole company and not one load list, so a number printed twice would appear twice
    // in the line.
    QString impressos()
    {
        return scalar(QStringLiteral("SELECT string_agg(nota_saida::text, ' ' ORDER BY nota_saida) FROM "
                                     "korva_mat.nota_saida WHERE situacao = 'I' AND codigo_empresa = %1")
                          .arg(n(empresa)));
    }
};

TEST_F(ImpressaoNumeracaoTest, PrintedNumbersNeverRepeatWhateverTheOrderOfRunsAndPrints)
{
    ASSERT_NO_FATAL_FAILURE(prepara());
    std::map<char, double> r{{'A', romaneio}};
    // B, C and D get 2, 1 and 2 orders but are not invoiced yet. Their runs are steps of the test,
    // placed between the prints.
    for (const auto& [nome, pedidosDe] : {std::pair{'B', 2}, std::pair{'C', 1}, std::pair{'D', 2}}) {
        r[nome] = c().romaneio(empresa, {}, {{"data", hoje()}});
        for (int i = 0; i < pedidosDe; ++i)
            pedido(r[nome], {30});
    }
    ASSERT_NO_FATAL_FAILURE(abreTela(romaneio));

    // The run of C in a second process, this test program run again
    // (SegundoProcessoNumeracaoTest), while this process prints B: a third
    // connection holds the numbering lock until this print waits for it.
    const auto faturaEmOutroProcesso = [&](double carga) {
        auto trava = database().connect2();
        auto observa = database().connect2();
        PGresult* res = PQexec(trava.get(), "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE");
        EXPECT_EQ(PQresultStatus(res), PGRES_COMMAND_OK) << PQerrorMessage(trava.get());
        PQclear(res);
        bool faturou = false;
        // Waits until the print of B is blocked, then lets the other process run to its end, and
        // only then releases the lock. The run of C must therefore get by without the locked
        // table.
        std::thread outro([&] {
            if (esperaTravas(observa.get(), 1)) {
                const pid_t filho = test::iniciaSegundoProcesso(
                    "SegundoProcessoNumeracaoTest.*", "KORVA_SEGUNDA_NUMERACAO",
                    database().name().toStdString() + ":" + n(carga).toStdString());
                int estado = -1;
                if (filho != 0)
                    waitpid(filho, &estado, 0);
                faturou = filho != 0 && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
            }
            // Released whether or not the run worked, since the main thread's print would
            // otherwise wait forever.
            PQclear(PQexec(trava.get(), "ROLLBACK"));
        });
        const auto resultado = imprime(r['B']);
        // Joined before faturou is read, and before the two connections declared above go out of
        // scope.
        outro.join();
        EXPECT_TRUE(faturou) << "the second process invoiced its load list while this one printed";
        return resultado;
    };

    // One step of a single history, not an independent case: every step starts from the numbers
    // the earlier ones left. carga names the load list whose states are checked after it.
    struct Passo {
        const char* passo;
        std::function<std::pair<QString, QString>()> faz; // the error shown and the list's first row after it
        char carga;
        QString estados; // of that load list afterwards
        QString erro;
        QString situacao; // the list's first row after the press, when printing
    };
    // A prints 42 and 43, so the run of B starts at 43 + 1 and gives 44 and 45, and C gets 46. B's
    // print takes the same 44 and 45 from the sequence row. D is generated as 47 and 48. Starting
    // from 41, its first invoice is printed, but the second would be 42, already A's, so it stays
    // "G/1/48" while the first remains printed.
    const Passo passos[] = {
        {"print A from the sequence", [&] { return imprime(r['A']); }, 'A', "I/1/42 I/1/43 C/1/3", {}, "Impressa"},
        {"run B after the print: past the printed numbers",
         [&] {
             fatura(r['B']);
             return std::pair<QString, QString>{};
         },
         'B', "G/1/44 G/1/45", {}, {}},
        {"print B while another process runs C", [&] { return faturaEmOutroProcesso(r['C']); }, 'B',
         "I/1/44 I/1/45", {}, "Impressa"},
        {"C's run, numbered before B's print committed", [] { return std::pair<QString, QString>{}; }, 'C',
         "G/1/46", {}, {}},
        {"run D",
         [&] {
             fatura(r['D']);
             return std::pair<QString, QString>{};
         },
         'D', "G/1/47 G/1/48", {}, {}},
        {"print D from the user's 41: its second number is A's first", [&] { return imprime(r['D'], 41); }, 'D',
         "I/1/41 G/1/48", QStringLiteral("Já existe uma nota fiscal impressa com o número 42 (empresa 1, espécie NFE, série 1)."),
         "Impressa"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.passo);
        const auto [erro, situacao] = p.faz();
        EXPECT_EQ(erro, p.erro);
        EXPECT_EQ(situacao, p.situacao) << "the list re-read its rows";
        EXPECT_EQ(estadosDe(r[p.carga]), p.estados);
        // Checked after the refused step too, where the error must not leave a transaction open.
        EXPECT_FALSE(session().inTransaction());
    }
    EXPECT_EQ(impressos(), "41 42 43 44 45");

    // A write-back forced onto a printed number: refused, naming it, nothing changed.
    const double d2 = chaves(r['D'])[1];
    const QString antes = estadosDe(r['D']);
    try {
        // Calls the write-back directly for D's unprinted invoice with 43, the number of A's
        // second one. The placeholders are filled by their number, so %1 is the invoice key and %2
        // the company, although %2 stands first in the text.
        session().exec(QStringLiteral("SELECT korva_mat.pkg_nota_saida__atualiza_nota(43, n.sequencial_nota_saida, "
                                      "n.sequencial_pedido, %2, n.situacao, n.nota_saida) "
                                      "FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = %1")
                           .arg(n(d2), n(empresa)));
        // Reached only if the statement went through without an error.
        ADD_FAILURE() << "not refused";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Já existe uma nota fiscal impressa com o número 43 (empresa 1, espécie NFE, série 1).");
        // 23505 is PostgreSQL's code for a unique violation, so callers can recognize the refusal
        // without reading its text.
        EXPECT_EQ(e.sqlState(), "23505");
    }
    EXPECT_EQ(estadosDe(r['D']), antes);
    EXPECT_EQ(impressos(), "41 42 43 44 45");
}

// The second process of the test above; skipped unless that test starts it.
class SegundoProcessoNumeracaoTest : public ::testing::Test {};

TEST_F(SegundoProcessoNumeracaoTest, InvoicesItsLoadList)
{
    const QStringList partes = qEnvironmentVariable("KORVA_SEGUNDA_NUMERACAO").split(QLatin1Char(':'));
    // Two parts, database and load list. An unset variable gives one, and the test is skipped.
    if (partes.size() != 2)
        GTEST_SKIP() << "run by ImpressaoNumeracaoTest";
    test::ConnPtr conn = test::connectAs(partes[0], test::testUser(), test::testPassword());
    db::Session sessao;
    sessao.attach(conn.get());
    // Detaches the session before the connection, which was declared earlier, is closed.
    const auto fim = qScopeGuard([&] { sessao.detach(); });
    // Invoices on the same fixed date as the parent's runs. An exception here fails the test and,
    // through the exit code, the step that started this process.
    CenarioFaturamento(sessao).fatura(partes[1].toDouble(), QDate(2026, 3, 11));
}

} // namespace

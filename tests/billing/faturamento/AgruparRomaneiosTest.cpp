/*
 * Merges load lists by driving the real screen and then reads the outcome back from the database.
 * Each test sets its company, creates load lists with invoiced orders, opens the screen, lists the
 * states, ticks rows and presses the merge button. Scripted answers must be queued before the
 * press, since the question and the modal dialog run inside it. The tests cover the refusals, a
 * merge that is undone as a whole when one step fails, and a merge that meets another one in
 * progress.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "billing/faturamento/U_Faturamento_Agrupar_Romaneios.h"
#include "db/MemTable.h"
#include "ui/Abort.h"

#include <QScopeGuard>

#include <libpq-fe.h>
#include <thread>
#include <unistd.h>

using namespace korva;
using namespace Qt::StringLiterals;
using test::Campos;
using test::operator+;

namespace {

using test::aperta;

// Load lists built from these values agree on plate and driver, so a test can trip one check by
// overriding one field.
const Campos kTransporteAgrupavel = {{"situacao", "A"},  {"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"},
                            {"numero_lacre", "L"}, {"codigo_veiculo", 5},      {"codigo_motorista", 9}};

// empresa() has to run before romaneio(), which files its rows under m_empresa.
class AgruparRomaneiosTest : public test::FaturamentoFixture {
protected:
    // An invoiced and authorised load list whose orders have these loading orders.
    double romaneio(double numero, const std::vector<int>& ordens, const Campos& campos = {})
    {
        // The caller's fields are added last so that they replace the shared ones: list 201
        // differs from 200 by its plate alone.
        dados->romaneio(m_empresa, hoje(), Campos{{"sequencial_romaneio", numero}} + kTransporteAgrupavel + campos);
        const double r = numero;
        for (int o : ordens) {
            // Each order gets exactly one invoice, so the invoice count of a load list equals its
            // order count.
            const double p = dados->pedidoContado(m_empresa, r, {{"situacao", "F"}, {"ordem_carregamento", o}});
            dados->notaSaida(p, "A", 1, {{"situacao", "I"}});
        }
        return r;
    }

    void marca(const std::vector<double>& romaneios)
    {
        // Ticks of an earlier call are cleared first; otherwise the lists of one refusal case
        // would still be selected in the next.
        tela->MarcaTodosRomaneios(0);
        for (double r : romaneios) {
            // locate() also moves the cursor to the row that the edit below changes. A failed
            // ASSERT leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(tela->Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, r)) << r;
            tela->Q_Romaneio->edit();
            tela->Q_Romaneio->fieldByName(u"SELECAO_EDOC"_s).setAsInteger(1);
            tela->Q_Romaneio->post();
        }
    }

    // romaneio: ordem (anterior) of its orders, by loading order.
    QString pedidos(double r)
    {
        // An order at position 4 that came from list 120 reads "4(120)"; one that never moved
        // reads "1()", because concat() turns a null into empty text. A list without orders gives
        // null, which the tests compare with an empty QString.
        return scalar(u"SELECT string_agg(concat(ordem_carregamento, '(', sequencial_romaneio_anterior, ')'), ' ' "
                      "ORDER BY ordem_carregamento) FROM korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(r));
    }
    QString notas(double r)
    {
        return scalar(u"SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1"_s.arg(r));
    }

    void empresa(double codigo)
    {
        m_empresa = codigo;
        dados->empresa(codigo, u"FRIG"_s);
    }

    // The screen's question, then the dialog's: "&Agrupar" confirmed.
    static void confirmaNoDialogo(test::ScriptedDialogs& dialogs)
    {
        // The dialog asks the same question again, so it is answered by a script of its own,
        // verified before the modal returns. The caller queues the screen's question first. The
        // cast is unchecked: the next modal has to be the merge dialog.
        dialogs.expectModal([](QWidget* w) {
            auto& t = *static_cast<TF_Faturamento_Agrupar_Romaneios*>(w);
            test::ScriptedDialogs interno;
            interno.expectMessage(kPergunta, ui::Yes);
            aperta(t.B_Grava);
            interno.verify();
            return int(ui::Ok);
        });
    }

    static const QString kPergunta;
    double m_empresa = 0;
};

const QString AgruparRomaneiosTest::kPergunta =
    u"Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."_s;

TEST_F(AgruparRomaneiosTest, EachCheckRefusesWithItsMessageAndWritesNothing)
{
    empresa(90);
    const double base = romaneio(200, {1});
    const double placa = romaneio(201, {1}, {{"placa_veiculo", "ABC1D24"}});
    const double motorista = romaneio(202, {1}, {{"codigo_motorista", 8}});
    const double mestre = romaneio(203, {1});
    // List 203 becomes a master because this second list names it as its own.
    dados->romaneio(90, hoje(), {{"sequencial_romaneio_mestre", mestre}});
    const double comMdfe = romaneio(204, {1});
    test::insereLinha(session(), u"korva_fis.mdfe"_s, {{"id_mdfe", dados->novoId()}, {"sequencial_romaneio", comMdfe}});
    // Built by hand because romaneio() gives every list the invoiced and authorised state that
    // this case must lack.
    const double faturado = [&] {
        const double r = 205;
        dados->romaneio(90, hoje(), Campos{{"sequencial_romaneio", r}} + kTransporteAgrupavel);
        const double p = dados->pedidoContado(90, r, {{"situacao", "F"}, {"ordem_carregamento", 1}});
        dados->notaSaida(p, "P", 1, {{"situacao", "G"}});
        return r;
    }();
    abre(90);
    tela->show();
    test::listaTodosOsEstados(*tela);

    struct Caso {
        const char* caso;
        std::vector<double> marcados;
        QString mensagem;
    };
    // Each unsuitable list is paired with the valid base list, so only the check under test has a
    // reason to refuse.
    const Caso casos[] = {
        {"none ticked", {}, u"Selecione um romaneio para continuar."_s},
        {"another plate", {base, placa}, u"Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."_s},
        {"another driver", {base, motorista},
         u"Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."_s},
        {"a master", {mestre, base},
         u"Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."_s},
        {"an MDF-e", {base, comMdfe}, u"Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."_s},
        {"not authorised", {faturado, base},
         u"Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\"."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        marca(c.marcados);
        test::ScriptedDialogs dialogs;
        // With nothing ticked the warning comes at once; in the other cases the user confirms
        // first and the checks run afterwards.
        if (!c.marcados.empty())
            dialogs.expectMessage(kPergunta, ui::Yes, ui::MsgType::Confirmation);
        dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
        aperta(tela->b_Agrupar);
        dialogs.verify();
    }
    // An order still at position 1 with no previous list shows that the refusals moved nothing.
    for (double r : {base, placa, motorista, mestre, comMdfe})
        EXPECT_EQ(pedidos(r), u"1()"_s) << r;

    // A single load list passes every check and is its own target.
    marca({base});
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kPergunta, ui::Yes);
    confirmaNoDialogo(dialogs);
    aperta(tela->b_Agrupar);
    dialogs.verify();
    EXPECT_EQ(pedidos(base), u"1()"_s);
}

TEST_F(AgruparRomaneiosTest, TheLowestLoadListTakesTheOrdersThenTheInvoicesInOneTransaction)
{
    empresa(91);
    const double alvo = romaneio(118, {1, 2, 3});
    const double origem = romaneio(120, {1, 2});
    abre(91);
    tela->show();
    test::listaTodosOsEstados(*tela);

    // A failing invoice move takes the order moves back; the dialog stays.
    ownerExec(u"CREATE FUNCTION korva_mat.falha_agrupamento() RETURNS trigger LANGUAGE plpgsql AS "
              "$$ BEGIN RAISE EXCEPTION 'falha ao mover a nota'; END $$"_s);
    // The trigger fires only for invoices leaving list 120, so the order updates succeed first and
    // there is something to roll back.
    ownerExec(u"CREATE TRIGGER falha_agrupamento BEFORE UPDATE OF sequencial_romaneio ON korva_mat.nota_saida "
              "FOR EACH ROW WHEN (OLD.sequencial_romaneio = 120) EXECUTE FUNCTION korva_mat.falha_agrupamento()"_s);
    auto semGatilho = qScopeGuard([] { // also when the test stops early
        ownerExec(u"DROP TRIGGER IF EXISTS falha_agrupamento ON korva_mat.nota_saida"_s);
        ownerExec(u"DROP FUNCTION IF EXISTS korva_mat.falha_agrupamento()"_s);
    });
    // Runs the same merge twice, once with the trigger and once without. The source is ticked
    // before the target, so the target is not simply the first one ticked.
    const auto agrupa = [&](bool falha) {
        marca({origem, alvo});
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(kPergunta, ui::Yes);
        dialogs.expectModal([&](QWidget* w) {
            auto& t = *static_cast<TF_Faturamento_Agrupar_Romaneios*>(w);
            EXPECT_EQ(tela->Q_AgruparRomaneios->recordCount(), 2);
            test::ScriptedDialogs interno;
            interno.expectMessage(kPergunta, ui::Yes);
            // A failure is caught around the click and reported to the user.
            QString erro;
            // The handler writes to a local variable, so the previous handler is put back right
            // after the click.
            const ui::ExceptionHandler antes = ui::exceptionHandler();
            ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
            aperta(t.B_Grava);
            ui::setExceptionHandler(antes);
            interno.verify();
            EXPECT_EQ(!erro.isEmpty(), falha) << erro.toStdString();
            // The dialog stays open after a failure and closes after a success.
            EXPECT_EQ(t.isVisible(), falha);
            return int(ui::Ok);
        });
        aperta(tela->b_Agrupar);
        dialogs.verify();
    };
    agrupa(true);
    EXPECT_EQ(pedidos(origem), u"1() 2()"_s);
    EXPECT_EQ(notas(origem), u"2"_s);
    // The guard is released because the trigger and function are dropped here, before the merge
    // that must succeed.
    semGatilho.dismiss();
    ownerExec(u"DROP TRIGGER falha_agrupamento ON korva_mat.nota_saida"_s);
    ownerExec(u"DROP FUNCTION korva_mat.falha_agrupamento()"_s);

    agrupa(false);
    // The target's last position is 3, so orders 1 and 2 of list 120 become 4 and 5, and 3 + 2
    // invoices make 5.
    EXPECT_EQ(pedidos(alvo), u"1() 2() 3() 4(120) 5(120)"_s);
    EXPECT_EQ(pedidos(origem), QString());
    EXPECT_EQ(notas(alvo), u"5"_s);
    EXPECT_EQ(notas(origem), u"0"_s);
    // The emptied load list leaves the panel.
    EXPECT_FALSE(tela->Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, origem));
}

TEST_F(AgruparRomaneiosTest, TwoMergesIntoOneLoadListAtOnceGiveNoLoadingOrderTwice)
{
    empresa(92);
    const double alvo = romaneio(318, {1, 2, 3});
    const double origem = romaneio(320, {1, 2});
    // The other workstation's merge of 321 into 318, by the same rule.
    const double deOutro = romaneio(321, {1});
    abre(92);
    tela->show();
    test::listaTodosOsEstados(*tela);
    marca({origem, alvo});

    test::ConnPtr outra = database().connect();
    // Watching needs its own connection, as the other one holds the open transaction.
    test::ConnPtr observa = database().connect();
    const auto roda = [](PGconn* c, const QString& sql) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!ok)
            ADD_FAILURE() << PQerrorMessage(c);
        PQclear(r);
        return ok;
    };
    ASSERT_TRUE(roda(outra.get(), u"SET search_path = oracle, pg_catalog, public"_s));
    ASSERT_TRUE(roda(outra.get(), u"BEGIN"_s));
    // This row lock lasts until COMMIT, so a merge that locks its target has to wait here.
    ASSERT_TRUE(roda(outra.get(), u"SELECT 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = 318 FOR UPDATE"_s));
    // The subquery sees the table as it was when the statement began, so it yields one number, 4,
    // enough for the single order of 321.
    ASSERT_TRUE(roda(outra.get(), u"UPDATE korva_ven.pedido p SET sequencial_romaneio_anterior = 321, "
                                  "sequencial_romaneio = 318, ordem_carregamento = (SELECT max(o.ordem_carregamento) + 1 "
                                  "FROM korva_ven.pedido o WHERE o.sequencial_romaneio = 318) "
                                  "WHERE p.sequencial_romaneio = 321"_s));
    // Written by the thread and read by the test only after join().
    bool esperou = false;
    std::thread commit([&] {
        // Gives up after 6000 pauses of 10 ms, about a minute, and commits anyway, so the click is
        // not blocked for good.
        for (int i = 0; i < 6000 && !esperou; ++i) {
            PGresult* r = PQexec(observa.get(), "SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                                "current_database() AND wait_event_type = 'Lock'");
            esperou = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) > 0;
            PQclear(r);
            if (!esperou)
                usleep(10000);
        }
        roda(outra.get(), u"COMMIT"_s);
    });
    // Destroying a joinable std::thread ends the program, so an early exit from the test must join
    // it first.
    const auto fim = qScopeGuard([&] {
        if (commit.joinable())
            commit.join();
    });
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kPergunta, ui::Yes);
    confirmaNoDialogo(dialogs);
    aperta(tela->b_Agrupar);
    commit.join();
    dialogs.verify();
    EXPECT_TRUE(esperou) << "the merge waited for the other one";
    // The order of 321 took 4 before the commit, so those of 320 follow as 5 and 6; numbering
    // without the wait would have given 4 twice.
    EXPECT_EQ(pedidos(alvo), u"1() 2() 3() 4(321) 5(320) 6(320)"_s);
    EXPECT_EQ(pedidos(deOutro), QString());
}

} // namespace

/*
 * Drives the invoiced-documents list of a load list through the real screens and checks both what
 * the widgets show and what the database holds afterwards. A test builds orders through the
 * scenario object, invoices the load list, stands the invoicing screen on it and opens the list
 * from there. Dialogs are modal, so each expected message or window is scripted before the click
 * that raises it, and nested windows are scripted from inside the callback of the outer one.
 * Errors reaching the UI exception handler are gathered in one list, which tests compare with what
 * they provoked. A second fixture adds the master data for freight bills and covers their
 * generation, their list and the invoices' observation text.
 */
#include "billing/Fixture.h"

#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "billing/nota_faturada/U_Nota_Faturada_Volumes.h"
#include "framework/NumEdit.h"
#include "shipping/fretes/U_AtualizaObservacaoNota.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Detalhe.h"
#include "shipping/fretes/U_GerarFrete.h"
#include "shipping/fretes/U_Nota_Faturada_CTRC.h"
#include "db/Field.h"
#include "db/Params.h"
#include "support/FaturamentoRun.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <QSignalBlocker>
#include <gtest/gtest.h>

using namespace korva;
using test::UiDriver;

namespace {

// These texts are compared with what the screens show, so a change of wording there has to be made
// here too, blanks before the punctuation included.
const QString kExcluir = QStringLiteral("Deseja excluir registro?");
const QString kDesfazer = QStringLiteral("Deseja desfazer faturamento?");
using test::kConcluido;
// Shared by the release and the freight button: both refuse with this same text when the selection
// does not fit.
const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
// The blank after the question mark belongs to the text.
const QString kLiberar = QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? ");
const QString kLiberado = QStringLiteral("Processo concluído com sucesso!");

using test::n;

// The invoiced-documents list of a FRIG load list invoiced by the run, opened
// from the invoicing screen's "&Detalhes". Every test has its own company.
class NotaFaturadaListaTest : public test::FaturamentoFixture {
protected:
    // A static counter gives each test its own numbers: the first gets company 401 and the
    // scenario base 910000, the second 402 and 920000. FreteNotaFaturadaTest calls this method as
    // well, so both fixtures draw from one counter and their companies do not collide within a
    // run.
    void SetUp() override
    {
        // The base set-up comes first because the scenario below is built on session().
        FaturamentoFixture::SetUp();
        static int k = 0;
        ++k;
        m_empresa = 400 + k;
        // The bases lie 10000 apart, which is the room a test has for keys before it would reach
        // the next test's.
        cenario = std::make_unique<test::CenarioFaturamento>(session(), 900000.0 + k * 10000.0);
        cenario->empresa(m_empresa);
        empresaDaSessao(m_empresa);
        // The clock stands on the same day that fatura passes as invoicing date, so whatever a
        // screen filters by today finds the documents of the test.
        relogio(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        // Starting values for the tests. Single tests override them: form 'R' takes the undo
        // button away, and controla_formulario = 1 brings the release button.
        configura(QStringLiteral("forma_faturamento = 'P', faturamento_manual = 1, controla_formulario = 0"));
        // Collects the error text instead of letting it end the test, so a test can count errors
        // and go on. The lambda keeps this, which is why TearDown takes the handler away again.
        ui::setExceptionHandler([this](std::exception_ptr e) { erros << ui::exceptionText(e); });
        m_categoria = cenario->categoria();
    }

    // Undoes SetUp in reverse. The handler goes first because it points into this fixture, and the
    // scenario goes before the base class ends the session it was built on.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        cenario.reset();
        FaturamentoFixture::TearDown();
    }

    // Takes a raw SQL assignment list such as "exportacao_frete = 1". The UPDATE has no WHERE
    // clause, so a value holds for the whole configuration table and not for the test's company
    // alone.
    void configura(const QString& valores)
    {
        // An UPDATE on an empty table changes nothing and reports no error, so a row is put in
        // first when there is none.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        exec(QStringLiteral("UPDATE korva.config_korva SET ") + valores);
    }

    // An order of the load list with one item of quantidade x valor.
    double pedido(double romaneio, double quantidade, double valor, const QVariant& condicao = {})
    {
        // The item weighs ten per unit: pedido(r, 3, 10) makes an invoice worth 30 with a weight
        // of 30. The weight totals checked in the tests rest on this factor.
        const double p = cenario->pedido(m_empresa, romaneio, m_categoria, condicao);
        cenario->item(p, quantidade, valor, quantidade * 10);
        return p;
    }

    // Runs the invoicing for the whole load list, so the orders have to exist before the call; one
    // added afterwards has no invoice.
    void fatura(double romaneio) { cenario->fatura(romaneio, QDate(2026, 12, 16)); }

    // The invoice of an order.
    double nota(double pedido)
    {
        // Gives 0 when the order has no invoice, because an empty text converts to 0. A test that
        // depends on the invoice being there should check for a value above 0 first.
        return scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                          .arg(n(pedido)))
            .toDouble();
    }

    // Writes the state straight to the table, past the rules of the screen. A list that is already
    // open does not know of it until Ativa_Query reads the rows again.
    void situacao(double nota, const char* s)
    {
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = '%1' WHERE sequencial_nota_saida = %2")
                 .arg(QLatin1String(s), n(nota)));
    }

    // The invoicing screen on the company, standing on the load list.
    void telaNoRomaneio(double romaneio)
    {
        // Opens the invoicing screen and moves it to the load list. Call it before detalhes, which
        // uses this screen.
        abre(m_empresa);
        // The tests stand on invoiced load lists and on one that is not invoiced yet, so the
        // screen has to list all states for locate to find the row.
        test::listaTodosOsEstados(*tela);
        // A failed ASSERT leaves only this helper; the calling test runs on and fails again later.
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) << romaneio;
    }

    // "&Detalhes" of the invoicing screen with the list driven by drive.
    void detalhes(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Faturada&)>& drive)
    {
        // The callback is scripted first and the action triggered after it, because the trigger
        // blocks while the list is open. drive therefore runs inside the trigger call, with the
        // list alive and current, and the reference captured here still stands.
        dialogs.expectModal([&drive](QWidget* w) {
            auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
            // EXPECT and not ASSERT: the callback returns an int, and the plain return inside
            // ASSERT would not compile. The same pattern, with an if after the check, recurs in
            // the other modal callbacks.
            EXPECT_TRUE(lista);
            if (lista)
                drive(*lista);
            return 0;
        });
        tela->Detalhes1->trigger();
        // Checks the script once the list has closed, so a window that was announced but did not
        // open is reported here.
        dialogs.verify();
    }

    // The keys of the listed invoices in the order of the query. Values are fetched by row number
    // and not by stepping through the query, since the current row decides which buttons are
    // enabled. Keys become text through n so that they compare exactly with the expected lists.
    static QStringList notas(TF_Nota_Faturada& l)
    {
        QStringList out;
        db::Query& q = *l.Q_Nota_Fiscal;
        for (int r = 0; r < q.recordCount(); ++r)
            out << n(q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).valueAt(r).toDouble());
        return out;
    }

    // Makes the invoice the current row and returns false when it is not in the list. The state of
    // the buttons follows this row, so call it before looking at them.
    static bool vai(TF_Nota_Faturada& l, double nota)
    {
        return l.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
    }

    // Held by pointer because it needs the session, which exists only after the base set-up, and
    // has to go before the base tear-down.
    std::unique_ptr<test::CenarioFaturamento> cenario;
    double m_empresa = 0;
    double m_categoria = 0;
    // The texts caught by the handler. A test that provokes an error clears it or counts it;
    // otherwise the check at its end fails.
    QStringList erros;
};

// Three invoices of 5, 20 and 30 with the middle one cancelled: it still counts as a row but is
// left out of value and weight.
TEST_F(NotaFaturadaListaTest, DetalhesShowsTheLoadListsInvoicesWithTotalsOfTheValidOnes)
{
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 2, 10), p3 = pedido(r, 3, 10);
    fatura(r);
    // Cancelled before the screen opens, so the first reading of the list already has the state.
    situacao(nota(p2), "C");
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Notas Faturadas  -  Romaneio: ") + n(r));
        EXPECT_EQ(notas(l), (QStringList{n(nota(p1)), n(nota(p2)), n(nota(p3))}));
        QStringList titulos;
        // Reads the titles of hidden columns too. The later column numbers count them as well: 4
        // is Razão Social, 5 Fantasia, 6 Valor, 7 Situação, 8 Boleto and 10 Selo Fiscal.
        for (int c = 0; c < l.DBGrid1->columnCount(); ++c)
            titulos << l.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"Pedido", "Categoria", "Nota Fiscal", "Cliente", "Razão Social", "Fantasia",
                                        "Valor", "Situação", "Boleto", "Duplicata", "Selo Fiscal", "Díg.", "Serie",
                                        "Emissão", "Saída"}));
        // A meatpacking list shows the trade name; no stamp column without stamps.
        EXPECT_TRUE(l.DBGrid1->isColumnHidden(4));
        EXPECT_FALSE(l.DBGrid1->isColumnHidden(5));
        EXPECT_TRUE(l.DBGrid1->isColumnHidden(10));
        // Row 2 is the third invoice, 3 x 10, shown with a decimal comma.
        EXPECT_EQ(l.DBGrid1->model()->index(2, 6).data().toString(), QStringLiteral("30,00"));
        EXPECT_EQ(l.DBGrid1->model()->index(1, 7).data().toString(), QStringLiteral("Cancelada"));
        EXPECT_EQ(l.DBGrid1->model()->index(0, 8).data().toString(), QStringLiteral("Sim"));
        // The count includes the cancelled invoice, while the value below does not: 5 + 30 = 35,
        // without the 20.
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("3"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("35,00"));
        // The items' weight of the valid invoices: 10 + 30.
        EXPECT_EQ(l.Q_Peso_Romaneio->fieldByName(QStringLiteral("PESO")).asFloat(), 40);
        // recNo counts from 1, so the list opens on its first invoice.
        EXPECT_EQ(l.Q_Nota_Fiscal->recNo(), 1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The invoicing screen stands again on the load list.
    EXPECT_EQ(tela->RomaneioCorrente(), r);
}

// Works on the second of two invoices, because undo is allowed for the highest number only. The
// first one serves as the other row from which colours are seen.
TEST_F(NotaFaturadaListaTest, ButtonsAndColoursFollowTheCurrentInvoicesState)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    const double ultimo = pedido(r, 1, 7);
    fatura(r);
    const double x = nota(ultimo);
    telaNoRomaneio(r);

    // What one state allows. The six flags stand in the order print, modify, delete, cancel, undo
    // and change observation; cor is the text colour of a row that is neither current nor
    // selected.
    struct Caso {
        const char* situacao;
        bool imprime, modifica, exclui, cancela, desfaz, observacao;
        QColor cor;
    };
    // 'G' allows everything here except cancelling, 'I' leaves printing only, and 'C' and 'R'
    // leave undo only. Cancelling is off in all four.
    const Caso casos[] = {
        {"G", true, true, true, false, true, true, Qt::darkGreen},
        {"I", true, false, false, false, false, false, Qt::black},
        {"C", false, false, false, false, true, false, Qt::gray},
        {"R", false, false, false, false, true, false, QColor(29, 158, 165)},
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.situacao);
            situacao(x, k.situacao);
            // Reads the rows again after the direct write, then returns to the invoice under test,
            // because the reload does not promise to stay on it.
            l.Ativa_Query(r);
            ASSERT_TRUE(vai(l, x));
            EXPECT_EQ(l.b_imprime_nota->isEnabled(), k.imprime);
            EXPECT_EQ(l.b_modifica->isEnabled(), k.modifica);
            EXPECT_EQ(l.b_excluir->isEnabled(), k.exclui);
            EXPECT_EQ(l.b_Cancelar->isEnabled(), k.cancela);
            EXPECT_EQ(l.B_Desfazer->isEnabled(), k.desfaz);
            EXPECT_EQ(l.SpeedButton2->isEnabled(), k.observacao);
            // The row's colour, seen from another row.
            l.Q_Nota_Fiscal->first();
            // Row 1, column 2 is the invoice number of the second invoice; the query now stands on
            // row 0.
            EXPECT_EQ(l.DBGrid1->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), k.cor);
            // A selected row is drawn in white.
            l.Q_Nota_Fiscal->last();
            // The selection stays with the row when the query moves away. The next case expects
            // the state's colour again, so the row has to be unselected by the time the reload at
            // the top of the loop is done.
            l.DBGrid1->setCurrentRowSelected(true);
            l.Q_Nota_Fiscal->first();
            EXPECT_EQ(l.DBGrid1->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        }
        // Undo only for the highest number: not on the first row.
        situacao(x, "G");
        l.Ativa_Query(r);
        l.Q_Nota_Fiscal->first();
        // Both invoices are in state 'G' here, so the position alone turns undo off; delete has no
        // such limit and stays on.
        EXPECT_FALSE(l.B_Desfazer->isEnabled());
        EXPECT_TRUE(l.b_excluir->isEnabled());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A child load list is created under the parent and both are invoiced. The parent's list has to
// stop at its own orders: 5 + 6 = 11, without the child's 7.
TEST_F(NotaFaturadaListaTest, ListsOnlyTheCurrentLoadListsInvoicesNotItsChilds)
{
    const double mestre = cenario->romaneio(m_empresa);
    const double filho = cenario->romaneio(m_empresa, mestre);
    const double p1 = pedido(mestre, 1, 5), p2 = pedido(mestre, 1, 6);
    const double p3 = pedido(filho, 1, 7);
    fatura(mestre);
    fatura(filho);
    // Without an invoice on the child, the checks below would pass without proving anything.
    ASSERT_GT(nota(p3), 0);
    telaNoRomaneio(mestre);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_EQ(notas(l), (QStringList{n(nota(p1)), n(nota(p2))}));
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("2"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("11,00"));
    });
}

// Covers a delete that fails halfway, one that is declined, one that succeeds and one on a
// cancelled invoice. The number of rows left in four tables tells whether an invoice went whole or
// stayed whole.
TEST_F(NotaFaturadaListaTest, DeleteTakesTheLoadListRowsAndTitlesOrKeepsThemAll)
{
    const double r = cenario->romaneio(m_empresa);
    // A payment term of two instalments, which gives each invoice two receivable titles.
    const double condicao = cenario->condicao({30, 30});
    const double pa = pedido(r, 1, 50, condicao), pb = pedido(r, 1, 60, condicao), pc = pedido(r, 1, 70, condicao);
    fatura(r);
    const double a = nota(pa), b = nota(pb), c = nota(pc);
    // Load-list rows are added by hand: two for the first invoice, one for the second, none for
    // the third. The uneven numbers show that the delete takes all rows of its own invoice and
    // none of another's.
    for (double v : {a, a, b})
        cenario->insere(QStringLiteral("korva_ven.item_romaneio"), {{QStringLiteral("id_item_romaneio"), cenario->novaChave()},
                                                                    {QStringLiteral("sequencial_romaneio"), r},
                                                                    {QStringLiteral("sequencial_nota_saida"), v}});
    situacao(c, "C");
    // What stays of an invoice: the invoice, items, load-list rows, titles.
    const auto rastro = [this, r](double v) {
        // Four counts joined by slashes. "1/1/2/2" reads as the invoice, one item, two load-list
        // rows and two titles; "0/0/0/0" means that nothing is left.
        return scalar(QStringLiteral("SELECT concat_ws('/',"
                                     " (SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_ven.item_romaneio WHERE sequencial_romaneio = %1"
                                     "     AND sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %2))")
                          .arg(n(r), n(v)));
    };
    ASSERT_EQ(rastro(a), "1/1/2/2");
    ASSERT_EQ(rastro(b), "1/1/1/2");
    // Counts the whole table, other tests' titles included, so only the difference at the end has
    // a meaning.
    const QString titulos = scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber"));

    // The invoice's delete fails: nothing of it goes.
    ownerExec(QStringLiteral("CREATE FUNCTION korva_mat.teste_recusa_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$"
                             " BEGIN RAISE EXCEPTION 'exclusao recusada'; END $$;"
                             "CREATE TRIGGER teste_recusa_exclusao BEFORE DELETE ON korva_mat.nota_saida FOR EACH ROW"
                             " WHEN (OLD.sequencial_nota_saida = %1) EXECUTE FUNCTION korva_mat.teste_recusa_exclusao()")
                  .arg(n(b)));
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, b));
        ASSERT_TRUE(l.b_excluir->isEnabled());
        dialogs.expectMessage(kExcluir, ui::Yes);
        l.b_excluir->click();
        // The trigger's message arrives through the handler. This ASSERT leaves only the driving
        // lambda, so the trigger is still dropped further down.
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("exclusao recusada"))) << erros.first().toStdString();
        // Whatever the delete had already removed before the trigger refused must have been rolled
        // back, or one of the counts would be lower.
        EXPECT_EQ(rastro(b), "1/1/1/2");
        EXPECT_EQ(notas(l).size(), 3);

        // No: nothing asked goes.
        ASSERT_TRUE(vai(l, a));
        dialogs.expectMessage(kExcluir, ui::No);
        l.b_excluir->click();
        EXPECT_EQ(rastro(a), "1/1/2/2");

        // Yes (the grid's Ctrl+Del): the invoice goes with its items, load-list rows and titles.
        UiDriver::activate(&l);
        // The shortcut goes to the grid, which needs an active window and the focus to receive the
        // key.
        l.DBGrid1->setFocus();
        dialogs.expectMessage(kExcluir, ui::Yes);
        UiDriver::press(Qt::Key_Delete, l.DBGrid1, Qt::ControlModifier);
        EXPECT_EQ(rastro(a), "0/0/0/0");
        EXPECT_EQ(notas(l), (QStringList{n(b), n(c)}));
        // The 50 is deleted and the 70 cancelled, which leaves 60.
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("60,00"));

        // A cancelled invoice: the menu entry does nothing.
        ASSERT_TRUE(vai(l, c));
        EXPECT_FALSE(l.b_excluir->isEnabled());
        // No question is scripted for this trigger: the entry has to check the state itself, since
        // it can be reached while the button is disabled.
        l.Exclui2->trigger();
    });
    // The trigger belongs to the schema and not to this test's company, so it would outlive the
    // test. It goes before its function because PostgreSQL refuses to drop a function that a
    // trigger still uses.
    ownerExec(QStringLiteral("DROP TRIGGER teste_recusa_exclusao ON korva_mat.nota_saida;"
                             "DROP FUNCTION korva_mat.teste_recusa_exclusao()"));
    // Only the two titles of the deleted invoice are gone; those of the refused and of the
    // cancelled invoice remain.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber")).toInt(), titulos.toInt() - 2);
    // One error in total, the one the trigger raised.
    EXPECT_EQ(erros.size(), 1);
}

// Two orders with one batch each. Deleting the first invoice has to free its batch and leave the
// second batch tied to its own invoice.
TEST_F(NotaFaturadaListaTest, DeleteOnADistributedLoadListReleasesTheInvoicesBatches)
{
    const double r = cenario->romaneio(m_empresa, {}, {});
    const double pa = cenario->pedido(m_empresa, r, m_categoria, {});
    const double la = cenario->lote(cenario->item(pa, 1, 5, 10), QStringLiteral("L1"), 1, 10);
    const double pb = cenario->pedido(m_empresa, r, m_categoria, {});
    const double lb = cenario->lote(cenario->item(pb, 1, 6, 10), QStringLiteral("L2"), 1, 10);
    // Invoiced by the routine, then marked for distribution (a load list
    // marked before gets no invoice from it: the manual screen makes them).
    fatura(r);
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = %1").arg(n(r)));
    // Ties each batch to the item of its order's invoice, as if it had been distributed. The
    // subselect may return one row only, which holds because each order here has a single item.
    for (const auto& [lote, pedido] : {std::pair{la, pa}, std::pair{lb, pb}})
        exec(QStringLiteral("UPDATE korva_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto ="
                            " (SELECT i.sequencial_item_saida_produto FROM korva_mat.item_saida_produto i"
                            "    JOIN korva_mat.nota_saida n USING (sequencial_nota_saida) WHERE n.sequencial_pedido = %2)"
                            " WHERE id_item_pedido_lote = %1")
                 .arg(n(lote), n(pedido)));
    // The batch as "distributed/free": PostgreSQL writes a boolean in concat as t or f, so "1/f"
    // is distributed and tied to an item, and "0/t" is neither.
    const auto lote = [this](double id) {
        return scalar(QStringLiteral("SELECT concat(distribuido, '/', id_item_saida_produto IS NULL)"
                                     "  FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = %1").arg(n(id)));
    };
    // Confirms the starting state; without the tie there would be nothing to release.
    ASSERT_EQ(lote(la), "1/f");
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, nota(pa)));
        ASSERT_TRUE(l.b_excluir->isEnabled());
        dialogs.expectMessage(kExcluir, ui::Yes);
        l.b_excluir->click();
        EXPECT_EQ(notas(l), QStringList{n(nota(pb))});
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(lote(la), "0/t");
    EXPECT_EQ(lote(lb), "1/f");
}

// Undo goes further than delete: besides removing the invoice, it puts its order back to 'A',
// while the order of the invoice that stays keeps 'F'.
TEST_F(NotaFaturadaListaTest, UndoRemovesTheHighestInvoiceAndReapprovesItsOrder)
{
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6);
    fatura(r);
    const double ultima = nota(p2);
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // isHidden tells whether the button was taken off the form by the setting, which is a
        // different question from whether it is enabled.
        ASSERT_FALSE(l.B_Desfazer->isHidden());
        ASSERT_TRUE(vai(l, ultima));
        ASSERT_TRUE(l.B_Desfazer->isEnabled());
        dialogs.expectMessage(kDesfazer, ui::No);
        l.B_Desfazer->click();
        // Answering No must leave both invoices, so that the second attempt starts from the same
        // state.
        EXPECT_EQ(notas(l).size(), 2);

        // Two messages follow each other on one click, so both are scripted beforehand in the
        // order in which they appear.
        dialogs.expectMessage(kDesfazer, ui::Yes).expectMessage(kConcluido);
        l.B_Desfazer->click();
        EXPECT_EQ(notas(l), QStringList{n(nota(p1))});
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("1"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("5,00"));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1").arg(n(p2))), "A");
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1").arg(n(p1))), "F");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

    // Without "P" invoicing there is no undo.
    configura(QStringLiteral("forma_faturamento = 'R'"));
    // The invoicing screen was opened before the setting changed and is not opened again, so the
    // new value has to take effect when the list opens.
    detalhes(dialogs, [&](TF_Nota_Faturada& l) { EXPECT_TRUE(l.B_Desfazer->isHidden()); });
}

// Three printed invoices, of which the first and the third are selected. Release sets them back to
// 'G' and raises their number by 1000, and the unselected one in the middle keeps both.
TEST_F(NotaFaturadaListaTest, ReleaseReturnsTheSelectedPrintedInvoicesWithNumbersRaised)
{
    // Needed for the release button to be on the form; SetUp turns this setting off.
    configura(QStringLiteral("controla_formulario = 1"));
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6), p3 = pedido(r, 1, 7);
    fatura(r);
    const double a = nota(p1), b = nota(p2), c = nota(p3);
    // The number is set equal to the invoice's key, so the difference read by estado starts at 0
    // and later shows just the raise.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = sequencial_nota_saida"
                        " WHERE sequencial_romaneio = %1").arg(n(r)));
    telaNoRomaneio(r);
    // Number raise and state in one text: "0I" is printed and untouched, "1000G" is released.
    const auto estado = [this](double v) {
        return scalar(QStringLiteral("SELECT concat(nota_saida - sequencial_nota_saida, situacao) FROM korva_mat.nota_saida"
                                     " WHERE sequencial_nota_saida = %1").arg(n(v)));
    };

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_FALSE(l.SpeedButton1->isHidden());
        ASSERT_TRUE(l.SpeedButton1->isEnabled());
        // Nothing selected, then the current row not among the selected.
        dialogs.expectMessage(kSelecione, ui::Ok, ui::MsgType::Information);
        // First refusal: no row is selected.
        l.SpeedButton1->click();
        ASSERT_TRUE(vai(l, a));
        l.DBGrid1->setCurrentRowSelected(true);
        ASSERT_TRUE(vai(l, c));
        l.DBGrid1->setCurrentRowSelected(true);
        ASSERT_TRUE(vai(l, b));
        dialogs.expectMessage(kSelecione);
        // Second refusal with the same message: two rows are selected, but the query stands on a
        // third. The current row has to be part of the selection.
        l.SpeedButton1->click();

        // No: nothing changes.
        ASSERT_TRUE(vai(l, c));
        dialogs.expectMessage(kLiberar, ui::No);
        l.SpeedButton1->click();
        EXPECT_EQ(estado(a), "0I");

        dialogs.expectMessage(kLiberar, ui::Yes).expectMessage(kLiberado);
        l.SpeedButton1->click();
        // Read from the open list without a reload by the test, so the screen itself must have
        // read the rows again and dropped the selection.
        EXPECT_EQ(l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SITUACAO")).asString(), "G");
        EXPECT_EQ(l.DBGrid1->selectedCount(), 0);
    });
    EXPECT_EQ(estado(a), "1000G");
    EXPECT_EQ(estado(b), "0I");
    EXPECT_EQ(estado(c), "1000G");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Selecting all rows has to leave the list on the first one.
TEST_F(NotaFaturadaListaTest, SelectAllSelectsEveryRowAndStaysOnTheFirst)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    pedido(r, 1, 6);
    pedido(r, 1, 7);
    fatura(r);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // Starts at the other end, so that standing on row 1 afterwards is the work of the menu
        // entry and not of the opening.
        l.Q_Nota_Fiscal->last();
        l.SelecionarTodos1->trigger();
        EXPECT_EQ(l.DBGrid1->selectedCount(), 3);
        EXPECT_EQ(l.Q_Nota_Fiscal->recNo(), 1);
    });
}

// Types a stamp into the grid and posts the row twice: refused while it shares its stamp with a
// printed invoice, accepted after that stamp is changed. In between the row stays in edit, so
// nothing has to be typed again.
TEST_F(NotaFaturadaListaTest, StampTypedInTheGridIsSavedUnlessPrintedOnAnotherInvoice)
{
    // This parameter brings the stamp column into view; without it column 10 stays hidden.
    exec(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = %1").arg(n(m_empresa)));
    const double r = cenario->romaneio(m_empresa);
    const double pa = pedido(r, 1, 5), pb = pedido(r, 1, 6);
    fatura(r);
    // Both invoices start with the same selo_fiscal. Since the other one is set to printed next,
    // the first post is bound to clash.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET selo_fiscal = 'S-1' WHERE sequencial_romaneio = %1").arg(n(r)));
    situacao(nota(pb), "I");
    telaNoRomaneio(r);
    // Stamp number and departure time in one text, so a single comparison covers the new value and
    // the time that a save must not touch.
    const QString selo = QStringLiteral("SELECT concat(selo_fiscal_numero, '/', to_char(data_saida, 'YYYY-MM-DD HH24:MI'))"
                                        "  FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                             .arg(n(nota(pa)));
    const QString antes = scalar(selo);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_FALSE(l.DBGrid1->isColumnHidden(10));
        ASSERT_TRUE(vai(l, nota(pb)));
        // A printed invoice cannot be typed into, while one in state 'G' can.
        EXPECT_TRUE(l.DBGrid1->readOnly());
        ASSERT_TRUE(vai(l, nota(pa)));
        ASSERT_FALSE(l.DBGrid1->readOnly());
        QAbstractItemModel* m = l.DBGrid1->model();
        // recNo starts at 1 and the model's rows at 0.
        const int linha = l.Q_Nota_Fiscal->recNo() - 1;
        ASSERT_TRUE(m->setData(m->index(linha, 10), QStringLiteral("1234567")));

        // The same stamp is on the printed invoice: refused, the row stays in edit.
        dialogs.expectMessage(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! "
                                             "Informe o número correto! "),
                              ui::Ok, ui::MsgType::Information);
        // The refusal shows as a message and does not end up in erros, which is still empty at the
        // end. The failed post leaves the row open and the database as it was.
        ui::guard([&] { l.Q_Nota_Fiscal->post(); });
        EXPECT_EQ(l.Q_Nota_Fiscal->state(), db::DatasetState::Edit);
        EXPECT_EQ(scalar(selo), antes);

        // The clash is judged by SELO_FISCAL and not by the number typed into the grid: that
        // number is on no other invoice and is left alone here, yet the post now goes through.
        l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SELO_FISCAL")).setAsString(QStringLiteral("S-2"));
        ui::guard([&] { l.Q_Nota_Fiscal->post(); });
        EXPECT_FALSE(l.Q_Nota_Fiscal->updatesPending());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The stamp reached the database; the dates are kept as the day.
    EXPECT_EQ(scalar(selo), QStringLiteral("1234567/") + antes.section('/', 1));
}

// Changes the order of an existing invoice. An order of another load list is refused with a
// message, and one of the same load list is stored.
TEST_F(NotaFaturadaListaTest, AnOrderTypedForAnInvoiceMustBeOnTheLoadListBeingInvoiced)
{
    const double r = cenario->romaneio(m_empresa);
    const double pa = pedido(r, 1, 5), pb = pedido(r, 1, 6);
    const double outro = cenario->romaneio(m_empresa);
    const double fora = pedido(outro, 1, 7);
    fatura(r);
    telaNoRomaneio(r);
    const double alvo = nota(pa);
    // Reads the stored order from the table, because the open row shows the typed value even when
    // the post was refused.
    const QString gravado =
        QStringLiteral("SELECT sequencial_pedido FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(n(alvo));
    struct Caso {
        const char* caso;
        double pedido;
        bool aceito;
    };
    // The refused case comes first, while the invoice still holds its own order; the accepted one
    // then replaces that.
    const Caso casos[] = {
        {"an order of another load list", fora, false},
        {"another order of this load list", pb, true},
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, alvo));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            l.Q_Nota_Fiscal->edit();
            l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(c.pedido);
            if (!c.aceito)
                dialogs.expectMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"),
                                      ui::Ok, ui::MsgType::Information);
            // A refusal leaves the row in Edit with the old order in the table, while an accepted
            // value ends in Browse. The cancel after a refusal is needed so that the next case can
            // call edit on a clean row.
            ui::guard([&] { l.Q_Nota_Fiscal->post(); });
            EXPECT_EQ(l.Q_Nota_Fiscal->state(), c.aceito ? db::DatasetState::Browse : db::DatasetState::Edit);
            EXPECT_EQ(scalar(gravado), n(c.aceito ? c.pedido : pa));
            if (!c.aceito)
                l.Q_Nota_Fiscal->cancel();
        }
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A load list without invoices has to open with zeros and not fail on the empty query.
TEST_F(NotaFaturadaListaTest, AnUninvoicedLoadListShowsNothingToPrint)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_TRUE(l.Q_Nota_Fiscal->isEmpty());
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("0"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("0,00"));
        EXPECT_FALSE(l.b_imprime_nota->isEnabled());
        // Nothing selected to release.
        dialogs.expectMessage(kSelecione);
        // Calls the handler itself rather than clicking, so the check for an empty selection runs
        // whatever the button's own state is.
        l.SpeedButton1Click(l.SpeedButton1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Tests only where each button leads. The buttons are enabled by hand for that, since their rules
// are the matter of another test.
TEST_F(NotaFaturadaListaTest, EachButtonReachesItsFunctionOrSaysItIsNotAvailableYet)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    fatura(r);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // "Alterar Obs" opens the observation dialog.
        dialogs.expectModal([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_AtualizaObservacaoNota*>(w));
            return 0;
        });
        l.SpeedButton2->setEnabled(true);
        l.SpeedButton2->click();
        // Checked after each click: a window that failed to open is then reported at its own
        // button, and its script entry is not used up by the next one.
        EXPECT_EQ(dialogs.remaining(), 0);
        // "&Boleto" opens the boleto print screen; "&Duplicata" with nothing
        // chosen asks for a choice.
        dialogs.expectModal([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Nota_Faturada_Detalhe_Impressao*>(w));
            return 0;
        });
        l.b_imprime_boleto->setEnabled(true);
        l.b_imprime_boleto->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // Makes sure that no row is selected, which is the case the message speaks of.
        l.DBGrid1->clearSelectedRows();
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
        l.b_imprime_duplicata->setEnabled(true);
        l.b_imprime_duplicata->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // The volumes open on the list's own row, in edit.
        dialogs.expectModal([&l](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Nota_Faturada_Volumes*>(w));
            // Looked at while the window is open, because the state of the row can change again
            // when it closes.
            EXPECT_EQ(l.Q_Nota_Fiscal->state(), db::DatasetState::Edit);
            return 0;
        });
        l.b_volumes->setEnabled(true);
        l.b_volumes->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // Adding and modifying open the invoice detail form: on a new row
        // while adding, on the current one while modifying.
        for (ui::SpeedButton* b : {l.b_Adiciona, l.b_modifica}) {
            SCOPED_TRACE(b->objectName().toStdString());
            // Tells the two passes apart: adding expects state Insert with novo_registro at 1,
            // modifying expects Edit with 0.
            const bool novo = b == l.b_Adiciona;
            dialogs.expectModal([&l, novo](QWidget* w) {
                EXPECT_TRUE(qobject_cast<TF_Faturamento_Nota_Saida*>(w));
                EXPECT_EQ(l.Q_Nota_Fiscal->state(), novo ? db::DatasetState::Insert : db::DatasetState::Edit);
                EXPECT_EQ(l.novo_registro, novo ? 1 : 0);
                return 0;
            });
            b->setEnabled(true);
            b->click();
            EXPECT_EQ(dialogs.remaining(), 0);
            // The scripted window closes without going through the form's own ending, so the flag
            // is put back by hand before the pass that expects 0.
            l.novo_registro = 0;
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    });
}

// Follows the caption of the freight button from "Gerar CTRC" to "CTRC" while bills are inserted
// from outside. The caption also tells which screen a click opens.
TEST_F(NotaFaturadaListaTest, FreightBillsCheckTheSelectionAndTheCaptionFollowsTheDatabase)
{
    configura(QStringLiteral("exportacao_frete = 1"));
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6), p3 = pedido(r, 1, 7);
    fatura(r);
    situacao(nota(p3), "C");
    telaNoRomaneio(r);
    // Inserts the barest possible bill and uses the invoice's key as the bill's own key, which is
    // unique as long as an invoice gets one bill.
    const auto frete = [this](double nota) {
        exec(QStringLiteral("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) VALUES (%1, %1)")
                 .arg(n(nota)));
    };
    // "Gerar CTRC" opens the generation screen, "CTRC" the options.
    const auto abre = [](test::ScriptedDialogs& d, bool gera) {
        // Scripts the next window only; the click still has to follow. gera tells which of the two
        // screens is expected.
        d.expectModal([gera](QWidget* w) {
            if (gera)
                EXPECT_TRUE(qobject_cast<TF_GerarFrete*>(w)) << w->metaObject()->className();
            else
                EXPECT_TRUE(qobject_cast<TF_Nota_Faturada_CTRC*>(w)) << w->metaObject()->className();
            return 0;
        });
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, nota(p1)));
        EXPECT_FALSE(l.b_Exportacao_Frete->isHidden());
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
        // Nothing chosen: the selection message, no freight screen.
        dialogs.expectMessage(kSelecione);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // One selected row is enough to get past the message.
        l.DBGrid1->setCurrentRowSelected(true);
        abre(dialogs, true);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // One valid invoice left without a freight bill keeps "Gerar CTRC";
        // the cancelled one does not count.
        frete(nota(p1));
        abre(dialogs, true);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
        frete(nota(p2));
        // Both valid invoices have a bill by now, yet the click still opens the generation screen,
        // because the caption was last read before the second bill came in. It is read again when
        // that screen closes, and only the click after that leads to the options.
        abre(dialogs, true);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("CTRC"));
        abre(dialogs, false);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // A cancelled invoice disables the button: a click does nothing.
        ASSERT_TRUE(vai(l, nota(p3)));
        EXPECT_FALSE(l.b_Exportacao_Frete->isEnabled());
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}


// ---- Freight bills and observations of the chosen invoices ----

using namespace Qt::Literals::StringLiterals;

// A CNPJ with its check digits, from its first twelve digits.
QString cnpj(const QString& base)
{
    // Appends the two check digits, one per round. For 338451720001 the first weighted sum is 175,
    // 175 % 11 = 10, digit 1; the second is 171, 171 % 11 = 6, digit 5. base has to be twelve
    // digits, since each weight reads one position.
    QString c = base;
    // The second round has thirteen weights because it also covers the digit appended by the
    // first, so the order of the two lists matters.
    for (const auto& pesos : {std::vector<int>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                              std::vector<int>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}}) {
        int soma = 0;
        for (size_t i = 0; i < pesos.size(); ++i)
            soma += c.at(int(i)).digitValue() * pesos[i];
        // Remainders 0 and 1 would give 11 and 10, which are not single digits; both become 0.
        const int r = soma % 11;
        c += QString::number(r < 2 ? 0 : 11 - r);
    }
    return c;
}

// Builds on the list fixture and adds what a freight bill needs, along with helpers that act like
// a user. Tests of the base fixture are not run again for this class, as they are registered under
// the other name.
class FreteNotaFaturadaTest : public NotaFaturadaListaTest {
protected:
    // The company's sender entity (its CNPJ), a customer entity in SP for the
    // invoices, the MS to SP CFOP, a price, a cargo nature, a subcontracting
    // carrier and the load list's vehicle; CT-e on, so that the detail runs
    // every check.
    void SetUp() override
    {
        // Has to come first: the company number it sets goes into nearly all the rows below.
        NotaFaturadaListaTest::SetUp();
        configura(QStringLiteral("exportacao_frete = 1"));
        // Four fixed digits, the company padded to four and "0001" make the twelve digits that
        // cnpj expects: company 401 gives 447104010001. Each test thus has a number of its own.
        const QString doc = cnpj(QStringLiteral("4471") + QStringLiteral("%1").arg(int(m_empresa), 4, 10, QLatin1Char('0')) +
                                 QStringLiteral("0001"));
        // The same number goes to the company here and to the sender entity below. The generation
        // screen is expected to offer that entity as the sender.
        exec(QStringLiteral("UPDATE korva_fis.empresa SET cgc = '%1' WHERE codigo_empresa = %2").arg(doc, n(m_empresa)));
        // Cities, postal code, operation and tax rows have fixed keys and are shared between
        // tests, so ON CONFLICT lets a later SetUp pass over rows that are already there.
        exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (5003702, 'DOURADOS', 'MS'),"
             " (3550308, 'SAO PAULO', 'SP') ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79804970', 5003702) ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao) VALUES (6353, 'S')"
             " ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao)"
             " VALUES ('MS', 'SP', 6353) ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao)"
             " VALUES ('00', 'TRIBUTADA INTEGRALMENTE', 0) ON CONFLICT DO NOTHING"_s);
        remetente = cenario->novaChave();
        destinatario = cenario->novaChave();
        exec(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES"
                            " (%1, 'FRIGORIFICO %3', '%4', 'MS', 1), (%2, 'DISTRIBUIDORA %3', '33845172000115', 'SP', 1)")
                 .arg(n(remetente), n(destinatario), n(m_empresa), doc));
        // This customer row gives the sender entity the city 5003702, which the generated bill
        // carries as the place of collection.
        exec(QStringLiteral("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cep,"
                            " codigo_cidade, uf) VALUES (%1, %2, 'FRIGORIFICO', '79804970', 5003702, 'MS')")
                 .arg(n(cenario->novaChave()), n(remetente)));
        fornecedor = cenario->novaChave();
        exec(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social)"
                            " VALUES (%1, %2, 'FROTA')")
                 .arg(n(fornecedor), n(remetente)));
        // The company's own freight settings. 'CARGA PROPRIA.' is the standard text that the
        // observation button brings into the memo.
        exec(QStringLiteral("UPDATE korva_ven.parametros SET fornecedor_frete = %1, utiliza_cte = 1,"
                            " identificacao_ambiente_cte = 2, controla_ctrc_empresa = 1,"
                            " observacao_ctrc = 'CARGA PROPRIA.' WHERE codigo_empresa = %2")
                 .arg(n(fornecedor), n(m_empresa)));
        preco = cenario->novaChave();
        // 85.30 is the price for a ton and 42.50 the toll; both return in the expected totals of a
        // generated bill.
        exec(QStringLiteral("INSERT INTO korva_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade,"
                            " tipo_frete, valor_frete, valor_pedagio) VALUES (%1, %2, 'DOURADOS - SAO PAULO', 1,"
                            " 85.30, 42.50)")
                 .arg(n(preco), n(m_empresa)));
        natureza = cenario->novaChave();
        exec(QStringLiteral("INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao)"
                            " VALUES (%1, 'CARNE BOVINA RESFRIADA', 'A')")
                 .arg(n(natureza)));
        transportadora = cenario->novaChave();
        // Two carriers, one that accepts the subcontracting text and one that does not. The second
        // has the first one's key plus 0.5 and is reached through that sum, without a field of its
        // own.
        exec(QStringLiteral("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social,"
                            " aceita_obs_subcontrato) VALUES (%1, 'TRANSPORTES RAPIDO', 1), (%2, 'TRANSPORTES LENTO', 0)")
                 .arg(n(transportadora), n(transportadora + 0.5)));
        veiculo = cenario->novaChave();
        exec(QStringLiteral("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa,"
                            " numero_placa, uf_placa, rntrc) VALUES (%1, 'CAMINHAO', 'RVA2E47', 'RVA2E47', 'MS',"
                            " '045871236')")
                 .arg(n(veiculo)));
    }

    // A load list of three invoiced orders (their customer in SP); the third
    // returned.
    double romaneioFaturado(const QString& frete = QStringLiteral("C"))
    {
        // Vehicle, plate and make go onto the load list itself, and the transport text and the
        // bill repeat them.
        const double r = cenario->romaneio(m_empresa, {},
                                           {{QStringLiteral("frete"), frete},
                                            {QStringLiteral("codigo_veiculo"), veiculo},
                                            {QStringLiteral("placa_veiculo"), QStringLiteral("RVA2E47")},
                                            {QStringLiteral("uf_placa"), QStringLiteral("MS")},
                                            {QStringLiteral("marca_veiculo"), QStringLiteral("SCANIA")}});
        // Replaces the orders of an earlier call: after two calls, pedidos holds those of the
        // second load list only. The two valid orders have 10 + 20 = 30 units.
        pedidos = {pedido(r, 10, 5), pedido(r, 20, 6), pedido(r, 5, 7)};
        fatura(r);
        situacao(nota(pedidos[2]), "R");
        // Runs after the invoicing because it finds the customers through the invoices. It moves
        // them to the entity and city in SP.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET id_entidade = %1, codigo_cidade = 3550308, uf = 'SP'"
                            " WHERE codigo_cliente IN (SELECT codigo_cliente FROM korva_mat.nota_saida"
                            " WHERE sequencial_romaneio = %2)")
                 .arg(n(destinatario), n(r)));
        return r;
    }

    // Selects exactly these invoices, dropping what was selected before. The last one given ends
    // up as the current row, so the order of the list matters to callers that check the focused
    // invoice.
    static void escolhe(TF_Nota_Faturada& l, std::initializer_list<double> notas)
    {
        l.DBGrid1->clearSelectedRows();
        for (double x : notas) {
            ASSERT_TRUE(vai(l, x)) << x;
            l.DBGrid1->setCurrentRowSelected(true);
        }
    }

    // Types like a user: click for the focus, then keys. In a line edit the old text is selected
    // first and so replaced; a memo is not a line edit and keeps its text, so callers clear it
    // when they want the new text alone.
    static void digita(QWidget* e, const QString& texto)
    {
        ASSERT_TRUE(e->isVisible() && e->isEnabled()) << e->objectName().toStdString();
        test::UiDriver::click(e);
        if (auto* l = qobject_cast<QLineEdit*>(e))
            l->selectAll();
        test::UiDriver::type(texto, e);
    }

    // Clicks with the mouse and insists that the button can be reached. The plain click() of Qt
    // does nothing on a disabled button, and a test could pass over that unnoticed.
    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    // The bill's stored row without the stamps a save writes.
    QString fretes(double romaneio)
    {
        // Puts whole rows into one text, ordered by bill number, so that two readings can be
        // compared for any change. The two audit columns are taken out because a save rewrites
        // them. Without bills the aggregate is NULL, and the result is an empty text.
        return scalar(QStringLiteral("SELECT string_agg((to_jsonb(f) - 'alterado' - 'usuario_alteracao')::text, '|'"
                                     " ORDER BY f.numero_ctrc) FROM korva_pec.frete_ctrc f JOIN korva_mat.nota_saida n"
                                     " ON n.sequencial_nota_saida = f.sequencial_nota_saida"
                                     " WHERE n.sequencial_romaneio = %1")
                          .arg(n(romaneio)));
    }

    // Keys of the rows made in SetUp, drawn anew for each test.
    double remetente = 0, destinatario = 0, fornecedor = 0, preco = 0, natureza = 0, transportadora = 0, veiculo = 0;
    // The orders of the latest romaneioFaturado call: the third one's invoice is the returned one.
    std::vector<double> pedidos;
};

// Goes through four windows deep: invoice list, generation, bill list and bill detail. Each
// callback scripts the next window before the click that opens it.
TEST_F(FreteNotaFaturadaTest, GerarCTRCMakesOneBillPerChosenInvoiceThatTheListShowsAndTheDetailSavesUnchanged)
{
    const double r = romaneioFaturado();
    const double n1 = nota(pedidos[0]), n2 = nota(pedidos[1]);
    const double peso = scalar(QStringLiteral("SELECT sum(peso) FROM korva_ven.item_saida_produto"
                                              " WHERE sequencial_nota_saida IN (%1, %2)")
                                   .arg(n(n1), n(n2)))
                            .toDouble();
    // A weight of 0 would make the comparisons with the screen pass without meaning.
    ASSERT_GT(peso, 0);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        escolhe(l, {n1, n2});
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarFrete*>(w);
            EXPECT_TRUE(g);
            if (!g)
                return 0;
            // The sender is the company's own entity, locked; the freight is
            // to pay (not the issuer's); the weights are the invoices'.
            EXPECT_EQ(g->NumEdit1->Value(), remetente);
            EXPECT_FALSE(g->NumEdit1->isEnabled());
            EXPECT_FALSE(g->b_remetente->isEnabled());
            EXPECT_EQ(g->L_UF->text(), QStringLiteral("MS"));
            EXPECT_EQ(g->AdrockRadioGroup1->itemIndex(), 1);
            EXPECT_TRUE(g->GB_Manual->isVisible());
            EXPECT_FALSE(g->GB_Automatico->isVisible());
            EXPECT_DOUBLE_EQ(g->NumEdit4->Value(), peso);
            EXPECT_DOUBLE_EQ(g->NumEdit5->Value(), peso);
            EXPECT_DOUBLE_EQ(g->NumEdit7->Value(), 30);
            // Each label is read only after the focus has moved on from its field, so the fields
            // are filled one after another and the checks lag behind.
            digita(g->NumEdit2, n(preco));
            digita(g->NumEdit3, n(natureza));
            EXPECT_EQ(g->L_Preco->text(), QStringLiteral("DOURADOS - SAO PAULO"));
            EXPECT_EQ(g->L_TipoFrete->text(), QStringLiteral("CARNE"));
            EXPECT_DOUBLE_EQ(g->NumEdit6->Value(), 85.30);
            digita(g->Edit1, n(transportadora));
            digita(g->Memo1, QStringLiteral("Carga refrigerada."));
            EXPECT_EQ(g->L_Natureza->text(), QStringLiteral("CARNE BOVINA RESFRIADA"));
            EXPECT_EQ(g->L_Transportadora->text(), QStringLiteral("TRANSPORTES RAPIDO"));
            // The transport text follows the memo's without a blank.
            clica(g->b_obs_transporte);
            EXPECT_EQ(g->Memo1->toPlainText(),
                      QStringLiteral("Carga refrigerada.TRANSPORTE SUBCONTRATADO COM TRANSPORTES RAPIDO, PROPRIETARIA"
                                     " DO VEICULO MARCA SCANIA, PLACA RVA2E47, UF MS"));
            // After the generation the bill list opens on today's pending
            // bills of the company: the two new ones; the detail saves the
            // first with every check and changes nothing.
            dialogs.expectModal([&](QWidget* w2) {
                // Opens from inside the click on the generation screen's button, while that screen
                // is still on the stack.
                auto* lista = qobject_cast<TF_Fretes_CTRC*>(w2);
                EXPECT_TRUE(lista);
                if (!lista)
                    return 0;
                EXPECT_EQ(lista->Q_Fretes->recordCount(), 2);
                // Taken before the detail opens, to prove that saving an untouched bill changes
                // nothing but the audit columns.
                const QString antes = fretes(r);
                dialogs.expectModal([&](QWidget* w3) {
                    auto* d = qobject_cast<TF_Fretes_CTRC_Detalhe*>(w3);
                    EXPECT_TRUE(d);
                    if (d)
                        clica(d->B_Grava);
                    return 0;
                });
                clica(lista->B_Altera);
                EXPECT_EQ(dialogs.remaining(), 0);
                EXPECT_EQ(fretes(r), antes);
                return 0;
            });
            clica(g->SpeedButton1);
            return 0;
        });
        clica(l.b_Exportacao_Frete);
        EXPECT_EQ(dialogs.remaining(), 0);
        // The returned invoice does not count: every valid one has its bill.
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("CTRC"));
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // Numbered 1 and 2 of the company; the invoice's share of the weight at
    // 85.30 a ton with the toll; the customer in SP; the carried invoice.
    const double p1 = scalar(QStringLiteral("SELECT sum(peso) FROM korva_ven.item_saida_produto"
                                            " WHERE sequencial_nota_saida = %1")
                                 .arg(n(n1)))
                          .toDouble();
    // Weight in tons times the price, rounded to cents. With a weight of 100 this is 0.1 x 85.30 =
    // 8.53, and with the toll 51.03.
    const double sub1 = std::round(p1 / 1000 * 85.30 * 100) / 100;
    // The whole bill in one text, so a failure shows all values side by side. Comparisons inside
    // the SQL come out as t. The subtotal has two decimals and the total four, and the observation
    // is stored in capitals although it was typed in mixed case.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT string_agg(concat_ws(';', f.numero_ctrc, f.serie, f.situacao, f.quempaga, f.id_entidade_remetente,"
                  " f.id_entidade_destinatario, f.id_cidade_coleta, f.id_cidade_entrega, f.codigo_natureza_operacao,"
                  " f.transportadora, f.codigo_veiculo, f.placa, f.marca_veiculo, f.id_natureza_carga, f.id_preco_frete,"
                  " f.peso_frete, f.valor_subtotal, f.valor_pedagio, f.valor_total, f.modelo_nf_transportada,"
                  " f.notas_manifesto = f.nota_saida_transportada::text, n.modelo_nf, n.numero_documento = f.nota_saida_transportada,"
                  " f.observacao), '|' ORDER BY f.numero_ctrc)"
                  "  FROM korva_pec.frete_ctrc f JOIN korva_pec.frete_ctrc_nota n ON n.id_frete_ctrc = f.id_frete_ctrc"
                  " WHERE f.sequencial_nota_saida = %1")
                  .arg(n(n1))),
              QStringLiteral("1;U;P;1;%1;%2;5003702;3550308;6353;%3;%4;RVA2E47;SCANIA;%5;%6;%7;%8;42.50;%9;1A;t;1A;t;"
                             "CARGA REFRIGERADA.TRANSPORTE SUBCONTRATADO COM TRANSPORTES RAPIDO, PROPRIETARIA DO VEICULO"
                             " MARCA SCANIA, PLACA RVA2E47, UF MS")
                  .arg(n(remetente), n(destinatario), n(transportadora), n(veiculo), n(natureza), n(preco))
                  .arg(QString::number(p1, 'f', 3), QString::number(sub1, 'f', 2), QString::number(sub1 + 42.50, 'f', 4)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT numero_ctrc FROM korva_pec.frete_ctrc WHERE sequencial_nota_saida = %1")
                         .arg(n(n2))),
              QStringLiteral("2"));
}

// Two failures in a row on one open screen: first a carrier that is no number, then a refusal by
// the database routine. Neither may leave a bill, not even for the first invoice.
TEST_F(FreteNotaFaturadaTest, ARefusedGenerationWritesNoBillAndABadCarrierStopsBeforeTheDatabase)
{
    const double r = romaneioFaturado();
    const double n1 = nota(pedidos[0]), n2 = nota(pedidos[1]);
    // The second invoice's customer has no city: the routine refuses.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET codigo_cidade = NULL WHERE codigo_cliente ="
                        " (SELECT codigo_cliente FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1)")
             .arg(n(n2)));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_cliente = %1 WHERE sequencial_nota_saida = %2")
             .arg(n(cenario->cliente()), n(n2)));
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        escolhe(l, {n1, n2});
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarFrete*>(w);
            EXPECT_TRUE(g);
            if (!g)
                return 0;
            digita(g->NumEdit2, n(preco));
            digita(g->NumEdit3, n(natureza));
            // An empty carrier: the number conversion's error, key 1 filled.
            digita(g->Edit1, QString());
            // The conversion fails before the routine is called, so this is the only error and its
            // text is known in full.
            clica(g->SpeedButton1);
            EXPECT_EQ(erros, QStringList{QStringLiteral("'' não é um valor numérico válido.")});
            // The chosen invoices were already stored under key 1 when the conversion failed,
            // which shows the order of the steps. The numbers are sorted by the query, so the
            // expected pair is sorted as well.
            EXPECT_EQ(scalar(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in"
                             " WHERE chave = 1"_s),
                      QStringLiteral("%1,%2").arg(n(std::min(n1, n2)), n(std::max(n1, n2))));
            // Emptied so that the next check counts only the second failure.
            erros.clear();
            digita(g->Edit1, n(transportadora));
            clica(g->SpeedButton1);
            // The routine's refusal gives one error and the screen stays open, with the input
            // still there to be corrected.
            EXPECT_EQ(erros.size(), 1);
            EXPECT_TRUE(g->isVisible());
            erros.clear();
            return 0;
        });
        clica(l.b_Exportacao_Frete);
        EXPECT_EQ(dialogs.remaining(), 0);
        // No bill came about, so the caption must not change.
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // Empty means no bill on any invoice of the load list: the good invoice was not billed on its
    // own.
    EXPECT_EQ(fretes(r), QString());
}

// Follows the weight through each way a tare can be found, first for one order and then for both.
TEST_F(FreteNotaFaturadaTest, AutomaticFreightWeighsTheOrdersWithTheirTares)
{
    // Four lines: batches with an entry batch's tare, with the unit tare
    // (entry tare 0), a line without batches (unit tare per unit) and a
    // "CCO" product (no tare).
    exec(QStringLiteral("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = %1")
             .arg(n(m_empresa)));
    const double r = cenario->romaneio(m_empresa, {}, {{QStringLiteral("frete"), QStringLiteral("E")},
                                                       {QStringLiteral("sequencial_transportadora"), transportadora}});
    // The freight value sits on the orders: 300 for the first alone, 300 + 120 = 420 for both.
    const double p1 = cenario->pedido(m_empresa, r, m_categoria, {}, {{QStringLiteral("valor_frete"), 300}});
    const double p2 = cenario->pedido(m_empresa, r, m_categoria, {}, {{QStringLiteral("valor_frete"), 120}});
    const double embalagem = cenario->novaChave();
    exec(QStringLiteral("INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (%1, 'CAIXA', 0.5)")
             .arg(n(embalagem)));
    // One order line with its batches. An entry tare of 0 stands for "none recorded", and the unit
    // tare takes its place.
    struct Linha {
        double pedido, quantidade, peso;
        const char* classificacao;
        std::vector<std::pair<double, double>> lotes; // peso, tara do lote de entrada
    };
    // Expected weights: 20 + 3 = 23, 19 + 1 = 20 and 80 + 4 = 84 make 127 for the first order. The
    // second adds its 30 and leaves out the batch's tare of 5.
    const std::vector<Linha> linhas = {
        {p1, 2, 40, "PA", {{20, 3}, {19, 0}}}, // 20 + 3, 19 + unit tare
        {p1, 4, 80, "PA", {}},                  // 80 + 4 x unit tare
        {p2, 3, 30, "CCO", {{30, 5}}},          // no tare
    };
    // Unit tare: 0.1 x 2 + 0.5 + 0.3 = 1.0.
    for (const Linha& x : linhas) {
        // The key returned for the item is also used as the product's key, so each line gets a
        // product with its own classification.
        const double item = cenario->item(x.pedido, x.quantidade, 10, x.peso);
        exec(QStringLiteral("INSERT INTO korva_ven.produto (sequencial_produto, descricao, tipo_classificacao,"
                            " embalagem_individual, quantidade_embalagem, id_embalagem, tara_producao)"
                            " VALUES (%1, 'PRODUTO', '%2', 0.1, 2, %3, 0.3)")
                 .arg(n(item), QLatin1String(x.classificacao), n(embalagem)));
        for (const auto& [pesoLote, tara] : x.lotes) {
            // The batch number is what links the order's batch to the entry batch holding the
            // tare, so both rows have to use the same text.
            const QString numero = QStringLiteral("L%1").arg(n(cenario->novaChave()));
            cenario->lote(item, numero, 1, pesoLote);
            exec(QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, tara_total)"
                                " VALUES (%1, '%2', %3)")
                     .arg(n(cenario->novaChave()), numero, n(tara)));
        }
    }
    fatura(r);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // Only the first order's invoice: its weights alone.
        escolhe(l, {nota(p1)});
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarFrete*>(w);
            EXPECT_TRUE(g);
            if (!g)
                return 0;
            EXPECT_FALSE(g->GB_Manual->isVisible());
            EXPECT_TRUE(g->GB_Automatico->isVisible());
            EXPECT_EQ(g->cxRadioGroup1->itemIndex(), 0);
            EXPECT_EQ(g->AdrockRadioGroup1->itemIndex(), 0);
            // 23 + 20 + 84 = 127. Compared with a tolerance because the tares are sums of decimal
            // fractions.
            EXPECT_NEAR(g->NumEdit4->Value(), 20 + 3 + 19 + 1 + 80 + 4 * 1.0, 1e-9);
            EXPECT_NEAR(g->NumEdit5->Value(), g->NumEdit4->Value(), 1e-9);
            // The freight comes from the order and the carrier from the load list, without
            // anything being typed.
            EXPECT_DOUBLE_EQ(g->NumEdit6->Value(), 300);
            EXPECT_EQ(g->Edit1->text(), n(transportadora));
            EXPECT_EQ(g->L_Transportadora->text(), QStringLiteral("TRANSPORTES RAPIDO"));
            return 0;
        });
        clica(l.b_Exportacao_Frete);
        // Both orders: the CCO one adds its batch's weight only, and its freight.
        escolhe(l, {nota(p1), nota(p2)});
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarFrete*>(w);
            // The kind of window was already checked on the first opening; here the test only
            // avoids a null pointer.
            if (g) {
                EXPECT_NEAR(g->NumEdit4->Value(), 127 + 30, 1e-9);
                EXPECT_DOUBLE_EQ(g->NumEdit6->Value(), 420);
            }
            return 0;
        });
        clica(l.b_Exportacao_Frete);
        EXPECT_EQ(dialogs.remaining(), 0);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Walks through the refusals of the generation screen one after another, checking that a refused
// button leaves the memo as it was.
TEST_F(FreteNotaFaturadaTest, TheTransportTextNeedsACarrierThatAcceptsItAndTheStandardTextNeedsOne)
{
    const double r = romaneioFaturado();
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        escolhe(l, {nota(pedidos[0])});
        dialogs.expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_GerarFrete*>(w);
            EXPECT_TRUE(g);
            if (!g)
                return 0;
            dialogs.expectMessage(QStringLiteral("Informe a Transportadora!"), ui::Ok, ui::MsgType::Warning);
            clica(g->b_obs_transporte);
            // After the message the focus has to stand on the field that is missing.
            EXPECT_EQ(g->focusWidget(), g->Edit1);
            // The carrier that does not accept the subcontracting text.
            digita(g->Edit1, n(transportadora + 0.5));
            dialogs.expectMessage(QStringLiteral("Observação não permitida para esta Transportadora! "), ui::Ok,
                                  ui::MsgType::Information);
            clica(g->b_obs_transporte);
            EXPECT_TRUE(g->Memo1->toPlainText().isEmpty());
            // The standard text does not depend on the carrier: it is taken although the same
            // carrier has just been refused.
            clica(g->b_obs_padrao);
            EXPECT_EQ(g->Memo1->toPlainText(), QStringLiteral("CARGA PROPRIA."));
            // Removed while the screen is open. The message that follows shows that the text is
            // read at the click and not kept from the opening.
            exec(QStringLiteral("UPDATE korva_ven.parametros SET observacao_ctrc = NULL WHERE codigo_empresa = %1")
                     .arg(n(m_empresa)));
            dialogs.expectMessage(QStringLiteral("Observação não cadastrada"), ui::Ok, ui::MsgType::Error);
            clica(g->b_obs_padrao);
            EXPECT_EQ(g->Memo1->toPlainText(), QStringLiteral("CARGA PROPRIA."));
            // An unknown price is refused and focused again.
            dialogs.expectMessage(QStringLiteral("Código preço frete inválido!"), ui::Ok, ui::MsgType::Error);
            // The message is scripted before the typing, since it comes up while the test is still
            // moving between the fields. The focus has to end on the price although the cargo
            // nature was clicked last.
            digita(g->NumEdit2, QStringLiteral("999"));
            digita(g->NumEdit3, n(natureza));
            EXPECT_EQ(g->focusWidget(), g->NumEdit2);
            return 0;
        });
        clica(l.b_Exportacao_Frete);
        EXPECT_EQ(dialogs.remaining(), 0);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Two load lists have bills and a third loses its only one. Opening the bills from one load list
// must not show those of another, nor fall back to a wider list when there are none.
TEST_F(FreteNotaFaturadaTest, EditarCTRCShowsOnlyTheLoadListsBillsOrNone)
{
    const double r = romaneioFaturado();
    const double outro = romaneioFaturado();
    // One bill on each load list, generated by the routine as the screen calls it.
    for (double x : {r, outro}) {
        // The routine takes its invoices from the numbers under key 1, so those of the previous
        // pass have to go first.
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 1"_s);
        // Takes all three invoices, the returned one too. The count of 2 expected below means that
        // no bill is listed for that one.
        exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) SELECT 1, sequencial_nota_saida"
                            " FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1").arg(n(x)));
        exec(QStringLiteral("SELECT korva_pec.pkg_frete_ctrc__gerar_frete(%1, %2, %3, %4, 0, 'X', %5, 0, 85.30, 0, 1)")
                 .arg(n(x), n(remetente), n(preco), n(natureza), n(transportadora)));
    }
    // A load list whose one bill another user deletes after the caption was
    // read: the options still open, the list shows no bill.
    const double vazio = cenario->romaneio(m_empresa);
    const double p = pedido(vazio, 1, 5);
    fatura(vazio);
    exec(QStringLiteral("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida)"
                        " VALUES (%1, %2, %3)")
             .arg(n(cenario->novaChave()), n(m_empresa), n(nota(p))));
    telaNoRomaneio(r);
    // Load list and number of bills expected in its list.
    for (const auto& caso : {std::pair{r, 2}, std::pair{vazio, 0}}) {
        const double romaneio = caso.first;
        const int esperados = caso.second;
        SCOPED_TRACE(romaneio);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        test::ScriptedDialogs dialogs;
        detalhes(dialogs, [&](TF_Nota_Faturada& l) {
            l.DBGrid1->clearSelectedRows();
            ASSERT_TRUE(l.Q_Nota_Fiscal->recordCount() > 0);
            l.DBGrid1->setCurrentRowSelected(true);
            // The caption was set when the list opened, while the bill was still there. The delete
            // that follows does not change it, so the click still leads to the options.
            EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("CTRC"));
            if (romaneio == vazio)
                exec(QStringLiteral("DELETE FROM korva_pec.frete_ctrc WHERE sequencial_nota_saida = %1").arg(n(nota(p))));
            dialogs.expectModal([&](QWidget* w) {
                auto* o = qobject_cast<TF_Nota_Faturada_CTRC*>(w);
                EXPECT_TRUE(o);
                if (!o)
                    return 0;
                // The first option is preset, so the test can confirm straight away.
                EXPECT_EQ(o->RadioGroup1->itemIndex(), 0);
                dialogs.expectModal([&](QWidget* w2) {
                    auto* lista = qobject_cast<TF_Fretes_CTRC*>(w2);
                    EXPECT_TRUE(lista);
                    if (!lista)
                        return 0;
                    // Cancelled bills are included, so the filter on the load list alone decides
                    // what is shown.
                    EXPECT_TRUE(lista->CheckBox_Cancelados->isChecked());
                    EXPECT_EQ(lista->Q_Fretes->recordCount(), esperados);
                    for (int k = 0; k < lista->Q_Fretes->recordCount(); ++k)
                        EXPECT_EQ(lista->Q_Fretes->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(k).toDouble(),
                                  romaneio);
                    // Without a bill there is no company to take over, and the list reports 0.
                    EXPECT_EQ(lista->Empresa(), esperados ? m_empresa : 0);
                    return 0;
                });
                clica(o->SpeedButton2);
                return 0;
            });
            clica(l.b_Exportacao_Frete);
            EXPECT_EQ(dialogs.remaining(), 0);
        });
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Runs both modes over the same two invoices, with the second one either generated or printed. A
// printed invoice keeps its text in both modes.
TEST_F(FreteNotaFaturadaTest, AlterarObsReplacesOrAppendsToTheStoredTextOfGeneratedInvoicesOnly)
{
    const double r = romaneioFaturado();
    const double n1 = nota(pedidos[0]), n2 = nota(pedidos[1]);
    // NULL is shown as '<nulo>', so an invoice that was left alone can be told from one that was
    // given an empty text.
    const auto obs = [this](double x) {
        return scalar(QStringLiteral("SELECT coalesce(observacoes_corpo, '<nulo>') FROM korva_mat.nota_saida"
                                     " WHERE sequencial_nota_saida = %1")
                          .arg(n(x)));
    };
    struct Caso {
        const char* nome;
        int opcao;              // 0 Sobrepor, 1 Acrescentar
        const char* situacao2;  // the second invoice's state
        QVariant antes1;        // stored text of the first
        const char* esperado1;
        const char* esperado2;
    };
    // Appending puts a blank before the new text even when there was none: "ANTIGA" becomes
    // "ANTIGA NOVA", and NULL becomes " NOVA" with the blank in front.
    const Caso casos[] = {
        {"sobrepor", 0, "G", QStringLiteral("ANTIGA"), "NOVA", "NOVA"},
        {"sobrepor sem texto", 0, "G", QVariant(), "NOVA", "NOVA"},
        {"acrescentar", 1, "G", QStringLiteral("ANTIGA"), "ANTIGA NOVA", " NOVA"},
        {"acrescentar a impressa", 1, "I", QStringLiteral("ANTIGA"), "ANTIGA NOVA", "<nulo>"},
        {"sobrepor a impressa", 0, "I", QVariant(), "NOVA", "<nulo>"},
    };
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Both invoices go back to no text and state 'G', so a case does not inherit the
            // result of the one before.
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULL, situacao = 'G'"
                                " WHERE sequencial_nota_saida IN (%1, %2)").arg(n(n1), n(n2)));
            if (!c.antes1.isNull())
                exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = '%1'"
                                    " WHERE sequencial_nota_saida = %2")
                         .arg(c.antes1.toString(), n(n1)));
            situacao(n2, c.situacao2);
            // The rows were changed behind the list's back, and both the memo and the state check
            // need the new values.
            l.Ativa_Query(r);
            // The first invoice comes last so that it is the focused one, whose text the memo
            // shows.
            escolhe(l, {n2, n1});
            dialogs.expectModal([&](QWidget* w) {
                auto* o = qobject_cast<TF_AtualizaObservacaoNota*>(w);
                EXPECT_TRUE(o);
                if (!o)
                    return 0;
                // The memo starts with the focused invoice's text.
                EXPECT_EQ(o->Memo1->toPlainText(), c.antes1.toString());
                // digita does not replace the text of a memo, so the old one is cleared first.
                o->Memo1->clear();
                digita(o->Memo1, QStringLiteral("NOVA"));
                o->RadioGroup1->setItemIndex(c.opcao);
                clica(o->B_OK);
                return 0;
            });
            l.SpeedButton2->setEnabled(true);
            clica(l.SpeedButton2);
            EXPECT_EQ(dialogs.remaining(), 0);
            EXPECT_EQ(obs(n1), QString::fromLatin1(c.esperado1));
            EXPECT_EQ(obs(n2), QString::fromLatin1(c.esperado2));
        }
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Replacing starts from the focused invoice's text: when another workstation
// changed that text after the list read it, nothing is replaced.
TEST_F(FreteNotaFaturadaTest, ReplacingTheShownTextOverAnotherUsersChangeIsRefused)
{
    const double r = romaneioFaturado();
    const double n1 = nota(pedidos[0]), n2 = nota(pedidos[1]);
    const auto obs = [this](double x) {
        return scalar(QStringLiteral("SELECT coalesce(observacoes_corpo, '<nulo>') FROM korva_mat.nota_saida"
                                     " WHERE sequencial_nota_saida = %1")
                          .arg(n(x)));
    };
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ANTIGA', situacao = 'G'"
                        " WHERE sequencial_nota_saida IN (%1, %2)").arg(n(n1), n(n2)));
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // The list reads 'ANTIGA' here; the other user's change comes after this point.
        l.Ativa_Query(r);
        escolhe(l, {n2, n1});
        // The focused invoice, which is the last one chosen. It is read from the list so that the
        // change hits the very row whose text is shown.
        const QString mostrada = l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asString();
        {
            // A connection of its own, closed at the end of the block, so that the change is in
            // place before the dialog opens.
            const test::ConnPtr outra = database().connect();
            test::runAsData(outra.get(), QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'DO OUTRO'"
                                                        " WHERE sequencial_nota_saida = %1")
                                             .arg(mostrada));
        }
        dialogs.expectModal([&](QWidget* w) {
            auto* o = qobject_cast<TF_AtualizaObservacaoNota*>(w);
            EXPECT_TRUE(o);
            if (!o)
                return 0;
            o->Memo1->clear();
            digita(o->Memo1, QStringLiteral("NOVA"));
            // Replace mode. It would wipe out a text that the user has not seen, which is why the
            // conflict has to be reported here.
            o->RadioGroup1->setItemIndex(0);
            clica(o->B_OK);
            return 0;
        });
        l.SpeedButton2->setEnabled(true);
        clica(l.SpeedButton2);
        EXPECT_EQ(dialogs.remaining(), 0);
    });
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().startsWith(
        QStringLiteral("O registro foi alterado por outro usuário depois que esta tela foi aberta.")))
        << erros.first().toStdString();
    // All or none: the other user's text kept, the other invoice unchanged.
    const QStringList textos{obs(n1), obs(n2)};
    EXPECT_TRUE(textos.contains(QStringLiteral("DO OUTRO"))) << textos.join(u',').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("ANTIGA"))) << textos.join(u',').toStdString();
}

// Appending differs from replacing: it builds on the text stored at that moment, so a change by
// someone else is kept and extended instead of refused.
TEST_F(FreteNotaFaturadaTest, ASecondAppendAndAnotherUsersChangeAreKeptAndAFailingUpdateChangesNone)
{
    const double r = romaneioFaturado();
    const double n1 = nota(pedidos[0]), n2 = nota(pedidos[1]);
    const auto obs = [this](double x) {
        return scalar(QStringLiteral("SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                          .arg(n(x)));
    };
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    // One append through the dialog. The memo is cleared first, so only texto is added and not a
    // second copy of the text shown. It works on the current selection, which the caller makes
    // beforehand.
    const auto acrescenta = [&](TF_Nota_Faturada& l, const QString& texto) {
        dialogs.expectModal([&, texto](QWidget* w) {
            auto* o = qobject_cast<TF_AtualizaObservacaoNota*>(w);
            EXPECT_TRUE(o);
            if (!o)
                return 0;
            o->Memo1->clear();
            digita(o->Memo1, texto);
            o->RadioGroup1->setItemIndex(1);
            clica(o->B_OK);
            return 0;
        });
        l.SpeedButton2->setEnabled(true);
        clica(l.SpeedButton2);
        EXPECT_EQ(dialogs.remaining(), 0);
    };
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        escolhe(l, {n1, n2});
        acrescenta(l, QStringLiteral("A"));
        // Another user's change between the two, on another connection.
        {
            // The list still holds the text as it was before this change.
            const test::ConnPtr outra = database().connect();
            test::runAsData(outra.get(), QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo ="
                                                        " observacoes_corpo || ' OUTRO' WHERE sequencial_nota_saida = %1")
                                             .arg(n(n2)));
        }
        // The selection is not made again, so it has to outlast the first append.
        acrescenta(l, QStringLiteral("B"));
        EXPECT_EQ(obs(n1), QStringLiteral(" A B"));
        // The middle word shows that the append worked on the stored text: from the list's copy
        // the result would have been " A B".
        EXPECT_EQ(obs(n2), QStringLiteral(" A OUTRO B"));
        // The third would pass the column's size on the second invoice:
        // neither changes.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = repeat('X', 1998)"
                            " WHERE sequencial_nota_saida = %1").arg(n(n2)));
        // A blank and "CCC" would bring the second invoice from 1998 to 2002 characters, which the
        // column does not take.
        acrescenta(l, QStringLiteral("CCC"));
        EXPECT_EQ(erros.size(), 1);
        erros.clear();
        // The first invoice had room for the text and still stays as it was, so both updates stand
        // or fall together.
        EXPECT_EQ(obs(n1), QStringLiteral(" A B"));
        EXPECT_EQ(obs(n2).size(), 1998);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace

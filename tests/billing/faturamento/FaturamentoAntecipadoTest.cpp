/*
 * Checks the step that ties an invoice issued earlier to a load list and turns its order to
 * invoiced. SetUp seeds the candidates and the invoices to be left out, opens the screen and stops
 * on the load list. A test then calls executa with a function that drives the step's dialog, and
 * inside it queues the nested search with pesquisa before pressing the search button. Outcomes are
 * read both from the dialog's fields and from the database after the step returns.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"
#include "billing/faturamento/U_FaturamentoAntecipadoContainer.h"
#include "db/DbError.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::aperta;

using test::Campos;
using test::insereLinha;

const QString kNaoLocalizada = u"ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."_s;
const QString kSemDatas = u"ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."_s;
const QString kNaoInformada = u"ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."_s;

// A load list of one customer's approved order, with invoices of that
// customer issued before: two that may be chosen and four that never may.
class FaturamentoAntecipadoTest : public test::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        busca = std::make_unique<TF_PesquisaGlobal5>();
        // The search form is reached through this global, so it has to be set before a test runs a
        // search. busca keeps the ownership.
        F_PesquisaGlobal5 = busca.get();
        // Each test its own company: the database is the suite's.
        static double proxima = 41;
        // Static because GoogleTest builds a new fixture object for each test: the first test gets
        // 41, the next 42.
        empresa = proxima++;
        dados->empresa(empresa, u"FRIG"_s);
        cliente = dados->cliente();
        const double outroCliente = dados->cliente();
        romaneio = dados->romaneio(empresa, hoje(), {{"situacao", "A"}});
        pedido = dados->pedidoContado(empresa, romaneio, {{"situacao", "A"}, {"codigo_cliente", cliente}});
        insereLinha(session(), u"korva_ven.container"_s,
                    {{"id_container", dados->novoId()}, {"sequencial_pedido", pedido}, {"faturamento_antecipado", 1}});

        // An earlier order of the same customer, with neither load list nor container, which
        // carries both eligible invoices.
        const double anterior = dados->pedido(empresa, {}, {{"codigo_cliente", cliente}});
        antiga = nota(anterior, u"A"_s, 1, 501, QDate(2026, 2, 10));
        // Shares situation D with 601 below; the third argument, 2 here and 1 there, is what makes
        // this one eligible.
        recente = nota(anterior, u"D"_s, 2, 502, QDate(2026, 3, 5));
        // Never offered: typed without contingency, tied already, of another
        // customer, of an order with a container.
        naoOferecidas.push_back(nota(anterior, u"D"_s, 1, 601, QDate(2026, 3, 1)));
        // Each of these invoices breaks one condition. They are all dated 1 March 2026, between
        // the two candidates and inside the period used by ThePeriodLimitsTheSearch, so the date
        // alone would not keep them out.
        naoOferecidas.push_back(
            nota(anterior, u"A"_s, 1, 602, QDate(2026, 3, 1), {{"sequencial_pedido_faturado", anterior}}));
        naoOferecidas.push_back(nota(dados->pedido(empresa, {}, {{"codigo_cliente", outroCliente}}), u"A"_s, 1, 603,
                                     QDate(2026, 3, 1), {{"codigo_cliente", outroCliente}}));
        const double comContainer = dados->pedido(empresa, {}, {{"codigo_cliente", cliente}});
        insereLinha(session(), u"korva_ven.container"_s,
                    {{"id_container", dados->novoId()}, {"sequencial_pedido", comContainer}});
        naoOferecidas.push_back(nota(comContainer, u"A"_s, 1, 604, QDate(2026, 3, 1)));

        abre(empresa);
        aperta(tela->B_Localiza);
        // The step takes no argument and works from the screen's state, so the load list must be
        // the current record before a test starts.
        ASSERT_TRUE(tela->Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, romaneio));
    }

    void TearDown() override
    {
        // Cleared before busca is destroyed, so that the global never points to a deleted form.
        // The base class is torn down last, in the reverse of SetUp.
        F_PesquisaGlobal5 = nullptr;
        busca.reset();
        FaturamentoFixture::TearDown();
    }

    // campos follows the defaults, which is how 603 gets another customer. The time of 15:30
    // matters: an invoice of 5 March lies after that day's midnight, so a period ending on 05/03
    // finds it only if the last day is taken in full.
    double nota(double doPedido, const QString& situacao, int forma, int numero, const QDate& dia,
                const Campos& campos = {})
    {
        return dados->notaSaida(doPedido, situacao, forma,
                                test::operator+(Campos{{"codigo_cliente", cliente},
                                                       {"nota_saida", numero},
                                                       {"data_saida", QDateTime(dia, QTime(15, 30))}},
                                                campos));
    }

    // Runs the step with the dialog driven by drive.
    void executa(const std::function<void(TF_FaturamentoAntecipadoContainer&)>& drive)
    {
        // Only queued here; it runs when the call below opens the dialog, so drive is still alive.
        // A failed ASSERT inside leaves the lambda, not the test.
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* d = qobject_cast<TF_FaturamentoAntecipadoContainer*>(w);
            ASSERT_NE(d, nullptr);
            drive(*d);
        });
        tela->faturamentoAntecipado();
    }

    // The search dialog answers: lists what it offers and chooses the
    // invoice escolha (none: cancelled).
    void pesquisa(double escolha, std::vector<double>* oferecidas = nullptr)
    {
        // Call this before the click that opens the search. The handler runs after pesquisa has
        // returned, hence the capture by value; the vector behind oferecidas belongs to the caller
        // and must live until that click.
        dialogs.expectModalDriven([=, this](QWidget*) {
            db::Query& q = *busca->Query;
            if (oferecidas) {
                oferecidas->clear();
                // Collected in the query's own row order, so a test can check the sorting as well
                // as the content.
                for (int r = 0; r < q.recordCount(); ++r)
                    oferecidas->push_back(q.fieldByName(u"ROWID"_s).valueAt(r).toDouble());
            }
            // 0 stands for "cancel" and so cannot be used as an invoice to choose.
            if (escolha == 0) {
                busca->reject();
                return;
            }
            ASSERT_TRUE(q.locate(u"ROWID"_s, escolha));
            busca->accept();
        });
    }

    QString scalarDe(const QString& sql, double chave)
    {
        return scalar(QString(sql).arg(chave));
    }

    // Shared by executa, pesquisa and the test bodies, so one verify covers the step's dialog and
    // whatever opens inside it.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TF_PesquisaGlobal5> busca;
    double empresa = 0, cliente = 0, romaneio = 0, pedido = 0, antiga = 0, recente = 0;
    std::vector<double> naoOferecidas;
};

TEST_F(FaturamentoAntecipadoTest, APickWithTheButtonOrF3TiesTheLoadList)
{
    struct Caso {
        const char* nome;
        bool f3;
    };
    for (const Caso c : {Caso{"button", false}, Caso{"F3", true}}) {
        SCOPED_TRACE(c.nome);
        // Both rounds use the same invoice and order, and the first leaves them tied and invoiced.
        // Both are put back before each round, and the load list is queried again so that the
        // screen sees the restored order.
        exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido_faturado = NULL, sequencial_romaneio = NULL "
             "WHERE sequencial_nota_saida = %1"_s.arg(antiga));
        exec(u"UPDATE korva_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = %1"_s.arg(pedido));
        aperta(tela->B_Localiza);
        ASSERT_TRUE(tela->Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, romaneio));
        std::vector<double> oferecidas;
        executa([&](TF_FaturamentoAntecipadoContainer& d) {
            EXPECT_EQ(d.windowTitle(), u"Faturamento Antecipado"_s);
            EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
            // The period is ticked when the dialog opens; unticking it lets the search run without
            // dates.
            d.ckbPeriodo->click();
            pesquisa(antiga, &oferecidas);
            if (c.f3) {
                // Sent straight to the edit, so it does not depend on focus. sendEvent returns
                // only after the event is handled, so the fields can be checked right after it.
                QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                QCoreApplication::sendEvent(d.edtNotaFiscal, &f3);
            } else {
                d.btnNotaFiscal->click();
            }
            EXPECT_EQ(d.edtNotaFiscal->text(), u"501"_s);
            EXPECT_EQ(d.txtNotaFiscal->text(), u"501-10/02/2026"_s);
            EXPECT_EQ(d.SequencialNotaFiscalAntecipada, antiga);
            d.B_Confirma->click();
        });
        dialogs.verify();
        EXPECT_EQ(oferecidas, (std::vector<double>{recente, antiga})) << "newest first, never the others";
        // concat_ws skips nulls, so the text matches only if both columns were filled: the order
        // and the load list.
        EXPECT_EQ(scalarDe(u"SELECT concat_ws('|', sequencial_pedido_faturado, sequencial_romaneio) "
                           "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s,
                           antiga),
                  u"%1|%2"_s.arg(pedido).arg(romaneio));
        // Confirming also moves the load list's order from A to F, not just the invoice.
        EXPECT_EQ(scalarDe(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s, pedido), u"F"_s);
        EXPECT_TRUE(tela->Q_Romaneio->active());
    }
}

TEST_F(FaturamentoAntecipadoTest, ATypedNumberLoadsOnlyACandidate)
{
    struct Caso {
        int numero;
        double esperada; // 0: not found
    };
    std::vector<Caso> casos{{502, recente}, {501, antiga}};
    // Adds 601 to 604, the ineligible invoices. They exist in the database, so "not found" here
    // means refused as a candidate.
    for (int i = 0; i < 4; ++i)
        casos.push_back({601 + i, 0});
    executa([&](TF_FaturamentoAntecipadoContainer& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            // Leftover values are planted before each number, so the test notices if they survive:
            // a candidate must replace the text and the 99, and a refused number must reset them
            // to empty and 0.
            d.txtNotaFiscal->setText(u"antes"_s);
            d.SequencialNotaFiscalAntecipada = 99;
            if (c.esperada == 0)
                dialogs.expectMessage(kNaoLocalizada, ui::Ok, ui::MsgType::Warning);
            d.edtNotaFiscal->setText(QString::number(c.numero));
            // Setting the text from code does not move the focus, so the exit handler that looks
            // the number up is called directly.
            d.edtNotaFiscalExit(d.edtNotaFiscal);
            EXPECT_EQ(d.SequencialNotaFiscalAntecipada, c.esperada);
            EXPECT_EQ(d.edtNotaFiscal->text(), c.esperada == 0 ? QString() : QString::number(c.numero));
            EXPECT_EQ(d.txtNotaFiscal->text().isEmpty(), c.esperada == 0);
        }
        aperta(d.B_Sair);
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1"_s.arg(romaneio)),
              u"0"_s) << "leaving the dialog ties nothing";
}

TEST_F(FaturamentoAntecipadoTest, ThePeriodLimitsTheSearch)
{
    std::vector<double> oferecidas;
    executa([&](TF_FaturamentoAntecipadoContainer& d) {
        ASSERT_TRUE(d.ckbPeriodo->isChecked());
        // Only the start date is filled in. The warning is the one thing queued and no search is
        // scripted, so remaining() at 0 means that it was shown and the search never opened.
        dialogs.expectMessage(kSemDatas, ui::Ok, ui::MsgType::Warning);
        d.edtDataInicial->setText(u"01/03/2026"_s);
        d.btnNotaFiscal->click();
        EXPECT_EQ(dialogs.remaining(), 0) << "no search without both dates";

        d.edtDataFinal->setText(u"05/03/2026"_s);
        // With 01/03 to 05/03, invoice 502 of 5 March at 15:30 is offered and 501 of 10 February
        // is not. The 0 cancels the search after its rows are collected.
        pesquisa(0, &oferecidas);
        d.btnNotaFiscal->click();
        EXPECT_EQ(oferecidas, std::vector<double>{recente}) << "the last day counts whole";
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0) << "a cancelled search chooses nothing";

        d.ckbPeriodo->click();
        EXPECT_TRUE(d.edtDataInicial->isReadOnly());
        // Parsed rather than compared as text: whatever an emptied date field displays, it must
        // give an invalid date, which equals QDate().
        EXPECT_EQ(QDate::fromString(d.edtDataInicial->text(), u"dd/MM/yyyy"_s), QDate());
        EXPECT_EQ(QDate::fromString(d.edtDataFinal->text(), u"dd/MM/yyyy"_s), QDate());
        pesquisa(0, &oferecidas);
        d.btnNotaFiscal->click();
        EXPECT_EQ(oferecidas.size(), 2u);
        aperta(d.B_Sair);
    });
    dialogs.verify();
}

TEST_F(FaturamentoAntecipadoTest, ConfirmingWithoutAnInvoiceChangesNothing)
{
    executa([this](TF_FaturamentoAntecipadoContainer& d) {
        // Nothing was chosen, so the id is still 0 and confirming must end in this error, with the
        // order left at A.
        dialogs.expectMessage(kNaoInformada, ui::Ok, ui::MsgType::Error);
        d.B_Confirma->click();
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(pedido)), u"A"_s);
    EXPECT_TRUE(tela->Q_Romaneio->active());
}

TEST_F(FaturamentoAntecipadoTest, ThePackageErrorReachesTheCaller)
{
    // A QPointer turns null when its widget is deleted, so it can still be tested after the dialog
    // is gone.
    QPointer<QWidget> mostrado;
    // Queued directly instead of through executa, because the call to the step has to stand inside
    // EXPECT_THROW.
    dialogs.expectModalDriven([&](QWidget* w) {
        mostrado = w;
        auto& d = *qobject_cast<TF_FaturamentoAntecipadoContainer*>(w);
        d.edtNotaFiscal->setText(u"501"_s);
        d.edtNotaFiscalExit(d.edtNotaFiscal);
        // Makes sure that the invoice was still eligible when loaded. It is tied only afterwards,
        // so the lookup cannot catch the conflict and the refusal has to come on confirming.
        ASSERT_EQ(d.SequencialNotaFiscalAntecipada, antiga);
        // Tied elsewhere meanwhile.
        exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido_faturado = %1 WHERE sequencial_nota_saida = %2"_s
                 .arg(pedido)
                 .arg(antiga));
        d.B_Confirma->click();
    });
    // The error must pass through the step to its caller instead of being swallowed, and the
    // dialog must be released on that path too.
    EXPECT_THROW(tela->faturamentoAntecipado(), db::DbError);
    dialogs.verify();
    EXPECT_TRUE(mostrado.isNull()) << "the dialog is released";
    // The failed confirmation must not leave half of its work behind: the order is still approved.
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(pedido)), u"A"_s);
}

} // namespace
} // namespace korva

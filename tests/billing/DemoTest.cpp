/*
 * Drives the invoicing screen on the demo data, from opening it through closing a load list and
 * invoicing it to printing the invoices. Each test loads the SQL scripts of the demo first; the
 * screen tests then set the session's company, build the screen and work it through its buttons
 * and queries. Dialogs block the call that opens them, so their answers are queued before the
 * click. Results are read back from the database or from a recording print sink, not only from the
 * screen.
 */
#include "Fixture.h"
#include "support/Golden.h"

#include "billing/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/U_Nota_Faturada.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "ui/Abort.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <map>
#include <set>

using namespace korva;

namespace {

// The screen on the demo data, as scripts/run opens it.
class DemoTest : public test::FaturamentoFixture {
protected:
    // The demo's dates stand on the server's real day.
    void carregaDemo()
    {
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '', false)"));
        const QDir demo(test::sourceDir() + QStringLiteral("/db/demo"));
        // Sorted by name, so the file names set the order in which the scripts run. Each file is
        // sent whole in one call.
        for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            ownerExec(QString::fromUtf8(f.readAll()));
        }
    }
};

// These add nothing to DemoTest; they give their tests suite names of their own.
class DemoDiaSeguinteTest : public DemoTest {};
class DemoFaturamentoTest : public DemoTest {};
class DemoFechamentoTest : public DemoTest {};

TEST_F(DemoDiaSeguinteTest, ALaterDayMovesTheDemosDatesByWholeDays)
{
    carregaDemo();
    const QDate dia = QDate::fromString(scalar(QStringLiteral("SELECT dia FROM korva.demo_carga")), Qt::ISODate);
    // Joins three dates with blanks. In SQL a null part makes the whole text null, so the check
    // for an empty text below also catches a table without dates.
    const QString datas = QStringLiteral(
        "SELECT (SELECT min(data)::pg_catalog.date FROM korva_ven.romaneio) || ' ' || "
        "(SELECT max(data_saida)::pg_catalog.date FROM korva_mat.nota_saida) || ' ' || "
        "(SELECT max(data_faturamento)::pg_catalog.date FROM korva_fis.controle_data_faturamento)");
    const QString antes = scalar(datas);
    ASSERT_FALSE(antes.isEmpty());
    // Moves each date of such a text by n days, relying on the blank as separator: 2026-12-30
    // moved by 3 becomes 2027-01-02.
    const auto mais = [](const QString& t, int n) {
        QStringList l;
        for (const QString& d : t.split(u' '))
            l << QDate::fromString(d, Qt::ISODate).addDays(n).toString(Qt::ISODate);
        return l.join(u' ');
    };

    EXPECT_EQ(scalar(QStringLiteral("SELECT korva.demo_avanca()")), QStringLiteral("0")) << "same day: nothing moves";
    // demo_avanca returns the number of days it moved. Three days after the load it gives 3, and a
    // second call on that day gives 0, so repeated starts do not push the dates further.
    relogio(QDateTime(dia.addDays(3), QTime(9, 0)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT korva.demo_avanca()")), QStringLiteral("3"));
    EXPECT_EQ(scalar(datas), mais(antes, 3));
    EXPECT_EQ(scalar(QStringLiteral("SELECT korva.demo_avanca()")), QStringLiteral("0")) << "once a day";
}

TEST_F(DemoTest, OpensWithPendingLoadListsAndTheDaysCounters)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    // The global only points at the screen; tela keeps ownership.
    F_Faturamento = tela.get();
    tela->resize(1500, 850);
    tela->show();

    ASSERT_TRUE(tela->Q_Romaneio->active());
    EXPECT_GE(tela->Q_Romaneio->recordCount(), 3);
    // With none of the state boxes ticked by the test, the list must hold pending load lists
    // alone.
    for (int r = 0; r < tela->Q_Romaneio->recordCount(); ++r)
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).displayTextAt(r), QStringLiteral("P"));
    EXPECT_FALSE(tela->Timer1->isActive());
    EXPECT_EQ(tela->pnlTopoPrincipalFaturamento->height(), 130);
    EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QStringLiteral("ABERTO"));
    // A single counter may be 0, so only the sum is checked.
    int total = 0;
    for (const auto& c : tela->contadores)
        total += c.valor->text().toInt();
    EXPECT_GT(total, 0);
    // Every state of the demo is there.
    tela->cbAptosFaturar->setChecked(true);
    tela->cbFaturados->setChecked(true);
    tela->cbAutorizados->setChecked(true);
    // A set, so that many load lists of one state count once and only the presence of each state
    // matters.
    std::set<QString> estados;
    for (const auto& [r, tipo] : tipos())
        estados.insert(tipo);
    EXPECT_EQ(estados, (std::set<QString>{"A", "F", "I", "P"}));
    // Back to the opening choice, so the picture below is taken without the extra states.
    tela->cbAptosFaturar->setChecked(false);
    tela->cbFaturados->setChecked(false);
    tela->cbAutorizados->setChecked(false);

    // Lets pending layout and paint events run before the screen is grabbed. The picture is only
    // saved, next to the test program, and not compared with another.
    QCoreApplication::processEvents();
    const QDir saida(QCoreApplication::applicationDirPath() + QStringLiteral("/output"));
    ASSERT_TRUE(saida.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(tela->grab().save(saida.filePath(QStringLiteral("faturamento.png")), "PNG"));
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
        std::map<double, int> notas; // load list -> its invoices
    };
    // Only the load list in the first column is marked. Marking 1005 must also invoice 1020, which
    // is why that case expects two entries.
    const Caso casos[] = {
        {1050, {{1050, 2}}},
        {1005, {{1005, 2}, {1020, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.romaneio);
        // Clears earlier marks, so that the button works on the one row marked below.
        tela->MarcaTodosRomaneios(0);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), c.romaneio));
        ASSERT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("A"));
        tela->Q_Romaneio->edit();
        tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
        tela->Q_Romaneio->post();
        // Messages are expected in the order they are queued. verify() after the click checks that
        // the script was used up.
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Confirma a geração do Faturamento ?"), ui::Yes)
            .expectMessage(QStringLiteral("Processamento Concluído!"));
        tela->b_faturar->click();
        dialogs.verify();
        for (const auto& [romaneio, notas] : c.notas) {
            SCOPED_TRACE(romaneio);
            // Ends in an open WHERE with alias n, so that the second query can add its conditions
            // with AND.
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
            // One letter comes back only if all the orders of the load list share that state; a
            // mix would join several letters.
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
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    // The sink is a local, so the global pointer is cleared on each way out, also when an ASSERT
    // returns early.
    const auto semSink = qScopeGuard([] { print::JobSink::setInstance(nullptr); });
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1050));
    {
        test::ScriptedDialogs dialogs;
        // Starts at -1 to tell a list that was never counted from one with no rows.
        int linhas = -1;
        QString erro;
        dialogs.expectModal([&linhas, &erro](QWidget* w) {
            auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
            EXPECT_TRUE(lista);
            // The handler must return an int, so an ASSERT, which returns nothing, cannot be used
            // here; the check is made by hand.
            if (!lista)
                return 0;
            linhas = lista->Q_Nota_Fiscal->recordCount();
            lista->b_SelecionarClick(lista->b_Selecionar);
            // A failure while printing is kept as text instead of going to the previous handler,
            // which is put back right after. An empty erro at the end means that the print raised
            // nothing.
            const ui::ExceptionHandler antes = ui::exceptionHandler();
            ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
            ui::guard([lista] { lista->b_imprime_notaClick(); });
            ui::setExceptionHandler(antes);
            return 0;
        });
        // The print setup comes up while the list's modal handler is running, but it has to be
        // queued before the click that starts both.
        dialogs.expectPrintSetup(true);
        tela->Detalhes1Click(tela->Detalhes1);
        dialogs.verify();
        EXPECT_EQ(linhas, 2);
        EXPECT_EQ(erro, QString());
    }
    // Both invoices go out as one job with a page each, and printing must leave each of them in
    // state I.
    ASSERT_EQ(sink.jobs.size(), 1u);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT situacao, '') FROM korva_mat.nota_saida "
                                    "WHERE sequencial_romaneio = 1050")),
              QStringLiteral("I"));
    tela->hide();
}

TEST_F(DemoFechamentoTest, ThePendingLoadListClosesOnTheClosingScreen)
{
    carregaDemo();
    empresaDaSessao(1);
    tela = std::make_unique<TF_Faturamento>();
    F_Faturamento = tela.get();
    tela->show();
    tela->MarcaTodosRomaneios(0);
    // 1060 must be pending at the start, since closing is what turns it into an apt one.
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1060));
    ASSERT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), QStringLiteral("P"));
    tela->Q_Romaneio->edit();
    tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
    tela->Q_Romaneio->post();
    test::ScriptedDialogs dialogs;
    QString erro;
    ui::setExceptionHandler([&erro](std::exception_ptr e) { erro = ui::exceptionText(e); });
    // Runs inside b_fechamentoClick while the closing dialog is open, and captures by reference,
    // so it can still queue the question that the close button asks.
    dialogs.expectModal([&](QWidget* w) {
        auto& t = *qobject_cast<TF_Faturamento_Detalhe_Romaneio*>(w);
        EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabPedidoSemLeitor)));
        EXPECT_EQ(t.Q_Item_Pedido->recordCount(), 4);
        // Shipped as ordered, 1.25 and 1.5 kg a unit.
        for (const auto& [item, quantidade, peso] : {std::tuple{5601, 40, 50.0}, std::tuple{5602, 20, 30.0},
                                                     std::tuple{5603, 24, 30.0}, std::tuple{5604, 16, 24.0}}) {
            // Moves to the item before editing, because edit and post work on the current row. A
            // refused post goes through ui::guard and shows in erro.
            EXPECT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
            t.Q_Item_Pedido->edit();
            t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setAsFloat(quantidade);
            t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_PESO")).setAsFloat(peso);
            ui::guard([&] { t.Q_Item_Pedido->post(); });
        }
        // The seal is set on the main screen's row, not on one of the dialog's queries. The last
        // check reads it from the table, so closing has to store it.
        tela->Q_Romaneio->fieldByName(QStringLiteral("NUMERO_LACRE")).setAsString(QStringLiteral("L-6001"));
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes);
        ui::guard([&] { t.btnEncerrarClick(t.btnEncerrar); });
        // The caption changes to the reopening one while the dialog is still up, which shows that
        // the closing took effect.
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        // The dialog ends as cancelled, so the checks below also prove that the closing does not
        // depend on how the dialog is left.
        return int(ui::Cancel);
    });
    ui::guard([&] { tela->b_fechamentoClick(tela->b_fechamento); });
    dialogs.verify();
    EXPECT_EQ(erro, QString());
    tela->cbAptosFaturar->setChecked(true);
    EXPECT_EQ(tipos()[1060], QStringLiteral("A"));
    // concat_ws skips nulls, so a missing seal would leave just t, and a missing user would give f
    // after the bar.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, usuario_liberacao_faturamento IS NOT NULL) "
                                    "FROM korva_ven.romaneio WHERE sequencial_romaneio = 1060")),
              QStringLiteral("L-6001|t"));
    tela->hide();
}

} // namespace

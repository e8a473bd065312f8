// The printed payment history of a payable title, from the list's "&Altera"
// and the "Histórico Pagamento" tab's "Im&prime": the page model of a title
// paid in the national currency, the summary lines a foreign currency adds,
// and the button of a title without payments.
#include "banking/ModeloPagina.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportViewer.h"
#include "support/UiDriver.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_historico_teste {

// Keys are held as doubles, and QString's default formatting would turn 9701000 into "9.701e+06".
// Fixed notation with no decimals gives the plain digits that both the SQL and the expected grid
// texts need.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k; H1 (1.000,00) paid 300 and 200 in reais by cheque, H2 without payments.
class TitulosPagarHistoricoTest : public test::DbTest {
protected:
    // The base class comes first, because the exec, scalar and ownerExec calls below work on the
    // test database. After that the order follows the references: currencies, company, supplier
    // and bank account, then the titles, then the payments that name those titles, and last the
    // session's company.
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The counter lives as long as the process, so each test works in its own range of keys.
        // The first one gets company 971, base 9701000 and type 97010. A fixture key must stay
        // below base + 1000 and tipo + 10, or it runs into the next test's range.
        static int k = 0;
        ++k;
        empresa = 970 + k;
        base = 9700000.0 + k * 1000;
        tipo = 97000 + k * 10;
        // The UPDATE below changes nothing on an empty table, so a row has to exist before the
        // settings can be written.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // No foreign currency is the starting point of every test here. The test that needs one
        // sets it again after this, before the detail is opened.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = 0, moeda_nacional = 1,"
                                 " moeda_estrangeira1 = NULL, conta_moeda_internacional = 0"));
        const QString e = n(empresa), b = n(base);
        // %1 is the company, %2 the base, %3 the counter and %4 the type. Rows with fixed keys,
        // such as currencies 1 and 2 and bank 1, may already be there and use ON CONFLICT DO
        // NOTHING. The employee row hangs on the session user, which does not change with the
        // counter, so it is deleted before it is inserted. Company %1 + 50 is the local company on
        // which the titles below are booked.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'Dólar', 'US$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar)"
                 " VALUES (upper(session_user), %2 + 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice)"
                 " VALUES (%1, 'FRIGORÍFICO BOM PASTO LTDA', 1), (%1 + 50, 'FRIGORÍFICO BOM PASTO - FILIAL', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1),"
                 " (upper(session_user), %1 + 50) ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, id_parametro)"
                 " VALUES (%1, %1 + 50, %2), (%1 + 50, NULL, %2 + 50);"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'D%3', 'Duplicata');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
                 " VALUES (%2 + 1, upper(session_user));"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'TRANSPORTES RIO PARDO LTDA', '45997418000153', 'J', 'A', %2 + 1);"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (%2 + 1, 1, '3344');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia,"
                 " codigo_empresa) VALUES (%2 + 1, '55667', %2 + 1, %1);"
                 "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (%4 + 1, 'Cheque', 'B');")
                 .arg(e, b, QString::number(k), n(tipo)));
        // Title i gets the key base + 100 + i, so H1 is base + 101 and H2 is base + 102. The later
        // inserts and the expected texts rely on these offsets.
        for (int i : {1, 2})
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                                " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao,"
                                " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, usuario_criacao,"
                                " situacao_aprovacao) VALUES (%1 + 100 + %3, %2, %2 + 50, %1 + 1, %1 + 1, 'H%3', '2026-11-20',"
                                " '2027-03-10', '2027-03-10', 1000, 1, 'D', upper(session_user), 'N')")
                     .arg(b, e, QString::number(i)));
        // Both payments go to H1 and leave 1.000 - 300 - 200 = 500 open. H2 stays unpaid for the
        // test of the disabled button.
        pagamento(1, "2026-12-05", 300, 1001);
        pagamento(2, "2026-12-10", 200, 1002);
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Removes the rows tied to the session user, which the next test's key range would not keep
    // apart. DbTest::TearDown runs last because the statements before it still need the database.
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        // Takes back the foreign currency that one of the tests switches on, so it does not reach
        // tests outside this fixture.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = NULL"));
        // The global pointed at the list on the stack of historico(), which ended with that call.
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // Writes a bank movement and the payment that refers to it, both under key base + i, so i must
    // differ between calls of one test. The title is fixed at base + 101, which is H1. For
    // pagamento(2, "2026-12-10", 200, 1002) the movement carries document 1002, and 200.00 is both
    // the gross and the net value.
    void pagamento(int i, const char* data, double valor, int cheque)
    {
        // QString::number writes a point as the decimal separator whatever the locale, as an SQL
        // literal requires.
        const QString b = n(base), v = QString::number(valor, 'f', 2);
        exec(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                            " codigo_especie_movimento, documento, data, valor, codigo_empresa)"
                            " VALUES (%1 + %2, %1 + 1, 'CHQ', '%3', '%4', %5, %6);"
                            "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
                            " sequencial_movimento_bancario, data, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_liquido,"
                            " usuario) VALUES (%1 + %2, %1 + 101, %1 + %2, '%4', %7 + 1, 1, %5, %5, 'ANA');")
                 .arg(b, QString::number(i), QString::number(cheque), QLatin1String(data), v, n(empresa), n(tipo)));
    }

    // "&Altera" on the title of that number, on its "Histórico Pagamento" tab.
    void historico(const QString& numero, test::ScriptedDialogs& dialogs,
                   const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        // The list is local, so the detail and everything the drive callback does must be finished
        // before this method returns.
        TF_Titulo_Pagar lista;
        F_Titulo_Pagar = &lista;
        lista.show();
        lista.Combo_Empresa->setKeyValue(empresa);
        // The test sets the key from code and then calls the close-up handler itself, taking the
        // list through the same handler as a user's choice. The search comes after it, with the
        // company already chosen.
        lista.Combo_EmpresaCloseUp(lista.Combo_Empresa);
        lista.B_Pesquisa->click();
        // A failed ASSERT leaves this helper but not the calling test: drive is then not run, and
        // the failure is what marks the test.
        ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), numero));
        // The handler is queued before the click, since the detail opens modally during
        // B_Altera->click() and the handler has to be waiting by then.
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            // The lambda returns an int, so ASSERT_TRUE, which returns void, cannot be used here.
            // EXPECT_TRUE with an early return does its work.
            if (!d)
                return 0;
            QTabBar* abas = d->PageControl1->tabBar();
            // The tab is found by its caption and clicked like a user would. If no caption
            // matches, nothing is clicked and the check of the current page after the loop reports
            // it.
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == QStringLiteral("Histórico Pagamento"))
                    test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet3);
            // A fixed print time keeps the printed pages the same from run to run, which the
            // comparison with the golden file needs.
            d->RB_Relatorio->printDateTime = QDateTime(QDate(2026, 12, 18), QTime(9, 30));
            drive(*d);
            // Any edit pending on the list's dataset is dropped before the detail closes, as these
            // tests do not mean to save the title.
            lista.Q_TituloPagar->cancel();
            d->close();
            return 0;
        });
        // Checked ahead of the click, so that a hidden or disabled button is reported as such and
        // not merely as a detail that failed to open.
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    // "Im&prime": the preview's pages as a model.
    static QString imprime(TF_Titulo_Pagar_Detalhe& d, test::ScriptedDialogs& dialogs, QStringList* resumo = nullptr)
    {
        // Filled by the handler while the click below is running. It stays empty when the window
        // is not a preview or has no pages, and the golden comparison then fails on the empty
        // text.
        QString modelo;
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_Preview*>(w);
            EXPECT_TRUE(p);
            if (p && !p->ppViewer1->pages().isEmpty()) {
                modelo = test::modeloPaginas(p->ppViewer1->pages());
                // The summary is taken from the last page, where the report ends. The page check
                // above also keeps last() from being called on an empty list.
                if (resumo)
                    *resumo = p->ppViewer1->pages().last().textsOf(QStringLiteral("summary"));
            }
            return 0;
        });
        EXPECT_TRUE(d.b_imprimir->isVisible() && d.b_imprimir->isEnabled());
        // This modal is nested: the click runs inside the detail's own handler, which is why the
        // caller passes on the same ScriptedDialogs object.
        d.b_imprimir->click();
        return modelo;
    }

    // SetUp fills these before each test. Doubles hold whole numbers of this size exactly, so sums
    // such as base + 101 give exact keys.
    double empresa = 0, base = 0, tipo = 0;
};

// Paid in reais only: a single "Liquidado" line, "Em Aberto" moved up under it.
TEST_F(TitulosPagarHistoricoTest, ANationalTitlePrintsItsPaymentsAndASingleSettledLine)
{
    test::ScriptedDialogs dialogs;
    historico(QStringLiteral("H1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        QString modelo = imprime(d, dialogs);
        // The settlement type's key depends on how many tests ran before: 97011 in the first,
        // 97021 in the second. The placeholder keeps the golden file independent of the order of
        // the tests.
        modelo.replace(n(tipo + 1), QStringLiteral("<tipo>"));
        test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), QStringLiteral("historico_pagamento_nacional.txt"),
                             modelo.toUtf8());
    });
}

// A first foreign currency the screen shows keeps both "Liquidado" lines.
TEST_F(TitulosPagarHistoricoTest, AShownForeignCurrencyKeepsItsSettledLine)
{
    // This has to come after SetUp, which clears the currency, and before historico() builds the
    // screen.
    ownerExec(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = 2"));
    test::ScriptedDialogs dialogs;
    historico(QStringLiteral("H1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        // isHidden() asks about the label's own state, so the answer does not depend on whether
        // its parents are on screen. A failure here leaves the lambda alone; historico() still
        // closes the detail.
        ASSERT_FALSE(d.LbEstrangeira1->isHidden());
        QStringList resumo;
        imprime(d, dialogs, &resumo);
        // The texts come in pairs of label and amount. The payments of 300 and 200 were made in
        // currency 1, so the first "Liquidado" is 500,00 and the foreign one 0,00. The open amount
        // is 1.000 - 500 = 500,00.
        EXPECT_EQ(resumo, (QStringList{QStringLiteral("Original"), QStringLiteral("1.000,00"), QStringLiteral("Atualizado"),
                                       QStringLiteral("1.000,00"), QStringLiteral("Liquidado"), QStringLiteral("500,00"),
                                       QStringLiteral("Liquidado"), QStringLiteral("0,00"), QStringLiteral("Em Aberto"),
                                       QStringLiteral("500,00")}));
    });
}

// Without payments there is nothing to print: the button stays off, Ctrl+P too.
TEST_F(TitulosPagarHistoricoTest, ATitleWithoutPaymentsCannotPrintItsHistory)
{
    test::ScriptedDialogs dialogs;
    historico(QStringLiteral("H2"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.b_imprimir->isVisible());
        EXPECT_FALSE(d.b_imprimir->isEnabled());
        // No preview has been queued in dialogs for this, so the menu action is expected to end
        // without opening one.
        d.MenuItem6->trigger();
    });
}

// H1 came from a conversion of H2 and H3 (the items' amounts) into H1 and H4; its cancelled
// settlements newest first; a cancelled electronic payment shows its tab. H2 has neither history.
TEST_F(TitulosPagarHistoricoTest, TheConversionAndTheCancelledPaymentsOfATitle)
{
    const QString b = n(base), e = n(empresa);
    // H3 and H4 get the keys base + 103 and base + 104 and the issue dates 23 and 24 November.
    // They are added here so the other tests keep to the two titles of SetUp.
    for (int i : {3, 4})
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                            " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao,"
                            " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, usuario_criacao,"
                            " situacao_aprovacao) VALUES (%1 + 100 + %3, %2, %2 + 50, %1 + 1, %1 + 1, 'H%3', '2026-11-2%3',"
                            " '2027-04-10', '2027-04-10', 250, 1, 'O', upper(session_user), 'N')")
                 .arg(b, e, QString::number(i)));
    // The first conversion item takes 600 from H2 to H1, the second 250 from H3 to H4. The
    // cancelled settlements go in oldest first, so the expected order cannot come from the order
    // of insertion. The third one has H1's key but type 'R', and must not turn up among the
    // payable title's rows.
    exec(QStringLiteral(
             "INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data_conversao, usuario)"
             " VALUES (%1 + 1, %2, '2026-11-25', 'ANA');"
             "INSERT INTO korva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao,"
             " sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES (%1 + 1, %1 + 1, %1 + 102, %1 + 101, 600),"
             " (%1 + 2, %1 + 1, %1 + 103, %1 + 104, 250);"
             "INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento,"
             " data, valor, usuario, data_criacao) VALUES (%1 + 1, 'P', %1 + 101, '2026-12-01', 150, 'ANA', '2026-12-02 10:00'),"
             " (%1 + 2, 'P', %1 + 101, '2026-12-03', 1200.5, 'RUI', '2026-12-04 08:30'), (%1 + 3, 'R', %1 + 101, NULL, 9, 'X',"
             " '2026-12-05');"
             "INSERT INTO korva_fin.pagamento_eletronico (id_pagamento_eletronico, numero_pagamento, data_pagamento)"
             " VALUES (%1 + 1, 4471, '2026-12-06');"
             "INSERT INTO korva_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,"
             " id_pagamento_eletronico, retorno, usuario, data_cancelamento) VALUES (%1 + 1, %1 + 101, %1 + 1, 'R', 'ANA',"
             " '2026-12-07 11:00')")
             .arg(b, e));
    // Joins the displayed text of each row's cells with bars. An empty cell shows as two bars side
    // by side, and a grid without rows gives an empty string.
    const auto linhas = [](ui::DBGrid* g) {
        QStringList r;
        QAbstractItemModel* m = g->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < m->columnCount(); ++j)
                c << m->index(i, j).data().toString();
            r << c.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char('\n'));
    };
    // indexOf() gives -1 for a page the control does not hold, and isTabVisible(-1) is false, so a
    // removed page and a hidden one read the same.
    const auto visivel = [](TF_Titulo_Pagar_Detalhe& d, QWidget* aba) {
        return d.PageControl1->isTabVisible(d.PageControl1->indexOf(aba));
    };
    test::ScriptedDialogs dialogs;
    historico(QStringLiteral("H1"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(visivel(d, d.tbHistoricoCancelamentoBaixa));
        // Ordered by the time of cancellation, the first column, not by the date of the settlement
        // in the third. The 'R' row with the value 9 is absent.
        EXPECT_EQ(linhas(d.DBGridCancelamento), QStringLiteral("04/12/2026 08:30:00|RUI|03/12/2026|1.200,50\n"
                                                               "02/12/2026 10:00:00|ANA|01/12/2026|150,00"));
        ASSERT_TRUE(visivel(d, d.TabSheet7));
        // The stored return code 'R' is shown as "Rejeitado". The blank cells are part of the
        // expected text, so a shifted column fails too.
        EXPECT_EQ(linhas(d.DBGridPagFor), QStringLiteral("%1|4471|06/12/2026||Rejeitado||ANA|07/12/2026 11:00:00").arg(n(base + 101)));
        ASSERT_TRUE(visivel(d, d.tbs_Conversao));
        // The last column is the amount of the conversion item, not the title's value: H2 is worth
        // 1.000 but gave 600,00. The species code ends in the test's counter, recovered here as
        // empresa - 970.
        EXPECT_EQ(linhas(d.DBGridOrigem), QStringLiteral("%1|%2|%3|D%5|H2|20/11/2026|10/03/2027|600,00\n"
                                                         "%1|%2|%4|D%5|H3|23/11/2026|10/04/2027|250,00")
                                              .arg(n(empresa + 50), n(empresa), n(base + 102), n(base + 103),
                                                   QString::number(int(empresa) - 970)));
        // Here the amount is the title's own 1.000,00 and not the item's 600. Only the first row
        // is compared as text; the second destination is looked at for its font further down.
        EXPECT_EQ(linhas(d.DBGridDestino).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("%1|%2|%3|D%4|H1|20/11/2026|10/03/2027|1.000,00")
                      .arg(n(empresa + 50), n(empresa), n(base + 101), QString::number(int(empresa) - 970)));
        EXPECT_EQ(d.lblConversao->text(), n(base + 1));
        // The two items add up to 850 and the two destinations to 1.250, so neither sum would
        // pass. The expected figure equals the value of H1.
        EXPECT_EQ(d.lblValorConversao->text(), QStringLiteral("1.000,00"));
        // The title's own row stands out; the other destination does not.
        QAbstractItemModel* m = d.DBGridDestino->model();
        EXPECT_TRUE(m->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(m->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));
    });
    // The cancellation rows name base + 101, which is H1, so H2 must show none of them even though
    // the two titles share a conversion.
    historico(QStringLiteral("H2"), dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(visivel(d, d.TabSheet7));
        EXPECT_EQ(d.Q_HistoricoCancelamento->recordCount(), 0);
        // An origin of the conversion sees it too.
        EXPECT_TRUE(visivel(d, d.tbs_Conversao));
    });
}

} // namespace titulos_pagar_historico_teste

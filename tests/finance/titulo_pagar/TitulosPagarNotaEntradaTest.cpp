// The inbound invoices a payable title pays and an advance's compensation,
// on the real database, from the list's "&Altera": the tab's rows by each of
// the three links, the advance's totals and the titles it paid, the advances
// that paid a title, and the invoice's due dates from "&Vencimentos".
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korva;

namespace titulos_pagar_nota_teste {

// Plain digits for keys held as doubles, without the exponent that QString's default format gives
// from seven digits on. The enclosing namespace keeps it apart from the helper of the same name in
// the history test.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k, supplier base + 1 (a producer base + 2 for the settlement),
// invoices base + 10.. of category base + 1.
class TitulosPagarNotaEntradaTest : public test::DbTest {
protected:
    // Builds what the tests share: company, user, two suppliers, species, category and the
    // occurrence used for advances. Titles and invoices are left to each test, through titulo()
    // and nota().
    void SetUp() override
    {
        DbTest::SetUp();
        // The titles' dates are fixed; the list reads them against the server's day.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // Moves every test to keys of its own: the first gets company 961 and base 9601000.
        // Offsets added to base must stay below 1000, or they reach the next test's range.
        static int k = 0;
        ++k;
        empresa = 960 + k;
        base = 9600000.0 + k * 1000;
        // Trimmed and in upper case to equal the upper(session_user) of the SQL below. TearDown
        // deletes by this same text.
        usuario = UsuarioBanco().trimmed().toUpper();
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Fixes the settings for the tests, whatever an earlier one left in the table. The row is
        // certain to exist after the check above.
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 0, calculo_faturamento = NULL,"
                                 " aprovacao_pagamento = 0, data_sistema_custo_ne = NULL"));
        const QString e = n(empresa), b = n(base);
        // %1 is the company, %2 the base, %3 the user and %4 the counter. The company's parameter
        // ocorrencia_adiantamento holds base + 1, the key of the occurrence inserted near the end.
        // The two must stay equal, because the advance test records its compensations under that
        // occurrence. Employee and species permission are tied to the user and not to the counter,
        // so the former is deleted first here and the latter in TearDown.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_rh.funcionario (username, codigo_funcionario, visualizar_titulo_pagar)"
                 " VALUES (upper(session_user), %2 + 1, 1);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1),"
                 " (%1 + 50, 'Local %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1),"
                 " (upper(session_user), %1 + 50) ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, id_parametro,"
                 " ocorrencia_adiantamento) VALUES (%1, %1 + 50, %2, %2 + 1), (%1 + 50, NULL, %2 + 50, NULL);"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2 + 1, 'N%4', 'Nota');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (%2 + 1, '%3');"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1), (%2 + 2, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)"
                 " VALUES (%2 + 1, 'EMBALAGENS SUL PACK SA', '60701190000104', 'J', 'A', %2 + 1),"
                 " (%2 + 2, 'PECUARIA BOA VISTA LTDA', '11222333000181', 'J', 'A', %2 + 2);"
                 "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (%2 + 1, 'Despesas', 'D');"
                 "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
                 " tipo_empenho_financeiro) VALUES (%2 + 1, 'Adiantamentos', %2 + 1, 1, 1);"
                 "INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento)"
                 " VALUES (%2 + 1, 'Compensação de adiantamento', 'V');"
                 "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (%2 + 1, 'Embalagens');")
                 .arg(e, b, usuario, QString::number(k)));
        // Comes last, once the company, its parameters and the user's link to it are in place.
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // The species permission is keyed by the user, so it would outlive the test's key range. The
    // global is cleared because the list it pointed to belonged to the test body, which has ended.
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM korva_fin.especie_titulo_usuario WHERE usuario = '%1'").arg(usuario));
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // Inserts a title under base + 100 + i and returns that key. The digit 1 + i % 9 sets the days
    // and stays between 1 and 9, so the dates are valid for any i that is not negative: i = 3 is
    // issued on 04/12/2026 and due on 14/01/2027. With nota 0 the title has no invoice of its own
    // and the column is NULL. The supplier is an offset to base, 1 or 2 in this fixture.
    double titulo(int i, const QString& numero, double valor, const QString& origem, int nota = 0, int fornecedor = 1)
    {
        const double chave = base + 100 + i;
        // All nine values go into one arg() call, which replaces them in a single pass, so a
        // percent sign inside a value is not taken for a placeholder.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                            " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao,"
                            " data_vencimento_original, data_vencimento, valor, codigo_indice, origem, usuario_criacao,"
                            " situacao_aprovacao, numero_titulo_banco, sequencial_nota_entrada)"
                            " VALUES (%1, %2, %2 + 50, %3, %4, '%5', '2026-12-0%8', '2027-01-1%8', '2027-01-1%8', %6, 1,"
                            " '%7', upper(session_user), 'N', '.', %9)")
                 .arg(n(chave), n(empresa), n(base + fornecedor), n(base + 1), numero, QString::number(valor, 'f', 2), origem,
                      QString::number(1 + i % 9), nota ? n(base + nota) : QStringLiteral("NULL")));
        return chave;
    }

    // The first argument is the offset of the key, the second the number the user sees: nota(10,
    // 5101, 1200) is stored under base + 10 and shown as 5101. Category and supplier are both base
    // + 1, also for the invoices of the livestock settlement, whose title belongs to supplier base
    // + 2.
    void nota(int i, int numero, double total)
    {
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie,"
                            " data_entrada, data_emissao, sequencial_categoria, valor_total, codigo_empresa, codigo_fornecedor)"
                            " VALUES (%1, %2, 'NFE', '1', '2026-12-02', '2026-12-01', %3 + 1, %4, %5, %3 + 1)")
                 .arg(n(base + i), QString::number(numero), n(base), QString::number(total, 'f', 2), n(empresa)));
    }

    // The caller has to keep the returned pointer for as long as details are opened, since
    // F_Titulo_Pagar refers to the same object. One list can serve several calls of altera().
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // Opens the detail of the title with that key, runs drive on it while it is modal, and closes
    // it. Going by key and not by number makes the choice exact.
    void altera(TF_Titulo_Pagar& lista, double chave, test::ScriptedDialogs& dialogs,
                const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        // Searches anew on each call, so the row is located in a fresh result and not in what the
        // previous detail left behind.
        lista.B_Pesquisa->click();
        ASSERT_TRUE(lista.Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) << n(chave).toStdString();
        // drive is captured by reference. That holds because the handler runs during the click
        // below, before this method returns.
        dialogs.expectModal([&drive](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (d) {
                drive(*d);
                // Drops any edit pending on the detail's table before closing, as the tests only
                // read the screen.
                d->MainTable->cancel();
                d->close();
            }
            return 0;
        });
        ASSERT_TRUE(lista.B_Altera->isVisible() && lista.B_Altera->isEnabled());
        lista.B_Altera->click();
        dialogs.verify();
    }

    // The visible tabs' captions, in order.
    static QStringList abas(TF_Titulo_Pagar_Detalhe& d)
    {
        QStringList r;
        // Hidden tabs are left out, so a caption missing from the result means that the user does
        // not see the tab. The failure messages of the tests print this list as well.
        for (int i = 0; i < d.PageControl1->count(); ++i)
            if (d.PageControl1->isTabVisible(i))
                r << d.PageControl1->tabText(i);
        return r;
    }

    // Clicks the first visible tab with that caption and returns false if there is none. A hidden
    // tab with the same caption is passed over, so a true result also tells that the user could
    // reach it.
    static bool aba(TF_Titulo_Pagar_Detalhe& d, const QString& titulo)
    {
        QTabBar* barra = d.PageControl1->tabBar();
        for (int i = 0; i < barra->count(); ++i)
            if (barra->tabText(i) == titulo && d.PageControl1->isTabVisible(i)) {
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
                return true;
            }
        return false;
    }

    // The grid's rows as the user reads them: the cells of each row joined by "|".
    static QString linhas(ui::DBGrid* g)
    {
        // The text is what the model displays, with dates and amounts already formatted. An empty
        // last cell leaves a bar at the end of the row, and a grid without rows gives an empty
        // string.
        QStringList r;
        QAbstractItemModel* m = g->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < m->columnCount(); ++j)
                c << m->index(i, j).data().toString();
            r << c.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char('\n'));
    }

    // Set anew by SetUp for each test. Keys are built as offsets to base and pass through n()
    // before they enter SQL or an expected text.
    double empresa = 0, base = 0;
    QString usuario;
};

// Each link gives its own rows: the title's own invoice, the invoices of its
// due-date rows (with what advances paid of them) and, for a title paying a
// livestock settlement, only the settlement's invoices.
TEST_F(TitulosPagarNotaEntradaTest, TheInvoiceTabListsTheInvoicesByEachLink)
{
    const QString b = n(base);
    nota(10, 5101, 1200);
    nota(11, 5102, 800);
    nota(12, 5103, 300);
    nota(13, 5104, 450);
    // This title reaches invoice 5101 through its own column, with no due-date rows involved.
    const double propria = titulo(1, QStringLiteral("P1"), 1200, QStringLiteral("M"), 10);
    const double vencimentos = titulo(2, QStringLiteral("P2"), 500, QStringLiteral("M"));
    // This advance is not opened here. It is there to fill the column with what advances paid of
    // invoice 5102.
    const double adiantamento = titulo(3, QStringLiteral("A3"), 200, QStringLiteral("A"));
    // Carries invoice 5101 of its own besides the settlement. Its expected rows leave 5101 out,
    // which shows that the settlement's invoices take the place of the title's own.
    const double acerto = titulo(4, QStringLiteral("P4"), 750, QStringLiteral("M"), 10, 2);
    const double sem = titulo(5, QStringLiteral("P5"), 90, QStringLiteral("M"));
    // The repeated rows are deliberate, since each could double a line or a sum. Purchase order
    // 4412 is delivered twice on 5101 but expected once, in "4407, 4412". Settlement 1 names both
    // 5104 and the title twice, yet 5104 must appear once, with advances of 100 + 40 = 140,00 from
    // its two settlements.
    exec(QStringLiteral(
             "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
             " numero_ordem_compra) VALUES (%1 + 1, %1 + 10, 4412), (%1 + 2, %1 + 10, 4407), (%1 + 3, %1 + 10, 4412);"
             // P2 pays 5102 and part of 5103; the advance A3 paid 150 of 5102.
             "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, sequencial_nota_entrada,"
             " valor_pago) VALUES (%1 + 1, %2, %1 + 11, 350), (%1 + 2, %2, %1 + 12, 150), (%1 + 3, %3, %1 + 11, 150);"
             // Settlement 1 of cattle order 77 over 5103 and 5104 (5104 named twice), settlement 2 over 5104.
             "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto, valor_adiantamento)"
             " VALUES (%1 + 1, 77, %4, '2026-11-30', 100), (%1 + 2, 78, %4, '2026-12-01', 40);"
             "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)"
             " VALUES (%1 + 1, %1 + 1, %1 + 12), (%1 + 2, %1 + 1, %1 + 13), (%1 + 3, %1 + 1, %1 + 13),"
             " (%1 + 4, %1 + 2, %1 + 13);"
             "INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar)"
             " VALUES (%1 + 1, %1 + 1, %5), (%1 + 2, %1 + 1, %5), (%1 + 3, %1 + 2, %5);")
             .arg(b, n(vencimentos), n(adiantamento), n(empresa), n(acerto)));
    // One entry for each way a title can reach its invoices, and a last one for a title that has
    // none. The texts are compared whole, so a change in the grid's columns or formats has to be
    // followed in every entry.
    struct Caso {
        const char* nome;
        double chave;
        QString aba;     // the tab's caption
        QString linhas;  // the invoice grid
        QString total;   // the footer's sum of "Valor Pago"
        bool anexos;     // " &Anexos" enabled
    } casos[] = {
        {"own invoice", propria, QStringLiteral("Nota Entrada"),
         QStringLiteral("5101|NFE|1|02/12/2026|01/12/2026|%1 - Embalagens|1.200,00|1.200,00|0,00|4407, 4412").arg(n(base + 1)),
         QStringLiteral("1.200,00"), true},
        {"due-date rows", vencimentos, QStringLiteral("Nota Entrada"),
         QStringLiteral("5102|NFE|1|02/12/2026|01/12/2026|%1 - Embalagens|800,00|350,00|150,00|\n"
                        "5103|NFE|1|02/12/2026|01/12/2026|%1 - Embalagens|300,00|150,00|0,00|")
             .arg(n(base + 1)),
         QStringLiteral("500,00"), true},
        {"livestock settlement", acerto, QStringLiteral("Nota Entrada"),
         QStringLiteral("5103|NFE|1|02/12/2026|01/12/2026|%1 - Embalagens|300,00|300,00|100,00|77 - 30/11/2026\n"
                        "5104|NFE|1|02/12/2026|01/12/2026|%1 - Embalagens|450,00|450,00|140,00|77 - 30/11/2026")
             .arg(n(base + 1)),
         QStringLiteral("750,00"), true},
        {"no invoice", sem, QStringLiteral("Nota Entrada"), QString(), QStringLiteral("0,00"), false},
    };
    auto lista = abreLista();
    // The trace adds the case's name to a failure, which would otherwise point at the same line
    // for all the cases. Each case has its own dialog script, while the list stays open
    // throughout.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        altera(*lista, c.chave, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(aba(d, c.aba)) << abas(d).join(QLatin1Char(',')).toStdString();
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet6);
            // The totals panel and the settlement group belong to advances; the next test expects
            // both of them visible.
            EXPECT_FALSE(d.p_Total->isVisible());
            EXPECT_FALSE(d.gbTipoBaixa->isVisible());
            EXPECT_EQ(linhas(d.DBGrid5), c.linhas);
            // Adds up the "Valor Pago" column: 350 + 150 = 500,00 for the due-date rows, and 0,00
            // rather than a blank when there is no invoice.
            EXPECT_EQ(d.lblTotalValorPago->text(), c.total);
            EXPECT_EQ(d.B_AnexosNotaEntrada->isEnabled(), c.anexos);
            // A3 paid part of an invoice of P2, but through the due-date rows. No row of
            // pagamento_tit_com_adiantamento exists in this test, so the tab of advances stays
            // away.
            EXPECT_FALSE(abas(d).contains(QStringLiteral("Títulos de Adiantamento")));
        });
    }
}

// An advance: its compensation under its invoices, the titles it paid, and
// on a title it paid the tab of the advances used.
TEST_F(TitulosPagarNotaEntradaTest, AnAdvanceShowsWhatCompensatedItAndTheTitlesItPaid)
{
    const QString b = n(base);
    nota(10, 6101, 250);
    const double adiantamento = titulo(1, QStringLiteral("AD1"), 1000, QStringLiteral("A"));
    const double pago = titulo(2, QStringLiteral("NF2"), 400, QStringLiteral("D"));
    const double outro = titulo(3, QStringLiteral("AD3"), 60, QStringLiteral("A"));
    // The last two payments both settle NF2, but the 30 came from AD3, so they do not count for
    // AD1. The refund hangs on a supplier advance of 1.100, unlike the title's 1.000, and this
    // difference is what brings up the second totals row.
    exec(QStringLiteral(
             "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor)"
             " VALUES (%1 + 1, %2, %1 + 1, 1000);"
             // Compensated: 250 by an invoice, twice by the compensation occurrence (1000 - 250 each), 120 + 30 by payments.
             "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, sequencial_nota_entrada,"
             " valor_pago) VALUES (%1 + 1, %2, %1 + 10, 250);"
             "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,"
             " id_ocorrencia_pagar, complemento, usuario, data) VALUES (%1 + 1, %2, %1 + 1, '.', 'X', '2026-12-05'),"
             " (%1 + 2, %2, %1 + 1, '.', 'X', '2026-12-06');"
             "INSERT INTO korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento,"
             " sequencial_titulo_pagar, sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago)"
             " VALUES (%1 + 1, %3, %2, %1 + 1, 120), (%1 + 2, %3, %4, %1 + 1, 30);"
             // A refund record of another value: a second totals row.
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento,"
             " codigo_indice) VALUES (%1 + 1, 'R1', 80, '2027-01-10', 1);"
             "INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento,"
             " sequencial_titulo_pagar) VALUES (%1 + 1, 1100, %2);"
             "INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,"
             " sequencial_titulo_receber) VALUES (%1 + 1, %1 + 1, %1 + 1);")
             .arg(b, n(adiantamento), n(pago), n(outro)));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, adiantamento, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(aba(d, QStringLiteral("Compensação"))) << abas(d).join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(d.p_Total->isVisible());
        EXPECT_TRUE(d.gbTipoBaixa->isVisible());
        EXPECT_EQ(d.gbNotaEntrada->maximumHeight(), 132);
        // 250 + 2 x 750 + 120 against the advance's value; the refund's own value in a second row.
        EXPECT_EQ(d.Q_Total->recordCount(), 2);
        // The labels show the row of the title's own value, 1.000,00, and not the 1.100 of the
        // refund's row. That is also why the refunded amount reads 0,00 in spite of the 80
        // receivable.
        EXPECT_EQ(d.lblValorAdiantamento->text(), QStringLiteral("1.000,00"));
        // 250 from the invoice, 750 for each of the two occurrences and 120 from the payment of
        // NF2 make 1.870,00. Each occurrence counts the full 1.000 - 250, so the sum may pass the
        // advance's value.
        EXPECT_EQ(d.lblCompensado->text(), QStringLiteral("1.870,00"));
        EXPECT_EQ(d.lblRessarcido->text(), QStringLiteral("0,00"));
        // The balance is not held at zero: 1.000 - 1.870 gives -870,00.
        EXPECT_EQ(d.lblSaldo->text(), QStringLiteral("-870,00"));
        // NF2 appears with the 120 that AD1 paid of it, without the 30 that came from AD3.
        EXPECT_EQ(linhas(d.DBGrid6), QStringLiteral("%1|NF2|EMBALAGENS SUL PACK SA||120,00").arg(n(pago)));
        EXPECT_EQ(d.lblTotalTipoBaixa->text(), QStringLiteral("120,00"));
        EXPECT_FALSE(abas(d).contains(QStringLiteral("Títulos de Adiantamento")));
    });
    // The same link read from the other side: the paid title lists both advances, each with its
    // full value and with the part it paid here, 120 + 30 = 150,00 in all.
    altera(*lista, pago, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(aba(d, QStringLiteral("Títulos de Adiantamento"))) << abas(d).join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(linhas(d.DBGrid7), QStringLiteral("%1|AD1|1.000,00||EMBALAGENS SUL PACK SA|120,00\n"
                                                    "%2|AD3|60,00||EMBALAGENS SUL PACK SA|30,00")
                                         .arg(n(adiantamento), n(outro)));
        EXPECT_EQ(d.lblTotalPago->text(), QStringLiteral("150,00"));
        // Not an invoice title: no invoice tab.
        EXPECT_FALSE(abas(d).contains(QStringLiteral("Nota Entrada")));
    });
}

// "&Vencimentos" lists the invoice's titles once each, by issue and due date.
TEST_F(TitulosPagarNotaEntradaTest, TheDueDatesOfTheInvoiceListEachOfItsTitlesOnce)
{
    nota(10, 7101, 900);
    // The titles are created as V3, V1, V2, so the expected order cannot be that of insertion. V3
    // names the invoice itself and also gets a due-date row, and must still be listed once. V1 has
    // the first link alone and V2 the second alone.
    const double primeiro = titulo(3, QStringLiteral("V3"), 300, QStringLiteral("M"), 10);
    titulo(1, QStringLiteral("V1"), 300, QStringLiteral("T"), 10);
    const double terceiro = titulo(2, QStringLiteral("V2"), 300, QStringLiteral("D"));
    exec(QStringLiteral("INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar,"
                        " sequencial_nota_entrada, valor_pago) VALUES (%1 + 1, %2, %1 + 10, 300), (%1 + 2, %3, %1 + 10, 300)")
             .arg(n(base), n(terceiro), n(primeiro)));
    auto lista = abreLista();
    test::ScriptedDialogs dialogs;
    altera(*lista, primeiro, dialogs, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(aba(d, QStringLiteral("Nota Entrada")));
        // V3's own invoice has due-date rows: the tab shows it through them.
        EXPECT_EQ(d.Q_NotaEntrada->recordCount(), 1);
        // Queued from inside the detail's handler and before the click on "&Vencimentos", because
        // the due dates open as a second modal window on top of the detail.
        dialogs.expectModal([&](QWidget* w) {
            auto* v = qobject_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada*>(w);
            EXPECT_TRUE(v);
            if (!v)
                return 0;
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Vencimentos da Nota de Entrada"));
            // The issue dates come from titulo(): offsets 1, 2 and 3 give 2, 3 and 4 December,
            // which puts V1 before V2 before V3. The first column is the text for the title's
            // origin, here 'T', 'D' and 'M'. V1's key is written as base + 101, because its return
            // value was not kept.
            EXPECT_EQ(linhas(v->DBGrid1),
                      QStringLiteral("Contatos|%1|N%4|V1|02/12/2026|12/01/2027|300,00|300,00|0,00\n"
                                     "Outras Despesas|%2|N%4|V2|03/12/2026|13/01/2027|300,00|300,00|0,00\n"
                                     "Notas de Entradas|%3|N%4|V3|04/12/2026|14/01/2027|300,00|300,00|0,00")
                          .arg(n(base + 101), n(terceiro), n(primeiro), QString::number(int(empresa) - 960)));
            v->close();
            return 0;
        });
        // An ASSERT that fails here ends the lambda alone, and altera() goes on to cancel and
        // close the detail.
        ASSERT_TRUE(d.SpeedButton6->isVisible() && d.SpeedButton6->isEnabled());
        d.SpeedButton6->click();
    });
}

} // namespace titulos_pagar_nota_teste

// The detail's "Distribuição Financeira" on "Fin&anceiro": a line typed on
// its screen with the remainder proposed and read back, the refusals of the
// cost-system date, of a fully distributed invoice, of lines that come from
// the items, of each right of the staff record and of approved titles; the
// line screen over both charts of accounts and the checks before a line is
// stored; the accounts a reference restricts; an apportionment table and a
// freight invoice's related invoices spread by the database; the header's own
// commitment and cost object on "Contábil".
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/detail/custo/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"
#include "support/UiDriver.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

// The SQL in limpa(), linhas() and several tests spells 8301 out, so changing this constant alone
// would separate the invoice created from the one cleaned up and read.
constexpr int kNotaCusto = 8301;
using TelaCusto = TF_Nota_Entrada_Detalhe_Custo_Novo;

// The fixture works on invoice 8301, worth 1000.00, and at times on a second one, 8302. Accounts,
// commitments and cost objects are seeded once, while settings, staff rights and invoices are
// reset around each test. A typical case calls notaDe() and linha() to store the start, opens the
// tab with financeiro(), scripts the line screen with naTelaCusto() before pressing the button
// that shows it, and compares linhas() with the rows expected in the table. Tests that loop over
// cases must call limpa() themselves when a case stores something, because SetUp runs once for the
// whole loop.
class CustoNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Accounts have a key and a number: 93010 is the key of account 9301. Commitments reuse
        // the account numbers, so 9301 can be typed in either chart. The employee is the database
        // user of the session and is linked to cost objects 9301 to 9304 but not to 9305; object
        // 9303 is inactive. Several refusals below rest on one of these gaps, so filling one in
        // can make a case pass for the wrong reason.
        if (!s_custo) {
            // Accounts 9301 (one cost object), 9304 (two), 9305 (no cost
            // centre), 9306 (parent of 9307); commitment 9302 of a revenue group.
            exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) VALUES"
                 " (upper(session_user), 9301, 'DISTRIBUIDOR') ON CONFLICT (username) DO UPDATE SET codigo_funcionario = 9301;"
                 "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES"
                 " (9301, 'Despesas', 'D'), (9302, 'Receitas', 'R');"
                 "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
                 " (9301, 'Fábrica', 1), (9302, 'Escritório', 1), (9303, 'Desativado', 0), (9304, 'Almoxarifado', 1),"
                 " (9305, 'Filial', 1);"
                 "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES"
                 " (9301, 9301), (9302, 9301), (9303, 9301), (9304, 9301);"
                 "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                 " codigo_conta_pai, possui_centro_custo, classificacao) VALUES"
                 " (93010, 301, 9301, 'Energia', NULL, 1, '3.1.01'), (93040, 301, 9304, 'Manutenção', NULL, 1, '3.1.04'),"
                 " (93050, 301, 9305, 'Tarifas', NULL, 0, '3.1.05'), (93060, 301, 9306, 'Despesas gerais', NULL, 0, '3.2'),"
                 " (93070, 301, 9307, 'Material de limpeza', 93060, 0, '3.2.01');"
                 "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES"
                 " (93010, 9301), (93040, 9301), (93040, 9302);"
                 "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
                 " tipo_empenho_financeiro) VALUES (9301, 'Energia', 9301, 1, 1), (9302, 'Vendas', 9302, 1, 1),"
                 " (9304, 'Manutenção', 9301, 1, 1), (9305, 'Tarifas', 9301, 1, 1), (9306, 'Despesas gerais', 9301, 1, 1),"
                 " (9307, 'Material de limpeza', 9301, 1, 1);"
                 "INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo,"
                 " codigo_conta_contabil) VALUES (9301, 301, 9301, 93010), (9304, 301, 9302, 93040),"
                 " (9302, 301, 9301, 93010), (9306, 301, 9301, 93060);"
                 "INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (9301, 'Fábrica e escritório');"
                 "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
                 " codigo_objeto_custo, percentual) VALUES (93011, 9301, 9301, 9301, 60), (93012, 9301, 9304, 9302, 40);"_s);
            // Set after the insert, so a seed that throws is not taken as done.
            s_custo = true;
        }
        // Tests change these settings and rights, so each starts from the same ones: cost system
        // from 01/12/2026, separate charts, no payment approval, and a user who may change and
        // delete lines but not those of approved titles.
        exec(u"UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2026-12-01', plano_contas_unificado = 0,"
             " aprovacao_pagamento = 0;"
             "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0"
             " WHERE username = upper(session_user)"_s);
        limpa();
    }

    void TearDown() override
    {
        // The settings are one shared row in the database and would reach other fixtures if left
        // changed. utiliza_objeto_custo_entrada is put back here only; SetUp does not touch it.
        exec(u"UPDATE korva.config_korva SET data_sistema_custo_ne = NULL, plano_contas_unificado = 0,"
             " aprovacao_pagamento = 0, utiliza_objeto_custo_entrada = 0"_s);
        limpa();
        DetalheTest::TearDown();
    }

    void limpa()
    {
        // Rows that name an invoice go first and the invoices last. The freight link table is not
        // covered, so the test that writes to it removes its own row.
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada IN (8301, 8302);"
             "DELETE FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8301;"
             "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (83011, 83012);"
             "DELETE FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada IN (8301, 8302);"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (8301, 8302)"_s);
    }

    // Invoice n of company 301 worth 1000.00, entered on the day given.
    void notaDe(int n, const char* entrada = "2026-12-15")
    {
        // Plain insert with no delete before it, so limpa() has to have run since the number was
        // last used. The default entry date lies two weeks after the cost system's start of
        // 01/12/2026.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '%2', DATE '2026-12-06', 3001, 1, 3001, 1000, 1000,"
                            " 'NFE', '1')")
                 .arg(n)
                 .arg(QLatin1String(entrada)));
    }

    // A stored line of invoice n.
    void linha(int n, int id, int empenho, const char* objeto, int conta, double valor, const char* origem = "M")
    {
        // objeto is text so that "NULL" can be passed for a line without a cost object. conta is
        // the account's key, such as 93040, and not its number 9304. The origins met in these
        // tests are M by default, A for lines from the items, T for an apportionment table and F
        // for freight.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
                            " codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem)"
                            " VALUES (%1, %2, %3, %4, %5, %6, '%7')")
                 .arg(id)
                 .arg(n)
                 .arg(empenho)
                 .arg(QLatin1String(objeto))
                 .arg(conta)
                 .arg(valor)
                 .arg(QLatin1String(origem)));
    }

    // Invoice 8301 afresh with one stored line of commitment 9304 of distribuido (none for 0).
    void notaDistribuida(double distribuido)
    {
        limpa();
        notaDe(kNotaCusto);
        // A zero must store no line at all, since a line of value 0 would add to the record count
        // the tests check.
        if (distribuido != 0)
            linha(kNotaCusto, 93001, 9304, "9302", 93040, distribuido);
    }

    QString linhas()
    {
        // Each line reads commitment/object/account/value/origin, the highest value first. concat
        // turns a null into nothing, so a line without a cost object shows two slashes together:
        // 9305//93050/1000.00/M. With no lines string_agg gives null, which the tests compare as
        // an empty QString. Lines of equal value would have no fixed order, so give the lines of a
        // case different values.
        return scalar(u"SELECT string_agg(concat(codigo_empenho, '/', codigo_objeto_custo, '/', codigo_conta_contabil,"
                      " '/', valor, '/', origem), ' ' ORDER BY valor DESC)"
                      " FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8301"_s);
    }

    // Invoice 8301 opened from the list, on its "Fin&anceiro" tab.
    void financeiro(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(dialogs, kNotaCusto, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            QTabBar* abas = d.PageControl1->tabBar();
            const int i = d.PageControl1->indexOf(d.TabSheetCusto);
            // A failed ASSERT leaves just this lambda. drive is then skipped, and the dialogs the
            // caller scripted do not come up.
            ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i));
            // The tab is clicked rather than set by index, so the page is reached the way a user
            // reaches it.
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.TabSheetCusto);
            ASSERT_TRUE(d.GrCusto->isVisible());
            drive(d);
        });
    }

    // The line screen, driven when it shows.
    static void naTelaCusto(test::ScriptedDialogs& dialogs, const std::function<void(TelaCusto*)>& drive)
    {
        // drive is copied because it runs later, when the button is pressed. What drive itself
        // captures by reference must still exist then.
        dialogs.expectModal([drive](QWidget* w) {
            auto* f = qobject_cast<TelaCusto*>(w);
            EXPECT_TRUE(f);
            if (f)
                drive(f);
            // The result is 0 whatever drive did. The tests close the screen themselves with
            // B_Grava or B_Sair, and what was stored is judged from the table.
            return 0;
        });
    }

    // The codes the search shows (column 2), the first one chosen when given.
    static void naPesquisa(test::ScriptedDialogs& dialogs, QStringList& oferecidos, const QString& escolhe = {})
    {
        dialogs.expectModal([&oferecidos, escolhe](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal2*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            // Rows are added to the list without emptying it first, so callers pass a fresh one.
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidos << p->Query->fields().at(1)->asString();
            if (escolhe.isEmpty())
                return int(QDialog::Rejected);
            // The cursor stands past the end after the loop and must be moved to the chosen row
            // before accepting.
            EXPECT_TRUE(p->Query->locate(p->Query->fields().at(1)->fieldName(), escolhe));
            return int(QDialog::Accepted);
        });
    }

    static inline bool s_custo = false;
};

// The whole remainder is proposed, also a negative one; nothing left refuses.
TEST_F(CustoNotaEntradaTest, ANewLineProposesTheRemainderAndIsReadBack)
{
    // The invoice is worth 1000, so the proposal is 1000 less what is distributed: 0 gives 1000,
    // 1200 gives -200, and 1000 leaves nothing, which is refused before the line screen opens.
    struct Caso {
        const char* oQue;
        double distribuido; // one stored line of commitment 9304
        const char* proposto; // empty: refused
        const char* depois;
    } casos[] = {
        {"nothing distributed", 0, "1000", "9301/9301/93010/1000.00/M"},
        {"more than the invoice", 1200, "-200", "9304/9302/93040/1200.00/M 9301/9301/93010/-200.00/M"},
        {"all of it", 1000, "", "9304/9302/93040/1000.00/M"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        notaDistribuida(c.distribuido);
        test::ScriptedDialogs dialogs;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Custo& t = *d.Custo;
            if (!*c.proposto) {
                // Scripted ahead of the button press at the end of the lambda, as that press is
                // what raises it.
                dialogs.expectMessage(u"Não há mais Saldo a ser Distribuído!!!"_s, ui::Ok, ui::MsgType::Warning);
            } else {
                naTelaCusto(dialogs, [&](TelaCusto* f) {
                    EXPECT_EQ(f->windowTitle(), u"Detalhes Distribuição Financeira"_s);
                    // The edit shows a formatted amount. Removing the dots and keeping what stands
                    // before the comma turns 1.000,00 into 1000 and -200,00 into -200.
                    EXPECT_EQ(f->DBEdit4->text().remove(u'.').section(u',', 0, 0), QString::fromUtf8(c.proposto));
                    EXPECT_FALSE(f->Panel1->isHidden()) << "the separate chart shows the account";
                    digita(f->DBEdit2, u"9301"_s);
                    EXPECT_EQ(f->DBText2->text(), u"Energia"_s);
                    // The account was not typed: it comes from the link between commitment 9301
                    // and account 93010, and the edit shows its number rather than its key.
                    EXPECT_EQ(f->DBEdit3->text(), u"9301"_s) << "the account the commitment posts to";
                    digita(f->DBEdit1, u"9301"_s);
                    EXPECT_EQ(f->DBText1->text(), u"Fábrica"_s);
                    EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                    EXPECT_FALSE(f->isVisible());
                });
            }
            ASSERT_TRUE(test::UiDriver::pressButton(t.b_AdicionaCusto));
            // One record when the invoice began empty, two when the new line joins a stored one,
            // and still one when the addition was refused.
            EXPECT_EQ(t.Q_DistribuicaoCusto->recordCount(), c.distribuido != 0 ? (*c.proposto ? 2 : 1) : 1);
        });
        dialogs.verify();
        EXPECT_EQ(linhas(), QString::fromLatin1(c.depois));
    }
}

// The entry date moved before the cost system's start refuses a line.
TEST_F(CustoNotaEntradaTest, AnEntryDateBeforeTheCostSystemAddsNothing)
{
    notaDe(kNotaCusto);
    test::ScriptedDialogs dialogs;
    financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.DBDateEdit1->isVisible() && d.DBDateEdit1->isEnabled());
        test::UiDriver::click(d.DBDateEdit1);
        d.DBDateEdit1->selectAll();
        // The 30th of November is one day before the cost system's start. Tab commits the date to
        // the open record, and the check must use that value, since the stored invoice still says
        // 15/12/2026.
        test::UiDriver::type(u"30112026"_s, d.DBDateEdit1);
        test::UiDriver::tab();
        // Scripted after the date was left, because the refusal belongs to the add button and not
        // to the date edit.
        dialogs.expectMessage(u"Data de Entrada menor que a Data do Sistema de Custo!!!"_s, ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Custo->b_AdicionaCusto));
        // The header is still in edit with the changed date, so the change is dropped before the
        // screen closes.
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
    EXPECT_EQ(linhas(), QString());
}

// Lines from the items, a user without either right and approved titles.
TEST_F(CustoNotaEntradaTest, ChangingOrDeletingALineIsRefusedByOriginRightsAndApprovedTitles)
{
    // With approval in use, titles are judged together: in "an approved title" the first is 'N'
    // and the second 'A', and the change is refused. 'V' blocks a deletion in the same way. An 'A'
    // title of origin 'P' does not block, and alterar_distribuicao = 1 lifts the block for an 'N'
    // title. permite_excluir_distrib_fin governs changing as well as deleting, and null refuses
    // like 0.
    struct Caso {
        const char* oQue;
        const char* origem;
        const char* antes; // SQL run before the invoice is opened
        bool exclui;
        const char* recusa; // empty: the line screen opens
    } casos[] = {
        {"a line of the items' distribution", "A", "", false,
         "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\r"
         "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"},
        {"a commitment distributed on an item", "M",
         "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
         " codigo_material, codigo_almoxarifado, codigo_objeto_custo, codigo_empenho, valor)"
         " VALUES (93001, 8301, 1, 1, 9302, 9304, 100)",
         false,
         "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por "
         "favor, altere a distribuição pelo item !"},
        {"no right to change", "M",
         "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE username = upper(session_user)", false,
         "Usuário não possui permissão para alterar a Distribuição Financeira !"},
        {"no right to delete", "M",
         "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = NULL WHERE username = upper(session_user)", true,
         "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        {"an approved title", "M",
         "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " data_vencimento, valor, situacao_aprovacao, origem) VALUES"
         " (83011, 301, 8301, DATE '2027-01-15', 500, 'N', 'N'), (83012, 301, 8301, DATE '2027-02-15', 500, 'A', 'N')",
         false, "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"an endorsed title, deleted on the first title", "M",
         "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " data_vencimento, valor, situacao_aprovacao, origem) VALUES"
         " (83011, 301, 8301, DATE '2027-01-15', 500, 'V', 'N')",
         true, "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"an approved advance", "M",
         "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " data_vencimento, valor, situacao_aprovacao, origem) VALUES"
         " (83011, 301, 8301, DATE '2027-01-15', 500, 'A', 'P')",
         false, ""},
        {"the right given", "M", "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "UPDATE korva_rh.funcionario SET alterar_distribuicao = 1 WHERE username = upper(session_user);"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada,"
         " data_vencimento, valor, situacao_aprovacao, origem) VALUES"
         " (83011, 301, 8301, DATE '2027-01-15', 500, 'A', 'N')",
         false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        // The SQL in antes changes settings and rights that would carry over into the next case,
        // so they are put back each time round.
        exec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 0;"
             "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0"
             " WHERE username = upper(session_user)"_s);
        notaDe(kNotaCusto);
        // One line of 400, so the table can be compared after each case whether or not the screen
        // opened.
        linha(kNotaCusto, 93001, 9304, "9302", 93040, 400, c.origem);
        if (*c.antes)
            exec(QString::fromUtf8(c.antes));
        test::ScriptedDialogs dialogs;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Custo& t = *d.Custo;
            ASSERT_EQ(t.Q_DistribuicaoCusto->recordCount(), 1);
            if (c.exclui) {
                // The cases that delete both have a line of origin M, so the button must be
                // enabled and the refusal has to come from the click.
                EXPECT_EQ(t.b_ExcluiCusto->isEnabled(), QLatin1String(c.origem) != QLatin1String("A"));
                dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, ui::MsgType::Information);
                ASSERT_TRUE(test::UiDriver::pressButton(t.b_ExcluiCusto));
            } else {
                if (*c.recusa)
                    dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, ui::MsgType::Information);
                else
                    naTelaCusto(dialogs, [](TelaCusto* f) {
                        // The commitment shown proves that the stored line was loaded. Nothing is
                        // typed, so B_Sair is expected to leave without asking about changes.
                        EXPECT_EQ(f->DBEdit2->text(), u"9304"_s);
                        EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
                    });
                ASSERT_TRUE(test::UiDriver::pressButton(t.b_ModificaCusto));
            }
        });
        dialogs.verify();
        // No case stores anything, so the line must be as it was written, also where the screen
        // was allowed to open.
        EXPECT_EQ(linhas(), u"9304/9302/93040/400.00/"_s + QString::fromLatin1(c.origem));
    }
}

// The unified chart: the account of the commitment decides its cost object.
TEST_F(CustoNotaEntradaTest, TheUnifiedChartFillsFreesOrClearsTheCostObjectByTheAccount)
{
    // The number typed is the account's. Account 9301 lists one cost object, so 9301 is filled in
    // and locked. Account 9304 lists 9301 and 9302, so the field stays empty and free for a
    // choice. Account 9305 has no cost centre, so the field stays empty and locked, and the line
    // is stored as 9305//93050.
    struct Caso {
        const char* oQue;
        const char* conta;
        const char* objeto;     // after the commitment's exit
        bool livre;             // the cost object may be typed
        QStringList oferecidos; // by the cost object's search
        const char* depois;
    } casos[] = {
        {"one cost object", "9301", "9301", false, {}, "9301/9301/93010/1000.00/M"},
        {"several", "9304", "", true, {u"9301"_s, u"9302"_s}, "9304/9302/93040/1000.00/M"},
        {"no cost centre", "9305", "", false, {}, "9305//93050/1000.00/M"},
    };
    // Set once before the loop, since no case changes it and limpa() leaves settings alone.
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = 1"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        notaDe(kNotaCusto);
        test::ScriptedDialogs dialogs;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            naTelaCusto(dialogs, [&](TelaCusto* f) {
                EXPECT_EQ(f->Label2->text(), u"Conta Contábil"_s);
                // With one chart the code typed is already the account, so the panel that shows
                // the account separately is hidden.
                EXPECT_TRUE(f->Panel1->isHidden());
                digita(f->DBEdit2, QString::fromLatin1(c.conta));
                EXPECT_EQ(f->DBEdit1->text(), QString::fromLatin1(c.objeto));
                EXPECT_EQ(f->b_ObjetoCusto->isEnabled(), c.livre);
                // When the object is not free the edit turns read-only and its search button is
                // disabled; both ways of entering a code have to be shut.
                EXPECT_EQ(f->DBEdit1->isReadOnly(), !c.livre);
                if (c.livre) {
                    QStringList oferecidos;
                    naPesquisa(dialogs, oferecidos, u"9302"_s);
                    ASSERT_TRUE(test::UiDriver::pressButton(f->b_ObjetoCusto));
                    // The order of the offer is not checked here, just which objects the account
                    // allows.
                    oferecidos.sort();
                    EXPECT_EQ(oferecidos, c.oferecidos);
                }
                EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                EXPECT_FALSE(f->isVisible());
            });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Custo->b_AdicionaCusto));
        });
        dialogs.verify();
        EXPECT_EQ(linhas(), QString::fromLatin1(c.depois));
    }
}

// A stored line changed only in value meets the checks of its own account.
TEST_F(CustoNotaEntradaTest, AStoredLineIsCheckedAgainstItsOwnAccountOnSave)
{
    // Each row breaks one rule of the seed: account 9306 is the parent of 9307; commitment 9302 is
    // in a group of type 'R'; commitment 9304 is linked to object 9302, not 9301; object 9305 is
    // not linked to the user; object 9304 is the user's, but account 9301 does not list it;
    // account 9305 has no cost centre. The rows with unificado = 1 are checked against the
    // account's own objects.
    struct Caso {
        const char* oQue;
        int unificado;
        int empenho;
        const char* objeto;
        int conta;
        const char* recusa;
        ui::MsgType tipo;
    } casos[] = {
        {"an account that got a child", 0, 9306, "9301", 93060, "Conta Contábil não é do último nível !",
         ui::MsgType::Error},
        {"a commitment of a revenue group", 0, 9302, "9301", 93010,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
         ui::MsgType::Error},
        {"an object of no link of the commitment", 0, 9304, "9301", 93040,
         "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", ui::MsgType::Warning},
        // The header's commitment 9301 has one object: the line's 9304 has two and decides.
        {"an object not the user's, of an account of several", 1, 9304, "9305", 93040,
         "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!", ui::MsgType::Warning},
        {"an object the account does not list", 1, 9301, "9304", 93010,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", ui::MsgType::Error},
        {"an object on an account without cost centre", 1, 9305, "9301", 93050,
         "Objeto de Custo não Permitido! A Conta Contábil 9305 não requer Objeto de Custo! Verifique o Cadastro de "
         "Plano de Contas !",
         ui::MsgType::Error},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        // Set within the loop because the cases mix both charts.
        exec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(c.unificado));
        notaDe(kNotaCusto);
        // The header gets a commitment and object that are valid together and mostly differ from
        // the line's, so a check that read the header would let a bad line through.
        exec(u"UPDATE korva_mat.nota_entrada SET codigo_empenho = 9301, codigo_objeto_custo = 9301"
             " WHERE sequencial_nota_entrada = 8301"_s);
        linha(kNotaCusto, 93001, c.empenho, c.objeto, c.conta, 400);
        // Taken from the table before the screen opens, so the comparison at the end covers all
        // columns of the line, not just the value.
        const QString antes = linhas();
        test::ScriptedDialogs dialogs;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            naTelaCusto(dialogs, [&](TelaCusto* f) {
                // Only the value typed: the code edits are not left.
                test::UiDriver::click(f->DBEdit4);
                // The old amount is selected so that 300 replaces 400 rather than being inserted
                // into it.
                f->DBEdit4->selectAll();
                test::UiDriver::type(u"300"_s, f->DBEdit4);
                dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, c.tipo);
                test::UiDriver::pressButton(f->B_Grava);
                EXPECT_TRUE(f->isVisible()) << "the line stays in edit";
                // The refused line is still in edit, so leaving asks about the changes. Answering
                // No keeps the 300 out of the table.
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
            });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Custo->b_ModificaCusto));
        });
        dialogs.verify();
        EXPECT_EQ(linhas(), antes);
    }
}

// An invoice referring to another offers only the accounts of its distribution.
TEST_F(CustoNotaEntradaTest, AReferencedInvoiceRestrictsTheAccountsOffered)
{
    exec(u"UPDATE korva.config_korva SET plano_contas_unificado = 1"_s);
    notaDe(kNotaCusto);
    notaDe(8302);
    // Invoice 8302 has a single line on account 9304, which makes that the one account a reference
    // to it may offer.
    linha(8302, 93002, 9304, "9301", 93040, 1000);
    // Without a reference, 9306 is missing from the offer because it has a child, and the child
    // 9307 is offered in its place.
    struct Caso {
        const char* oQue;
        bool referencia;
        QStringList oferecidos;
    } casos[] = {
        {"no reference", false, {u"9301"_s, u"9304"_s, u"9305"_s, u"9307"_s}},
        {"referring to invoice 8302", true, {u"9304"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Both cases use the same invoice, as neither stores a line. Only the link is removed, so
        // the cases do not depend on their order.
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8301"_s);
        if (c.referencia)
            exec(u"INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
                 " nota_entrada_relacionada, tipo) VALUES (93001, 8301, 8302, 'E')"_s);
        test::ScriptedDialogs dialogs;
        QStringList oferecidos;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Checked apart from the search, so a failure tells whether the reference was missed
            // or the filter was wrong.
            EXPECT_EQ(d.Custo->referenciada(), c.referencia ? 1 : 0);
            naTelaCusto(dialogs, [&](TelaCusto* f) {
                naPesquisa(dialogs, oferecidos);
                ASSERT_TRUE(test::UiDriver::pressButton(f->b_empenho));
                // Adding has already begun a new line with a proposed value, so leaving after the
                // cancelled search asks whether to save it.
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                EXPECT_TRUE(test::UiDriver::pressButton(f->B_Sair));
            });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Custo->b_AdicionaCusto));
        });
        dialogs.verify();
        oferecidos.sort();
        // The list was filled by the search inside two nested lambdas and is compared after they
        // have ended, which is why it is declared outside them.
        EXPECT_EQ(oferecidos, c.oferecidos);
    }
}

// The table applied by the database: its shares of what is left, the last
// taking what rounding left; a table without items refuses.
TEST_F(CustoNotaEntradaTest, AnApportionmentTableSpreadsWhatIsLeft)
{
    notaDe(kNotaCusto);
    // A line typed by hand takes 333.33 and leaves 666.67 to spread. The table gives commitment
    // 9301 60%, 400.002 rounded to 400.00, and 9304 the rest, 666.67 - 400.00 = 266.67. The typed
    // line must stay as it is.
    linha(kNotaCusto, 93001, 9305, "NULL", 93050, 333.33);
    exec(u"SELECT korva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(9301, 8301)"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(codigo_empenho, '/', codigo_objeto_custo, '/', codigo_conta_contabil,"
                     " '/', valor, '/', origem), ' ' ORDER BY valor DESC) FROM korva_mat.nota_entrada_custo"
                     " WHERE sequencial_nota_entrada = 8301"_s),
              u"9301/9301/93010/400.00/T 9305//93050/333.33/M 9304/9302/93040/266.67/T"_s);
    // Table 9399 was not seeded and so has no items. The database function must raise an error
    // instead of silently adding nothing.
    EXPECT_THROW(exec(u"SELECT korva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(9399, 8301)"_s),
                 std::exception);
}

} // namespace
} // namespace korva::detalhe_entrada

namespace korva::detalhe_entrada {
namespace {

// A freight invoice without lines takes its related invoices' distribution
// in proportion, the last line the cent rounding left; one with lines keeps them.
TEST_F(CustoNotaEntradaTest, AFreightInvoiceTakesTheDistributionOfTheInvoicesItCarried)
{
    // The category may exist already, so a conflict just switches its freight mark on. limpa()
    // does not remove it.
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         " frete) VALUES (3301, 'Frete de compra', 0, 1) ON CONFLICT (sequencial_categoria) DO UPDATE SET frete = 1"_s);
    notaDe(kNotaCusto);
    notaDe(8302);
    // The freight invoice is brought down to 100, so that its shares differ from the values of the
    // lines they are taken from.
    exec(u"UPDATE korva_mat.nota_entrada SET sequencial_categoria = 3301, valor_total = 100 WHERE sequencial_nota_entrada = 8301;"
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
         " nota_entrada_relacionada, tipo) VALUES (93001, 8301, 8302, 'E')"_s);
    linha(8302, 93002, 9301, "9301", 93010, 200);
    // The two lines add up to 600. The first share is 100 x 200 / 600 = 33.33, and the last line
    // takes 100 - 33.33 = 66.67, so the shares add up to the freight invoice exactly.
    linha(8302, 93003, 9304, "9302", 93040, 400);
    const QString gera = u"SELECT korva_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(8301)"_s;
    exec(gera);
    EXPECT_EQ(linhas(), u"9304/9302/93040/66.67/F 9301/9301/93010/33.33/F"_s);
    // A second run on an invoice that now has lines must neither double nor replace them.
    exec(gera);
    EXPECT_EQ(linhas(), u"9304/9302/93040/66.67/F 9301/9301/93010/33.33/F"_s) << "lines of its own are kept";
    // The goods invoice linked on "Rateio de Frete" instead: the same lines.
    exec(u"DELETE FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8301;"
         "DELETE FROM korva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = 93001;"
         "INSERT INTO korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete,"
         " sequencial_nota_entrada) VALUES (93005, 8301, 8302)"_s);
    // The lines and the document link are both gone by now, so the distribution can reach invoice
    // 8301 only through the freight link.
    exec(gera);
    EXPECT_EQ(linhas(), u"9304/9302/93040/66.67/F 9301/9301/93010/33.33/F"_s);
    // limpa() does not clear this table, so the row would otherwise outlive the test.
    exec(u"DELETE FROM korva_mat.frete_nota_entrada WHERE sequencial_frete_nota_entrada = 93005"_s);
}

} // namespace
} // namespace korva::detalhe_entrada

namespace korva::detalhe_entrada {
namespace {

// "Contábil": the header's commitment and cost object refused inactive, and in
// the unified chart the account's only cost object filled and locked.
TEST_F(CustoNotaEntradaTest, TheHeadersCommitmentAndCostObjectAreChecked)
{
    // These two commitments are used by this test alone and stay in the database, hence the
    // conflict clause instead of a flag. The setting switched on here is switched off again in
    // TearDown.
    exec(u"INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
         " tipo_empenho_financeiro) VALUES (9308, 'Desativado', 9301, 0, 1), (9309, 'Não financeiro', 9301, 1, 0)"
         " ON CONFLICT (codigo_empenho) DO NOTHING;"
         "UPDATE korva.config_korva SET utiliza_objeto_custo_entrada = 1"_s);
    // campo names the edit to type in: DBEdit23 takes the commitment, or the account in the
    // unified chart, and DBEdit24 the cost object. objeto and objetoLivre describe the cost object
    // afterwards in either case. An inactive object is warned about but stays as typed, so 9303 is
    // expected to remain.
    struct Caso {
        const char* oQue;
        int unificado;
        const char* campo;
        const char* codigo;
        const char* recusa;
        const char* objeto; // the header's cost object after the exit
        bool objetoLivre;
    } casos[] = {
        {"an inactive commitment", 0, "DBEdit23", "9308", "Empenho Desativado!!", "", true},
        {"a commitment not for finance", 0, "DBEdit23", "9309", "Empenho não ativado para Financeiro!!", "", true},
        {"an inactive account", 1, "DBEdit23", "9308", "Conta Contábil Desativada!!", "", false},
        {"an account of one cost object", 1, "DBEdit23", "9301", "", "9301", false},
        {"an account of two", 1, "DBEdit23", "9304", "", "", true},
        {"an inactive cost object", 0, "DBEdit24", "9303", "Objeto de Custo não esta Ativo!!", "9303", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        limpa();
        exec(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = %1").arg(c.unificado));
        notaDe(kNotaCusto);
        test::ScriptedDialogs dialogs;
        alteraLocalizada(dialogs, kNotaCusto, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The header's fields sit on PageControl2, a different set of tabs from the one
            // financeiro() opens.
            QTabBar* abas = d.PageControl2->tabBar();
            const int i = d.PageControl2->indexOf(d.tbsContabil);
            ASSERT_TRUE(d.PageControl2->isTabVisible(i) && abas->isVisible());
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            TF_Nota_Entrada_Custo& t = *d.Custo;
            // The same edit serves both charts, and its label is what tells the user which code it
            // takes.
            EXPECT_EQ(t.L_Empenho->text(), c.unificado ? u"Conta Contábil"_s : u"Empenho"_s);
            if (*c.recusa)
                dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, ui::MsgType::Warning);
            // A code given as DBEdit23 goes to the commitment edit and any other name to the cost
            // object edit, so a mistyped name in the table would quietly test the wrong field.
            digita(QLatin1String(c.campo) == QLatin1String("DBEdit23") ? t.DBEdit23 : t.DBEdit24, QString::fromLatin1(c.codigo));
            EXPECT_EQ(t.DBEdit24->text(), QString::fromLatin1(c.objeto));
            // The button is locked with one object, since nothing is left to choose, and free with
            // two. With the refused account of the third case it is locked as well.
            EXPECT_EQ(t.b_objeto_custo->isEnabled(), c.objetoLivre);
            // The typed codes are dropped, so no case stores them and the screen closes without
            // unsaved changes.
            d.Lista->Q_Nota_Entrada->cancel();
        });
        dialogs.verify();
    }
}

// The invoice's titles wait until its whole value is distributed, also after
// another tab was shown; distributing the rest frees them.
TEST_F(CustoNotaEntradaTest, TheTitleButtonsWaitUntilTheWholeValueIsDistributed)
{
    // The rule is equality and not a minimum: 1000 of 1000 frees the buttons, while 1200 holds
    // them back just as 0 does.
    struct Caso {
        const char* oQue;
        double distribuido; // one stored line of commitment 9304
        bool livres;        // the title buttons as the tab opens
        bool distribuiResto;
    } casos[] = {
        {"nothing distributed, then all of it", 0, false, true},
        {"more than the invoice", 1200, false, false},
        {"all of it", 1000, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        notaDistribuida(c.distribuido);
        test::ScriptedDialogs dialogs;
        financeiro(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The button is looked up by its object name inside the title group, so renaming it
            // there makes this return null and the ASSERT below fail.
            auto* adiciona = d.GrTitulo->findChild<ui::SpeedButton*>(u"b_add_vencimento"_s);
            ASSERT_TRUE(adiciona && adiciona->isVisible());
            EXPECT_EQ(adiciona->isEnabled(), c.livres);
            // Another tab and back: the rule still holds.
            QTabBar* abas = d.PageControl1->tabBar();
            const int financeiro = d.PageControl1->indexOf(d.TabSheetCusto);
            // Picks a tab that is certainly another one: the second when the finance tab is first,
            // otherwise the first.
            test::UiDriver::clickAt(abas, abas->tabRect(financeiro == 0 ? 1 : 0).center());
            // Without this check a click that did not change the page would make the return trip
            // prove nothing.
            ASSERT_NE(d.PageControl1->currentWidget(), d.TabSheetCusto);
            test::UiDriver::clickAt(abas, abas->tabRect(financeiro).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.TabSheetCusto);
            EXPECT_EQ(adiciona->isEnabled(), c.livres);
            // Runs for the first case, where the proposed value is the full 1000. It is accepted
            // unchanged, so saving this one line completes the distribution.
            if (c.distribuiResto) {
                naTelaCusto(dialogs, [&](TelaCusto* f) {
                    digita(f->DBEdit2, u"9301"_s);
                    digita(f->DBEdit1, u"9301"_s);
                    EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
                });
                ASSERT_TRUE(test::UiDriver::pressButton(d.Custo->b_AdicionaCusto));
                // The button must come free as soon as the line is stored, with the invoice still
                // open and no change of tab.
                EXPECT_TRUE(adiciona->isEnabled());
            }
        });
        dialogs.verify();
    }
}

} // namespace
} // namespace korva::detalhe_entrada

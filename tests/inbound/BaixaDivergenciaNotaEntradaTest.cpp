// Writing off an inbound invoice's warnings from its conference tab, as a user
// presses "&Baixar Divergências": directly with a justification (a second
// user's login where the company asks for one), or by filing an approval
// request; the request's situation then locks or frees the screen.
#include "inbound/Detalhe.h"

#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"
#include "support/LoginConfirmacao.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <libpq-fe.h>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

// How the justification dialog is answered.
enum class Resposta { Nenhuma, Ok, Cancela, VaziaECancela };

// Fixture for the write-off tests. A test sets the company parameters, creates invoices with
// nota(), opens each through altera(), scripts the dialogs it expects and then reads the result
// back from the database. This fixture deletes none of its rows, and nota() inserts without a
// conflict clause, so a new case needs an invoice number that the cases 9211 to 9248 do not use
// yet.
class BaixaDivergenciaNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (s_baixa)
            return;
        // Guards the seed below: the order and its item are inserted without ON CONFLICT, so they
        // must go in once and not again before the second test.
        s_baixa = true;
        // Order 92 is the yardstick for the divergences: 10 units at 50. Against it, an invoice of
        // 5 at 52 differs in price and gets a warning, 12 at any price exceeds the open quantity
        // and gets a mandatory divergence, and 5 at 50 gets none.
        exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9201, 'NOVILHO') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor) VALUES"
             " (2026, 92, 3001);"
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
             " codigo_material, quantidade, valor_unitario) VALUES (9201, 2026, 92, 9201, 10, 50);"
             "INSERT INTO korva_mat.parametro_materiais (codigo_empresa) VALUES (301) ON CONFLICT DO NOTHING"_s);
    }

    // An invoice in situation V numbered n: its item of 9201 at the given
    // quantity and price against order 92 (10 open at 50), validated.
    void nota(int n, double quantidade, double preco, const char* situacao = "V")
    {
        // One number serves as the invoice's key, its printed number, and the key of its single
        // item and order link, which keeps cases apart. The validation is the last statement
        // because it compares the item and the order link inserted just before it; rows added
        // later would not be judged.
        exec(QStringLiteral(
                 "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
                 " origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor,"
                 " valor_total, especie, serie) VALUES (%1, %1, 301, '%4', 'M', DATE '2026-12-15', DATE '2026-12-06',"
                 " 3001, 1, 3001, 500, 'NFE', '1');"
                 "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                 " codigo_material, quantidade, valor_unitario, valor_total) VALUES (%1, %1, 9201, %2, %3, %2 * %3);"
                 "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
                 " numero_ordem_compra, ano_ordem_compra) VALUES (%1, %1, 92, 2026);"
                 "SELECT korva_mat.pkg_nota_entrada__validar_nota(%1)")
                 .arg(n)
                 .arg(quantidade)
                 .arg(preco)
                 .arg(QLatin1String(situacao)));
    }

    // Chooses the write-off path. With forma 0 the screen writes off directly, with 1 it files an
    // approval request; permite 1 asks for a second user's login; versao is the stock control
    // version, which decides whether reception divergences may be written off. These are plain
    // updates that outlive the test, so each test that calls this ends with parametros(0, 0, 1).
    void parametros(int forma, int permite, int versao)
    {
        exec(u"UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = %1 WHERE codigo_empresa = 301;"
             "UPDATE korva_mat.parametro_materiais SET permite_baixar_divergencia_ne = %2 WHERE codigo_empresa = 301;"
             "UPDATE korva.config_korva SET versao_controle_estoque = %3"_s.arg(forma)
                 .arg(permite)
                 .arg(versao));
    }

    // Opens invoice n, shows its conference tab and runs drive.
    void altera(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The invoices opened here are in situation V or already closed with F, so the list is
        // searched with todasSituacoes.
        alteraLocalizada(
            dialogs, n,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                // The tab is found by its caption and clicked where a user would click. A hidden
                // tab is skipped, so no click happens and the check on the current page below
                // reports it.
                QTabBar* abas = d.PageControl1->tabBar();
                for (int i = 0; i < abas->count(); ++i)
                    if (abas->tabText(i) == u"Conferência"_s && d.PageControl1->isTabVisible(i))
                        test::UiDriver::clickAt(abas, abas->tabRect(i).center());
                EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheetConferencia);
                drive(d);
            },
            todasSituacoes);
    }

    // Scripts the justification dialog.
    static void responde(test::ScriptedDialogs& dialogs, Resposta r, const QString& texto)
    {
        // For cases that end before the justification is asked for, nothing is queued.
        if (r == Resposta::Nenhuma)
            return;
        // The handler runs later, when the write-off button opens the dialog and responde() has
        // already returned. That is why r and texto are captured by value, while dialogs is a
        // reference that must outlive the press.
        dialogs.expectModal([r, texto, &dialogs](QWidget* w) {
            auto* j = qobject_cast<TF_Consulta_Divergencia_Baixar*>(w);
            EXPECT_TRUE(j);
            // qobject_cast gives null for a window of another class; EXPECT_TRUE does not stop the
            // handler, so it has to leave before j is used.
            if (!j)
                return 0;
            EXPECT_EQ(j->windowTitle(), u"Informe uma Justificativa..."_s);
            // An empty justification is refused with a message and the dialog stays open. The
            // message is queued before OK is pressed because it appears during the press. The flow
            // then reaches the else branch below, which cancels.
            if (r == Resposta::VaziaECancela) {
                dialogs.expectMessage(u"Justificativa inválida !"_s);
                EXPECT_TRUE(test::UiDriver::pressButton(j->B_OK));
                EXPECT_TRUE(j->isVisible());
            }
            if (r == Resposta::Ok) {
                j->Memo1->setFocus();
                test::UiDriver::type(texto, j->Memo1);
                EXPECT_TRUE(test::UiDriver::pressButton(j->B_OK));
            } else {
                EXPECT_TRUE(test::UiDriver::pressButton(j->B_Cancela));
            }
            return 0;
        });
    }

    // Condenses the write-off columns into one text to compare. PostgreSQL's concat turns NULL
    // into nothing, so an untouched invoice reads "V|||" and a written-off one
    // "F|user|date|justification".
    QString baixa(int n)
    {
        return scalar(u"SELECT concat(situacao, '|', usuario_baixa_divergencia, '|', to_char(data_baixa_divergencia,"
                      " 'DD/MM/YYYY HH24:MI'), '|', justificativa_baixa_divergen) FROM korva_mat.nota_entrada"
                      " WHERE sequencial_nota_entrada = %1"_s.arg(n));
    }

    // The server's error of a statement on the host's connection; empty when it passes.
    QString erroNaConexao(const QString& sql)
    {
        // Gives the connection the company and a fixed server date. The false in set_config keeps
        // the setting for the session, so it still holds for the separate statement sent next.
        naConexao(u"SELECT korva.pkg_korva__set_empresa(301), set_config('korva.data_servidor', '2026-12-16 10:00:00',"
                  " false)"_s);
        PGresult* r = PQexec(host(), sql.toUtf8().constData());
        // An UPDATE ends in PGRES_COMMAND_OK and a SELECT in PGRES_TUPLES_OK, so either one counts
        // as passing.
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        // The message belongs to the result, so it is copied into a QString before PQclear
        // releases it.
        const QString erro = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return erro;
    }

    // Static because GoogleTest builds a new fixture object for each test; a plain member would be
    // false again in the second test.
    static inline bool s_baixa = false;
};

// Runs each case on its own invoice priced at 52 against the order's 50, so there is a price
// warning to write off in every row. The other columns add what may stop it: a reception weight, a
// login, a cancelled dialog or a quantity above the order.
TEST_F(BaixaDivergenciaNotaEntradaTest, TheDirectWriteOffTable)
{
    const QString recepcao = u"Não é possível baixar divergências do tipo Recepção Física."_s;
    const QString semPermissao = u"ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de "
                                 "Materiais, aba Compras, sub-aba Usuários!"_s;
    // Compared to the minute, so the expectation holds only while the server date of the session
    // is 16/12/2026 10:00.
    const QString baixada = u"F|KORVA_TESTE|16/12/2026 10:00|Preço acertado com o comprador"_s;
    struct Caso {
        const char* nome;
        int nota;
        double quantidade;
        bool pesoRecebido; // a reception that weighs other than the invoice
        int permite, versao;
        int login;          // 0 none, 1 the second user, 2 the second user, listed for the company
        Resposta resposta;
        QString mensagem;
        QString depois;
    };
    // The first row has permite 1 and yet no login, which shows that the reception refusal comes
    // before the second user is asked. The second row has the same reception under stock version 1
    // and is written off. In 9218 the quantity 12 exceeds the 10 open, so the write-off stops
    // before any justification.
    const Caso casos[] = {
        {"reception divergence under stock version 2", 9211, 5, true, 1, 2, 0, Resposta::Nenhuma, recepcao,
         u"V|||"_s},
        {"reception divergence under stock version 1", 9212, 5, true, 0, 1, 0, Resposta::Ok, {}, baixada},
        {"no login asked, OK", 9213, 5, false, 0, 2, 0, Resposta::Ok, {}, baixada},
        {"cancelled", 9214, 5, false, 0, 1, 0, Resposta::Cancela, {}, u"V|||"_s},
        {"empty, then cancelled", 9215, 5, false, 0, 1, 0, Resposta::VaziaECancela, {}, u"V|||"_s},
        {"a second user without the right", 9216, 5, false, 1, 1, 1, Resposta::Nenhuma, semPermissao, u"V|||"_s},
        {"a second user with the right", 9217, 5, false, 1, 1, 2, Resposta::Ok, {}, baixada},
        {"a second user with the right, cancelled", 9219, 5, false, 1, 1, 2, Resposta::Cancela, {}, u"V|||"_s},
        {"a mandatory divergence", 9218, 12, false, 0, 1, 0, Resposta::Nenhuma,
         u"É necessário resolver todas as divergências do tipo \"Obrigatório!\""_s, u"V|||"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros(0, c.permite, c.versao);
        // The list of users with the right is emptied for each case, so that case 9217's entry
        // does not give the right to a later one.
        exec(u"DELETE FROM korva_mat.parametro_materiais_usuario_cp"_s);
        if (c.login == 2)
            exec(u"INSERT INTO korva_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (301, '%1')"_s
                     .arg(test::testUser2().toUpper()));
        // The reception is tied to the invoice by company, number and serie '1', the same values
        // nota() uses. It must exist before nota() runs, because the validation at the end of
        // nota() is what finds the differing weight.
        if (c.pesoRecebido)
            exec(u"INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota, serie)"
                 " VALUES (%1, 301, %1, '1');"
                 "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, peso)"
                 " VALUES (%1, %1, 480)"_s.arg(c.nota));
        nota(c.nota, c.quantidade, 52);
        test::ScriptedDialogs dialogs;
        altera(dialogs, c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_TRUE(d.Panel36->isVisible());
            EXPECT_FALSE(d.pnlWorkflow->isVisible());
            EXPECT_FALSE(d.b_reabrir->isVisible());
            // The dialogs are queued in the order the screen raises them: the login, then a
            // refusal message, then the justification. All must be in place before b_baixar is
            // pressed, since the press runs through them.
            if (c.login)
                dialogs.expectModalDriven(test::confirmaComoSegundoUsuario());
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            responde(dialogs, c.resposta, u"Preço acertado com o comprador"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d.b_baixar));
            // A successful write-off closes the invoice, so the conference button now offers to
            // reopen it.
            if (c.depois.startsWith(u'F')) {
                EXPECT_EQ(d.b_conferir_nota->text(), u"&Reabrir Nota"_s);
            }
        });
        dialogs.verify();
        EXPECT_EQ(baixa(c.nota), c.depois);
        // No confirmation is left for a later write-off.
        EXPECT_EQ(scalar(u"SELECT autorizacao_baixa_pendente FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada"
                         " = %1"_s.arg(c.nota)),
                  u"0"_s);
    }
    // Puts back the direct path without a second user, as the parameters are shared by the tests
    // that follow.
    parametros(0, 0, 1);
}

// Without the second user's confirmation the database refuses the write-off
// a module role writes by itself.
TEST_F(BaixaDivergenciaNotaEntradaTest, TheDatabaseHoldsTheSecondUserAndTheMandatoryDivergences)
{
    // permite 1 makes the second user's confirmation a condition. Invoice 9221 (5 at 52) has just
    // a price warning; 9222 (12 at 50) has the right price but 2 units too many, so its divergence
    // is mandatory.
    parametros(0, 1, 1);
    nota(9221, 5, 52);
    nota(9222, 12, 50);
    // Goes around the screen: it sets the closing situation, user and date straight on the table,
    // so a refusal can only come from the database.
    auto baixaDireta = [this](int n) {
        return erroNaConexao(u"UPDATE korva_mat.nota_entrada SET situacao = 'F', usuario_baixa_divergencia = "
                         "upper(session_user), data_baixa_divergencia = korva.sysdate() WHERE sequencial_nota_entrada = %1"_s
                             .arg(n));
    };
    EXPECT_NE(baixaDireta(9221).indexOf(u"sem a confirmação de um usuário com permissão"_s), -1);
    // With the confirmation no longer required, the two rules separate: 9222 is still refused for
    // its mandatory divergence, while the same update that failed on 9221 now passes.
    parametros(0, 0, 1);
    EXPECT_NE(baixaDireta(9222).indexOf(u"Obrigatório"_s), -1);
    EXPECT_EQ(baixaDireta(9221), QString());
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9222"_s), u"V"_s);
}

TEST_F(BaixaDivergenciaNotaEntradaTest, TheWorkflowFilesOnePendingRequestForWarningsOnly)
{
    // forma 1 swaps the direct panel for the workflow panel, where the same b_baixar files a
    // request and leaves the invoice open.
    parametros(1, 0, 1);
    struct Caso {
        const char* nome;
        int nota;
        double quantidade, preco;
        Resposta resposta;
        QString mensagem;
        const char* pedidos; // the requests filed: situation and justification
    };
    // 9231 and 9232 differ just in how the dialog is answered. 9233 matches the order's price and
    // stays within its quantity, so pressing the button raises neither message nor dialog. 9234
    // has both kinds of divergence, and the mandatory one blocks the request.
    const Caso casos[] = {
        {"warnings, OK", 9231, 5, 52, Resposta::Ok, {}, "P:Aguardando o comprador"},
        {"warnings, cancelled", 9232, 5, 52, Resposta::Cancela, {}, ""},
        {"no divergence", 9233, 5, 50, Resposta::Nenhuma, {}, ""},
        {"a mandatory divergence", 9234, 12, 52, Resposta::Nenhuma,
         u"Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
         "\"Obrigatório!\""_s,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(c.nota, c.quantidade, c.preco);
        test::ScriptedDialogs dialogs;
        altera(dialogs, c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_FALSE(d.Panel36->isVisible());
            EXPECT_TRUE(d.pnlWorkflow->isVisible());
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            responde(dialogs, c.resposta, u"Aguardando o comprador"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d.b_baixar));
            // A filed request locks all but save, new, exit and its reopening.
            EXPECT_EQ(d.b_reabrir->isEnabled(), *c.pedidos != 0);
            EXPECT_EQ(d.DBEdit27->isEnabled(), *c.pedidos == 0);
        });
        dialogs.verify();
        // All requests of the invoice are joined with a space, so a second one filed by mistake
        // would lengthen the text and fail the comparison.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(situacao, ':', justificativa), ' ') FROM"
                         " korva_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = %1"_s.arg(c.nota)),
                  QLatin1String(c.pedidos));
        // Filing a request copies the justification to the invoice but leaves it in V; closing it
        // is not part of this step.
        EXPECT_EQ(scalar(u"SELECT concat(situacao, '|', justificativa_baixa_divergen) FROM korva_mat.nota_entrada"
                         " WHERE sequencial_nota_entrada = %1"_s.arg(c.nota)),
                  *c.pedidos ? u"V|Aguardando o comprador"_s : u"V|"_s);
    }
    parametros(0, 0, 1);
}

// The latest request decides: pending or endorsed lock the screen but for
// save, new, exit and the reopening of divergences; rejected frees it;
// approved leaves it; a closed invoice offers no reopening.
TEST_F(BaixaDivergenciaNotaEntradaTest, TheLatestRequestLocksOrFreesTheScreen)
{
    parametros(1, 0, 1);
    struct Caso {
        const char* nome;
        int nota;
        const char* situacao;
        const char* pedidos; // the requests' situations, oldest first
        bool travada;
        bool reabrir;
    };
    // In pedidos the last letter decides: "RP" ends in a pending request and locks, "PR" ends in a
    // rejected one and frees. The last row repeats a pending request on an invoice in F, where
    // neither the lock nor the reopening applies.
    const Caso casos[] = {
        {"none", 9241, "V", "", false, false},
        {"pending", 9242, "V", "P", true, true},
        {"endorsed", 9243, "V", "V", true, true},
        {"rejected", 9244, "V", "R", false, false},
        {"approved", 9245, "V", "A", false, false},
        {"rejected, then pending", 9246, "V", "RP", true, true},
        {"pending, then rejected", 9247, "V", "PR", false, false},
        {"closed, pending", 9248, "F", "P", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(c.nota, 5, 52, c.situacao);
        int i = 0;
        // Inserts one request per letter. The id is the invoice number followed by the position,
        // so "RP" on 9246 gives 92460 and 92461. Both rows carry the same date, which leaves the
        // id as what tells the latest.
        for (const char* p = c.pedidos; *p; ++p, ++i)
            exec(u"INSERT INTO korva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow,"
                 " sequencial_nota_entrada, data, usuario, situacao) VALUES (%1%2, %1, DATE '2026-12-15', 'COMPRAS', '%3')"_s
                     .arg(c.nota)
                     .arg(i)
                     .arg(QChar::fromLatin1(*p)));
        test::ScriptedDialogs dialogs;
        altera(dialogs, c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.b_reabrir->isEnabled(), c.reabrir);
            EXPECT_EQ(d.ReabrirDivergncias1->isEnabled(), c.travada);
            EXPECT_EQ(d.FecharNota1->isEnabled(), !c.travada);
            EXPECT_TRUE(d.B_Grava->isEnabled());
            EXPECT_TRUE(d.B_Sair->isEnabled());
            // On a closed invoice the field's state does not depend on the request, so it is
            // compared just for V.
            if (QLatin1String(c.situacao) == QLatin1String("V")) {
                EXPECT_EQ(d.DBEdit27->isEnabled(), !c.travada);
            }
            if (c.reabrir) {
                // Reopening the divergences refreshes them and keeps the lock
                // while the request waits.
                EXPECT_TRUE(test::UiDriver::pressButton(d.b_reabrir));
                EXPECT_TRUE(d.b_reabrir->isEnabled());
            }
        });
        dialogs.verify();
    }
    parametros(0, 0, 1);
}

} // namespace
} // namespace korva::detalhe_entrada

/*
 * Drives the credit limit request list and its detail dialog through their real widgets, then
 * compares what is on screen and what ends up in korva_fin.limite_solicitacao. The fixture
 * prepares a company, a permission and a customer with known limits; a test then inserts requests,
 * shows the list and clicks. Expected messages and modal dialogs are queued on a ScriptedDialogs
 * before the click or show that raises them, because the modal script has to run while that call
 * is still in progress. verify() comes after the action, and the database is read last. Two tests
 * reach the same detail dialog from the order header instead of the list.
 */
#include "Pedidos.h"

#include "db/Session.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"

#include <QGroupBox>
#include <QLabel>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace teste_limite_credito {

// Both refusals are matched as whole texts, so a change of wording in the form has to be repeated
// here.
const QString kSemControle = u"Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar "
                             u"Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"_s;
const QString kSemPermissao = u"Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
                              u"verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."_s;

// Adds the credit request screens to the order fixture. It owns at most one list form at a time,
// and the helpers below work on that form or on the one customer the fixture supplies.
class LimiteCreditoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the statements below need its session.
        PedidosFixture::SetUp();
        // The list without a customer shows every customer's requests.
        exec(u"DELETE FROM korva_fin.limite_solicitacao"_s);
        // The counter outlives the single test, so tests run in one process get companies 980, 981
        // and so on, and no test meets the parameters or permissions of an earlier one.
        static int empresa = 980;
        mundo(empresa++, {{"ativar_controle_anali_credito", 1}});
        // The permission row is keyed by company and upper-case user name. With the parameter set
        // just above, it is the second of the two conditions the list needs to stay open.
        insereLinha(session(), u"korva_ven.permissao_analise_credito"_s,
                    {{"codigo_empresa", m_empresa}, {"usuario", test::testUser().toUpper()}, {"solicitar_credito", 1}});
        // Fixed limits that the detail dialog is later expected to show as 10.000,00 and 2.000,00.
        // This is an UPDATE, so the customer row must already exist.
        exec(u"UPDATE korva_fin.cliente SET limite_credito = 10000, limite_pedido = 2000 WHERE codigo_cliente = %1"_s
                 .arg(n(cliente)));
    }
    void TearDown() override
    {
        // The form and its MainTable go before the base fixture takes down what it set up.
        lista.reset();
        PedidosFixture::TearDown();
    }

    // Prints an id or code held as double as plain digits for SQL and for typing. The default
    // format of QString::number keeps six significant digits, so 1234567 would come out as
    // 1.23457e+06.
    static QString n(double v) { return QString::number(v, 'f', 0); }

    // Inserts a request straight into the table, bypassing the forms, and returns its id. Without
    // arguments it is a pending, manual request of 15000 by another user on 2026-03-11 at 09:00,
    // the day the list opens on. Fields passed in replace the defaults of the same name:
    // {"situacao", "A"} gives an approved request with everything else unchanged.
    double solicitacao(const Campos& campos = {})
    {
        const double s = id();
        insereLinha(session(), u"korva_fin.limite_solicitacao"_s,
                    Campos{{"id_limite_solicitacao", s}, {"codigo_cliente", cliente},
                           {"data", QDateTime(QDate(2026, 3, 11), QTime(9, 0))}, {"usuario", "OUTRO"},
                           {"valor_solicitado", 15000}, {"motivo", "Safra"}, {"situacao", "P"}, {"origem", "MA"}}
                        + campos);
        return s;
    }

    // Builds and shows a new list. A second call destroys the previous form, so a reference
    // returned earlier must not be used after it.
    TF_Solicita_Alteracao_Limite_Credito& mostraLista()
    {
        lista = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>();
        // Set before show(), so that code running during the show and using the global form
        // pointer finds this form.
        F_Solicita_Alteracao_Limite_Credito = lista.get();
        lista->show();
        // Lets the events posted by the show run before the caller looks at the form.
        QCoreApplication::processEvents();
        return *lista;
    }

    // Returns the ids in the order of the list's rows, so a comparison checks the sorting as well
    // as the content. A query that is not open gives an empty list.
    QStringList idsListados()
    {
        QStringList r;
        db::Query& q = lista->MainTable;
        for (int i = 0; q.active() && i < q.recordCount(); ++i)
            r << n(q.fieldByName(u"ID_LIMITE_SOLICITACAO"_s).valueAt(i).toDouble());
        return r;
    }

    // Enters text as keystrokes, replacing what the field holds because it is selected first. The
    // focus stays in the field; it is the next digita() on another field that makes this one lose
    // it.
    static void digita(ui::DBEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        test::UiDriver::type(texto, e);
    }

    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> lista;
};

// The list refuses a company without the credit control and a user
// without the right, and closes itself; with both it stays.
TEST_F(LimiteCreditoTest, ThePermissionRefusalsCloseTheList)
{
    // An empty mensagem stands for the case in which the list must stay open.
    struct Caso {
        const char* caso;
        int controle, direito;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no credit control", 0, 1, kSemControle},
        {"no right to request", 1, 0, kSemPermissao},
        {"both", 1, 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both flags are written in every round, so the 0 of one case does not carry over: the
        // second case sets controle back to 1 before it takes the right away.
        exec(u"UPDATE korva_ven.parametros SET ativar_controle_anali_credito = %1 WHERE codigo_empresa = %2"_s
                 .arg(c.controle)
                 .arg(n(m_empresa)));
        exec(u"UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = %1 WHERE codigo_empresa = %2"_s
                 .arg(c.direito)
                 .arg(n(m_empresa)));
        test::ScriptedDialogs dialogs;
        // Queued before the list is built, since the refusal comes up while it opens.
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
        TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
        // A further turn of the event loop, so that a close requested during the show has taken
        // effect before visibility is checked.
        QCoreApplication::processEvents();
        dialogs.verify();
        EXPECT_EQ(l.isVisible(), c.mensagem.isEmpty());
    }
}

// A one-day period lists that whole day; the customer filter narrows, an
// unknown code is cleared with its message, 0 lists everyone.
TEST_F(LimiteCreditoTest, ThePeriodAndTheCustomerFilter)
{
    // The four requests sit around the edges of one day: 00:05 and 23:40 on the 11th belong to the
    // period, 23:59 on the 10th and 08:00 on the 12th do not. A period ending at midnight at the
    // start of the 11th would lose both of the first two.
    const double cedo = solicitacao({{"data", QDateTime(QDate(2026, 3, 11), QTime(0, 5))}});
    const double tarde = solicitacao({{"data", QDateTime(QDate(2026, 3, 11), QTime(23, 40))}});
    solicitacao({{"data", QDateTime(QDate(2026, 3, 10), QTime(23, 59))}});
    solicitacao({{"data", QDateTime(QDate(2026, 3, 12), QTime(8, 0))}});
    test::ScriptedDialogs dialogs;
    TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
    EXPECT_EQ(l.dtInicio->date(), QDate(2026, 3, 11));
    // Nothing has been typed yet, so this is the list as it opens, earlier request first.
    EXPECT_EQ(idsListados(), (QStringList{n(cedo), n(tarde)}));
    EXPECT_EQ(l.lblCliente->text(), u"< Todos >"_s);
    EXPECT_EQ(l.MainTable.fieldByName(u"VALOR_SOLICITADO"_s).displayText(), u"15.000,00"_s);
    EXPECT_EQ(l.MainTable.fieldByName(u"INFO_SITUACAO"_s).asString(), u"Pendente"_s);
    EXPECT_EQ(l.MainTable.fieldByName(u"ORIGEM_SOLICITACAO"_s).asString(), u"Manual"_s);
    EXPECT_EQ(l.grdSolicitacao->bands().size(), 2);
    EXPECT_LE(l.width(), 1366);
    EXPECT_LE(l.height(), 768);

    struct Caso {
        const char* caso;
        QString codigo;
        QString mensagem;
        QString rotulo;
        int linhas;
    };
    const Caso casos[] = {
        {"the customer", n(cliente), {}, u"Cliente Ltda"_s, 2},
        {"an unknown code", u"999999"_s, u"Cliente não Cadastrado no Sistema!"_s, u"< Todos >"_s, 2},
        {"zero", u"0"_s, {}, u"< Todos >"_s, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
        l.edtCliente->setFocus();
        l.edtCliente->selectAll();
        test::UiDriver::type(c.codigo, l.edtCliente);
        l.B_Localiza->click();
        dialogs.verify();
        EXPECT_EQ(l.lblCliente->text(), c.rotulo);
        EXPECT_EQ(l.MainTable.recordCount(), c.linhas);
        if (!c.mensagem.isEmpty()) {
            EXPECT_TRUE(l.edtCliente->text().isEmpty());
        }
    }
    // Another customer's code lists none of these.
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (%1, 'Outro')"_s.arg(n(cliente + 5000)));
    // The customer was inserted first because an unknown code would be cleared and list everyone,
    // giving 2 rows instead of 0.
    l.edtCliente->setText(n(cliente + 5000));
    l.B_Localiza->click();
    EXPECT_EQ(l.MainTable.recordCount(), 0);
}

// "Novo": a pending manual request of the server's time and the user, the
// customer's situation beside it; written with its value and reason.
TEST_F(LimiteCreditoTest, ANewRequestIsPendingAndManual)
{
    // The head office is a customer of its own, found through its cgc: the other customer's
    // cgc_matriz holds the same number. Its limite_pedido of 5000 is what the dialog shows as
    // 5.000,00.
    const double matriz = id();
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, limite_pedido) VALUES (%1, 'Matriz', "
         "'11444777000161', 5000)"_s.arg(n(matriz)));
    struct Caso {
        const char* caso;
        QString cgcMatriz;
        bool rede;
    };
    const Caso casos[] = {{"without head office", {}, false}, {"with head office", u"11444777000161"_s, true}};
    test::ScriptedDialogs dialogs;
    TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // NULLIF turns the empty text of the first case into NULL, so that customer has no head
        // office at all.
        exec(u"UPDATE korva_fin.cliente SET cgc_matriz = NULLIF('%1', '') WHERE codigo_cliente = %2"_s
                 .arg(c.cgcMatriz, n(cliente)));
        // The script runs inside the click on B_Novo below. The checks in it are EXPECT_ only: an
        // ASSERT_ would return without a value, which does not compile in a lambda that returns
        // int.
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(w);
            EXPECT_EQ(d.windowTitle(), u"Detalhes Solicitação de Limite de Crédito"_s);
            // The code is typed first, and typing the value then moves the focus out of the code
            // field. The name, limits and situation are checked only after that.
            digita(d.edtCodigoCliente, n(cliente));
            digita(d.edtValorSolicitado, u"20000"_s);
            EXPECT_EQ(d.edtRazaoSocial->text(), u"Cliente Ltda"_s);
            EXPECT_EQ(d.lblCGC->text(), u"CNPJ "_s);
            EXPECT_EQ(d.lblSaldo->text(), u"10.000,00"_s);
            EXPECT_EQ(d.lblLimiteCredito->text(), u"10.000,00"_s);
            EXPECT_EQ(d.lblLimitePedido->text(), u"2.000,00"_s);
            EXPECT_EQ(d.lblDescricaoSituacao->text(), u"Normal"_s);
            // isVisibleTo asks whether the label would show if the dialog did, so the result
            // depends on the label's own state.
            EXPECT_EQ(d.lblLimitePedidoRede->isVisibleTo(&d), c.rede);
            if (c.rede) {
                EXPECT_EQ(d.lblLimitePedidoRede->text(), u"5.000,00"_s);
            }
            digita(d.edtMotivo, u"Nova loja"_s);
            EXPECT_LE(d.width(), 1366);
            EXPECT_LE(d.height(), 768);
            d.B_Grava->click();
            return int(ui::Ok);
        });
        l.B_Novo->click();
        dialogs.verify();
    }
    // Both rounds write the same values, so the two joined rows are equal and string_agg needs no
    // ORDER BY. arg() fills both %1 markers with the one user name. The list is then expected to
    // hold both rows without a new search.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('|', situacao, origem, usuario, valor_solicitado, motivo, data), ';') "
                     "FROM korva_fin.limite_solicitacao WHERE codigo_cliente = %1"_s.arg(n(cliente))),
              u"P|MA|%1|20000.00|Nova loja|2026-03-11 10:00:00;P|MA|%1|20000.00|Nova loja|2026-03-11 10:00:00"_s.arg(
                  test::testUser().toUpper()));
    EXPECT_EQ(l.MainTable.recordCount(), 2);
}

// The order header's request: origin 'PD' for the order's customer, whose
// code can no longer change.
TEST_F(LimiteCreditoTest, TheOrderHeaderAsksWithOriginPD)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    item(p);
    test::ScriptedDialogs dialogs;
    abre();
    localiza();
    // B_Altera opens the current row, so the cursor has to be on this order first; if it is not
    // found, the test stops here.
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    dialogs.expectModal([&](QWidget* w) {
        auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
        EXPECT_TRUE(h.B_SolicitaCredito->isVisibleTo(&h) && h.B_SolicitaCredito->isEnabled());
        // Nested because the request dialog opens from the header while the header is still open.
        // It is queued before the click on B_SolicitaCredito for the same reason as the outer one.
        dialogs.expectModal([&](QWidget* w2) {
            auto& d = *static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(w2);
            EXPECT_FALSE(d.edtCodigoCliente->isEnabled());
            EXPECT_FALSE(d.btnCliente->isEnabled());
            EXPECT_FALSE(d.B_Novo->isEnabled());
            EXPECT_EQ(d.edtRazaoSocial->text(), u"Cliente Ltda"_s);
            digita(d.edtValorSolicitado, u"12500"_s);
            digita(d.edtMotivo, u"Pedido grande"_s);
            d.B_Grava->click();
            return int(ui::Ok);
        });
        h.B_SolicitaCredito->click();
        // The header is left with Cancel, yet the request is expected in the table below: it is
        // stored by its own dialog and does not depend on the order being saved.
        return int(ui::Cancel);
    });
    tela->B_Altera->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, origem, valor_solicitado, motivo) FROM korva_fin.limite_solicitacao "
                     "WHERE codigo_cliente = %1"_s.arg(n(cliente))),
              u"P|PD|12500.00|Pedido grande"_s);
}

// A new order without its customer asks for one and opens no request.
TEST_F(LimiteCreditoTest, TheOrderHeaderWithoutACustomerAsksForOne)
{
    test::ScriptedDialogs dialogs;
    abre();
    dialogs.expectModal([&](QWidget* w) {
        auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
        EXPECT_TRUE(h.DBEdit4->text().isEmpty());
        EXPECT_TRUE(h.B_SolicitaCredito->isVisibleTo(&h) && h.B_SolicitaCredito->isEnabled());
        // Only a message is queued, no second modal, so a request dialog is not among the expected
        // steps. The focus must then land in the empty customer field.
        dialogs.expectMessage(u"É Necessário Selecionar um Cliente Para Solicitar Crédito"_s);
        h.B_SolicitaCredito->click();
        EXPECT_EQ(QApplication::focusWidget(), h.DBEdit4);
        return int(ui::Cancel);
    });
    ASSERT_TRUE(tela->B_Novo->isVisible() && tela->B_Novo->isEnabled());
    tela->B_Novo->click();
    dialogs.verify();
    // Counting the whole table works because SetUp emptied it.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.limite_solicitacao"_s), u"0"_s);
}

// An approved request opens locked; the next new one is editable again.
TEST_F(LimiteCreditoTest, AnApprovedRequestIsLocked)
{
    solicitacao({{"situacao", "A"}, {"valor_aprovado", 14000}, {"usuario_aprovacao", "CREDITO"}});
    test::ScriptedDialogs dialogs;
    TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
    ASSERT_EQ(l.MainTable.recordCount(), 1);
    EXPECT_EQ(l.MainTable.fieldByName(u"INFO_SITUACAO"_s).asString(), u"Aprovada"_s);
    // First opening: value, reason, customer code and the save button are all locked, so the
    // dialog is left through B_Sair.
    dialogs.expectModal([&](QWidget* w) {
        auto& d = *static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(w);
        EXPECT_FALSE(d.edtValorSolicitado->isEnabled());
        EXPECT_FALSE(d.edtMotivo->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.edtCodigoCliente->isEnabled());
        EXPECT_EQ(d.edtUsuarioAprovacao->text(), u"CREDITO"_s);
        d.B_Sair->click();
        return int(ui::Ok);
    });
    l.B_Altera->click();
    dialogs.verify();
    // The second opening checks that the lock follows the request shown and does not linger from
    // the approved one. Cancel leaves without saving.
    dialogs.expectModal([&](QWidget* w) {
        auto& d = *static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(w);
        EXPECT_TRUE(d.edtValorSolicitado->isEnabled());
        EXPECT_TRUE(d.edtMotivo->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.edtCodigoCliente->isEnabled());
        return int(ui::Cancel);
    });
    l.B_Novo->click();
    dialogs.verify();
}

// A change saved from a detail opened before the credit department judged
// the request is refused; the judgement stays, the row is left editing.
TEST_F(LimiteCreditoTest, AChangeAfterTheApprovalIsRefused)
{
    const double s = solicitacao();
    test::ScriptedDialogs dialogs;
    TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
    ASSERT_EQ(l.MainTable.recordCount(), 1);
    dialogs.expectModal([&](QWidget* w) {
        auto& d = *static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(w);
        digita(d.edtValorSolicitado, u"30000"_s);
        // The approval is written while the dialog is open and already holds the typed 30000. Done
        // before B_Altera, it would merely open the request locked, as in the test above.
        ownerExec(u"UPDATE korva_fin.limite_solicitacao SET situacao = 'A', valor_aprovado = 15000 WHERE "
                  "id_limite_solicitacao = %1"_s.arg(n(s)));
        dialogs.expectMessageStartingWith(u"A solicitação foi avaliada ou alterada por outro usuário"_s);
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        // Checked before B_Sair, because the pending edit is the reason leaving asks whether to
        // save. The answer No drops the typed value.
        EXPECT_EQ(l.MainTable.state(), db::DatasetState::Edit);
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        d.B_Sair->click();
        return int(ui::Ok);
    });
    l.B_Altera->click();
    dialogs.verify();
    // The first 15000.00 is the requested value from solicitacao(), so the typed 30000 was not
    // written; the second is the approved value, which the refused save left alone.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, valor_solicitado, valor_aprovado) FROM korva_fin.limite_solicitacao "
                     "WHERE id_limite_solicitacao = %1"_s.arg(n(s))),
              u"A|15000.00|15000.00"_s);
}

// Deleting a request asks first.
TEST_F(LimiteCreditoTest, DeletingARequestAsks)
{
    const double s = solicitacao();
    test::ScriptedDialogs dialogs;
    TF_Solicita_Alteracao_Limite_Credito& l = mostraLista();
    // The answer Yes has to be queued before the click, as the question comes up during it. The
    // row is then looked for by its id in the table itself, not in the list.
    dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
    l.B_Exclui->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.limite_solicitacao WHERE id_limite_solicitacao = %1"_s.arg(n(s))),
              u"0"_s);
}

} // namespace teste_limite_credito

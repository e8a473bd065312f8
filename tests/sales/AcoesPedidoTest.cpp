/*
 * Drives the order list's cancel, load-list and move buttons, and two of its load-list checks,
 * through scripted dialogs, then reads the database to see what was kept. A test inserts its rows,
 * then noPedido opens a new list on the order; rows written later are unknown to that list, which
 * is how the late refusals are reached. Answers are queued before the click that needs them, those
 * for messages raised inside a modal from that modal's own handler. Errors thrown inside a
 * dialog's click are collected through the application's exception handler. The last two tests
 * hold the order's row on a second connection.
 */
#include "Pedidos.h"

#include "forms/U_Login_Confirmacao.h"
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/U_DigitacaoPedidoMover.h"
#include "support/CheckoutGravador.h"
#include "support/LoginConfirmacao.h"

#include <QLabel>

#include <chrono>
#include <thread>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// Keys travel as double, and the default number format keeps six significant digits: 1234567 would
// become "1.23457e+06". Fixed notation with no decimals gives "1234567", fit both for SQL and for
// the texts on screen.
QString n(double v) { return QString::number(v, 'f', 0); }

// Scripted dialogs that read a query when a message shows.
class DialogsComLeitura : public test::ScriptedDialogs {
public:
    // Runs before the scripted answer is given, so a query in it sees the database as it stands
    // while the message is up, not as the click leaves it.
    std::function<void()> aoMostrar;
    int message(const QString& text, ui::MsgType type, int buttons, const QString& caption = {},
                int defaultButton = ui::NoButton) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a test that sets no
        // hook must get past here.
        if (aoMostrar)
            aoMostrar();
        return ScriptedDialogs::message(text, type, buttons, caption, defaultButton);
    }
};

// The list's actions on its current order, as the buttons run them.
class AcoesPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so the number goes on from test to test within one run: the first gets company
        // 940, the next 941. The three digits matter to the move test, which expects the list's
        // company text to keep only two of them.
        static int empresa = 940;
        mundo(empresa++, {}, {{"permite_gerar_rom_tela_pedido", 1}});
        // These codes are fixed, unlike the keys from id(), so a second SetUp may meet rows that
        // are already there; ON CONFLICT lets it pass. The reason dialog is expected to offer 2
        // and 3 but not 1.
        for (auto [codigo, texto] : {std::pair{1, "Cancelamento automático"}, {2, "Cliente desistiu"}, {3, "Preço"}})
            exec(u"INSERT INTO korva_ven.motivo_cancelamento VALUES (%1, '%2') ON CONFLICT DO NOTHING"_s.arg(codigo).arg(
                QString::fromUtf8(texto)));
        cartao = id();
        insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                    {{"id_especie_cobranca", cartao}, {"descricao", "Cartão Cielo"}, {"tipo", "CT"},
                     {"tipo_integracao_api", 1}});
        cartaoFora = id();
        insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                    {{"id_especie_cobranca", cartaoFora}, {"descricao", "Cartão maquininha"}, {"tipo", "CT"},
                     {"tipo_integracao_api", 0}});
    }

    // The second argument goes into the SELECT as SQL text, so an expression works as well as a
    // column name; one test passes a concat of two columns to check both at once. Pass literals
    // only.
    QString coluna(double p, const char* c)
    {
        return scalar(u"SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(QLatin1String(c)).arg(n(p)));
    }

    // The errors the application's handler shows.
    QStringList erros(const std::function<void()>& work)
    {
        QStringList r;
        // The temporary handler writes into the local list by reference, so the previous one has
        // to be back before this method returns. Errors come out in the order they were raised,
        // and an empty list means that the work raised none.
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&r](std::exception_ptr e) { r.append(ui::exceptionText(e)); });
        work();
        ui::setExceptionHandler(antes);
        return r;
    }

    // The list searched again, on the order.
    // A pallet with one box, both reserved for the line.
    void reserva(double linha)
    {
        // The box hangs on the pallet through id_pallet, and its key doubles as its box number.
        // One call adds one row to each reservation table, so reservas gives "1/1" for an order
        // with a single reserved line.
        const double pallet = id(), caixa = id();
        insereLinha(session(), u"korva_pcp.pallet"_s, {{"id_pallet", pallet}, {"situacao", "C"}});
        insereLinha(session(), u"korva_pcp.lote_entrada"_s,
                    {{"id_lote_entrada", caixa}, {"numero_caixa", caixa}, {"sequencial_produto", produto},
                     {"id_pallet", pallet}, {"peso_liquido", 2}});
        insereLinha(session(), u"korva_ven.item_reserva_caixa"_s,
                    {{"sequencial_item_pedido", linha}, {"id_lote_entrada", caixa}});
        insereLinha(session(), u"korva_ven.item_reserva_pallet"_s,
                    {{"sequencial_item_pedido", linha}, {"id_pallet", pallet}, {"quantidade_reservada", 1}});
    }

    // The order's reserved boxes and pallets, "boxes/pallets".
    QString reservas(double p)
    {
        // Reservations know only the order's line, so both counts reach the order by joining
        // item_pedido. The single arg fills both places of %1.
        return scalar(u"SELECT concat((SELECT count(*) FROM korva_ven.item_reserva_caixa r JOIN korva_ven.item_pedido i"
                      " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = %1), '/', (SELECT count(*) FROM"
                      " korva_ven.item_reserva_pallet r JOIN korva_ven.item_pedido i USING (sequencial_item_pedido)"
                      " WHERE i.sequencial_pedido = %1))"_s.arg(n(p)));
    }

    // Call it after the order's rows are written: the old form is destroyed and the new one
    // searches again. It returns void because ASSERT_TRUE needs that, and a failed assertion
    // leaves only this helper, not the test that called it.
    void noPedido(double p)
    {
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    }

    // The reason dialog: the reason chosen (0: the blank one) and
    // "&Confirmar"; work runs inside the click's handler; "&Sair" when the
    // dialog is still shown.
    std::function<int(QWidget*)> motivo(double escolhido, QStringList* vistos = nullptr, bool* aberto = nullptr)
    {
        // The handler runs later, when the modal is shown, and holds copies of the two pointers,
        // so the variables they point to must still be alive then.
        return [=, this](QWidget* w) {
            auto& d = *static_cast<TF_DigitacaoPedidoCancelamento*>(w);
            // The reason is looked up by its code, not by its place in the list, so the blank
            // entry and the missing reason 1 do not shift it.
            d.cmbMotivo->setCurrentIndex(d.cmbMotivo->findData(escolhido));
            const QStringList e = erros([&] { d.btnConfirmar->click(); });
            if (vistos)
                *vistos = e;
            // Has to be read before the B_Sair click below, which would hide the difference
            // between a dialog that stayed and one that closed itself.
            if (aberto)
                *aberto = d.isVisible();
            if (d.isVisible())
                d.B_Sair->click();
            // Cancel is returned even when the reason was accepted. The cases that end in "C" take
            // this path too, so the cancellation is done inside the btnConfirmar click and does
            // not hang on the modal's result.
            return int(ui::Cancel);
        };
    }

    // The situacao given here decides what B_Cancela does: with "A" the order must stay, with "C"
    // the cancellation may go on after one more question.
    double nota(double p, const char* situacao)
    {
        const double s = id();
        insereLinha(session(), u"korva_mat.nota_saida"_s,
                    {{"sequencial_nota_saida", s}, {"sequencial_pedido", p}, {"situacao", situacao}});
        return s;
    }

    // A second company of two digits the user may work for; the others he
    // had are taken away.
    double outraEmpresa()
    {
        // Takes the lowest code from 10 to 99 that no company has: with 10 and 11 in use it gives
        // 12. A free code also means that the tests can count the destination's orders from zero.
        const double e = scalar(u"SELECT min(c) FROM generate_series(10, 99) c WHERE NOT EXISTS "
                                "(SELECT 1 FROM korva_fis.empresa WHERE codigo_empresa = c)"_s)
                             .toDouble();
        insereLinha(session(), u"korva_fis.empresa"_s,
                    {{"codigo_empresa", e}, {"razao_social", u"Filial %1"_s.arg(n(e))}, {"ramo_atividade", "FRIG"}});
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2) ON CONFLICT DO NOTHING"_s
                 .arg(test::testUser().toUpper(), n(e)));
        return e;
    }
    // Takes away the user's right to every company but the test's own. It must run before
    // outraEmpresa, or it would remove the right which that one has just given.
    void soMinhaEmpresa()
    {
        exec(u"DELETE FROM korva.usuario_empresa WHERE usuario = '%1' AND codigo_empresa <> %2"_s.arg(
            test::testUser().toUpper(), n(m_empresa)));
    }

    // Keys of two card species, both of tipo "CT". They differ in tipo_integracao_api, 1 for the
    // first and 0 for the second, and a cancellation takes a different course for each.
    double cartao = 0, cartaoFora = 0;
};

// "&Cancela" on each kind of order: the questions, the refusals, the reason
// dialog and what stays in the database.
TEST_F(AcoesPedidoTest, CancellingAnOrderAsksForItsReasonAndRefusesWhatMustStay)
{
    const QString pergunta = u"Deseja cancelar o pedido selecionado ?"_s;
    // prepara writes the rows and returns the order's key, roteiro queues the dialogs for that
    // key, and situacao is what the order must hold after the click.
    struct Caso {
        const char* caso;
        std::function<double()> prepara;
        std::function<void(test::ScriptedDialogs&, double)> roteiro;
        const char* situacao;
    };
    // The lambdas capture by reference and run only in the loop below, so the rows of a case do
    // not exist until its turn comes.
    const Caso casos[] = {
        {"a re-invoicing link",
         [&] {
             const double p = pedido();
             insereLinha(session(), u"korva_ven.boletim_pedido_refaturado"_s,
                         {{"sequencial_pedido", p}, {"id_boletim_ocorrencia_dev", 77}});
             return p;
         },
         [&](test::ScriptedDialogs& d, double p) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectMessage(u"Não é possivel Cancelar o Pedido "_s + n(p)
                                 + u", ele esta vinculado ao Boletim de Ocorrencia 77"_s,
                             ui::Ok, ui::MsgType::Warning);
         },
         "A"},
        {"a valid invoice",
         [&] {
             const double p = pedido({{"situacao", "F"}});
             nota(p, "A");
             return p;
         },
         [&](test::ScriptedDialogs& d, double) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectMessage(u"É necessário cancelar a(s) nota(s) referente(s) a este pedido! "_s, ui::Ok,
                             ui::MsgType::Warning);
         },
         "F"},
        {"all invoices cancelled",
         [&] {
             // Here the order is as invoiced as in the case before, but its only invoice is
             // cancelled. That turns the refusal into a second confirmation, and the reason dialog
             // follows.
             const double p = pedido({{"situacao", "F"}});
             nota(p, "C");
             return p;
         },
         [&](test::ScriptedDialogs& d, double) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectMessage(u"Confirma o cancelamento do pedido?"_s, ui::Yes, ui::MsgType::Confirmation);
             d.expectModal(motivo(2));
         },
         "C"},
        {"routing answered No",
         [&] {
             const double p = pedido();
             insereLinha(session(), u"korva_ven.retorno_roteirizador_pedido"_s,
                         {{"id_retorno_roteirizador_pedido", id()}, {"id_retorno_roteirizador", 55},
                          {"sequencial_pedido", p}, {"codigo_empresa", m_empresa}});
             return p;
         },
         [&](test::ScriptedDialogs& d, double) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectMessage(u"O pedido que está tentando cancelar está vinculado ao roteirizador 55, deseja realmente "
                             "cancelar o pedido?"_s,
                             ui::No, ui::MsgType::Confirmation);
         },
         "A"},
        {"no reason",
         [&] { return pedido(); },
         [&](test::ScriptedDialogs& d, double) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             // The message about the missing reason comes up while this modal is open, so its
             // answer is queued from in here, just before the click that raises it.
             d.expectModal([&d](QWidget* w) {
                 auto& c = *static_cast<TF_DigitacaoPedidoCancelamento*>(w);
                 // Reason 1 is never offered; the blank one is chosen.
                 QStringList itens;
                 for (int i = 0; i < c.cmbMotivo->count(); ++i)
                     itens << c.cmbMotivo->itemText(i);
                 EXPECT_EQ(itens, (QStringList{u" "_s, u"Cliente desistiu"_s, u"Preço"_s}));
                 EXPECT_EQ(c.cmbMotivo->currentText(), u" "_s);
                 d.expectMessage(u"É Necessário Informar o Motivo de Cancelamento!"_s, ui::Ok, ui::MsgType::Warning);
                 c.btnConfirmar->click();
                 // A missing reason must not close the dialog; the user leaves it by B_Sair, and
                 // the order keeps its "A".
                 EXPECT_TRUE(c.isVisible());
                 c.B_Sair->click();
                 return int(ui::Cancel);
             });
         },
         "A"},
        {"Sair",
         [&] { return pedido(); },
         [&](test::ScriptedDialogs& d, double) {
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectModal([](QWidget* w) {
                 static_cast<TF_DigitacaoPedidoCancelamento*>(w)->B_Sair->click();
                 return int(ui::Cancel);
             });
         },
         "A"},
        {"a card species outside the checkout",
         [&] { return pedido({{"id_especie_cobranca", cartaoFora}, {"id_link", "L-0"}}); },
         [&](test::ScriptedDialogs& d, double) {
             // The reason is confirmed and yet the order stays "A". No list is passed to motivo,
             // so an error raised by the click would be caught and dropped; this case checks only
             // what the database holds.
             d.expectMessage(pergunta, ui::Yes, ui::MsgType::Confirmation);
             d.expectModal(motivo(3));
         },
         "A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double p = c.prepara();
        // The order of these steps matters: the rows first, then the list that reads them, then
        // the script, which needs the order's key, and the click last.
        noPedido(p);
        test::ScriptedDialogs dialogs;
        c.roteiro(dialogs, p);
        tela->B_Cancela->click();
        dialogs.verify();
        EXPECT_EQ(coluna(p, "situacao"), QLatin1String(c.situacao));
        // Both sides are wrapped because comparing two const char* would compare addresses, not
        // texts.
        if (QLatin1String(c.situacao) == QLatin1String("C")) {
            // The literal 2 holds because just one case ends in "C", the one with all invoices
            // cancelled, and it chooses reason 2. A new case ending in "C" with another reason
            // would need its own expected value.
            EXPECT_EQ(coluna(p, "sequencial_motivo_cancelamento"), u"2"_s);
            EXPECT_EQ(coluna(p, "data_cancelamento"), u"2026-03-11 10:00:00"_s);
            // The list shows the order as the package left it.
            EXPECT_EQ(tela->MainTable.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat(), p);
            EXPECT_EQ(tela->MainTable.fieldByName(u"CONDICAO_PEDIDO"_s).asString(), u"CANCELADO"_s);
            EXPECT_FALSE(tela->B_Cancela->isEnabled());
        } else {
            EXPECT_EQ(coluna(p, "sequencial_motivo_cancelamento"), QString());
        }
    }
}

// An order invoiced after the list read it: the package refuses under the
// order's row, nothing is committed and the dialog stays.
TEST_F(AcoesPedidoTest, APackageRefusalCommitsNothingAndKeepsTheDialog)
{
    const double p = pedido();
    noPedido(p);
    // Written after noPedido, so the list still takes the order for one without invoices and opens
    // the reason dialog. Moved above that call, the list itself would refuse and the modal would
    // never be reached.
    nota(p, "A");
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Deseja cancelar o pedido selecionado ?"_s, ui::Yes, ui::MsgType::Confirmation);
    QStringList vistos;
    bool aberto = false;
    dialogs.expectModal(motivo(2, &vistos, &aberto));
    tela->B_Cancela->click();
    dialogs.verify();
    EXPECT_EQ(vistos, QStringList{u"É necessário cancelar a(s) nota(s) referente(s) a este pedido! "_s});
    EXPECT_TRUE(aberto);
    // concat skips NULL in PostgreSQL, so "A/" says two things at once: the status is unchanged
    // and no reason was stored. "A/2" would mean that part of the cancellation was kept.
    EXPECT_EQ(coluna(p, "concat(situacao, '/', sequencial_motivo_cancelamento)"), u"A/"_s);
}

// The card side of a cancellation at the checkout: its calls in order, the
// prefix of a call that raises (nothing cancelled, nothing the checkout
// wrote kept), a refused void said after the order is cancelled.
TEST_F(AcoesPedidoTest, CancellingACardOrderVoidsItsTransactionAndDeletesItsLink)
{
    // pedido adds fields to the order, respostas maps a checkout call to its scripted answer, and
    // pagamentos is what the payment query returns. An answer that starts with "!" makes the call
    // raise with the rest as its text; without the mark it is an ordinary refusal. cartao is the
    // expected cartao_situacao.
    struct Caso {
        const char* caso;
        Campos pedido;
        QMap<QString, QString> respostas;
        QString pagamentos;
        QStringList chamadas; // {P}: the order
        QStringList erros;
        QString aviso;
        const char* situacao;
        const char* cartao;
    };
    const QString consulta = u"ConsultarPagamentoIDLink {P}"_s, anula = u"CancelarTransacao {P}"_s,
                  exclui = u"ExcluirLinkPagamento {P}"_s;
    // The void needs an order number. With order_number_link set, the query is skipped; without
    // it, the query supplies the number, "ON-7" in the second case. When the query fails without
    // raising, there is no number, so the void is left out but the link is still deleted and the
    // order cancelled. A call that raises ends the sequence: the order stays "A" and
    // cartao_situacao empty, even when the void before it went through.
    const Caso casos[] = {
        {"no link", {}, {}, {}, {}, {}, {}, "C", ""},
        {"link, no order number, query OK", {{"id_link", "L-1"}}, {}, u"{\"orderNumber\":\"ON-7\"}"_s,
         {consulta, anula, exclui}, {}, {}, "C", "C"},
        {"query failing", {{"id_link", "L-1"}}, {{u"ConsultarPagamentoIDLink"_s, u"Link não encontrado"_s}}, {},
         {consulta, exclui}, {}, {}, "C", "C"},
        {"the query raises", {{"id_link", "L-1"}}, {{u"ConsultarPagamentoIDLink"_s, u"!sem rede"_s}}, {}, {consulta},
         {u"Erro cancelamento Cielo (ConsultarPagamentoIDLink) \rsem rede"_s}, {}, "A", ""},
        {"the void raises", {{"id_link", "L-1"}, {"order_number_link", "ON-8"}},
         {{u"CancelarTransacao"_s, u"!sem rede"_s}}, {}, {anula},
         {u"Erro cancelamento Cielo (CancelarTransacao) \rsem rede"_s}, {}, "A", ""},
        {"the link deletion raises", {{"id_link", "L-1"}, {"order_number_link", "ON-9"}},
         {{u"ExcluirLinkPagamento"_s, u"!sem rede"_s}}, {}, {anula, exclui},
         {u"Erro cancelamento Cielo(ExcluirLinkPagamento) \rsem rede"_s}, {}, "A", ""},
        {"a refused void", {{"id_link", "L-1"}, {"order_number_link", "ON-10"}},
         {{u"CancelarTransacao"_s, u"Transação não autorizada"_s}}, {}, {anula, exclui}, {},
         u"Transação não autorizada"_s, "C", "C"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The species is common to all cases, and the case's own fields are joined to it by the
        // operator+ brought in above.
        const double p = pedido(Campos{{"id_especie_cobranca", cartao}} + c.pedido);
        noPedido(p);
        // A new recorder for each case, so chamadas holds this click's calls only.
        test::CheckoutGravador checkout;
        checkout.respostas = c.respostas;
        checkout.pagamentos = c.pagamentos;
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Deseja cancelar o pedido selecionado ?"_s, ui::Yes, ui::MsgType::Confirmation);
        QStringList vistos;
        dialogs.expectModal([&](QWidget* w) {
            // The text of a refused void is shown during the confirming click, so it is queued
            // before motivo's handler runs that click.
            if (!c.aviso.isEmpty())
                dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            return motivo(2, &vistos)(w);
        });
        tela->B_Cancela->click();
        dialogs.verify();
        QStringList esperadas;
        // The cases are built before any order exists, so their calls carry {P}, filled in here
        // with the key of this round: for order 812, "CancelarTransacao {P}" becomes
        // "CancelarTransacao 812".
        for (const QString& s : c.chamadas)
            esperadas << QString(s).replace(u"{P}"_s, n(p));
        EXPECT_EQ(checkout.chamadas, esperadas);
        EXPECT_EQ(vistos, c.erros);
        EXPECT_EQ(coluna(p, "situacao"), QLatin1String(c.situacao));
        EXPECT_EQ(coluna(p, "cartao_situacao"), QLatin1String(c.cartao));
    }
}

// The load-list action: the user's right, the focused order handed over to
// the builder, the list refreshed after it.
TEST_F(AcoesPedidoTest, TheLoadListActionChecksTheRightAndHandsTheOrderOver)
{
    // The UPDATE below would change nothing in an empty table, so a row is made sure of first.
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva)"_s);
    ownerExec(u"UPDATE korva.config_korva SET gerar_romaneio_pedido = 1"_s);
    const double p = pedido();
    const double outro = pedido();
    const QString usuario = test::testUser().toUpper();
    for (int direito : {0, 1}) {
        SCOPED_TRACE(direito);
        exec(u"UPDATE korva_rh.funcionario SET permite_gerar_rom_tela_pedido = %1 WHERE username = '%2'"_s.arg(direito).arg(usuario));
        noPedido(p);
        // Cleared after the list has opened, so whatever is found under chave 2 from here on was
        // written by the click.
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 2"_s);
        ASSERT_TRUE(tela->B_Carregamento->isVisible() && tela->B_Carregamento->isEnabled());
        // The numbers are joined in ascending order, which gives a text that can be compared.
        // Without rows string_agg yields NULL, matched against an empty QString below.
        const auto chave2 = [&] {
            return scalar(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 2"_s);
        };
        DialogsComLeitura dialogs;
        QString entregue;
        // Without the right, the only moment to look is while the warning is shown; nothing may
        // have been handed over by then. With the right, the modal's handler does the same
        // reading.
        dialogs.aoMostrar = [&] { entregue = chave2(); };
        if (direito)
            dialogs.expectModal([&](QWidget* w) {
                entregue = chave2();
                EXPECT_EQ(w->windowTitle(), u"Adiciona Pedido ao Romaneio"_s);
                return int(ui::Ok);
            });
        else
            dialogs.expectMessage(u"Atenção! Usuário sem permissão para gerar romaneio! Verifique!"_s, ui::Ok,
                                  ui::MsgType::Warning);
        tela->B_Carregamento->click();
        dialogs.verify();
        // Handed over: the focused order only; refreshed, the list's orders again.
        EXPECT_EQ(entregue, direito ? n(p) : QString());
        // The refresh writes the searched orders back, so both keys are expected, the lower first.
        // Without the right nothing was written, neither before the warning nor after it.
        EXPECT_EQ(chave2(), direito ? n(p) + u',' + n(outro) : QString());
        EXPECT_FALSE(tela->ChamadaTelaDetalhe);
        EXPECT_EQ(tela->MainTable.recordCount(), 2);
    }
    // The setting has no company column in its UPDATE, so it reaches beyond this test's company
    // and is set back to 0.
    ownerExec(u"UPDATE korva.config_korva SET gerar_romaneio_pedido = 0"_s);
}

// One freight modality per load list, when the company asks for it.
TEST_F(AcoesPedidoTest, ALoadListTakesOneFreightModality)
{
    // One load list with an order of modality 1 beside an order given none, one with two orders of
    // modality 1, and one without orders.
    const double misto = id(), um = id(), vazio = id();
    for (double r : {misto, um, vazio})
        insereLinha(session(), u"korva_ven.romaneio"_s, {{"sequencial_romaneio", r}});
    pedido({{"sequencial_romaneio", misto}, {"codigo_modalidade_frete", 1}});
    pedido({{"sequencial_romaneio", misto}});
    pedido({{"sequencial_romaneio", um}, {"codigo_modalidade_frete", 1}});
    pedido({{"sequencial_romaneio", um}, {"codigo_modalidade_frete", 1}});
    struct Caso {
        int parametro;
        double romaneio;
        bool aceita;
    };
    // The mixed list is refused only with the parameter at 1; with 0 the same list passes. A
    // uniform list and an empty one pass even with the check on.
    for (const Caso& c : {Caso{0, misto, true}, Caso{1, misto, false}, Caso{1, um, true}, Caso{1, vazio, true}}) {
        SCOPED_TRACE(u"%1 %2"_s.arg(c.parametro).arg(c.romaneio));
        exec(u"UPDATE korva_ven.parametros SET validar_tipo_frete_romaneio = %1 WHERE codigo_empresa = %2"_s.arg(c.parametro).arg(m_empresa));
        // The form is opened again after the parameter is written, so it cannot work with a value
        // from the round before.
        tela.reset();
        abre();
        test::ScriptedDialogs dialogs;
        if (!c.aceita)
            dialogs.expectMessage(u"Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
                                  "Frete diferentes. Verifique!"_s,
                                  ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(tela->ValidaTipoFretePedidoRomaneio(c.romaneio), c.aceita);
        dialogs.verify();
        if (!c.aceita) {
            // Only a refused case has a recorded message; front() on an empty record would be
            // undefined, hence the condition.
            EXPECT_EQ(dialogs.records().front().caption, u"Atenção"_s);
        }
    }
}

// An overdue customer's order on a load list: who answers for it, and when.
TEST_F(AcoesPedidoTest, AnOverdueCustomerNeedsASecondLoginWithTheRight)
{
    // The right-holder logs in for real: the confirmation is written on that login's connection.
    const QByteArray segundo = test::testUser2().toUpper().toLatin1();
    // The user names are fixed, so older rows go first and the rights are exactly those given
    // here. CHEFE94 has the right but its login fails; AUXILIAR94 logs in but lacks the right.
    for (auto [usuario, direito] : {std::pair{segundo.constData(), 1}, {"CHEFE94", 1}, {"AUXILIAR94", 0}}) {
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(QLatin1String(usuario)));
        insereLinha(session(), u"korva_rh.funcionario"_s,
                    {{"username", usuario}, {"permite_cliente_dev_romaneio", direito}});
    }
    const double devedor = id();
    insereLinha(session(), u"korva_fin.cliente"_s, {{"codigo_cliente", devedor}, {"razao_social", "Açougue Devedor"}});
    const double chequeiro = id();
    insereLinha(session(), u"korva_fin.cliente"_s, {{"codigo_cliente", chequeiro}, {"razao_social", "Casa do Cheque"}});
    // Due on 1 March 2026, ten days before the 11 March on which the accepted cases are dated, so
    // the title is overdue.
    insereLinha(session(), u"korva_fin.titulo_receber"_s,
                {{"sequencial_titulo_receber", id()}, {"codigo_empresa_local", m_empresa}, {"codigo_cliente", devedor},
                 {"id_especie_cobranca", especie}, {"numero_titulo", "T-1"},
                 {"data_vencimento", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}, {"valor", 100}});
    // A returned cheque counts whatever its date.
    const double cheque = id();
    insereLinha(session(), u"korva_fin.cheque_pre"_s,
                {{"sequencial_cheque_pre", cheque}, {"codigo_empresa", m_empresa}, {"codigo_cliente", chequeiro},
                 {"numero_cheque", "000123"}, {"vencimento", QDateTime(QDate(2026, 4, 20), QTime(0, 0))}, {"valor", 50}});
    exec(u"INSERT INTO korva_fin.motivo_devolucao VALUES (11, 'Sem fundos') ON CONFLICT DO NOTHING"_s);
    insereLinha(session(), u"korva_fin.movimento_cheque_pre"_s,
                {{"sequencial_movimento_cheque_pre", id()}, {"sequencial_cheque_pre", cheque}, {"tipo", 2},
                 {"codigo_motivo_devolucao", 11}});
    // The three values go through one arg call, which replaces them in a single pass, so a percent
    // sign in a customer's name would not be taken for a place mark.
    const auto pergunta = [](double c, const char* nome, const char* data) {
        return u"O cliente \"%1 - %2\" possui título vencido desde %3. Confirma a inclusão deste pedido no Romaneio?"_s
            .arg(n(c), QString::fromUtf8(nome), QLatin1String(data));
    };
    // Plays the login without connecting: it fills in the fields that the caller reads afterwards,
    // conectou and current_user. This is enough for the failed login and for the one without the
    // right.
    const auto login = [](const char* usuario, bool conectou) {
        return [=](QWidget* w) {
            auto* l = static_cast<TF_Login_Confirmacao*>(w);
            l->Usuario->setText(QLatin1String(usuario));
            l->conectou = conectou;
            l->current_user = QLatin1String(usuario);
            return int(conectou ? ui::Ok : ui::Cancel);
        };
    };
    const QString eu = test::testUser().toUpper();
    // A resposta of 0 means that no question may appear, and a null login that no login dialog
    // may. quem is the user to be recorded, used only when the order is accepted.
    struct Caso {
        const char* caso;
        int parametro;
        double cliente;
        QString pergunta;
        int resposta;
        const char* login;
        bool conectou;
        bool recusaDireito;
        bool aceita;
        QString quem;
    };
    const Caso casos[] = {
        {"none", 1, cliente, {}, 0, nullptr, false, false, true, eu},
        {"a title, No", 1, devedor, pergunta(devedor, "Açougue Devedor", "01/03/2026"), ui::No, nullptr, false, false,
         false, {}},
        {"a failed login", 1, devedor, pergunta(devedor, "Açougue Devedor", "01/03/2026"), ui::Yes, "CHEFE94", false,
         false, false, {}},
        {"a login without the right", 1, devedor, pergunta(devedor, "Açougue Devedor", "01/03/2026"), ui::Yes,
         "AUXILIAR94", true, true, false, {}},
        {"a login with the right", 1, devedor, pergunta(devedor, "Açougue Devedor", "01/03/2026"), ui::Yes,
         segundo.constData(), true, false, true, test::testUser2().toUpper()},
        {"parameter not 1", 0, devedor, {}, 0, nullptr, false, false, true, eu},
        {"a returned cheque dated ahead", 1, chequeiro, pergunta(chequeiro, "Casa do Cheque", "20/04/2026"), ui::No,
         nullptr, false, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_ven.parametros SET valida_cliente_dev_romaneio = %1 WHERE codigo_empresa = %2"_s.arg(c.parametro).arg(m_empresa));
        // The form is opened once and kept, while the parameter goes from 1 to 0 and back between
        // cases. The case with 0 therefore also shows that the check sees the current value at
        // each call.
        if (!tela)
            abre();
        // Marks that no accepted case would write. They are set anew for each case because the
        // form is shared; a refusal must leave both as they are, an acceptance must replace both.
        tela->usuarioInclusaoRomaneio = u"ANTES"_s;
        tela->dataInclusaoRomaneio = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        test::ScriptedDialogs dialogs;
        if (c.resposta)
            dialogs.expectMessage(c.pergunta, c.resposta, ui::MsgType::Confirmation);
        // A const char* against a QByteArray compares the text, not the address. The second user
        // goes through a driven login, since the acceptance is written on that login's connection;
        // the other names are only played.
        if (c.login && c.login == segundo)
            dialogs.expectModalDriven(test::confirmaComoSegundoUsuario());
        else if (c.login)
            dialogs.expectModal(login(c.login, c.conectou));
        if (c.recusaDireito)
            dialogs.expectMessage(u"O usuário informado não possue permissão para incluir Cliente Inadimplente na "
                                  "Montagem de Romaneio!"_s,
                                  ui::Ok, ui::MsgType::Error);
        EXPECT_EQ(tela->validaClienteInadimplenteRomaneio(m_empresa, c.cliente), c.aceita);
        dialogs.verify();
        if (c.resposta) {
            EXPECT_EQ(dialogs.records().front().caption, u".:Aviso:."_s);
        }
        // Without a question the inclusion is recorded under the user at work; after a confirmed
        // one, under the user who logged in second.
        EXPECT_EQ(tela->usuarioInclusaoRomaneio, c.aceita ? c.quem : u"ANTES"_s);
        EXPECT_EQ(tela->dataInclusaoRomaneio, c.aceita ? QDateTime(QDate(2026, 3, 11), QTime(10, 0))
                                                       : QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    }
}

// "&Mover": the three refusals in order, the dialog on a closed order, Yes
// moves it with its lines.
TEST_F(AcoesPedidoTest, MovingAnOrderRefusesInOrderAndMakesItAgainInTheDestination)
{
    const double r = id();
    insereLinha(session(), u"korva_ven.romaneio"_s, {{"sequencial_romaneio", r}});
    // Cancelled and on a load list at the same time, yet the load-list text is the one expected,
    // so this pins which refusal comes first.
    const double naCarga = pedido({{"situacao", "C"}, {"sequencial_romaneio", r}});
    const double cancelado = pedido({{"situacao", "C"}});
    const double aberto = pedido({{"fechado", 0}, {"situacao", "E"}});
    struct Caso {
        double pedido;
        QString aviso;
    };
    const Caso casos[] = {
        {naCarga, u"Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio %1! Por favor "
                  "verifique."_s.arg(n(r))},
        {cancelado, u"Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."_s},
        {aberto, u"Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        noPedido(c.pedido);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
        tela->B_MoverPedido->click();
        dialogs.verify();
    }

    // A closed order of a company with no other: nothing to confirm.
    soMinhaEmpresa();
    const double p = pedido();
    // Two lines, only the first with a reservation: the destination must get both, and the origin
    // must give the reservation back.
    reserva(item(p));
    item(p, {{"quantidade", 4}});
    noPedido(p);
    {
        // The braces end this script before the next one is created further down, so the two never
        // exist together.
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([](QWidget* w) {
            auto& m = *static_cast<TF_DigitacaoPedidoMover*>(w);
            // The combo leaves out the order's own company. With no other one permitted it is
            // empty, and B_Confirmar stays disabled.
            EXPECT_EQ(m.ComboEmpresa->count(), 0);
            EXPECT_FALSE(m.B_Confirmar->isEnabled());
            m.B_Sair->click();
            return int(ui::Cancel);
        });
        tela->B_MoverPedido->click();
        dialogs.verify();
    }

    // A second permitted company: the order shown, No keeps the dialog, Yes moves it.
    const double destino = outraEmpresa();
    noPedido(p);
    test::ScriptedDialogs dialogs;
    const QString confirma = u"O Pedido %1 será cancelado na Empresa %2 e será movido para a Empresa %3. Confirma a operação?"_s
                                 .arg(n(p), n(m_empresa), n(destino));
    dialogs.expectModal([&](QWidget* w) {
        auto& m = *static_cast<TF_DigitacaoPedidoMover*>(w);
        // The list's company text keeps two digits.
        EXPECT_EQ(m.txtEmpresa->text(), u"%1 - (%2) Empresa %1"_s.arg(n(m_empresa), n(m_empresa).left(2)));
        EXPECT_EQ(m.txtPedido->text(), n(p));
        EXPECT_EQ(m.txtCliente->text(), u"%1 - Cliente"_s.arg(n(cliente)));
        EXPECT_EQ(m.txtCategoria->text(), u"%1 - Venda"_s.arg(n(categoria)));
        EXPECT_EQ(m.ComboEmpresa->currentText(), u"( %1) Filial %1"_s.arg(n(destino)));
        // The same question is asked twice. Each answer is queued right before its click, so No
        // belongs to the first and Yes to the second, with the check in between that No left the
        // dialog open.
        dialogs.expectMessage(confirma, ui::No, ui::MsgType::Confirmation);
        m.B_Confirmar->click();
        EXPECT_TRUE(m.isVisible());
        dialogs.expectMessage(confirma, ui::Yes, ui::MsgType::Confirmation);
        m.B_Confirmar->click();
        EXPECT_FALSE(m.isVisible());
        return int(ui::Ok);
    });
    tela->B_MoverPedido->click();
    dialogs.verify();
    EXPECT_EQ(coluna(p, "situacao"), u"C"_s);
    // Read as orders/number/status/lines: a single order in the destination, carrying the origin's
    // number, in status "A" and with both lines. The max calls are there because concat also holds
    // a count; with one order they return its own values.
    EXPECT_EQ(scalar(u"SELECT concat(count(*), '/', max(p.numero_pedido), '/', max(p.situacao), '/', "
                     "(SELECT count(*) FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = max(p.sequencial_pedido))) "
                     "FROM korva_ven.pedido p WHERE p.codigo_empresa = %1"_s.arg(n(destino))),
              u"1/%1/A/2"_s.arg(n(p)));
    // The list still shows the order as it was.
    EXPECT_EQ(tela->MainTable.fieldByName(u"SITUACAO"_s).asString(), u"A"_s);
    // The origin's reservations went back to the stock.
    EXPECT_EQ(reservas(p), u"0/0"_s);
}

// A cancelled order gives back the boxes and pallets reserved for its lines.
TEST_F(AcoesPedidoTest, ACancelledOrderGivesItsReservationsBack)
{
    const double p = pedido();
    reserva(item(p));
    // A second order with its own reservation, to show that the cancellation releases by order and
    // not by table.
    const double outro = pedido();
    reserva(item(outro));
    EXPECT_EQ(reservas(p), u"1/1"_s);
    noPedido(p);
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Deseja cancelar o pedido selecionado ?"_s, ui::Yes, ui::MsgType::Confirmation);
    dialogs.expectModal(motivo(2));
    tela->B_Cancela->click();
    dialogs.verify();
    EXPECT_EQ(coluna(p, "situacao"), u"C"_s);
    EXPECT_EQ(reservas(p), u"0/0"_s);
    EXPECT_EQ(reservas(outro), u"1/1"_s);
}

// The package refuses a move of an order that went on a load list after the
// list read it, with the list's text; the dialog stays, nothing is committed.
TEST_F(AcoesPedidoTest, AMoveOfAnOrderPutOnALoadListMeanwhileIsRefused)
{
    const double destino = outraEmpresa();
    const double p = pedido();
    item(p);
    const double r = id();
    insereLinha(session(), u"korva_ven.romaneio"_s, {{"sequencial_romaneio", r}});
    noPedido(p);
    // The other connection holds the order's row while it puts it on the load list.
    test::ConnPtr outra = database().connect();
    // The update stays uncommitted and keeps the order's row locked. Other connections still see
    // the order without a load list, and whoever wants to change the row has to wait for the
    // commit.
    test::runAsData(outra.get(), u"BEGIN"_s);
    test::runAsData(outra.get(), u"SET ROLE korva_carga_teste"_s);
    test::runAsData(outra.get(), u"UPDATE korva_ven.pedido SET sequencial_romaneio = %1 WHERE sequencial_pedido = %2"_s.arg(n(r), n(p)));
    // The click below can block this thread on the locked row, so the commit must come from
    // another one. The pause gives the click time to reach the row first. The connection belongs
    // to that thread until the join, since libpq allows only one thread at a time on it.
    std::thread corrida([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outra.get(), "COMMIT"));
    });
    test::ScriptedDialogs dialogs;
    QStringList vistos;
    bool aberto = false;
    dialogs.expectModal([&](QWidget* w) {
        auto& m = *static_cast<TF_DigitacaoPedidoMover*>(w);
        dialogs.expectMessageStartingWith(u"O Pedido "_s, ui::Yes);
        vistos = erros([&] { m.B_Confirmar->click(); });
        aberto = m.isVisible();
        m.B_Sair->click();
        return int(ui::Cancel);
    });
    tela->B_MoverPedido->click();
    // Joined before the connection goes out of scope, as the thread uses it by reference;
    // destroying a thread that is still joinable would end the program.
    corrida.join();
    dialogs.verify();
    EXPECT_EQ(vistos, QStringList{u"Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio "
                                  "%1! Por favor verifique."_s.arg(n(r))});
    EXPECT_TRUE(aberto);
    EXPECT_EQ(coluna(p, "situacao"), u"A"_s);
    // The destination had no orders, so 0 shows that nothing of the copy was kept.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.pedido WHERE codigo_empresa = %1"_s.arg(n(destino))), u"0"_s);
}

// A cancel while the invoicing holds the order's row waits for it, and is
// refused when the order came out invoiced.
TEST_F(AcoesPedidoTest, ACancelWaitsForTheOrderRowAndSeesTheInvoice)
{
    const double p = pedido();
    noPedido(p);
    test::ConnPtr outra = database().connect();
    test::runAsData(outra.get(), u"BEGIN"_s);
    test::runAsData(outra.get(), u"SET ROLE korva_carga_teste"_s);
    // Invoices the order in a transaction left open: until it commits, other connections see
    // status "A" and no invoice. A cancellation that did not wait for the row would find nothing
    // against it and go through.
    test::runAsData(outra.get(), u"UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = %1"_s.arg(n(p)));
    test::runAsData(outra.get(), u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) "
                                 "VALUES (%1, %2, 'A')"_s.arg(n(id()), n(p)));
    std::thread corrida([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outra.get(), "COMMIT"));
    });
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Deseja cancelar o pedido selecionado ?"_s, ui::Yes, ui::MsgType::Confirmation);
    QStringList vistos;
    dialogs.expectModal(motivo(2, &vistos));
    tela->B_Cancela->click();
    corrida.join();
    dialogs.verify();
    EXPECT_EQ(vistos, QStringList{u"É necessário cancelar a(s) nota(s) referente(s) a este pedido! "_s});
    // The status is the one committed by the other connection, so the refused cancellation did not
    // write over it.
    EXPECT_EQ(coluna(p, "situacao"), u"F"_s);
}

} // namespace

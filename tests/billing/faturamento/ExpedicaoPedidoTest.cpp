/*
 * Drives the shipping tab of the billing screen, and the order dialog opened from a load list,
 * with scripted clicks on a real database. Each test seeds its own company first, opens the screen
 * for it with abre, then presses buttons and compares the screen's queries with rows read back by
 * SQL. Message boxes and modal dialogs have to be queued in a ScriptedDialogs before the press
 * that raises them, and verify closes each exchange.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "billing/faturamento/U_Faturamento_Detalhe.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace korva;
using namespace Qt::StringLiterals;
using test::Campos;
using test::operator+;

namespace {

// The shipping tab and the orders of a load list, on a real database.
class ExpedicaoPedidoTest : public test::FaturamentoFixture {
protected:
    // Each entry of itens becomes one order line with that value as its expedido, so {1, 1, 0}
    // gives three lines with the last one unshipped. The order's own expedido comes from campos
    // and is not worked out from the lines, which lets a test make the two disagree.
    double pedido(double empresa, const QVariant& romaneio, const Campos& campos, const std::vector<int>& itens)
    {
        const double p = dados->pedido(empresa, romaneio, Campos{{"data_emissao", hoje()}} + campos);
        for (int expedido : itens)
            dados->item(p, {{"expedido", expedido}, {"modo_embarque", "B"}, {"quantidade_und_pedido", 2}});
        return p;
    }
    QString coluna(const QString& sql) { return scalar(sql); }
};

TEST_F(ExpedicaoPedidoTest, FindingAnOrderRefusesWhatCannotBeShippedAndConcludingMakesItAvailable)
{
    // The simplified manual shipping shows the shipping tab.
    dados->empresa(71, u"FRIG"_s, {{"expedicao_manual_simplificada", 1}});
    const double faturado = pedido(71, {}, {{"situacao", "F"}, {"expedido", 1}}, {1});
    const double faturadoNaoExpedido = pedido(71, {}, {{"situacao", "F"}, {"expedido", 0}}, {0});
    const double todos = pedido(71, {}, {{"situacao", "A"}, {"expedido", 1}}, {1, 1, 1});
    const double doisDeTres = pedido(71, {}, {{"situacao", "A"}, {"expedido", 1}}, {1, 1, 0});
    const double aberto = pedido(71, {}, {{"situacao", "A"}, {"expedido", 0}}, {0, 0});
    // Approved and unshipped like aberto, so the company is what makes it "not found" from company
    // 71. Company 72 is created before the order that refers to it.
    const double outraEmpresa = [&] {
        dados->empresa(72, u"FRIG"_s);
        return pedido(72, {}, {{"situacao", "A"}}, {0});
    }();
    abre(71);
    test::mostra(*tela);
    // Asserted rather than expected, because the steps that follow type into this tab and press
    // its buttons.
    ASSERT_EQ(tela->pgcPrincipal->currentWidget(), tela->tbsExpedicao);
    const auto localiza = [&](const QString& texto) {
        tela->edtPedidoExpedicao->setText(texto);
        test::aperta(tela->btnLocalizaPedidos);
    };

    struct Caso {
        const char* caso;
        QString texto;
        QString aviso;    // a warning that refuses
        // Doubles as the flag for queuing the question, so it relies on ui::Yes and ui::No being
        // non-zero.
        int pergunta = 0; // the answer to "already shipped", 0: not asked
        bool mostra = false;
    };
    const QString aprovado = u"Pedido deve estar com situação \"Aprovado\"."_s;
    // The "already invoiced" warning needs both F and shipped: the F order with expedido 0 gets
    // the "Aprovado" warning instead. The same order is tried with No and then Yes, so a No must
    // leave it possible to search again.
    const Caso casos[] = {
        {"empty", u"  "_s, u"Informe o número do pedido!"_s},
        {"unknown", u"999999"_s, u"Pedido não encontrado!"_s},
        {"another company's", QString::number(outraEmpresa), u"Pedido não encontrado!"_s},
        {"invoiced and shipped", QString::number(faturado), u"Pedido já faturado. Nenhuma alteração será permitida."_s},
        {"invoiced, not shipped", QString::number(faturadoNaoExpedido), aprovado},
        {"all shipped, No", QString::number(todos), {}, ui::No},
        {"all shipped, Yes", QString::number(todos), {}, ui::Yes, true},
        {"two of three shipped", QString::number(doisDeTres), {}, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new script for each case, so that an expectation left over from one cannot be met by
        // the next.
        test::ScriptedDialogs dialogs;
        if (!c.aviso.isEmpty())
            dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
        if (c.pergunta)
            dialogs.expectMessage(u"Pedido já foi expedido. Deseja alterar os dados de expedição?"_s, c.pergunta,
                                  ui::MsgType::Confirmation);
        localiza(c.texto);
        dialogs.verify();
        // Header and lines open together or not at all: a refusal or a No has to leave both
        // closed.
        EXPECT_EQ(tela->Q_Pedido->active(), c.mostra);
        EXPECT_EQ(tela->Q_Item_Pedido->active(), c.mostra);
        if (c.mostra) {
            EXPECT_EQ(tela->Q_Item_Pedido->recordCount(), 3);
            EXPECT_EQ(tela->grdItemPedido->columnFieldName(tela->grdItemPedido->selectedIndex()).toUpper(),
                      u"QUANTIDADE_EXPEDIDO"_s);
        }
    }

    // Concluding marks every item, and the order is listed for a load list.
    {
        test::ScriptedDialogs dialogs;
        // Both lines are unshipped, so the search itself asks nothing; the one question queued
        // next belongs to the conclude button.
        localiza(QString::number(aberto));
        dialogs.expectMessage(u"Deseja concluir a expedição do pedido?"_s, ui::Yes, ui::MsgType::Confirmation);
        test::aperta(tela->btnConcluirExpedicao);
        dialogs.verify();
    }
    // string_agg folds the two rows into one value. Both started at 0 and both must be 1, so the
    // order of aggregation does not matter.
    EXPECT_EQ(coluna(u"SELECT string_agg(expedido::text, ',') FROM korva_ven.item_pedido WHERE sequencial_pedido = %1"_s
                         .arg(aberto)),
              u"1,1"_s);
    EXPECT_TRUE(tela->edtPedidoExpedicao->text().isEmpty());
    EXPECT_FALSE(tela->Q_Pedido->active());
    // The list is refreshed before the lookup, so that it reflects the lines just written.
    tela->AtualizaPedidosExpedidos();
    EXPECT_TRUE(tela->Q_PedidosExpedidos->locate(u"SEQUENCIAL_PEDIDO"_s, aberto));

    // No means nothing is written; F5 with no order shown asks nothing.
    {
        test::ScriptedDialogs dialogs;
        localiza(QString::number(doisDeTres));
        dialogs.expectMessage(u"Deseja concluir a expedição do pedido?"_s, ui::No, ui::MsgType::Confirmation);
        test::aperta(tela->btnConcluirExpedicao);
        // Closing the query brings about the "no order shown" state for F5. The only scripted
        // answer was used by the button, so a second question would find none.
        tela->Q_Pedido->close();
        test::UiDriver::press(Qt::Key_F5, tela->edtPedidoExpedicao);
        dialogs.verify();
    }
    // doisDeTres was seeded with exactly one unshipped line, so a count still at 1 shows that the
    // No wrote nothing.
    EXPECT_EQ(coluna(u"SELECT count(*) FROM korva_ven.item_pedido WHERE expedido = 0 AND sequencial_pedido = %1"_s
                         .arg(doisDeTres)),
              u"1"_s);
    // An order the order list does not show (no employee row, no agent)
    // opens no header.
    {
        test::ScriptedDialogs dialogs;
        // This search succeeds without a message. The same "not found" text is then expected from
        // the edit button, which is why it is queued only after localiza.
        localiza(QString::number(doisDeTres));
        dialogs.expectMessage(u"Pedido não encontrado!"_s, ui::Ok, ui::MsgType::Warning);
        test::aperta(tela->btnEditarPedido);
        dialogs.verify();
    }
}

// What was sold shows in units or in weight by the line's unit type, from the
// quantity the order line keeps.
TEST_F(ExpedicaoPedidoTest, TheSoldQuantityShowsInUnitsOrWeightByTheUnitType)
{
    dados->empresa(74, u"FRIG"_s, {{"expedicao_manual_simplificada", 1}});
    const double p = dados->pedido(74, {}, {{"data_emissao", hoje()}, {"situacao", "A"}});
    dados->item(p, {{"modo_embarque", "B"}, {"tipo_unidade_medida", "U"}, {"quantidade", 12}});
    dados->item(p, {{"modo_embarque", "B"}, {"tipo_unidade_medida", "P"}, {"quantidade", 25.5}});
    abre(74);
    test::mostra(*tela);
    tela->edtPedidoExpedicao->setText(QString::number(p));
    // Left without expectations: finding this order must not raise a message.
    test::ScriptedDialogs dialogs;
    test::aperta(tela->btnLocalizaPedidos);
    dialogs.verify();
    ASSERT_TRUE(tela->Q_Item_Pedido->active());
    QStringList vendido;
    // Joins the two quantity columns of each row as units/weight. The U line with 12 gives
    // "12,00/" and the P line with 25.5 gives "/25,500": two decimals for units, three for weight,
    // and the column that does not apply stays blank. The comparison also fixes the row order as
    // the order of insertion.
    for (int r = 0; r < tela->Q_Item_Pedido->recordCount(); ++r)
        vendido << tela->Q_Item_Pedido->fieldByName(u"QUANTIDADE_UND_PEDIDO"_s).displayTextAt(r) + u'/' +
                       tela->Q_Item_Pedido->fieldByName(u"QUANTIDADE_PESO_PEDIDO"_s).displayTextAt(r);
    EXPECT_EQ(vendido, (QStringList{u"12,00/"_s, u"/25,500"_s}));
}

TEST_F(ExpedicaoPedidoTest, TheOrdersOfALoadListAndItsChildrenAndSendingOneBackToShipping)
{
    dados->empresa(73, u"FRIG"_s);
    const double mestre = dados->romaneio(73, hoje(), {{"situacao", "A"}});
    // Only the master gets marked on the screen, so faturado, which hangs on this child list, can
    // appear in the dialog only if the children's orders are gathered too.
    const double filho = dados->romaneio(73, hoje(), {{"situacao", "A"}, {"sequencial_romaneio_mestre", mestre}});
    const double aberto = dados->pedidoContado(73, mestre, {{"ordem_carregamento", 1}, {"situacao", "A"}, {"expedido", 1}});
    const double faturado =
        dados->pedidoContado(73, filho, {{"ordem_carregamento", 2}, {"situacao", "F"}, {"expedido", 1}});
    const double cancelado =
        dados->pedidoContado(73, mestre, {{"ordem_carregamento", 3}, {"situacao", "C"}, {"expedido", 1}});
    configura(u"P"_s);

    abre(73);
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, mestre));
    // recNo counts from 1 and the grid row from 0, hence the subtraction. Locating moves only the
    // query's current record; the row still has to be marked to count as selected.
    test::marcaLinha(tela->cxGrid1, tela->Q_Romaneio->recNo() - 1);
    ASSERT_EQ(tela->ContaRomaneiosSelecionados(), 1);

    test::ScriptedDialogs dialogs;
    // Runs while the dialog is open, inside the later press of b_Pedidos, so the locals captured
    // by reference are still alive. Its return value stands for the dialog's result.
    dialogs.expectModal([&](QWidget* w) {
        auto& t = *static_cast<TF_Faturamento_Detalhe*>(w);
        EXPECT_EQ(F_Faturamento_Detalhe, &t);
        db::Query& q = *t.Q_Pedido;
        EXPECT_EQ(q.recordCount(), 3);
        struct Linha {
            double pedido, romaneio;
            QString situacao;
            bool envia;
        };
        // The button follows the current record, so each order is located before the check. It is
        // enabled for the invoiced order as well, where the refusal comes only on pressing it, and
        // disabled for the cancelled one.
        for (const Linha& l : {Linha{aberto, mestre, u"ABERTO"_s, true}, Linha{faturado, filho, u"FATURADO"_s, true},
                               Linha{cancelado, mestre, u"CANCELADO"_s, false}}) {
            SCOPED_TRACE(l.pedido);
            EXPECT_TRUE(q.locate(u"SEQUENCIAL_PEDIDO"_s, l.pedido));
            EXPECT_EQ(q.fieldByName(u"SEQUENCIAL_ROMANEIO"_s).asFloat(), l.romaneio);
            EXPECT_EQ(q.fieldByName(u"SITUACAO_PEDIDO"_s).asString(), l.situacao);
            EXPECT_EQ(t.b_volta_expedicao->isEnabled(), l.envia);
        }
        // An invoiced order stays.
        q.locate(u"SEQUENCIAL_PEDIDO"_s, faturado);
        // A second script for the message raised while the outer dialog is still open; it is
        // verified here, before the outer one ends.
        test::ScriptedDialogs interno;
        interno.expectMessage(u"ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para "
                              "expedição.!"_s,
                              ui::Ok, ui::MsgType::Information);
        test::aperta(t.b_volta_expedicao);
        interno.verify();
        EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(faturado)), u"1"_s);
        // Sent back: listed again, focused, the button off.
        q.locate(u"SEQUENCIAL_PEDIDO"_s, aberto);
        // Nothing is scripted for this press: an approved order goes back without a question. Its
        // expedido falls from 1 to 0, which is also why the button must then be disabled.
        test::aperta(t.b_volta_expedicao);
        EXPECT_EQ(scalar(u"SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(aberto)), u"0"_s);
        EXPECT_EQ(q.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat(), aberto);
        EXPECT_FALSE(t.b_volta_expedicao->isEnabled());
        return int(ui::Ok);
    });
    test::aperta(tela->b_Pedidos);
    dialogs.verify();
    // The global pointer was set while the dialog was open and must be cleared once it closes.
    EXPECT_EQ(F_Faturamento_Detalhe, nullptr);

    // Another billing form: a pure list.
    exec(u"UPDATE korva.config_korva SET forma_faturamento = 'R'"_s);
    // The billing screen stays open with the same row marked and only the dialog is opened again,
    // so the changed setting has to take effect at that point.
    test::ScriptedDialogs lista;
    lista.expectModal([](QWidget* w) {
        auto& t = *static_cast<TF_Faturamento_Detalhe*>(w);
        test::assenta();
        EXPECT_FALSE(t.b_volta_expedicao->isVisible());
        return int(ui::Ok);
    });
    test::aperta(tela->b_Pedidos);
    lista.verify();
}

} // namespace

// The closing screen's items and credit limits, the simplified grid, and the
// closing and reopening of a load list.
#include "DetalheRomaneioFixture.h"

#include "core/U_KORVA.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <thread>

using namespace korva;
using namespace korva::test;

namespace {

// Each test here builds its own data with monta, opens the closing screen on it through naTela,
// queues the expected messages in ScriptedDialogs before the gesture that raises them, and runs
// gestures inside clica, whose empty result means no error came out. The outcome is then read back
// from the database with scalar, itens or linhaRomaneio, so a check covers what was stored as well
// as what the screen shows. dialogs.verify() closes each round.
class DetalheRomaneioItensTest : public DetalheRomaneioFixture {};

// Raises or lowers the weight of one item against a table of limits. A refused raise must leave
// the stored items exactly as they were and the row still in edit, and an accepted one must be
// posted.
TEST_F(DetalheRomaneioItensTest, CreditLimitsRefuseOnlyARaiseBeyondTheCustomersLimit)
{
    // Items of 10 kg at 5: each order is worth 50, the load list 100.
    struct Caso {
        const char* caso;
        // A different company for each case, so one case's orders are not built under another's
        // company.
        double empresa;
        // Column and value pairs written over the rows monta created. An empty list leaves them as
        // built.
        Campos cliente, categoria;
        double peso;        // typed on the first item
        QString mensagem;   // empty: written
        bool outroDoDia = false;     // another order of the customer that day, worth 50
        bool outroCliente = false;   // a second customer on the load list, worth 1000
    };
    const QString credito = QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    const QString porPedido = QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    const QString porDia = QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
    // Typing 20 kg makes the order worth 100. That passes a limit of 80 but not one of 100, so
    // reaching the limit is allowed. Under day limit 150 the other order (50) and the load list's
    // second one (50) bring the day to 200, which is refused. Under limit 50 those other orders
    // have already used it up and the raise goes through. Under limit 200 the day ends exactly at
    // 200, and would fail if the second customer's 1000 were counted. Typing 5 kg gives 25, over a
    // limit of 1, yet a lowering passes.
    const Caso casos[] = {
        {"order limit 0 is no limit", 331, {{"limite_pedido", 0}}, {}, 20, {}},
        {"order limit passed", 332, {{"limite_pedido", 80}}, {}, 20, porPedido},
        {"order limit kept", 333, {{"limite_pedido", 100}}, {}, 20, {}},
        {"lowering runs no check", 334, {{"limite_pedido", 1}}, {}, 5, {}},
        {"credit blocked by both", 335, {{"limite_credito", 40}, {"bloqueio_limite", 1}}, {{"bloqueio_por_limite", 1}}, 20,
         credito},
        {"credit blocked by the customer only", 336, {{"limite_credito", 40}, {"bloqueio_limite", 1}}, {}, 20, {}},
        {"day limit passed", 337, {{"limite_pedido", 150}, {"tipo_limite_pedido", "D"}}, {}, 20, porDia, true},
        {"day limit reached by the other orders", 338, {{"limite_pedido", 50}, {"tipo_limite_pedido", "D"}}, {}, 20, {},
         true},
        {"day limit: another customer's rows do not count", 339, {{"limite_pedido", 200}, {"tipo_limite_pedido", "D"}},
         {}, 20, {}, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The previous case's screen is dropped before new data is built, so it cannot act on the
        // next scenario.
        tela.reset();
        CenarioFechamento c = monta(caso.empresa);
        // Brings both items to the 10 kg that the sums in the table start from.
        exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade_peso = 10, quantidade_expedido = 1 "
                            "WHERE sequencial_item_pedido IN (%1, %2)")
                 .arg(c.item1, 0, 'f', 0)
                 .arg(c.item2, 0, 'f', 0));
        // The value is quoted, so the same statement takes numbers and the letter 'D' of
        // tipo_limite_pedido.
        for (const auto& [coluna, valor] : caso.cliente)
            exec(QStringLiteral("UPDATE korva_fin.cliente SET %1 = '%2' WHERE codigo_cliente = %3")
                     .arg(coluna, valor.toString())
                     .arg(c.cliente, 0, 'f', 0));
        // Values go in unquoted here, so a category case can only hold numbers.
        for (const auto& [coluna, valor] : caso.categoria)
            exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET %1 = %2 WHERE sequencial_categoria_pedido = %3")
                     .arg(coluna, valor.toString())
                     .arg(c.categoria, 0, 'f', 0));
        // Same customer, with one item of 10 kg: 10 x 5 = 50 more towards the day's total.
        if (caso.outroDoDia) {
            const double outro = dados->pedido(c.empresa, QVariant(), {{"codigo_cliente", c.cliente}, {"data_emissao", hoje(14)}});
            itemB(outro, c.produto, {{"quantidade_peso", 10}});
        }
        // 200 kg at 5 make 1000. This customer's own limit is 0, which means none, so a refusal
        // could only come from adding these rows to the first customer's day.
        if (caso.outroCliente) {
            const double b = dados->cliente({{"limite_pedido", 0}, {"tipo_limite_pedido", "P"}});
            itemB(pedido(c, b), c.produto, {{"quantidade_peso", 200}, {"quantidade", 200}});
        }
        const QString antes = itens(c.romaneio);
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            if (!caso.mensagem.isEmpty())
                dialogs.expectMessage(caso.mensagem);
            // A refusal reaches the user as a message and not as an error, so the result is empty
            // in both outcomes.
            EXPECT_EQ(clica([&] { digita(t, c.item1, 2, caso.peso); }), QString());
            // An accepted value is posted at once. A refused one stays in the open edit, where the
            // user can still correct it.
            EXPECT_EQ(t.Q_Item_Pedido->state(),
                      caso.mensagem.isEmpty() ? db::DatasetState::Browse : db::DatasetState::Edit);
        });
        dialogs.verify();
        // The typed quantity 2 lands in both the shipped and the to-be-invoiced quantity. The
        // expected text appends ".000" to the weight, so 20 gives "2.000/2.000/20.000". A case
        // with a fractional weight would need another format.
        if (caso.mensagem.isEmpty())
            EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', quantidade_expedido, quantidade_faturar, quantidade_peso) "
                                            "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1")
                                 .arg(c.item1, 0, 'f', 0)),
                      QStringLiteral("2.000/2.000/%1.000").arg(caso.peso));
        else
            EXPECT_EQ(itens(c.romaneio), antes);
    }
}

// Runs the credit refresh twice: first with a database function that fails, then with one that
// works. The failure must neither stop the screen from opening nor spoil a transaction the caller
// already had open.
TEST_F(DetalheRomaneioItensTest, ReplicatedCreditWithAFailingHistoryShowsTheLastStoredOne)
{
    // This switch turns on the replicated credit path that calls the function replaced below.
    CenarioFechamento c = monta(341, {{"utiliza_limite_credito_rpl", 1}});
    empresaDaSessao(341);
    // Same signature as the real call uses, but it raises on every call, so each attempt of the
    // refresh fails.
    ownerExec(QStringLiteral("CREATE OR REPLACE FUNCTION korva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, "
                             "p_atualizou numeric, p_empresa_local numeric) RETURNS numeric LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'indisponível'; END $$"));
    // Opened before the screen so that the failing call happens inside a caller's transaction.
    // PostgreSQL rejects further statements after an error unless the work is rolled back to a
    // savepoint, which is what the two transaction checks below look at.
    session().startTransaction();
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.Q_Credito_Cliente->fieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO")).asString(),
                  QStringLiteral("LIMITE DESATUALIZADO!!!"));
        // The warning is also put on the credit box itself, as its tooltip.
        EXPECT_EQ(t.GroupBox4->toolTip(), QStringLiteral("LIMITE DESATUALIZADO!!!"));
    });
    dialogs.verify();
    // The fixture counted three waits while the function kept failing.
    EXPECT_EQ(esperas, 3);
    EXPECT_TRUE(session().inTransaction());
    EXPECT_FALSE(session().transactionAborted());
    // The failed attempts leave no history row, so the warning shown above does not come from a
    // stored one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.historico_limite_credito_rpl WHERE codigo_cliente = %1")
                         .arg(c.cliente, 0, 'f', 0)),
              QStringLiteral("0"));
    // Ends the transaction opened by the test. The second half has to start without one, because
    // it checks that the refresh commits by itself.
    session().rollback();
    // A plain CREATE FUNCTION fails while the same signature exists, so the failing one has to go
    // first.
    ownerExec(QStringLiteral("DROP FUNCTION korva_ven.atualiza_hist_credito_cliente(numeric, numeric, numeric)"));
    // Stores one history row with a total credit of 500, the figure the screen must then show.
    ownerExec(QString::fromUtf8(R"sql(CREATE FUNCTION korva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, p_atualizou numeric,
                                                        p_empresa_local numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva_ven.historico_limite_credito_rpl (codigo_cliente, codigo_empresa_local, data_atualizacao,
         valor_credito_total, observacao_atualizacao, situacao_atualizacao)
  VALUES (p_codigo_cliente, p_empresa_local, korva.sysdate(), 500, 'LIMITE ATUALIZADO', 1);
  RETURN 1;
END $$)sql"));
    // Working again: one history row, read by the box, committed by the
    // refresh's own transaction.
    ScriptedDialogs d2;
    naTela(c, d2, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.Q_Credito_Cliente->fieldByName(QStringLiteral("VALOR_CREDITO_TOTAL")).asFloat(), 500);
    });
    d2.verify();
    // With no transaction left open, the row counted next is committed and not merely visible to
    // the session that wrote it.
    EXPECT_FALSE(session().inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.historico_limite_credito_rpl WHERE codigo_cliente = %1")
                         .arg(c.cliente, 0, 'f', 0)),
              QStringLiteral("1"));
}

// Marks an item as missing and then takes the mark back, checking what each direction does to the
// quantities.
TEST_F(DetalheRomaneioItensTest, MissingItemsBothWays)
{
    CenarioFechamento c = monta(342);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The handler works on the dataset's current row, so the item is located before each call.
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item1));
        EXPECT_EQ(clica([&] { t.grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(1); }), QString());
        // itens separates items with ';' and the first section is item1. Marking it missing zeroes
        // its three quantities and adds the label CANCELADO.
        EXPECT_EQ(itens(c.romaneio).section(QLatin1Char(';'), 0, 0),
                  QStringLiteral("%1/0.000/0.000/0.000/1/1/CANCELADO").arg(c.item1, 0, 'f', 0));
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item1));
        EXPECT_EQ(clica([&] { t.grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(0); }), QString());
        // Taking the mark back restores only the third figure, to 10, and removes the label.
        // Shipped quantity and weight stay at 0 and have to be typed again.
        EXPECT_EQ(itens(c.romaneio).section(QLatin1Char(';'), 0, 0),
                  QStringLiteral("%1/0.000/0.000/10.000/0/0").arg(c.item1, 0, 'f', 0));
        // The quantity to invoice is not brought back either.
        EXPECT_EQ(scalar(QStringLiteral("SELECT quantidade_faturar FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1")
                             .arg(c.item1, 0, 'f', 0)),
                  QStringLiteral("0.000"));
    });
    dialogs.verify();
}

// Posts through the dataset of the simplified grid and checks the net weight it works out, and the
// moment at which the order itself counts as shipped.
TEST_F(DetalheRomaneioItensTest, SimplifiedGridDerivesTheNetWeightAndTheOrdersFlag)
{
    CenarioFechamento c = monta(343);
    // This line of business makes the tab without the reader visible, which the first assertion on
    // the screen depends on.
    exec(QStringLiteral("UPDATE korva_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 343"));
    const double embalagem = dados->novoId();
    // Each package weighs 0.5, so 10 shipped units take 5 off the gross weight.
    insereLinha(session(), QStringLiteral("korva_ven.embalagem"), {{"id_embalagem", embalagem}, {"peso", 0.5}});
    const double comCaixa = produto(QStringLiteral("KG"), 1, {{"id_embalagem", embalagem}});
    const double item3 = itemB(c.pedido2, comCaixa, {{"expedido", 0}});
    // Item and order start as not shipped. Otherwise the order's flag could already be 1 before
    // the cases run.
    exec(QStringLiteral("UPDATE korva_ven.item_pedido SET expedido = 0 WHERE sequencial_item_pedido = %1").arg(c.item2, 0, 'f', 0));
    exec(QStringLiteral("UPDATE korva_ven.pedido SET expedido = 0 WHERE sequencial_pedido = %1").arg(c.pedido2, 0, 'f', 0));
    struct Caso {
        const char* caso;
        double item, bruto, quantidade;
        QString gravado;   // weight/gross weight/shipped; empty: refused
        QString expedido;  // the order's flag after the post
    };
    // The order of the cases matters, since they share one screen and one order. After the first,
    // item3 is still unshipped and the order stays at 0. The second ships item3 and turns it to 1,
    // and the refused third leaves it at 1. With no gross weight the quantity 5 serves as both
    // weights. With 100 gross and 10 units the net weight is 100 - 10 x 0.5 = 95.
    const Caso casos[] = {
        {"no gross weight", c.item2, 0, 5, QStringLiteral("5.000/5.000/5.000"), QStringLiteral("0")},
        {"packaging subtracted", item3, 100, 10, QStringLiteral("95.000/100.000/10.000"), QStringLiteral("1")},
        {"quantity 0", c.item2, 10, 0, {}, QStringLiteral("1")},
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabPedidoSemLeitorTolvereda)));
        db::Query& q = *t.Q_ItensSemLeitorTolvereda;
        // Appending is ignored without an error: the grid keeps the load list's three items.
        EXPECT_EQ(clica([&] { q.append(); }), QString());
        EXPECT_EQ(q.recordCount(), 3);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.caso);
            if (caso.gravado.isEmpty())
                dialogs.expectMessage(
                    QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"));
            ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), caso.item));
            const QString antes = itens(c.romaneio);
            q.edit();
            q.fieldByName(QStringLiteral("PESO_BRUTO")).setAsFloat(caso.bruto);
            q.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).setAsFloat(caso.quantidade);
            EXPECT_EQ(clica([&] { q.post(); }), QString());
            if (caso.gravado.isEmpty()) {
                EXPECT_EQ(itens(c.romaneio), antes);
                // The refused post leaves the row in edit, so the typed values are thrown away
                // before the screen closes.
                q.cancel();
            } else {
                EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', quantidade_peso, quantidade_peso_bruto, "
                                                "quantidade_expedido) FROM korva_ven.item_pedido "
                                                "WHERE sequencial_item_pedido = %1")
                                     .arg(caso.item, 0, 'f', 0)),
                          caso.gravado);
                // The cursor must still be on the posted item afterwards, so the user does not
                // lose the place in the grid.
                EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat(), caso.item);
            }
            EXPECT_EQ(scalar(QStringLiteral("SELECT expedido FROM korva_ven.pedido WHERE sequencial_pedido = %1")
                                 .arg(c.pedido2, 0, 'f', 0)),
                      caso.expedido);
        }
    });
    dialogs.verify();
}

// Takes one load list through its whole cycle: a closing refused twice and then done, a reopening
// refused and then done, and a last reopening refused because of an invoice. The steps build on
// each other's stored state and cannot be reordered.
TEST_F(DetalheRomaneioItensTest, ClosingReleasesTheLoadListAndReopeningRestoresIt)
{
    CenarioFechamento c = monta(351, {}, {{"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"}});
    const double item3 = itemB(c.pedido2, c.produto);
    // Turns on the comparison of shipped quantity with net weight. The unit weight set next, 1.25,
    // is what it divides by.
    exec(QStringLiteral("UPDATE korva_ven.parametros SET consiste_exped_peso_liquido = 1 WHERE codigo_empresa = 351"));
    exec(QStringLiteral("UPDATE korva_ven.produto SET peso_liquido = 1.25 WHERE sequencial_produto = %1").arg(c.produto, 0, 'f', 0));
    // The clock is fixed so that the release time can be compared to the second.
    relogio(QDateTime(QDate(2026, 3, 11), QTime(10, 30, 15)));
    painel(c);
    // The panel lists the load list as P while open. After the closing it must be A.
    EXPECT_EQ(tipos()[c.romaneio], QStringLiteral("P"));

    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
        // Without a seal nothing is touched.
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes)
            .expectMessage(QStringLiteral("Atenção! É necessário informar o número do lacre!"));
        const QString antes = itens(c.romaneio);
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_EQ(itens(c.romaneio), antes);

        // 12.5 / 1.25 = 10, so this item agrees with its weight. The next one claims 12 units for
        // the same weight and makes the closing fail.
        digita(t, c.item1, 10, 12.5);
        digita(t, c.item2, 12, 12.5);
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item3));
        t.grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(1);
        poe("NUMERO_LACRE", "L-77");
        // 12.5 kg of 1.25 kg units are 10: the 12 typed are refused, and the
        // item marked missing before it is given back.
        const QString digitados = itens(c.romaneio);
        // The message names the product twice: first by its id modulo 10000 (an id of 120045 would
        // give 45), then by the whole id.
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes)
            .expectMessage(QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: %1, Produto %2 - Produto %3. "
                                          "Quantidade Prevista 10 quantidade informada 12")
                               .arg(c.pedido2, 0, 'f', 0)
                               .arg(qint64(c.produto) % 10000)
                               .arg(c.produto, 0, 'f', 0));
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_EQ(itens(c.romaneio), digitados);
        // The refusal undoes stored changes but not what was typed: the seal stays in the open
        // edit, and no release date is left behind in the field. The user can correct the item and
        // press the button again.
        EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Edit);
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("NUMERO_LACRE")).asString(), QStringLiteral("L-77"));
        EXPECT_TRUE(tela->Q_Romaneio->fieldByName(QStringLiteral("DATA_LIBERACAO_FATURAMENTO")).isNull());

        // Only the wrong quantity is corrected. The seal and the missing mark from the first
        // attempt still stand.
        digita(t, c.item2, 10, 12.5);
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes);
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        // Either way of locking the field is accepted, read-only or disabled.
        EXPECT_TRUE(t.DBEdit6->isReadOnly() || !t.DBEdit6->isEnabled());
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, to_char(data_liberacao_faturamento, "
                                    "'YYYY-MM-DD HH24:MI:SS'), usuario_liberacao_faturamento) FROM korva_ven.romaneio "
                                    "WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("L-77|2026-03-11 10:30:15|") + UsuarioBanco());
    const QString i1 = QString::number(c.item1, 'f', 0), i2 = QString::number(c.item2, 'f', 0),
                  i3 = QString::number(item3, 'f', 0);
    // Closing sets the fourth figure to 1 on all three items, and the missing one keeps its zeros
    // and its label.
    EXPECT_EQ(itens(c.romaneio), QStringLiteral("%1/10.000/12.500/10.000/1/0;%2/10.000/12.500/10.000/1/0;"
                                                "%3/0.000/0.000/0.000/1/1/CANCELADO")
                                     .arg(i1, i2, i3));
    painel(c);
    EXPECT_EQ(tipos()[c.romaneio], QStringLiteral("A"));

    // Reopening: refused by an inactive vehicle with everything as it was,
    // then done once the vehicle is active again.
    const double veiculo = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_fro.equipamento"), {{"codigo_equipamento", veiculo}, {"ativo_inativo", "I"}});
    // The vehicle is attached only after the closing, so its inactive state first matters at the
    // reopening.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET codigo_veiculo = %1 WHERE sequencial_romaneio = %2")
             .arg(veiculo)
             .arg(c.romaneio, 0, 'f', 0));
    // Whole-row copies of the closed state, to show that the refused reopening changed nothing.
    const QString fechado = linhaRomaneio(c.romaneio), itensFechados = itens(c.romaneio);
    ScriptedDialogs d2;
    naTela(c, d2, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        d2.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), ui::Yes)
            .expectMessage(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_EQ(linhaRomaneio(c.romaneio), fechado);
        EXPECT_EQ(itens(c.romaneio), itensFechados);
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("NUMERO_LACRE")).asString(), QStringLiteral("L-77"));
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item3));
        // The open grid must show the label too, not just the table.
        EXPECT_EQ(t.Q_Item_Pedido->fieldByName(QStringLiteral("ROTULO")).asString(), QStringLiteral("CANCELADO"));
    });
    d2.verify();
    exec(QStringLiteral("UPDATE korva_fro.equipamento SET ativo_inativo = 'A' WHERE codigo_equipamento = %1").arg(veiculo));
    ScriptedDialogs d3;
    naTela(c, d3, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        d3.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), ui::Yes);
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
    });
    d3.verify();
    // concat_ws skips nulls, so an empty text means seal, release time and user were all cleared.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, data_liberacao_faturamento, "
                                    "usuario_liberacao_faturamento) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QString());
    // The missing item has its quantity back and no label; the others keep theirs.
    EXPECT_EQ(itens(c.romaneio), QStringLiteral("%1/10.000/12.500/10.000/0/0;%2/10.000/12.500/10.000/0/0;"
                                                "%3/0.000/0.000/10.000/0/1")
                                     .arg(i1, i2, i3));

    // An invoiced order forbids reopening.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'L-77' WHERE sequencial_romaneio = %1").arg(c.romaneio, 0, 'f', 0));
    // One invoiced order is enough; the second has no invoice date. The seal alone, put back above
    // without a release time, already makes the button ask about reopening.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET data_faturamento = DATE '2026-03-11' WHERE sequencial_pedido = %1")
             .arg(c.pedido1, 0, 'f', 0));
    const QString faturado = linhaRomaneio(c.romaneio);
    ScriptedDialogs d4;
    naTela(c, d4, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        d4.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), ui::Yes)
            .expectMessage(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"));
        EXPECT_EQ(clica(t.btnEncerrar), QString());
    });
    d4.verify();
    EXPECT_EQ(linhaRomaneio(c.romaneio), faturado);
}

// With freight closing tied to invoicing, a load list whose freight is still open cannot be
// closed.
TEST_F(DetalheRomaneioItensTest, FreightModeRefusesClosingWhileTheFreightIsOpen)
{
    CenarioFechamento c = monta(352, {{"fechamento_frete_faturamento", 1}}, {{"codigo_modalidade_frete", 0}});
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The seal is filled in so that the refusal cannot be the one about a missing seal.
        poe("NUMERO_LACRE", "L-1");
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes)
            .expectMessage(
                QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"));
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_TRUE(tela->frete);
    });
    dialogs.verify();
}

// Two users: a screen opened before another user's closing cannot overwrite
// it, and a reopening waits for an invoicing run holding the row.
TEST_F(DetalheRomaneioItensTest, TwoConnectionsNeverUndoEachOthersClosing)
{
    CenarioFechamento c = monta(353);
    auto outro = database().connect2();
    // Runs SQL on the other user's connection and tells whether it worked. Given several
    // statements, PQexec stops at the first failure and returns only the last result, so one check
    // covers the whole string. The status is read before PQclear frees the result.
    const auto roda = [](PGconn* conexao, const QString& sql) {
        PGresult* r = PQexec(conexao, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // Committed while the screen is already open, so the screen still holds the row as it was
        // before the closing.
        ASSERT_TRUE(roda(outro.get(), QStringLiteral("SET search_path = oracle, pg_catalog, public; "
                                                     "UPDATE korva_ven.romaneio SET numero_lacre = 'OUTRO', "
                                                     "data_liberacao_faturamento = TIMESTAMP '2026-03-11 09:00:00' "
                                                     "WHERE sequencial_romaneio = %1")
                                          .arg(c.romaneio, 0, 'f', 0)));
        // The edited field is not one the other user touched; the save must be refused all the
        // same.
        poe("QUANTIDADE_PALLET", 3);
        dialogs.expectMessage(QStringLiteral("O romaneio foi alterado por outro usuário depois que esta tela foi aberta. "
                                             "Feche a tela e abra-a novamente para ver os dados gravados."));
        EXPECT_EQ(clica(t.B_Grava), QString());
        // The typed data is not lost: the edit stays open and so does the screen.
        EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Edit);
        EXPECT_TRUE(t.isVisible());
    });
    dialogs.verify();
    // Only "OUTRO" comes back, so the other user's seal survived and the pallet quantity is still
    // null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, quantidade_pallet) FROM korva_ven.romaneio "
                                    "WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("OUTRO"));

    // The run holds the row; the reopening waits, then finds the order invoiced.
    ScriptedDialogs d2;
    naTela(c, d2, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
        // BEGIN without COMMIT keeps the row locked after this call returns. NOWAIT makes the test
        // fail at once, instead of hanging, if something else already holds the row.
        ASSERT_TRUE(roda(outro.get(), QStringLiteral("BEGIN; SELECT 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = %1 "
                                                     "FOR UPDATE NOWAIT")
                                          .arg(c.romaneio, 0, 'f', 0)));
        // Read before the thread starts, since this connection will be busy waiting inside the
        // click.
        const int pid = PQbackendPID(conn());
        // The click below blocks this thread until the lock is released, so the release has to
        // come from another one.
        std::thread run([&] {
            // Needs a third connection: the screen's is blocked, and the other user's is inside a
            // transaction, where pg_stat_activity keeps returning the same snapshot.
            auto observa = database().connect();
            // Until our reopening waits on the row.
            for (;;) {
                PGresult* r = PQexec(observa.get(), QStringLiteral("SELECT wait_event_type FROM pg_stat_activity "
                                                                   "WHERE pid = %1")
                                                        .arg(pid)
                                                        .toUtf8()
                                                        .constData());
                // "Lock" means the backend is waiting for a lock. A null wait type reads as an
                // empty string and the loop goes on. The comparison is made before PQclear frees
                // the value.
                const bool espera = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) == "Lock";
                PQclear(r);
                if (espera)
                    break;
                std::this_thread::yield();
            }
            // The invoice date and the release of the row come with the same COMMIT, so the
            // reopening wakes up to an order already invoiced.
            roda(outro.get(), QStringLiteral("UPDATE korva_ven.pedido SET data_faturamento = DATE '2026-03-11' "
                                             "WHERE sequencial_pedido = %1; COMMIT")
                                  .arg(c.pedido1, 0, 'f', 0));
        });
        d2.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), ui::Yes)
            .expectMessage(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"));
        // Returns only after the thread has committed. The join must follow before the lambda
        // ends, because destroying a joinable std::thread terminates the program.
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        run.join();
    });
    d2.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT numero_lacre FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("OUTRO"));
}

// A screen left open writes no item of a load list another workstation has
// since closed or invoiced: "Em Falta" and a typed quantity are refused with
// the lost-update message and the items stay as the other left them.
TEST_F(DetalheRomaneioItensTest, AScreenLeftOpenWritesNoItemOfAListClosedOrInvoicedElsewhere)
{
    const char* const fecha = "UPDATE korva_ven.romaneio SET numero_lacre = 'OUTRO', data_liberacao_faturamento = "
                              "TIMESTAMP '2026-03-11 09:00:00' WHERE sequencial_romaneio = %1";
    const char* const fatura = "UPDATE korva_ven.pedido SET data_faturamento = DATE '2026-03-11' "
                               "WHERE sequencial_pedido = %2";
    struct Caso {
        const char* nome;
        const char* outro; // what the other workstation commits: %1 the load list, %2 an order
        bool emFalta;      // "Em Falta" set, else a quantity typed
    };
    // Both ways another workstation can lock the list, each crossed with both ways of changing an
    // item.
    const Caso casos[] = {
        {"closed, item missing", fecha, true},
        {"closed, quantity typed", fecha, false},
        {"invoiced, item missing", fatura, true},
        {"invoiced, quantity typed", fatura, false},
    };
    // All four cases share this load list, which is why each round first resets it to open and not
    // invoiced.
    CenarioFechamento c = monta(360);
    auto outro = database().connect2();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Open and not invoiced again, as the screen reads it.
        exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = NULL, data_liberacao_faturamento = NULL "
                            "WHERE sequencial_romaneio = %1; "
                            "UPDATE korva_ven.pedido SET data_faturamento = NULL WHERE sequencial_romaneio = %1")
                 .arg(c.romaneio, 0, 'f', 0));
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            const QString antes = itens(c.romaneio);
            // The markers are replaced by name and not with arg(): the invoicing statement has
            // only %2, and a chained arg() would put the load list's number there instead of the
            // order's.
            PGresult* r = PQexec(outro.get(), QString::fromLatin1(caso.outro)
                                                  .replace(QLatin1String("%1"), QString::number(c.romaneio, 'f', 0))
                                                  .replace(QLatin1String("%2"), QString::number(c.pedido1, 'f', 0))
                                                  .toUtf8()
                                                  .constData());
            ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
            PQclear(r);
            dialogs.expectMessage(QStringLiteral("O romaneio foi alterado por outro usuário depois que esta tela foi "
                                                 "aberta. Feche a tela e abra-a novamente para ver os dados gravados."));
            if (caso.emFalta) {
                ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item1));
                EXPECT_EQ(clica([&] { t.grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(1); }), QString());
            } else {
                EXPECT_EQ(clica([&] { digita(t, c.item1, 2, 20); }), QString());
            }
            EXPECT_EQ(itens(c.romaneio), antes);
            // A transaction left open could keep row locks that the other connection's next update
            // would wait for.
            EXPECT_FALSE(session().inTransaction());
            // No refused change may stay cached either, or a later save could still write it.
            EXPECT_FALSE(t.Q_Item_Pedido->updatesPending());
        });
        dialogs.verify();
    }
}

} // namespace

namespace {

// Types through the grid's item model, as a cell editor does, so the checks made at the cell
// itself are exercised.
class DetalheRomaneioDigitacaoTest : public DetalheRomaneioFixture {};

// A negative shipped quantity or weight typed into the items' grid is refused
// at the cell; nothing reaches the load list.
TEST_F(DetalheRomaneioDigitacaoTest, TheItemsGridRefusesNegativeQuantitiesAndWeights)
{
    CenarioFechamento c = monta(344);
    struct Caso {
        // Header text of the column, used to find it in the model.
        const char* coluna;
        QString mensagem;
    };
    const Caso casos[] = {
        {"Quantidade", QStringLiteral("O campo QUANTIDADE_EXPEDIDO não aceita valor negativo.")},
        {"Peso", QStringLiteral("O campo QUANTIDADE_PESO não aceita valor negativo.")},
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        QAbstractItemModel* modelo = t.grdFamiliaGrupoDBTableView1->model();
        // Finds a column by its exact header, so the test does not depend on the column order. It
        // returns -1 when there is none, which the assertion in the loop catches.
        const auto colunaDe = [&](const char* titulo) {
            for (int k = 0; k < modelo->columnCount(); ++k)
                if (modelo->headerData(k, Qt::Horizontal).toString() == QLatin1String(titulo))
                    return k;
            return -1;
        };
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item1));
        // recNo counts from 1 and model rows from 0.
        const int linha = t.Q_Item_Pedido->recNo() - 1;
        const QString antes = itens(c.romaneio);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.coluna);
            const int coluna = colunaDe(caso.coluna);
            ASSERT_GE(coluna, 0);
            // The refusal shows up twice: setData returns false, and the error text comes out of
            // clica. No dialog is scripted, since this is an error and not a message box.
            const QString erro = clica([&] { EXPECT_FALSE(modelo->setData(modelo->index(linha, coluna), u"-5"_qs)); });
            EXPECT_EQ(erro, caso.mensagem);
        }
        // A positive quantity is taken.
        EXPECT_EQ(clica([&] { EXPECT_TRUE(modelo->setData(modelo->index(linha, colunaDe("Quantidade")), u"3"_qs)); }),
                  QString());
        // The 3 was only typed into the open edit. Cancelling drops it, so the stored items must
        // still match the copy taken at the start.
        t.Q_Item_Pedido->cancel();
        EXPECT_EQ(itens(c.romaneio), antes);
    });
    dialogs.verify();
}

} // namespace

/*
 * Checks the customer's credit on an order's header, both as the three limit questions the header
 * answers and as the panel it shows. Orders, customer columns and company parameters are written
 * straight to the database; noCabecalho then reopens the order screen and runs the checks inside
 * the modal header. The data must therefore be in place before that call. One test walks a table
 * of limits, the other takes a single order from direct credit data to the replicated history.
 */
#include "Pedidos.h"

#include "ui/DBEdit.h"

#include <QGroupBox>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The customer's credit of an order on its header: the panel and the
// three limits against a value being added.
class CreditoPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 940;
        mundo(empresa++);
    }

    void noCabecalho(double p, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& work)
    {
        // The screen is built anew on each call, so that changes made by SQL between two calls are
        // picked up.
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        test::ScriptedDialogs dialogs;
        // Registered before the click, because the modal header holds the click until it closes.
        // The cast is unchecked: the dialog that opens must be the order header.
        dialogs.expectModal([work](QWidget* w) {
            work(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
        dialogs.verify();
    }

    void cliente(const QString& colunas)
    {
        // colunas is a ready SET list. The customer's code needs its PedidosFixture:: qualifier,
        // as this method's own name hides the fixture's member.
        exec(u"UPDATE korva_fin.cliente SET %1 WHERE codigo_cliente = %2"_s.arg(colunas).arg(PedidosFixture::cliente, 0, 'f', 0));
    }

    // Another customer of the demo's chain: a head office of this tax number.
    void matriz(const Campos& campos)
    {
        // One id serves as the key of both rows. A branch is tied to this customer by cgc, the
        // number the cases repeat in cgc_matriz.
        const double m = id();
        insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", m}, {"codigo_entidade", m}, {"nome", "Matriz"}});
        insereLinha(session(), u"korva_fin.cliente"_s,
                    Campos{{"codigo_cliente", m}, {"id_entidade", m}, {"razao_social", "Matriz Ltda"},
                           {"cgc", "11444777000161"}, {"tipo_pessoa", "J"}}
                        + campos);
    }
};

// The three checks by the customer's limits: a table of customers and
// orders, each asked with the value a new line adds.
TEST_F(CreditoPedidoTest, TheCreditPerOrderAndPerDayLimits)
{
    const double cartao = id();
    insereLinha(session(), u"korva_fin.especie_cobranca"_s, {{"id_especie_cobranca", cartao}, {"descricao", "Cartão"}, {"tipo", "CT"}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s, {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    struct Caso {
        const char* caso;
        QString cliente;     // columns of the customer
        // Goes to the category's bloqueio_por_limite; a credit refusal needs it set as well as the
        // customer's bloqueio_limite.
        int bloqueioCategoria;
        double outrosDoDia;  // value of another order of the day
        bool cartao;
        double novo;         // the line being added
        // Expected answers of UltrapassouLimiteCredito, UltrapassouLimitePedido and
        // UltrapassouLimiteDia, in that order.
        bool credito, porPedido, porDia;
    };
    // This order is worth 300 throughout. The branch adds 150 and reaches 450, over the head
    // office's 400 for the order and for the day. With 1000 a day, 600 + 300 + 150 = 1050 is
    // refused but 600 + 300 + 100 = 1000 passes, so reaching a limit exactly is allowed. A limit
    // of 0 defers to the head office if cgc_matriz names one and otherwise means no limit; a
    // negative one means no limit even with a head office.
    const Caso casos[] = {
        {"card: no credit or per-order refusal, the day counts", u"limite_credito = 10, bloqueio_limite = 1, limite_pedido = 100"_s,
         1, 0, true, 150, false, false, true},
        {"held customer, category not held", u"limite_credito = 10, bloqueio_limite = 1"_s, 0, 0, false, 150, false,
         false, false},
        {"held customer and category", u"limite_credito = 10, bloqueio_limite = 1"_s, 1, 0, false, 150, true, false,
         false},
        {"branch without own limit takes the head office's 400", u"cgc_matriz = '11444777000161', limite_pedido = 0"_s,
         0, 0, false, 150, false, true, true},
        {"negative own limit is none", u"cgc_matriz = '11444777000161', limite_pedido = -1"_s, 0, 0, false, 150, false,
         false, false},
        {"1000 a day, 600 ordered, 300 here, 150 more", u"limite_pedido = 1000"_s, 0, 600, false, 150, false, false,
         true},
        {"1000 a day, 600 ordered, 300 here, 100 more", u"limite_pedido = 1000"_s, 0, 600, false, 100, false, false,
         false},
        {"a day used up", u"limite_pedido = 1000"_s, 0, 1000, false, 1, false, false, true},
        {"no limit", u"limite_pedido = 0"_s, 0, 5000, false, 1, false, false, false},
    };
    // Made once, since the loop deletes only orders and items; a case reaches it only by setting
    // cgc_matriz.
    matriz({{"limite_pedido", 400}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Empties the day's total, which would otherwise grow from case to case.
        exec(u"DELETE FROM korva_ven.item_pedido; DELETE FROM korva_ven.pedido WHERE codigo_empresa = %1"_s.arg(m_empresa, 0, 'f', 0));
        // Reset first, since a case names only the columns it needs and would inherit the others
        // from the case before, such as a limite_credito of 10.
        cliente(u"limite_credito = NULL, bloqueio_limite = 0, limite_pedido = NULL, cgc_matriz = NULL"_s);
        cliente(c.cliente);
        exec(u"UPDATE korva_ven.categoria_pedido SET bloqueio_por_limite = %1 WHERE sequencial_categoria_pedido = %2"_s
                 .arg(c.bloqueioCategoria)
                 .arg(categoria, 0, 'f', 0));
        // This order's 300 (150 x 2); the other of the day, another customer
        // of the chain or this one.
        const double p = pedido({{"fechado", 0}, {"id_especie_cobranca", c.cartao ? cartao : especie}});
        item(p, {{"quantidade", 150}});
        // Halved because one unit is worth 2: 600 becomes a quantity of 300.
        if (c.outrosDoDia > 0)
            item(pedido(), {{"quantidade", c.outrosDoDia / 2}});
        // Not of today: never counted.
        item(pedido({{"data_emissao", QDateTime(QDate(2026, 3, 10), QTime(23, 59))}}), {{"quantidade", 5000}});
        noCabecalho(p, [&](TF_DigitacaoPedidoDetalhe& h) {
            EXPECT_EQ(h.UltrapassouLimiteCredito(false, c.novo), c.credito);
            EXPECT_EQ(h.UltrapassouLimitePedido(c.novo), c.porPedido);
            EXPECT_EQ(h.UltrapassouLimiteDia(c.novo), c.porDia);
        });
    }
}

// The panel on the direct credit data and on the replicated history: the
// viewed order out of the debt shown, the update note, the balance colour.
TEST_F(CreditoPedidoTest, ThePanelShowsTheDirectOrTheReplicatedCredit)
{
    cliente(u"limite_credito = 1000, limite_pedido = 500"_s);
    const double p = pedido({{"fechado", 0}});
    item(p); // 20
    noCabecalho(p, [&](TF_DigitacaoPedidoDetalhe& h) {
        ASSERT_TRUE(h.gbSituacaoCliente->isVisibleTo(&h));
        EXPECT_EQ(h.dbLimiteCreditoC->text(), u"1.000,00"_s);
        EXPECT_EQ(h.dbLimitePedidoC->text(), u"500,00"_s);
        EXPECT_TRUE(h.dbSaldoC->isVisibleTo(&h));
        EXPECT_FALSE(h.dbSaldoR->isVisibleTo(&h));
        EXPECT_EQ(h.dbSaldoC->palette().color(QPalette::Text), QColor(0, 0, 128));
        EXPECT_EQ(h.Q_Credito_Cliente.fieldByName(u"VENCIMENTOS"_s).asString(), u"08/04/2026"_s);
        EXPECT_LE(h.height(), 768);
    });
    // Switches the company to the replicated history; the panel follows at the next opening of the
    // header.
    exec(u"UPDATE korva_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = %1"_s.arg(m_empresa, 0, 'f', 0));
    // The refresh answers "not done" so the history stays as written here.
    ownerExec(u"CREATE OR REPLACE FUNCTION korva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, p_atualizou "
              "numeric, p_empresa_local numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT 0::numeric $$"_s);
    // This test has written no history row yet: the note reports an outdated limit in red, and the
    // balance, navy on the direct data, turns red too.
    noCabecalho(p, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.Espera = [](int) {};
        EXPECT_EQ(h.Q_Credito_Cliente.fieldByName(u"OBSERVACAO_ATUALIZACAO"_s).asString(), u"LIMITE DESATUALIZADO!!!"_s);
        EXPECT_EQ(h.dbObsAtualizacaoLimiteCredito->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(h.dbSaldoC->palette().color(QPalette::Text), QColor(Qt::red));
    });
    // The stored debt of 320 still includes this order's 20, and 1000 - 320 leaves the 680
    // available.
    insereLinha(session(), u"korva_ven.historico_limite_credito_rpl"_s,
                {{"codigo_cliente", PedidosFixture::cliente}, {"data_atualizacao", QDateTime(QDate(2026, 3, 11), QTime(8, 0))},
                 {"valor_credito_total", 1000}, {"valor_debito_total", 320}, {"valor_disponivel", 680},
                 {"observacao_atualizacao", "LIMITE ATUALIZADO"}, {"situacao_atualizacao", 1}});
    noCabecalho(p, [&](TF_DigitacaoPedidoDetalhe& h) {
        h.Espera = [](int) {};
        db::Query& c = h.Q_Credito_Cliente;
        // The viewed order is taken out of the debt shown, 320 - 20 = 300, while the available 680
        // stays as stored.
        EXPECT_EQ(c.fieldByName(u"VALOR_DEBITO_TOTAL"_s).asFloat(), 300);
        EXPECT_EQ(c.fieldByName(u"VALOR_DISPONIVEL"_s).asFloat(), 680);
        EXPECT_EQ(c.fieldByName(u"OBSERVACAO_ATUALIZACAO"_s).asString(), u"LIMITE ATUALIZADO"_s);
        EXPECT_EQ(h.dbObsAtualizacaoLimiteCredito->palette().color(QPalette::Text), QColor(Qt::black));
    });
}

} // namespace

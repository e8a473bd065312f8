// The freight of a load list on the closing screen: the manual calculation
// per order, the ICMS retained on interstate freight, the buttons by mode,
// modality, right and closing, and closing, reopening and altering it.
#include "DetalheRomaneioFixture.h"

#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "core/U_KORVA.h"
#include "forms/U_Login_Confirmacao.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "support/UiDriver.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTabWidget>

using namespace korva;
using namespace korva::test;

namespace {

// Tests the freight part of the closing screen against database rows. Setup helpers insert a
// carrier, a vehicle, a load list of three orders and, where needed, a price table; the screen is
// then opened modally and the steps run inside that modal. Steps write fields straight into the
// invoicing screen's load-list dataset and call exit handlers or press buttons themselves, because
// writing a field this way moves no focus. Expected dialogs are queued before the action that
// raises them, and results are read from the datasets, the labels and, after the modal ends, from
// SQL. The ids kept in the fixture's fields are filled by the setup helpers, so those must run
// first.
class DetalheRomaneioFreteTest : public DetalheRomaneioFixture {
protected:
    // A load list of modality 0 with a carrier and a vehicle of the given
    // capacity: order 1 weighs 10 with 5 of expenses, order 2 weighs 30, a
    // third order weighs 0.
    CenarioFechamento freteManual(double empresa, double capacidade, const Campos& parametros = {})
    {
        // The carrier hangs on an entity row and the load list on carrier and vehicle, so they are
        // inserted in that order. Both ids stay in fixture fields because later tests update or
        // clear them.
        const double entidade = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", entidade}, {"ativa", 1}});
        transportadora = dados->transportadora({{"id_entidade", entidade}});
        veiculo = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fro.equipamento"),
                    {{"codigo_equipamento", veiculo}, {"capacidade_carga", capacidade}, {"codigo_tipo", 7}});
        // Manual mode is set here; tests of the automatic mode switch the parameter with an UPDATE
        // after this helper and before opening the screen. Modality 0 replaces the 2 that monta
        // puts in the load list.
        CenarioFechamento c = monta(empresa, Campos{{"calcula_frete_automatico", 0}} + parametros,
                                    {{"codigo_modalidade_frete", 0},
                                     {"sequencial_transportadora", transportadora},
                                     {"codigo_veiculo", veiculo}});
        exec(QStringLiteral("UPDATE korva_fis.empresa SET uf = 'SP' WHERE codigo_empresa = %1").arg(empresa));
        // Format 'f' with no decimals writes the id as plain digits; the default format of a
        // double turns to an exponent from a million on.
        exec(QStringLiteral("UPDATE korva_ven.pedido SET despesa_adicional = 5 WHERE sequencial_pedido = %1")
                 .arg(c.pedido1, 0, 'f', 0));
        // Item 1 gets no gross weight and so counts with its billed quantity, 10. With 30 here and
        // an explicit 0 on the third order the load weighs 40, the figure behind most expected
        // values below.
        exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 30 WHERE sequencial_item_pedido = %1")
                 .arg(c.item2, 0, 'f', 0));
        // The third order is added after monta and so has the highest number of the three, which
        // puts it last wherever results are ordered by order number. Its 0 is a typed weight,
        // unlike the missing one of item 1.
        pedido3 = pedido(c, c.cliente);
        itemB(pedido3, c.produto, {{"quantidade_peso_bruto", 0}});
        return c;
    }

    // Sets the freight closing right by replacing the user's employee row, so it can be called
    // again while the screen is open. The right is a QVariant because a null right is a case of
    // its own beside 0 and 1.
    void direito(const QString& usuario, QVariant permite)
    {
        // The name is stored in upper case, so the old row has to be looked for in upper case too,
        // or a second call would leave two rows for one user.
        exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = '%1'").arg(usuario.toUpper()));
        insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                    {{"username", usuario.toUpper()}, {"permite_fechamento_frete_venda", permite}});
    }

    // Opens the screen as "Fre&te" does.
    void naTelaFrete(const CenarioFechamento& c, ScriptedDialogs& dialogs,
                     const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& passos)
    {
        // The invoicing screen may not exist yet and the flag lives on it, so it is opened before
        // the flag is set. naTela calls painel again, which then just reopens the load lists and
        // finds the row.
        painel(c);
        tela->frete = true;
        naTela(c, dialogs, passos);
        // The invoicing screen outlives the closing screen, so a flag left on would carry over to
        // the next opening in the same test.
        tela->frete = false;
    }

    // Reads an order's freight by moving the query to that order. The cursor stays there, so
    // fields read afterwards come from this row.
    static double freteDe(db::Query& q, double pedido)
    {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
        return q.fieldByName(QStringLiteral("FRETE_PEDIDO")).asFloat();
    }

    // Common body of the two capacity tests, which differ in the vehicle's capacity and the
    // orders' freight. The carrier's total is 20 in both, since it is the rate times the weight
    // whatever the capacity.
    void freteManualNaSaidaDaTaxa(double empresa, double capacidade, double frete1, double frete2);

    // The carrier's destination price of the vehicle's fleet type (500) for
    // the customer's sector of 150 km, in two distance bands: up to 99.99 km
    // 9 a km of bonus, from 100 km 2 a km.
    CenarioFechamento precoPorFaixa(double empresa, const char* tipoValor)
    {
        // The capacity of 100 matters little here; what counts is that the vehicle has fleet type
        // 7, the type priced below.
        CenarioFechamento c = freteManual(empresa, 100);
        // The fleet type has a fixed key, not a fresh id, so the row may already exist; the upsert
        // then brings it to the values the tests expect.
        exec(QStringLiteral("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg) VALUES (7, 'Truck', 14000) "
                            "ON CONFLICT (codigo_tipo) DO UPDATE SET descricao = 'Truck', capacidade_kg = 14000"));
        const double setor = dados->novoId(), calculo = dados->novoId(), frota = dados->novoId();
        // Kept in the fixture so that a test can change the price's type and its bands after the
        // setup.
        itemPreco = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.setor_entrega"),
                    {{"id_setor_entrega", setor}, {"codigo_setor_entrega", QStringLiteral("S%1").arg(setor)}, {"distancia_km", 150}});
        // Customer and load list get the same sector, so the distance is 150 km whichever of the
        // two is consulted.
        exec(QStringLiteral("UPDATE korva_fin.cliente SET id_setor_entrega = %1 WHERE codigo_cliente = %2").arg(setor).arg(c.cliente));
        exec(QStringLiteral("UPDATE korva_ven.romaneio SET id_setor_entrega = %1 WHERE sequencial_romaneio = %2").arg(setor).arg(c.romaneio));
        insereLinha(session(), QStringLiteral("korva_ven.calculo_frete"), {{"id_calculo_frete", calculo}, {"descricao", "Tabela Sul"}});
        // This row ties company and carrier to the price table. From there the price is found
        // through the destination item of the sector, then through the fleet type for the value
        // and the distance band for the bonus.
        insereLinha(session(), QStringLiteral("korva_ven.transportadora_frete_venda"),
                    {{"id_transportadora_frete_venda", dados->novoId()}, {"codigo_empresa", empresa},
                     {"sequencial_transportadora", transportadora}, {"id_calculo_frete", calculo}});
        insereLinha(session(), QStringLiteral("korva_ven.preco_frete_destino_item"),
                    {{"id_preco_frete_destino_item", itemPreco}, {"id_calculo_frete", calculo}, {"tipo_valor", tipoValor},
                     {"id_setor_entrega", setor}});
        insereLinha(session(), QStringLiteral("korva_ven.preco_frete_destino_frota"),
                    {{"id_preco_frete_destino_frota", frota}, {"id_preco_frete_destino_item", itemPreco}, {"codigo_tipo", 7},
                     {"valor", 500}});
        insereLinha(session(), QStringLiteral("korva_ven.preco_frete_faixa_km"),
                    {{"id_preco_frete_faixa_km", dados->novoId()}, {"id_preco_frete_destino_item", itemPreco},
                     {"faixa_km_inicial", 0}, {"faixa_km_final", 99.99}, {"valor_bonus_km", 9}});
        // The bonus counts the kilometres beyond the start of the band: at 150 km it is (150 -
        // 100) x 2 = 100, which makes 600 with the price of 500. The very different 9 of the first
        // band shows up at once if the wrong band is taken.
        insereLinha(session(), QStringLiteral("korva_ven.preco_frete_faixa_km"),
                    {{"id_preco_frete_faixa_km", dados->novoId()}, {"id_preco_frete_destino_item", itemPreco},
                     {"faixa_km_inicial", 100}, {"faixa_km_final", 200}, {"valor_bonus_km", 2}});
        return c;
    }

    // Text of a label found by object name. A missing label fails the test and gives an empty
    // string, so the comparison that follows does not dereference null.
    static QString rotulo(TF_Faturamento_Detalhe_Romaneio& t, const char* nome)
    {
        auto* l = t.findChild<QLabel*>(QString::fromLatin1(nome));
        EXPECT_NE(l, nullptr) << nome;
        return l ? l->text() : QString();
    }
    // Asks whether the widget would show if the screen itself were shown, counting hidden parents
    // in between. A label on a tab page that is not current therefore counts as hidden, so select
    // the page before asking.
    static bool visivel(TF_Faturamento_Detalhe_Romaneio& t, const char* nome)
    {
        auto* w = t.findChild<QWidget*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w && w->isVisibleTo(&t);
    }

    // Key of the destination price item; 0 until precoPorFaixa has run.
    double itemPreco = 0;

    // Filled by freteManual. GoogleTest builds a new fixture object for each test, so they start
    // at 0 again every time.
    double transportadora = 0, veiculo = 0, pedido3 = 0;
};

// Leaving the rate edit computes each order's freight at rate 0.5 and makes
// the carrier's total the load list's freight.
void DetalheRomaneioFreteTest::freteManualNaSaidaDaTaxa(double empresa, double capacidade, double frete1, double frete2)
{
    // The right is stored before the screen opens, so the buttons are first set with it in place.
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(empresa, capacidade);
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // Manual mode shows the grid page of the orders and hides both the automatic page and the
        // calculate button, so here the calculation starts from the rate edit.
        EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabSheet2)));
        EXPECT_FALSE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabFreteAutomatico)));
        EXPECT_FALSE(t.b_CalcularFrete->isVisible());
        poe("VALOR_FRETE_TABELA", 0.5);
        // The rate was written into the dataset without focus ever entering the edit, so its exit
        // handler has to be called by hand.
        EXPECT_EQ(clica([&] { t.DBEdit101Exit(t.edtValorFrete); }), QString());
        db::Query& g = *t.Q_PedidoFrete;
        EXPECT_DOUBLE_EQ(freteDe(g, c.pedido1), frete1);
        EXPECT_DOUBLE_EQ(freteDe(g, c.pedido2), frete2);
        // An order without weight gets no freight, whether the capacity is shared out or not, and
        // it has no expense to add.
        EXPECT_DOUBLE_EQ(freteDe(g, pedido3), 0);
        // The cursor now stands on the third order, whose own share is 0; the field still gives 20
        // because it holds the total of the list, 0.5 x 40.
        EXPECT_DOUBLE_EQ(g.fieldByName(QStringLiteral("TOTAL_FRETE_PAGAR")).asFloat(), 20);
        // The load list takes what the carrier is paid, 20, and not the sum of the orders'
        // freight, which is 55 under capacity and 25 over it.
        EXPECT_DOUBLE_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 20);
        // The footer shows both sums side by side: the orders' freight with expenses and the
        // carrier's total without them. The expected text is built with a comma as decimal sign,
        // so 17.5 + 37.5 reads 55,00.
        EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("lblRodapePedidoFrete"))->text(),
                  QStringLiteral("Frete Pedido: %1    Peso Bruto: 40,00    Frete à Pagar Transp.: 20,00")
                      .arg(QString::number(frete1 + frete2, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));
        EXPECT_EQ(clica(t.B_Grava), QString());
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', valor_frete_tabela, valor_frete) FROM korva_ven.romaneio "
                                    "WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("0.5000|20.0000"));
    // The order's valor_frete holds the rate and valor_frete_pagar the rate times its weight: 0.5
    // x 10 = 5 and 0.5 x 30 = 15. Neither the expense nor the capacity enters, so both callers
    // expect the same rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('/', valor_frete, valor_frete_pagar), ';' ORDER BY "
                                    "sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("0.5000/5.0000;0.5000/15.0000;0.5000/0.0000"));
}

// Under capacity a load pays the full capacity's freight (0.5 x 100) shared
// by weight (10 and 30 of 40), plus each order's expense.
TEST_F(DetalheRomaneioFreteTest, ManualFreightUnderCapacitySharesTheCapacitysFreightByWeight)
{
    // The load of 40 is below 100, so 50 is shared out: 50 x 10 / 40 + 5 = 17.5 for order 1 and 50
    // x 30 / 40 = 37.5 for order 2.
    freteManualNaSaidaDaTaxa(401, 100, 17.5, 37.5);
}

// Over capacity each order pays the rate times its weight, plus its expense.
TEST_F(DetalheRomaneioFreteTest, ManualFreightOverCapacityIsTheRateTimesTheWeight)
{
    // The load of 40 is above 20, so order 1 pays 0.5 x 10 + 5 = 10 and order 2 pays 0.5 x 30 =
    // 15.
    freteManualNaSaidaDaTaxa(402, 20, 10, 15);
}

// Shows that the retention base is the order's freight with its expense, and that orders inside
// the company's state are left untouched.
TEST_F(DetalheRomaneioFreteTest, InterstateOrdersGetTheRetainedIcmsOfTheirFreightAtTheirRateOrTheParameters)
{
    direito(testUser(), 1);
    // A capacity of 20 keeps the load of 40 over capacity, so order 1's freight is simply rate
    // times weight plus expense and the base is easy to follow.
    CenarioFechamento c = freteManual(
        411, 20, {{"retencao_icms_frete", 1}, {"retencao_icms_frete_aliquota", 12}, {"retencao_icms_frete_cfop", 6353}});
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET frete = 'E' WHERE sequencial_romaneio = %1").arg(c.romaneio, 0, 'f', 0));
    // Order 1 in another state, 1224.56 of expenses: freight 1 x 10 + 1224.56.
    const double foraDoEstado = dados->cliente({{"uf", "RJ"}});
    // The company is in SP as well, which makes orders 2 and 3 freight within the state.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP' WHERE codigo_cliente = %1").arg(c.cliente, 0, 'f', 0));
    // Order 1 moves to the customer in RJ. Its own rate of 0 makes the parameter's 12 apply, and
    // the expense brings the base to 1234.56, a value whose retention needs rounding.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_cliente = %1, despesa_adicional = 1224.56, "
                        "frete_aliquota_icms_retencao = 0 WHERE sequencial_pedido = %2")
             .arg(foraDoEstado, 0, 'f', 0)
             .arg(c.pedido1, 0, 'f', 0));
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_TRUE(t.vReterICMSFrete);
        poe("VALOR_FRETE_TABELA", 1);
        // No save is pressed in this test, so the retention checked below reaches the orders from
        // the recalculation on leaving the rate.
        EXPECT_EQ(clica([&] { t.DBEdit101Exit(t.edtValorFrete); }), QString());
    });
    dialogs.verify();
    // The first column tells whether the row is order 1. concat_ws leaves out nulls, so a bare "f"
    // proves that the other orders have no retention field filled at all; a stored 0 would show.
    // For order 1, 12% of 1234.56 is 148.1472, kept as 148.15.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_pedido = %2, frete_base_icms_retencao, "
                                    "frete_aliquota_icms_retencao, frete_valor_icms_retencao, frete_cfop_retencao, "
                                    "frete_valor_servico_retencao), ';' ORDER BY sequencial_pedido) "
                                    "FROM korva_ven.pedido WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)
                         .arg(c.pedido1, 0, 'f', 0)),
              QStringLiteral("t/1234.56/12.00/148.15/6353/1234.56;f;f"));
}

// Checks the arithmetic alone, on an object filled by hand, without opening the screen.
TEST_F(DetalheRomaneioFreteTest, RetentionIsTheRateOfTheBaseToTheCent)
{
    struct Caso {
        double base, aliquota, retido;
    };
    // The first case needs rounding (148.1472 to 148.15), the last comes out even (250 x 7% =
    // 17.5), and the two between have a zero rate or a zero base and must give 0.
    const Caso casos[] = {{1234.56, 12, 148.15}, {100, 0, 0}, {0, 12, 0}, {250, 7, 17.5}};
    TPedidoFrete p;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        // One object serves all cases, so both inputs are set every time; otherwise a case would
        // work with the rate or base of the one before.
        p.FBase = c.base;
        p.FAliquota = c.aliquota;
        EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(false), c.retido);
    }
}

TEST_F(DetalheRomaneioFreteTest, ContainerFreightIsOfferedOnlyWhenItDiffers)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(421, 100);
    const double container = dados->novoId();
    // The container belongs to order 1 but its freight is compared with that of the whole load
    // list.
    insereLinha(session(), QStringLiteral("korva_ven.container"),
                {{"id_container", container}, {"sequencial_pedido", c.pedido1}, {"valor_frete", 30}});
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // Equal values must raise no question, and none is queued for this first call.
        poe("VALOR_FRETE", 30);
        t.validarFreteContainer(false);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        poe("VALOR_FRETE", 20);
        // Both amounts appear in the question with four decimals. Answering yes copies the
        // container's 30 over the typed 20.
        dialogs.expectMessage(QStringLiteral("O Valor do Frete informado no Container(30,0000) está diferente do valor "
                                             "informado no Fechamento dessa tela(20,0000).\rDeseja usar o valor informado "
                                             "no Container?"),
                              ui::Yes, ui::MsgType::Warning);
        t.validarFreteContainer(false);
        EXPECT_DOUBLE_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 30);
    });
    dialogs.verify();
}

// Sets up each combination on one open screen and calls the button routine directly, comparing the
// state of the controls with a table.
TEST_F(DetalheRomaneioFreteTest, FreightButtonsFollowModeModalityRightAndClosing)
{
    struct Caso {
        const char* caso;
        int automatico, modalidade;
        QVariant permite;
        bool fechado;
        // expected; "-" for a caption left as it was
        bool calcular;
        // Expected caption of the close button.
        const char* fechar;
        bool fecharHabilitado, alterar, painel;
    };
    // In automatic mode the missing right wins over everything: the closed case without it still
    // reads "Fechar Frete", with all controls disabled, and a null right acts like 0. In manual
    // mode the right and the closing touch just the close button, and modality 1 changes nothing
    // at all.
    const Caso casos[] = {
        {"automatic, modality 1", 1, 1, 1, false, false, "Fechar Frete", false, false, true},
        {"automatic, open", 1, 0, 1, false, true, "Fechar Frete", true, true, true},
        {"automatic, closed", 1, 0, 1, true, false, "Reabrir Frete", true, false, false},
        {"automatic, no right", 1, 0, 0, true, false, "Fechar Frete", false, false, false},
        {"automatic, null right", 1, 0, QVariant(), false, false, "Fechar Frete", false, false, false},
        {"manual, open", 0, 0, 1, false, true, "Fechar Frete", true, true, true},
        {"manual, closed", 0, 0, 1, true, true, "Reabrir Frete", true, true, true},
        {"manual, no right", 0, 0, 0, false, true, "Fechar Frete", false, true, true},
        {"manual, modality 1", 0, 1, 1, false, true, "-", true, true, true},
    };
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(431, 100);
    ScriptedDialogs dialogs;
    // Opened without the freight flag, as the routine is called by hand for every case below.
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            exec(QStringLiteral("UPDATE korva_ven.parametros SET calcula_frete_automatico = %1 WHERE codigo_empresa = 431")
                     .arg(k.automatico));
            // The screen holds its own copy of the parameters, so the mode changed in the table
            // has to be read again.
            t.Q_Parametros->refresh();
            // The right is changed with the screen open; the button routine has to pick it up from
            // the employee row when it is called.
            direito(testUser(), k.permite);
            poe("CODIGO_MODALIDADE_FRETE", k.modalidade);
            poe("DATA_FECHAMENTO_FRETE", k.fechado ? QVariant(hoje()) : QVariant());
            // The screen was opened in manual mode, so the query of the automatic page may still
            // be closed. It is opened for this load list once and stays open for the later cases.
            if (!t.Q_FretePedidoAutomatico->active()) {
                t.Q_FretePedidoAutomatico->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(c.romaneio);
                t.Q_FretePedidoAutomatico->open();
            }
            // What the manual mode leaves as it was.
            for (QWidget* w : std::initializer_list<QWidget*>{t.b_CalcularFrete, t.TBS_frete, t.b_AlterarFrete, t.Panel1, t.b_FecharFrete})
                w->setEnabled(true);
            // A placeholder caption tells a button that was set to "Fechar Frete" from one that
            // was not touched. With the controls enabled above, nothing of the previous case can
            // pass for a result of this one.
            t.b_FecharFrete->setText(QStringLiteral("-"));
            t.HabilitaBotoesFrete();
            EXPECT_EQ(t.b_CalcularFrete->isEnabled(), k.calcular);
            EXPECT_EQ(t.b_FecharFrete->text(), QString::fromLatin1(k.fechar));
            EXPECT_EQ(t.b_FecharFrete->isEnabled(), k.fecharHabilitado);
            EXPECT_EQ(t.b_AlterarFrete->isEnabled(), k.alterar);
            EXPECT_EQ(t.Panel1->isEnabled(), k.painel);
        }
    });
    dialogs.verify();
}

// Presses the calculate button four times on one open screen: three refusals, each with a single
// cause, then a calculation that goes through.
TEST_F(DetalheRomaneioFreteTest, CalculateRefusesFaixaKgClosedAndZeroRateThenComputes)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(441, 100, {{"fechamento_frete_faturamento", 1}});
    // Changed before the screen opens, so it starts in automatic mode and offers the calculate
    // button.
    exec(QStringLiteral("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 441"));
    const double calculo = dados->novoId(), item = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.calculo_frete"), {{"id_calculo_frete", calculo}});
    insereLinha(session(), QStringLiteral("korva_ven.transportadora_frete_venda"),
                {{"id_transportadora_frete_venda", dados->novoId()}, {"codigo_empresa", 441},
                 {"sequencial_transportadora", transportadora}, {"id_calculo_frete", calculo}});
    // The price item has a type but no price, so the rate has to come from the load list's own
    // field.
    insereLinha(session(), QStringLiteral("korva_ven.preco_frete_destino_item"),
                {{"id_preco_frete_destino_item", item}, {"id_calculo_frete", calculo}, {"tipo_valor", "P"}});
    const QString pergunta = QStringLiteral("Deseja calcular o frete ?");
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // isHidden asks about the button's own flag, so the result does not depend on which tab
        // page is current.
        EXPECT_FALSE(t.b_AlterarFrete->isHidden());
        // The carrier's table gives the rate 0: the tab's label is named.
        EXPECT_EQ(t.LbValorFrete->text(), QStringLiteral("Valor Frete (Kg)"));
        // One press of the button: the table's type, the closing date, the rate, and the message
        // that must follow the question.
        struct Passo {
            const char* caso;
            const char* tipo;
            QVariant fechamento;
            QVariant taxa;
            QString mensagem;
        };
        // The two first refusals have a rate of 1, so the missing rate cannot be their cause; the
        // third is neither closed nor of type K. An empty QVariant clears the field.
        const Passo passos[] = {
            {"Faixa Kg", "K", {}, 1,
             QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
                            "somente no programa de Fechamento Frete Venda.")},
            {"closed", "P", DataServidor(), 1,
             QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
                            "operação deverá ser desfeito o fechamento do mesmo !")},
            {"no rate", "P", {}, {},
             QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no quadro "
                            "\"Fretes\" !")},
            {"computed", "P", {}, 0.5, QStringLiteral("Frete Calculado !")},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.caso);
            // The type changes in the table while the screen is open, so the press must look it up
            // again: the first step is refused on K and the next ones get past that check on P.
            exec(QStringLiteral("UPDATE korva_ven.preco_frete_destino_item SET tipo_valor = '%1'").arg(QLatin1String(p.tipo)));
            // Closed as the closing button closes it: the user's name and the server's time.
            poe("DATA_FECHAMENTO_FRETE", p.fechamento);
            // User and date are set or cleared together, so an open step does not keep the name
            // left by the closed one.
            poe("USUARIO_FECHAMENTO_FRETE", p.fechamento.isNull() ? QVariant() : QVariant(testUser().toUpper()));
            poe("VALOR_FRETE_TABELA", p.taxa);
            // The question comes first in every case, even when the calculation is then refused;
            // the outcome is the second message.
            dialogs.expectMessage(pergunta, ui::Yes);
            dialogs.expectMessage(p.mensagem);
            EXPECT_EQ(clica(t.b_CalcularFrete), QString());
            // Checked inside the loop, so a message that never came is reported under its own
            // step.
            dialogs.verify();
        }
        // 0.5 x 40 = 20: the carrier is paid by weight here too, although the vehicle could carry
        // 100.
        EXPECT_DOUBLE_EQ(t.Q_FretePedidoAutomatico->fieldByName(QStringLiteral("VALOR_FRETE_PAGAR_TOTAL")).asFloat(), 20);
        EXPECT_DOUBLE_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 20);
    });
    dialogs.verify();
}

// Walks the close button through closing, reopening, a user without the right and a load list
// lacking vehicle or carrier, all on one open screen.
TEST_F(DetalheRomaneioFreteTest, CloseStampsServerDateAndUserReopenClearsAndNoRightClosesNothing)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(451, 100);
    // Reads the table and not the dataset, so a closing counts when it has been written to the
    // database. With both columns null, concat_ws gives an empty string, which compares equal to
    // QString().
    const auto fechamento = [&] {
        return scalar(QStringLiteral("SELECT concat_ws('|', data_fechamento_frete, usuario_fechamento_frete) FROM "
                                     "korva_ven.romaneio WHERE sequencial_romaneio = %1")
                          .arg(c.romaneio, 0, 'f', 0));
    };
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_TRUE(t.b_FecharFrete->isEnabled());
        dialogs.expectMessage(QStringLiteral("Deseja fechar o cálculo do frete ?"), ui::Yes);
        EXPECT_EQ(clica(t.b_FecharFrete), QString());
        // The expected time is a literal, so it has to be the test's server time; the user is
        // stored in upper case.
        EXPECT_EQ(fechamento(), QStringLiteral("2026-03-11 10:00:00|") + testUser().toUpper());
        EXPECT_EQ(t.b_FecharFrete->text(), QStringLiteral("Reabrir Frete"));
        // The same button reopens, and its question depends on the closing it finds.
        dialogs.expectMessage(QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?"), ui::Yes);
        EXPECT_EQ(clica(t.b_FecharFrete), QString());
        EXPECT_EQ(fechamento(), QString());
        EXPECT_EQ(t.b_FecharFrete->text(), QStringLiteral("Fechar Frete"));

        // Without the right no button and no click closes it.
        direito(testUser(), 0);
        // The right changed behind the open screen, so the buttons have to be worked out again.
        t.HabilitaBotoesFrete();
        EXPECT_FALSE(t.b_FecharFrete->isEnabled());
        // Enabled by force, because clica fails on a disabled button. This way the press reaches
        // the handler, which must refuse by itself and not rely on the button's state.
        t.b_FecharFrete->setEnabled(true);
        EXPECT_EQ(clica(t.b_FecharFrete), QString());
        EXPECT_EQ(fechamento(), QString());

        // The user still lacks the right, yet the message about the vehicle appears, so the
        // required fields are checked before the right.
        poe("CODIGO_VEICULO", QVariant());
        dialogs.expectMessage(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."));
        EXPECT_EQ(clica(t.b_FecharFrete), QString());
        // The vehicle is still empty as well, but just the carrier is reported: the carrier is
        // checked first and one missing field is named at a time.
        poe("SEQUENCIAL_TRANSPORTADORA", QVariant());
        dialogs.expectMessage(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."));
        EXPECT_EQ(clica(t.b_FecharFrete), QString());
    });
    dialogs.verify();
}

// The logged-in user has the right throughout; the two attempts differ in the right of the second
// user who confirms.
TEST_F(DetalheRomaneioFreteTest, AlterIsConfirmedByASecondUserWithTheRightAndNeedsAJustificationOf15)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(461, 100);
    exec(QStringLiteral("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 461"));
    // Fills in the confirmation dialog as the second user and presses OK. Used for both attempts.
    const auto confirma = [](QWidget* w) {
        auto* l = static_cast<TF_Login_Confirmacao*>(w);
        l->Usuario->setText(testUser2());
        l->Senha->setText(testPassword2());
        UiDriver::pressButton(l->B_OK);
    };
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        direito(testUser2(), 0);
        dialogs.expectModalDriven(confirma);
        // The login itself succeeds; the right is what is missing, so the message follows the
        // confirmation and no alteration window is expected.
        dialogs.expectMessage(QStringLiteral("Usuário sem permissão para alterar o frete !"));
        EXPECT_EQ(clica(t.b_AlterarFrete), QString());
        dialogs.verify();

        direito(testUser2(), 1);
        dialogs.expectModalDriven(confirma);
        // These steps run inside the alteration window, which is itself opened from within the
        // closing screen's modal. The dialogs they raise are queued from here, when they are about
        // to come.
        dialogs.expectModal([&](QWidget* w) {
            auto* f = qobject_cast<TF_Faturamento_Detalhe_Romaneio_Frete*>(w);
            // The flag must be up while the alteration window is open and down again once it has
            // ended, as checked after the press.
            EXPECT_TRUE(tela->GravandoFreteRomaneio);
            poe("VALOR_FRETE_TABELA", 0.75);
            // Fourteen characters, one short of the limit. "Tabela revisada" below has exactly
            // fifteen and is accepted.
            poe("JUSTIFICATIVA_ALTERACAO_FRETE", "12345678901234");
            dialogs.expectMessage(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
            EXPECT_EQ(clica(f->B_Grava), QString());
            poe("JUSTIFICATIVA_ALTERACAO_FRETE", "Tabela revisada");
            EXPECT_EQ(clica(f->B_Grava), QString());
            return int(ui::Ok);
        });
        EXPECT_EQ(clica(t.b_AlterarFrete), QString());
        EXPECT_FALSE(tela->GravandoFreteRomaneio);
        // Saving the alteration must not leave the load list in browse state, because the closing
        // screen underneath goes on editing it.
        EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Edit);
    });
    dialogs.verify();
    // The closing screen's own save is never pressed, so rate and justification were stored by the
    // alteration window.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', valor_frete_tabela, justificativa_alteracao_frete) FROM "
                                    "korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("0.7500|Tabela revisada"));
    // The confirming user is named by that user's own connection, and the
    // confirmation is used up by the alteration.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', usuario_autorizacao_frete, autorizacao_frete_pendente) FROM "
                                    "korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              testUser2().toUpper() + QStringLiteral("|0"));
}

} // namespace

namespace {

// Under freight closing a modality-0 load list is not closed with its seal
// while its freight is open.
TEST_F(DetalheRomaneioFreteTest, ASealedModalityZeroLoadListWaitsForItsFreightToBeClosed)
{
    // The right is granted so that it cannot be the reason why the load list stays open.
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(471, 100, {{"fechamento_frete_faturamento", 1}});
    ScriptedDialogs dialogs;
    // Opened without the freight flag on purpose: the check below then shows that the refused
    // closing turned it on.
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        poe("NUMERO_LACRE", "L-471");
        // The trailing space belongs to the message text, which is compared as written here.
        dialogs.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), ui::Yes);
        dialogs.expectMessage(
            QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"), ui::Ok,
            ui::MsgType::Warning);
        EXPECT_EQ(clica(t.btnEncerrar), QString());
        EXPECT_TRUE(tela->frete);
        // naTela does not reset the flag, unlike naTelaFrete, so the step does it.
        tela->frete = false;
    });
    dialogs.verify();
    // An empty result means that both columns are null: neither the seal typed above nor a release
    // date was stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', numero_lacre, data_liberacao_faturamento) FROM korva_ven.romaneio "
                                    "WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QString());
}

TEST_F(DetalheRomaneioFreteTest, ATypedRetentionNatureOfOperationMustExist)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(412, 20, {{"retencao_icms_frete", 1}});
    // The accepted code may already exist, hence no error on conflict. The other code, 6999, is
    // deliberately not inserted.
    exec(QStringLiteral("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao) VALUES (6352) "
                        "ON CONFLICT DO NOTHING"));
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        db::Query& g = *t.Q_PedidoFrete;
        ASSERT_FALSE(g.isEmpty());
        struct Caso {
            double cfop;
            bool existe;
        };
        // Both codes are typed on the same order, with the edit cancelled in between.
        for (const Caso k : {Caso{6352, true}, Caso{6999, false}}) {
            SCOPED_TRACE(k.cfop);
            g.edit();
            if (!k.existe)
                dialogs.expectMessage(QStringLiteral("O cfop informado não foi encontrado, por favor verifique!"), ui::Ok,
                                      ui::MsgType::Warning);
            // Assigning the value is what triggers the lookup, with no post needed, so the warning
            // has to be queued before this line.
            g.fieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).setAsFloat(k.cfop);
            dialogs.verify();
            // A code that is not found is wiped from the field; one that exists stays.
            EXPECT_EQ(g.fieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).isNull(), !k.existe);
            // Returns the row to browse state without writing it, so the next code starts from a
            // clean edit.
            g.cancel();
        }
    });
    dialogs.verify();
}

// The box "Tabela Frete": the destination price of the vehicle's fleet type
// in the sector's distance band, with the bonuses beyond the band's start.
TEST_F(DetalheRomaneioFreteTest, ThePriceTableShowsTheBandsPriceAndBonuses)
{
    direito(testUser(), 1);
    // The table is built here by hand and not by precoPorFaixa, since its second band also needs a
    // weight bonus and a weight limit.
    CenarioFechamento c = freteManual(413, 100);
    exec(QStringLiteral("INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg) VALUES (7, 'Truck', 14000) "
                        "ON CONFLICT (codigo_tipo) DO UPDATE SET descricao = 'Truck', capacidade_kg = 14000"));
    const double setor = dados->novoId(), calculo = dados->novoId(), item = dados->novoId(), frota = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.setor_entrega"),
                {{"id_setor_entrega", setor}, {"codigo_setor_entrega", QStringLiteral("S%1").arg(setor)}, {"distancia_km", 150}});
    exec(QStringLiteral("UPDATE korva_fin.cliente SET id_setor_entrega = %1 WHERE codigo_cliente = %2").arg(setor).arg(c.cliente));
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET id_setor_entrega = %1 WHERE sequencial_romaneio = %2").arg(setor).arg(c.romaneio));
    insereLinha(session(), QStringLiteral("korva_ven.calculo_frete"), {{"id_calculo_frete", calculo}, {"descricao", "Tabela Sul"}});
    insereLinha(session(), QStringLiteral("korva_ven.transportadora_frete_venda"),
                {{"id_transportadora_frete_venda", dados->novoId()}, {"codigo_empresa", 413},
                 {"sequencial_transportadora", transportadora}, {"id_calculo_frete", calculo}});
    insereLinha(session(), QStringLiteral("korva_ven.preco_frete_destino_item"),
                {{"id_preco_frete_destino_item", item}, {"id_calculo_frete", calculo}, {"tipo_valor", "F"},
                 {"id_setor_entrega", setor}});
    insereLinha(session(), QStringLiteral("korva_ven.preco_frete_destino_frota"),
                {{"id_preco_frete_destino_frota", frota}, {"id_preco_frete_destino_item", item}, {"codigo_tipo", 7},
                 {"valor", 500}});
    // 150 km lies in the second band; the load's 40 kg exceed its 35 kg.
    insereLinha(session(), QStringLiteral("korva_ven.preco_frete_faixa_km"),
                {{"id_preco_frete_faixa_km", dados->novoId()}, {"id_preco_frete_destino_item", item},
                 {"faixa_km_inicial", 0}, {"faixa_km_final", 99.99}, {"valor_bonus_km", 9}});
    // The limit starts at 1234.5, far above the load's 40, so the weight bonus is 0 on the first
    // opening. It is lowered to 35 for the second one.
    insereLinha(session(), QStringLiteral("korva_ven.preco_frete_faixa_km"),
                {{"id_preco_frete_faixa_km", dados->novoId()}, {"id_preco_frete_destino_item", item},
                 {"faixa_km_inicial", 100}, {"faixa_km_final", 200}, {"valor_bonus_km", 2}, {"valor_bonus_km_peso", 1},
                 {"peso_maximo", 1234.5}});
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        const auto rotulo = [&](const char* nome) { return t.findChild<QLabel*>(QString::fromLatin1(nome))->text(); };
        EXPECT_EQ(rotulo("lblTabela"), QStringLiteral("%1 - Tabela Sul").arg(calculo));
        EXPECT_EQ(rotulo("lblTipoValor"), QStringLiteral("Valor Fechado"));
        EXPECT_EQ(rotulo("lblTipoFrota"), QStringLiteral("Truck"));
        // Weights show three decimals and money two, with a point for thousands and a comma for
        // decimals.
        EXPECT_EQ(rotulo("lblCapacidadeKg"), QStringLiteral("14.000,000"));
        EXPECT_EQ(rotulo("lblValorTabela"), QStringLiteral("500,00"));
        // (150 - 100) x 2 = 100, counted from the start of the band and not from zero, which would
        // give 300.
        EXPECT_EQ(rotulo("lblBonusKm"), QStringLiteral("100,00"));
        EXPECT_EQ(rotulo("lblBonusPeso"), QStringLiteral("0,00")) << "the load stays under 1234.5 kg";
        EXPECT_EQ(rotulo("lblTotalFreteTabela"), QStringLiteral("600,00"));
        EXPECT_EQ(rotulo("lblPesoAcima"), QStringLiteral("(Acima Peso Combinado 1.234,500 Kg)"));
    });
    dialogs.verify();
    // Now the load of 40 is over the limit and the weight bonus is added: (150 - 100) x 1 = 50, so
    // the total becomes 500 + 100 + 50 = 650.
    exec(QStringLiteral("UPDATE korva_ven.preco_frete_faixa_km SET peso_maximo = 35 WHERE id_preco_frete_destino_item = %1 "
                        "AND faixa_km_inicial = 100").arg(item));
    ScriptedDialogs outra;
    // The screen is opened a second time so that it reads the changed band.
    naTelaFrete(c, outra, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("lblBonusPeso"))->text(), QStringLiteral("50,00"));
        EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("lblTotalFreteTabela"))->text(), QStringLiteral("650,00"));
    });
    outra.verify();
}

// An automatic load's unloading is paid on the larger of the vehicle's
// capacity and the items' gross weight as the freight grids count it: an item
// without weights weighs what it bills (10), beside 30 and 0 gross.
TEST_F(DetalheRomaneioFreteTest, TheUnloadingOfAnAutomaticLoadCountsTheItemsGrossWeightAsTheFreightGrids)
{
    direito(testUser(), 1);
    // The capacity of 35 lies between the weight with item 1 counted as 10 (40) and counted as
    // nothing (30), so a wrong count would let the capacity win and give 35.
    CenarioFechamento c = freteManual(414, 35);
    exec(QStringLiteral("UPDATE korva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 414"));
    const double calculo = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.calculo_frete"), {{"id_calculo_frete", calculo}});
    // Unloading at 1000 a tonne makes 1 a kilo, so the amount equals the weight it is paid on.
    insereLinha(session(), QStringLiteral("korva_ven.transportadora_frete_venda"),
                {{"id_transportadora_frete_venda", dados->novoId()}, {"codigo_empresa", 414},
                 {"sequencial_transportadora", transportadora}, {"id_calculo_frete", calculo},
                 {"utiliza_despesas_descarga", 1}, {"valor_descarga_tonelada", 1000}});
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_DOUBLE_EQ(t.Q_PesoBruto->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat(), 40);
        // No step comes before this check: the amount is already worked out when the screen opens.
        EXPECT_DOUBLE_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("VALOR_DESCARGA")).asFloat(), 40);
    });
    dialogs.verify();
}

// An expense typed in the manual freight grid reaches the order and the load
// list's expenses however the user goes on: saving, closing the screen, or
// leaving the grid (the row is written at once).
TEST_F(DetalheRomaneioFreteTest, AnExpenseTypedInTheManualGridIsKeptBySavingClosingOrLeavingTheGrid)
{
    // The three ways of going on after typing, before anything has posted the row.
    enum class Saida { Gravar, Fechar, SaiDaGrade };
    struct Caso {
        const char* caso;
        double empresa;
        Saida saida;
    };
    // A company for each case, since every round builds its whole setup anew.
    const Caso casos[] = {
        {"Gravar", 415, Saida::Gravar},
        {"closing, saved", 416, Saida::Fechar},
        {"leaving the grid", 417, Saida::SaiDaGrade},
    };
    direito(testUser(), 1);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // painel reuses an invoicing screen that exists and opens a company just when there is
        // none, so the old one has to go. Its timer is stopped and the global pointer cleared
        // before the object is destroyed, so that neither can reach it afterwards.
        if (tela) { // the invoicing screen opens afresh on each company
            tela->Timer1->stop();
            F_Faturamento = nullptr;
            tela.reset();
        }
        CenarioFechamento c = freteManual(k.empresa, 100);
        ScriptedDialogs dialogs;
        naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            poe("VALOR_FRETE_TABELA", 0.5);
            // A first calculation with the expense of 5 gives order 1 a freight of 17.5, so the
            // change to 7 can be seen later.
            EXPECT_EQ(clica([&] { t.DBEdit101Exit(t.edtValorFrete); }), QString());
            t.PageControl1->setCurrentWidget(t.TabSheet2);
            // The grid must have the focus first, otherwise there would be no leaving it in the
            // third case.
            ASSERT_TRUE(ui::setActiveControl(&t, t.cxGrid1DBTableView1));
            ASSERT_TRUE(t.Q_PedidoFrete->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c.pedido1));
            QAbstractItemModel* m = t.cxGrid1DBTableView1->model();
            // Types through the grid's model as an editor would. recNo counts from 1 and model
            // rows from 0; column 5 is the expense.
            ASSERT_TRUE(m->setData(m->index(t.Q_PedidoFrete->recNo() - 1, 5), QStringLiteral("7")));
            // The row must still be unposted here, or the ways of leaving would have nothing to
            // save.
            ASSERT_EQ(t.Q_PedidoFrete->state(), db::DatasetState::Edit);
            switch (k.saida) {
            case Saida::Gravar:
                EXPECT_EQ(clica(t.B_Grava), QString());
                break;
            case Saida::Fechar:
                t.close(); // the recomputation saves the load list: no question is left
                EXPECT_TRUE(dialogs.messages().isEmpty());
                break;
            case Saida::SaiDaGrade:
                // Takes the focus from the grid without giving it to another control.
                EXPECT_TRUE(ui::setActiveControl(&t, nullptr));
                EXPECT_EQ(t.Q_PedidoFrete->state(), db::DatasetState::Browse);
                // 50 x 10 / 40 + 7 = 19.5: the freight was worked out again with the new expense,
                // before any save.
                EXPECT_DOUBLE_EQ(freteDe(*t.Q_PedidoFrete, c.pedido1), 19.5);
                EXPECT_DOUBLE_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("DESPESA_ADICIONAL_PEDIDO")).asFloat(), 7);
                EXPECT_EQ(clica(t.B_Grava), QString());
                break;
            }
        });
        dialogs.verify();
        EXPECT_EQ(scalar(QStringLiteral("SELECT despesa_adicional FROM korva_ven.pedido WHERE sequencial_pedido = %1")
                             .arg(c.pedido1, 0, 'f', 0)),
                  QStringLiteral("7.00"));
        // The cast fixes the number of decimals, so the text compares the same whatever scale the
        // column has.
        EXPECT_EQ(scalar(QStringLiteral("SELECT despesa_adicional_frete::numeric(15,2) FROM korva_ven.romaneio "
                                        "WHERE sequencial_romaneio = %1")
                             .arg(c.romaneio, 0, 'f', 0)),
                  QStringLiteral("7.00"));
    }
}

// A sector changed on the general page: going to the freight tab shows its
// distance, and the price box its band's bonus (9 a km x 50) and total.
TEST_F(DetalheRomaneioFreteTest, TheFreightTabShowsTheDistanceAndPriceOfASectorChangedOnTheGeneralPage)
{
    direito(testUser(), 1);
    CenarioFechamento c = precoPorFaixa(418, "F");
    // A sector of 50 km falls in the first band, so distance, bonus and total must all change.
    const double perto = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.setor_entrega"),
                {{"id_setor_entrega", perto}, {"codigo_setor_entrega", QStringLiteral("S%1").arg(perto)}, {"distancia_km", 50}});
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // Joins the three labels into one string, so a failure shows them together.
        const auto caixa = [&] {
            return QStringList{rotulo(t, "lblDistanciaKm"), rotulo(t, "lblBonusKm"), rotulo(t, "lblTotalFreteTabela")}
                .join(QStringLiteral(" | "));
        };
        t.pgc_dados_gerais->setCurrentWidget(t.TBS_frete);
        EXPECT_EQ(caixa(), QStringLiteral("150,00 | 100,00 | 600,00"));
        t.pgc_dados_gerais->setCurrentWidget(t.TBS_dados_gerais);
        // Writes the sector's code; its exit handler then has to find the id that belongs to it,
        // which is checked in the table at the end.
        poe("CODIGO_SETOR_ENTREGA", QStringLiteral("S%1").arg(perto));
        EXPECT_EQ(clica([&] { t.DBEdit15Exit(t.DBEdit15); }), QString());
        t.pgc_dados_gerais->setCurrentWidget(t.TBS_frete);
        // (50 - 0) x 9 = 450, and with the price of 500 the total is 950.
        EXPECT_EQ(caixa(), QStringLiteral("50,00 | 450,00 | 950,00"));
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT id_setor_entrega FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QString::number(perto, 'f', 0));
}

// The price box by value type: a km price shows its factor in place of the
// value, a closed value with bonuses its bonus panel in place of the value
// and its type.
TEST_F(DetalheRomaneioFreteTest, ThePriceBoxShowsTheFactorOfAKmPriceAndTheBonusPanelOfBonuses)
{
    // What the price item and its bands hold, and what the box must then show; the last field is
    // the height of the box, which grows for the bonus panel.
    struct Caso {
        const char* tipoValor;
        QVariant tipoFaixa, fator;
        QString valor;
        bool bonus;
        int altura;
    };
    // The plain closed value comes after the one with bonuses, so it also proves that the panel
    // goes away again and the box shrinks back from 165 to 96.
    const Caso casos[] = {
        {"M", "R", 1.5, QStringLiteral("- Fator:1,5 Peso Real(Bruto) qdo acima da capacidade"), false, 96},
        {"M", "C", 2, QStringLiteral("- Fator:2 Capacidade Frota"), false, 96},
        {"FB", {}, {}, QStringLiteral("500,00"), true, 165},
        {"F", {}, {}, QStringLiteral("500,00"), false, 96},
    };
    direito(testUser(), 1);
    CenarioFechamento c = precoPorFaixa(419, "F");
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.tipoValor);
            exec(QStringLiteral("UPDATE korva_ven.preco_frete_destino_item SET tipo_valor = '%1' WHERE id_preco_frete_destino_item = %2")
                     .arg(QLatin1String(k.tipoValor))
                     .arg(itemPreco, 0, 'f', 0));
            // Both bands get the same type and factor, so the result does not depend on the band.
            // Null has to be written as a bare word, because quotes would make it text.
            exec(QStringLiteral("UPDATE korva_ven.preco_frete_faixa_km SET tipo = %1, fator = %2 WHERE id_preco_frete_destino_item = %3")
                     .arg(k.tipoFaixa.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(k.tipoFaixa.toString()))
                     .arg(k.fator.isNull() ? QStringLiteral("NULL") : k.fator.toString())
                     .arg(itemPreco, 0, 'f', 0));
            // Going away and back makes the freight tab read the price again after the updates. It
            // must also be the current page for the visibility checks to mean anything.
            t.pgc_dados_gerais->setCurrentWidget(t.TBS_dados_gerais);
            t.pgc_dados_gerais->setCurrentWidget(t.TBS_frete);
            EXPECT_EQ(rotulo(t, "lblValorTabela"), k.valor);
            // With bonuses the value's label still holds 500,00 but is hidden, so text and
            // visibility are checked apart.
            EXPECT_EQ(visivel(t, "lblValorTabela"), !k.bonus);
            EXPECT_EQ(visivel(t, "lblTipoValor"), !k.bonus);
            EXPECT_EQ(visivel(t, "lblBonusKm"), k.bonus);
            EXPECT_EQ(visivel(t, "lblTotalFreteTabela"), k.bonus);
            EXPECT_EQ(t.findChild<QWidget*>(QStringLiteral("grbTabelaFrete"))->height(), k.altura);
        }
    });
    dialogs.verify();
}

// The freight tab shows the weighing's net weight and the load's gross and
// net weights, the gross one as the freight grids count it.
TEST_F(DetalheRomaneioFreteTest, TheFreightTabShowsTheWeighingAndTheLoadsWeights)
{
    direito(testUser(), 1);
    CenarioFechamento c = freteManual(422, 100);
    // The plate has no hyphen here and one in the weighing below; the weighing must be found all
    // the same.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET placa_veiculo = 'PES1A23' WHERE sequencial_romaneio = %1").arg(c.romaneio, 0, 'f', 0));
    // A net weight on item 1 alone: the net total is 9.5, while the gross total stays 40 because
    // the item still counts 10 there.
    exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade_peso = 9.5 WHERE sequencial_item_pedido = %1").arg(c.item1, 0, 'f', 0));
    // Gross and net are far apart, so showing the wrong one is noticed, and the net is large
    // enough to test two thousands separators.
    insereLinha(session(), QStringLiteral("korva_pec.pesagem"),
                {{"id_pesagem", dados->novoId()}, {"codigo_empresa", 422}, {"placa", "PES-1A23"}, {"peso_bruto", 20000},
                 {"peso_liquido", 1234567.5}, {"data_peso_bruto", hoje(9)}});
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        t.pgc_dados_gerais->setCurrentWidget(t.TBS_frete);
        EXPECT_EQ(rotulo(t, "lblPesoBalancao"), QStringLiteral("1.234.567,50"));
        EXPECT_EQ(rotulo(t, "lblPesoBrutoRomaneio"), QStringLiteral("40,000"));
        EXPECT_EQ(rotulo(t, "lblPesoLiquidoRomaneio"), QStringLiteral("9,500"));
    });
    dialogs.verify();
}

// Choosing a vehicle shows its capacity in the price box in place of the
// fleet type's; a load list without one shows the fleet type's.
TEST_F(DetalheRomaneioFreteTest, AChosenVehicleShowsItsCapacityInPlaceOfTheFleetTypes)
{
    direito(testUser(), 1);
    CenarioFechamento c = precoPorFaixa(423, "F");
    // Takes away the vehicle that the setup gave the load list, so that the screen opens with the
    // fleet type's capacity.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET codigo_veiculo = NULL WHERE sequencial_romaneio = %1").arg(c.romaneio, 0, 'f', 0));
    // A capacity unlike the fleet type's 14000, so the two labels cannot be confused.
    exec(QStringLiteral("UPDATE korva_fro.equipamento SET ativo_inativo = 'A', capacidade_carga = 12345.5 "
                        "WHERE codigo_equipamento = %1").arg(veiculo, 0, 'f', 0));
    ScriptedDialogs dialogs;
    naTelaFrete(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        t.pgc_dados_gerais->setCurrentWidget(t.TBS_frete);
        EXPECT_TRUE(visivel(t, "lblCapacidadeKg"));
        EXPECT_FALSE(visivel(t, "lblCapacidadeVeiculo"));
        poe("CODIGO_VEICULO", veiculo);
        // The vehicle's code was written into the dataset, so the edit's exit handler is called to
        // look the vehicle up and swap the two labels.
        EXPECT_EQ(clica([&] { t.DBEdit7Exit(t.DBEdit7); }), QString());
        EXPECT_FALSE(visivel(t, "lblCapacidadeKg"));
        EXPECT_TRUE(visivel(t, "lblCapacidadeVeiculo"));
        EXPECT_EQ(rotulo(t, "lblCapacidadeVeiculo"), QStringLiteral("12.345,500"));
    });
    dialogs.verify();
}

} // namespace

/*
 * Runs the load list search of the billing screen against rows inserted beforehand and checks the
 * state, the counters and the period it works with. The data go in through dados under a company
 * code that no other test here uses, the screen is opened on that company, a search fills
 * Q_Romaneio, and the result is read back by load list number. Rows have to exist before the
 * search, because the query is what reads them. The last test replaces the clock and checks the
 * dates the screen derives, then the messages that refuse a bad custom period.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include <QCheckBox>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

class RomaneioTest : public test::FaturamentoFixture {};

using test::aperta;

using test::kTransporte;

// All the load lists are created first in one company, then a single search classifies them
// together. The cases therefore also show that neighbouring load lists do not influence each
// other's state.
TEST_F(RomaneioTest, TheStateOfEachLoadListFollowsTheFirstRuleThatHolds)
{
    dados->empresa(11, QStringLiteral("FRIG"));
    // The defaults stand on the left of the sum: the cancelled case passes situacao again and
    // relies on its "C" replacing the "A" given here.
    const auto romaneio = [&](const Campos& c) {
        return dados->romaneio(11, hoje(), test::Campos{{"situacao", "A"}} + c);
    };
    struct Caso {
        const char* caso;
        double romaneio;
        QString esperado; // empty: not listed
    };
    std::vector<Caso> casos;

    {   // Not every order invoiced, no plate.
        const double r = romaneio({});
        dados->pedidoContado(11, r, {{"situacao", "F"}});
        dados->pedidoContado(11, r);
        casos.push_back({"orders not all invoiced, no plate", r, "P"});
    }
    {
        // The order is still not invoiced, so it is the transport data alone that lift this load
        // list from P to A.
        const double r = romaneio(kTransporte);
        dados->pedidoContado(11, r);
        casos.push_back({"plate, UF and seal", r, "A"});
    }
    {
        // A releasing user stands in for the transport data: the same load list without that field
        // would be P.
        const double r = romaneio({{"usuario_liberacao_faturamento", "SUPERVISOR"}});
        dados->pedidoContado(11, r);
        casos.push_back({"released, no invoice, no transport data", r, "A"});
    }
    {
        // Modality 9 waives the plate but not the seal; the next case drops the seal and falls
        // back to P.
        const double r = romaneio({{"codigo_modalidade_frete", 9}, {"numero_lacre", "L-9"}});
        dados->pedidoContado(11, r);
        casos.push_back({"modality 9 with seal, no plate", r, "A"});
    }
    {
        const double r = romaneio({{"codigo_modalidade_frete", 9}});
        dados->pedidoContado(11, r);
        casos.push_back({"modality 9 without seal nor plate", r, "P"});
    }
    {
        // Both orders are invoiced, but only one of the two invoices has state I, so the load list
        // stops at F.
        const double r = romaneio({});
        const double p1 = dados->pedidoContado(11, r, {{"situacao", "F"}});
        const double p2 = dados->pedidoContado(11, r, {{"situacao", "F"}});
        dados->notaSaida(p1, "A", 1, {{"situacao", "I"}});
        dados->notaSaida(p2, "P", 1, {{"situacao", "G"}});
        casos.push_back({"all invoiced, one invoice not authorised", r, "F"});
    }
    {
        // Two invoices on one order, both in state I: the comparison is between invoices, not
        // between invoices and orders.
        const double r = romaneio({});
        const double p1 = dados->pedidoContado(11, r, {{"situacao", "F"}});
        dados->notaSaida(p1, "A", 1, {{"situacao", "I"}});
        dados->notaSaida(p1, "A", 1, {{"situacao", "I"}});
        casos.push_back({"all invoiced and authorised", r, "I"});
    }
    {
        // Zero invoices with zero pending must not pass for "all authorised", so F is expected and
        // not I.
        const double r = romaneio({});
        dados->pedidoContado(11, r, {{"situacao", "F"}});
        casos.push_back({"all orders invoiced, no invoice counted", r, "F"});
    }
    // Declared outside the block because the master's counters are read again after the search.
    double mestre = 0, filho = 0;
    {   // The child's order, not invoiced, makes the master pending.
        mestre = romaneio({});
        filho = romaneio({{"sequencial_romaneio_mestre", mestre}});
        dados->pedidoContado(11, mestre, {{"situacao", "F"}});
        dados->pedidoContado(11, filho);
        casos.push_back({"master with a child", mestre, "P"});
        casos.push_back({"a child is never a row", filho, ""});
    }
    {
        const double r = romaneio({{"situacao", "C"}});
        dados->pedidoContado(11, r);
        casos.push_back({"cancelled", r, ""});
    }
    {
        const double r = romaneio({{"transbordo_carga", 1}});
        dados->pedidoContado(11, r);
        casos.push_back({"transshipment", r, ""});
    }
    {
        // Transport data and a countable order would give A, so the absence of this row can come
        // only from the return inserted below.
        const double r = romaneio(kTransporte);
        const double p = dados->pedidoContado(11, r);
        const double n = dados->notaSaida(p, "A");
        test::insereLinha(session(), QStringLiteral("korva_mat.nota_devolucao"),
                          {{"sequencial_nota_devolucao", dados->novoId()}, {"sequencial_nota_saida", n}});
        casos.push_back({"with a return invoice", r, ""});
    }
    {   // Neither an order without collection species nor one with nothing to invoice counts.
        // Each order lacks one of the two conditions: the first has a quantity to invoice but no
        // species, the second has a species but quantity 0. Both conditions must be met by the
        // same order, not by the load list as a whole.
        const double r = romaneio(kTransporte);
        const double p = dados->pedido(11, r);
        dados->item(p, {{"quantidade_faturar", 1}});
        const double p2 = dados->pedido(11, r, {{"id_especie_cobranca", dados->especieCobranca()}});
        dados->item(p2, {{"quantidade_faturar", 0}});
        casos.push_back({"without a countable order", r, ""});
    }
    {   // Another day and another company stay out.
        // These two load lists are not in casos; the total row count below is what would reveal
        // them.
        dados->empresa(12, QStringLiteral("AGRI"));
        dados->pedidoContado(11, dados->romaneio(11, hoje().addDays(-1), {{"situacao", "A"}}));
        dados->pedidoContado(12, dados->romaneio(12, hoje(), {{"situacao", "A"}}));
    }

    abre(11);
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->active());
    const auto t = tipos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto it = t.find(c.romaneio);
        // An empty expected state means the load list must be missing from the result, not that it
        // is listed with a blank state.
        if (c.esperado.isEmpty())
            EXPECT_EQ(it, t.end());
        else if (it == t.end())
            ADD_FAILURE() << "not listed";
        else
            EXPECT_EQ(it->second, c.esperado);
    }
    // Nine of the fourteen cases expect a state. The loop looks up known numbers only, so this
    // count is what catches an unexpected extra row.
    EXPECT_EQ(t.size(), 9u);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), mestre));
    // The master sums its own order and the child's: 1 + 1 orders, of which its own one is
    // invoiced, hence 2 and 1.
    EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("PEDIDOS")).asInteger(), 2);
    EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("PEDIDOS_FATURADOS")).asInteger(), 1);
    EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("RM")).asInteger(), 1);

    // Only the states whose box is checked are listed.
    test::marcaCaixa(tela->cbAptosFaturar, false);
    aperta(tela->B_Localiza);
    for (const auto& [r, tipo] : tipos())
        EXPECT_NE(tipo, QStringLiteral("A")) << r;
    // Three of the nine rows were A (transport data, released, modality 9 with seal), which leaves
    // 6.
    EXPECT_EQ(tipos().size(), 6u);
}

// The order itself is in state F with an invoice in state I, which for an ordinary order would
// give type I. With no delivery on this load list the expected type is A, so neither may be taken
// into account.
TEST_F(RomaneioTest, AReDeliveryOrderCountsItsDeliveriesOnThisLoadListInsteadOfItsStateAndInvoices)
{
    dados->empresa(14, QStringLiteral("FRIG"));
    struct Caso {
        const char* caso;
        std::vector<std::pair<bool, const char*>> entregas; // (on this load list, situation)
        QString contagens; // PEDIDOS|PEDIDOS_FATURADOS|NOTAS_FISCAIS|NOTAS_IMPRESSAS
        QString tipo;
    };
    // The order was invoiced on an earlier load list (state 'F', an authorised invoice of its own).
    const Caso casos[] = {
        {"no delivery yet", {}, QStringLiteral("1|0|0|0"), QStringLiteral("A")},
        {"one delivery invoiced here", {{true, "F"}}, QStringLiteral("1|1|1|1"), QStringLiteral("I")},
        {"invoiced on another load list, pending here", {{false, "F"}, {true, "P"}}, QStringLiteral("1|0|0|0"),
         QStringLiteral("A")},
        {"two deliveries invoiced here", {{true, "F"}, {true, "F"}}, QStringLiteral("1|2|2|2"), QStringLiteral("I")},
    };
    std::vector<double> romaneios;
    // Holds the deliveries made elsewhere. It is dated five days back, outside the day being
    // searched.
    const double outro = dados->romaneio(14, hoje().addDays(-5), {{"situacao", "A"}});
    for (const Caso& c : casos) {
        // With the transport data present, a load list with nothing invoiced is A instead of P.
        const double r = dados->romaneio(14, hoje(), Campos{{"situacao", "A"}} + kTransporte);
        const double p = dados->pedidoContado(14, r, {{"situacao", "F"}, {"reentrega", 1}});
        dados->notaSaida(p, "A", 1, {{"situacao", "I"}});
        // The load list stored in the delivery decides where it counts: in the third case the F
        // belongs to outro and the P to r, so r has nothing invoiced.
        for (const auto& [aqui, situacao] : c.entregas)
            test::insereLinha(session(), QStringLiteral("korva_ven.controle_pedido_entregas"),
                              {{"id_controle_pedido_entregas", dados->novoId()}, {"sequencial_pedido", p},
                               {"sequencial_romaneio_reentrega", aqui ? r : outro}, {"situacao", situacao}});
        romaneios.push_back(r);
    }
    abre(14);
    test::listaTodosOsEstados(*tela);
    db::Query& q = *tela->Q_Romaneio;
    for (size_t i = 0; i < romaneios.size(); ++i) {
        SCOPED_TRACE(casos[i].caso);
        // The fields below are read from the current row, so a failed locate must stop the test.
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios[i]));
        QStringList contagens;
        for (const char* f : {"PEDIDOS", "PEDIDOS_FATURADOS", "NOTAS_FISCAIS", "NOTAS_IMPRESSAS"})
            contagens << q.fieldByName(QString::fromLatin1(f)).asString();
        EXPECT_EQ(contagens.join(QLatin1Char('|')), casos[i].contagens);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString(), casos[i].tipo);
    }
}

TEST_F(RomaneioTest, ThePeriodTableUsesTheServersDayAndCustomPeriodsAreChecked)
{
    dados->empresa(13, QStringLiteral("FRIG"));
    abre(13);
    // The screen has to be really shown, since isVisible() on the period panel is false while its
    // window is hidden.
    test::mostra(*tela);
    const auto periodo = [&](const QString& item) {
        test::escolheNaCaixa(tela->ComboPeriodo, tela->ComboPeriodo->findText(item));
    };
    struct Caso {
        const char* item;
        QDate hoje, inicio, fim;
    };
    // Weeks start on Monday, and the current week or month ends today: on Monday 9 March "Esta
    // Semana" is just that day, on Sunday 15 March it is 9 to 15. The other rows cross a month
    // end, a year end, and go from a 31st to a leap February, where the previous month must end on
    // the 29th.
    const Caso casos[] = {
        {"Hoje", {2026, 3, 11}, {2026, 3, 11}, {2026, 3, 11}},
        {"Ontem", {2026, 3, 1}, {2026, 2, 28}, {2026, 2, 28}},
        {"Esta Semana", {2026, 3, 15}, {2026, 3, 9}, {2026, 3, 15}},   // a Sunday
        {"Esta Semana", {2026, 3, 9}, {2026, 3, 9}, {2026, 3, 9}},     // a Monday
        {"Semana Passada", {2026, 3, 9}, {2026, 3, 2}, {2026, 3, 8}},  // a Monday
        {"Este Mês", {2026, 3, 11}, {2026, 3, 1}, {2026, 3, 11}},
        {"Mês Passado", {2026, 1, 20}, {2025, 12, 1}, {2025, 12, 31}}, // January
        {"Mês Passado", {2024, 3, 31}, {2024, 2, 1}, {2024, 2, 29}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.item) + " " + c.hoje.toString(Qt::ISODate).toStdString());
        // Half an hour before midnight, any rounding or shift of the time would show as the
        // following day. The clock is set before the period is chosen.
        relogio(QDateTime(c.hoje, QTime(23, 30)));
        periodo(QString::fromUtf8(c.item));
        aperta(tela->B_Localiza);
        EXPECT_EQ(tela->DataInicial->date(), c.inicio);
        EXPECT_EQ(tela->DataFinal->date(), c.fim);
        EXPECT_TRUE(tela->Q_Romaneio->active());
    }

    struct Personalizado {
        const char* caso;
        QDate inicio, fim;
        const char* mensagem;
        const char* digitado = nullptr; // typed into the start field
    };
    // In the last case the start date is null as well as wrongly typed, and the message about the
    // typed text is expected, so that check has to come before the one for null dates.
    const Personalizado recusas[] = {
        {"empty start", {}, {2026, 3, 1}, "Data Inicial e Data Final não podem ser nulas !"},
        {"empty end", {2026, 3, 1}, {}, "Data Inicial e Data Final não podem ser nulas !"},
        {"end before start", {2026, 3, 2}, {2026, 3, 1}, "Data inicial não pode ser maior que a final !"},
        {"a day that does not exist", {}, {2026, 3, 1}, "'31/02/2026' não é uma data válida.", "31/02/2026"},
    };
    periodo(QStringLiteral("Periodo Personalizado"));
    EXPECT_TRUE(tela->pnData->isVisible());
    for (const Personalizado& c : recusas) {
        SCOPED_TRACE(c.caso);
        // A valid search first leaves the query open; without it, finding the query closed after
        // the refusal would prove nothing.
        aperta(tela->B_Localiza);
        ASSERT_TRUE(tela->Q_Romaneio->active());
        tela->DataInicial->setDate(c.inicio);
        if (c.digitado)
            tela->DataInicial->setText(QString::fromUtf8(c.digitado));
        tela->DataFinal->setDate(c.fim);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Warning);
        aperta(tela->B_Localiza);
        dialogs.verify();
        EXPECT_FALSE(tela->Q_Romaneio->active());
        // Fix the period for the next case.
        tela->DataInicial->setDate({2026, 3, 1});
        tela->DataFinal->setDate({2026, 3, 1});
    }
}

} // namespace

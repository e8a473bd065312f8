/*
 * Checks the order list by writing orders straight to the database, opening the screen with abre
 * and running its search with localiza. Results are then read by order id with valor, or as a list
 * of ids with listados. The tests cover the derived situation, the customer caption, how item
 * values are rounded, which orders a user may see, and the totals and item rows of the grid. Later
 * changes to rights or filters take effect on the next localiza, so each one is followed by a new
 * search.
 */
#include "Pedidos.h"

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;

namespace {

// Needs no set-up of its own: each test calls mundo with company numbers that no other test here
// uses, 801 to 804, 806 and 807.
class ListaPedidosTest : public test::PedidosFixture {};

// Every situation the list derives, in the order its cases are tried.
TEST_F(ListaPedidosTest, TheSituationOfEachOrder)
{
    mundo(801);
    // Each entry of itens adds one line to the order. {{}} is a single line with the fixture's
    // defaults, and {} is an order without lines.
    struct Caso {
        const char* caso;
        Campos pedido;
        std::vector<Campos> itens;
        const char* situacao;
        const char* situacaoPedido;
        const char* condicao;
    };
    // SITUACAO_PEDIDO is C once the order has a line, E without one, and CA when cancelled. A
    // cancelled order that was never closed still reads Cancelado, not Incompleto. The invoiced
    // case stays ABERTO because it has no invoice rows; the two-invoice test below has them and
    // gets FATURADO.
    const Caso casos[] = {
        {"approved, not closed", {{"fechado", 0}}, {{}}, "Incompleto", "C", "ABERTO"},
        {"approved without items", {}, {}, "Incompleto", "E", "ABERTO"},
        {"typed and closed", {{"situacao", "E"}}, {{}}, "Pendente", "C", "ABERTO"},
        {"every item shipped", {}, {{{"expedido", 1}}, {{"expedido", 1}}}, "Expedido", "C", "ABERTO"},
        {"part shipped", {}, {{{"quantidade_expedido", 4}}, {}}, "Em Expedição", "C", "ABERTO"},
        {"approved", {}, {{}}, "Aprovado", "C", "ABERTO"},
        {"cancelled", {{"situacao", "C"}, {"fechado", 0}}, {}, "Cancelado", "CA", "CANCELADO"},
        {"invoiced", {{"situacao", "F"}}, {{}}, "Faturado", "C", "ABERTO"},
        {"refused", {{"situacao", "R"}}, {{}}, "Reprovado", "C", "ABERTO"},
        {"tax registry not consulted", {{"situacao", "E"}, {"fechado", 0}, {"situacao_sintegra", "N"}}, {{}},
         "Incompleto", "C", "ABERTO"},
    };
    // Ids are kept in case order, so index i fits both arrays whatever order the grid sorts its
    // rows in.
    std::vector<double> pedidos;
    for (const Caso& c : casos) {
        pedidos.push_back(pedido(c.pedido));
        for (const Campos& i : c.itens)
            item(pedidos.back(), i);
    }
    abre();
    localiza();
    // Fatal on a mismatch, since the lookups by id below need one row for each order.
    ASSERT_EQ(listados().size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].caso);
        EXPECT_EQ(valor(pedidos[i], "SITUACAO_PED").toString(), QString::fromUtf8(casos[i].situacao));
        EXPECT_EQ(valor(pedidos[i], "SITUACAO_PEDIDO").toString(), QLatin1String(casos[i].situacaoPedido));
        EXPECT_EQ(valor(pedidos[i], "CONDICAO_PEDIDO").toString(), QLatin1String(casos[i].condicao));
    }
    // The row's colour is its situation box's caption colour.
    EXPECT_EQ(TF_DigitacaoPedido::CorSituacao(QStringLiteral("Pendente")), QColor(30, 144, 255));
    // A situation without a colour gives an invalid QColor, which callers can tell apart from a
    // real one.
    EXPECT_FALSE(TF_DigitacaoPedido::CorSituacao(QString()).isValid());
}

// The customer's name column says which name the company lists.
TEST_F(ListaPedidosTest, TheNameColumnIsCaptionedByTheCompanysKindOfName)
{
    for (const auto& [tipo, titulo] : {std::pair{"R", "Razão Social"}, std::pair{"F", "Nome Fantasia"}}) {
        SCOPED_TRACE(tipo);
        // The kind of name is a company setting, so each kind gets its own company. The first
        // character is compared because == on two C strings would compare their addresses.
        mundo(tipo[0] == 'R' ? 806 : 807, {{"tipo_nome_cliente", tipo}});
        // No search is run: the caption must be right as soon as the screen opens.
        TF_DigitacaoPedido& t = abre();
        ui::DatasetModel* m = t.grd_Pedido->datasetModel();
        EXPECT_EQ(m->headerData(m->columnOf(QStringLiteral("NOME_CLIENTE")), Qt::Horizontal).toString(),
                  QString::fromUtf8(titulo));
    }
}

// The six item values, rounded to cents in region orders and whole in team
// orders, which also count the product's net weight for a unit item.
TEST_F(ListaPedidosTest, ItemValuesRoundedForRegionOrdersAndWholeForTeamOrders)
{
    mundo(802);
    // A product whose unit is not the kilo. Its net weight of 2 must not enter the value: 5 boxes
    // at 3.3333 give 16.6665, not twice that.
    const double caixa = id();
    insereLinha(session(), QStringLiteral("korva_ven.produto"),
                {{"sequencial_produto", caixa}, {"codigo_produto", "CX"}, {"descricao", "Caixa"},
                 {"codigo_unidade_medida", "CX"}, {"peso_liquido", 2}});
    const double equipe = id();
    insereLinha(session(), QStringLiteral("korva_ven.equipe_venda"),
                {{"id_equipe_venda", equipe}, {"codigo_equipe_venda", equipe}, {"descricao", "Atacado"}});
    // Makes the user a member with the right to see the team's orders. Without this row the team
    // half of each pair would not be listed.
    insereLinha(session(), QStringLiteral("korva_ven.equipe_venda_usuario"),
                {{"id_equipe_venda", equipe}, {"username", test::testUser().toUpper()}, {"visualiza_pedido_equipe", 1}});
    struct Caso {
        const char* caso;
        Campos item;
        double regiao;
        double equipe;
    };
    // Shipped lines use what was shipped, such as 3 of 5 boxes: 3 x 3.3333 = 9.9999, or 10.00 for
    // the region. Unshipped units of a kilo product are first turned into weight. The region order
    // takes the line's average, 3 x 1.335 x 2.5 = 10.0125, so 10.01, while the team order takes
    // the product's 1.5 kg, 3 x 1.5 x 2.5 = 11.25.
    const Caso casos[] = {
        {"unit in kg, shipped", {{"tipo_unidade_medida", "U"}, {"expedido", 1}, {"quantidade_peso", 4.005}, {"valor_unitario", 2.5}},
         10.01, 10.0125},
        {"unit in kg, not shipped", {{"tipo_unidade_medida", "U"}, {"quantidade", 3}, {"peso_medio_estoque", 1.335}, {"valor_unitario", 2.5}},
         10.01, 11.25},
        {"unit, shipped", {{"sequencial_produto", caixa}, {"tipo_unidade_medida", "U"}, {"expedido", 1}, {"quantidade", 5},
                           {"quantidade_expedido", 3}, {"valor_unitario", 3.3333}},
         10.00, 9.9999},
        {"unit, not shipped", {{"sequencial_produto", caixa}, {"tipo_unidade_medida", "U"}, {"quantidade", 5}, {"valor_unitario", 3.3333}},
         16.67, 16.6665},
        {"weight, shipped", {{"expedido", 1}, {"quantidade_peso", 7.777}, {"valor_unitario", 1.5}}, 11.67, 11.6655},
        {"weight, not shipped", {{"quantidade", 2.5}, {"valor_unitario", 3.3333}}, 8.33, 8.33325},
    };
    std::vector<std::pair<double, double>> pedidos;
    for (const Caso& c : casos) {
        // The same item goes into a region order and a team order, so the two values differ only
        // by the kind of order.
        const double r = pedido();
        item(r, c.item);
        const double e = pedido({{"id_equipe_venda", equipe}});
        item(e, c.item);
        pedidos.emplace_back(r, e);
    }
    abre();
    localiza();
    double soma = 0;
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].caso);
        EXPECT_DOUBLE_EQ(valor(pedidos[i].first, "VALOR_TOTAL").toDouble(), casos[i].regiao);
        EXPECT_DOUBLE_EQ(valor(pedidos[i].second, "VALOR_TOTAL").toDouble(), casos[i].equipe);
        // The team was inserted with its id as its code, which is why the code column can be
        // compared with the id.
        EXPECT_EQ(valor(pedidos[i].second, "CODIGO_EQUIPE_VENDA").toDouble(), equipe);
        soma += casos[i].regiao + casos[i].equipe;
    }
    // The grand total is repeated on the rows, so one row is enough. A small tolerance is used
    // because adding doubles in another order can change the last digits.
    EXPECT_NEAR(valor(pedidos[0].first, "VALOR_TOTAL_GERAL").toDouble(), soma, 1e-9);
}

// Who sees which order: the employee row, the regions, the typist, the team.
TEST_F(ListaPedidosTest, VisibilityByEmployeeRegionTypistAndTeam)
{
    mundo(803);
    const QString eu = test::testUser().toUpper();
    const double outraRegiao = id();
    insereLinha(session(), QStringLiteral("korva_fin.regiao_venda"),
                {{"sequencial_regiao_venda", outraRegiao}, {"nome", "Interior"}});
    const double minha = pedido();
    // Both in another region and typed by someone else, so either restriction alone is enough to
    // hide it.
    const double deOutraRegiao = pedido({{"sequencial_regiao_venda", outraRegiao}, {"usuario_digitacao", "OUTRO"}});
    const double equipe = id();
    insereLinha(session(), QStringLiteral("korva_ven.equipe_venda"),
                {{"id_equipe_venda", equipe}, {"codigo_equipe_venda", equipe}, {"descricao", "Atacado"}});
    const double daEquipeMeu = pedido({{"id_equipe_venda", equipe}});
    const double daEquipeOutro = pedido({{"id_equipe_venda", equipe}, {"usuario_digitacao", "OUTRO"}});
    const double exportacao = pedido();
    // The container row is what makes this an export order; its other fields are the defaults.
    insereLinha(session(), QStringLiteral("korva_ven.container"),
                {{"id_container", id()}, {"sequencial_pedido", exportacao}, {"numero_container", "C1"}});
    abre();
    // Runs an optional change, searches again and returns the ids sorted, so the grid's order does
    // not matter. Changes are kept from call to call, so each step below builds on the ones before
    // and cannot be moved.
    const auto busca = [&](const QString& sql) {
        if (!sql.isEmpty())
            exec(sql);
        localiza();
        auto r = listados();
        std::sort(r.begin(), r.end());
        return r;
    };
    // Only the SET part is left open as %1; the row changed is the test user's own.
    const QString f = QStringLiteral("UPDATE korva_rh.funcionario SET %1 WHERE username = '") + eu + u'\'';
    // Before any team or region row exists, the user sees both region orders but no team or export
    // order.
    EXPECT_EQ(busca({}), (std::vector<double>{minha, deOutraRegiao}));
    // Only his regions; then only what he typed.
    exec(QStringLiteral("INSERT INTO korva_fin.regiao_usuario VALUES ('%1', %2)").arg(eu, QString::number(regiao, 'f', 0)));
    EXPECT_EQ(busca(f.arg(QStringLiteral("visualizar_pedidos = 0"))), (std::vector<double>{minha}));
    // Setting visualizar_pedidos back to 1 lifts the region limit, so the typist limit alone now
    // hides the other region's order.
    EXPECT_EQ(busca(f.arg(QStringLiteral("visualizar_pedidos = 1, visualiza_pedidos_usuario = 1"))),
              (std::vector<double>{minha}));
    // A team member sees the team's orders he typed, or all with the right.
    exec(QStringLiteral("INSERT INTO korva_ven.equipe_venda_usuario VALUES (%1, '%2', 0)")
             .arg(QString::number(equipe, 'f', 0), eu));
    // Lifting the typist limit brings back the other region's order. The team order typed by OUTRO
    // stays hidden, as the membership was inserted with its right at 0.
    EXPECT_EQ(busca(f.arg(QStringLiteral("visualiza_pedidos_usuario = 0"))),
              (std::vector<double>{minha, deOutraRegiao, daEquipeMeu}));
    EXPECT_EQ(busca(QStringLiteral("UPDATE korva_ven.equipe_venda_usuario SET visualiza_pedido_equipe = 1")),
              (std::vector<double>{minha, deOutraRegiao, daEquipeMeu, daEquipeOutro}));
    // Export orders in the query context only.
    tela->origem = QStringLiteral("CO");
    // The four orders of the step before plus the export order.
    EXPECT_EQ(busca({}).size(), 5u);
    tela->origem = QStringLiteral("CA");
    // Without an employee row nothing.
    EXPECT_TRUE(busca(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = '") + eu + u'\'').empty());
}

// An order with two invoices is two rows, and both count in the totals and
// the footer; the release box lists only orders waiting for a price.
TEST_F(ListaPedidosTest, TwoInvoicesTwoRowsAndTheReleaseFilter)
{
    mundo(804);
    const double duas = pedido({{"situacao", "F"}});
    item(duas, {{"quantidade", 10}, {"valor_unitario", 5}});
    // Invoices 901 and 902 on one order join to it twice, so its value of 50 is listed on two
    // rows.
    for (int n : {1, 2})
        insereLinha(session(), QStringLiteral("korva_mat.nota_saida"),
                    {{"sequencial_nota_saida", id()}, {"codigo_empresa", m_empresa}, {"sequencial_pedido", duas},
                     {"numero_nota", 900 + n}, {"serie", "1"}});
    const double esperando = pedido();
    const double linha = item(esperando, {{"quantidade", 1}, {"valor_unitario", 7}});
    // The log row with liberacao 0 is what marks the line, and so its order, as waiting for a
    // price.
    insereLinha(session(), QStringLiteral("korva_ven.item_pedido_log"),
                {{"id_item_pedido_log", id()}, {"sequencial_item_pedido", linha}, {"liberacao", 0}});
    abre();
    localiza();
    ASSERT_EQ(listados().size(), 3u);
    EXPECT_EQ(valor(duas, "CONDICAO_PEDIDO").toString(), QStringLiteral("FATURADO"));
    // Rows are counted, not orders: two for the invoiced order and one for the other. The total
    // follows the same rule, 50 + 50 + 7 = 107.
    EXPECT_DOUBLE_EQ(valor(esperando, "TOTAL_PEDIDO").toDouble(), 3);
    EXPECT_DOUBLE_EQ(valor(esperando, "VALOR_TOTAL_GERAL").toDouble(), 107);
    EXPECT_EQ(tela->grd_Pedido->footerText(QStringLiteral("NUMERO_PEDIDO")), QStringLiteral("3 Pedidos"));
    EXPECT_EQ(tela->grd_Pedido->footerText(QStringLiteral("VALOR_TOTAL_GRID")), QStringLiteral("107,00"));
    // The items under their order, with their footer.
    tela->b_Expandir->click();
    // Lets pending events run, so that the item views exist before they are looked up.
    QCoreApplication::processEvents();
    // Ends up as the row of the order waiting for a price, found by id because detail views are
    // asked for by row number. It stays -1 if the order is not listed.
    int linhaDuas = -1;
    for (int r = 0; r < tela->MainTable.recordCount(); ++r)
        if (tela->MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(r).toDouble() == esperando)
            linhaDuas = r;
    QTableView* itens = tela->grd_Pedido->detailView(linhaDuas);
    // Fatal, because the next checks use the pointer.
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->model()->rowCount(), 2); // the item and the footer
    EXPECT_EQ(itens->model()->index(1, 6).data().toString(), QStringLiteral("7,00"));
    tela->b_Retrair->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(tela->grd_Pedido->detailView(linhaDuas), nullptr);

    tela->chkLiberacaoPreco->setChecked(true);
    localiza();
    EXPECT_EQ(listados(), (std::vector<double>{esperando}));
    // The box stays ticked, but a user without the right to release prices gets an empty list from
    // it.
    exec(QStringLiteral("UPDATE korva_rh.funcionario SET permite_liberar_preco_venda = 0 WHERE username = '%1'")
             .arg(test::testUser().toUpper()));
    localiza();
    EXPECT_TRUE(listados().empty());
}

} // namespace

// Opening the load-list closing screen: the queries its opening runs for a
// load list of 30 orders of 10 items (items, totals, customers, weighing,
// weights, containers, the first customer's credit and a per-day check), in
// a database of 20,000 orders and 10,000 weighings and in one of 200,000 and
// 100,000. The cost must follow the load list, not the tables: prints the
// ratio against its goal (<= 1.5x) and the plans of the items, weighing and
// per-day queries; non-zero when missed.
#include "billing/detalhe_romaneio/DetalheRomaneioSql.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

using namespace korva;

namespace {

// Sizes both the load list that carga writes and the row count abre expects, so a change here
// reaches the two together.
constexpr int kPedidosRomaneio = 30;
constexpr int kItensPedido = 10;
constexpr double kRomaneio = 1;
// The departure carga stores for load list 1; the list's weighing is dated 07:00 of the same day,
// an hour earlier.
const QDateTime kSaida(QDate(2026, 3, 11), QTime(8, 0));

// One load list of 30 orders of 10 items on the day; every other order (one
// item each) and weighing lies on other days of five years.
struct Base : bench::BaseDeTeste {
    Base(int pedidos, int pesagens) : BaseDeTeste(carga(pedidos, pesagens)) {}

    // Each arg call fills the lowest marker left, so the calls must keep this order: %1 the
    // orders, %2 the list's 30, %3 its 10 items, %4 the weighings. A modulo needs the space after
    // its sign: "g %100" would be read as marker %10.
    static QString carga(int pedidos, int pesagens)
    {
        // Orders 1 to 30 go to load list 1, the others to list 2 + g % (%1 / 20): with 20,000
        // orders that is lists 2 to 1001, the ids inserted just before, and either size keeps
        // about 20 orders on a list. The other orders' dates end on 2025-12-25 (day 1819 from
        // 2021-01-01), so none shares a day with the list's. Item ids are p * 100 + i, unique
        // while an order has no more than 100 items. ANALYZE runs last, so that the planner knows
        // the filled tables.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, tolerancia) VALUES (1, 5);
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
            SELECT g, g::text, 'Produto ' || g, 'KG', 1 FROM generate_series(1, 100) g;
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, limite_pedido, tipo_limite_pedido)
            SELECT g, 'Cliente ' || g, 1000000, CASE WHEN g % 2 = 0 THEN 'D' ELSE 'P' END FROM generate_series(1, 2000) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo)
            VALUES (1, 1, TIMESTAMP '2026-03-11 06:00:00', TIMESTAMP '2026-03-11 08:00:00', 'A', 'ABC-1D23');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
            SELECT 1 + g, 1, TIMESTAMP '2021-01-01 06:00:00' + (g % 1820) * INTERVAL '1 day', 'A'
              FROM generate_series(1, %1 / 20) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                          codigo_cliente, sequencial_categoria_pedido, data_emissao, expedido)
            SELECT g, 1, g, CASE WHEN g <= %2 THEN 1 ELSE 2 + g % (%1 / 20) END, 'A', 1 + g % 2000, 1,
                   CASE WHEN g <= %2 THEN TIMESTAMP '2026-03-10 00:00:00'
                        ELSE TIMESTAMP '2021-01-01 00:00:00' + (g % 1820) * INTERVAL '1 day' END, 1
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               quantidade_faturar, valor_unitario, modo_embarque, tipo_unidade_medida, expedido)
            SELECT p * 100 + i, p, 1 + (p + i) % 100, 10, 10, 5, 'B', 'P', 1
              FROM generate_series(1, %1) p
              JOIN LATERAL generate_series(1, CASE WHEN p <= %2 THEN %3 ELSE 1 END) i ON TRUE;
            INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, placa, peso_bruto, peso_liquido, data_peso_bruto)
            SELECT g, 1, 'P' || lpad((g % 5000)::text, 3, '0') || '-0000', 30000, 20000,
                   TIMESTAMP '2021-01-01 07:00:00' + (g % 1820) * INTERVAL '1 day'
              FROM generate_series(1, %4) g;
            INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, placa, peso_bruto, peso_liquido, data_peso_bruto)
            VALUES (%4 + 1, 1, 'ABC 1D23', 30000, 21000, TIMESTAMP '2026-03-11 07:00:00');
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(kPedidosRomaneio)
            .arg(kItensPedido)
            .arg(pesagens);
    }

    // The query points to this Base's session, so it must not outlive it. The SQL is set before
    // binds runs, because the parameters looked up by name are those of the statement. It comes
    // back bound but not opened.
    std::unique_ptr<db::Query> query(const QString& sql, const std::function<void(db::Query&)>& binds)
    {
        auto q = std::make_unique<db::Query>();
        q->setSession(&session);
        q->setSql(sql);
        binds(*q);
        return q;
    }

    // The queries of the opening, bound as the screen binds them.
    std::vector<std::unique_ptr<db::Query>> abertura()
    {
        namespace sql = detalhe_romaneio_sql;
        // One binder serves the five queries that need nothing but the load list's number.
        const auto romaneio = [](db::Query& q) { q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(kRomaneio); };
        std::vector<std::unique_ptr<db::Query>> v;
        // Must stay first: abre counts the rows of front().
        v.push_back(query(sql::itemPedido(), romaneio));
        v.push_back(query(sql::totalItem(), romaneio));
        v.push_back(query(sql::cliente(), romaneio));
        v.push_back(query(sql::pesoBruto(), romaneio));
        v.push_back(query(sql::container(), romaneio));
        // Must stay sixth: abre reads the weight at index 5, so a query added above this one has
        // to move that index too.
        v.push_back(pesagem());
        // Customer 2 is the one of order 1, the list's first (1 + 1 % 2000 = 2), and category 1 is
        // the one carga gives every order.
        v.push_back(query(sql::creditoCliente(), [](db::Query& q) {
            q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(2);
            q.paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(1);
        }));
        v.push_back(pedidosDia());
        return v;
    }

    std::unique_ptr<db::Query> pesagem()
    {
        return query(detalhe_romaneio_sql::pesagem(), [](db::Query& q) {
            q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
            // Bound without a separator, while the weighing is stored as 'ABC 1D23' with a space:
            // the query has to match across the two spellings for abre's check to pass.
            q.paramByName(QStringLiteral("placa")).setAsString(QStringLiteral("ABC1D23"));
            q.paramByName(QStringLiteral("data_saida")).setAsDateTime(kSaida);
        });
    }

    // Customer 2 has one order in 2,000, so 10 in the smaller database and 100 in the larger, but
    // only order 1 is of 2026-03-10. The rows of that day therefore do not grow with the table.
    std::unique_ptr<db::Query> pedidosDia()
    {
        return query(detalhe_romaneio_sql::pedidosDia(), [](db::Query& q) {
            q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(2);
            q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(1);
            q.paramByName(QStringLiteral("data_emissao")).setAsDateTime(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        });
    }
};

// Filled at the first call and kept until the process ends. The static sits inside the function so
// that nothing is loaded before main runs.
Base& pequena()
{
    static Base b(20000, 10000);
    return b;
}

// Ten times the orders and weighings of pequena around the same load list: a query whose time is
// spent walking a whole table would cost near ten times as much, far over the goal of 1.5.
Base& grande()
{
    static Base b(200000, 100000);
    return b;
}

void abre(benchmark::State& state, Base& base)
{
    // Made and bound before the loop, so that an iteration times the opening, the two checks and
    // the closing, not the setup.
    auto consultas = base.abertura();
    for (auto _ : state) {
        for (auto& q : consultas)
            q->open();
        // 30 * 10 = 300 rows; a run that listed fewer would look fast for having done less.
        if (consultas.front()->recordCount() != kPedidosRomaneio * kItensPedido)
            state.SkipWithError("the load list's items were not all listed");
        // 21,000 is the net weight of the list's own weighing and the others hold 20,000, so a
        // wrong row cannot pass for it. isEmpty is tested first, so that no field is read from an
        // empty result.
        if (consultas[5]->isEmpty() || consultas[5]->fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat() != 21000)
            state.SkipWithError("the load list's weighing was not found");
        // Leaves the queries closed, as the first iteration found them; their parameters stay
        // bound.
        for (auto& q : consultas)
            q->close();
    }
}

void BM_Fechamento20k(benchmark::State& state) { abre(state, pequena()); }
// The macro below takes the function's name as the benchmark's, and main repeats it as text for
// the ratio: rename them together.
void BM_Fechamento200k(benchmark::State& state) { abre(state, grande()); }

// Wall time is what counts here, since the server does the work outside this process's CPU time.
BENCHMARK(BM_Fechamento20k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Apply(bench::conforme);
BENCHMARK(BM_Fechamento200k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    bench::BestOf collector;
    // The callback names the two databases to fill; a false answer ends the program with 1, before
    // any plan or ratio is printed.
    if (!bench::correIntercalado(argc, argv, collector, [] {
            pequena();
            grande();
        }, "200k"))
        return 1;
    if (bench::fumaca())
        return 0; // the larger database's figures are not made

    Base& g = grande();
    auto itens = g.query(detalhe_romaneio_sql::itemPedido(), [](db::Query& q) {
        q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(kRomaneio);
    });
    bench::imprimePlano(g.session, "Q_Item_Pedido, 200,000 orders", *itens);
    // The temporary query lives until the end of the statement, so the reference is valid for the
    // whole call.
    bench::imprimePlano(g.session, "Q_Pesagem, 100,000 weighings", *g.pesagem());
    bench::imprimePlano(g.session, "Q_Pedidos_Dia, 200,000 orders", *g.pedidosDia());
    // The larger database's name goes first, as in the text of the ratio, and the outcome becomes
    // the exit code.
    return bench::situacao(bench::proporcao(collector, "BM_Fechamento200k", "BM_Fechamento20k",
                            "opening the closing screen, 200,000 against 20,000 orders", 1.5));
}

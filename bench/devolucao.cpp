// The returns wizard's check of an abatement order: one customer's order with
// an open title of that customer and agent, in a database of 10,000 titles and
// in one of 100,000 (of 500 customers and 50 agents, half of them settled).
// The cost must follow the order checked, not the size of the titles: prints
// the ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;
    int pedido;

    explicit Base(int titulos) : database(std::make_unique<test::TestDatabase>()), pedido(titulos / 2 + 2)
    {
        test::ConnPtr owner = database->connectOwner();
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                                          data_emissao)
            SELECT g, 1, 1 + g % 500, 1 + g % 50, TIMESTAMP '2026-01-01' + (g % 365) * INTERVAL '1 day'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
                                                  codigo_representante, valor, data_baixa)
            SELECT g, 1, 1 + g % 500, 1 + g % 50, 100,
                   CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,
                                                                 sequencial_titulo_receber, sequencial_pedido)
            SELECT g, g, g FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                                               .arg(titulos));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlValidaPedido());
        q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(1 + pedido % 500);
        q.paramByName(QStringLiteral("codigo_representante")).setAsFloat(1 + pedido % 50);
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
    }
};

Base& pequena()
{
    static Base b(10000);
    return b;
}

Base& grande()
{
    static Base b(100000);
    return b;
}

void valida(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != 1)
            state.SkipWithError("the order with an open title was not found");
        q.close();
    }
}

void BM_ValidaPedido10k(benchmark::State& state) { valida(state, pequena()); }
void BM_ValidaPedido100k(benchmark::State& state) { valida(state, grande()); }

BENCHMARK(BM_ValidaPedido10k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_ValidaPedido100k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
    if (!bench::inicializaIntercalado(argc, argv))
        return 1;
    pequena();
    grande();
    bench::BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    for (auto [nome, base] : {std::pair{"10,000", &pequena()}, std::pair{"100,000", &grande()}}) {
        std::printf("\nPlan with %s titles:\n", nome);
        db::Query q;
        base->bind(q);
        bench::imprimePlano(base->session, q);
    }
    const auto a = collector.best.find("BM_ValidaPedido100k"), b = collector.best.find("BM_ValidaPedido10k");
    if (a == collector.best.end() || b == collector.best.end())
        return 1;
    const double ratio = a->second / b->second;
    const bool met = ratio <= 1.5;
    std::printf("\nthe abatement order's check, 100,000 against 10,000 titles: %.2fx (goal <= 1.5x) %s\n", ratio,
                met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

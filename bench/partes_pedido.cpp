// The save's latest block-history row of a customer and the header's
// customer search of one agent, in a database of 100,000 customers, links
// and block-history rows and in one of 1,000,000. The cost must follow the
// customer and the agent, not the tables: prints the ratio against its goal
// (<= 1.5x) and the plans of both queries; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// Agent 1 has the first 200 customers, the others spread over 5,000 agents;
// each block-history row a minute after the one before, over 50,000
// customers.
struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    explicit Base(int linhas) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
            SELECT g, g, 'Cliente ' || g || ' Ltda', 'Cliente ' || g, 1 FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa)
            SELECT g, g, 'Cliente ' || g || ' Ltda', 'Cliente ' || g, 'J' FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao)
            SELECT g, CASE WHEN g <= 200 THEN 1 ELSE 2 + g % 5000 END,
                   CASE WHEN g % 10 = 0 THEN DATE '2026-01-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente,
                                                              usuario, tipo_motivo)
            SELECT g, TIMESTAMP '2020-01-01' + g * INTERVAL '1 minute', 'BENCH', CASE WHEN g % 3 = 0 THEN 'B' ELSE 'D' END,
                   1 + g % 50000, 'BENCH', 1
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                                        .arg(linhas));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bloqueio(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::UltimoBloqueioCliente());
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(7);
    }

    void pesquisa(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::PesquisaClientes() + pedido_sql::VinculoAtivoDoRepresentante() + QStringLiteral("1 ORDER BY 2"));
    }
};

Base& pequena()
{
    static Base b(100000);
    return b;
}

Base& grande()
{
    static Base b(1000000);
    return b;
}

void bloqueioEPesquisa(benchmark::State& state, Base& base)
{
    db::Query bloqueio, pesquisa;
    base.bloqueio(bloqueio);
    base.pesquisa(pesquisa);
    for (auto _ : state) {
        bloqueio.open();
        pesquisa.open();
        if (bloqueio.isEmpty() || pesquisa.recordCount() != 180)
            state.SkipWithError("the customer's block row or the agent's 180 linked customers were not found");
        bloqueio.close();
        pesquisa.close();
    }
}

void BM_PartesPedido100k(benchmark::State& state) { bloqueioEPesquisa(state, pequena()); }
void BM_PartesPedido1M(benchmark::State& state) { bloqueioEPesquisa(state, grande()); }

BENCHMARK(BM_PartesPedido100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_PartesPedido1M)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

void planos(Base& base)
{
    db::Query q;
    base.bloqueio(q);
    bench::imprimePlano(base.session, q);
    base.pesquisa(q);
    bench::imprimePlano(base.session, q);
}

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

    std::printf("\nPlans with 100,000 customers, links and block rows (latest block, customer search):\n");
    planos(pequena());
    std::printf("\nPlans with 1,000,000 customers, links and block rows:\n");
    planos(grande());
    return bench::proporcao(collector, "BM_PartesPedido1M", "BM_PartesPedido100k",
                            "a customer's latest block and an agent's customer search, 1,000,000 against 100,000 rows",
                            1.5);
}

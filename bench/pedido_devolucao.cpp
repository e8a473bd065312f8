// The return order entry's credit of one customer (Q_Credito_Cliente): its
// open titles and post-dated cheques summed, in a database of 10,000 titles
// and cheques and in one of 100,000 (20 of each per customer, the odd keys
// settled).
// The cost must follow the customer's own rows, not the size of the tables:
// prints the ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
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

    explicit Base(int linhas) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, limite_credito, limite_pedido)
            SELECT g, 'Cliente ' || g, 50000, 10000 FROM generate_series(1, %1 / 20) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
                                                  codigo_representante, valor, data_baixa)
            SELECT g, 1, 1 + g % (%1 / 20), 1, 100, CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, valor, vencimento,
                                              data_baixa)
            SELECT g, 1, 1 + g % (%1 / 20), 50, TIMESTAMP '2027-01-01', CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                                               .arg(linhas));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlCreditoClienteDevolucao());
        // A customer with open titles and cheques (even keys stay open).
        q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(43);
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(0);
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

void credito(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != 1)
            state.SkipWithError("the customer's credit was not read");
        q.close();
    }
}

void BM_CreditoCliente10k(benchmark::State& state) { credito(state, pequena()); }
void BM_CreditoCliente100k(benchmark::State& state) { credito(state, grande()); }

BENCHMARK(BM_CreditoCliente10k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_CreditoCliente100k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);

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
        std::printf("\nPlan with %s titles and cheques:\n", nome);
        db::Query q;
        base->bind(q);
        bench::imprimePlano(base->session, q);
    }
    const auto a = collector.best.find("BM_CreditoCliente100k"), b = collector.best.find("BM_CreditoCliente10k");
    if (a == collector.best.end() || b == collector.best.end())
        return 1;
    const double ratio = a->second / b->second;
    const bool met = ratio <= 1.5;
    std::printf("\nthe return order's customer credit, 100,000 against 10,000 titles and cheques: %.2fx (goal <= 1.5x) %s\n",
                ratio, met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

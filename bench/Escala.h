#pragma once

#include "BestOf.h"
#include "Plano.h"

#include "db/Session.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace korva::bench {

// One side's database: its set-up SQL run as the owner, then the session on
// a user's connection, as the module reaches it.
struct BaseDeTeste {
    std::unique_ptr<test::TestDatabase> database = std::make_unique<test::TestDatabase>();
    test::ConnPtr conn;
    db::Session session;

    explicit BaseDeTeste(const QString& carga)
    {
        executa(database->connectOwner().get(), carga);
        conn = database->connect();
        session.attach(conn.get());
    }
};

// The database of N of B's kind, made at its first use.
template <class B, int N>
B& base()
{
    static B b(N);
    return b;
}

// A side of the comparison: its benchmark's name and the heading of its plans.
struct Lado {
    const char* benchmark;
    const char* planos;
};

struct Escala {
    Lado pequena;
    Lado grande;
    const char* oQue; // what the ratio measures
    double meta = 1.5;
    benchmark::TimeUnit unidade = benchmark::kMillisecond;
    // A further goal checked after the ratio, once the runs are done; its misses.
    std::function<int()> depois = {};
    // The larger side's best time at most this (in unidade's units); 0: none.
    double limiteGrande = 0;
};

// The same work on a database of Pequena and one of Grande: both made
// before the clock starts, repetitions interleaved, each side's plans printed
// after the runs, the larger's best time against the smaller's with its
// goal, then `depois`. Answers the program's exit status. The smoke run
// (fumaca) makes and times the smaller database only, then `depois`.
template <class B, int Pequena, int Grande>
int comparaEscalas(int argc, char** argv, const Escala& e, std::function<void(benchmark::State&, B&)> trabalho,
                   void (*planos)(B&))
{
    // The smoke run: the smaller side only, once.
    const bool ambos = !fumaca();
    for (const auto& l : {std::pair{e.pequena.benchmark, &base<B, Pequena>},
                          std::pair{e.grande.benchmark, &base<B, Grande>}}) {
        if (!ambos && l.first == e.grande.benchmark)
            continue;
        B& (*lado)() = l.second;
        benchmark::RegisterBenchmark(l.first, [trabalho, lado](benchmark::State& s) { trabalho(s, lado()); })
            ->Unit(e.unidade)
            ->UseRealTime()
            ->Repetitions(7)
            ->Apply(conforme);
    }
    BestOf collector;
    if (!correIntercalado(argc, argv, collector, [ambos] {
            base<B, Pequena>();
            if (ambos)
                base<B, Grande>();
        }))
        return 1;

    std::printf("\n%s\n", e.pequena.planos);
    planos(base<B, Pequena>());
    if (!ambos) {
        // A failed run (SkipWithError) leaves no time.
        const int falhas = collector.melhor(e.pequena.benchmark) < 0 ? 1 : 0;
        return e.depois ? falhas + e.depois() : falhas;
    }
    std::printf("\n%s\n", e.grande.planos);
    planos(base<B, Grande>());
    int falhas = proporcao(collector, e.grande.benchmark, e.pequena.benchmark, e.oQue, e.meta);
    if (e.limiteGrande > 0) {
        const double t = collector.melhor(e.grande.benchmark);
        const bool met = t >= 0 && t <= e.limiteGrande;
        const char* u = benchmark::GetTimeUnitString(e.unidade);
        std::printf("%s: %.1f %s (goal <= %.0f %s) %s\n", e.grande.benchmark, t, u, e.limiteGrande, u,
                    met ? "ok" : "MISSED");
        falhas += met ? 0 : 1;
    }
    return e.depois ? falhas + e.depois() : falhas;
}

// The plans of the queries B's binders set up, in their order; as
// comparaEscalas's `planos`: planosDe<Base, &Base::itens, &Base::peso>.
template <class B, void (B::*... binders)(db::Query&)>
void planosDe(B& b)
{
    const auto um = [&b](void (B::*binder)(db::Query&)) {
        db::Query q;
        (b.*binder)(q);
        imprimePlano(b.session, q);
    };
    (um(binders), ...);
}

// comparaEscalas for one list, B's bind(): every run opens it and must find
// its `linhas` rows, or the benchmark fails with `falta`.
template <class B, int Pequena, int Grande>
int comparaListas(int argc, char** argv, const Escala& e, int linhas, const char* falta)
{
    return comparaEscalas<B, Pequena, Grande>(
        argc, argv, e,
        [linhas, falta](benchmark::State& state, B& b) {
            db::Query q;
            b.bind(q);
            for (auto _ : state) {
                q.open();
                if (q.recordCount() != linhas)
                    state.SkipWithError(falta);
                q.close();
            }
        },
        planosDe<B, &B::bind>);
}

} // namespace korva::bench

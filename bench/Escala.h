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
};

// The same work on a database of Pequena and one of Grande: both made
// before the clock starts, repetitions interleaved, each side's plans printed
// after the runs, and the larger's best time against the smaller's with its
// goal. Answers the program's exit status.
template <class B, int Pequena, int Grande>
int comparaEscalas(int argc, char** argv, const Escala& e, std::function<void(benchmark::State&, B&)> trabalho,
                   void (*planos)(B&))
{
    for (const auto& l : {std::pair{e.pequena.benchmark, &base<B, Pequena>},
                          std::pair{e.grande.benchmark, &base<B, Grande>}}) {
        B& (*lado)() = l.second;
        benchmark::RegisterBenchmark(l.first, [trabalho, lado](benchmark::State& s) { trabalho(s, lado()); })
            ->Unit(e.unidade)
            ->UseRealTime()
            ->Repetitions(7);
    }
    if (!inicializaIntercalado(argc, argv))
        return 1;
    base<B, Pequena>();
    base<B, Grande>();
    BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n%s\n", e.pequena.planos);
    planos(base<B, Pequena>());
    std::printf("\n%s\n", e.grande.planos);
    planos(base<B, Grande>());
    return proporcao(collector, e.grande.benchmark, e.pequena.benchmark, e.oQue, e.meta);
}

// The plan of the one list B's bind() sets up.
template <class B>
void planoDaLista(B& b)
{
    db::Query q;
    b.bind(q);
    imprimePlano(b.session, q);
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
        planoDaLista<B>);
}

} // namespace korva::bench

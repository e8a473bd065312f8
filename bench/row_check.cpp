// The row check's cost: 1,000 cached modifications applied with the check
// (each UPDATE compares the columns as read and returns the row) against the
// same modifications without it, and both beside the same 1,000 UPDATEs
// through raw libpq. Prints the ratios; non-zero when the check costs more
// than 1.3x the unchecked apply (medians of interleaved repetitions).
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "TabelaDezColunas.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>

using namespace korva;

namespace {

// Three benchmarks write the valor column of the same 1,000 rows in one shared table, and main
// turns their medians into ratios and an exit status. The raw loop takes its row count from this
// constant, but the cached path takes it from the id <= 1000 in kSelect, so the two must change
// together.
constexpr int kChanges = 1000;

const char* const kSelect = "SELECT id, codigo, nome, valor, quantidade, data, momento, ativo, obs, grupo"
                            " FROM korva.bench_check WHERE id <= 1000 ORDER BY id";
const char* const kUpdate = "UPDATE korva.bench_check SET valor = $1 WHERE id = $2";

using bench::run;

// The dataset bench's table of ten columns of the usual types, 10,000 rows.
struct Fixture : bench::TabelaDezColunas {
    Fixture() : TabelaDezColunas("bench_check", 10000) {}

    // The table is built on the first call and then shared by the three benchmarks. main makes
    // that call before running them, so the loading falls in no timing.
    static Fixture& get()
    {
        static Fixture f;
        return f;
    }
};

// Gives the shortest text that reads back as the same double, free of the locale: round 2 and row
// 25 give 2.25. Adding the round makes a row's value differ from the one the previous round of the
// same run wrote. to_chars writes no terminator, hence the explicit length.
QByteArray valueText(int round, int i)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, round + i / 100.0);
    return QByteArray(buf, int(r.ptr - buf));
}

void BM_ApplyRaw(benchmark::State& state)
{
    PGconn* c = Fixture::get().conn.get();
    int round = 0;
    for (auto _ : state) {
        ++round;
        run(c, "BEGIN");
        for (int i = 1; i <= kChanges; ++i) {
            // Both arrays must live until PQexecParams returns, because values holds bare pointers
            // into them.
            const QByteArray valor = valueText(round, i);
            const QByteArray id = QByteArray::number(i);
            const char* values[] = {valor.constData(), id.constData()};
            PGresult* r = PQexecParams(c, kUpdate, 2, nullptr, values, nullptr, nullptr, 0);
            // SkipWithError marks the run as failed but does not leave this loop, so the result is
            // still cleared.
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                state.SkipWithError("update failed");
            PQclear(r);
        }
        run(c, "COMMIT");
    }
}

void apply(benchmark::State& state, bool checked)
{
    Fixture& fx = Fixture::get();
    db::Query q;
    q.setSql(QString::fromLatin1(kSelect));
    q.updateSql().modifySQL = QStringList{QStringLiteral("UPDATE korva.bench_check SET valor = :VALOR WHERE id = :OLD_ID")};
    q.setCachedUpdates(true);
    q.setRowCheck(checked);
    int round = 0;
    for (auto _ : state) {
        // Reading and editing the rows stay outside the timing; with cached updates the posts wait
        // in the dataset until applyUpdates.
        state.PauseTiming();
        ++round;
        q.open();
        db::Field& valor = q.fieldByName(QStringLiteral("valor"));
        int i = 0;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            // The first row of round 1 gets 1 + 1000 + 0.01 = 1001.01.
            valor.setAsFloat(round + 1000 + ++i / 100.0);
            q.post();
        }
        state.ResumeTiming();

        fx.session.startTransaction();
        q.applyUpdates();
        fx.session.commit();
        q.commitUpdates(); // where the check keeps what the writes returned

        state.PauseTiming();
        q.close();
        state.ResumeTiming();
    }
}

void BM_ApplyUnchecked(benchmark::State& state) { apply(state, false); }
void BM_ApplyChecked(benchmark::State& state) { apply(state, true); }

// Real time is measured because the client mostly waits for the server, which its own CPU time
// would not show.
BENCHMARK(BM_ApplyRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Apply(bench::conforme);
BENCHMARK(BM_ApplyUnchecked)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Apply(bench::conforme);
BENCHMARK(BM_ApplyChecked)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(11)->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    if (!bench::inicializaIntercalado(argc, argv))
        return 1;
    Fixture::get();
    bench::BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double raw = collector.median("BM_ApplyRaw"), unchecked = collector.median("BM_ApplyUnchecked"),
                 checked = collector.median("BM_ApplyChecked");
    if (raw <= 0 || unchecked <= 0 || checked <= 0)
        return 0; // filtered out
    // Medians of 24 ms and 20 ms give 1.2 and pass, 28 ms and 20 ms give 1.4 and miss. The ratio
    // of the best times is only printed.
    const double ratio = checked / unchecked;
    const bool met = ratio <= 1.3;
    std::printf("\n1,000 cached modifications, medians:  raw libpq %.2f ms | without the check %.2f ms (%.2fx raw)"
                " | with the check %.2f ms (%.2fx raw)\n",
                raw, unchecked, unchecked / raw, checked, checked / raw);
    std::printf("%-42s %.2fx without it (goal <= 1.3x) %s; best of each %.2fx\n", "row check on 1,000 modifications",
                ratio, met ? "ok" : "MISSED",
                collector.melhor("BM_ApplyChecked") / collector.melhor("BM_ApplyUnchecked"));
    return bench::situacao(met ? 0 : 1);
}

// The dataset layer against raw libpq on the same server and connection:
// opening a large result, and applying many cached changes (against a raw
// loop of unnamed plain UPDATEs, and against one that prepares the layer's own
// checked UPDATE once and runs it a row at a time, as the layer does). Prints
// the three ratios against their goals; non-zero when one is missed. Each ratio is of
// the medians of the two sides' interleaved repetitions, after a warm-up: one
// unusually fast repetition of either side does not decide it (the best-of
// ratio and each side's spread are printed beside it).
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "TabelaDezColunas.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace korva;

namespace {

constexpr int kRows = 100000;
constexpr int kChanges = 1000;

const char* const kSelect =
    "SELECT id, codigo, nome, valor, quantidade, data, momento, ativo, obs, grupo FROM korva.bench_rows";
const char* const kUpdate = "UPDATE korva.bench_rows SET valor = $1 WHERE id = $2";

using bench::run;

// One database for the run: 100,000 rows of ten columns of the usual types.
struct Fixture : bench::TabelaDezColunas {
    Fixture() : TabelaDezColunas("bench_rows", kRows) {}

    static Fixture& get()
    {
        static Fixture f;
        return f;
    }
};

void BM_OpenRaw(benchmark::State& state)
{
    PGconn* c = Fixture::get().conn.get();
    for (auto _ : state) {
        PGresult* r = PQexecParams(c, kSelect, 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != kRows)
            state.SkipWithError("select failed");
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

void BM_OpenQuery(benchmark::State& state)
{
    Fixture::get();
    db::Query q;
    q.setSql(QString::fromLatin1(kSelect));
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != kRows)
            state.SkipWithError("open failed");
        q.close();
    }
}

// For information: opening and reading every value once, typed.
void BM_ReadRaw(benchmark::State& state)
{
    PGconn* c = Fixture::get().conn.get();
    for (auto _ : state) {
        PGresult* r = PQexecParams(c, kSelect, 0, nullptr, nullptr, nullptr, nullptr, 0);
        double sum = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int col = 0; col < 10; ++col) {
                const char* v = PQgetvalue(r, row, col);
                const int len = PQgetlength(r, row, col);
                if (col == 2 || col == 8) {
                    sum += QString::fromUtf8(v, len).size();
                } else {
                    double d = 0;
                    std::from_chars(v, v + len, d);
                    sum += d;
                }
            }
        benchmark::DoNotOptimize(sum);
        PQclear(r);
    }
}

void BM_ReadQuery(benchmark::State& state)
{
    Fixture::get();
    db::Query q;
    q.setSql(QString::fromLatin1(kSelect));
    for (auto _ : state) {
        q.open();
        const QList<db::Field*> fields = q.fields();
        double sum = 0;
        for (q.first(); !q.eof(); q.next())
            for (db::Field* f : fields)
                sum += f->value().isValid() ? 1 : 0;
        benchmark::DoNotOptimize(sum);
        q.close();
    }
}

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
            const QByteArray valor = valueText(round, i);
            const QByteArray id = QByteArray::number(i);
            const char* values[] = {valor.constData(), id.constData()};
            PGresult* r = PQexecParams(c, kUpdate, 2, nullptr, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                state.SkipWithError("update failed");
            PQclear(r);
        }
        run(c, "COMMIT");
    }
}

// The raw loop at its best: the UPDATE prepared once, then run by name, as
// the session runs a statement it has seen before.
void BM_ApplyRawPrepared(benchmark::State& state)
{
    PGconn* c = Fixture::get().conn.get();
    PGresult* p = PQprepare(c, "bench_update", kUpdate, 2, nullptr);
    if (PQresultStatus(p) != PGRES_COMMAND_OK)
        state.SkipWithError("prepare failed");
    PQclear(p);
    int round = 0;
    for (auto _ : state) {
        ++round;
        run(c, "BEGIN");
        for (int i = 1; i <= kChanges; ++i) {
            const QByteArray valor = valueText(round, i);
            const QByteArray id = QByteArray::number(i);
            const char* values[] = {valor.constData(), id.constData()};
            PGresult* r = PQexecPrepared(c, "bench_update", 2, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                state.SkipWithError("update failed");
            PQclear(r);
        }
        run(c, "COMMIT");
    }
    run(c, "DEALLOCATE bench_update");
}

// The layer's side: 1,000 rows read, each edited, then the cached log applied
// in the caller's transaction.
struct CachedApply {
    db::Query q;
    CachedApply()
    {
        q.setSql(QString::fromLatin1(kSelect) + QStringLiteral(" WHERE id <= %1 ORDER BY id").arg(kChanges));
        q.updateSql().modifySQL = QStringList{QStringLiteral("UPDATE korva.bench_rows SET valor = :VALOR WHERE id = :OLD_ID")};
        q.setCachedUpdates(true);
    }
    void edit(int round)
    {
        q.open();
        db::Field& valor = q.fieldByName(QStringLiteral("valor"));
        int i = 0;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            valor.setAsFloat(round + ++i / 100.0);
            q.post();
        }
    }
    void apply(db::Session& session)
    {
        session.startTransaction();
        q.applyUpdates();
        session.commit();
    }
    void done()
    {
        q.commitUpdates();
        q.close();
    }
};

void BM_ApplyCached(benchmark::State& state)
{
    Fixture& fx = Fixture::get();
    CachedApply side;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        side.edit(++round);
        state.ResumeTiming();

        side.apply(fx.session);

        state.PauseTiming();
        side.done();
        state.ResumeTiming();
    }
}

// The text the layer prepared for its checked modify, as the server keeps it
// (one apply has run before): the raw loop below sends the very same.
std::string checkedUpdateText(PGconn* c)
{
    PGresult* r = PQexec(c, "SELECT statement FROM pg_prepared_statements"
                            " WHERE statement LIKE 'UPDATE korva.bench_rows SET valor%RETURNING%'");
    std::string text = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    // The order of its parameters: the new value, the key, then the key and
    // the value as read.
    if (text.find("\"id\" IS NOT DISTINCT FROM $3") == std::string::npos
        || text.find("\"valor\" IS NOT DISTINCT FROM $4") == std::string::npos) {
        std::fprintf(stderr, "the layer's checked update is not the one expected: %s\n", text.c_str());
        std::exit(2);
    }
    return text;
}

// The raw loop with the layer's own statement and round trips: the checked
// UPDATE prepared once, one execution a row with the key and the value as
// read, the returned row checked and kept as the next baseline.
void BM_ApplyRawChecked(benchmark::State& state)
{
    PGconn* c = Fixture::get().conn.get();
    PGresult* p = PQprepare(c, "bench_update_checked", checkedUpdateText(c).c_str(), 4, nullptr);
    if (PQresultStatus(p) != PGRES_COMMAND_OK)
        state.SkipWithError("prepare failed");
    PQclear(p);
    std::vector<QByteArray> ids, seen;
    PGresult* read = PQexec(c, "SELECT id, valor FROM korva.bench_rows WHERE id <= 1000 ORDER BY id");
    for (int row = 0; row < PQntuples(read); ++row) {
        ids.emplace_back(PQgetvalue(read, row, 0));
        seen.emplace_back(PQgetvalue(read, row, 1));
    }
    PQclear(read);
    int round = 0;
    for (auto _ : state) {
        ++round;
        run(c, "BEGIN");
        for (int i = 1; i <= kChanges && i <= int(ids.size()); ++i) {
            const QByteArray valor = valueText(round, i);
            const char* values[] = {valor.constData(), ids[i - 1].constData(), ids[i - 1].constData(),
                                    seen[i - 1].constData()};
            PGresult* r = PQexecPrepared(c, "bench_update_checked", 4, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
                state.SkipWithError("checked update reached no row");
            else
                seen[i - 1] = QByteArray(PQgetvalue(r, 0, 1), PQgetlength(r, 0, 1));
            PQclear(r);
        }
        run(c, "COMMIT");
    }
    run(c, "DEALLOCATE bench_update_checked");
}

BENCHMARK(BM_OpenRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Apply(bench::conforme);
BENCHMARK(BM_OpenQuery)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Apply(bench::conforme);
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Apply(bench::conforme);
BENCHMARK(BM_ReadQuery)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Apply(bench::conforme);
// The apply pairs warm up first (the server's caches, the plans, the
// connection's buffers) and repeat often enough for their medians to hold on
// a shared machine.
BENCHMARK(BM_ApplyRaw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinWarmUpTime(bench::fumaca() ? 0 : 0.2)
    ->Repetitions(15)
    ->Apply(bench::conforme);
BENCHMARK(BM_ApplyRawPrepared)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinWarmUpTime(bench::fumaca() ? 0 : 0.2)
    ->Repetitions(15)
    ->Apply(bench::conforme);
BENCHMARK(BM_ApplyRawChecked)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinWarmUpTime(bench::fumaca() ? 0 : 0.2)
    ->Repetitions(15)
    ->Apply(bench::conforme);
BENCHMARK(BM_ApplyCached)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinWarmUpTime(bench::fumaca() ? 0 : 0.2)
    ->Repetitions(15)
    ->Apply(bench::conforme);

using Collector = bench::BestOf;

} // namespace

int main(int argc, char** argv)
{
    if (!bench::inicializaIntercalado(argc, argv))
        return 1;
    Fixture& fx = Fixture::get();
    {
        // One apply before any clock: the layer's checked text is prepared
        // for the raw loop to read it.
        CachedApply first;
        first.edit(0);
        first.apply(fx.session);
        first.done();
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    struct Goal {
        const char* what;
        const char* ours;
        const char* raw;
        double goal; // 0: for information only
    };
    const Goal goals[] = {
        {"open 100,000 rows x 10 columns", "BM_OpenQuery", "BM_OpenRaw", 1.5},
        {"apply 1,000 cached modifications", "BM_ApplyCached", "BM_ApplyRaw", 1.2},
        {"the same against a prepared raw loop", "BM_ApplyCached", "BM_ApplyRawChecked", 1.2},
        {"raw: checked UPDATE against plain (information)", "BM_ApplyRawChecked", "BM_ApplyRawPrepared", 0},
        {"open and read every value (information)", "BM_ReadQuery", "BM_ReadRaw", 0},
    };
    bool ok = true;
    std::printf("\n");
    for (const Goal& g : goals) {
        const auto a = collector.best.find(g.ours), b = collector.best.find(g.raw);
        if (a == collector.best.end() || b == collector.best.end())
            continue;
        const double ratio = collector.median(g.ours) / collector.median(g.raw);
        const double bestRatio = a->second / b->second;
        const bool met = g.goal == 0 || ratio <= g.goal;
        ok = ok && met;
        if (g.goal > 0)
            std::printf("%-42s %.2fx raw libpq, medians (goal <= %.1fx) %s; best of each %.2fx\n", g.what, ratio,
                        g.goal, met ? "ok" : "MISSED", bestRatio);
        else
            std::printf("%-42s %.2fx raw libpq, medians; best of each %.2fx\n", g.what, ratio, bestRatio);
        // Where a shared machine made the repetitions wander, it shows here.
        std::printf("%-42s %s %s; %s %s\n", "", g.ours, collector.spread(g.ours).c_str(), g.raw,
                    collector.spread(g.raw).c_str());
    }
    return bench::situacao(ok ? 0 : 1);
}

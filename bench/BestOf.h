#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korva::bench {

// The smoke run (KORVA_BENCH_SMOKE set; CI runs every benchmark so): each
// program once, at its smallest size, its times held to no goal. What it
// shows is that the program still runs: its exit status.
inline bool fumaca()
{
    static const bool f = std::getenv("KORVA_BENCH_SMOKE") != nullptr;
    return f;
}

// A registered benchmark as the run asks: in the smoke run one iteration of
// one repetition, whatever its registration said. Last in a registration:
// BENCHMARK(BM_X)->Repetitions(7)->Apply(bench::conforme).
inline void conforme(benchmark::internal::Benchmark* b)
{
    if (fumaca())
        b->Iterations(1)->Repetitions(1);
}

// The exit status of a program whose misses are `falhas`: in the smoke run
// times are no goal, so only a failure (which ends the program first) counts.
inline int situacao(int falhas)
{
    return fumaca() ? 0 : falhas;
}

// Keeps the fastest repetition of each benchmark: the least disturbed one;
// and every repetition, for a median.
class BestOf : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime();
            auto it = best.find(name);
            if (it == best.end() || t < it->second)
                best[name] = t;
            all[name].push_back(t);
            units[name] = r.time_unit;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The middle repetition (the mean of the middle two of an even count); 0
    // when the benchmark did not run. One unusually fast or slow repetition
    // on either side of a ratio does not move it.
    double median(const std::string& name) const
    {
        const auto it = all.find(name);
        if (it == all.end() || it->second.empty())
            return 0;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    // The median and the spread of the repetitions, for a report: "median 41.2 ms
    // (middle half 40.1-43.0, all 38.9-51.7)".
    std::string spread(const std::string& name) const
    {
        const auto it = all.find(name);
        if (it == all.end() || it->second.empty())
            return "(not run)";
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        char buf[160];
        std::snprintf(buf, sizeof buf, "median %.1f %s (middle half %.1f-%.1f, all %.1f-%.1f)", median(name),
                      unit(name), t[n / 4], t[n - 1 - n / 4], t.front(), t.back());
        return buf;
    }
    // The fastest repetition; -1 when the benchmark did not run.
    double melhor(const std::string& name) const
    {
        const auto it = best.find(name);
        return it == best.end() ? -1.0 : it->second;
    }
    // The unit of the benchmark's times ("ms", "us"), for every figure printed beside a goal.
    const char* unit(const std::string& name) const
    {
        const auto it = units.find(name);
        return benchmark::GetTimeUnitString(it == units.end() ? benchmark::kNanosecond : it->second);
    }
    std::map<std::string, double> best;
    std::map<std::string, std::vector<double>> all;
    std::map<std::string, benchmark::TimeUnit> units;
};

// Starts Google Benchmark with the repetitions of the pairs interleaved, so
// that a slower moment of the machine or the server weighs on both sides
// alike; the caller's arguments come after and win. False on a bad argument.
// In the smoke run the benchmarks whose names match `foraDaFumaca` (the
// larger databases') are left out.
inline bool inicializaIntercalado(int argc, char** argv, const char* foraDaFumaca = nullptr)
{
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    static std::string filtro;
    if (fumaca() && foraDaFumaca) {
        filtro = std::string("--benchmark_filter=-") + foraDaFumaca;
        args.push_back(filtro.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    return !benchmark::ReportUnrecognizedArguments(n, args.data());
}

// inicializaIntercalado, then `prepara` (the databases, made before any
// clock starts) and every registered benchmark into `collector`. False on a
// bad argument. The smoke run leaves out the benchmarks `foraDaFumaca`
// matches and makes each database at its first use, so the larger ones are
// never made.
inline bool correIntercalado(int argc, char** argv, BestOf& collector, const std::function<void()>& prepara = {},
                             const char* foraDaFumaca = nullptr)
{
    if (!inicializaIntercalado(argc, argv, foraDaFumaca))
        return false;
    if (prepara && !fumaca())
        prepara();
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return true;
}

// The larger database's best time against the smaller one's, printed with
// its goal; the program's exit status (1 when missed or not measured).
inline int proporcao(const BestOf& c, const char* grande, const char* pequena, const char* oQue, double meta)
{
    const double a = c.melhor(grande), b = c.melhor(pequena);
    if (a < 0 || b < 0)
        return 1;
    const double ratio = a / b;
    const bool met = ratio <= meta;
    // Both sides' best, in their unit, beside their ratio.
    std::printf("\n%s: %.1f %s / %.1f %s = %.2fx (goal <= %.1fx) %s\n", oQue, a, c.unit(grande), b, c.unit(pequena), ratio,
                meta, met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

} // namespace korva::bench

// The invoicing screen as the host opens it on the demo data: from the
// module's entry (ZAVede on the host's connection, executa_faturamento
// modeless) to the screen shown with its first search done. Prints the best
// time against its goal (under 0.5 s); non-zero when missed.
#include "billing/faturamento/U_Faturamento.h"
#include "db/Dataset.h"
#include "entry/Faturamento.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <QApplication>
#include "host/LoadPlan.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr double kMetaMs = 500;

// The source tree: ctest's setting, else the folder scripts/bench runs in.
QString fontes()
{
    const QByteArray dir = qgetenv("KORVA_SOURCE_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

// A database with the demo data, loaded by the schema's owner as --demo does,
// and the host's connection as the ordinary role.
struct Demo {
    std::unique_ptr<test::TestDatabase> database = std::make_unique<test::TestDatabase>();
    test::ConnPtr host;

    Demo()
    {
        test::ConnPtr owner = database->connectOwner();
        // The demo's files in the plan's order, as scripts/run loads them.
        QStringList arquivos;
        try {
            arquivos = host::loadPlanFiles(fontes() + QStringLiteral("/db"), u"demo");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::exit(2);
        }
        if (arquivos.isEmpty()) {
            std::fprintf(stderr, "no demo data in %s/db/plan\n", qPrintable(fontes()));
            std::exit(2);
        }
        for (const QString& nome : arquivos) {
            QFile f(nome);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
                std::exit(2);
            }
            bench::executa(owner.get(), QString::fromUtf8(f.readAll()));
        }
        bench::executa(owner.get(), QStringLiteral("ANALYZE"));
        host = database->connect();
    }
};

Demo& demo()
{
    static Demo d;
    return d;
}

void BM_AbreTelaFaturamento(benchmark::State& state)
{
    PGconn* conexao = demo().host.get();
    for (auto _ : state) {
        state.PauseTiming();
        // The host's hand-over rows: language and company.
        bench::executa(conexao, QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                                               "('*BDE*LANGUAGE', '1', 1), ('*BDE*DEFAULT COMPANY', '1', 2); "
                                               "SELECT korva.pkg_korva__set_empresa(1)"));
        state.ResumeTiming();

        ZAVede(nullptr, conexao, nullptr);
        executa_faturamento(nullptr, false);
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (!F_Faturamento || !F_Faturamento->isVisible() || !F_Faturamento->Q_Romaneio->active())
            state.SkipWithError("the invoicing screen was not shown with its load lists");
        delete F_Faturamento;
        F_Faturamento = nullptr;
        LibExit();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AbreTelaFaturamento)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BestOf collector;
    if (!bench::correIntercalado(argc, argv, collector, [] { demo(); }))
        return 1;
    const double ms = collector.melhor("BM_AbreTelaFaturamento");
    if (ms < 0)
        return 1;
    const bool met = ms < kMetaMs;
    std::printf("\nmodule entry to the shown invoicing screen on the demo data: %.0f ms (goal < %.0f ms) %s\n", ms,
                kMetaMs, met ? "ok" : "MISSED");
    return bench::situacao(met ? 0 : 1);
}

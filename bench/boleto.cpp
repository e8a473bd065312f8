// The bar code and digitable line of 1,000,000 bank 341 titles; prints titles
// per second. A figure to watch, not a gate; sanitizer builds skip it.
#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/TgbTitulo.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define KORVA_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVA_SANITIZADO 1
#endif
#endif

namespace {

void CodigoELinha341(benchmark::State& state)
{
    korva::TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(QStringLiteral("341"));
    conta.CodigoAgencia = QStringLiteral("0057");
    conta.NumeroConta = QStringLiteral("12345");
    t.Carteira = QStringLiteral("109");
    t.DataVencimento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    qint64 n = 0;
    for (auto _ : state) {
        t.NossoNumero = QString::number(10000000 + n % 90000000);
        t.ValorDocumento = 150'0000 + (n % 1000) * 100;
        const auto codigo = t.CodigoBarra();
        benchmark::DoNotOptimize(codigo->LinhaDigitavel());
        ++n;
    }
    state.counters["titulos/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(CodigoELinha341)->Iterations(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
#ifdef KORVA_SANITIZADO
    std::puts("bench_boleto: sanitizer build, not run");
    return 0;
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

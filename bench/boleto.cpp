// The bar code and digitable line of 1,000,000 bank 341 titles, and of
// titles of all 27 banks in turn, on one core, through the fixed buffers
// (TgbTitulo::CodigoELinha) and through the QString API (CodigoBarra and
// LinhaDigitavel, one text each); prints titles per second against the goal
// (5,000,000 a second, the buffers; the fastest of fifteen runs, the least
// disturbed) and exits non-zero when missed. The runs of the four are
// interleaved: a slower spell of the machine lasts a second or more, longer
// than five runs of one.
// Sanitizer builds skip it.
#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCodigoBarras.h"

#include "BestOf.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KORVA_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVA_SANITIZADO 1
#endif
#endif

namespace {

// The next of n in turn (0, 1 ... n - 1, 0 ...), without a division in the
// timed loop.
size_t emVolta(size_t& i, size_t n)
{
    const size_t r = i;
    i = i + 1 == n ? 0 : i + 1;
    return r;
}

// The nosso números of the 341 titles, made before the clock starts.
const std::vector<QString>& nossosNumeros()
{
    static const std::vector<QString> r = [] {
        std::vector<QString> v;
        for (int i = 0; i < 4096; ++i)
            v.push_back(QString::number(10000000 + qint64(i) * 21961 % 90000000));
        return v;
    }();
    return r;
}

void preenche341(korva::TgbTitulo& t)
{
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(QStringLiteral("341"));
    conta.CodigoAgencia = QStringLiteral("0057");
    conta.NumeroConta = QStringLiteral("12345");
    t.Carteira = QStringLiteral("109");
    t.DataVencimento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
}

void CodigoELinha341(benchmark::State& state)
{
    korva::TgbTitulo t;
    preenche341(t);
    const auto& nn = nossosNumeros();
    qint64 n = 0;
    size_t k = 0;
    korva::TgbCodigoELinha r;
    for (auto _ : state) {
        t.NossoNumero = nn[emVolta(k, nn.size())];
        t.ValorDocumento = 150'0000 + (n % 1000) * 100;
        benchmark::DoNotOptimize(t.CodigoELinha(r));
        benchmark::DoNotOptimize(r);
        ++n;
    }
    state.counters["titulos/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(CodigoELinha341)
    ->Iterations(1'000'000)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond)
    ->Apply(korva::bench::conforme);

void CodigoELinha341QString(benchmark::State& state)
{
    korva::TgbTitulo t;
    preenche341(t);
    const auto& nn = nossosNumeros();
    qint64 n = 0;
    size_t k = 0;
    for (auto _ : state) {
        t.NossoNumero = nn[emVolta(k, nn.size())];
        t.ValorDocumento = 150'0000 + (n % 1000) * 100;
        const auto codigo = t.CodigoBarra();
        benchmark::DoNotOptimize(codigo->LinhaDigitavel());
        ++n;
    }
    state.counters["titulos/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(CodigoELinha341QString)
    ->Iterations(1'000'000)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond)
    ->Apply(korva::bench::conforme);

// One set of values that every bank's rules take.
void preencheTodos(korva::TgbTitulo& t, const QString& banco)
{
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.NumeroConta = QStringLiteral("67890");
    c.DigitoConta = QStringLiteral("1");
    c.PostoAgencia = QStringLiteral("02");
    c.UsoBanco = QStringLiteral(" AB ");
    c.TipoConta = QStringLiteral("03");
    c.TipoContrato = QStringLiteral("12");
    c.NumeroContrato = QStringLiteral("3456789");
    c.DigitoContrato = QStringLiteral("0");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Cedente.CodigoEmpresaBanco = QStringLiteral("87654321");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("109");
    t.Parcela = QStringLiteral("1");
    t.DataJuliana = QStringLiteral("0704");
    t.DataVencimento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    t.ValorDocumento = 150'0000;
}

std::vector<std::unique_ptr<korva::TgbTitulo>> titulosDosBancos(benchmark::State& state)
{
    std::vector<std::unique_ptr<korva::TgbTitulo>> titulos;
    for (const QString& banco : korva::CodigosBancos()) {
        titulos.push_back(std::make_unique<korva::TgbTitulo>());
        preencheTodos(*titulos.back(), banco);
    }
    if (titulos.size() != 27)
        state.SkipWithError("not 27 banks");
    return titulos;
}

void CodigoELinhaTodosOsBancos(benchmark::State& state)
{
    const auto titulos = titulosDosBancos(state);
    qint64 n = 0;
    size_t k = 0;
    korva::TgbCodigoELinha r;
    for (auto _ : state) {
        korva::TgbTitulo& t = *titulos[emVolta(k, titulos.size())];
        t.ValorDocumento = 150'0000 + (n % 1000) * 100;
        benchmark::DoNotOptimize(t.CodigoELinha(r));
        benchmark::DoNotOptimize(r);
        ++n;
    }
    state.counters["titulos/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(CodigoELinhaTodosOsBancos)
    ->Iterations(1'000'000)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond)
    ->Apply(korva::bench::conforme);

void CodigoELinhaTodosOsBancosQString(benchmark::State& state)
{
    const auto titulos = titulosDosBancos(state);
    qint64 n = 0;
    size_t k = 0;
    for (auto _ : state) {
        korva::TgbTitulo& t = *titulos[emVolta(k, titulos.size())];
        t.ValorDocumento = 150'0000 + (n % 1000) * 100;
        const auto codigo = t.CodigoBarra();
        benchmark::DoNotOptimize(codigo->LinhaDigitavel());
        ++n;
    }
    state.counters["titulos/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}
BENCHMARK(CodigoELinhaTodosOsBancosQString)
    ->Iterations(1'000'000)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond)
    ->Apply(korva::bench::conforme);

} // namespace

int main(int argc, char** argv)
{
#ifdef KORVA_SANITIZADO
    std::puts("bench_boleto: sanitizer build, not run");
    return 0;
#endif
    korva::bench::BestOf collector;
    if (!korva::bench::correIntercalado(argc, argv, collector))
        return 1;

    constexpr double meta = 5'000'000;
    bool met = true;
    for (const char* nome : {"CodigoELinha341", "CodigoELinhaTodosOsBancos"}) {
        const double ms = collector.melhor(nome); // a title
        if (ms < 0)
            continue; // filtered out
        const double porSegundo = 1000 / ms;

        const bool ok = porSegundo >= meta;
        met = met && ok;
        std::printf("%s: %.0f titles a second (goal >= %.0f) %s\n", nome, porSegundo, meta, ok ? "ok" : "MISSED");
    }
    // The QString API pays its texts' allocations on top: shown, not held to the goal.
    for (const char* nome : {"CodigoELinha341QString", "CodigoELinhaTodosOsBancosQString"}) {
        if (const double ms = collector.melhor(nome); ms >= 0)
            std::printf("%s: %.0f titles a second\n", nome, 1000 / ms);
    }
    return korva::bench::situacao(met ? 0 : 1);
}

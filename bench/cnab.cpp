// Remittance files of 100,000 titles: bank 341 in CNAB 400 and bank 104 in
// CNAB 240, each written by TgbCobranca::GerarRemessa against the raw write of
// the same bytes (one write and fdatasync), repetitions interleaved; prints
// both ratios against the goal (at most 3 times the raw write) and exits
// non-zero when one is missed. Sanitizer builds skip it.
#include "banking/engine/TgbCobranca.h"
#include "banking/engine/TgbTitulo.h"

#include "BestOf.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro of its own, Clang through __has_feature. The inner
// test is nested because a preprocessor without __has_feature could not parse the call in a joint
// condition.
#define KORVA_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVA_SANITIZADO 1
#endif
#endif

namespace {

constexpr int Titulos = 100'000;

// Takes day, month, year, the reverse of QDate's order; dia(1, 4, 2024) is 1 April 2024 at
// midnight.
QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// Titles as the billing run hands them over: the beneficiary and account of
// one company, payers with accented names and addresses, some with interest,
// discount, protest or write-off.
void preencheTitulos(korva::TgbCobranca& cob, const QString& banco, korva::TLayoutArquivo layout)
{
    cob.DataArquivo = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    cob.NumeroArquivo = 42;
    cob.LayoutArquivo = layout;
    // One title is reused for the whole list: what is set before the loop is common to all, and
    // the loop rewrites the rest. Each conditional field therefore needs its else value, or a
    // title would inherit the interest, discount or dates of the one before it.
    korva::TgbTitulo t;
    auto& c = t.Cedente;
    c.TipoInscricao = korva::tiPessoaJuridica;
    c.NumeroCPFCGC = QStringLiteral("12345678000195");
    c.Nome = QStringLiteral("Frigorífico Korva Ltda");
    c.CodigoCedente = QStringLiteral("123456");
    c.DigitoCodigoCedente = QStringLiteral("7");
    c.ContaBancaria.Banco.SetCodigo(banco);
    c.ContaBancaria.CodigoAgencia = QStringLiteral("0057");
    c.ContaBancaria.DigitoAgencia = QStringLiteral("1");
    c.ContaBancaria.NumeroConta = QStringLiteral("12345");
    c.ContaBancaria.DigitoConta = QStringLiteral("6");
    t.Carteira = QStringLiteral("109");
    t.DataDocumento = dia(1, 3, 2024);
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Complemento = QStringLiteral("Apto 2");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.CEP = QStringLiteral("87050");
    t.Sacado.Endereco.Cidade = QStringLiteral("Maringá");
    t.Sacado.Endereco.Estado = QStringLiteral("PR");
    for (int i = 0; i < Titulos; ++i) {
        // The offsets keep the numbers at a constant width over the run: 100000 to 199999 here,
        // 10000000 to 10099999 for NossoNumero.
        t.SeuNumero = QStringLiteral("NF%1-1").arg(100000 + i);
        t.NossoNumero = QString::number(10000000 + i);
        t.NumeroDocumento = QStringLiteral("%1-1").arg(100000 + i);
        t.EspecieDocumento = i % 3 == 0 ? korva::edDuplicataMercantil : korva::edDuplicataServico;
        t.AceiteDocumento = i % 2 == 0 ? korva::adSim : korva::adNao;
        // Due dates run from 1 April to 30 May 2024 and the dates below are counted from them, so
        // this must be set first. Title 20 is due on 21 April, bears interest from 22 April, has
        // its discount dated 16 April, and gets no protest or write-off date since 20 is a
        // multiple of neither 7 nor 11.
        t.DataVencimento = dia(1, 4, 2024).addDays(i % 60);
        // Grows by 12345 a title and starts over every 5,000: title 0 holds 1000000, title 1 holds
        // 1012345, title 4999 holds 62712655.
        t.ValorDocumento = 100'0000 + qint64(i % 5000) * 1'2345;
        t.ValorMoraJuros = i % 4 == 0 ? 5000 : 0;
        t.DataMoraJuros = i % 4 == 0 ? t.DataVencimento.addDays(1) : QDateTime();
        t.ValorDesconto = i % 5 == 0 ? 10'0000 : 0;
        t.DataDesconto = i % 5 == 0 ? t.DataVencimento.addDays(-5) : QDateTime();
        t.DataProtesto = i % 7 == 0 ? t.DataVencimento.addDays(7) : QDateTime();
        t.DataBaixa = i % 11 == 0 ? t.DataVencimento.addDays(30) : QDateTime();
        // Registration type, number and name follow the same parity, so that an 11-digit CPF goes
        // with a natural person and a 14-digit CNPJ with a company.
        t.Sacado.TipoInscricao = i % 2 == 0 ? korva::tiPessoaFisica : korva::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = i % 2 == 0 ? QStringLiteral("12345678909") : QStringLiteral("11222333000181");
        t.Sacado.Nome = i % 2 == 0 ? QStringLiteral("José da Conceição %1").arg(i) : QStringLiteral("Açougue Bom Preço Ltda");
        t.Sacado.Endereco.Numero = QString::number(i % 2000);
        cob.Titulos.Add(t);
    }
}

struct Arquivo {
    korva::TgbCobranca cob;
    QByteArray bytes; // what the writer wrote, for the raw side
    QString bruto;    // the raw side's file
};

// Created at the first call and removed with its contents when the program ends. Both sides write
// into this one directory, so the ratio compares writes to the same file system.
QTemporaryDir& pasta()
{
    static QTemporaryDir d;
    return d;
}

// Generates the remittance once, untimed, and reads it back so that the raw side has the same
// bytes to write. The file name has to be set before GerarRemessa() and the read has to come after
// it.
Arquivo& arquivo(const QString& banco, korva::TLayoutArquivo layout, const QString& nome)
{
    auto a = std::make_unique<Arquivo>();
    preencheTitulos(a->cob, banco, layout);
    a->cob.NomeArquivo = pasta().filePath(nome);
    a->bruto = pasta().filePath(nome + QStringLiteral(".bruto"));
    a->cob.GerarRemessa();
    QFile f(a->cob.NomeArquivo);
    if (f.open(QIODevice::ReadOnly))
        a->bytes = f.readAll();
    return *a.release(); // lives for the run
}

Arquivo& cnab400()
{
    // The static reference builds the titles and the first file on the first call only; the
    // benchmarks and the final report then share that one object.
    static Arquivo& a = arquivo(QStringLiteral("341"), korva::laCNAB400, QStringLiteral("remessa400.txt"));
    return a;
}
Arquivo& cnab240()
{
    static Arquivo& a = arquivo(QStringLiteral("104"), korva::laCNAB240, QStringLiteral("remessa240.txt"));
    return a;
}

// Rewrites the same file from the same titles in every iteration. The byte counter comes from the
// copy read back at setup, so reporting it adds nothing to the timing.
void gera(benchmark::State& state, Arquivo& a)
{
    for (auto _ : state)
        if (!a.cob.GerarRemessa())
            state.SkipWithError("no file");
    state.counters["bytes"] = double(a.bytes.size());
}

// The same bytes straight to a file: one write, fdatasync, close.
void bruto(benchmark::State& state, Arquivo& a)
{
    const QByteArray nome = QFile::encodeName(a.bruto);
    for (auto _ : state) {
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The tests run left to right, so nothing is written to a descriptor that failed to open.
        // A short write counts as a failure too, since it would time fewer bytes than the other
        // side wrote.
        if (fd < 0 || ::write(fd, a.bytes.constData(), size_t(a.bytes.size())) != a.bytes.size() || ::fdatasync(fd) != 0)
            state.SkipWithError("raw write failed");
        // Reached after a failed write as well, because SkipWithError does not leave the loop
        // body; the descriptor is closed either way.
        if (fd >= 0)
            ::close(fd);
    }
}

void BM_Remessa400(benchmark::State& state) { gera(state, cnab400()); }
void BM_Bruto400(benchmark::State& state) { bruto(state, cnab400()); }
void BM_Remessa240(benchmark::State& state) { gera(state, cnab240()); }
void BM_Bruto240(benchmark::State& state) { bruto(state, cnab240()); }

// Each repetition writes the whole file once. Real time is used because waiting for the disk does
// not show up as CPU time.
BENCHMARK(BM_Remessa400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Apply(korva::bench::conforme);
BENCHMARK(BM_Bruto400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Apply(korva::bench::conforme);
BENCHMARK(BM_Remessa240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Apply(korva::bench::conforme);
BENCHMARK(BM_Bruto240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Apply(korva::bench::conforme);

} // namespace

int main(int argc, char** argv)
{
#ifdef KORVA_SANITIZADO
    // Returns before any title is built, and with 0, so a sanitizer run counts as passed. The code
    // below is still compiled there.
    std::puts("bench_cnab: sanitizer build, not run");
    return 0;
#endif
    korva::bench::BestOf collector;
    if (!korva::bench::correIntercalado(argc, argv, collector, [] {
            cnab400();
            cnab240();
        }))
        return 1;

    constexpr double meta = 3.0;
    bool met = true;
    // The names must be spelled as the benchmarks are registered, since the results are looked up
    // by them. The files are held by reference, not copied.
    const struct {
        const char* rotulo;
        const char* gera;
        const char* bruto;
        const Arquivo& arquivo;
    } pares[] = {
        {"CNAB 400 (bank 341)", "BM_Remessa400", "BM_Bruto400", cnab400()},
        {"CNAB 240 (bank 104)", "BM_Remessa240", "BM_Bruto240", cnab240()},
    };
    for (const auto& p : pares) {
        // Compares the best time of each side: 30 ms against 12 ms is 2.50x and passes, 30 ms
        // against 9 ms is 3.33x and misses.
        const double g = collector.melhor(p.gera), b = collector.melhor(p.bruto);
        if (g < 0 || b < 0)
            continue; // filtered out
        const bool ok = g / b <= meta;
        // One miss settles the outcome, even if the other pair passes. A filtered pair leaves it
        // unchanged.
        met = met && ok;
        std::printf("%s, %d titles, %.1f MB: written in %.1f ms, raw write with fdatasync %.1f ms: %.2fx (goal <= "
                    "%.0fx) %s\n",
                    p.rotulo, Titulos, double(p.arquivo.bytes.size()) / 1e6, g, b, g / b, meta, ok ? "ok" : "MISSED");
    }
    return korva::bench::situacao(met ? 0 : 1);
}

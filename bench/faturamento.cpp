// The invoicing run from the screen on a sealed load list of 50 and of 1,000
// orders (a day's), not exported, without the customers' tax-status
// consultation: prints the time, its cost an order and an item, and the
// statements the screen sent to the server. Those must not follow the items:
// the same run with 1 and with 20 items an order must send as many statements
// as with 10 (at 1,000 orders: with 1 as with 20). The day's run of 1,000
// orders of 20 items must take under 10 s, and an item must cost at 1,000
// orders what it costs at 50 (at most 1.3x: the run is linear); non-zero when
// a goal is missed.
#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include "BestOf.h"
#include "Plano.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

using namespace korva;

namespace {

constexpr double kEmpresa = 1;
constexpr int kPoucos = 50;
constexpr int kDia = 1000;
constexpr double kMetaDiaMs = 10000;
constexpr double kMetaLinear = 1.3;

// Answers every question with Yes; a warning or error ends the benchmark.
class Respostas : public ui::Dialogs {
public:
    int message(const QString& text, ui::MsgType type, int buttons, const QString&, int) override
    {
        if (type == ui::MsgType::Warning || type == ui::MsgType::Error) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
            std::exit(2);
        }
        return (buttons & ui::Yes) ? ui::Yes : ui::Ok;
    }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString directory(const QString&, const QString&) override { return {}; }
    bool printSetup(const QString&, int&) override { return false; }
    int showModal(QWidget*) override { return ui::Cancel; }
};

struct Base {
    std::unique_ptr<test::TestDatabase> database = std::make_unique<test::TestDatabase>();
    test::ConnPtr conn = database->connect();
    db::Session session;
    std::unique_ptr<test::DadosFaturamento> dados;
    std::unique_ptr<TF_Faturamento> tela;
    double categoria = 0, cliente = 0;

    Base()
    {
        session.attach(conn.get());
        db::Session::setDefaultSession(&session);
        session.exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:00:00', false)"));
        dados = std::make_unique<test::DadosFaturamento>(session);
        dados->empresa(kEmpresa, QStringLiteral("FRIG"), {{"identificacao_ambiente_nfe", 1}});
        categoria = dados->categoria({{"especie", "NFE"}, {"serie", "1"}, {"consulta_sit_cliente_sefaz", 0}});
        cliente = dados->cliente();
        tela = std::make_unique<TF_Faturamento>();
        F_Faturamento = tela.get();
        tela->Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), kEmpresa);
        tela->combo_empresas->setCurrentIndex(tela->Q_Empresa->recNo() - 1);
        tela->cbPendentes->setChecked(false);
        tela->cbAptosFaturar->setChecked(true);
        tela->combo_empresasCloseUp(tela->combo_empresas);
    }

    // A sealed load list of `pedidos` approved orders of itens items each, ticked on the screen.
    double romaneio(int pedidos, int itens)
    {
        const double r = dados->romaneio(kEmpresa, QDateTime(QDate(2026, 3, 11), QTime(8, 0)),
                                         {{"situacao", "A"}, {"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"},
                                          {"numero_lacre", "L-1"}});
        for (int i = 0; i < pedidos; ++i) {
            const double pedido = dados->pedidoContado(kEmpresa, r, {{"situacao", "A"},
                                                                     {"sequencial_categoria_pedido", categoria},
                                                                     {"codigo_cliente", cliente}});
            db::Params p;
            p.add(QStringLiteral("n")).setAsInteger(itens);
            p.add(QStringLiteral("p")).setAsFloat(pedido);
            // The test data is written as the tests write it, by the data role.
            test::asData(session, [&] {
                session.exec(QStringLiteral("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, "
                                            "sequencial_pedido, quantidade_faturar, valor_unitario) "
                                            "SELECT :p::numeric * 100 + g, :p::numeric, 2, 10 "
                                            "FROM generate_series(1, :n::integer - 1) g"),
                             p);
                session.exec(QStringLiteral("UPDATE korva_ven.item_pedido SET quantidade_faturar = 2, "
                                            "valor_unitario = 10 WHERE sequencial_pedido = :p"),
                             p);
            });
        }
        // The statistics a working database has (by its owner): the template's are of empty tables, whose
        // plans walk them whole.
        bench::executa(database->connectOwner().get(), QStringLiteral("ANALYZE"));
        tela->B_LocalizaClick(tela->B_Localiza);
        tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r);
        tela->Q_Romaneio->edit();
        tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
        tela->Q_Romaneio->post();
        return r;
    }

    // The run as "&Faturar" starts it; answers the statements sent.
    quint64 fatura(double r, int pedidos)
    {
        const quint64 antes = session.statementsSent();
        bool ok = true;
        ui::setExceptionHandler([&](std::exception_ptr e) {
            std::fprintf(stderr, "run failed: %s\n", qPrintable(ui::exceptionText(e)));
            ok = false;
        });
        ui::guard([&] { tela->b_faturarClick(tela->b_faturar); });
        const quint64 enviados = session.statementsSent() - antes;
        const db::Result n = session.exec(
            QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1").arg(r, 0, 'f', 0));
        if (!ok || n.text(0, 0).toInt() != pedidos) {
            std::fprintf(stderr, "the run did not invoice every order\n");
            std::exit(2);
        }
        return enviados;
    }
};

// With track_functions = 'all' on the server: the routines that took longest
// over the runs, by their own time.
void imprimeRotinas(db::Session& session)
{
    if (session.exec(QStringLiteral("SELECT current_setting('track_functions')")).text(0, 0) != QLatin1String("all"))
        return;
    const db::Result r = session.exec(QStringLiteral(
        "SELECT schemaname || '.' || funcname, calls, round(self_time::numeric), round(total_time::numeric)"
        " FROM pg_stat_user_functions ORDER BY self_time DESC LIMIT 20"));
    std::printf("\nroutines by their own time (ms) over the runs: calls, own, total\n");
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%-60s %9s %9s %9s\n", qPrintable(r.text(i, 0)), qPrintable(r.text(i, 1)), qPrintable(r.text(i, 2)),
                    qPrintable(r.text(i, 3)));
}

// Made after the application and gone before it (the screen needs it).
std::unique_ptr<Base> s_base;

Base& base()
{
    if (!s_base)
        s_base = std::make_unique<Base>();
    return *s_base;
}

// By orders and items an order.
using Tamanho = std::pair<int, int>;
std::map<Tamanho, quint64> s_comandos;
std::map<Tamanho, double> s_melhor; // ms

void BM_Faturamento(benchmark::State& state)
{
    const Tamanho t{int(state.range(0)), int(state.range(1))};
    for (auto _ : state) {
        state.PauseTiming();
        const double r = base().romaneio(t.first, t.second);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        s_comandos[t] = base().fatura(r, t.first);
        const double ms = double(relogio.nsecsElapsed()) / 1e6;
        if (!s_melhor.count(t) || ms < s_melhor[t])
            s_melhor[t] = ms;
    }
    state.counters["statements"] = double(s_comandos[t]);
}

BENCHMARK(BM_Faturamento)
    ->ArgNames({"orders", "items"})
    ->Args({kPoucos, 10})
    ->Args({kPoucos, 1})
    ->Args({kPoucos, 20})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::conforme);
// The day's run: once each, some 10 s of data a run; not in the smoke run.
void registraDia()
{
    if (bench::fumaca())
        return;
    benchmark::RegisterBenchmark("BM_Faturamento", BM_Faturamento)
        ->ArgNames({"orders", "items"})
        ->Args({kDia, 1})
        ->Args({kDia, 20})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Whether every run of `pedidos` orders sent as many statements; prints them.
bool comandosIguais(int pedidos)
{
    quint64 primeiro = 0;
    bool igual = true, algum = false;
    for (const auto& [t, n] : s_comandos) {
        if (t.first != pedidos)
            continue;
        if (!algum)
            primeiro = n;
        algum = true;
        igual = igual && n == primeiro;
    }
    std::printf("statements independent of the items per order at %d orders: %s\n", pedidos,
                !algum ? "not measured" : igual ? "ok" : "MISSED");
    return algum && igual;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Respostas respostas;
    ui::Dialogs::setInstance(&respostas);
    registraDia();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    base();
    bench::BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    imprimeRotinas(base().session);
    s_base.reset();
    ui::Dialogs::setInstance(nullptr);
    for (const auto& [t, n] : s_comandos) {
        const double ms = s_melhor[t];
        std::printf("%d orders of %d items: best %.1f ms, %.2f ms an order, %.3f ms an item, %llu statements\n",
                    t.first, t.second, ms, ms / t.first, ms / (t.first * t.second), static_cast<unsigned long long>(n));
    }
    int falhas = 0;
    for (int pedidos : {kPoucos, kDia})
        falhas += comandosIguais(pedidos) ? 0 : 1;
    if (bench::fumaca())
        return bench::situacao(falhas);
    const Tamanho dia{kDia, 20}, poucos{kPoucos, 20};
    if (!s_melhor.count(dia) || !s_melhor.count(poucos)) {
        std::printf("the runs of 20 items an order were not measured\n");
        return 1;
    }
    const double ms = s_melhor[dia];
    const bool noPrazo = ms < kMetaDiaMs;
    std::printf("the day's run, %d orders of 20 items: %.0f ms (goal < %.0f ms) %s\n", kDia, ms, kMetaDiaMs,
                noPrazo ? "ok" : "MISSED");
    const double itemDia = ms / (kDia * 20), itemPoucos = s_melhor[poucos] / (kPoucos * 20);
    const bool linear = itemDia <= itemPoucos * kMetaLinear;
    std::printf("an item at %d against %d orders of 20 items: %.3f ms / %.3f ms = %.2fx (goal <= %.1fx) %s\n", kDia,
                kPoucos, itemDia, itemPoucos, itemDia / itemPoucos, kMetaLinear, linear ? "ok" : "MISSED");
    falhas += (noPrazo ? 0 : 1) + (linear ? 0 : 1);
    return falhas ? 1 : 0;
}

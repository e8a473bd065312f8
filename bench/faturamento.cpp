// The invoicing run from the screen on a load list of 50 orders, not
// exported, without the customers' tax-status consultation: prints the time
// and the statements the screen sent to the server. Those must not follow
// the items: the same run with 1 and with 20 items an order must send as
// many statements as with 10; non-zero when they differ.
#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include "BestOf.h"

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
constexpr int kPedidos = 50;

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

    // A sealed load list of kPedidos approved orders of itens items each, ticked on the screen.
    double romaneio(int itens)
    {
        const double r = dados->romaneio(kEmpresa, QDateTime(QDate(2026, 3, 11), QTime(8, 0)),
                                         {{"situacao", "A"}, {"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"},
                                          {"numero_lacre", "L-1"}});
        for (int i = 0; i < kPedidos; ++i) {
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
        tela->B_LocalizaClick(tela->B_Localiza);
        tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r);
        tela->Q_Romaneio->edit();
        tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
        tela->Q_Romaneio->post();
        return r;
    }

    // The run as "&Faturar" starts it; answers the statements sent.
    quint64 fatura(double r)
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
        if (!ok || n.text(0, 0).toInt() != kPedidos) {
            std::fprintf(stderr, "the run did not invoice every order\n");
            std::exit(2);
        }
        return enviados;
    }
};

// Made after the application and gone before it (the screen needs it).
std::unique_ptr<Base> s_base;

Base& base()
{
    if (!s_base)
        s_base = std::make_unique<Base>();
    return *s_base;
}

std::map<int, quint64> s_comandos;
std::map<int, double> s_melhor; // ms

void BM_Faturamento50Pedidos(benchmark::State& state)
{
    const int itens = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const double r = base().romaneio(itens);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        s_comandos[itens] = base().fatura(r);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (!s_melhor.count(itens) || ms < s_melhor[itens])
            s_melhor[itens] = ms;
    }
    state.counters["statements"] = double(s_comandos[itens]);
}

BENCHMARK(BM_Faturamento50Pedidos)->Arg(10)->Arg(1)->Arg(20)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Respostas respostas;
    ui::Dialogs::setInstance(&respostas);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    base();
    bench::BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    s_base.reset();
    ui::Dialogs::setInstance(nullptr);
    if (s_comandos.count(10) == 0) {
        std::printf("the run of 50 orders of 10 items was not measured\n");
        return 1;
    }
    const quint64 dez = s_comandos[10];
    bool igual = true;
    for (const auto& [itens, n] : s_comandos) {
        std::printf("50 orders of %d items: best %.1f ms, %llu statements\n", itens, s_melhor[itens],
                    static_cast<unsigned long long>(n));
        igual = igual && n == dez;
    }
    std::printf("statements independent of the items per order: %s\n", igual ? "ok" : "MISSED");
    return igual ? 0 : 1;
}

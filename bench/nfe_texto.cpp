// Writing the NF-e text file of 1,000 outbound invoices, in five calls of 200
// (the most one call takes), once with invoices of one item and once with
// invoices of 100. The statements sent per invoice must not grow with the
// items: prints them and the time of each size; non-zero when they differ.
#include "core/Excecao.h"
#include "db/Session.h"
#include "edoc/U_NFe.h"
#include "support/TestDatabase.h"
#include "ui/Dialogs.h"

#include "BestOf.h"
#include "Plano.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// Loads a single test database with two sets of 1,000 invoices and writes each set through TF_NFe
// in batches, counting the statements the session sends. base() holds the database and session
// both benchmarks share; escreve makes that session and a silent dialog handler the process-wide
// defaults, runs the batches and leaves its count in g_comandos. main compares the two counts once
// the benchmarks have run, so the verdict rests on statements and the times are just printed.
constexpr int kNotas = 1000;
// Has to divide kNotas exactly: the number of calls is the integer quotient, 1000 / 200 = 5, and a
// remainder would go unwritten while still being counted in the average.
constexpr int kPorChamada = 200;

// Every message answered with its first button; no screen is shown.
class DialogosMudos : public ui::Dialogs {
public:
    int message(const QString&, ui::MsgType, int, const QString&, int) override { return ui::Ok; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString directory(const QString&, const QString&) override { return {}; }
    bool printSetup(const QString&, int&) override { return false; }
    // Returns at once without running the widget, so a modal window cannot hold up an unattended
    // run.
    int showModal(QWidget*) override { return 0; }
};

// Invoices 1 to 1,000 of one item, 1,001 to 2,000 of 100; each with two titles.
struct Base {
    // Members are destroyed in reverse order, so the session goes before the connection it is
    // attached to, and the connection before its database. Keep this order.
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;
    QTemporaryDir pasta;

    Base() : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        // %1 is the output folder and %2 is kNotas. The space in "g % 100" matters: without it,
        // arg() would take the text for a placeholder. Item keys are n * 100 + i with i up to 100,
        // so invoice 1001 takes 100101 to 100200 and invoice 1002 starts at 100201, with no
        // overlap. ANALYZE comes last so that the planner knows the loaded sizes.
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cep, ramo_atividade)
            VALUES (1, 'Frigorífico', '11.222.333/0001-81', 'MS', '79002000', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa, tipo_emissor, identificacao_ambiente_nfe, pasta_destino_nfe)
            VALUES (1, 2, 2, '%1');
            INSERT INTO korva.config_korva (controla_formulario) VALUES (0);
            INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
            VALUES (1, 'CAMPO GRANDE', 'MS', '5002704');
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79002000', 1);
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, uf, cep)
            SELECT g, 'Cliente ' || g, '12345678000195', 'J', 'MS', '79002000' FROM generate_series(1, 100) g;
            INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc)
            VALUES (1, 'Transportes', '98765432000198');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (1, 1, 'ABC1234');
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento)
            VALUES (1, '1001', 'Traseiro');
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio)
            SELECT g, 1, g, 1 FROM generate_series(1, 2 * %2) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido,
                                              sequencial_romaneio, nota_saida, serie, codigo_cliente,
                                              sequencial_transportadora, data_emissao, total_produtos, valor_total)
            SELECT g, 1, g, 1, g, '1', 1 + g % 100, 1, TIMESTAMP '2026-12-16 08:00:00', 100, 100
              FROM generate_series(1, 2 * %2) g;
            INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                                      sequencial_produto, quantidade, peso_liquido, valor_unitario,
                                                      tipo_unidade_medida, codigo_unidade_medida,
                                                      situacao_tributaria_icms, situacao_tributaria_pis,
                                                      situacao_tributaria_cofins)
            SELECT n * 100 + i, n, 1, 1, 10, 10, 'P', 'KG', '000', '01', '01'
              FROM generate_series(1, 2 * %2) n
              JOIN LATERAL generate_series(1, CASE WHEN n <= %2 THEN 1 ELSE 100 END) i ON TRUE;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento)
            SELECT n * 10 + t, n || '/' || t, 50, TIMESTAMP '2027-01-16 00:00:00'
              FROM generate_series(1, 2 * %2) n JOIN LATERAL generate_series(1, 2) t ON TRUE;
            INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,
                                                                 sequencial_titulo_receber, sequencial_nota_saida)
            SELECT n * 10 + t, n * 10 + t, n FROM generate_series(1, 2 * %2) n JOIN LATERAL generate_series(1, 2) t ON TRUE;
            ANALYZE;
        )sql")
                                 .arg(pasta.path())
                                 .arg(kNotas));
        conn = database->connect();
        session.attach(conn.get());
        // Runs on the connection the session uses, not the owner's, and picks the company that the
        // loaded invoices carry.
        bench::executa(conn.get(), QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
    }
};

Base& base()
{
    // Built on the first call and shared from then on, so both benchmarks read the same rows over
    // the same session.
    static Base b;
    return b;
}

// Statements per invoice: slot 0 for one item, slot 1 for 100. A slot still at zero means its
// benchmark measured nothing, which main counts as a miss.
double g_comandos[2] = {0, 0};

void escreve(benchmark::State& state, int primeira, int indice)
{
    // Fetched ahead of the timed loop, so loading the database stays out of the measurement even
    // if this is the first use.
    Base& b = base();
    db::Session::setDefaultSession(&b.session);
    DialogosMudos dialogos;
    ui::Dialogs::setInstance(&dialogos);
    for (auto _ : state) {
        // The session's counter keeps running, so the cost of one pass is the difference between
        // two readings.
        const quint64 antes = b.session.statementsSent();
        for (int chamada = 0; chamada < kNotas / kPorChamada; ++chamada) {
            TNronf nronf;
            // The list is filled from index 1. With primeira = 1001 and chamada = 2, it holds
            // invoices 1401 (i = 1) to 1600 (i = 200).
            for (int i = 1; i <= kPorChamada; ++i)
                nronf[i] = primeira + chamada * kPorChamada + i - 1;
            // A new object for each call, so its construction is part of both the time and the
            // statement count.
            TF_NFe janela;
            try {
                janela.gerarNFe(nronf, kPorChamada, QStringLiteral("F"), -1, 1);
            } catch (const Exception& e) {
                state.SkipWithError(e.Message().toStdString().c_str());
                break;
            }
        }
        // Averaged over the whole set: 3,000 statements would give 3.00. Each repetition
        // overwrites the value, so the last one is what main sees.
        g_comandos[indice] = double(b.session.statementsSent() - antes) / kNotas;
    }
    // dialogos is a local, so the global pointer to it must be cleared before this function
    // returns.
    ui::Dialogs::setInstance(nullptr);
    db::Session::setDefaultSession(nullptr);
}

void BM_NFeTexto_1item(benchmark::State& state) { escreve(state, 1, 0); }
// The 100-item invoices start right after the first kNotas, at 1001.
void BM_NFeTexto_100itens(benchmark::State& state) { escreve(state, kNotas + 1, 1); }

// One iteration already writes all 1,000 invoices, so the count is fixed at one and the pass is
// repeated twice. Real time is used because it includes the wait for the database server.
BENCHMARK(BM_NFeTexto_1item)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->Apply(bench::conforme);
BENCHMARK(BM_NFeTexto_100itens)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BestOf collector;
    if (!bench::correIntercalado(argc, argv, collector, [] { base(); }))
        return 1;

    const double a = collector.melhor("BM_NFeTexto_1item"), b = collector.melhor("BM_NFeTexto_100itens");
    if (a < 0 || b < 0)
        return 1;
    // Exact comparison of doubles holds here because both are whole counts divided by the same
    // 1,000. A single extra statement per item would already put them 99 apart.
    const bool met = g_comandos[0] == g_comandos[1] && g_comandos[0] > 0;
    std::printf("\nstatements sent per invoice, 1 item: %.2f, 100 items: %.2f (goal: the same) %s\n", g_comandos[0],
                g_comandos[1], met ? "ok" : "MISSED");
    std::printf("1,000 invoices in five calls of 200: %.0f ms with 1 item, %.0f ms with 100 items\n", a, b);
    return bench::situacao(met ? 0 : 1);
}

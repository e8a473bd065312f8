// Printing 1,000 invoices of 10 items on the Quenvar continuous form, one
// set-up confirmed per invoice, the pages going to a recording sink: with the
// session's prepared statements and without them, side by side. Also one
// print of 1-item and one of 100-item invoices: the statements an invoice
// sends must not grow with its items. Prints the statements per invoice and
// the ratio of both times against its goal (prepared at most 0.3 times, or at
// most 8 statements an invoice); non-zero when a goal is missed.
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "print/SetupDialog.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"
#include "ui/Dialogs.h"

#include "BestOf.h"
#include "Plano.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// The key ranges must stay apart, since all copies live in the same tables: 1001 to 2000, 3001 to
// 3020 and 4001 to 4020. Orders are numbered 300 below their invoices, so these give 701 to 1700,
// 2701 to 2720 and 3701 to 3720, clear of the model order 600.
constexpr int kNotas = 1000;
constexpr double kEmpresa = 7;
constexpr double kRomaneio = 100;
// Invoice keys: 1,000 of 10 items from 1001, 20 of 1 item from 3001, 20 of
// 100 items from 4001.
constexpr int kDez = 1001, kUm = 3001, kCem = 4001, kPoucas = 20;

// The set-up of every invoice confirmed, without its preview; nothing shown.
class SetupConfirmado : public ui::Dialogs {
public:
    int message(const QString&, ui::MsgType, int, const QString&, int) override { return ui::Ok; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString directory(const QString&, const QString&) override { return {}; }
    bool printSetup(const QString&, int&) override { return true; }
    // Only the print set-up may open here. Any other window means the print left the expected
    // path, so the process ends with status 2 instead of timing something else.
    int showModal(QWidget* w) override
    {
        if (qobject_cast<print::SetupDialog*>(w))
            return QDialog::Accepted;
        std::fprintf(stderr, "unexpected window %s\n", qPrintable(w->objectName()));
        std::exit(2);
    }
};

// Members are destroyed in reverse order, so the declaration order matters: the screen goes before
// the sink and the session it works with, the session before the connection it was attached to by
// raw pointer, and the database last.
struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    test::ConnPtr owner;
    db::Session session;
    print::RecordingSink sink;
    std::unique_ptr<TF_Nota_Faturada> lista;

    // Builds everything in dependency order: company and parameters, then the session's company,
    // the products and load list, the model invoice and its copies, and at last the screen, whose
    // queries are opened on those rows.
    Base() : database(std::make_unique<test::TestDatabase>())
    {
        owner = database->connectOwner();
        conn = database->connect();
        session.attach(conn.get());
        db::Session::setDefaultSession(&session);
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario, tabela_pauta) VALUES (1, 0, 5);
            INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif, uf, id_pais)
            VALUES (7, 'QUENVAR ALIMENTOS LTDA', 'FRIG', '1234', 'SP', 1);
            INSERT INTO korva_ven.parametros (codigo_empresa, imprime_frete_nota, percentual_base) VALUES (7, 1, 0);
            INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (7, 699);
        )sql"));
        // The session's company once it exists (the user's rows come with it).
        bench::executa(conn.get(), QStringLiteral("SELECT korva.pkg_korva__set_empresa(7)"));
        test::asData(session, [&] {
            session.exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) "
                                        "VALUES (upper(session_user), 1, 'FATURISTA'), "
                                        "('MOTORISTA', 900, 'JOAO DAS NEVES MOTORISTA')"));
        });
        test::CadastraProdutosELista(session, kEmpresa, kRomaneio, 5, 100);
        // One invoice as the layout tests make it, then its copies.
        test::NotaLayout n;
        // copia has the numbers that follow from this key written into its SQL: invoice 900, order
        // 600, and item and title keys counted from 90000. Changing it here means changing them
        // there.
        n.chave = 900;
        n.numero = 900;
        // The model needs as many items as the largest copy, because copia only takes a part of
        // them and never adds any.
        n.itens = 100;
        // Matches the title range 90001 to 90003 that copia selects.
        n.titulos = 3;
        n.empresa = kEmpresa;
        n.romaneio = kRomaneio;
        n.marca = QStringLiteral("QV");
        n.maisCampos = {{"aliquota_frete", 12}};
        n.fatorTitulo = 100;
        test::CadastraNotaLayout(session, n);
        copia(kDez, kNotas, 10);
        copia(kUm, kPoucas, 1);
        copia(kCem, kPoucas, 100);
        // Fresh statistics after the bulk copies, so the planner works with the real table sizes.
        bench::executa(owner.get(), QStringLiteral("ANALYZE"));

        // The recording sink must be in place before anything prints; main takes it out again.
        print::JobSink::setInstance(&sink);
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        lista->controla_formulario = 0;
        abre(*lista->Q_Parametros, "codigo_empresa", kEmpresa);
        abre(*lista->Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", kRomaneio);
        abre(*lista->Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", kRomaneio);
    }

    // count copies of invoice 900 from key primeira on, each with its first
    // itens items, its order, tax line and titles.
    void copia(int primeira, int count, int itens)
    {
        // jsonb_populate_record starts from the model row and replaces just the named columns, so
        // all others are carried over as they are. Child keys are g * 100 plus the model's offset
        // from 90000: item 90004 becomes 100104 for invoice 1001. That leaves room for offsets 0
        // to 99, so more than 100 items an invoice would run into the next one's keys.
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_ven.pedido SELECT (p).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object('sequencial_pedido', g - 300, 'numero_pedido', 9000 + g))
                     p
                FROM korva_ven.pedido o, generate_series(%1, %1 + %2 - 1) g WHERE o.sequencial_pedido = 600) x;
            INSERT INTO korva_mat.nota_saida SELECT (n).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object('sequencial_nota_saida', g, 'sequencial_pedido', g - 300,
                                                                 'nota_saida', g)) n
                FROM korva_mat.nota_saida o, generate_series(%1, %1 + %2 - 1) g WHERE o.sequencial_nota_saida = 900) x;
            INSERT INTO korva_fis.tributacao_saida SELECT (t).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object('id_tributacao_saida', g, 'sequencial_nota_saida', g)) t
                FROM korva_fis.tributacao_saida o, generate_series(%1, %1 + %2 - 1) g
               WHERE o.sequencial_nota_saida = 900) x;
            INSERT INTO korva_mat.item_saida_produto SELECT (i).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object(
                       'sequencial_item_saida_produto', g * 100 + o.sequencial_item_saida_produto - 90000,
                       'sequencial_nota_saida', g)) i
                FROM korva_mat.item_saida_produto o, generate_series(%1, %1 + %2 - 1) g
               WHERE o.sequencial_nota_saida = 900 AND o.sequencial_item_saida_produto < 90000 + %3) x;
            INSERT INTO korva_fin.titulo_receber SELECT (t).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object(
                       'sequencial_titulo_receber', g * 100 + o.sequencial_titulo_receber - 90000,
                       'numero_titulo', concat(g - 300, '-', o.sequencial_titulo_receber - 90000))) t
                FROM korva_fin.titulo_receber o, generate_series(%1, %1 + %2 - 1) g
               WHERE o.sequencial_titulo_receber BETWEEN 90001 AND 90003) x;
            INSERT INTO korva_fin.relacionamento_titulo_receber SELECT (r).* FROM (
              SELECT jsonb_populate_record(o, jsonb_build_object(
                       'id_relacionamento_titulo_receber', g * 100 + o.id_relacionamento_titulo_receber - 90000,
                       'sequencial_titulo_receber', g * 100 + o.sequencial_titulo_receber - 90000,
                       'sequencial_pedido', g - 300, 'sequencial_nota_saida', g)) r
                FROM korva_fin.relacionamento_titulo_receber o, generate_series(%1, %1 + %2 - 1) g
               WHERE o.sequencial_nota_saida = 900) x;
        )sql")
                                 .arg(primeira)
                                 .arg(count)
                                 .arg(itens));
    }

    // Closes before binding, so that opening runs the query with the new value.
    static void abre(db::Query& q, const char* parametro, double valor)
    {
        q.close();
        q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
        q.open();
    }

    // The invoices primeira .. primeira + count - 1 chosen and printed; back
    // to unprinted afterwards, so every repetition prints the same.
    quint64 imprime(int primeira, int count)
    {
        // The selection under key 0 is replaced as a whole; rows left from an earlier run would be
        // chosen along with the new ones. For 20 invoices from 3001 it becomes 3001 to 3020.
        bench::executa(conn.get(), QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 0"));
        bench::executa(conn.get(), QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) "
                                                  "SELECT 0, g FROM generate_series(%1, %2) g")
                                       .arg(primeira)
                                       .arg(primeira + count - 1));
        abre(*lista->Q_Nota_Fiscal, "romaneio", kRomaneio);
        sink.jobs.clear();
        // Read after the list is opened, so that only the print's own statements enter the
        // difference.
        const quint64 antes = session.statementsSent();
        // The call takes the address of a pointer to the base type, so the screen's pointer is
        // first converted into a variable of that type.
        TRepasseImpressao* repasse = lista.get();
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(QStringLiteral("ex_impressao_nota_saida_quenvar_continuo"),
                                                       FalhasImpressao::NotaSaida, &repasse);
        const quint64 enviados = session.statementsSent() - antes;
        // Runs after the count is taken, so it does not add to the statements, but it is still
        // within the timed loop, for both variants alike. The number returns to the invoice's key,
        // the value copia gave it.
        bench::executa(owner.get(),
                       QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', nota_saida = "
                                      "sequencial_nota_saida WHERE sequencial_nota_saida BETWEEN %1 AND %2")
                           .arg(primeira)
                           .arg(primeira + count - 1));
        return enviados;
    }
};

// Built on the first call rather than at program start, because it creates a screen, which needs
// the QApplication. All benchmarks share this one base.
Base& base()
{
    static Base b;
    return b;
}

// The last run of each benchmark leaves its value here; a zero tells main that the benchmark did
// not run.
double g_porNota[3] = {0, 0, 0}; // 10 items, 1 item, 100 items

// Shared body of the four benchmarks. A negative indice means that the statement count is not
// kept. For example, 8,000 statements over 1,000 invoices are stored as 8.00.
void imprime(benchmark::State& state, int primeira, int count, bool preparando, int indice)
{
    Base& b = base();
    SetupConfirmado dialogos;
    ui::Dialogs::setInstance(&dialogos);
    b.session.setPreparing(preparando);
    for (auto _ : state) {
        const quint64 enviados = b.imprime(primeira, count);
        if (b.sink.jobs.empty())
            state.SkipWithError("nothing printed");
        if (indice >= 0)
            g_porNota[indice] = double(enviados) / count;
    }
    // The base outlives this benchmark, so preparing is switched back on for the next one. The
    // dialogs object is local, and its global pointer must be cleared before it goes out of scope.
    b.session.setPreparing(true);
    ui::Dialogs::setInstance(nullptr);
}

void BM_Continuo1000_Preparado(benchmark::State& state) { imprime(state, kDez, kNotas, true, 0); }
// Only its time is compared, so no statement count is recorded.
void BM_Continuo1000_SemPreparo(benchmark::State& state) { imprime(state, kDez, kNotas, false, -1); }
void BM_Continuo_1item(benchmark::State& state) { imprime(state, kUm, kPoucas, true, 1); }
void BM_Continuo_100itens(benchmark::State& state) { imprime(state, kCem, kPoucas, true, 2); }

// Wall-clock time, because the database server works in another process and this one's CPU time
// would leave that out. One iteration prints all 1,000 invoices, and the repetitions give the
// collector several times to pick the best from.
BENCHMARK(BM_Continuo1000_Preparado)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Apply(bench::conforme);
BENCHMARK(BM_Continuo1000_SemPreparo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Apply(bench::conforme);
// One repetition is enough here and below: main reads just the statement counts of these two, not
// their times.
BENCHMARK(BM_Continuo_1item)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Apply(bench::conforme);
BENCHMARK(BM_Continuo_100itens)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(1)
    ->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BestOf collector;
    // The base is handed over as a set-up step, so its long construction is not left to the first
    // benchmark to trigger.
    if (!bench::correIntercalado(argc, argv, collector, [] { base(); }))
        return 1;
    // Its screen goes while the application still exists.
    base().lista.reset();
    // The sink belongs to the static base, which is destroyed after main returns; the global
    // pointer is dropped before that.
    print::JobSink::setInstance(nullptr);

    const double preparado = collector.melhor("BM_Continuo1000_Preparado");
    const double semPreparo = collector.melhor("BM_Continuo1000_SemPreparo");
    // A missing time or count, as when a benchmark was left out of the run, ends in failure before
    // any ratio is formed.
    if (preparado < 0 || semPreparo < 0 || g_porNota[1] <= 0 || g_porNota[2] <= 0)
        return 1;
    // Exact comparison works because both counts are divided by the same 20 invoices: equal totals
    // give equal quotients, and a single extra statement in the run (0.05 an invoice) already
    // misses the goal.
    const bool iguais = g_porNota[1] == g_porNota[2];
    const double razao = preparado / semPreparo;
    // Either condition is enough: 250 ms against 1,000 ms passes at 0.25, and a ratio of 0.45
    // still passes if an invoice takes 8 statements or fewer.
    const bool rapido = razao <= 0.3 || g_porNota[0] <= 8;
    std::printf("\nstatements per invoice: %.2f at 1 item, %.2f at 100 items (goal: the same) %s\n", g_porNota[1],
                g_porNota[2], iguais ? "ok" : "MISSED");
    std::printf("1,000 invoices of 10 items: %.0f ms prepared, %.0f ms not prepared: %.2fx, %.2f statements an "
                "invoice (goal <= 0.3x or <= 8 statements) %s\n",
                preparado, semPreparo, razao, g_porNota[0], rapido ? "ok" : "MISSED");
    return bench::situacao(iguais && rapido ? 0 : 1);
}

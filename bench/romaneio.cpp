// The invoicing screen's search of load lists: the same week of about 400
// load lists in a database of 20,000 orders and in one of 200,000, each run
// as the module runs it (the session's statement cache) and with nothing
// prepared. The cost must follow the rows of the period, not the size of the
// tables, and the plan must fit the base it runs on: prints the four side by
// side, the ratio against its goal (<= 1.5x), the smaller base against the
// larger (no slower) and each of the module's runs against 60 ms, and the
// plans; non-zero when any is missed.
#include "billing/faturamento/FaturamentoSql.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kRomaneiosSemana = 400;
const QDateTime kInicio(QDate(2026, 3, 2), QTime(0, 0, 0));
const QDateTime kFim(QDate(2026, 3, 8), QTime(23, 59, 59));

// A database whose week holds the same 400 load lists (two orders each, half
// of them invoiced), and whose other orders lie on load lists of other years.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(carga(pedidos)) {}

    static QString carga(int pedidos)
    {
        const int semana = 2 * kRomaneiosSemana;
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_fin.especie_cobranca VALUES (1, 'Boleto', 'CO');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa, numero_lacre)
            SELECT g, 1, TIMESTAMP '2026-03-02 06:00:00' + (g % 7) * INTERVAL '1 day' + (g % 12) * INTERVAL '1 hour', 'A',
                   CASE WHEN g % 3 = 0 THEN 'ABC1D23' END, CASE WHEN g % 3 = 0 THEN 'MS' END, CASE WHEN g % 3 = 0 THEN 'L' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
            SELECT 100000 + g, 1, TIMESTAMP '2021-01-01 06:00:00' + (g % 1820) * INTERVAL '1 day', 'A'
              FROM generate_series(1, (%2 - %3) / 2) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao, id_especie_cobranca)
            SELECT g, 1, g, CASE WHEN g <= %3 THEN (g + 1) / 2 ELSE 100000 + (g - %3 + 1) / 2 END,
                   CASE WHEN g % 2 = 0 THEN 'F' ELSE 'A' END, 1
              FROM generate_series(1, %2) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_faturar)
            SELECT g, g, 1 FROM generate_series(1, %2) g;
            INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao)
            SELECT g, 'A', 1 FROM generate_series(2, %2, 2) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                              sequencial_romaneio, origem, situacao, data_saida)
            SELECT p.sequencial_pedido, p.sequencial_pedido, 1, p.sequencial_pedido, p.sequencial_romaneio, 'A', 'I',
                   date_trunc('day', r.data)
              FROM korva_ven.pedido p JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
             WHERE p.situacao = 'F';
            ANALYZE;
        )sql")
            .arg(kRomaneiosSemana)
            .arg(pedidos)
            .arg(semana);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(faturamento_sql::romaneio());
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(kInicio);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(kFim);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        for (const char* f : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"})
            q.paramByName(QString::fromLatin1(f)).setAsInteger(1);
    }
};

// The week's search on base b, as the module runs it or unprepared.
void busca(benchmark::State& state, Base& b, bool preparando)
{
    b.session.setPreparing(preparando);
    db::Query q;
    b.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != kRomaneiosSemana)
            state.SkipWithError("the week's load lists were not all listed");
        q.close();
    }
    b.session.setPreparing(true);
}

constexpr double kMetaMs = 60;

} // namespace

int main(int argc, char** argv)
{
    using B20 = Base;
    struct Lado {
        const char* nome;
        Base& (*base)();
        bool preparando;
    };
    const Lado lados[] = {{"BM_Romaneio20k", &bench::base<B20, 20000>, true},
                          {"BM_Romaneio200k", &bench::base<B20, 200000>, true},
                          {"BM_Romaneio20kSemPreparo", &bench::base<B20, 20000>, false},
                          {"BM_Romaneio200kSemPreparo", &bench::base<B20, 200000>, false}};
    for (const Lado& l : lados)
        benchmark::RegisterBenchmark(l.nome, [l](benchmark::State& s) { busca(s, l.base(), l.preparando); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(7)
            ->Apply(bench::conforme);
    bench::BestOf c;
    if (!bench::correIntercalado(argc, argv, c, [] {
            bench::base<B20, 20000>();
            bench::base<B20, 200000>();
        }, "200k"))
        return 1;
    if (bench::fumaca())
        return 0; // the larger database's figures are not made

    std::printf("\nPlan with 20,000 orders:\n");
    bench::planosDe<Base, &Base::bind>(bench::base<B20, 20000>());
    std::printf("\nPlan with 200,000 orders:\n");
    bench::planosDe<Base, &Base::bind>(bench::base<B20, 200000>());

    std::printf("\n%-28s %12s %12s\n", "best of 7 (ms)", "20,000", "200,000");
    std::printf("%-28s %12.1f %12.1f\n", "as the module runs it", c.melhor("BM_Romaneio20k"),
                c.melhor("BM_Romaneio200k"));
    std::printf("%-28s %12.1f %12.1f\n", "nothing prepared", c.melhor("BM_Romaneio20kSemPreparo"),
                c.melhor("BM_Romaneio200kSemPreparo"));
    int falhas = bench::proporcao(c, "BM_Romaneio200k", "BM_Romaneio20k",
                                  "the week's load lists, 200,000 against 20,000 orders", 1.5);
    // The same week on both: a plan made for the other size shows as the
    // smaller base being the slower one.
    falhas += bench::proporcao(c, "BM_Romaneio20k", "BM_Romaneio200k",
                               "the week's load lists, 20,000 against 200,000 orders", 1.0);
    for (const char* n : {"BM_Romaneio20k", "BM_Romaneio200k"}) {
        const double t = c.melhor(n);
        const bool met = t >= 0 && t < kMetaMs;
        std::printf("%s: %.1f ms (goal < %.0f ms) %s\n", n, t, kMetaMs, met ? "ok" : "MISSED");
        falhas += met ? 0 : 1;
    }
    return bench::situacao(falhas);
}

// The payable titles list with "Abertos" for one company: the same 1,000
// open titles of the company in a database of 20,000 titles and in one of
// 200,000 (the others settled or of other companies), every title with a
// visa, an approval, a payment and a payment modality. The cost must follow
// the titles listed, not the size of the tables: prints the ratio against
// its goal (<= 1.5x) and the plan; non-zero when missed.
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/U_Titulo_Pagar_Sql.h"
#include "support/TestDatabase.h"

#include "BestOf.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kAbertos = 1000;
const QDateTime kHoje(QDate(2026, 12, 16), QTime(0, 0));

void run(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (!ok) {
        std::fprintf(stderr, "%s\n", PQerrorMessage(c));
        std::exit(2);
    }
}

// Company 1's open titles fall due after today; every other title is settled
// or of companies 2 to 9.
struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    explicit Base(int titulos) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        run(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
            INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) SELECT g, 'Empresa ' || g FROM generate_series(1, 9) g;
            INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
            SELECT upper('%3'), g FROM generate_series(1, 9) g ON CONFLICT DO NOTHING;
            INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper('%3'), 1)
            ON CONFLICT (username) DO UPDATE SET visualizar_titulo_pagar = 1;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
            INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (1, upper('%3'));
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) SELECT g, 'Fornecedor ' || g FROM generate_series(1, 50) g;
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (1, '1001');
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                                sequencial_especie_titulo, numero_titulo, data_emissao,
                                                data_vencimento_original, data_vencimento, valor, valor_pago,
                                                codigo_indice, origem, data_baixa, usuario_criacao, situacao_aprovacao)
            SELECT g, CASE WHEN g <= %1 THEN 1 ELSE 2 + g % 8 END, CASE WHEN g <= %1 THEN 1 ELSE 2 + g % 8 END, 1 + g % 50,
                   1, 'T-' || g, TIMESTAMP '2026-11-01', TIMESTAMP '2026-12-20' + (g % 60) * INTERVAL '1 day',
                   TIMESTAMP '2026-12-20' + (g % 60) * INTERVAL '1 day', 100 + g % 900,
                   CASE WHEN g <= %1 OR g % 2 = 0 THEN 0 ELSE 100 + g % 900 END, 1, 'D',
                   CASE WHEN g > %1 AND g % 2 = 1 THEN TIMESTAMP '2026-12-01' END, upper('%3'), 'A'
              FROM generate_series(1, %2) g;
            -- Company 1's settled titles too.
            UPDATE korva_fin.titulo_pagar SET codigo_empresa = 1, codigo_empresa_local = 1
             WHERE sequencial_titulo_pagar > %1 AND data_baixa IS NOT NULL AND sequencial_titulo_pagar % 3 = 0;
            INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
            SELECT 2 * g + t, g, CASE t WHEN 0 THEN 'V' ELSE 'A' END, 'APROVADOR', TIMESTAMP '2026-11-02'
              FROM generate_series(1, %2) g CROSS JOIN generate_series(0, 1) t;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'DEB', 'D-' || g, TIMESTAMP '2026-12-01', -10 FROM generate_series(1, %2) g;
            INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                    data, valor_bruto, valor_liquido)
            SELECT g, g, g, TIMESTAMP '2026-12-01', 10, 10 FROM generate_series(1, %2) g;
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
                                                           modalidade_pagamento, descricao_modalidade, valor)
            SELECT g, g, '01', 'CRÉDITO EM CONTA', 90 FROM generate_series(1, %2) g;
            ANALYZE;
        )sql")
                                 .arg(kAbertos)
                                 .arg(titulos)
                                 .arg(test::testUser()));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(AtivaBlocoTexto(titulo_pagar::SqlTituloPagar(),
                                 {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-E"),
                                  QStringLiteral("CRITERIO-U2")},
                                 true));
        for (db::Param& p : q.params())
            p.clear();
        q.paramByName(QStringLiteral("HOJE")).setAsDateTime(kHoje);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("USUARIO")).setAsString(test::testUser().toUpper());
    }

    void explain()
    {
        db::Query q;
        bind(q);
        db::Params p;
        for (int i = 0; i < q.params().count(); ++i)
            p.add(q.params()[i].name()).setValue(q.params()[i].value());
        const db::Result r = session.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + q.sqlText(), p);
        for (int i = 0; i < r.rows(); ++i)
            std::printf("%s\n", qPrintable(r.text(i, 0)));
    }
};

Base& pequena()
{
    static Base b(20000);
    return b;
}

Base& grande()
{
    static Base b(200000);
    return b;
}

void abre(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != kAbertos)
            state.SkipWithError("the company's open titles were not all listed");
        q.close();
    }
}

void BM_TitulosPagar20k(benchmark::State& state) { abre(state, pequena()); }
void BM_TitulosPagar200k(benchmark::State& state) { abre(state, grande()); }

BENCHMARK(BM_TitulosPagar20k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_TitulosPagar200k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
    if (!bench::inicializaIntercalado(argc, argv))
        return 1;
    pequena();
    grande();
    bench::BestOf collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nPlan with 20,000 titles:\n");
    pequena().explain();
    std::printf("\nPlan with 200,000 titles:\n");
    grande().explain();
    const auto a = collector.best.find("BM_TitulosPagar200k"), b = collector.best.find("BM_TitulosPagar20k");
    if (a == collector.best.end() || b == collector.best.end())
        return 1;
    const double ratio = a->second / b->second;
    const bool met = ratio <= 1.5;
    std::printf("\nthe company's open titles, 200,000 against 20,000 titles: %.2fx (goal <= 1.5x) %s\n", ratio,
                met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

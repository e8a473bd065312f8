// Opening one payable title's payment instructions (Q_Titulo_Modalidade) in a
// database of 10,000 instruction rows and in one of 100,000 (three per title,
// with bank answers and payments through some of them). The cost must follow
// the title's rows, not the table: prints the ratio against its goal
// (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/modalidade/Modalidade.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kTitulo = 777;

struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    explicit Base(int linhas) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        const int titulos = linhas / 3;
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
            INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)
            VALUES (237, 'BRADESCO', 'CNAB 240', 1), (341, 'ITAÚ', 'CNAB 240', 1);
            INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
            SELECT g, 'Fornecedor ' || g, g FROM generate_series(1, 50) g;
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (1, '1001');
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                                sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                valor, codigo_indice, origem)
            SELECT g, 1, 1, 1 + g % 50, 1, 'T-' || g, TIMESTAMP '2026-11-01', TIMESTAMP '2026-12-20', 3000, 1, 'D'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
                                                           codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade)
            SELECT 3 * g + k, g, 1000, 237, '01', 'Crédito em Conta Corrente'
              FROM generate_series(1, %1) g CROSS JOIN generate_series(0, 2) k;
            INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,
                                                             data_envio, retorno, id_titulo_pagar_modalidade)
            SELECT g, g, TIMESTAMP '2026-12-01', CASE WHEN g % 2 = 0 THEN 'O' ELSE 'R' END, 3 * g
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'DEB', 'D-' || g, TIMESTAMP '2026-12-01', -1000 FROM generate_series(1, %1) g WHERE g % 2 = 0;
            INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                    data, valor_bruto, valor_liquido, id_titulo_pagar_modalidade)
            SELECT g, g, g, TIMESTAMP '2026-12-01', 1000, 1000, 3 * g FROM generate_series(1, %1) g WHERE g % 2 = 0;
            ANALYZE;
        )sql")
                                                  .arg(titulos));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(modalidade::SqlTituloModalidade());
        q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(kTitulo);
    }
};

Base& pequena()
{
    static Base b(10000);
    return b;
}

Base& grande()
{
    static Base b(100000);
    return b;
}

void abre(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != 3)
            state.SkipWithError("the title's three instructions were not all read");
        q.close();
    }
}

void BM_Modalidades10k(benchmark::State& state) { abre(state, pequena()); }
void BM_Modalidades100k(benchmark::State& state) { abre(state, grande()); }

BENCHMARK(BM_Modalidades10k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_Modalidades100k)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(7);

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
    for (Base* b : {&pequena(), &grande()}) {
        std::printf("\nPlan with %s instruction rows:\n", b == &pequena() ? "10,000" : "100,000");
        db::Query q;
        b->bind(q);
        bench::imprimePlano(b->session, q);
    }
    const auto a = collector.best.find("BM_Modalidades100k"), b = collector.best.find("BM_Modalidades10k");
    if (a == collector.best.end() || b == collector.best.end())
        return 1;
    const double ratio = a->second / b->second;
    const bool met = ratio <= 1.5;
    std::printf("\none title's instructions, 100,000 against 10,000 rows: %.2fx (goal <= 1.5x) %s\n", ratio,
                met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

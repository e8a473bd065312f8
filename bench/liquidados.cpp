// The settled records' tab: one month's settled list (direct settlements,
// bank movements, cheques and conversions, 1,000 of them in the month) in a
// database of 10,000 settlements and in one of 100,000, the rest in earlier
// months (the cost must follow the month's rows: goal <= 1.5x, plans
// printed). Non-zero when the goal is missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/liquidacao/U_Recebimento_Titulo_Liquidados.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kNoMes = 1000;

// Settlement g of n: in December 2026 for the last kNoMes, else spread over
// the days before; every tenth a bank movement of its own, every tenth plus
// one a cheque, every fiftieth plus two a conversion, the rest direct.
struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    explicit Base(int n) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper('%3'), 1) ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g;
            INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
              (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (3, 'Cheque', 'C', 1), (4, 'Conversão', 'V', 1);
            INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT t, upper('%3') FROM generate_series(1, 4) t;
            INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco');
            INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 1, '1');
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, codigo_empresa)
            VALUES (1, 1, '1', 1);
            CREATE TEMP TABLE dia AS
            SELECT g, CASE WHEN g > %2 - %1 THEN TIMESTAMP '2026-12-01' + (g % 28) * INTERVAL '1 day'
                           ELSE TIMESTAMP '2026-11-30' - ((%2 - %1 - g) / 20) * INTERVAL '1 day' END AS data
              FROM generate_series(1, %2) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                                  sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                  valor, valor_recebido, codigo_indice)
            SELECT g, 1, 1, 1 + g % 500, 1, 'T-' || g, data - INTERVAL '30 days', data, 100 + g % 900, 0, 1 FROM dia;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'CRE', 'D-' || g, data, 100 + g % 900 FROM dia WHERE g % 10 = 0;
            INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,
                                                      sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto,
                                                      valor_liquido, data)
            SELECT g, g, g, 1, 100 + g % 900, 100 + g % 900, data FROM dia WHERE g % 10 = 0;
            INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, numero_cheque, valor, data)
            SELECT g, 1, g::text, 100 + g % 900, data FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
                                                             codigo_tipo_baixa, valor_bruto, valor_liquido, data)
            SELECT g, g, 3, 100 + g % 900, 100 + g % 900, data FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)
            SELECT g, g FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
                                                      valor_bruto, valor_liquido, data)
            SELECT g, g, CASE WHEN g % 50 = 2 THEN 4 ELSE 2 END, 100 + g % 900, 100 + g % 900, data
              FROM dia WHERE g % 10 NOT IN (0, 1);
            INSERT INTO korva_fin.conversao_receber (sequencial_conversao, data, codigo_cliente)
            SELECT g, data, 1 + g % 500 FROM dia WHERE g % 50 = 2;
            INSERT INTO korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao,
                                                          sequencial_titulo_origem, id_recebimento_fatura, tipo_baixa)
            SELECT g, g, g, g, 4 FROM dia WHERE g % 50 = 2;
            ANALYZE;
        )sql")
                                          .arg(kNoMes)
                                          .arg(n)
                                          .arg(test::testUser()));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlTitulosLiquidados());
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
        q.paramByName(QStringLiteral("LOCAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setDataType(db::DataType::DateTime);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
        q.paramByName(QStringLiteral("DATA_FINAL")).setDataType(db::DataType::DateTime);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        q.paramByName(QStringLiteral("TIPO_BAIXA")).setAsFloat(0);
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
        if (q.recordCount() != kNoMes)
            state.SkipWithError("the month's settlements were not all listed");
        q.close();
    }
}

void BM_Liquidados10k(benchmark::State& state) { abre(state, pequena()); }
void BM_Liquidados100k(benchmark::State& state) { abre(state, grande()); }

BENCHMARK(BM_Liquidados10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_Liquidados100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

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

    for (auto [nome, base] : {std::pair{"10,000", &pequena()}, std::pair{"100,000", &grande()}}) {
        std::printf("\nPlan with %s settlements:\n", nome);
        db::Query q;
        base->bind(q);
        bench::imprimePlano(base->session, q);
    }
    return bench::proporcao(collector, "BM_Liquidados100k", "BM_Liquidados10k",
                            "one month's settled list, 100,000 against 10,000 settlements", 1.5);
}

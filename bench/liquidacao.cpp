// The settlement screen: one customer's 200 open titles listed with their
// fine, interest and updated value, in a database of 10,000 open titles and
// in one of 100,000 (the cost must follow the titles listed: goal <= 1.5x,
// plans printed); and the statements a bank settlement sends for 500 work
// rows against 50 (goal <= 10x). Non-zero when a goal is missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/liquidacao/RecebimentoBanco.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kDoCliente = 200;
const QDateTime kBase(QDate(2026, 12, 16), QTime(0, 0));
const QString kFiltro = QStringLiteral(
    "AND CODIGO_CLIENTE = :codigo AND TO_CHAR(Data_Vencimento, 'MM') ="
    " DECODE(:MES::varchar, '00', TO_CHAR(Data_Vencimento, 'MM'), :MES::varchar) ");

// Company 1's open titles, customer 1's the first kDoCliente of them; some
// overdue, so fine and interest are computed.
struct Base {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    explicit Base(int titulos) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        bench::executa(owner.get(), QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper('%3'), 1) ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g;
            INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1);
            INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco');
            INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 1, '1');
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, codigo_empresa)
            VALUES (1, 1, '1', 1);
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                                  sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                  valor, valor_recebido, codigo_indice, multa, mora_diaria)
            SELECT g, 1, 1, CASE WHEN g <= %1 THEN 1 ELSE 2 + g % 499 END, 1, 'T-' || g, TIMESTAMP '2026-11-01',
                   TIMESTAMP '2026-12-01' + (g % 60) * INTERVAL '1 day', 100 + g % 900, 0, 1, 2, 0.1
              FROM generate_series(1, %2) g;
            ANALYZE;
        )sql")
                                          .arg(kDoCliente)
                                          .arg(titulos)
                                          .arg(test::testUser()));
        conn = database->connect();
        session.attach(conn.get());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlTitulosAbertos() + kFiltro);
        q.paramByName(QStringLiteral("DATA_BASE")).setAsDateTime(kBase);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
        q.paramByName(QStringLiteral("LOCAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("codigo")).setAsFloat(1);
        q.paramByName(QStringLiteral("MES")).setAsString(QStringLiteral("00"));
    }

    // Statements of one bank settlement of n work rows (rolled back after).
    quint64 comandos(int n)
    {
        session.startTransaction();
        db::Params p;
        p.add(QStringLiteral("n")).setAsInteger(n);
        session.exec(QStringLiteral("INSERT INTO work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre,"
                                    " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1,"
                                    " acrescimo2, desconto1, desconto2, data)"
                                    " SELECT 1, 1, g, 1, 100 + g % 900, 100 + g % 900, 0, 0, 0, 0, TIMESTAMP '2026-12-16'"
                                    "   FROM generate_series(1000, 999 + :n::int) g"),
                     p);
        MovimentoRecebimento m;
        m.conta = 1;
        m.data = kBase.date();
        m.historico = QStringLiteral("1");
        m.especie = QStringLiteral("CRE");
        m.documento = QStringLiteral("DIVERSOS");
        m.empresa = 1;
        db::Query movimento;
        movimento.setSession(&session);
        PreparaMovimento(movimento);
        movimento.paramByName(QStringLiteral("sequencial_movimento_bancario")).clear();
        movimento.open();
        const quint64 antes = session.statementsSent();
        GravaRecebimentoBanco(session, movimento, m);
        const quint64 enviados = session.statementsSent() - antes;
        session.rollback();
        return enviados;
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
        if (q.recordCount() != kDoCliente)
            state.SkipWithError("the customer's open titles were not all listed");
        q.close();
    }
}

void BM_Cliente10k(benchmark::State& state) { abre(state, pequena()); }
void BM_Cliente100k(benchmark::State& state) { abre(state, grande()); }

BENCHMARK(BM_Cliente10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_Cliente100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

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
        std::printf("\nPlan with %s open titles:\n", nome);
        db::Query q;
        base->bind(q);
        bench::imprimePlano(base->session, q);
    }
    int falhas = bench::proporcao(collector, "BM_Cliente100k", "BM_Cliente10k",
                                  "one customer's open titles, 100,000 against 10,000 open titles", 1.5);
    const quint64 de50 = pequena().comandos(50), de500 = pequena().comandos(500);
    const double ratio = de50 ? double(de500) / double(de50) : 0;
    const bool met = de50 && ratio <= 10;
    std::printf("\nstatements of a bank settlement, 500 against 50 titles: %llu / %llu = %.2fx (goal <= 10x) %s\n",
                static_cast<unsigned long long>(de500), static_cast<unsigned long long>(de50), ratio,
                met ? "ok" : "MISSED");
    return falhas + (met ? 0 : 1);
}

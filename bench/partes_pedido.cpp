// The save's latest block-history row of a customer and the header's
// customer search of one agent, in a database of 100,000 customers, links
// and block-history rows and in one of 1,000,000. The cost must follow the
// customer and the agent, not the tables: prints the ratio against its goal
// (<= 1.5x) and the plans of both queries; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

// Agent 1 has the first 200 customers, the others spread over 5,000 agents;
// each block-history row a minute after the one before, over 50,000
// customers.
struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    static QString carga(int linhas)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
            SELECT g, g, 'Cliente ' || g || ' Ltda', 'Cliente ' || g, 1 FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa)
            SELECT g, g, 'Cliente ' || g || ' Ltda', 'Cliente ' || g, 'J' FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao)
            SELECT g, CASE WHEN g <= 200 THEN 1 ELSE 2 + g % 5000 END,
                   CASE WHEN g % 10 = 0 THEN DATE '2026-01-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente,
                                                              usuario, tipo_motivo)
            SELECT g, TIMESTAMP '2020-01-01' + g * INTERVAL '1 minute', 'BENCH', CASE WHEN g % 3 = 0 THEN 'B' ELSE 'D' END,
                   1 + g % 50000, 'BENCH', 1
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(linhas);
    }

    void bloqueio(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::UltimoBloqueioCliente());
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(7);
    }

    void pesquisa(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::PesquisaClientes() + pedido_sql::VinculoAtivoDoRepresentante() + QStringLiteral("1 ORDER BY 2"));
    }
};

void bloqueioEPesquisa(benchmark::State& state, Base& base)
{
    db::Query bloqueio, pesquisa;
    base.bloqueio(bloqueio);
    base.pesquisa(pesquisa);
    for (auto _ : state) {
        bloqueio.open();
        pesquisa.open();
        if (bloqueio.isEmpty() || pesquisa.recordCount() != 180)
            state.SkipWithError("the customer's block row or the agent's 180 linked customers were not found");
        bloqueio.close();
        pesquisa.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_PartesPedido100k",
                     "Plans with 100,000 customers, links and block rows (latest block, customer search):"},
         .grande = {"BM_PartesPedido1M", "Plans with 1,000,000 customers, links and block rows:"},
         .oQue = "a customer's latest block and an agent's customer search, 1,000,000 against 100,000 rows"},
        bloqueioEPesquisa, bench::planosDe<Base, &Base::bloqueio, &Base::pesquisa>);
}

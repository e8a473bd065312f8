// The return order entry's credit of one customer (Q_Credito_Cliente): its
// open titles and post-dated cheques summed, in a database of 10,000 titles
// and cheques and in one of 100,000 (20 of each per customer, the odd keys
// settled).
// The cost must follow the customer's own rows, not the size of the tables:
// prints the ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    static QString carga(int linhas)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, limite_credito, limite_pedido)
            SELECT g, 'Cliente ' || g, 50000, 10000 FROM generate_series(1, %1 / 20) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
                                                  codigo_representante, valor, data_baixa)
            SELECT g, 1, 1 + g % (%1 / 20), 1, 100, CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, valor, vencimento,
                                              data_baixa)
            SELECT g, 1, 1 + g % (%1 / 20), 50, TIMESTAMP '2027-01-01', CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                          .arg(linhas);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlCreditoClienteDevolucao());
        // A customer with open titles and cheques (even keys stay open).
        q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(43);
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(0);
    }
};

void credito(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != 1)
            state.SkipWithError("the customer's credit was not read");
        q.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_CreditoCliente10k", "Plan with 10,000 titles and cheques:"},
         .grande = {"BM_CreditoCliente100k", "Plan with 100,000 titles and cheques:"},
         .oQue = "the return order's customer credit, 100,000 against 10,000 titles and cheques",
         .unidade = benchmark::kMicrosecond},
        credito, bench::planosDe<Base, &Base::bind>);
}

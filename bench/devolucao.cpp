// The returns wizard's check of an abatement order: one customer's order with
// an open title of that customer and agent, in a database of 10,000 titles and
// in one of 100,000 (of 500 customers and 50 agents, half of them settled).
// The cost must follow the order checked, not the size of the titles: prints
// the ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

struct Base : bench::BaseDeTeste {
    explicit Base(int titulos) : BaseDeTeste(carga(titulos)), pedido(titulos / 2 + 2) {}

    static QString carga(int titulos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                                          data_emissao)
            SELECT g, 1, 1 + g % 500, 1 + g % 50, TIMESTAMP '2026-01-01' + (g % 365) * INTERVAL '1 day'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
                                                  codigo_representante, valor, data_baixa)
            SELECT g, 1, 1 + g % 500, 1 + g % 50, 100,
                   CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-06-01' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,
                                                                 sequencial_titulo_receber, sequencial_pedido)
            SELECT g, g, g FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(titulos);
    }

    int pedido; // the order checked, of an open title

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlValidaPedido());
        q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(1 + pedido % 500);
        q.paramByName(QStringLiteral("codigo_representante")).setAsFloat(1 + pedido % 50);
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_ValidaPedido10k", "Plan with 10,000 titles:"},
         .grande = {"BM_ValidaPedido100k", "Plan with 100,000 titles:"},
         .oQue = "the abatement order's check, 100,000 against 10,000 titles",
         .unidade = benchmark::kMicrosecond},
        1, "the order with an open title was not found");
}

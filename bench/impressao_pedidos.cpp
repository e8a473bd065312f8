// The order print's orders: the same two orders of the day, chosen in the
// list, in a database of 20,000 orders and in one of 200,000, the others
// spread over five earlier years. The cost must follow the chosen orders,
// not the size of the tables: prints the ratio
// against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/ImpressaoPedidoSql.h"
#include "sales/orders/PedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "PedidosDoDia.h"

using namespace korva;

namespace {

constexpr int kEscolhidos = 2;

// The day's orders among older ones, every fifth closed.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(bench::cargaDoDia(pedidos))
    {
        // The day's orders chosen in the list, as the print button lists them
        // (the selection table's statistics left as they are: it changes all day).
        session.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) SELECT 2, g FROM generate_series(1, %1) g")
                         .arg(kEscolhidos));
    }

    // The print's order query with the chosen orders' filter.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::PedidosImpressao().replace(QStringLiteral("/*FILTRO*/"),
                                                        impressao_pedido_sql::FiltroClausula()));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_ImpressaoPedidos20k", "Plan with 20,000 orders:"},
         .grande = {"BM_ImpressaoPedidos200k", "Plan with 200,000 orders:"},
         .oQue = "the chosen orders' print, 200,000 against 20,000 orders"},
        kEscolhidos, "the chosen orders were not all listed");
}

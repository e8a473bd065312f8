// The order list's "Hoje" search: the same 100 orders of the day in a
// database of 20,000 orders and in one of 200,000, the others spread over
// five earlier years. The cost must follow the day's orders, not the size of
// the tables: prints the ratio against its goal (<= 1.5x) and the plans;
// non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "PedidosDoDia.h"

using namespace korva;

namespace {

// The day's orders among older ones, every fifth closed.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(bench::cargaDoDia(pedidos)) {}

    // The list as "&Localiza" builds it for "Hoje", emitted orders, every
    // situation, planned once for every search as the screen asks.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setPlanMode(db::PlanMode::Generic);
        q.setSql(pedido_sql::ListaPedidos().replace(QStringLiteral("/*FILTRO_DATA*/"), pedido_sql::CondicaoPeriodo(0)));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
            q.paramByName(QLatin1String(p)).setAsFloat(0);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("DATA")).setAsDate(bench::kHoje);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(bench::kHoje);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_PedidosHoje20k", "Plan with 20,000 orders:"},
         .grande = {"BM_PedidosHoje200k", "Plan with 200,000 orders:"},
         .oQue = "the day's orders, 200,000 against 20,000 orders"},
        bench::kPedidosHoje, "the day's orders were not all listed");
}

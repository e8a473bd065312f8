// The load-list builder's available orders of one team on the day: a
// database of 20,000 orders and one of 200,000, most of them on load lists
// or invoiced in five earlier years. The cost must follow the day's free
// orders, not the size of the table: prints the ratio against its goal
// (<= 1.5x) and the plans; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/romaneio/MontagemRomaneioSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "PedidosDoDia.h"

using namespace korva;

namespace {

// One team on the order's parties; the day's orders are free, the older ones
// on a load list (even keys) or invoiced; one item each.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(carga(pedidos)) {}

    static QString carga(int pedidos)
    {
        return bench::partesDoPedido()
             + QStringLiteral(R"sql(
            INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (1, 10, 'Atacado');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (1, 1, 1);
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                          id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                          codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                          sequencial_regiao_venda, id_equipe_venda, data_emissao, sequencial_romaneio)
            SELECT g, 1, g, CASE WHEN g > %2 AND g % 2 = 1 THEN 'F' ELSE 'A' END, 1, 1, 1, 2, 1, 1, 1, 1, 1, %3,
                   CASE WHEN g > %2 AND g % 2 = 0 THEN 1 END
              FROM generate_series(1, %1) g;
        )sql")
                   .arg(pedidos)
                   .arg(bench::kPedidosHoje)
                   .arg(bench::emissaoDoPedido())
             + bench::itensDoPedido(pedidos);
    }

    // The team's available orders of the day, as the builder opens them.
    void bind(db::Query& q)
    {
        const QDateTime hoje(bench::kHoje, QTime(0, 0));
        q.setSession(&session);
        q.setSql(montagem_romaneio_sql::pedidos(montagem_romaneio_sql::kRomaneio, false, false));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsString(QStringLiteral("10"));
        q.paramByName(QStringLiteral("DATA")).setAsDateTime(hoje);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(hoje);
        q.paramByName(QStringLiteral("FILTRAR_DATA")).setAsInteger(1);
        q.paramByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).setAsInteger(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_PedidosRomaneio20k", "Plan with 20,000 orders:"},
         .grande = {"BM_PedidosRomaneio200k", "Plan with 200,000 orders:"},
         .oQue = "the load-list builder's available orders, 200,000 against 20,000 orders"},
        bench::kPedidosHoje, "the day's free orders were not all listed");
}

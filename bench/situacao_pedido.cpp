// The header's situation of one order and the day's orders of a chain's
// customer, in a database of 20,000 orders (two lines each) and in one of
// 200,000. The cost must follow the order and the chain, not the tables:
// prints the ratio against its goal (<= 1.5x) and the plans of both queries;
// non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// 2,000 customers in chains of ten (the first of each the head office), one
// order a customer every 1/10 day back from today, order 7 of customer 7.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(carga(pedidos)) {}

    static QString carga(int pedidos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
            INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, variacao_unidade_vendida)
            VALUES (1, 'Tabela', 1, 0);
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
            VALUES (1, 'P1', 'Picanha', 'KG', 1.5);
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, cgc_matriz)
            SELECT g, 'Cliente ' || g, 'J', lpad(g::text, 14, '0'),
                   CASE WHEN g % 10 <> 1 THEN lpad((g - (g - 1) % 10)::text, 14, '0') END
              FROM generate_series(1, 2000) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                          codigo_cliente, sequencial_tabela_preco, data_emissao)
            SELECT g, 1, g, 'A', 1, 1 + g % 2000, 1, TIMESTAMP '2026-03-11 08:00' - (g / 2000) * INTERVAL '1 day'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               valor_unitario, tipo_unidade_medida, expedido)
            SELECT g, 1 + g % %1, 1, 10, 2, 'P', 0 FROM generate_series(1, 2 * %1) g;
            ANALYZE;
        )sql")
                   .arg(pedidos);
    }

    void situacao(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::BuscaSituacao());
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(7);
    }

    void dia(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(pedido_sql::PedidosDia());
        q.paramByName(QStringLiteral("P_CODIGO_CLIENTE")).setAsFloat(7);
        q.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setAsFloat(0);
        q.paramByName(QStringLiteral("P_DATA_EMISSAO")).setValue(QDateTime(QDate(2026, 3, 11), QTime(0, 0)));
        q.paramByName(QStringLiteral("LIMITE_REDE")).setAsFloat(1000);
    }
};

void situacaoEDia(benchmark::State& state, Base& base)
{
    db::Query situacao, dia;
    base.situacao(situacao);
    base.dia(dia);
    for (auto _ : state) {
        situacao.open();
        dia.open();
        if (situacao.isEmpty() || dia.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat() <= 0)
            state.SkipWithError("the order's situation or the chain's orders of the day were not found");
        situacao.close();
        dia.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_SituacaoPedido20k", "Plans with 20,000 orders (an order's situation, a chain's orders of the day):"},
         .grande = {"BM_SituacaoPedido200k", "Plans with 200,000 orders:"},
         .oQue = "an order's situation and a chain's orders of the day, 200,000 against 20,000 orders"},
        situacaoEDia, bench::planosDe<Base, &Base::situacao, &Base::dia>);
}

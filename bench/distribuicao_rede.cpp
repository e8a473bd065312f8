// "Redes Lojas" and the chain distribution grid of one order (30 items over
// 50 stores) in a database of 20,000 customers and in one of 200,000. The
// cost must follow the order and its chain, not the customer table: prints
// the ratio against its goal (<= 1.5x) and the plans of both queries;
// non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/DistribuicaoRedeSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// Customers in chains of 60 (the first of each the head office); order 1 of
// customer 2 with 30 items, each spread over the 50 stores 2..51.
struct Base : bench::BaseDeTeste {
    explicit Base(int clientes) : BaseDeTeste(carga(clientes)) {}

    static QString carga(int clientes)
    {
        QString lojas, quantidades;
        for (int n = 1; n <= 50; ++n) {
            lojas += QStringLiteral(", codigo_cliente_%1").arg(n);
            quantidades += QStringLiteral(", %1").arg(n + 1);
        }
        QString qtd;
        for (int n = 1; n <= 50; ++n)
            qtd += QStringLiteral(", quantidade_%1").arg(n);
        QString uns;
        for (int n = 1; n <= 50; ++n)
            uns += QStringLiteral(", 0.1");
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
            VALUES (1, 'P1', 'Picanha', 'KG', 1.5);
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz)
            SELECT g, 'Cliente ' || g, 'Loja ' || g, 'J', lpad(g::text, 14, '0'),
                   CASE WHEN g % 60 <> 1 THEN lpad((g - (g - 1) % 60)::text, 14, '0') END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)
            SELECT g, g, TIMESTAMP '2026-03-01', CASE WHEN g % 7 = 0 THEN 'B' ELSE 'D' END FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                          codigo_cliente, distribuicao_rede)
            SELECT g, 1, g, 'A', 0, 1 + g % %1, CASE WHEN g = 1 THEN 1 ELSE 0 END FROM generate_series(1, %1 / 10) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               valor_unitario, tipo_unidade_medida, expedido)
            SELECT g, CASE WHEN g <= 30 THEN 1 ELSE 2 + g % (%1 / 10 - 1) END, 1, 10, 2, 'P', 0
              FROM generate_series(1, %1 / 5) g;
            INSERT INTO korva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido%2%4)
            SELECT g, g%3%5 FROM generate_series(1, 30) g;
            UPDATE korva_ven.pedido SET codigo_cliente = 2 WHERE sequencial_pedido = 1;
            ANALYZE;
        )sql")
                   .arg(clientes)
                   .arg(lojas, quantidades, qtd, uns);
    }

    void lojas(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(distribuicao_rede_sql::RedesLojas());
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(1);
    }

    void grade(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(distribuicao_rede_sql::ItemDistribuicaoRede());
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(1);
    }
};

void lojasEGrade(benchmark::State& state, Base& base)
{
    db::Query lojas, grade;
    base.lojas(lojas);
    base.grade(grade);
    for (auto _ : state) {
        lojas.open();
        grade.open();
        if (lojas.recordCount() != 59 || grade.recordCount() != 30)
            state.SkipWithError("the chain's stores or the order's items were not found");
        lojas.close();
        grade.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_DistribuicaoRede20k", "Plans with 20,000 customers (\"Redes Lojas\", the distribution grid):"},
         .grande = {"BM_DistribuicaoRede200k", "Plans with 200,000 customers:"},
         .oQue = "\"Redes Lojas\" and the distribution grid of 30 items over 50 stores, 200,000 against "
                 "20,000 customers"},
        lojasEGrade, bench::planosDe<Base, &Base::lojas, &Base::grade>);
}

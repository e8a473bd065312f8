// The price of an order line and the blocked-table check of its table, in a
// database of 100,000 price releases and table occurrences and in one of
// 1,000,000. The cost must follow the line, not the tables: prints the ratio
// against its goal (<= 1.5x) and the plans of the price function and the
// blocked-table query; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/TermosPreco.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// 1,000 tables, 500 customers, 50 products; releases over a year of days,
// occurrences a minute apart over the tables.
struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    // Only tables 1 to 20 get item prices and releases, so the table priced below must be one of
    // them; the occurrences are spread over all 1,000 tables.
    static QString carga(int linhas)
    {
        // A single arg() fills both series, because it replaces every occurrence of the same
        // marker. Occurrences and releases therefore grow together with linhas.
        return QStringLiteral(R"sql(
            INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco)
            SELECT g, 'Tabela ' || g, g, 'UN' FROM generate_series(1, 1000) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao)
            SELECT g, 'P' || g, 'Produto ' || g FROM generate_series(1, 50) g;
            INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_maximo)
            SELECT t, p, 10 + p, 40 FROM generate_series(1, 20) t CROSS JOIN generate_series(1, 50) p;
            INSERT INTO korva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao)
            SELECT 1 + g % 1000, TIMESTAMP '2020-01-01' + g * INTERVAL '1 minute', CASE WHEN g % 7 = 0 THEN 'B' ELSE 'L' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente,
                                                   codigo_representante, sequencial_tabela_preco, sequencial_produto,
                                                   preco_anterior, preco_liberado, data_vencimento,
                                                   data_vencimento_final, sequencial_item_pedido, usuario)
            SELECT g, 1, 1 + g % 500, 1, 1 + g % 20, 1 + (g / 500) % 50, 20, 18,
                   TIMESTAMP '2026-03-11' - (g % 365) * INTERVAL '1 day',
                   CASE WHEN g % 3 = 0 THEN TIMESTAMP '2026-03-11' - (g % 365) * INTERVAL '1 day' + INTERVAL '5 days' END,
                   CASE WHEN g % 4 = 0 THEN g END, 'BENCH'
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                   .arg(linhas);
    }

    // The values point at loaded rows. Table 2, product 7 and customer 2 meet in release 3001: 1 +
    // 3001 % 20 = 2, 1 + (3001 / 500) % 50 = 7 and 1 + 3001 % 500 = 2. The same combination
    // returns every 25,000 releases, so 100,000 hold four of them and 1,000,000 hold forty.
    void preco(db::Query& q)
    {
        q.setSession(&session);
        // The moment is fixed on the newest day the releases start from, so the outcome does not
        // depend on the day the benchmark runs.
        q.setSql(QStringLiteral("SELECT * FROM KORVA_VEN.PKG_TABELA_PRECO__PPL_TABELA_PRECO(:TABELA, :PRODUTO, 1, "
                                ":CLIENTE, 0, TIMESTAMP '2026-03-11 10:00', 1, 1, 1, 1, 0, 0, 0, :ITEM, 0)"));
        q.paramByName(QStringLiteral("TABELA")).setAsFloat(2);
        q.paramByName(QStringLiteral("PRODUTO")).setAsFloat(7);
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(2);
        // Release 12 is the one that carries this line's key, as 12 % 4 = 0, and it belongs to
        // another customer, table and product.
        q.paramByName(QStringLiteral("ITEM")).setAsFloat(12);
    }

    // Table numbers equal their keys here, so 3 is also the key in the occurrences. Those are the
    // rows where g % 1000 = 2: 100 of them in the small database and 1,000 in the large one.
    void bloqueada(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlTabelaBloqueada(false));
        q.paramByName(QStringLiteral("NUMERO")).setAsFloat(3);
    }
};

void precoEBloqueio(benchmark::State& state, Base& base)
{
    // Prepared once, outside the loop, so that a pass times only the two openings and closings.
    db::Query preco, bloqueada;
    base.preco(preco);
    base.bloqueada(bloqueada);
    for (auto _ : state) {
        preco.open();
        bloqueada.open();
        // Both must return a row; otherwise the times would be those of a search that found
        // nothing.
        if (preco.isEmpty() || bloqueada.isEmpty())
            state.SkipWithError("the line's price or its table's situation was not found");
        preco.close();
        bloqueada.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The two plan functions follow the order given in the label, price function first, then
    // blocked table.
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_LiberacaoPreco100k", "Plans with 100,000 releases and occurrences (price function, blocked table):"},
         .grande = {"BM_LiberacaoPreco1M", "Plans with 1,000,000 releases and occurrences:"},
         .oQue = "a line's price and its table's situation, 1,000,000 against 100,000 releases"},
        precoEBloqueio, bench::planosDe<Base, &Base::preco, &Base::bloqueada>);
}

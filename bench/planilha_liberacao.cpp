// The release sheet opened for one key and the order header's look-up of a
// line's release, in a database of 20,000 price releases and in one of
// 200,000. The cost must follow the key, not the releases: prints the ratio
// against its goal (<= 1.5x) and the plans of both; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/pricing/U_LiberacaoPrecoProduto.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// 40 releases a customer (more customers in the larger database), 20 agents,
// 20 tables, 200 products of which 20 standard; releases over a year of days.
struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    // Customer numbers come from g / 40, an integer division, so customer 2 holds releases 40 to
    // 79 at either size. The rows of one agent grow from 1,000 to 10,000 and those of one product
    // from 100 to 1,000, so a plan that goes by agent or product alone shows up in the ratio.
    static QString carga(int linhas)
    {
        // ANALYZE ends the load so that the planner has statistics on the rows just inserted. The
        // release dates hang on a fixed day, not on the server's clock, so each run sees the same
        // data: g = 41 is dated 29 January 2026 and ends on 28 February.
        return QStringLiteral(R"sql(
            INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco)
            SELECT g, 'Tabela ' || g, g, 'UN' FROM generate_series(1, 20) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao)
            SELECT g, g::text, 'Produto ' || g FROM generate_series(1, 200) g;
            INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
            SELECT t, p, 10 + p, 9 + p FROM generate_series(1, 20) t CROSS JOIN generate_series(1, 200) p;
            INSERT INTO korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
            SELECT g, g * 10 FROM generate_series(1, 20) g;
            INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente,
                                                   codigo_representante, sequencial_tabela_preco, sequencial_produto,
                                                   preco_anterior, preco_liberado, data_vencimento,
                                                   data_vencimento_final, peso_minimo_liberacao,
                                                   sequencial_item_pedido, usuario)
            SELECT g, 1, 1 + g / 40, 1 + g % 20, 1 + g % 20, 1 + g % 200, 20, 18,
                   TIMESTAMP '2026-03-11' - (g % 365) * INTERVAL '1 day',
                   TIMESTAMP '2026-03-11' - (g % 365) * INTERVAL '1 day' + INTERVAL '30 days', 100,
                   CASE WHEN g % 4 = 0 THEN g END, 'BENCH'
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                   .arg(linhas);
    }

    void planilha(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(TF_LiberacaoPrecoProduto::SqlProdutos());
        // First and last day are the same, the newest day in the data: releases whose g is a
        // multiple of 365 start on it.
        const QDateTime dia(QDate(2026, 3, 11), QTime(0, 0));
        // Agent 2 and table 2 belong together, both being 1 + g % 20 in the data; a pair such as
        // agent 2 and table 3 has no release at all.
        const std::pair<const char*, QVariant> valores[] = {
            {"EMPRESA", 1}, {"REPRESENTANTE", 2}, {"CLIENTE", 2}, {"TABELA", 2},
            {"CONDICAO", 0}, {"INICIO", dia}, {"FIM", dia}};
        for (const auto& [nome, valor] : valores)
            q.paramByName(QLatin1String(nome)).setValue(valor);
    }

    void liberacaoItem(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlLiberacaoPrecoItem());
        const std::pair<const char*, QVariant> valores[] = {
            {"CODIGO_CLIENTE", 2}, {"CODIGO_REPRESENTANTE", 2}, {"SEQUENCIAL_TABELA_PRECO", 2},
            {"SEQUENCIAL_PRODUTO", 1}, {"CODIGO_EMPRESA", 1},
            {"DATA_VENCIMENTO", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}, {"QUANTIDADE", 100},
            {"SEQUENCIAL_ITEM_PEDIDO", 12}};
        for (const auto& [nome, valor] : valores)
            q.paramByName(QLatin1String(nome)).setValue(valor);
    }
};

// Binding happens once, before the loop, so the time measured is that of opening, counting and
// closing both queries.
void planilhaEItem(benchmark::State& state, Base& base)
{
    db::Query planilha, item;
    base.planilha(planilha);
    base.liberacaoItem(item);
    for (auto _ : state) {
        planilha.open();
        item.open();
        // The 20 standard products, 10, 20 and so on up to 200, are the least the sheet may list,
        // hence a lower bound and not an exact count. SkipWithError does not leave the function,
        // so the closes below still run.
        if (planilha.recordCount() < 20)
            state.SkipWithError("the sheet lost its standard products");
        planilha.close();
        item.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The plans are printed through the same two binders the timing uses, so a change of key in
    // planilha or liberacaoItem reaches both.
    return bench::comparaEscalas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_PlanilhaLiberacao20k", "Plans with 20,000 releases (the sheet, a line's release):"},
         .grande = {"BM_PlanilhaLiberacao200k", "Plans with 200,000 releases:"},
         .oQue = "the sheet of one key and a line's release, 200,000 against 20,000 releases"},
        planilhaEItem, bench::planosDe<Base, &Base::planilha, &Base::liberacaoItem>);
}

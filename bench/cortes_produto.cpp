// The list of a customer's product cuts: its pending cuts, each with the
// stock of its product, for one customer whose 20 orders and 10 pending cuts
// stand among 100,000 and among 1,000,000 order lines (10 a order, of 500
// products, the history invoiced, 200 orders of other customers still open).
// The cost must follow the customer's cuts and the open orders, not the
// table: prints the ratio against its goal (<= 1.5x) and both plans;
// non-zero when missed.
#include "db/Query.h"
#include "sales/items/CortesProdutoSql.h"

#include "Escala.h"

#include <benchmark/benchmark.h>

using namespace korva;

namespace {

// The other customers are numbered 2 + g % 5000, so none of them can share this number.
constexpr int kCliente = 1;
// Used both as the LIMIT of the update that makes the cuts and as the row count the benchmark
// expects, so the two cannot drift apart.
constexpr int kCortes = 10;

struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    // Only the history grows with the size. The customer's 20 orders, its cuts, the 200 open
    // orders of others and the 2,000 boxes stay the same at both scales, so extra time at the
    // larger one comes from the rest of the table.
    static QString carga(int linhas)
    {
        const int pedidos = linhas / 10;
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Central');
            INSERT INTO korva_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado, nao_disponivel_venda)
            VALUES (1, 'C1', 'Venda', 1, 0);
            INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao) VALUES (1, 1, 'E1');
            INSERT INTO korva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado)
            SELECT g, 'C', 1 FROM generate_series(1, 100) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                           peso_liquido, codigo_material)
            SELECT g, g::text, 'Produto ' || g, 'KG', 1.5, g FROM generate_series(1, 500) g;
            -- 2,000 boxes stored of the five products the customer's cuts are of.
            INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet,
                                                data_producao, quantidade, peso_liquido)
            SELECT g, g, 1 + g % 5, 1 + g % 100, now() - interval '3 days', 1, 10 FROM generate_series(1, 2000) g;
            -- The customer's 20 orders first, open; the last 200 open; the rest invoiced.
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente, situacao,
                                          data_emissao)
            SELECT g, 1, g, CASE WHEN g <= 20 THEN %2 ELSE 2 + g % 5000 END,
                   CASE WHEN g <= 20 OR g > %1 - 200 THEN 'A' ELSE 'F' END,
                   now() - ((%1 - g) / 100) * interval '1 day'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               quantidade_original, valor_unitario, tipo_unidade_medida, expedido)
            SELECT g, 1 + (g - 1) / 10, CASE WHEN g <= 200 THEN 1 + g % 5 ELSE 1 + g % 500 END, 10, 10, 20, 'P', 0
              FROM generate_series(1, %1 * 10) g;
            -- The customer's pending cuts, among its orders' lines of the five products.
            UPDATE korva_ven.item_pedido
               SET quantidade = 6, quantidade_corte = 4, quantidade_resgatada = 0, data_corte = now(),
                   usuario_corte = 'VENDAS', justificativa_corte = 'Sem estoque'
             WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido FROM korva_ven.item_pedido
                                               WHERE sequencial_pedido <= 20 AND sequencial_produto <= 5
                                               ORDER BY sequencial_item_pedido LIMIT %3);
            -- Cuts of other customers, reclaimed long ago.
            UPDATE korva_ven.item_pedido SET quantidade_corte = 2, quantidade_resgatada = 2
             WHERE sequencial_item_pedido % 97 = 0 AND sequencial_pedido > 20;
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(kCliente)
            .arg(kCortes);
    }

    // Shared by the timed run and the plan printout, so both use the same statement and the same
    // values.
    void pendentes(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlCortesPendentes());
        q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(kCliente);
        q.paramByName(QStringLiteral("LISTA_PEDIDOS")).setAsInteger(0);
        // Orders are numbered from 1, so this names none of them; the ten rows expected later are
        // those of the whole customer.
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(0);
    }
};

// The query is bound once, and each iteration opens it, checks it and closes it.
void abrePendentes(benchmark::State& state, Base& base)
{
    db::Query q;
    base.pendentes(q);
    for (auto _ : state) {
        q.open();
        // The count is tested first, so the stock is read only when the rows are there. A stock of
        // zero would mean that the boxes were not reached and that the run timed less than the
        // real work.
        if (q.recordCount() != kCortes || q.fieldByName(QStringLiteral("DISPONIVEL_CAIXA")).asFloat() <= 0)
            state.SkipWithError("the customer's cuts were not all listed with their stock");
        q.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Both sizes go through carga() as order lines, not orders. The time unit is not given here,
    // so the one set by default applies.
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_CortesPendentes100k", "Plan with 100,000 order lines:"},
         .grande = {"BM_CortesPendentes1M", "Plan with 1,000,000 order lines:"},
         .oQue = "the pending cuts of one customer, 1,000,000 against 100,000 order lines"},
        abrePendentes, bench::planosDe<Base, &Base::pendentes>);
}

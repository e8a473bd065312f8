// The shipped-box transfer screen's reads: one order's box list (40 boxes
// of four items) and the target item of each of its products in the order
// that takes them, among 100,000 boxes with 20,000 label control rows and
// among 1,000,000 boxes with 200,000. The cost must follow the order's own
// boxes, not the tables: prints the ratio against its goal (<= 1.5x) and
// the plans of both statements; non-zero when missed.
#include "db/Field.h"
#include "db/Query.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"

#include "Escala.h"

#include <benchmark/benchmark.h>

using namespace korva;

namespace {

// The load and the checks share these two counts: the SQL takes them as arguments and the
// benchmark expects 4 * 10 = 40 listed boxes and 4 target items, so a change here reaches both.
constexpr int kCaixasPorItem = 10;
constexpr int kItensPorPedido = 4;
// The origin has to be an even number and the destination the next one, because the load halves
// each order's offset from 1000: 6 / 2 and 7 / 2 both give 3.
constexpr int kOrigem = 1006; // orders 1006 and 1007 ship the same products
constexpr int kDestino = 1007;

struct Base : bench::BaseDeTeste {
    // The load text is built before the base class is constructed, so carga has to be static and
    // use no member.
    explicit Base(int caixas) : BaseDeTeste(carga(caixas)) {}

    static QString carga(int caixas)
    {
        // Both divisions truncate, so the box count should be a multiple of 40, or the last boxes
        // or items lack a parent. 100,000 boxes give 10,000 items and 2,500 orders, numbered 1001
        // to 3500.
        const int itens = caixas / kCaixasPorItem;
        const int pedidos = itens / kItensPorPedido;
        // Keys derive from the row number g, so order 1006 is the same at both scales: items 21 to
        // 24, boxes 201 to 240. Its products are 14, 15, 16 and 13, from 1 + (3 * 4 + g % 4) % 90,
        // and items 25 to 28 give order 1007 the same four. The modulo keeps items on the plain
        // products. Items go in before the boxes that join them, and ANALYZE comes last so the
        // planner's statistics cover the loaded rows.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');
            -- Products 1 to 90 plain; 91 to 100 kits of one of them, 101 to 110 kits of a kit.
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao)
            SELECT g, g, 'Produto ' || g FROM generate_series(1, 110) g;
            INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho)
            SELECT 90 + g, g FROM generate_series(1, 10) g
            UNION ALL SELECT 100 + g, 90 + g FROM generate_series(1, 10) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao)
            SELECT 1000 + g, 1, 'A' FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
            SELECT g, 1000 + 1 + (g - 1) / %2, 1 + (((1 + (g - 1) / %2) / 2) * %2 + g % %2) % 90, %3
              FROM generate_series(1, %4) g;
            INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, codigo_sif)
            SELECT g, 'LT' || g, 1234 FROM generate_series(0, %5 / 1000) g;
            INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                                    numero_caixa, numero_lote, peso, quantidade, peso_embalagem)
            SELECT g, i.sequencial_item_pedido, i.sequencial_produto, lpad(g::text, 10, '0'), 'LT' || (g / 1000),
                   10 + g % 7, 1, 0.5
              FROM generate_series(1, %5) g
              JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = 1 + (g - 1) / %3;
            INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, numero_caixa, codigo_sif)
            SELECT g, lpad(g::text, 10, '0'), 1234 FROM generate_series(1, %5) g;
            -- One box in five moved once between two orders.
            INSERT INTO korva_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem,
                                                     sequencial_pedido_destino, data_transferencia)
            SELECT g, lpad((g * 5)::text, 10, '0'), 1001 + g % %1, 1001 + (g + 1) % %1, TIMESTAMP '2026-06-01'
              FROM generate_series(1, %5 / 5) g;
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(kItensPorPedido)
            .arg(kCaixasPorItem)
            .arg(itens)
            .arg(caixas);
    }

    // Sets the statement without opening it, so the timed loop can reopen one query and planos can
    // take its plan.
    void lista(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(expedicao::SqlCaixasPedido());
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(kOrigem);
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(QStringLiteral("0"));
    }
    // Sets the text and every parameter on each call, so one query object serves product after
    // product.
    void alvo(db::Query& q, double produto)
    {
        q.setSession(&session);
        q.setSql(expedicao::SqlItemPedidoDestino());
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(kDestino);
        q.paramByName(QStringLiteral("sequencial_produto_expedido")).setAsFloat(produto);
        q.paramByName(QStringLiteral("sequencial_item_pedido")).setAsFloat(0);
    }
};

void listaEAlvos(benchmark::State& state, Base& base)
{
    db::Query caixas, item;
    base.lista(caixas);
    for (auto _ : state) {
        caixas.open();
        // A short list would cost less and pass for a good time, so the row count is checked on
        // every round.
        if (caixas.recordCount() != kItensPorPedido * kCaixasPorItem)
            state.SkipWithError("the order's boxes were not all listed");
        // The target item of each product, as a move looks it up.
        int achados = 0;
        for (int i = 0; i < kItensPorPedido; ++i) {
            // The first item of order 1006 is (1006 - 1000 - 1) * 4 + 1 = 21, so i walks items 21
            // to 24. The cursor must stand on a box of the item before its product is read below.
            caixas.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                          (kOrigem - 1000 - 1) * kItensPorPedido + 1 + i);
            base.alvo(item, caixas.fieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).asFloat());
            item.open();
            // Counts products that have a target, not rows, so several matches for one product
            // still add 1.
            achados += item.isEmpty() ? 0 : 1;
            item.close();
        }
        if (achados != kItensPorPedido)
            state.SkipWithError("a product found no target item");
        caixas.close();
    }
}

// Prints the box list's plan first and the target item's second, the order the label in main
// announces.
void planos(Base& base)
{
    db::Query q;
    base.lista(q);
    bench::imprimePlano(base.session, q);
    db::Query a;
    base.alvo(a, 1);
    bench::imprimePlano(base.session, a);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_TransferenciaCaixas100k", "Plans with 100,000 boxes (box list, target item):"},
         .grande = {"BM_TransferenciaCaixas1M", "Plans with 1,000,000 boxes:"},
         .oQue = "an order's box list and its target items, 1,000,000 against 100,000 boxes"},
        listaEAlvos, planos);
}

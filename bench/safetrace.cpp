// The traceability export's build of one order's document (its 10 boxes of
// two production tables, their entries and slaughter side) among 100,000
// batches and among 1,000,000. The cost must follow the order's own boxes,
// not the tables: prints the ratio against its goal (<= 1.5x) and the plans
// of the boxes and entries queries; non-zero when missed.
#include "db/Query.h"
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "Escala.h"

#include <benchmark/benchmark.h>

using namespace korva;

namespace {

// Loads a database of the given number of batches, then times the building of order 1007's
// document in it, with main comparing two sizes. The number of boxes to an order must stay even,
// because carga gives each of the order's two production tables half of them. The list in entradas
// spells out five and five by hand and would have to follow a change here.
constexpr int kCaixasPorPedido = 10;
// Orders are numbered from 1001, so this is the seventh. Its customer is 10 * (1 + 7 % 100) = 80,
// a multiple of ten and so one of those loaded with ativo_safe_trace = 1.
constexpr int kPedido = 1007;

struct Base : bench::BaseDeTeste {
    explicit Base(int lotes) : BaseDeTeste(carga(lotes)) {}

    // Per order: one item, ten boxes of two tables, one invoice; per table:
    // one production order, one weighing of one quartered batch and its animal.
    static QString carga(int lotes)
    {
        // 100,000 batches make 10,000 orders and 20,000 production tables. The number of batches
        // must be a multiple of ten, or the last boxes would point at an order item that is not
        // loaded.
        const int pedidos = lotes / kCaixasPorPedido;
        // The markers stand for orders, tables, boxes per order and batches, in the order of the
        // arg calls below. The SQL modulo keeps a space after its percent sign, since without it
        // QString would read the digits that follow as a marker. Quartered batches share
        // lote_entrada with the boxes, so their ids start above 10,000,000, clear of the box ids
        // that run up to the number of batches. The closing ANALYZE gives the planner statistics
        // that match the loaded size.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif, cgc, uf, cidade)
            VALUES (1, 'Frigorífico', '1234', '11222333000181', 'MS', 'CAMPO GRANDE');
            INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace, destinatario_safe_trace)
            VALUES (1, 1, 'qualidade@frigorifico.exemplo');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace)
            SELECT g, 'Cliente ' || g, lpad(g::text, 14, '0'), CASE WHEN g % 10 = 0 THEN 1 ELSE 0 END
              FROM generate_series(1, 1000) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) SELECT g, 1 FROM generate_series(1, %1 / 2 + 1) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
            VALUES (1, '101', 'Traseiro', '7891234567895');
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente)
            SELECT 1000 + g, 1, 1 + g / 2, 10 * (1 + g % 100) FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
            SELECT g, 1000 + g, 1 FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, codigo_cliente)
            SELECT g, 1000 + g, g, 10 * (1 + g % 100) FROM generate_series(1, %1) g;
            INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao) VALUES (1, 'Fazenda');
            INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (1, 'Criador', '52998224725');
            UPDATE korva_pec.propriedade_rural SET id_entidade = 1;
            INSERT INTO korva_pec.ordem_compra_gado VALUES (1, 1, 1);
            INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, data, sequencia, id_ordem_compra_gado)
            VALUES (1, 1, '2026-12-01', '2026-12-01 06:00', 1, 1);
            INSERT INTO korva_pec.qualidade_carcaca VALUES (1, 'MEDIANA');
            INSERT INTO korva_pcp.familia VALUES (1, 'TRASEIRO');
            INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, id_familia) SELECT g, 1 FROM generate_series(1, %2) g;
            INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) SELECT g, g FROM generate_series(1, %2) g;
            INSERT INTO korva_pec.carcaca_pesagem SELECT g, 130, 129 FROM generate_series(1, %2) g;
            INSERT INTO korva_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, id_carcaca_pesagem,
                                                  id_qualidade_carcaca, sequencia_abate, sexo, numero_dentes)
            SELECT g, 1, 1, g, 1, g, 'M', 2 FROM generate_series(1, %2) g;
            -- The quartered batches, one per table, then the boxes.
            INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, codigo_sif)
            SELECT 10000000 + g, 'Q' || g, 1234 FROM generate_series(1, %2) g;
            INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda)
            SELECT g, 10000000 + g, g, '1' FROM generate_series(1, %2) g;
            INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada,
                                                   id_registro_abate, data_movimento)
            SELECT g, g, 10000000 + g, g, TIMESTAMP '2026-12-02 07:00' FROM generate_series(1, %2) g;
            INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso)
            SELECT g, 1 + (g - 1) / %3, 1, 20 + g % 7 FROM generate_series(1, %4) g;
            INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, numero_caixa, data_producao, data_abate,
                                                codigo_sif, id_item_pedido_lote, id_tabela_pcp)
            SELECT g, 'C' || g, g, TIMESTAMP '2026-12-03 08:00', TIMESTAMP '2026-12-01', 1234, g,
                   1 + (g - 1) / (%3 / 2)
              FROM generate_series(1, %4) g;
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(pedidos * 2)
            .arg(kCaixasPorPedido)
            .arg(lotes);
    }

    // Prepares the boxes query for the plan print in main; the timed loop goes through the export
    // class instead. The parameter must name the same order that documento builds, or the plan
    // would describe other work.
    void caixas(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(U_IntegracaoSafeTrace::SqlCaixas());
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(kPedido);
    }
    void entradas(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(U_IntegracaoSafeTrace::SqlEntradas());
        // Order 1007 is the seventh and each order has two tables, so its first is (7 - 1) * 2 + 1
        // = 13 and its second 14. This agrees with carga, where boxes 61 to 65 get table 1 + 60 /
        // 5 = 13 and boxes 66 to 70 get table 14.
        const int primeira = (kPedido - 1000 - 1) * 2 + 1;
        // The list is an array literal with one element per box, so each table appears five times:
        // 13 five times, then 14 five times. One arg call fills every place that carries its
        // marker.
        q.paramByName(QStringLiteral("LISTA"))
            .setAsString(QStringLiteral("{%1,%1,%1,%1,%1,%2,%2,%2,%2,%2}").arg(primeira).arg(primeira + 1));
    }
};

// The order's report as the export builds it, on the benchmark's session.
void documento(benchmark::State& state, Base& base)
{
    // The export gets no session of its own here, so the default one is pointed at the database of
    // the size being timed before the object is created.
    db::Session::setDefaultSession(&base.session);
    U_IntegracaoSafeTrace exportacao(nullptr);
    // Integer division repeats the 1 + g / 2 that carga used for the order's load list: 1 + 7 / 2
    // = 4. A change to either formula must be made in both.
    const double lista = 1 + (kPedido - 1000) / 2;
    for (auto _ : state) {
        const romaneio r = exportacao.GeraRomaneioSafeTrace(lista, kPedido);
        // Guards against timing an incomplete document: the order must come back alone, with its
        // ten boxes and with two entries, one for each production table.
        if (r.pedidos.size() != 1 || r.pedidos[0].caixas.size() != kCaixasPorPedido ||
            r.pedidos[0].entradas.size() != 2)
            state.SkipWithError("the order's document lacks boxes or entries");
        // Writing the XML is part of the measured cost, and DoNotOptimize keeps its result from
        // being discarded as unused.
        benchmark::DoNotOptimize(GeraXMLSafeTrace(r.pedidos[0]));
    }
    // Clears the default so that it does not go on pointing at this base's session after the run.
    db::Session::setDefaultSession(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // The two template numbers are the batch counts, ten times apart. The member pointers are
    // listed as boxes, then entries, which is the order the first plan heading announces.
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_SafeTrace100k", "Plans with 100,000 batches (boxes, entries):"},
         .grande = {"BM_SafeTrace1M", "Plans with 1,000,000 batches:"},
         .oQue = "one order's traceability document, 1,000,000 against 100,000 batches"},
        documento, bench::planosDe<Base, &Base::caixas, &Base::entradas>);
}

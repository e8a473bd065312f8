// Two steps of the closing screen on a 40-order load list, in a database of
// 20,000 invoices and orders and in one of 200,000: the remittance dialog's
// search of lot-formation invoices for an export order, and one post of the
// manual freight grid (reopen, write the row, the manual freight
// calculation, reopen). The cost must follow the load list and the order,
// not the tables: prints each ratio of medians against its goal (<= 1.5x) and
// the plans; non-zero when missed.
#include "billing/detalhe_romaneio/DetalheRomaneioSql.h"
#include "billing/detalhe_romaneio/U_FaturamentoRemessaFormacaoLote.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// The seed puts this many orders on load list 1, and postagem expects exactly as many rows in the
// grid.
constexpr int kPedidosRomaneio = 40;
// Load list 1 is the only one seeded with a vehicle and a table freight value; the 500 or 5,000
// others have just company, date and status.
constexpr double kRomaneio = 1;
// The export order of the load list: its product's material has 20
// authorised remittances; every other invoice is a plain sale of other goods.
constexpr double kPedidoExportacao = 1;
// Invoices 1 to 20 carry material 1. Every tenth invoice is cancelled, here 10 and 20, so the
// search has to offer 18.
constexpr int kRemessas = 20;

struct Base : bench::BaseDeTeste {
    explicit Base(int n) : BaseDeTeste(carga(n)) {}

    // The other orders fall on load lists 2 + g % (n / 40), that is 2 to 501 at 20,000 and 2 to
    // 5,001 at 200,000. A list thus keeps about 40 orders at either size, and only the number of
    // lists grows.
    static QString carga(int n)
    {
        // Order g has the single item g, and item 1 is forced to product 1. Invoice items other
        // than the remittances use materials 101 to 1,100, so none of them shares material 1. The
        // export rows take items 2 to 101 and spread five over each remittance, so 5 x 10 of its
        // 500 are already exported.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf) VALUES (1, 'Frigorífico', 'FRIG', 'MS');
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, venda_exportacao_lote) VALUES (1, 1);
            INSERT INTO korva_mat.material (codigo_material) SELECT g FROM generate_series(1, 1100) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido,
                                           codigo_material)
            SELECT g, g::text, 'Produto ' || g, 'KG', 1, g FROM generate_series(1, 1100) g;
            INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, remessa_formacao_lote) VALUES (5501, 1), (5101, 0);
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf)
            SELECT g, 'Cliente ' || g, CASE WHEN g % 3 = 0 THEN 'SP' ELSE 'MS' END FROM generate_series(1, 2000) g;
            INSERT INTO korva_fro.equipamento (codigo_equipamento, capacidade_carga) VALUES (1, 28000);
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, codigo_veiculo,
                                            valor_frete_tabela, codigo_modalidade_frete, frete)
            VALUES (1, 1, TIMESTAMP '2026-03-11 06:00:00', 'A', 1, 0.18, 0, 'E');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
            SELECT 1 + g, 1, TIMESTAMP '2021-01-01 06:00:00' + (g % 1820) * INTERVAL '1 day', 'A'
              FROM generate_series(1, %1 / 40) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                          codigo_cliente, sequencial_categoria_pedido, data_emissao, expedido)
            SELECT g, 1, g, CASE WHEN g <= %2 THEN 1 ELSE 2 + g % (%1 / 40) END, 'A', 1 + g % 2000, 1,
                   TIMESTAMP '2021-01-01 00:00:00' + (g % 1820) * INTERVAL '1 day', 1
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               quantidade_faturar, quantidade_peso_bruto, valor_unitario, modo_embarque,
                                               tipo_unidade_medida, expedido)
            SELECT g, g, CASE WHEN g = 1 THEN 1 ELSE 1 + g % 1100 END, 10, 10, 100 + g % 50, 5, 'B', 'P', 1
              FROM generate_series(1, %1) g;
            INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                               razao_social, data_emissao)
            SELECT g, CASE WHEN g % 10 = 0 THEN 'C' ELSE 'A' END, 1, 1, g, 1, 'Destinatário ' || g,
                   TIMESTAMP '2021-01-01 00:00:00' + (g % 1820) * INTERVAL '1 day'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, origem, nota_saida, serie,
                                              especie)
            SELECT g, g, 1, 'A', g, '1', 'NFE' FROM generate_series(1, %1) g;
            INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida)
            SELECT g, g, CASE WHEN g <= %3 THEN 1 ELSE 101 + g % 1000 END, CASE WHEN g <= %3 THEN 5501 ELSE 5101 END,
                   500, 'KG'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, codigo_material,
                                                          quantidade_exportada, numero_re, sequencial_nota_saida)
            SELECT g, 1 + g, 1, 10, 'RE', 1 + g % %3 FROM generate_series(1, %3 * 5) g;
            ANALYZE;
        )sql")
            .arg(n)
            .arg(kPedidosRomaneio)
            .arg(kRemessas);
    }

    // Each call makes a new query on this base's session and hands it to the caller, so the timed
    // loops and the plan printing do not share one.
    std::unique_ptr<db::Query> query(const QString& sql)
    {
        auto q = std::make_unique<db::Query>();
        q->setSession(&session);
        q->setSql(sql);
        return q;
    }

    std::unique_ptr<db::Query> pesquisaNFe()
    {
        auto q = query(TF_FaturamentoRemessaFormacaoLote::SqlPesquisaNFe());
        q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(kPedidoExportacao);
        return q;
    }

    // With cached updates an edit is held on the client until applyUpdates sends it through
    // modifySQL, so postagem has to make that call for the database to see the change.
    std::unique_ptr<db::Query> gradeManual()
    {
        auto q = query(detalhe_romaneio_sql::pedidoFrete());
        q->setCachedUpdates(true);
        q->updateSql().modifySQL = QStringList{detalhe_romaneio_sql::pedidoFreteModifica()};
        q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(kRomaneio);
        return q;
    }
};

Base& pequena()
{
    return bench::base<Base, 20000>();
}

Base& grande()
{
    return bench::base<Base, 200000>();
}

// The query is bound once, outside the loop, so an iteration costs an open, a count and a close. A
// wrong count marks the run as failed, since a search that lost rows could look fast.
void pesquisa(benchmark::State& state, Base& base)
{
    auto q = base.pesquisaNFe();
    for (auto _ : state) {
        q->open();
        // The remittances of the order's material, less the cancelled ones.
        if (q->recordCount() != kRemessas - kRemessas / 10)
            state.SkipWithError("the order's remittances were not all offered");
        q->close();
    }
}

void postagem(benchmark::State& state, Base& base)
{
    auto q = base.gradeManual();
    double despesa = 0;
    for (auto _ : state) {
        q->open();
        if (q->recordCount() != kPedidosRomaneio)
            state.SkipWithError("the load list's orders were not all listed");
        q->edit();
        // The amount rises by one each time, 1, 2, 3, so that within a run no update repeats the
        // value just stored.
        q->fieldByName(QStringLiteral("DESPESA_ADICIONAL")).setAsFloat(++despesa);
        // The order counts: post ends the edit and applyUpdates writes it to the database. The
        // procedure called below works there, so calling it earlier would calculate without the
        // new amount.
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        base.session.call(QStringLiteral("korva_ven.pkg_romaneio__calcular_frete_manual"), {kRomaneio});
        q->close();
        // This second open is part of what is measured, as the grid is read again after the
        // calculation. The close after it leaves the query ready for the next iteration's open.
        q->open();
        q->close();
    }
}

// These function names are also used as text in main to fetch the figures, so a rename has to
// reach the razao calls too; the ending 200k is likewise the text handed to correIntercalado.
void BM_PesquisaNFeLote20k(benchmark::State& state) { pesquisa(state, pequena()); }
void BM_PesquisaNFeLote200k(benchmark::State& state) { pesquisa(state, grande()); }
void BM_PostagemFreteManual20k(benchmark::State& state) { postagem(state, pequena()); }
void BM_PostagemFreteManual200k(benchmark::State& state) { postagem(state, grande()); }

// Real time is used because much of the work is done by the database server, and the client's own
// CPU time would miss it. The seven repetitions supply the medians that razao compares.
BENCHMARK(BM_PesquisaNFeLote20k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Apply(bench::conforme);
BENCHMARK(BM_PesquisaNFeLote200k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->Apply(bench::conforme);
BENCHMARK(BM_PostagemFreteManual20k)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->Apply(bench::conforme);
BENCHMARK(BM_PostagemFreteManual200k)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->Apply(bench::conforme);

// Inside this function grande and pequena are benchmark names and hide the two functions above. A
// negative best is taken as no figure, and the answer is then false, so a benchmark without a
// result counts as missed.
bool razao(const bench::BestOf& c, const char* grande, const char* pequena, const char* passo)
{
    const double a = c.melhor(grande), b = c.melhor(pequena);
    if (a < 0 || b < 0)
        return false;
    // Medians: a search of two milliseconds, mostly the server's, has single
    // fast or slow runs on either side.
    const double r = c.median(grande) / c.median(pequena);
    // Medians of 3.0 and 2.0 ms give 1.50x and still pass; 3.2 against 2.0 gives 1.60x and is
    // missed. The ratio of the bests, a / b, is printed but decides nothing.
    const bool met = r <= 1.5;
    std::printf("%s, 200,000 against 20,000 invoices and orders: %.2fx, medians (goal <= 1.5x) %s; best of each %.2fx\n",
                passo, r, met ? "ok" : "MISSED", a / b);
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BestOf collector;
    if (!bench::correIntercalado(argc, argv, collector, [] {
            pequena();
            grande();
        }, "200k"))
        return 1;
    if (bench::fumaca())
        return 0; // the larger database's figures are not made

    Base& g = grande();
    // The queries come from the same makers the timed loops use, so statement and values agree.
    // The temporary pointer lives until the call ends, which is long enough for the dereference.
    bench::imprimePlano(g.session, "NF-e lot-formation search, 200,000 invoices", *g.pesquisaNFe());
    bench::imprimePlano(g.session, "Q_PedidoFrete, 200,000 orders", *g.gradeManual());
    std::printf("\n");
    // Both results are stored before they are combined; with the two calls joined by && a miss in
    // the first would keep the second ratio from being printed.
    const bool a = razao(collector, "BM_PesquisaNFeLote200k", "BM_PesquisaNFeLote20k", "remittance NF-e search");
    const bool b = razao(collector, "BM_PostagemFreteManual200k", "BM_PostagemFreteManual20k", "manual freight grid post");
    return bench::situacao(a && b ? 0 : 1);
}

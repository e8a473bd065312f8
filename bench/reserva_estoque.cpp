// The reservation dialogs of an order line: opening the box and the pallet
// selection for one product, whose 200 boxes still stored stand among
// 100,000 and among 1,000,000 boxes (the rest shipped, of 100 products).
// The cost must follow the product's stored boxes, not the table: prints the
// ratio against its goal (<= 1.5x) and the plans of both selections;
// non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/items/ItemPedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kProduto = 1;
// Has to fill an even number of pallets, here 200 / 20 = 10. Pallets alternate between the two
// rooms, so an odd number, such as 9 for 180 boxes, would split 5 to 4 and break the halves
// abreSelecoes expects.
constexpr int kGuardadas = 200;
constexpr int kPorPallet = 20;

struct Base : bench::BaseDeTeste {
    explicit Base(int caixas) : BaseDeTeste(carga(caixas)) {}

    // Above box 200 the product is 1 + g % 100, so product 1 also has shipped boxes: 998 among
    // 100,000 and 9,998 among 1,000,000. A plan that reads all the product's boxes instead of the
    // stored ones grows tenfold.
    static QString carga(int caixas)
    {
        // Pallet g stands at address 1 + g % 100, and address a in room 1 + a % 2: pallet 1 is at
        // address 2 in room 1, pallet 2 at address 3 in room 2. Each chained arg call fills the
        // lowest marker left, so their order must follow %1 to %6.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa, id_camara_separacao) VALUES (1, 2);
            INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Central');
            INSERT INTO korva_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado)
            VALUES (1, 'C1', 'Venda', 1), (2, 'SEP', 'Separação', 1);
            INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao)
            SELECT g, 1 + (g % 2), 'E' || g FROM generate_series(1, 100) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, principal, tempo_incubacao)
            SELECT g, 'P' || g, 'Produto ' || g, 1, 24 FROM generate_series(1, 100) g;
            INSERT INTO korva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado)
            SELECT g, CASE WHEN g <= %2 THEN 'C' ELSE 'E' END, 1 + g % 100 FROM generate_series(1, %1) g;
            -- The first pallets hold the product's stored boxes; the rest shipped.
            INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,
                                                data_validade, quantidade, peso_liquido, expedido)
            SELECT g, g, CASE WHEN g <= %3 THEN %4 ELSE 1 + g % 100 END, 1 + (g - 1) / %5,
                   TIMESTAMP '2026-03-01' + (g % 240) * INTERVAL '1 hour', TIMESTAMP '2026-05-01', 1, 10,
                   CASE WHEN g <= %3 THEN 0 ELSE 1 END
              FROM generate_series(1, %6) g;
            ANALYZE;
        )sql")
                   .arg(caixas / kPorPallet)
                   .arg(kGuardadas / kPorPallet)
                   .arg(kGuardadas)
                   .arg(kProduto)
                   .arg(kPorPallet)
                   .arg(caixas);
    }

    // Both statements are given just the product, so one binder serves them and planos can put the
    // second statement into the same query.
    void selecao(db::Query& q, const QString& sql)
    {
        q.setSession(&session);
        q.setSql(sql);
        q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(kProduto);
    }
};

void abreSelecoes(benchmark::State& state, Base& base)
{
    db::Query caixas, pallets;
    base.selecao(caixas, SqlSelecaoCaixas());
    base.selecao(pallets, SqlSelecaoPallets());
    // With the constants above, a round has to list 100 boxes and 5 pallets, whatever the size of
    // the table.
    for (auto _ : state) {
        caixas.open();
        pallets.open();
        // Half the product's pallets stand in the picking room.
        if (caixas.recordCount() != kGuardadas / 2 || pallets.recordCount() != kGuardadas / kPorPallet / 2)
            state.SkipWithError("the stored stock was not all listed");
        caixas.close();
        pallets.close();
    }
}

// Boxes come first, then pallets, which is the order the heading in main announces.
void planos(Base& base)
{
    db::Query q;
    base.selecao(q, SqlSelecaoCaixas());
    bench::imprimePlano(base.session, q);
    base.selecao(q, SqlSelecaoPallets());
    bench::imprimePlano(base.session, q);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_ReservaEstoque100k", "Plans with 100,000 boxes (box selection, pallet selection):"},
         .grande = {"BM_ReservaEstoque1M", "Plans with 1,000,000 boxes:"},
         .oQue = "both selection dialogs opened for one product, 1,000,000 against 100,000 boxes"},
        abreSelecoes, planos);
}

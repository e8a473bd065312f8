// An inbound invoice's 50 items opened on its detail with 200,000 item rows
// against 2,000,000 (the same 1,000 materials, ten years of entries): each
// row's average cost reads one running total, so the cost must follow the
// invoice's items, not how often its materials were bought.
// Prints the ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "inbound/detail/itens/U_Nota_Entrada_ItensSql.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

constexpr int kItensDaNota = 50;

// N item rows: invoice 1 holds materials 1 to 50, the others ten items each
// over the 1,000 materials, entered on any day of the ten years before.
struct BaseItensNota : bench::BaseDeTeste {
    explicit BaseItensNota(int itens) : BaseDeTeste(carga(itens)) {}

    static QString carga(int itens)
    {
        return bench::empresasDoUsuario() + QStringLiteral(R"sql(
            INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida)
            SELECT g, 'Material ' || g, 'KG' FROM generate_series(1, 1000) g;
            INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Central');
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0') FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,
                                                data_entrada, codigo_fornecedor, codigo_indice)
            SELECT g, g, 1 + g % 3, 'A', TIMESTAMP '2026-12-16' - make_interval(days => g % 3650), 1 + g % 50, 1
              FROM generate_series(1, 1 + (%1 - %2) / 10) g;
            -- The running totals are made at once below, as the triggers would leave them.
            ALTER TABLE korva_mat.item_entrada DISABLE TRIGGER item_entrada_custo_medio;
            INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                                codigo_almoxarifado, quantidade, valor_unitario, valor_total)
            SELECT g, CASE WHEN g <= %2 THEN 1 ELSE 2 + (g - %2 - 1) / 10 END,
                   CASE WHEN g <= %2 THEN g ELSE 1 + g % 1000 END, 1, 1 + g % 7, 10 + g % 13, (1 + g % 7) * (10 + g % 13)
              FROM generate_series(1, %1) g;
            ALTER TABLE korva_mat.item_entrada ENABLE TRIGGER item_entrada_custo_medio;
            INSERT INTO korva_mat.custo_medio_saldo (codigo_material, codigo_empresa, data_entrada, quantidade, valor)
            SELECT codigo_material, codigo_empresa, data_entrada,
                   sum(sum(quantidade)) OVER w, sum(sum(valor_unitario * quantidade)) OVER w
              FROM korva_mat.item_entrada i
              JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
             GROUP BY codigo_material, codigo_empresa, data_entrada
            WINDOW w AS (PARTITION BY codigo_material, codigo_empresa ORDER BY data_entrada);
            ANALYZE;
        )sql")
                                                   .arg(itens)
                                                   .arg(kItensDaNota);
    }

    void itens(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(itens_entrada::SqlItemEntrada());
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseItensNota, 200000, 2000000>(
        argc, argv,
        {.pequena = {"BM_ItensNotaEntrada200k", "Plan of the invoice's items with 200,000 item rows:"},
         .grande = {"BM_ItensNotaEntrada2M", "Plan of the invoice's items with 2,000,000 item rows:"},
         .oQue = "a 50-item invoice's items, 2,000,000 against 200,000 item rows"},
        [](benchmark::State& state, BaseItensNota& b) {
            db::Query q;
            b.itens(q);
            for (auto _ : state) {
                q.open();
                if (q.recordCount() != kItensDaNota)
                    state.SkipWithError("the invoice's items were not all found");
                q.close();
            }
        },
        bench::planosDe<BaseItensNota, &BaseItensNota::itens>);
}

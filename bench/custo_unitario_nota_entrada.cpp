// The unit cost of an item in the middle of a three-invoice chain (invoice 2
// complements 1, invoice 3 complements 2), walked as the item screen walks
// it: forward to the last complement, back to the first origin, the item of
// the material at each step. 1,000,000 inbound invoices of 5 items against
// 100,000: the walk must follow the chain, not the number of invoices.
// Prints the ratio against its goal (<= 1.5x) and the plans of the three
// queries; non-zero when missed.
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/item/ItemEntradaCustoSql.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

constexpr int kItensPorNota = 5;

// N invoices of company 1, five items each over 1,000 materials; invoices 1
// to 3 form the chain and carry material 1.
struct BaseCadeia : bench::BaseDeTeste {
    explicit BaseCadeia(int notas) : BaseDeTeste(carga(notas)) {}

    static QString carga(int notas)
    {
        return bench::empresasDoUsuario() + QStringLiteral(R"sql(
            INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida)
            SELECT g, 'Material ' || g, 'KG' FROM generate_series(1, 1000) g;
            INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Central');
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, devolucao) VALUES (1, 'Compra', 0);
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0') FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, situacao,
                                                data_entrada, sequencial_categoria, codigo_fornecedor, codigo_indice,
                                                nota_complemento, serie_complemento, total_produtos, descontos,
                                                despesas_acessorias, frete)
            SELECT g, g, '1', 1, 'A', TIMESTAMP '2026-12-16' - make_interval(days => g % 3650), 1,
                   CASE WHEN g <= 3 THEN 1 ELSE 1 + g % 50 END, 1, CASE WHEN g IN (2, 3) THEN g - 1 END,
                   CASE WHEN g IN (2, 3) THEN '1' END, 500, 0, 0, 0
              FROM generate_series(1, %1) g;
            ALTER TABLE korva_mat.item_entrada DISABLE TRIGGER item_entrada_custo_medio;
            INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                                codigo_almoxarifado, quantidade, quantidade_und, valor_mercadoria,
                                                valor_unitario, valor_total)
            SELECT g, 1 + (g - 1) / %2, CASE WHEN (g - 1) % %2 = 0 AND g <= 3 * %2 THEN 1 ELSE 2 + g % 999 END, 1,
                   10, 10, 100, 10, 100
              FROM generate_series(1, %1 * %2) g;
            ALTER TABLE korva_mat.item_entrada ENABLE TRIGGER item_entrada_custo_medio;
            ANALYZE;
        )sql")
            .arg(notas)
            .arg(kItensPorNota);
    }

    // One step of each query, bound as the screen binds it.
    static void passo(db::Query& q, double s)
    {
        q.paramByName(QStringLiteral("cli_for")).setAsFloat(1);
        q.paramByName(QStringLiteral("devolucao")).setAsFloat(0);
        q.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(s);
        q.paramByName(QStringLiteral("empresa")).setAsFloat(1);
    }
    void complementar(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(item_entrada_custo::SqlNFComplementar());
        passo(q, 2);
    }
    void origem(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(item_entrada_custo::SqlNFOrigem());
        passo(q, 2);
    }
    void item(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(item_entrada_custo::SqlNFItem());
        q.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(2);
        q.paramByName(QStringLiteral("codigo_material")).setAsFloat(1);
    }
};

// Steps from invoice s through q: the next invoice, or 0 at the chain's end.
double segue(db::Query& q, double s)
{
    q.close();
    BaseCadeia::passo(q, s);
    q.open();
    const double proxima = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("sequencial_nota_entrada")).asFloat();
    q.close();
    return proxima;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseCadeia, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_CustoUnitarioCadeia100k", "Plans of the walk's queries with 100,000 invoices:"},
         .grande = {"BM_CustoUnitarioCadeia1M", "Plans of the walk's queries with 1,000,000 invoices:"},
         .oQue = "an item's unit cost over a three-invoice chain, 1,000,000 against 100,000 invoices",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& state, BaseCadeia& b) {
            db::Query complementar, origem, item;
            b.complementar(complementar);
            b.origem(origem);
            b.item(item);
            for (auto _ : state) {
                double s = 2;
                for (double n; (n = segue(complementar, s)) != 0;)
                    s = n;
                int contadas = 0;
                for (; s != 0; s = segue(origem, s)) {
                    item.close();
                    item.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(s);
                    item.open();
                    contadas += item.isEmpty() ? 0 : 1;
                }
                if (contadas != 3)
                    state.SkipWithError("the chain's three items were not all found");
            }
        },
        bench::planosDe<BaseCadeia, &BaseCadeia::complementar, &BaseCadeia::origem, &BaseCadeia::item>);
}

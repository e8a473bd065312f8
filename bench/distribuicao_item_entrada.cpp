// An inbound item's financial distribution: the page's lines and what is
// left, the supplier's open trip expenses and a line's post (saved, its item
// held and its balance checked, then rolled back), with 100,000 lines and
// 20,000 expenses against 1,000,000 and 200,000. The cost must not follow
// the tables' size: prints the ratio against its goal (<= 1.5x) and the
// plans; non-zero when missed.
#include "db/Params.h"
#include "db/Query.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_DistribuicaoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

// Items of ten lines each (invoice n, material 1, warehouse 1), an expense
// of each trip, twenty for each supplier at either size (the page lists one
// supplier's: more suppliers, not more expenses each), a fifth of them linked.
struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)), m_notas(linhas / 10) {}

    static QString carga(int linhas)
    {
        return QStringLiteral(
                   "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA');"
                   "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (1, 'EMPENHO');"
                   "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
                   " VALUES (1, 1, 1, 'CONTA');"
                   "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                   " total_produtos, descontos)"
                   " SELECT g, g, 1, 1000, 0 FROM generate_series(1, %2) g;"
                   "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
                   " codigo_almoxarifado, valor_mercadoria, valor_total)"
                   " SELECT g, g, 1, 1, 1000, 1000 FROM generate_series(1, %2) g;"
                   "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
                   " codigo_material, codigo_almoxarifado, codigo_empenho, valor)"
                   " SELECT 10000000 + g, 1 + (g - 1) / 10, 1, 1, 1, 10 FROM generate_series(1, %1) g;"
                   "INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,"
                   " despesa_valor, codigo_conta_contabil, id_objeto_custo_item_entrada)"
                   " SELECT g, g, 1 + g %% %4, 10, 1, CASE WHEN g %% 5 = 0 THEN g END FROM generate_series(1, %3) g;"
                   "ANALYZE korva_mat.nota_entrada; ANALYZE korva_mat.item_entrada;"
                   "ANALYZE korva_mat.objeto_custo_item_entrada; ANALYZE korva_fis.cte_viagem_despesa;")
            .arg(linhas)
            .arg(linhas / 10)
            .arg(linhas / 5)
            .arg(linhas / 100)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }

    int nota() const { return m_notas / 2; }
    void linhas(db::Query& q)
    {
        q.setSql(distribuicao_item::SqlObjetoCustoEmpenho());
        q.paramByName(QStringLiteral("MATERIAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("ALMOXARIFADO")).setAsFloat(1);
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota());
    }
    void total(db::Query& q)
    {
        q.setSql(distribuicao_item::SqlTotalCusto());
        q.paramByName(QStringLiteral("valor_desconto")).setAsFloat(0);
        q.paramByName(QStringLiteral("MATERIAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("NOTA_ENTRADA")).setAsFloat(nota());
    }
    void despesas(db::Query& q)
    {
        q.setSql(distribuicao_item::SqlViagemDespesa());
        q.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(7);
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
    }
    // A line's post: saved and checked under the item's lock, then undone.
    void posta()
    {
        session.startTransaction();
        db::Params p;
        p.add(QStringLiteral("NOTA")).setValue(nota());
        session.exec(QStringLiteral("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                                    " sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, valor)"
                                    " VALUES (nextval('korva_mat.sq_objeto_custo_item_entrada'), :NOTA, 1, 1, 1, 5)"),
                     p);
        session.exec(QStringLiteral("SELECT korva_mat.pkg_item_entrada__confere_distribuicao(CAST(:NOTA AS numeric), 1, 1)"),
                     p);
        session.rollback();
    }

    int m_notas;
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_DistribuicaoItem100k", "Plans with 100,000 lines and 20,000 trip expenses:"},
         .grande = {"BM_DistribuicaoItem1M", "Plans with 1,000,000 lines and 200,000 trip expenses:"},
         .oQue = "the distribution page's queries and a line's post, 1,000,000 against 100,000 lines",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& state, Base& b) {
            db::Query linhas(nullptr, &b.session);
            db::Query total(nullptr, &b.session);
            db::Query despesas(nullptr, &b.session);
            b.linhas(linhas);
            b.total(total);
            b.despesas(despesas);
            for (auto _ : state) {
                linhas.open();
                total.open();
                despesas.open();
                if (linhas.recordCount() != 10 || total.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat() != 100
                    || despesas.isEmpty())
                    state.SkipWithError("the page read the wrong rows");
                linhas.close();
                total.close();
                despesas.close();
                b.posta();
            }
        },
        bench::planosDe<Base, &Base::linhas, &Base::total, &Base::despesas>);
}

// The inbound item's material exit on a new item: the material's data, the
// purchase-order test and the warehouse check of its invoice, with 100,000
// materials and 500,000 inbound items against 1,000,000 and 5,000,000. The
// cost must not follow the register's size: prints the ratio against its
// goal (<= 1.5x) and the plans; non-zero when missed.
#include "db/Query.h"
#include "inbound/item/ItemEntradaMaterialSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

// Seeds a database at one scale and times the three lookups made for one new item. The script from
// carga goes to the base class, while dados, ordem and almoxarifado each load a statement and bind
// the same material and invoice, both derived from the scale. The lambda in main binds the queries
// once and then only opens, checks and closes them in the timed loop. The same binders go to
// planosDe, so the plans are for the statements that were timed.
struct Base : bench::BaseDeTeste {
    // The base is initialised ahead of the members, so m_materiais has no value yet when the
    // script is built; carga is static and takes the count as an argument.
    explicit Base(int materiais) : BaseDeTeste(carga(materiais)), m_materiais(materiais) {}

    // Materials with a classification each tenth; five items per material on
    // invoices of ten items; one order delivered per hundred invoices.
    static QString carga(int materiais)
    {
        // %1 is the material count and %2 five times that: 100,000 materials give 500,000 items,
        // 50,000 invoices and 500 orders. Order g is delivered on invoice g * 100, so the last,
        // 500 * 100, lands exactly on the last invoice. QString::arg leaves "%%" as it is; the
        // closing replace turns it into SQL's modulo sign.
        return QStringLiteral(
                   "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm)"
                   " SELECT g, lpad(g::text, 8, '0') FROM generate_series(1, 100) g;"
                   "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)"
                   " SELECT g, 1, 'ALMOX', 1 FROM generate_series(1, 20) g;"
                   "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material,"
                   " situacao, codigo_almoxarifado, id_classificacao_fiscal)"
                   " SELECT g, 'MATERIAL', 'KG', 'M', 'D', 1 + g %% 20, 1 + g %% 100 FROM generate_series(1, %1) g;"
                   "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa,"
                   " codigo_fornecedor, situacao)"
                   " SELECT g, g, '1', 1, NULL, 'F' FROM generate_series(1, %2 / 10) g;"
                   "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                   " codigo_material, codigo_almoxarifado)"
                   " SELECT g, 1 + (g - 1) / 10, 1 + g %% %1, 1 + g %% 20 FROM generate_series(1, %2) g;"
                   "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa)"
                   " SELECT 2026, g, 1 FROM generate_series(1, %2 / 1000) g;"
                   "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
                   " codigo_material, aprovado) SELECT g, 2026, g, 1 + g %% %1, 1 FROM generate_series(1, %2 / 1000) g;"
                   "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
                   " numero_ordem_compra, ano_ordem_compra)"
                   " SELECT g, g * 100, g, 2026 FROM generate_series(1, %2 / 1000) g;"
                   "ANALYZE korva_fis.classificacao_fiscal; ANALYZE korva_mat.material; ANALYZE korva_mat.nota_entrada;"
                   "ANALYZE korva_mat.item_entrada; ANALYZE korva_mat.item_compra;"
                   "ANALYZE korva_mat.ordem_compra_entregue;")
            .arg(materiais)
            .arg(materiais * 5)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }

    // The middle of the seeded codes, so it exists at either scale: 50,000 of 100,000. Order items
    // there reach only material 501, so no purchase order holds this one.
    int material() const { return m_materiais / 2; }
    // Invoices are half as many as materials, so this is the middle one: 25,000 of 50,000. As a
    // multiple of 100 it has a delivered order, number 250.
    int nota() const { return m_materiais / 4; }

    // The binders set no session, so q must arrive with one; main gives &b.session to each
    // constructor.
    void dados(db::Query& q)
    {
        q.setSql(material_item::SqlDadosMaterial());
        q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(material());
        q.paramByName(QStringLiteral("V_SEQ_NOTA_ENTRADA")).setAsFloat(nota());
    }
    void ordem(db::Query& q)
    {
        q.setSql(material_item::SqlExisteItemOrdemCompra());
        q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(material());
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota());
    }
    void almoxarifado(db::Query& q)
    {
        q.setSql(material_item::SqlValidaNotaAlmoxarifado());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        // The seed gives invoice g the number g, so nota() serves as key in the other binders and
        // as number here.
        q.paramByName(QStringLiteral("NOTA_ENTRADA")).setAsString(QString::number(nota()));
        q.paramByName(QStringLiteral("SERIE")).setAsString(QStringLiteral("1"));
        q.paramByName(QStringLiteral("ENTIDADE")).setAsFloat(0);
    }

    int m_materiais;
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_MaterialItem100k", "Plans with 100,000 materials and 500,000 items:"},
         .grande = {"BM_MaterialItem1M", "Plans with 1,000,000 materials and 5,000,000 items:"},
         .oQue = "the material exit of a new item, 1,000,000 against 100,000 materials",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& state, Base& b) {
            db::Query dados(nullptr, &b.session);
            db::Query ordem(nullptr, &b.session);
            db::Query almoxarifado(nullptr, &b.session);
            b.dados(dados);
            b.ordem(ordem);
            b.almoxarifado(almoxarifado);
            for (auto _ : state) {
                dados.open();
                ordem.open();
                almoxarifado.open();
                // Only the material must be found; the other two lookups may come back empty
                // without failing the run.
                if (dados.isEmpty())
                    state.SkipWithError("the material was not found");
                dados.close();
                ordem.close();
                almoxarifado.close();
            }
        },
        bench::planosDe<Base, &Base::dados, &Base::ordem, &Base::almoxarifado>);
}

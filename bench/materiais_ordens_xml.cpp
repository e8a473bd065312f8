// The material band of a 50-item NF-e with two purchase orders listed: the
// orders' materials that head the material search and, for each item, the
// material with its purchase unit, with 200,000 materials and 100,000 order
// items against 20,000 and 10,000: the two orders and their items are the
// same at either size, so the cost must follow them, not the tables.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "inbound/xml_import/OrdensCompraXml.h"

#include "Escala.h"

using namespace korva;

namespace {

const QString kOrdens = QStringLiteral("2026/1\n2026/2");

// Orders of ten items each over the materials; orders 1 and 2 the listed ones.
struct BaseMateriais : bench::BaseDeTeste {
    explicit BaseMateriais(int itens) : BaseDeTeste(carga(itens)) {}

    static QString carga(int itens)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo'), ('UN', 'Unidade')
              ON CONFLICT DO NOTHING;
            INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao)
            SELECT g, concat('Material ', g), 'KG', CASE WHEN g % 50 = 0 THEN 'B' ELSE 'D' END
              FROM generate_series(1, %1 * 2) g;
            INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
            SELECT g, 'KG', 1 FROM generate_series(1, %1 * 2) g;
            INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem)
            SELECT 2026, g, concat('OC-', g) FROM generate_series(1, %1 / 10) g;
            INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
              quantidade, valor_total, aprovado)
            SELECT g, 2026, 1 + (g - 1) / 10, 1 + (g * 7) % (%1 * 2), 1, 10, 1 FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(itens);
    }

    void ordens(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlMateriaisDasOrdens());
        q.paramByName(QStringLiteral("ORDENS")).setAsString(kOrdens);
    }
    void material(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlMaterialDoItem());
        q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(7);
        q.paramByName(QStringLiteral("UNIDADE")).setAsString(QStringLiteral("UN"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseMateriais, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_MateriaisOrdens10k", "Plans with 20,000 materials and 10,000 order items:"},
         .grande = {"BM_MateriaisOrdens100k", "Plans with 200,000 materials and 100,000 order items:"},
         .oQue = "two listed orders' materials and a 50-item NF-e's material lookups, 10x the materials and order items",
         .unidade = benchmark::kMillisecond},
        [](benchmark::State& s, BaseMateriais& b) {
            db::Query ordens, material;
            b.ordens(ordens);
            b.material(material);
            for (auto _ : s) {
                ordens.close();
                ordens.open();
                if (ordens.recordCount() < 15)
                    s.SkipWithError("the listed orders gave too few materials");
                for (int i = 1; i <= 50; ++i) {
                    material.close();
                    material.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(i);
                    material.open();
                }
            }
        },
        bench::planosDe<BaseMateriais, &BaseMateriais::ordens, &BaseMateriais::material>);
}

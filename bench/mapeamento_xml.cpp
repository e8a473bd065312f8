// The mapping of a 50-item NF-e by its supplier's products and the latest
// earlier item of each, with 1,000,000 earlier inbound items and 100,000
// learned rows against 100,000 and 10,000: the supplier and its codes are the
// same at either size, so the cost must follow them, not the tables.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "Escala.h"

using namespace korva;

namespace {

const QString kCnpj = QStringLiteral("11222333000181");

// learned rows over 1,000 suppliers (supplier 1 always has the same 50
// codes), ten times as many earlier items over 10,000 invoices.
struct BaseMapeamento : bench::BaseDeTeste {
    explicit BaseMapeamento(int aprendidos) : BaseDeTeste(carga(aprendidos)) {}

    static QString carga(int aprendidos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, concat('Fornecedor ', g), CASE WHEN g = 1 THEN '%2' ELSE lpad(g::text, 14, '9') END
              FROM generate_series(1, 1000) g;
            INSERT INTO korva_mat.material (codigo_material, nome)
            SELECT g, concat('Material ', g) FROM generate_series(1, 5000) g;
            INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
            SELECT 1 + g % 5000, CASE WHEN g <= 50 THEN 1 ELSE 2 + g % 999 END, concat('P-', g)
              FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, data_entrada)
            SELECT g, 1, 1 + g % 1000, TIMESTAMP '2026-01-01 00:00:00' + g * interval '1 minute'
              FROM generate_series(1, 10000) g;
            INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
              codigo_natureza_operacao, situacao_tributaria_ipi)
            SELECT g, 1 + g % 10000, 1 + g % 5000, 1102, '49' FROM generate_series(1, %1 * 10) g;
            ANALYZE;
        )sql")
            .arg(aprendidos)
            .arg(kCnpj);
    }

    void material(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlMaterialFornecedor());
        q.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(QStringLiteral("P-7"));
        q.paramByName(QStringLiteral("CGC")).setAsString(kCnpj);
    }
    void ultimo(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlUltimoLancamento());
        q.paramByName(QStringLiteral("codigo_material")).setAsFloat(8);
        q.paramByName(QStringLiteral("codigo_natureza_operacao")).setAsFloat(1102);
        q.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseMapeamento, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_MapeamentoXml10k", "Plans with 100,000 earlier items and 10,000 learned rows:"},
         .grande = {"BM_MapeamentoXml100k", "Plans with 1,000,000 earlier items and 100,000 learned rows:"},
         .oQue = "a 50-item NF-e's product and latest-item lookups, 10x the earlier items and learned rows",
         .unidade = benchmark::kMillisecond},
        [](benchmark::State& s, BaseMapeamento& b) {
            db::Query material, ultimo;
            b.material(material);
            b.ultimo(ultimo);
            for (auto _ : s) {
                int achados = 0;
                for (int i = 1; i <= 50; ++i) {
                    material.close();
                    material.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(QStringLiteral("P-%1").arg(i));
                    material.open();
                    if (material.isEmpty())
                        continue;
                    ++achados;
                    ultimo.close();
                    ultimo.paramByName(QStringLiteral("codigo_material")).setAsFloat(material.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
                    ultimo.open();
                }
                if (achados != 50)
                    s.SkipWithError("a supplier code found no material");
            }
        },
        bench::planosDe<BaseMapeamento, &BaseMapeamento::material, &BaseMapeamento::ultimo>);
}

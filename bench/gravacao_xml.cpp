// The save of a 50-item NF-e's lessons and items: the duplicate-key check
// under its lock, the supplier-code and four DE-PARA upserts and an item row
// per item, with 1,000,000 inbound items, 200,000 invoices and 100,000 learned
// rows against a tenth of each: the document is the same at either size, so
// the cost must follow it, not the tables. Each run is rolled back.
// Prints the ratio against its goal (<= 1.5x) and the key check's plan; non-zero when missed.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "Escala.h"

using namespace korva;

namespace {

// Cannot equal a loaded key: those are invoice numbers padded on the left with 3s to 44 digits, so
// their second digit is 3 and this one's is 5.
const QString kChave = QStringLiteral("35260311222333000181550010000999991123456789");

// Invoices over 1,000 suppliers and 10 companies, ten items each; learned
// rows over 100 categories (category 1 and supplier 1 hold the document's).
struct BaseGravacao : bench::BaseDeTeste {
    explicit BaseGravacao(int aprendidos) : BaseDeTeste(carga(aprendidos)) {}

    // All sizes derive from aprendidos. With 100,000 there are 100,000 supplier codes, 25,000 rows
    // in each of the four DE-PARA tables, 200,000 invoices and 1,000,000 items, which is five
    // items an invoice.
    static QString carga(int aprendidos)
    {
        // Supplier 1 holds codes 1 to 4999 at either size (1 + g / 5000), but category 1 grows
        // with the tables: the multiples of 100, so 25 rows a DE-PARA table at the smaller size
        // and 250 at the larger. The rows are inserted with explicit ids, which do not advance the
        // sequences; the setval calls put each one at or past the highest id, or the first nextval
        // of a run would collide with a loaded row.
        return QStringLiteral(R"sql(
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, concat('Fornecedor ', g), lpad(g::text, 14, '9') FROM generate_series(1, 1000) g;
            INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida)
            SELECT g, concat('Material ', g), 'KG' FROM generate_series(1, 5000) g;
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao)
            SELECT g, concat('Categoria ', g) FROM generate_series(1, 100) g;
            INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_material,
              codigo_fornecedor, codigo_material_fornecedor)
            SELECT g, 1 + g % 5000, 1 + g / 5000, g::text FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.depara_natureza_operacao
            SELECT g, 1 + g % 100, (5000 + g / 100)::text, '1102' FROM generate_series(1, %1 / 4) g;
            INSERT INTO korva_mat.depara_situacao_tributaria
            SELECT g, 1 + g % 100, lpad((g / 100)::text, 3, '0'), '000' FROM generate_series(1, %1 / 4) g;
            INSERT INTO korva_mat.depara_situacao_tributaria_ipi
            SELECT g, 1 + g % 100, lpad((g / 100)::text, 3, '0'), '49' FROM generate_series(1, %1 / 4) g;
            INSERT INTO korva_mat.depara_st_pis_cofins
            SELECT g, 1 + g % 100, (g / 100)::text, '50' FROM generate_series(1, %1 / 4) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, data_entrada,
              chave_acesso_nfe)
            SELECT g, 1 + g % 10, 1 + g % 1000, TIMESTAMP '2026-01-01 00:00:00' + g * interval '1 minute',
                   lpad(g::text, 44, '3') FROM generate_series(1, %1 * 2) g;
            INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
              codigo_natureza_operacao, situacao_tributaria_ipi)
            SELECT g, 1 + g % (%1 * 2), 1 + g % 5000, 1102, '49' FROM generate_series(1, %1 * 10) g;
            SELECT setval('korva_mat.sq_material_fornecedor', %1 + 1), setval('korva_mat.sq_depara_natureza_operacao', %1),
                   setval('korva_mat.sq_depara_situacao_tributaria', %1), setval('korva_mat.sq_depara_st_ipi', %1),
                   setval('korva_mat.sq_depara_st_pis_cofins', %1);
            SELECT setval('korva_mat.sq_item_entrada', %1 * 10 + 1);
            ANALYZE;
        )sql")
            .arg(aprendidos);
    }

    // Shared by the timed run and the printed plan, so both use the same statement with the same
    // values. It only binds; the caller opens the query.
    void chave(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlNotaDaChave());
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("CHAVE")).setAsString(kChave);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseGravacao, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_GravacaoXml10k", "Plans with 100,000 inbound items and 10,000 learned rows:"},
         .grande = {"BM_GravacaoXml100k", "Plans with 1,000,000 inbound items and 100,000 learned rows:"},
         .oQue = "a 50-item NF-e's key check, lessons and items, 10x the invoices, items and learned rows",
         .unidade = benchmark::kMillisecond},
        [](benchmark::State& s, BaseGravacao& b) {
            // Bound once outside the loop and reopened by each iteration.
            db::Query chave;
            b.chave(chave);
            // The four upsert texts are built before the loop, so that the runs time their
            // execution and not their making.
            const QString depara[] = {xml_import::SqlAprendeDePara(0), xml_import::SqlAprendeDePara(1),
                                      xml_import::SqlAprendeDePara(2), xml_import::SqlAprendeDePara(3)};
            const QString item = QStringLiteral(
                "INSERT INTO KORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                " CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_TOTAL) VALUES (nextval('korva_mat.sq_item_entrada'),"
                " :NOTA, :MATERIAL, 1102, 1, 10)");
            for (auto _ : s) {
                // Everything up to the rollback is one transaction: 1 lock, 1 key check and 6
                // statements for each of 50 items, 302 in all.
                b.session.startTransaction();
                db::Params k;
                k.add(QStringLiteral("EMPRESA")).setAsFloat(1);
                k.add(QStringLiteral("CHAVE"), db::DataType::String).setAsString(kChave);
                // Must come before the key check: two saves of the same key would otherwise both
                // find it missing and both go on. The lock belongs to the transaction, so the
                // rollback frees it and no unlock is needed.
                b.session.exec(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(concat('nota_entrada_chave/',"
                                              " CAST(:EMPRESA AS numeric), '/', CAST(:CHAVE AS varchar))))"),
                               k);
                // Closed first, because from the second iteration on the query is still open from
                // the one before.
                chave.close();
                chave.open();
                // The key is neither loaded nor saved here, so a row would mean the check matches
                // the wrong invoices.
                if (!chave.isEmpty())
                    s.SkipWithError("the document's key was found");
                for (int i = 1; i <= 50; ++i) {
                    db::Params m;
                    m.add(QStringLiteral("FORNECEDOR")).setAsFloat(1);
                    m.add(QStringLiteral("DESCRICAO"), db::DataType::String).setAsString(QStringLiteral("Material"));
                    // The codes P-1 to P-50 differ from the loaded ones, which are plain numbers,
                    // so each item brings a new code to supplier 1.
                    m.add(QStringLiteral("DE"), db::DataType::String).setAsString(QStringLiteral("P-%1").arg(i));
                    m.add(QStringLiteral("PARA"), db::DataType::String).setAsString(QString::number(i));
                    b.session.exec(xml_import::SqlAprendeMaterialFornecedor(), m);
                    for (int t = 0; t < 4; ++t) {
                        db::Params d;
                        d.add(QStringLiteral("CATEGORIA")).setAsFloat(1);
                        // i % 7 gives seven codes, "00" to "06", so items 8 to 50 repeat codes the
                        // document has already brought: item 8 sends "01" again, as item 1 did.
                        // The upserts thus meet both new and known codes. None equals a loaded
                        // code, which has other lengths or digits.
                        d.add(QStringLiteral("DE"), db::DataType::String).setAsString(QStringLiteral("0%1").arg(i % 7));
                        d.add(QStringLiteral("PARA"), db::DataType::String).setAsString(QStringLiteral("000"));
                        b.session.exec(depara[t], d);
                    }
                    db::Params n;
                    // Invoice 1 and materials 1 to 50 are in the load at either size, so the new
                    // rows refer to existing ones.
                    n.add(QStringLiteral("NOTA")).setAsFloat(1);
                    n.add(QStringLiteral("MATERIAL")).setAsFloat(i);
                    b.session.exec(item, n);
                }
                // Puts the tables' contents back, so that the next iteration finds neither these
                // codes nor these items. Sequences are not rolled back: item ids go on rising from
                // run to run and never repeat. The rollback is part of the time measured.
                b.session.rollback();
            }
        },
        bench::planosDe<BaseGravacao, &BaseGravacao::chave>);
}

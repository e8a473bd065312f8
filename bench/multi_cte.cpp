// The Multi CT-e screen's invoices of one load list (three invoices of two
// lines each), with 10 and 100 times as many invoice lines and integration
// rows of other load lists: the cost must follow the load list, not the
// tables. Prints the ratio against its goal (<= 1.5x) and the query's plans;
// non-zero when missed.
#include "Escala.h"

#include "db/Query.h"
#include "integrations/reduvizo/U_ReduvIZo.h"

using namespace korva;
using bench::BaseDeTeste;

namespace {

const double kAlvo = 500;

struct BaseMultiCte : BaseDeTeste {
    // vezes: how many times the load list's rows the other load lists hold.
    explicit BaseMultiCte(int vezes) : BaseDeTeste(carga(vezes)) {}

    static QString carga(int vezes)
    {
        // Load lists 1..(vezes + 1), three invoices each; the bench reads 500.
        const int romaneios = std::max(vezes, int(kAlvo)) + 1;
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Bench');
            INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_entidade) VALUES (1, 'Cliente', '11222333000181', 'J');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
            SELECT g, 1, TIMESTAMP '2026-12-01', 'A' FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio)
            SELECT g, 1, g, (g - 1) / 3 + 1 FROM generate_series(1, %1 * 3) g;
            INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, id_entidade_dest)
            SELECT g, 'A', 1, 1, 1 FROM generate_series(1, %1 * 3) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                              origem, situacao, numero_nota, id_nota_fiscal)
            SELECT g, 1, g, (g - 1) / 3 + 1, 'A', 'I', g, g FROM generate_series(1, %1 * 3) g;
            INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, quantidade)
            SELECT g, (g - 1) / 2 + 1, 1 + g % 2, 10 FROM generate_series(1, %1 * 6) g;
            INSERT INTO korva_ven.item_reduvizo (id_item_reduvizo, sequencial_romaneio, sequencial_pedido, integrado,
                                                 protocolo_integracao, protocolo_integracao_carga)
            SELECT g, (g - 1) / 3 + 1, g, 0, g, (g - 1) / 3 + 1 FROM generate_series(1, %1 * 3) g;
            INSERT INTO korva_ven.romaneio_reduvizo (id_romaneio_reduvizo, sequencial_romaneio, protocolo_integracao)
            SELECT g, g, g FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(romaneios);
    }
};

void planos(BaseMultiCte& b)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(kAlvo);
    const db::Result r = b.session.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + TF_ReduvIZo::SqlNotasFiscais(), p);
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%s\n", qPrintable(r.text(i, 0)));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseMultiCte, 1000, 10000>(
        argc, argv,
        {.pequena = {"BM_NotasMultiCte1k", "Plan of one load list's invoices among 1,000 load lists:"},
         .grande = {"BM_NotasMultiCte10k", "Plan of one load list's invoices among 10,000 load lists:"},
         .oQue = "one load list's Multi CT-e invoices, 10,000 against 1,000 load lists of rows",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& s, BaseMultiCte& b) {
            db::Session::setDefaultSession(&b.session);
            db::Query q;
            q.setSql(TF_ReduvIZo::SqlNotasFiscais());
            for (auto _ : s) {
                q.close();
                q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(kAlvo);
                q.open();
                if (q.recordCount() != 3)
                    s.SkipWithError("the load list has not its three invoices");
            }
            db::Session::setDefaultSession(nullptr);
        },
        &planos);
}

// The invoicing screen's search of load lists: the same week of about 400
// load lists in a database of 20,000 orders and in one of 200,000. The cost
// must follow the rows of the period, not the size of the tables: prints the
// ratio against its goal (<= 1.5x) and the plan; non-zero when missed.
#include "billing/faturamento/FaturamentoSql.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kRomaneiosSemana = 400;
const QDateTime kInicio(QDate(2026, 3, 2), QTime(0, 0, 0));
const QDateTime kFim(QDate(2026, 3, 8), QTime(23, 59, 59));

// A database whose week holds the same 400 load lists (two orders each, half
// of them invoiced), and whose other orders lie on load lists of other years.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(carga(pedidos)) {}

    static QString carga(int pedidos)
    {
        const int semana = 2 * kRomaneiosSemana;
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_fin.especie_cobranca VALUES (1, 'Boleto', 'CO');
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa, numero_lacre)
            SELECT g, 1, TIMESTAMP '2026-03-02 06:00:00' + (g % 7) * INTERVAL '1 day' + (g % 12) * INTERVAL '1 hour', 'A',
                   CASE WHEN g % 3 = 0 THEN 'ABC1D23' END, CASE WHEN g % 3 = 0 THEN 'MS' END, CASE WHEN g % 3 = 0 THEN 'L' END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
            SELECT 100000 + g, 1, TIMESTAMP '2021-01-01 06:00:00' + (g % 1820) * INTERVAL '1 day', 'A'
              FROM generate_series(1, (%2 - %3) / 2) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao, id_especie_cobranca)
            SELECT g, 1, g, CASE WHEN g <= %3 THEN (g + 1) / 2 ELSE 100000 + (g - %3 + 1) / 2 END,
                   CASE WHEN g % 2 = 0 THEN 'F' ELSE 'A' END, 1
              FROM generate_series(1, %2) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_faturar)
            SELECT g, g, 1 FROM generate_series(1, %2) g;
            INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao)
            SELECT g, 'A', 1 FROM generate_series(2, %2, 2) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                              sequencial_romaneio, origem, situacao, data_saida)
            SELECT p.sequencial_pedido, p.sequencial_pedido, 1, p.sequencial_pedido, p.sequencial_romaneio, 'A', 'I',
                   date_trunc('day', r.data)
              FROM korva_ven.pedido p JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
             WHERE p.situacao = 'F';
            ANALYZE;
        )sql")
            .arg(kRomaneiosSemana)
            .arg(pedidos)
            .arg(semana);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(faturamento_sql::romaneio());
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(kInicio);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(kFim);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        for (const char* f : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"})
            q.paramByName(QString::fromLatin1(f)).setAsInteger(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_Romaneio20k", "Plan with 20,000 orders:"},
         .grande = {"BM_Romaneio200k", "Plan with 200,000 orders:"},
         .oQue = "the week's load lists, 200,000 against 20,000 orders"},
        kRomaneiosSemana, "the week's load lists were not all listed");
}

// The freight bills list as it opens on a month: company 1's 500 pending
// bills of December in a database of 10,000 bills and in one of 100,000
// (the others printed, cancelled, of other months or of companies 2 to 9),
// each with its sender, recipient, nature, cities, carrier, driver and
// vehicle. The cost must follow the bills listed, not the size of the table:
// prints the ratio against its goal (<= 1.5x) and the plan; non-zero when
// missed.
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

// Serves as the number of bills the load puts in company 1's December and as the row count main
// requires of the list.
constexpr int kPendentes = 500;

struct Base : bench::BaseDeTeste {
    explicit Base(int fretes) : BaseDeTeste(carga(fretes)) {}

    // %1 is the count of pending bills and %2 the size of the table, filled in that order. Bills 1
    // to 500 are company 1's, pending and dated 1 to 16 December (g % 16 days after the 1st), the
    // same at either size.
    static QString carga(int fretes)
    {
        // Past bill 500, company 1 gets the multiples of 9; those are multiples of 3 too, so they
        // are all 'P'. Some would fall in December: bill 702 has 702 % 365 = 337, which is 4
        // December. The UPDATE moves them to between 1 June and 28 October (702 % 150 = 102, so 11
        // September), and the month keeps exactly 500. ANALYZE follows it, so that the statistics
        // describe the final dates.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) SELECT g, 'Empresa ' || g FROM generate_series(1, 9) g;
            INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf)
            VALUES (5003702, 'DOURADOS', 'MS'), (3550308, 'SAO PAULO', 'SP'), (5103403, 'CUIABA', 'MT');
            INSERT INTO korva_ven.entidade (id_entidade, nome, cidade, uf, cpf_cnpj)
            SELECT g, 'Entidade ' || g, 'DOURADOS', 'MS', '11222333000181' FROM generate_series(1, 200) g;
            INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA RESFRIADA');
            INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES (1, 'TRANSPORTES', 1);
            INSERT INTO korva_rh.funcionario (codigo_funcionario, username, nome, id_entidade)
            VALUES (101, 'MOTORISTA', 'MOTORISTA', 2) ON CONFLICT DO NOTHING;
            INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento) VALUES (1, 'CAMINHAO');
            -- Company 1's pending bills of December come first; the rest are
            -- spread over the year, the three situations and nine companies.
            INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,
              liberado, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega,
              id_natureza_carga, transportadora, codigo_motorista, codigo_veiculo, placa, id_cidade_placa,
              peso_frete, valor_subtotal, base_calculo, valor_total, codigo_natureza_operacao, unidade_medida)
            SELECT g, CASE WHEN g <= %1 THEN 1 ELSE 1 + g % 9 END, g, 'U',
                   CASE WHEN g <= %1 THEN TIMESTAMP '2026-12-01' + (g % 16) * INTERVAL '1 day'
                        ELSE TIMESTAMP '2026-01-01' + (g % 365) * INTERVAL '1 day' END,
                   CASE WHEN g <= %1 THEN 'P' ELSE (ARRAY['P', 'I', 'C'])[1 + g % 3] END,
                   0, g % 2, 1 + g % 200, 1 + (g + 7) % 200, 5003702, CASE WHEN g % 2 = 0 THEN 3550308 ELSE 5103403 END,
                   1, 1, 101, 1, 'RVA2E47', 5003702, 1000 + g % 500, 100, 142.5, 142.5, 6353, 1
              FROM generate_series(1, %2) g;
            -- Outside company 1's December the pending ones stay out of the month.
            UPDATE korva_pec.frete_ctrc SET data_emissao = TIMESTAMP '2026-06-01' + (id_frete_ctrc % 150) * INTERVAL '1 day'
             WHERE id_frete_ctrc > %1 AND codigo_empresa = 1 AND situacao = 'P';
            ANALYZE;
        )sql")
            .arg(kPendentes)
            .arg(fretes);
    }

    // Sets the SQL before the parameters, which are looked up by name in it. The query keeps a
    // pointer to this Base's session.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(fretes_ctrc::SqlFretes());
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("Pendentes")).setAsString(QStringLiteral("P"));
        q.paramByName(QStringLiteral("Impressos")).setAsString(QStringLiteral(" "));
        q.paramByName(QStringLiteral("Cancelados")).setAsString(QStringLiteral(" "));
        // With a valid date, a null QTime gives midnight, so the period starts at 00:00 of the
        // 1st.
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
        // Midnight at the start of the 31st; the 500 bills end on the 16th, well inside the
        // period.
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 31), QTime()));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The two numbers are the table sizes, ten times apart, while the list stays at 500 rows. The
    // expected count keeps a run that lists too few bills from passing as a fast one.
    return bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_FretesCtrc10k", "Plan with 10,000 bills:"},
         .grande = {"BM_FretesCtrc100k", "Plan with 100,000 bills:"},
         .oQue = "the company's pending bills of the month, 100,000 against 10,000 bills"},
        kPendentes, "the company's pending bills of the month were not all listed");
}

// The settled records' tab: one month's settled list (direct settlements,
// bank movements, cheques and conversions, 1,000 of them in the month) in a
// database of 10,000 settlements and in one of 100,000, the rest in earlier
// months (the cost must follow the month's rows: goal <= 1.5x, plans
// printed). Non-zero when the goal is missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Liquidados.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

// carga() puts this many settlements in the month at both sizes, and main() expects the same
// number listed, so one constant serves both.
constexpr int kNoMes = 1000;

// Settlement g of n: in December 2026 for the last kNoMes, else spread over
// the days before; every tenth a bank movement of its own, every tenth plus
// one a cheque, every fiftieth plus two a conversion, the rest direct.
struct Base : bench::BaseDeTeste {
    explicit Base(int n) : BaseDeTeste(carga(n)) {}

    // With n = 10,000, settlements 9001 to 10,000 fall on 1 to 28 December, as g % 28 adds at most
    // 27 days. The earlier ones go back from 30 November at 20 a day, so settlement 1 lies 8999 /
    // 20 = 449 days before it. The month thus holds 100 bank movements, 100 cheques, 20
    // conversions and 780 direct settlements, 1,000 in all.
    static QString carga(int n)
    {
        // The arg() calls bind to the literal alone, before the addition, so the text put in front
        // is not searched for markers. The temporary table dia fixes one date per settlement,
        // which its title's due date, its movement or cheque and its receipt then share. The same
        // g serves as key throughout, and titles, movements and cheques are inserted before the
        // rows that refer to them. Conversions need no exclusion of their own: g % 50 = 2 implies
        // g % 10 = 2, so they already pass the NOT IN filter and differ only in their type.
        return bench::recebimentosDaEmpresa()
             + QStringLiteral(R"sql(
            INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
              (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (3, 'Cheque', 'C', 1), (4, 'Conversão', 'V', 1);
            INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT t, upper('%3') FROM generate_series(1, 4) t;
            CREATE TEMP TABLE dia AS
            SELECT g, CASE WHEN g > %2 - %1 THEN TIMESTAMP '2026-12-01' + (g % 28) * INTERVAL '1 day'
                           ELSE TIMESTAMP '2026-11-30' - ((%2 - %1 - g) / 20) * INTERVAL '1 day' END AS data
              FROM generate_series(1, %2) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                                  sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                  valor, valor_recebido, codigo_indice)
            SELECT g, 1, 1, 1 + g % 500, 1, 'T-' || g, data - INTERVAL '30 days', data, 100 + g % 900, 0, 1 FROM dia;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'CRE', 'D-' || g, data, 100 + g % 900 FROM dia WHERE g % 10 = 0;
            INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,
                                                      sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto,
                                                      valor_liquido, data)
            SELECT g, g, g, 1, 100 + g % 900, 100 + g % 900, data FROM dia WHERE g % 10 = 0;
            INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, numero_cheque, valor, data)
            SELECT g, 1, g::text, 100 + g % 900, data FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
                                                             codigo_tipo_baixa, valor_bruto, valor_liquido, data)
            SELECT g, g, 3, 100 + g % 900, 100 + g % 900, data FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)
            SELECT g, g FROM dia WHERE g % 10 = 1;
            INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
                                                      valor_bruto, valor_liquido, data)
            SELECT g, g, CASE WHEN g % 50 = 2 THEN 4 ELSE 2 END, 100 + g % 900, 100 + g % 900, data
              FROM dia WHERE g % 10 NOT IN (0, 1);
            INSERT INTO korva_fin.conversao_receber (sequencial_conversao, data, codigo_cliente)
            SELECT g, data, 1 + g % 500 FROM dia WHERE g % 50 = 2;
            INSERT INTO korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao,
                                                          sequencial_titulo_origem, id_recebimento_fatura, tipo_baixa)
            SELECT g, g, g, g, 4 FROM dia WHERE g % 50 = 2;
            ANALYZE;
        )sql")
                   .arg(kNoMes)
                   .arg(n)
                   .arg(test::testUser());
    }

    // Sets the SQL and its values but leaves the query closed.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlTitulosLiquidados());
        // The loaded titles have company 1 and local company 1. All of them must pass for the
        // expected count, so the 0 here must not narrow the list.
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
        q.paramByName(QStringLiteral("LOCAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setDataType(db::DataType::DateTime);
        // An invalid QTime beside a valid date gives midnight in Qt, so the period starts with the
        // first moment of 1 December.
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
        q.paramByName(QStringLiteral("DATA_FINAL")).setDataType(db::DataType::DateTime);
        // The end is the last second of the 31st, which keeps the whole last day inside the
        // period.
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        // The loaded types are 1 to 4 and none is 0. The expected 1,000 rows span all four, so
        // this value must let every type through.
        q.paramByName(QStringLiteral("TIPO_BAIXA")).setAsFloat(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The expected count is the same for both sizes. A list that missed one kind of settlement,
    // say the 100 cheques, would return 900 rows and not match it.
    return bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_Liquidados10k", "Plan with 10,000 settlements:"},
         .grande = {"BM_Liquidados100k", "Plan with 100,000 settlements:"},
         .oQue = "one month's settled list, 100,000 against 10,000 settlements"},
        kNoMes, "the month's settlements were not all listed");
}

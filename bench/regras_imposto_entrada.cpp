// The three automatic tax-rule lookups of one inbound item with 10,000 rules
// per table against 100,000: the item's category holds the same few hundred
// rules at either size, so the cost must follow them, not the tables.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"

#include "Escala.h"

using namespace korva;

namespace {

// Later than the 1 January start of the rules and than 30 June 2026, where every seventh one ends,
// so those are out of date for this entry and the others in force.
const QDateTime kEntrada(QDate(2026, 12, 16), QTime(10, 0));

// N rules per table over 500 categories; category 1 always has the same 300
// of each, at every level, a seventh of them out of date.
struct BaseRegras : bench::BaseDeTeste {
    explicit BaseRegras(int regras) : BaseDeTeste(carga(regras)) {}

    // Rules 1 to 300 go to category 1; the others spread over categories 2 to 500 by 2 + g % 499,
    // about 19 each at 10,000 rules and 200 at 100,000. Of the 300, the 42 whose g is divisible by
    // 7 have ended; the other 258 have no end date.
    static QString carga(int regras)
    {
        // NULLIF turns one remainder into null, so some rules have no value in a criterion: g = 40
        // has no fiscal classification in any of the three tables. One arg call fills %1 in all
        // three inserts, which keeps the tables equal in size.
        return QStringLiteral(R"sql(
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao)
            SELECT g, 'Categoria ' || g FROM generate_series(1, 500) g;
            INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,
              uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal,
              data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota)
            SELECT g, CASE WHEN g <= 300 THEN 1 ELSE 2 + g % 499 END,
                   (ARRAY['SP', 'PR', 'MS', 'MT', 'GO'])[1 + g % 5], (ARRAY['PR', 'SP', 'MS'])[1 + g % 3],
                   NULLIF(g % 5, 4), NULLIF(g % 3, 2), NULLIF(g % 40, 0),
                   TIMESTAMP '2026-01-01 00:00:00',
                   CASE WHEN g % 7 = 0 THEN TIMESTAMP '2026-06-30 00:00:00' END, 1102, '000', 12
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,
              id_classificacao_fiscal, id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota)
            SELECT g, CASE WHEN g <= 300 THEN 1 ELSE 2 + g % 499 END, NULLIF(g % 40, 0), NULLIF(g % 50, 0),
                   TIMESTAMP '2026-01-01 00:00:00', CASE WHEN g % 7 = 0 THEN TIMESTAMP '2026-06-30 00:00:00' END, '00', 5
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,
              sequencial_categoria_entrada, id_classificacao_fiscal, enquadramento_estabelecimento, id_entidade,
              data_inicial, data_final, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)
            SELECT g, CASE WHEN g <= 300 THEN 1 ELSE 2 + g % 499 END, NULLIF(g % 40, 0), NULLIF(g % 4, 0),
                   NULLIF(g % 50, 0), TIMESTAMP '2026-01-01 00:00:00',
                   CASE WHEN g % 7 = 0 THEN TIMESTAMP '2026-06-30 00:00:00' END, '50', 1.65, 7.6
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(regras);
    }

    // One item of category 1, from SP to PR, by an entity with a classified product.
    void icms(db::Query& q)
    {
        // These binders serve the plans only; the timed loop in main calls the RetornaRegra
        // functions with its own literals. Change both sets of values together, or the plans
        // printed belong to another item than the one timed.
        q.setSession(&session);
        q.setSql(SqlRegraICMS());
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(1);
        q.paramByName(QStringLiteral("uf_origem")).setAsString(QStringLiteral("SP"));
        // From SP to PR needs g % 5 = 0 and g % 3 = 0, so 20 of category 1's 300 rules carry this
        // pair, and two of them, 105 and 210, have ended.
        q.paramByName(QStringLiteral("uf_destino")).setAsString(QStringLiteral("PR"));
        q.paramByName(QStringLiteral("natureza_estabelecimento")).setAsInteger(1);
        q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(1);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(7);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(kEntrada);
    }
    void ipi(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlRegraIPI());
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(1);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(7);
        // Classification 7 and entity 7 meet where g % 200 = 7, in category 1 at rules 7 and 207.
        // Rule 7 ended in June, which leaves 207 as the exact match in force.
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(7);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(kEntrada);
    }
    void piscofins(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlRegraPISCOFINS());
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(1);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(7);
        // The 3 agrees with classification 7: a rule with g % 40 = 7 also has g % 4 = 3, so rule
        // 207 carries all the values of this lookup too.
        q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(3);
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(7);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(kEntrada);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseRegras, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_RegrasImpostoEntrada10k", "Plans of the three lookups with 10,000 rules per table:"},
         .grande = {"BM_RegrasImpostoEntrada100k", "Plans of the three lookups with 100,000 rules per table:"},
         .oQue = "the three lookups of one item, 100,000 against 10,000 rules per table",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& s, BaseRegras& b) {
            // The lookup functions take no session as an argument, so the database being timed is
            // given to them as the default one.
            db::Session::setDefaultSession(&b.session);
            for (auto _ : s) {
                // The && stops at the first miss, so only an iteration in which all three lookups
                // find a rule has timed all three. Rule ids start at 1 in the data, so zero cannot
                // be one.
                const bool achou = RetornaRegraICMS(1, QStringLiteral("SP"), QStringLiteral("PR"), 1, 1, 7, kEntrada)
                                       .value(0)
                                       .toInt() > 0
                                   && RetornaRegraIPI(1, 7, 7, kEntrada).value(0).toInt() > 0
                                   && RetornaRegraPISCOFINS(1, 7, 3, 7, kEntrada).value(0).toInt() > 0;
                if (!achou)
                    s.SkipWithError("a lookup found no rule");
            }
            // Cleared so that nothing run later falls back on this database unnoticed; the plan
            // binders set their own session.
            db::Session::setDefaultSession(nullptr);
        },
        bench::planosDe<BaseRegras, &BaseRegras::icms, &BaseRegras::ipi, &BaseRegras::piscofins>);
}

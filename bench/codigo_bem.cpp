// The item screen's asset code: proposing the next free code and checking the
// typed one, with 100,000 assets against 1,000,000. The cost must not follow
// the number of assets: prints the ratio against its goal (<= 1.5x) and the
// plans; non-zero when missed.
#include "db/Query.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_PatrimonioSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

struct Base : bench::BaseDeTeste {
    // The base is built before m_bens, so carga() gets the parameter and not the member.
    explicit Base(int bens) : BaseDeTeste(carga(bens)), m_bens(bens) {}

    static QString carga(int bens)
    {
        // The codes run from 1 to the number of assets without gaps, and the company cycles
        // through 1, 2 and 3. The doubled percent signs are reduced to one after the count is
        // filled in, leaving the SQL modulo.
        return QStringLiteral("INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao,"
                              " sequencial_item_entrada)"
                              " SELECT g, g, 1 + g %% 3, 'BEM', CASE WHEN g %% 5 = 0 THEN g END"
                              "   FROM generate_series(1, %1) g;"
                              "ANALYZE korva_fis.bem;")
            .arg(bens)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }

    void proximo(db::Query& q) { q.setSql(patrimonio_item::SqlProximoCodigoBem()); }
    void existente(db::Query& q)
    {
        q.setSql(patrimonio_item::SqlCodigoBemExistente());
        // The asset in the middle of the table. With 100,000 assets that is code 50000, whose
        // company by the load's formula is 1 + 50000 % 3 = 3.
        q.paramByName(QStringLiteral("CODIGO_BEM")).setAsFloat(m_bens / 2);
        // No loaded asset has a negative item, so the asset found cannot belong to the item being
        // checked.
        q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setAsFloat(-7);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1 + (m_bens / 2) % 3);
    }

    int m_bens;
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_CodigoBem100k", "Plans with 100,000 assets:"},
         .grande = {"BM_CodigoBem1M", "Plans with 1,000,000 assets:"},
         .oQue = "the next asset code and the code check, 1,000,000 against 100,000 assets",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& state, Base& b) {
            // The session is given here because proximo() and existente() set only the SQL and the
            // parameters.
            db::Query proximo(nullptr, &b.session);
            db::Query existente(nullptr, &b.session);
            b.proximo(proximo);
            b.existente(existente);
            for (auto _ : state) {
                proximo.open();
                existente.open();
                // As the codes have no gaps, the next one is the count plus one: 100001 or
                // 1000001. The check must answer 1 for a code that is taken.
                if (proximo.field(0).asFloat() != b.m_bens + 1 || existente.field(0).asInteger() != 1)
                    state.SkipWithError("the next code or the check answered wrong");
                proximo.close();
                existente.close();
            }
        },
        bench::planosDe<Base, &Base::proximo, &Base::existente>);
}

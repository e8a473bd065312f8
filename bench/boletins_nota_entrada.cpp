// The free return bulletins a return invoice offers (its customer's and its
// branches') with 50,000 bulletins against 500,000: the cost must follow the
// customer's bulletins, not the table's size. Prints the ratio against its
// goal (<= 1.5x) and the plans; non-zero when missed.
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

struct BaseBoletins : bench::BaseDeTeste {
    explicit BaseBoletins(int boletins) : BaseDeTeste(carga(boletins)) {}

    // A customer for every ten bulletins, in groups of ten under a head
    // office; a bulletin in three is taken, one in twenty excluded.
    static QString carga(int boletins)
    {
        return bench::empresasDoUsuario() + QStringLiteral(R"sql(
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz)
            SELECT g, 'Cliente ' || g, lpad(g::text, 14, '0'),
                   CASE WHEN g % 10 <> 1 THEN lpad((g - (g - 1) % 10)::text, 14, '0') END
              FROM generate_series(1, %1 / 10) g;
            INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido,
                                                          codigo_cliente, codigo_empresa, operacao, nota_entrada)
            SELECT g, DATE '2026-10-16' - g % 3650, g, 1 + g % (%1 / 10), 1 + g % 3,
                   CASE WHEN g % 20 = 0 THEN 'R' ELSE 'I' END, CASE WHEN g % 3 = 0 THEN 1 ELSE 0 END
              FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(boletins);
    }

    // Head office 4,991 (the group 4,991 to 5,000) in company 2.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(TF_Nota_Entrada_Boletins::SqlBoletinsLivres());
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(2);
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(4991);
        q.paramByName(QStringLiteral("CGC")).setAsString(QStringLiteral("00000000004991"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The group's ten customers have ten bulletins each at either size; those
    // of company 2 are free.
    return bench::comparaEscalas<BaseBoletins, 50000, 500000>(
        argc, argv,
        {.pequena = {"BM_BoletinsLivres50k", "Plan of the free bulletins with 50,000 bulletins:"},
         .grande = {"BM_BoletinsLivres500k", "Plan of the free bulletins with 500,000 bulletins:"},
         .oQue = "the free bulletins of a customer group, 500,000 against 50,000 bulletins",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& state, BaseBoletins& b) {
            db::Query q;
            b.bind(q);
            for (auto _ : state) {
                q.open();
                if (q.isEmpty())
                    state.SkipWithError("no free bulletin was offered");
                q.close();
            }
        },
        bench::planosDe<BaseBoletins, &BaseBoletins::bind>);
}

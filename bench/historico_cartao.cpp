// One order's card history as its screen reads it, with 100,000 history rows
// against 1,000,000 (ten events an order): the cost must follow the order's
// rows, not the table's size. Prints the ratio against its goal (<= 1.5x)
// and the query's plans; non-zero when missed.
#include "Escala.h"

#include "db/Query.h"
#include "sales/orders/U_HistoricoTransacaoPagamento.h"

using namespace korva;
using bench::BaseDeTeste;

namespace {

// Order 77 owns rows 770 to 779, because g / 10 is an integer division. It has its full ten at
// both table sizes, unlike order 0, which gets only rows 1 to 9.
const double kAlvo = 77;

struct BaseHistorico : BaseDeTeste {
    explicit BaseHistorico(int linhas) : BaseDeTeste(carga(linhas)) {}

    // Static because its result feeds the base class's constructor, before this object exists.
    static QString carga(int linhas)
    {
        // The modulo operators keep a space before their number: written as %5, QString::arg would
        // take them for place markers like %1. Each row's motivo finds its code, as row 770 gets
        // '70' and the codes run from '00' to '99'.
        return QStringLiteral(R"sql(
            INSERT INTO korva_ven.motivo_autorizacao_pagamento (codigo_resposta, significado)
            SELECT lpad(g::text, 2, '0'), 'Motivo ' || g FROM generate_series(0, 99) g;
            INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao,
                                                              data, data_evento, vigencia_autorizacao, valor, status,
                                                              motivo)
            SELECT g, g / 10, (ARRAY['A','P','F','V','C'])[1 + g % 5], TIMESTAMP '2026-01-01' + g * interval '1 minute',
                   TIMESTAMP '2026-01-01' + g * interval '1 minute', TIMESTAMP '2026-02-01', 150.00, 1 + g % 8,
                   lpad((g % 100)::text, 2, '0')
              FROM generate_series(1, %1) g;
            ANALYZE korva_ven.historico_transacao_cartao;
        )sql")
            .arg(linhas);
    }
};

// EXPLAIN ANALYZE really runs the query, so the plan shows measured times and buffers, one line of
// text per result row.
void planos(BaseHistorico& b)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(kAlvo);
    const db::Result r = b.session.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") +
                                            TF_HistoricoTransacaoPagamento::Sql(),
                                        p);
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%s\n", qPrintable(r.text(i, 0)));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseHistorico, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_HistoricoCartao100k", "Plan of one order's history with 100,000 rows:"},
         .grande = {"BM_HistoricoCartao1M", "Plan of one order's history with 1,000,000 rows:"},
         .oQue = "one order's card history, 1,000,000 against 100,000 history rows",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& s, BaseHistorico& b) {
            // The query is given no session of its own, so it relies on the default one; that is
            // cleared at the end so the global does not keep pointing at this base.
            db::Session::setDefaultSession(&b.session);
            db::Query q;
            q.setSql(TF_HistoricoTransacaoPagamento::Sql());
            for (auto _ : s) {
                // Closing first makes every pass run the query again instead of keeping the rows
                // already open.
                q.close();
                q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(kAlvo);
                q.open();
                // A query that turned fast by losing rows must not pass as a good time.
                if (q.recordCount() != 10)
                    s.SkipWithError("the order has not its ten rows");
            }
            db::Session::setDefaultSession(nullptr);
        },
        &planos);
}

// The load integration's log writer logging a refusal of one key (the lock,
// the pending lookup and the overwrite) with 20,000 log rows against
// 200,000: the cost must follow the key's row, not the log's size.
// Prints the ratio against its goal (<= 1.5x) and the lookup's plans; non-zero when missed.
#include "Escala.h"

#include "integrations/console/LogIntegracao.h"

using namespace korva;
using bench::BaseDeTeste;

namespace {

// One row is the target of each write, and the others are only there to make the log large.
struct BaseLog : BaseDeTeste {
    explicit BaseLog(int linhas) : BaseDeTeste(carga(linhas)) {}

    static QString carga(int linhas)
    {
        // The filler keys are numbers as text, so none equals 'alvo'. One in fifty is pending, 400
        // of 20,000 and 4,000 of 200,000, so the pending flag alone does not single out the
        // target, whose key is linhas + 1. The sequence is moved to linhas + 10, past every key
        // inserted here, so that a row numbered from it cannot collide.
        return QStringLiteral(R"sql(
            INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'MultiCTe', 'https://tms');
            INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)
            SELECT g, 1, 'Recurso' || g FROM generate_series(1, 7) g;
            -- Most rows concluded, one in fifty still pending, as a log grows.
            INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,
                                                  chave, situacao, json_envio, json_retorno, mensagem_retorno,
                                                  resolve_integracao, data_criacao_log)
            SELECT g, 1 + g % 7, '28/12/2026 10:00:00', 'Adicionar Cargar: Romaneio(' || g / 20 || ')', (g / 3)::text,
                   'Integração Concluída', repeat('<x/>', 50), repeat('<y/>', 50), '200 - ok',
                   CASE WHEN g % 50 = 0 THEN 1 ELSE 0 END, TIMESTAMP '2026-12-28 10:00:00'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, chave, resolve_integracao)
            VALUES (%1 + 1, 1, 'alvo', 1);
            SELECT setval('korva_mat.sq_integracao_log', %1 + 10);
            ANALYZE korva_mat.integracao_log;
        )sql")
            .arg(linhas);
    }
};

// The key, the API and the resource must keep matching the pending row that carga() adds, or the
// writer would have no row of this call to overwrite.
ChamadaIntegracao recusa()
{
    ChamadaIntegracao c;
    c.recurso = QStringLiteral("RECURSO1");
    c.idApi = 1;
    c.chave = QStringLiteral("alvo");
    c.identificador = QStringLiteral("Adicionar Cargar: Romaneio(1) Nota Fiscal (1) )");
    c.pendente = true;
    c.requisicao = QStringLiteral("<soap:Envelope/>");
    c.resposta = QStringLiteral("<fault/>");
    c.codigo = QStringLiteral("500");
    c.mensagem = QStringLiteral("Falha");
    return c;
}

// The conditions are written out here and not taken from the writer, so a change to its lookup has
// to be repeated in this text for the plan to stay relevant. ANALYZE makes the query really run.
void planos(BaseLog& b)
{
    const db::Result r = b.session.exec(QStringLiteral(
        "EXPLAIN (ANALYZE, BUFFERS) SELECT 1 FROM korva_mat.integracao_log WHERE chave = 'alvo' "
        "AND id_integracao_recurso = 1 AND resolve_integracao = 1 LIMIT 1"));
    // EXPLAIN returns one row for each line of the plan.
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%s\n", qPrintable(r.text(i, 0)));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseLog, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_LogIntegracao20k", "Plan of the pending lookup with 20,000 log rows:"},
         .grande = {"BM_LogIntegracao200k", "Plan of the pending lookup with 200,000 log rows:"},
         .oQue = "logging one key's refusal, 200,000 against 20,000 log rows",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& s, BaseLog& b) {
            // The writer and the call are made once, before the loop, so only Grava() is timed.
            LogIntegracao log(b.session, LogIntegracao::politicaConsole());
            const ChamadaIntegracao c = recusa();
            bool falhou = false;
            // The callback just raises a flag. It is read after the loop, so an error in any
            // single pass marks the whole run.
            for (auto _ : s)
                log.Grava(c, [&](const QString&, const QColor&) { falhou = true; });
            if (falhou)
                s.SkipWithError("the writer reported an error");
        },
        &planos);
}

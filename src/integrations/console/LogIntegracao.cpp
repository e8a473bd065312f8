#include "integrations/console/LogIntegracao.h"

#include "core/RelogioLocal.h"
#include "db/DbError.h"
#include "db/Params.h"
#include "db/Session.h"
#include "net/Segredos.h"

#include <QRegularExpression>

#include <stdexcept>

namespace korva {

namespace {

const char* const kMascara = "********";

QString textoOuBranco(const QString& texto, bool branco)
{
    return branco && texto.isEmpty() ? QStringLiteral(" ") : texto;
}

// The webhooks' resource: named by its service path under the API, else the path itself.
qint64 recursoWebhook(db::Session& sessao, const ChamadaIntegracao& c)
{
    db::Params pr;
    pr.add(QStringLiteral("api"), db::DataType::String).setAsString(c.nomeApi);
    pr.add(QStringLiteral("servico"), db::DataType::String).setAsString(c.recurso);
    const db::Result recurso = sessao.exec(QStringLiteral(
        "SELECT ir.id_integracao_recurso FROM korva_mat.integracao_recurso ir "
        "WHERE upper(ir.nome_recurso) = upper(coalesce("
        "  (SELECT r2.nome_recurso FROM korva_mat.integracao_recurso r2 "
        "     JOIN korva_mat.integracao_api a2 ON a2.id_integracao_api = r2.id_integracao_api "
        "    WHERE upper(r2.stored_procedure) = upper(:servico) "
        "      AND upper(a2.nome) LIKE concat('%', upper(:api), '%') AND a2.url IS NOT NULL "
        "    ORDER BY r2.id_integracao_recurso LIMIT 1), :servico)) "
        "AND strpos(upper(ir.stored_procedure), upper(:servico)) > 0 "
        "ORDER BY ir.id_integracao_recurso LIMIT 1"),
        pr);
    return recurso.rows() > 0 ? recurso.text(0, 0).toLongLong() : 0;
}

qint64 recursoConsole(db::Session& sessao, const ChamadaIntegracao& c)
{
    return LogIntegracao::IdRecursoIntegracao(sessao, c.idApi, c.recurso);
}

LogIntegracao::Situacao situacaoWebhook(const ChamadaIntegracao& c)
{
    const int status = c.status;
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), 1};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

LogIntegracao::Situacao situacaoConsole(const ChamadaIntegracao& c)
{
    return c.pendente ? LogIntegracao::Situacao{QStringLiteral("Integração Pendente"), QString(), 1}
                      : LogIntegracao::Situacao{QStringLiteral("Integração Concluída"), QString(), 0};
}

LogIntegracao::Situacao situacaoMonitoramento(const ChamadaIntegracao& c)
{
    const int status = c.status;
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QString(), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QString(), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QString(), 1};
    if (status == 999)
        return {QStringLiteral("Integração Pendente (Falha)"), QString(), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QString(), 1};
}

QString mensagemMonitoramento(const ChamadaIntegracao& c) { return c.resposta.left(2000); }

QString mensagemWebhook(const ChamadaIntegracao& c) { return c.mensagem.isEmpty() ? c.resposta : c.mensagem; }

QString mensagemCheckout(const ChamadaIntegracao& c) { return c.resposta; }

QString mensagemConsole(const ChamadaIntegracao& c)
{
    const QString mensagem = !c.pendente && c.mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!")
                                                                 : c.mensagem;
    return c.codigo + QStringLiteral(" - ") + mensagem;
}

} // namespace

const LogIntegracao::Politica& LogIntegracao::politicaWebhook()
{
    static const Politica p{&recursoWebhook, false, false, true, &situacaoWebhook, &mensagemWebhook,
                            false,           false, false};
    return p;
}

const LogIntegracao::Politica& LogIntegracao::politicaCheckout()
{
    // Earlier pending rows left as they are; pointer and message follow every call.
    static const Politica p{&recursoConsole, false, false, true, &situacaoWebhook, &mensagemCheckout,
                            false,           true,  true,  false};
    return p;
}

const LogIntegracao::Politica& LogIntegracao::politicaConsole()
{
    static const Politica p{&recursoConsole, true, true, false, &situacaoConsole, &mensagemConsole,
                            true,            true, true};
    return p;
}

const LogIntegracao::Politica& LogIntegracao::politicaMonitoramento()
{
    static const Politica p{&recursoConsole, false, false, false, &situacaoMonitoramento, &mensagemMonitoramento,
                            false,           true,  true,  false, true};
    return p;
}

LogIntegracao::LogIntegracao(db::Session& sessao, const Politica& politica) : m_sessao(sessao), m_politica(politica)
{
}

qint64 LogIntegracao::IdRecursoIntegracao(db::Session& sessao, qint64 idApi, const QString& recurso)
{
    db::Params p;
    p.add(QStringLiteral("api")).setValue(double(idApi));
    p.add(QStringLiteral("recurso"), db::DataType::String).setAsString(recurso.toUpper());
    const db::Result r = sessao.exec(QStringLiteral(
        "SELECT id_integracao_recurso FROM korva_mat.integracao_recurso "
        "WHERE id_integracao_api = :api AND upper(nome_recurso) = :recurso "
        "ORDER BY id_integracao_recurso LIMIT 1"),
        p);
    return r.rows() > 0 ? r.text(0, 0).toLongLong() : 0;
}

QString LogIntegracao::mascarado(QString texto, const QStringList& segredos)
{
    texto = net::maskSecrets(std::move(texto), segredos, QLatin1String(kMascara));
    // A credential the caller did not name still has its places: a header
    // line, a header written as JSON, the SOAP Token element.
    static const QRegularExpression cabecalho(QStringLiteral(R"((?im)^(\s*(?:Authorization|Token)\s*:[ \t]*)\S.*$)"));
    static const QRegularExpression cabecalhoJson(
        QStringLiteral(R"re((?i)("(?:Authorization|Token)"\s*:\s*")(?:[^"\\]|\\.)*")re"));
    static const QRegularExpression elemento(
        QStringLiteral(R"((?i)(<(?:[\w.-]+:)?Token(?:\s[^>]*)?>)[^<]*(</))"));
    texto.replace(cabecalho, QStringLiteral("\\1") + QLatin1String(kMascara));
    texto.replace(cabecalhoJson, QStringLiteral("\\1") + QLatin1String(kMascara) + QLatin1Char('"'));
    texto.replace(elemento, QStringLiteral("\\1") + QLatin1String(kMascara) + QStringLiteral("\\2"));
    return texto;
}

void LogIntegracao::Grava(const ChamadaIntegracao& chamada, const LinhaLog& linha)
{
    if (!m_politica.errosNaLinha) {
        grava(chamada);
        return;
    }
    try {
        grava(chamada);
    } catch (const std::exception& e) {
        // The operation logged goes on: only its progress box tells of it.
        if (linha) {
            linha(QString(), QColor(Qt::black));
            linha(QStringLiteral("Erro na Geração do Log. (\n") + mascarado(QString::fromUtf8(e.what()), chamada.segredos) +
                      QStringLiteral("\n)"),
                  QColor(Qt::red));
        }
    }
}

void LogIntegracao::grava(const ChamadaIntegracao& c)
{
    const Politica& pol = m_politica;
    const Situacao s = pol.situacao(c);
    const qint64 idRecurso = pol.idRecurso(m_sessao, c);
    if (idRecurso <= 0) {
        if (!pol.recursoObrigatorio)
            return;
        throw std::runtime_error((QStringLiteral("Não foi possível gerar log do recurso:") + c.recurso +
                                  QStringLiteral(". Verifique se está cadastrado no Console de Integração."))
                                     .toStdString());
    }

    db::Params p;
    p.add(QStringLiteral("recurso")).setValue(double(idRecurso));
    p.add(QStringLiteral("identificador"), db::DataType::String).setAsString(c.identificador);
    p.add(QStringLiteral("chave"), db::DataType::String).setAsString(c.chave);
    p.add(QStringLiteral("situacao"), db::DataType::String).setAsString(s.situacao);
    p.add(QStringLiteral("envio"), db::DataType::Memo)
        .setAsString(mascarado(textoOuBranco(c.requisicao, pol.vazioComoBranco), c.segredos));
    p.add(QStringLiteral("retorno"), db::DataType::Memo)
        .setAsString(mascarado(textoOuBranco(c.resposta, pol.vazioComoBranco), c.segredos));
    p.add(QStringLiteral("mensagem"), db::DataType::Memo).setAsString(mascarado(pol.mensagemRetorno(c), c.segredos));
    p.add(QStringLiteral("pendente"), db::DataType::Integer).setAsInteger(s.pendente);

    if (pol.sobrescrevePendentes) {
        // Lookup and write under one lock of the resource and key: two users
        // logging the same refusal leave one pending row, not two.
        m_sessao.transact([&] {
            m_sessao.exec(QStringLiteral(
                              "SELECT pg_advisory_xact_lock(hashtextextended(concat('korva_mat.integracao_log/', "
                              "CAST(:recurso AS text), '/', CAST(:chave AS text)), 0))"),
                          p);
            const db::Result pendentes = m_sessao.exec(
                QStringLiteral("SELECT 1 FROM korva_mat.integracao_log WHERE chave = :chave "
                               "AND id_integracao_recurso = :recurso AND resolve_integracao = 1 LIMIT 1"),
                p);
            if (m_aposConsulta)
                m_aposConsulta();
            if (pendentes.rows() > 0) {
                m_sessao.exec(QStringLiteral(
                                  "UPDATE korva_mat.integracao_log SET timestamp_log = to_char(korva.sysdate(), "
                                  "'DD/MM/YYYY HH24:MI:SS'), identificador = :identificador, situacao = :situacao, "
                                  "json_retorno = :retorno, mensagem_retorno = :mensagem, resolve_integracao = :pendente, "
                                  "json_envio = :envio "
                                  "WHERE chave = :chave AND id_integracao_recurso = :recurso AND resolve_integracao = 1"),
                              p);
                return;
            }
            p.add(QStringLiteral("id")).setValue(m_sessao.nextval(QStringLiteral("korva_mat.sq_integracao_log")));
            m_sessao.exec(QStringLiteral(
                              "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, "
                              "timestamp_log, identificador, situacao, campo1, json_retorno, mensagem_retorno, "
                              "resolve_integracao, id_resolve_integracao, json_envio, chave, data_criacao_log) "
                              "VALUES (:id, :recurso, to_char(korva.sysdate(), 'DD/MM/YYYY HH24:MI:SS'), "
                              ":identificador, :situacao, NULL, :retorno, :mensagem, :pendente, NULL, :envio, :chave, "
                              "korva.sysdate())"),
                          p);
        });
        return;
    }

    const QString agora =
        pol.relogioDoBanco
            ? m_sessao.exec(QStringLiteral("SELECT to_char(korva.sysdate(), 'DD/MM/YYYY HH24:MI:SS')")).text(0, 0)
            : RelogioLocal::Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    double id = 0;
    try {
        id = m_sessao.nextval(QStringLiteral("korva_mat.sq_integracao_log"));
    } catch (const db::DbError&) {
        throw std::runtime_error("Sequence korva_mat.sq_integracao_log não existe!");
    }
    p.add(QStringLiteral("id")).setValue(id);
    int superadas = 0;
    if (pol.superaPendentes)
        superadas = m_sessao
                        .exec(QStringLiteral(
                                  "UPDATE korva_mat.integracao_log SET id_resolve_integracao = :id, resolve_integracao = 0 "
                                  "WHERE id_integracao_recurso = :recurso AND id_integracao_log < :id AND identificador = "
                                  ":identificador AND chave = :chave AND resolve_integracao = 1"),
                              p)
                        .affected();
    p.add(QStringLiteral("momento"), db::DataType::String).setAsString(agora);
    m_sessao.exec(QStringLiteral(
        "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, "
        "identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao) "
        "VALUES (:id, :recurso, :momento, :identificador, :chave, :situacao, :envio, :retorno, :mensagem, "
        ":pendente)"),
        p);
    if (pol.ponteiroSempre) {
        db::Params u;
        u.add(QStringLiteral("recurso")).setValue(double(idRecurso));
        u.add(QStringLiteral("momento"), db::DataType::String).setAsString(agora);
        m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :momento "
                                     "WHERE id_integracao_recurso = :recurso"),
                      u);
    } else if (pol.atualizaRecurso && superadas == 0) {
        db::Params u;
        u.add(QStringLiteral("recurso")).setValue(double(idRecurso));
        u.add(QStringLiteral("momento"), db::DataType::String).setAsString(agora);
        u.add(QStringLiteral("mensagem"), db::DataType::String).setAsString(s.mensagemRecurso);
        m_sessao.exec(QStringLiteral("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = :momento, "
                                     "ultima_mensagem = :mensagem WHERE id_integracao_recurso = :recurso"),
                      u);
    }
}

} // namespace korva

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace korva {

namespace db {
class Session;
}

// One call to an outside service, as its log row records it.
struct ChamadaIntegracao {
    // The resource: its name (the console's writer) or the service path
    // (the webhooks' writer), under the API named or numbered.
    QString recurso;
    QString nomeApi;
    qint64 idApi = 0;
    QString identificador;
    QString chave;
    QString requisicao;
    QString resposta;
    // The service's message (or the error raised); the code precedes it
    // where the policy says so.
    QString mensagem;
    QString codigo;
    // The HTTP status (webhooks) or the refusal of the call (console).
    int status = 0;
    bool pendente = false;
    // Every credential the call carried: none reaches a column.
    QStringList segredos;
};

// A progress line of the caller's screen (text, colour).
using LinhaLog = std::function<void(const QString&, const QColor&)>;

// The one writer of KORVA_MAT.INTEGRACAO_LOG: each caller's rules are a
// policy record, the statements and the masking of secrets are shared.
class LogIntegracao {
public:
    struct Situacao {
        QString situacao;
        QString mensagemRecurso;
        int pendente = 1;
    };
    struct Politica {
        // The resource's id, 0 when the API has none of the name.
        qint64 (*idRecurso)(db::Session&, const ChamadaIntegracao&) = nullptr;
        // A missing resource: nothing written and no word (false), or an error.
        bool recursoObrigatorio = false;
        // Earlier pending rows of the resource and key: superseded by a new
        // row (same identificador too), or overwritten by this call.
        bool sobrescrevePendentes = false;
        // The resource's pointer and last message: only when no earlier
        // pending row was superseded (false: never touched).
        bool atualizaRecurso = false;
        Situacao (*situacao)(const ChamadaIntegracao&) = nullptr;
        QString (*mensagemRetorno)(const ChamadaIntegracao&) = nullptr;
        // Empty request or reply copies stored as one blank.
        bool vazioComoBranco = false;
        // A logging error goes to the caller's line writer, never raised.
        bool errosNaLinha = false;
        // The moment from the database's clock (else the workstation's).
        bool relogioDoBanco = false;
        // Earlier pending rows of the same resource, word and key are
        // superseded by the new row (false: left as they are).
        bool superaPendentes = true;
        // The resource's pointer moved by every row, its last message never
        // touched (the trip-monitoring screen's token reuse reads the pointer).
        bool ponteiroSempre = false;
    };

    // The webhooks' rules (TConexao), the load integration screen's and the
    // card checkout's (TDrovelinCheckoutConn).
    static const Politica& politicaWebhook();
    static const Politica& politicaConsole();
    static const Politica& politicaCheckout();
    // The trip-monitoring screen's: situation 999 "Integração Pendente
    // (Falha)" and no refused-connection case, the message the reply's first
    // 2,000 characters, no row for an unknown resource.
    static const Politica& politicaMonitoramento();

    // Writes on sessao: an autocommit connection of the caller's own,
    // outside any transaction of a screen.
    LogIntegracao(db::Session& sessao, const Politica& politica);

    // Raises (webhooks) or reports to linha (console) what went wrong.
    void Grava(const ChamadaIntegracao& chamada, const LinhaLog& linha = {});

    // The console's resource: the API's row of the upper-cased name; 0 when none.
    static qint64 IdRecursoIntegracao(db::Session& sessao, qint64 idApi, const QString& recurso);
    // The texts as stored: every secret, Authorization or Token header value
    // and SOAP Token element masked.
    static QString mascarado(QString texto, const QStringList& segredos);

    // Tests: called inside the console's transaction, right after the
    // pending rows were looked up.
    void setAposConsulta(std::function<void()> f) { m_aposConsulta = std::move(f); }

private:
    void grava(const ChamadaIntegracao& chamada);

    db::Session& m_sessao;
    const Politica& m_politica;
    std::function<void()> m_aposConsulta;
};

} // namespace korva

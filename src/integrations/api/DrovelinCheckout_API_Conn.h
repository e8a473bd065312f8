#pragma once

#include "integrations/api/Webhooks_API_Conn.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace korva {

namespace db {
class Session;
}

enum class TAutenticacao { BASIC, OAUTH2 };

// The card checkout's connection: the integration console's API row (by
// id), the request over REST with basic or bearer authentication, and its
// log row. Database work runs on a connection of its own (TConexao's
// opener), opened on the first use, committed one statement at a time.
class TDrovelinCheckoutConn {
public:
    explicit TDrovelinCheckoutConn(db::Session* sessao = nullptr);
    ~TDrovelinCheckoutConn();
    TDrovelinCheckoutConn(const TDrovelinCheckoutConn&) = delete;
    TDrovelinCheckoutConn& operator=(const TDrovelinCheckoutConn&) = delete;

    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // The resource's service path; the name itself when the API has none.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    // The whole exchange, in ms: "checkout/tempo_limite_ms" (default 30000).
    static int TempoLimiteMs();
    // The reply standing for a link's payments once the link expired.
    static QString RetornaCheckoutExpirado(const QDateTime& agora);
    // Sends AJson to url/AServico[/AParametro] and logs the call under the
    // resource ARecurso (none: no log row). "OK", the reply in AJsonRetorno;
    // otherwise the error reply object. Never raises.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const JsonDocumento& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                        const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);

    // The own connection.
    db::Session& sessao();
    // The database's clock (korva.sysdate()), on the own connection.
    QDateTime Agora();

private:
    std::optional<QString> servico(double idApi, const QString& ANomeRecurso);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace korva

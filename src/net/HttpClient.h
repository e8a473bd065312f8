#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace korva::net {

// A transport failure (no connection, time-out, TLS, an error status): the
// text is libcurl's or the status line, never a credential. The text is for
// the call log; users read mensagem().
class HttpError : public std::runtime_error {
public:
    // What went wrong, so callers never read libcurl's English text.
    // Interrupted: the connection closed before the reply was whole; Invalid:
    // a reply that is no reply of the service (empty, an HTML page, cut);
    // Local: refused here before sending, the text already the user's;
    // Cancelled: the user pressed "Cancelar".
    enum class Kind { Refused, Timeout, Tls, Name, Status, Other, Interrupted, Invalid, Local, Cancelled };

    HttpError(const QString& text, long status = 0, bool semResposta = false, Kind kind = Kind::Other);
    QString text() const;
    // The cause in Portuguese ("sem resposta no tempo", "erro do serviço 500").
    QString causa() const;
    // What the user reads: the service and the cause.
    QString mensagem(const QString& servico) const;
    // The same for the service the call named (HttpRequest::api, else the host).
    QString mensagem() const { return mensagem(m_servico); }
    QString servico() const { return m_servico; }
    void setServico(const QString& servico) { m_servico = servico; }
    // A reply the caller cannot read as the service's (the detail goes to the log).
    static HttpError respostaInvalida(const QString& detalhe);
    // Status when status is set, else the kind given.
    Kind kind() const { return m_status > 0 ? Kind::Status : m_kind; }
    // The HTTP status when the server answered with an error, else 0.
    long status() const { return m_status; }
    // No answer at all: the server could not be reached or went silent.
    bool semResposta() const { return m_semResposta; }

private:
    long m_status;
    bool m_semResposta;
    Kind m_kind;
    QString m_servico;
};

struct HttpRequest {
    QByteArray method = "GET";
    // Scheme, host, port and path; query values go in query, encoded here.
    QString url;
    QList<QPair<QString, QString>> query;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Basic authentication when user is not empty; sent as libcurl options,
    // never in the URL.
    QString user;
    QString password;
    // A bearer token ("Authorization: Bearer ..."), masked as the password.
    QString bearer;
    // Other credentials the request carries (in a header, say): masked in
    // every error text, as the password is.
    QStringList secrets;
    QByteArray body;
    QByteArray contentType;
    int connectTimeoutMs = 10000;
    // The whole exchange, connection included.
    int timeoutMs = 30000;
    // An answer of status 400 or more raises HttpError.
    bool failOnErrorStatus = true;
    // A status of 500 or more raises as soon as the status line is in, the
    // reply unread (the REST clients' rule), whatever failOnErrorStatus says.
    bool failOnServerError = false;
    // Redirects stay unfollowed, unless this asks: then at most 5, each to
    // the same scheme, host and port (credentials never go elsewhere); a
    // redirect elsewhere is the answer, a sixth raises.
    bool followSameHost = false;
    // The outside service, named by the refusal of a secret over plain
    // http and by the wait's dialog (the host when empty).
    QString api;
    // What a reply of status 2xx must be: an empty body, an HTML page or
    // another kind of text is HttpError of kind Invalid.
    enum class Conteudo { Qualquer, Json, Xml };
    Conteudo espera = Conteudo::Qualquer;
};

struct HttpResponse {
    long status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
};

// HTTP and HTTPS over libcurl: a time-out on every call, certificate and host
// checks always on, no redirects followed, only http and https.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A secret (password, bearer, secrets, a SOAP "Senha" or "Token"
    // element) over http: to a host other than the loopback is refused
    // before anything is sent, unless plain http is allowed (setting).
    HttpResponse send(const HttpRequest& request);
    // GET carries no body; DELETE carries one when given.
    HttpResponse get(HttpRequest request);
    HttpResponse post(HttpRequest request);
    HttpResponse put(HttpRequest request);
    HttpResponse deleteResource(HttpRequest request);
    HttpResponse patch(HttpRequest request);

    // The URL with the query values percent-encoded (RFC 3986).
    static QByteArray buildUrl(const HttpRequest& request);
    static QByteArray percentEncode(const QString& value);
    // One value of a path, every reserved character encoded ("/" too).
    static QString pathSegment(const QString& value);
    // The text of the refusal of a secret in clear, naming the service.
    static QString plainHttpRefusal(const QString& api);
    // The reply checked against what the request expects (HttpRequest::espera).
    static void confereConteudo(const HttpResponse& response, HttpRequest::Conteudo espera);

private:
    HttpResponse perform(const HttpRequest& request, const QByteArray& url);

    struct Private;
    std::unique_ptr<Private> d;
};

// libcurl's one-time set-up, shared by the HTTP client and the mail service.
void ensureCurlInitialised();

} // namespace korva::net

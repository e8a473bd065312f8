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
// text is libcurl's or the status line, never a credential.
class HttpError : public std::runtime_error {
public:
    HttpError(const QString& text, long status = 0, bool semResposta = false);
    QString text() const;
    // The HTTP status when the server answered with an error, else 0.
    long status() const { return m_status; }
    // No answer at all: the server could not be reached or went silent.
    bool semResposta() const { return m_semResposta; }

private:
    long m_status;
    bool m_semResposta;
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

    HttpResponse send(const HttpRequest& request);
    HttpResponse get(HttpRequest request);
    HttpResponse post(HttpRequest request);

    // The URL with the query values percent-encoded (RFC 3986).
    static QByteArray buildUrl(const HttpRequest& request);
    static QByteArray percentEncode(const QString& value);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// libcurl's one-time set-up, shared by the HTTP client and the mail service.
void ensureCurlInitialised();

} // namespace korva::net

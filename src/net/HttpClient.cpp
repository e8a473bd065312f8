#include "net/HttpClient.h"

#include "net/LimiteResposta.h"
#include "net/Segredos.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace korva::net {

namespace {

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

struct Corpo {
    QByteArray* body;
    qint64 limite;
    bool excedido = false;
};

// A reply past the installation's limit stops the transfer (libcurl fails it).
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    Corpo* c = static_cast<Corpo*>(user);
    if (c->body->size() + qint64(size * count) > c->limite) {
        c->excedido = true;
        return 0;
    }
    c->body->append(data, qsizetype(size * count));
    return size * count;
}

size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        static_cast<HttpResponse*>(user)->headers.append(
            {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * count;
}

// A secret must not reach a message even if a peer echoes it back.
QString masked(QString text, const HttpRequest& request)
{
    QStringList secrets = request.secrets;
    secrets.append(request.password);
    return maskSecrets(std::move(text), secrets, QStringLiteral("***"));
}

void check(CURLcode rc)
{
    if (rc != CURLE_OK)
        throw HttpError(QString::fromUtf8(curl_easy_strerror(rc)));
}

} // namespace

void ensureCurlInitialised()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpError::HttpError(const QString& text, long status, bool semResposta)
    : std::runtime_error(text.toStdString()), m_status(status), m_semResposta(semResposta)
{
}

QString HttpError::text() const
{
    return QString::fromStdString(what());
}

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

struct HttpClient::Private {
    CurlPtr curl;
};

HttpClient::HttpClient() : d(std::make_unique<Private>())
{
    ensureCurlInitialised();
    d->curl.reset(curl_easy_init());
}

HttpClient::~HttpClient() = default;

QByteArray HttpClient::percentEncode(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

QByteArray HttpClient::buildUrl(const HttpRequest& request)
{
    QByteArray url = request.url.toUtf8();
    char sep = url.contains('?') ? '&' : '?';
    for (const auto& [name, value] : request.query) {
        url += sep;
        url += percentEncode(name) + '=' + percentEncode(value);
        sep = '&';
    }
    return url;
}

HttpResponse HttpClient::get(HttpRequest request)
{
    request.method = "GET";
    return send(request);
}

HttpResponse HttpClient::post(HttpRequest request)
{
    request.method = "POST";
    return send(request);
}

HttpResponse HttpClient::send(const HttpRequest& request)
{
    if (!d->curl)
        throw HttpError(QStringLiteral("libcurl could not be initialised"));
    CURL* c = d->curl.get();
    curl_easy_reset(c);

    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = buildUrl(request);
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();

    SlistPtr headers;
    auto addHeader = [&](const QByteArray& line) {
        curl_slist* l = curl_slist_append(headers.get(), line.constData());
        if (!l)
            throw HttpError(QStringLiteral("Out of memory building the request headers"));
        (void)headers.release();
        headers.reset(l);
    };
    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    if (!request.contentType.isEmpty())
        addHeader("Content-Type: " + request.contentType);

    check(curl_easy_setopt(c, CURLOPT_URL, url.constData()));
    check(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"));
    check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    check(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText));
    check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs)));
    check(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeoutMs)));
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
    check(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
    check(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody));
    Corpo corpo{&response.body, replyLimit()};
    check(curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo));
    check(curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &writeHeader));
    check(curl_easy_setopt(c, CURLOPT_HEADERDATA, &response));
    if (headers)
        check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));
    if (!request.user.isEmpty()) {
        check(curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC)));
        check(curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()));
        check(curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData()));
    }
    if (request.method == "GET") {
        check(curl_easy_setopt(c, CURLOPT_HTTPGET, 1L));
    } else {
        if (request.method == "POST")
            check(curl_easy_setopt(c, CURLOPT_POST, 1L));
        else
            check(curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData()));
        check(curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size())));
        check(curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData()));
    }

    const CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Nothing of this request may outlive it in the handle.
    curl_easy_reset(c);
    if (corpo.excedido)
        throw HttpError(QStringLiteral("A resposta do servidor passa do tamanho máximo permitido (%1).")
                            .arg(replyLimitText(corpo.limite)));
    if (rc != CURLE_OK) {
        const QString text = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(rc));
        throw HttpError(masked(text, request), 0, true);
    }
    if (request.failOnErrorStatus && response.status >= 400)
        throw HttpError(QStringLiteral("HTTP error %1").arg(response.status), response.status);
    return response;
}

} // namespace korva::net

/*
 * Sends HTTP requests through libcurl and turns what goes wrong into HttpError. The verb methods
 * set the method and call send, which refuses to carry a secret over plain http, runs perform for
 * each hop and follows redirects within the same host. perform sets up the handle, lets executa
 * drive the transfer while two callbacks fill the response, then sorts the outcome into an error
 * or a reply and checks its content. The handle is shared by a client's requests, so a client must
 * run one request at a time.
 */
#include "net/HttpClient.h"

#include "net/Espera.h"
#include "net/LimiteResposta.h"
#include "net/Segredos.h"

#include <QRegularExpression>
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

// Handed to writeBody as its user pointer. The flag tells perform that the limit caused the
// failure, which libcurl's code alone would not show.
struct Corpo {
    QByteArray* body;
    qint64 limite;
    bool excedido = false;
};

// A reply past the installation's limit stops the transfer (libcurl fails it).
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    Corpo* c = static_cast<Corpo*>(user);
    // Tested before appending, so the body never grows past the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 is taken and one of 11 stops the transfer.
    if (c->body->size() + qint64(size * count) > c->limite) {
        c->excedido = true;
        return 0;
    }
    c->body->append(data, qsizetype(size * count));
    return size * count;
}

// State of writeHeader for one transfer. It keeps its own status because the decision to stop
// falls before perform asks libcurl for it.
struct Cabecalho {
    HttpResponse* response;
    bool failOnServerError;
    long status = 0;
    bool servidorFalhou = false;
};

size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    Cabecalho* c = static_cast<Cabecalho*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // A transfer can bring more than one head, such as a 100 Continue before the real one. Each
    // status line starts afresh, so only the last head's fields remain. "HTTP/1.1 503 Service
    // Unavailable" gives 503; a line without a number gives 0.
    if (line.startsWith("HTTP/")) {
        c->status = line.split(' ').value(1).toLong();
        c->response->headers.clear();
        return size * count;
    }
    // The end of the head: a server error stops here, the body unread.
    if (line.isEmpty() && c->failOnServerError && c->status >= 500) {
        // Returning 0 makes libcurl fail the transfer with a write error; the flag lets perform
        // report the status instead.
        c->servidorFalhou = true;
        return 0;
    }
    const qsizetype colon = line.indexOf(':');
    // Skips the blank line and lines without a name before the colon.
    if (colon > 0)
        c->response->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * count;
}

QStringList secretsOf(const HttpRequest& request)
{
    QStringList secrets = request.secrets;
    secrets.append(request.password);
    secrets.append(request.bearer);
    // Password and bearer are appended even when unset. Left in, the empty texts would make
    // refusePlainSecret take a request without secrets for one that has them.
    secrets.removeAll(QString());
    return secrets;
}

// A secret must not reach a message even if a peer echoes it back.
QString masked(QString text, const HttpRequest& request)
{
    return maskSecrets(std::move(text), secretsOf(request), QStringLiteral("***"));
}

// For setting up the handle: an option libcurl rejects stops the request before it is sent, rather
// than letting it go out without, say, the certificate check.
void check(CURLcode rc)
{
    if (rc != CURLE_OK)
        throw HttpError(QString::fromUtf8(curl_easy_strerror(rc)));
}

// Groups libcurl's codes by the cause shown to the user. A code not listed becomes Other, which
// causa() words like an invalid reply.
HttpError::Kind kindOf(CURLcode rc)
{
    switch (rc) {
    case CURLE_COULDNT_CONNECT:
        return HttpError::Kind::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Kind::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpError::Kind::Name;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return HttpError::Kind::Interrupted;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        return HttpError::Kind::Invalid;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return HttpError::Kind::Tls;
    default:
        return HttpError::Kind::Other;
    }
}

// Scheme and host as libcurl itself reads the URL (a scheme guessed where
// none is written, as the transfer does), so the check sees what is reached.
struct Destino {
    QString scheme;
    QString host;
};

// A URL that can't be read gives empty fields, which the caller takes as neither https nor local.
// Texts from curl_url_get belong to the caller and are released with curl_free.
Destino destinoDe(const QByteArray& url)
{
    Destino d;
    CURLU* h = curl_url();
    if (!h)
        return d;
    // A scheme libcurl does not support is still accepted here, so that it can be reported and
    // compared.
    unsigned flags = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;
#ifdef CURLU_ALLOW_SPACE
    flags |= CURLU_ALLOW_SPACE;
#endif
    if (curl_url_set(h, CURLUPART_URL, url.constData(), flags) == CURLUE_OK) {
        char* parte = nullptr;
        if (curl_url_get(h, CURLUPART_SCHEME, &parte, 0) == CURLUE_OK) {
            d.scheme = QString::fromUtf8(parte).toLower();
            curl_free(parte);
        }
        parte = nullptr;
        if (curl_url_get(h, CURLUPART_HOST, &parte, 0) == CURLUE_OK) {
            d.host = QString::fromUtf8(parte);
            curl_free(parte);
        }
    }
    curl_url_cleanup(h);
    return d;
}

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression v4(QStringLiteral(R"(^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$)"));
    // libcurl gives an IPv6 host in brackets; the bare form is accepted as well.
    return host == QLatin1String("[::1]") || host == QLatin1String("::1") || v4.match(host).hasMatch();
}

// A SOAP body's password or token element with a value.
bool carriesSecretElement(const QByteArray& body)
{
    // The name may carry a prefix and attributes, and the value must start with something other
    // than space or a tag: <ns:Senha>abc matches, <Senha></Senha> and <TokenId>abc don't.
    static const QRegularExpression element(
        QStringLiteral(R"(<([A-Za-z_][\w.-]*:)?(Senha|Token)(\s[^>]*)?>\s*[^<\s])"),
        QRegularExpression::CaseInsensitiveOption);
    return !body.isEmpty() && element.match(QString::fromUtf8(body)).hasMatch();
}

void refusePlainSecret(const HttpRequest& request, const QByteArray& url)
{
    // The request goes through if any one test lets it: https or this machine, no secret found, or
    // plain http allowed. A secret placed in the query or in a custom header is known only if the
    // caller also lists it in request.secrets.
    const Destino destino = destinoDe(url);
    // Only https may carry a secret past this machine; a URL not read counts as elsewhere.
    if (destino.scheme == QLatin1String("https") || isLoopback(destino.host))
        return;
    if (secretsOf(request).isEmpty() && !carriesSecretElement(request.body))
        return;
    if (plainHttpAllowed())
        return;
    // Kind Local makes mensagem() show this text as it is, without the communication failure
    // prefix.
    throw HttpError(HttpClient::plainHttpRefusal(request.api.isEmpty() ? destino.host : request.api), 0, false,
                    HttpError::Kind::Local);
}

// Where a redirect leads, or empty when it does not lead to the same
// scheme, host and port.
QByteArray sameHostTarget(const QByteArray& from, const QByteArray& location)
{
    const QUrl base(QString::fromUtf8(from));
    // A relative Location is resolved against the current URL. Ports are compared with the
    // scheme's default filled in, so an explicit 443 on https equals none. The match matters
    // because each hop sends the credentials again.
    const QUrl target = base.resolved(QUrl(QString::fromUtf8(location)));
    if (!target.isValid() || target.scheme() != base.scheme() ||
        target.host().compare(base.host(), Qt::CaseInsensitive) != 0 ||
        target.port(base.scheme() == QLatin1String("https") ? 443 : 80) !=
            base.port(base.scheme() == QLatin1String("https") ? 443 : 80))
        return {};
    return target.toEncoded();
}

// Five redirects are followed, so at most six requests go out; a sixth redirect to the same host
// raises the error.
constexpr int kMaxRedirects = 5;

} // namespace

void ensureCurlInitialised()
{
    static std::once_flag once;
    // curl_global_init has to run before other libcurl use; call_once keeps two threads from
    // running it together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpError::HttpError(const QString& text, long status, bool semResposta, Kind kind)
    : std::runtime_error(text.toStdString()), m_status(status), m_semResposta(semResposta), m_kind(kind)
{
}

QString HttpError::text() const
{
    return QString::fromStdString(what());
}

QString HttpError::causa() const
{
    switch (kind()) {
    case Kind::Refused:
        return QStringLiteral("conexão recusada");
    case Kind::Timeout:
        return QStringLiteral("sem resposta no tempo");
    case Kind::Tls:
        return QStringLiteral("certificado inválido");
    case Kind::Name:
        return QStringLiteral("endereço não encontrado");
    case Kind::Status:
        return QStringLiteral("erro do serviço %1").arg(m_status);
    case Kind::Interrupted:
        return QStringLiteral("conexão interrompida");
    case Kind::Cancelled:
        return QStringLiteral("chamada cancelada pelo usuário");
    case Kind::Local:
        // A local refusal already explains itself, so its own text is the cause.
        return text();
    case Kind::Invalid:
    case Kind::Other:
        break;
    }
    return QStringLiteral("resposta inválida");
}

QString HttpError::mensagem(const QString& servico) const
{
    if (kind() == Kind::Local)
        return text();
    return QStringLiteral("Falha na comunicação com o serviço %1: %2").arg(servico, causa());
}

HttpError HttpError::respostaInvalida(const QString& detalhe)
{
    // The detail is kept in text(); mensagem() shows only the general cause.
    return HttpError(QStringLiteral("Resposta inválida: %1").arg(detalhe), 0, false, Kind::Invalid);
}

QByteArray HttpResponse::header(const QByteArray& name) const
{
    // The first field of that name wins. An absent field and an empty one both give an empty
    // result.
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
    // A null handle is not reported here; perform throws when it is first needed.
    d->curl.reset(curl_easy_init());
}

HttpClient::~HttpClient() = default;

QByteArray HttpClient::percentEncode(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

QString HttpClient::pathSegment(const QString& value)
{
    // A slash is encoded too, so "a/b" becomes "a%2Fb" and stays one segment. The encoded text is
    // plain ASCII.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString HttpClient::plainHttpRefusal(const QString& api)
{
    return QStringLiteral("A conexão com %1 usa um endereço http:, sem criptografia, e levaria uma senha ou um "
                          "token. Use um endereço https:.")
        .arg(api);
}

QByteArray HttpClient::buildUrl(const HttpRequest& request)
{
    QByteArray url = request.url.toUtf8();
    // A URL that already has a query is continued: "?a=1" with b=2 added becomes "?a=1&b=2".
    char sep = url.contains('?') ? '&' : '?';
    for (const auto& [name, value] : request.query) {
        url += sep;
        url += percentEncode(name) + '=' + percentEncode(value);
        sep = '&';
    }
    return url;
}

// As in the other verb methods, the request is taken by value, so setting the method leaves the
// caller's copy alone.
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

HttpResponse HttpClient::put(HttpRequest request)
{
    request.method = "PUT";
    return send(request);
}

HttpResponse HttpClient::deleteResource(HttpRequest request)
{
    request.method = "DELETE";
    return send(request);
}

HttpResponse HttpClient::patch(HttpRequest request)
{
    request.method = "PATCH";
    return send(request);
}

HttpResponse HttpClient::send(const HttpRequest& request)
{
    // A working copy, since a redirect may change the method and drop the body.
    HttpRequest current = request;
    QByteArray url = buildUrl(request);
    for (int redirects = 0;; ++redirects) {
        // Repeated for each hop, before anything is sent to it.
        refusePlainSecret(current, url);
        HttpResponse response;
        try {
            response = perform(current, url);
        } catch (HttpError& e) {
            // Names the service on the error, by the request's api or else the host reached, and
            // rethrows the same object.
            e.setServico(request.api.isEmpty() ? destinoDe(url).host : request.api);
            throw;
        }
        // 304 is no redirect: it says the caller's stored copy is still good.
        const bool redirect = response.status >= 300 && response.status < 400 && response.status != 304;
        if (!redirect || !request.followSameHost)
            return response;
        const QByteArray target = sameHostTarget(url, response.header("Location"));
        // A redirect elsewhere is not followed; the caller gets the 3xx reply itself.
        if (target.isEmpty())
            return response;
        if (redirects == kMaxRedirects)
            throw HttpError(QStringLiteral("Redirecionamentos demais (mais de %1).").arg(kMaxRedirects));
        // As browsers do: a 303, or a POST redirected by 301 or 302, goes on as a GET.
        if (response.status == 303 || (current.method == "POST" && (response.status == 301 || response.status == 302))) {
            // Method, body and content type change together, as a GET here carries no body. A PUT
            // answered with 301, or a POST answered with 307, is sent again unchanged.
            current.method = "GET";
            current.body.clear();
            current.contentType.clear();
        }
        url = target;
    }
}

HttpResponse HttpClient::perform(const HttpRequest& request, const QByteArray& url)
{
    if (!d->curl)
        throw HttpError(QStringLiteral("libcurl could not be initialised"));
    CURL* c = d->curl.get();
    // Clears options left by an earlier request, such as credentials or a custom method, which
    // this one might not set itself.
    curl_easy_reset(c);

    HttpResponse response;
    // libcurl writes here during the transfer, so the buffer has to live until the handle is reset
    // below.
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();

    SlistPtr headers;
    auto addHeader = [&](const QByteArray& line) {
        // Append returns the head of the list, usually the pointer already held. On failure it
        // returns null and the old list is still freed by headers.
        curl_slist* l = curl_slist_append(headers.get(), line.constData());
        if (!l)
            throw HttpError(QStringLiteral("Out of memory building the request headers"));
        (void)headers.release();
        // Released first because reset would otherwise free the very list it is being given.
        headers.reset(l);
    };
    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    if (!request.contentType.isEmpty())
        addHeader("Content-Type: " + request.contentType);
    if (!request.bearer.isEmpty())
        addHeader("Authorization: Bearer " + request.bearer.toUtf8());

    check(curl_easy_setopt(c, CURLOPT_URL, url.constData()));
    // Keeps libcurl to the web schemes, whatever the URL says.
    check(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"));
    // Timeouts must not rely on signals, which are unsuitable in a program with threads.
    check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    check(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText));
    check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs)));
    check(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeoutMs)));
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
    // Redirects are left to send, which checks the host and the secrets at each hop.
    check(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
    check(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody));
    // libcurl keeps only a pointer to this and to cabecalho, so both must stay in scope throughout
    // the transfer.
    Corpo corpo{&response.body, replyLimit()};
    check(curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo));
    check(curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &writeHeader));
    Cabecalho cabecalho{&response, request.failOnServerError};
    check(curl_easy_setopt(c, CURLOPT_HEADERDATA, &cabecalho));
    if (headers)
        check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));
    // A password without a user name is not sent.
    if (!request.user.isEmpty()) {
        check(curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC)));
        check(curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()));
        check(curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData()));
    }
    if (request.method == "GET") {
        check(curl_easy_setopt(c, CURLOPT_HTTPGET, 1L));
    } else if (request.method == "DELETE" && request.body.isEmpty()) {
        // Without a body no post fields are set; a DELETE that has one takes the branch below.
        check(curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "DELETE"));
    } else {
        if (request.method == "POST")
            check(curl_easy_setopt(c, CURLOPT_POST, 1L));
        else
            check(curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData()));
        // The explicit size lets a body with zero bytes go out whole. libcurl does not copy
        // POSTFIELDS, so request.body must stay unchanged until the transfer ends.
        check(curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size())));
        check(curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData()));
    }

    bool cancelado = false;
    const CURLcode rc =
        CURLcode(executa(c, request.api.isEmpty() ? destinoDe(url).host : request.api, cancelado));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Nothing of this request may outlive it in the handle.
    curl_easy_reset(c);
    // The specific causes are tested before rc. Cancelling, passing the limit and stopping on a
    // server error all leave a failure code too, and testing rc first would hide which one it was.
    if (cancelado)
        throw HttpError(QStringLiteral("Chamada cancelada pelo usuário."), 0, true, HttpError::Kind::Cancelled);
    if (corpo.excedido)
        throw HttpError(QStringLiteral("A resposta do servidor passa do tamanho máximo permitido (%1).")
                            .arg(replyLimitText(corpo.limite)),
                        0, false, HttpError::Kind::Local);
    if (cabecalho.servidorFalhou)
        throw HttpError(QStringLiteral("HTTP error %1").arg(cabecalho.status), cabecalho.status);
    if (rc != CURLE_OK) {
        // libcurl may leave the buffer empty, in which case the code's general text serves.
        const QString text = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(rc));
        throw HttpError(masked(text, request), 0, true, kindOf(rc));
    }
    // Unless the caller asked for this, an error status is returned as an ordinary reply, with its
    // content unchecked.
    if (request.failOnErrorStatus && response.status >= 400)
        throw HttpError(QStringLiteral("HTTP error %1").arg(response.status), response.status);
    if (response.status >= 200 && response.status < 300)
        confereConteudo(response, request.espera);
    return response;
}

void HttpClient::confereConteudo(const HttpResponse& response, HttpRequest::Conteudo espera)
{
    // 204 says there is no body.
    if (espera == HttpRequest::Conteudo::Qualquer || response.status == 204)
        return;
    const QByteArray corpo = response.body.trimmed();
    if (corpo.isEmpty())
        throw HttpError::respostaInvalida(QStringLiteral("corpo vazio (HTTP %1)").arg(response.status));
    const QByteArray tipo = response.header("Content-Type").toLower();
    const QByteArray inicio = corpo.left(64).toLower();
    // Must come before the test of the first character: an HTML page also begins with "<" and
    // would pass for XML.
    if (tipo.startsWith("text/html") || inicio.startsWith("<!doctype html") || inicio.startsWith("<html"))
        throw HttpError::respostaInvalida(QStringLiteral("página HTML (HTTP %1): %2")
                                              .arg(response.status)
                                              .arg(QString::fromUtf8(corpo.left(200))));
    // The body is known not to be empty by now. Only its first character is judged, so a bare true
    // is refused where JSON is expected, while malformed JSON after a "{" is left for the caller's
    // parser.
    const char primeiro = corpo.at(0);
    const bool confere = espera == HttpRequest::Conteudo::Json ? (primeiro == '{' || primeiro == '[')
                                                                : primeiro == '<';
    if (!confere)
        throw HttpError::respostaInvalida(QStringLiteral("conteúdo inesperado (HTTP %1): %2")
                                              .arg(response.status)
                                              .arg(QString::fromUtf8(corpo.left(200))));
}

} // namespace korva::net

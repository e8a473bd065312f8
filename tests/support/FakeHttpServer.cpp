/*
 * Runs a cpp-httplib server on a loopback port in its own thread, records the requests its
 * handlers pass to record(), and answers scripted routes through dispatch() and answer(). With the
 * raw front on, clients connect to a second listening socket instead; front() accepts them and
 * each relay() thread forwards one connection to the real server, adding the untouched head as an
 * extra header that record() decodes. Routes, the port and the front setting must be in place
 * before start(). The journals, the request list, the relay threads and the stop flag are shared
 * between threads under m_mutex, which is not recursive, so no method that locks it may be called
 * with it held.
 */
#include "support/FakeHttpServer.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace korva::test {

// Shared state of one scripted route: next counts the requests answered so far, and replies is
// never empty because route() refuses that.
struct FakeHttpServer::Route {
    QByteArray method;
    QString pattern;
    QStringList segments;
    QList<Reply> replies;
    qsizetype next = 0;
    QList<Request> journal;
};

FakeHttpServer::FakeHttpServer()
{
    // Five seconds, zero microseconds.
    m_server.set_read_timeout(5, 0);
    // One request per connection. relay() rewrites just the first head it sees on a connection, so
    // a second request on the same one would arrive without its raw head.
    m_server.set_keep_alive_max_count(1);
}

FakeHttpServer::~FakeHttpServer()
{
    stop();
}

namespace {

// Written by relay() and read back by record(); both must use the same name.
const char kRawHeadHeader[] = "X-Fake-Raw-Head";

// A listening socket on 127.0.0.1 and an ephemeral port.
int listenLoopback(int& port, int wanted = 0)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Only a fixed port needs this: a test that restarts the fake on the same port could otherwise
    // be refused while old connections sit in TIME_WAIT.
    if (s >= 0 && wanted > 0) {
        const int sim = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(quint16(wanted));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("fake HTTP server: port " + std::to_string(wanted) + " not bound (" +
                                 std::strerror(errno) + ")");
    // getsockname has overwritten addr, so this is the chosen port even when 0 was asked for.
    port = ntohs(addr.sin_port);
    return s;
}

// send() may take only part of the data, so it loops until nothing is left. False means the peer
// is gone or the send failed.
bool sendAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and end the whole
        // test process.
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// The head cpp-httplib reads: it answers 413 to a form body over 8 KB (a lot
// of whole NF-e is larger), so a form goes on under a type of its own; the
// raw head keeps the type sent.
QByteArray paraOServidor(const QByteArray& cabeca)
{
    QList<QByteArray> linhas = cabeca.split('\n');
    // Starts at 1 to leave the request line alone. Splitting on "\n" leaves a "\r" on every line
    // but the last, since the head is cut before its final "\r\n\r\n"; the replacement keeps
    // whichever ending it found.
    for (qsizetype i = 1; i < linhas.size(); ++i)
        if (linhas[i].toLower().startsWith("content-type:") &&
            linhas[i].toLower().contains("application/x-www-form-urlencoded"))
            linhas[i] = QByteArray("Content-Type: application/x-fake-form") + (linhas[i].endsWith('\r') ? "\r" : "");
    return linhas.join('\n');
}

} // namespace

void FakeHttpServer::start()
{
    // With the raw front on, the wanted port belongs to the front, so the real server takes any
    // free one.
    if (m_wantedPort > 0 && !m_rawFront)
        m_port = m_server.bind_to_port("127.0.0.1", m_wantedPort) ? m_wantedPort : -1;
    else
        m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("fake HTTP server: port " + std::to_string(m_wantedPort) + " not bound");
    // listen_after_bind() blocks until the server stops, hence the thread. The loop below holds
    // start() back until requests can be served.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_rawFront) {
        // Saved first, because listenLoopback() overwrites m_port with the front's port, the one
        // clients see through port() and baseUrl(). The front thread starts last, so each relay
        // finds m_backPort set.
        m_backPort = m_port;
        m_listen = listenLoopback(m_port, m_wantedPort);
        m_frontThread = std::thread([this] { front(); });
    }
}

void FakeHttpServer::front()
{
    for (;;) {
        // The 50 ms limit is what lets the loop notice m_stopping when no client comes.
        pollfd p{m_listen, POLLIN, 0};
        ::poll(&p, 1, 50);
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
        }
        if (!(p.revents & POLLIN))
            continue;
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            continue;
        // Taken again because stop() swaps m_relays out under the same lock.
        std::lock_guard lock(m_mutex);
        m_relays.emplace_back([this, client] { relay(client); });
    }
}

// One connection: the head is read whole, handed on with its raw form in a
// header of ours (base64, which nothing decodes), then bytes flow both ways.
void FakeHttpServer::relay(int client)
{
    // Locks m_mutex itself, so it must be called without it.
    const auto parando = [this] {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    };
    QByteArray lido;
    char buf[16384];
    qsizetype fim = -1;
    // fim stays -1 if the client closes early or the fake stops before the blank line; then
    // nothing is forwarded and both sockets are just closed.
    while ((fim = lido.indexOf("\r\n\r\n")) < 0 && !parando()) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        lido.append(buf, n);
    }
    const int back = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(m_backPort));
    if (fim >= 0 && back >= 0 && ::connect(back, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const QByteArray cabeca = lido.left(fim);
        // cabeca ends before the blank line, so the new header goes in as the last one, and
        // lido.mid(fim) supplies the "\r\n\r\n" plus any body bytes already read. Base64 also
        // keeps the line breaks of the head out of the header value.
        const QByteArray novo =
            paraOServidor(cabeca) + "\r\n" + kRawHeadHeader + ": " + cabeca.toBase64() + lido.mid(fim);
        bool aberto = sendAll(back, novo.constData(), novo.size());
        bool clienteAberto = true;
        while (aberto && !parando()) {
            // Once the client has finished sending, its POLLIN is no longer asked for, as end of
            // stream would count as readable on every poll.
            pollfd p[2] = {{client, short(clienteAberto ? POLLIN : 0), 0}, {back, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0)
                continue;
            if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) {
                    // Half-close: the server learns the request is over, while its reply can still
                    // come back on the same socket.
                    clienteAberto = false;
                    ::shutdown(back, SHUT_WR);
                } else if (!sendAll(back, buf, n)) {
                    break;
                }
            }
            if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(back, buf, sizeof buf, 0);
                // The server closing its side ends the relay, which is also how a dropped reply
                // reaches the client.
                if (n <= 0 || !sendAll(client, buf, n))
                    break;
            }
        }
    }
    if (back >= 0)
        ::close(back);
    ::close(client);
}

// The order matters: the flag goes up and waiting handlers wake, the front is joined so that no
// relay can be added, the relays are joined, and only then are the listening socket and the server
// shut. A second call finds nothing left to join or close, so the destructor may follow an
// explicit stop().
void FakeHttpServer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_frontThread.joinable())
        m_frontThread.join();
    // Joined outside the lock, since a relay needs m_mutex to see the flag and would otherwise
    // never end.
    std::vector<std::thread> relays;
    {
        std::lock_guard lock(m_mutex);
        relays.swap(m_relays);
    }
    for (std::thread& t : relays)
        t.join();
    if (m_listen >= 0) {
        ::close(m_listen);
        m_listen = -1;
    }
    m_server.stop();
    if (m_thread.joinable())
        m_thread.join();
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QList<FakeHttpServer::Request> FakeHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int FakeHttpServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_requests.size());
}

// Stores one copy and returns another. What dispatch() adds later (rawPath, params) therefore
// shows up in journal() but not in requests().
FakeHttpServer::Request FakeHttpServer::record(const httplib::Request& req)
{
    Request r;
    r.method = QString::fromStdString(req.method);
    r.path = QString::fromStdString(req.path);
    for (const auto& [k, v] : req.params)
        r.query.insert(QString::fromStdString(k), QString::fromStdString(v));
    for (const auto& [k, v] : req.headers)
        r.headers.insert(QString::fromStdString(k).toLower(), QString::fromStdString(v));
    r.body = QByteArray::fromStdString(req.body);
    if (req.has_header(kRawHeadHeader))
        r.rawHead = QByteArray::fromBase64(QByteArray::fromStdString(req.get_header_value(kRawHeadHeader)));
    const QString auth = r.headers.value(QStringLiteral("authorization"));
    if (auth.startsWith(QStringLiteral("Basic "))) {
        // mid(6) skips "Basic ". Only the first colon separates: "ana:a:b" gives user "ana" and
        // password "a:b".
        const QString pair = QString::fromUtf8(QByteArray::fromBase64(auth.mid(6).toLatin1()));
        r.user = pair.section(QLatin1Char(':'), 0, 0);
        r.password = pair.section(QLatin1Char(':'), 1);
    }
    std::lock_guard lock(m_mutex);
    m_requests.append(r);
    return r;
}

void FakeHttpServer::pause(std::chrono::milliseconds d)
{
    std::unique_lock lock(m_mutex);
    // The lock is released during the wait, and a stop that came earlier ends it at once.
    m_stopped.wait_for(lock, d, [this] { return m_stopping; });
}

void FakeHttpServer::route(const QByteArray& method, const QString& pattern, QList<Reply> replies)
{
    // dispatch() indexes up to size - 1, which needs at least one reply.
    if (replies.isEmpty())
        throw std::logic_error("fake HTTP server: a route without replies");
    // The catch-all handlers are registered once, with the first route; every later route is found
    // by dispatch() alone.
    if (m_routes.empty()) {
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        m_server.Put(".*", handler);
        m_server.Delete(".*", handler);
        m_server.Patch(".*", handler);
    }
    auto r = std::make_shared<Route>();
    r->method = method.toUpper();
    r->pattern = pattern;
    // A leading "/" yields an empty first segment: "/cargas/:id/ctes" becomes "", "cargas", ":id",
    // "ctes". Request paths are split the same way, so the counts agree.
    r->segments = pattern.split(QLatin1Char('/'));
    r->replies = std::move(replies);
    std::lock_guard lock(m_mutex);
    m_routes.push_back(std::move(r));
}

QList<FakeHttpServer::Request> FakeHttpServer::journal(const QByteArray& method, const QString& pattern) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& r : m_routes)
        if (r->method == method.toUpper() && r->pattern == pattern)
            return r->journal;
    return {};
}

void FakeHttpServer::dispatch(const httplib::Request& req, httplib::Response& res)
{
    Request got = record(req);
    // Matched on the path as sent: an encoded "/" stays inside its segment.
    const QString raw = QString::fromStdString(req.target.empty() ? req.path : req.target).section(QLatin1Char('?'), 0, 0);
    const QStringList segments = raw.split(QLatin1Char('/'));
    got.rawPath = raw;
    Reply reply;
    bool found = false;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& r : m_routes) {
            if (r->method != got.method.toUtf8() || r->segments.size() != segments.size())
                continue;
            QMap<QString, QString> params;
            bool match = true;
            for (qsizetype i = 0; match && i < segments.size(); ++i) {
                const QString& want = r->segments[i];
                const QString value = QUrl::fromPercentEncoding(segments[i].toUtf8());
                // An empty segment never fills a name: "/cargas//ctes" falls to the comparison of
                // ":id" with "" and does not match. A segment "a%2Fb" gives the value "a/b".
                if (want.startsWith(QLatin1Char(':')) && !segments[i].isEmpty())
                    params.insert(want.mid(1), value);
                else
                    match = want == value;
            }
            if (!match)
                continue;
            got.params = params;
            r->journal.append(got);
            // With two replies, next runs 0, 1, 2, 3 and picks 0, 1, 1, 1.
            reply = r->replies[std::min(r->next, r->replies.size() - 1)];
            ++r->next;
            found = true;
            break;
        }
    }
    if (!found) {
        res.status = 404;
        return;
    }
    // Outside the lock, because a delayed reply goes through pause(), which takes m_mutex itself.
    answer(reply, res);
}

void FakeHttpServer::answer(const Reply& reply, httplib::Response& res)
{
    if (reply.delay.count() > 0)
        pause(reply.delay);
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        res.set_header(name.toStdString(), value.toStdString());
    if (reply.drop) {
        // The head goes out, then the provider gives up: the connection closes mid-reply.
        res.set_content_provider(
            size_t(reply.body.size() + 1), reply.contentType.toStdString(),
            [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    // A bare status without content needs contentType emptied too, as it defaults to JSON.
    if (!reply.body.isEmpty() || !reply.contentType.isEmpty())
        res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

// Returns 0 if no port could be bound.
int FakeHttpServer::closedPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(s);
    return port;
}

} // namespace korva::test

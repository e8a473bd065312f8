#include "support/FakeHttpServer.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace korva::test {

FakeHttpServer::FakeHttpServer()
{
    m_server.set_read_timeout(5, 0);
    m_server.set_keep_alive_max_count(1);
}

FakeHttpServer::~FakeHttpServer()
{
    stop();
}

void FakeHttpServer::start()
{
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("fake HTTP server: no port to bind");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FakeHttpServer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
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
    const QString auth = r.headers.value(QStringLiteral("authorization"));
    if (auth.startsWith(QStringLiteral("Basic "))) {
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
    m_stopped.wait_for(lock, d, [this] { return m_stopping; });
}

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

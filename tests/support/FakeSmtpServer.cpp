#include "support/FakeSmtpServer.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace korva::test {

namespace {

// Line reading with a short poll, so that the server notices a stop.
class Connection {
public:
    Connection(int fd, const std::atomic<bool>& stop) : m_fd(fd), m_stop(stop) {}
    ~Connection() { ::close(m_fd); }

    bool readLine(QByteArray& line)
    {
        for (;;) {
            const qsizetype nl = m_buffer.indexOf("\r\n");
            if (nl >= 0) {
                line = m_buffer.left(nl);
                m_buffer.remove(0, nl + 2);
                return true;
            }
            pollfd p{m_fd, POLLIN, 0};
            const int r = ::poll(&p, 1, 50);
            if (m_stop)
                return false;
            if (r <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            m_buffer.append(buf, n);
        }
    }

    void write(const QByteArray& text)
    {
        const QByteArray line = text + "\r\n";
        qsizetype sent = 0;
        while (sent < line.size()) {
            const ssize_t n = ::send(m_fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    }

private:
    int m_fd;
    const std::atomic<bool>& m_stop;
    QByteArray m_buffer;
};

} // namespace

FakeSmtpServer::FakeSmtpServer()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 4) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("fake SMTP server: no port to bind");
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
}

FakeSmtpServer::~FakeSmtpServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listen);
}

void FakeSmtpServer::accept(const QString& user, const QString& password)
{
    std::lock_guard lock(m_mutex);
    m_user = user;
    m_password = password;
}

QList<FakeSmtpServer::Session> FakeSmtpServer::sessions() const
{
    std::lock_guard lock(m_mutex);
    return m_sessions;
}

QList<FakeSmtpServer::Session> FakeSmtpServer::delivered() const
{
    QList<Session> out;
    for (const Session& s : sessions())
        if (s.delivered)
            out.append(s);
    return out;
}

void FakeSmtpServer::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd >= 0)
            serve(fd);
    }
}

void FakeSmtpServer::serve(int fd)
{
    Connection c(fd, m_stop);
    int index;
    {
        std::lock_guard lock(m_mutex);
        m_sessions.append(Session{});
        index = int(m_sessions.size()) - 1;
    }
    auto update = [&](auto change) {
        std::lock_guard lock(m_mutex);
        change(m_sessions[index]);
    };
    // True when the step is to close or to be refused (then answered).
    auto stops = [&](Step step, const QByteArray& refusal) {
        if (m_close == step)
            return true;
        if (m_refuse == step) {
            c.write(refusal);
            return true;
        }
        return false;
    };
    auto credentialsOk = [&](const QString& user, const QString& password) {
        std::lock_guard lock(m_mutex);
        return m_user.isEmpty() || (user == m_user && password == m_password);
    };
    auto login = [&](const QString& mechanism, const QString& user, const QString& password) {
        update([&](Session& s) {
            s.authMechanism = mechanism;
            s.user = user;
            s.password = password;
        });
        c.write(credentialsOk(user, password) ? "235 2.7.0 Authentication successful"
                                              : "535 5.7.8 Authentication credentials invalid");
    };

    if (m_close == Step::Greeting)
        return;
    if (m_refuse == Step::Greeting) {
        c.write("554 fake smtp not available");
        return;
    }
    c.write("220 fake.smtp.test ESMTP");
    QByteArray line;
    while (c.readLine(line)) {
        const QByteArray verb = line.split(' ').value(0).toUpper();
        const QByteArray arg = line.mid(verb.size()).trimmed();
        if (verb == "EHLO" || verb == "HELO") {
            if (stops(Step::Ehlo, "550 go away"))
                return;
            update([&](Session& s) { s.ehlo = QString::fromUtf8(arg); });
            if (verb == "HELO") {
                c.write("250 fake.smtp.test");
            } else {
                c.write("250-fake.smtp.test");
                c.write("250-8BITMIME");
                c.write("250 AUTH PLAIN LOGIN");
            }
        } else if (verb == "AUTH") {
            if (stops(Step::Auth, "535 5.7.8 Authentication refused"))
                return;
            const qsizetype blank = arg.indexOf(' ');
            const QByteArray mechanism = (blank < 0 ? arg : arg.left(blank)).toUpper();
            QByteArray initial = blank < 0 ? QByteArray() : arg.mid(blank + 1).trimmed();
            if (mechanism == "PLAIN") {
                if (initial.isEmpty()) {
                    c.write("334 ");
                    if (!c.readLine(initial))
                        return;
                }
                const QList<QByteArray> parts = QByteArray::fromBase64(initial).split('\0');
                login(QStringLiteral("PLAIN"), parts.value(1), QString::fromUtf8(parts.value(2)));
            } else if (mechanism == "LOGIN") {
                QByteArray user = initial, password;
                if (user.isEmpty()) {
                    c.write("334 VXNlcm5hbWU6");
                    if (!c.readLine(user))
                        return;
                }
                c.write("334 UGFzc3dvcmQ6");
                if (!c.readLine(password))
                    return;
                login(QStringLiteral("LOGIN"), QString::fromUtf8(QByteArray::fromBase64(user)),
                      QString::fromUtf8(QByteArray::fromBase64(password)));
            } else {
                c.write("504 5.5.4 Unrecognized authentication type");
            }
        } else if (verb == "MAIL") {
            if (stops(Step::Mail, "550 5.7.1 Sender refused"))
                return;
            update([&](Session& s) { s.mailFrom = QString::fromUtf8(arg.mid(arg.indexOf(':') + 1)).trimmed(); });
            c.write("250 2.1.0 Ok");
        } else if (verb == "RCPT") {
            if (stops(Step::Rcpt, "550 5.1.1 Recipient refused"))
                return;
            update([&](Session& s) { s.rcptTo.append(QString::fromUtf8(arg.mid(arg.indexOf(':') + 1)).trimmed()); });
            c.write("250 2.1.5 Ok");
        } else if (verb == "DATA") {
            if (stops(Step::Data, "554 5.5.1 No data accepted"))
                return;
            c.write("354 End data with <CR><LF>.<CR><LF>");
            QByteArray data;
            for (;;) {
                if (!c.readLine(line))
                    return;
                if (line == ".")
                    break;
                if (line.startsWith('.'))
                    line.remove(0, 1);
                data += line + "\r\n";
            }
            update([&](Session& s) { s.data = data; });
            if (stops(Step::Message, "554 5.6.0 Message refused"))
                continue;
            update([&](Session& s) { s.delivered = true; });
            c.write("250 2.0.0 Ok: queued");
        } else if (verb == "RSET" || verb == "NOOP") {
            c.write("250 2.0.0 Ok");
        } else if (verb == "QUIT") {
            update([&](Session& s) { s.quit = true; });
            c.write("221 2.0.0 Bye");
            return;
        } else {
            c.write("502 5.5.2 Command not recognized");
        }
    }
}

QString FakeSmtpServer::header(const QByteArray& message, const QByteArray& name)
{
    const qsizetype end = message.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = message.left(end).split('\n');
    QString value;
    bool in = false;
    for (QByteArray l : lines) {
        l = l.chopped(l.endsWith('\r') ? 1 : 0);
        if (in && (l.startsWith(' ') || l.startsWith('\t'))) {
            value += QString::fromUtf8(l.trimmed());
            continue;
        }
        in = false;
        const qsizetype colon = l.indexOf(':');
        if (colon > 0 && l.left(colon).compare(name, Qt::CaseInsensitive) == 0) {
            value = QString::fromUtf8(l.mid(colon + 1).trimmed());
            in = true;
        }
    }
    return value;
}

QByteArray FakeSmtpServer::body(const QByteArray& message)
{
    const qsizetype end = message.indexOf("\r\n\r\n");
    const QByteArray raw = end < 0 ? QByteArray() : message.mid(end + 4);
    if (header(message, "Content-Transfer-Encoding").compare(QStringLiteral("base64"), Qt::CaseInsensitive) == 0)
        return QByteArray::fromBase64(QByteArray(raw).replace("\r\n", ""));
    return raw;
}

QString FakeSmtpServer::decodeWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?([BbQq])\?([^?]*)\?=)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QByteArray out;
    qsizetype pos = 0;
    bool lastWasWord = false;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = text.mid(pos, m.capturedStart() - pos);
        // Blanks between two encoded words are not part of the text.
        if (!(lastWasWord && between.trimmed().isEmpty()))
            out += between.toUtf8();
        const QByteArray payload = m.captured(2).toLatin1();
        if (m.captured(1).compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0) {
            out += QByteArray::fromBase64(payload);
        } else {
            QByteArray q = payload;
            q.replace('_', ' ');
            out += QByteArray::fromPercentEncoding(q, '=');
        }
        pos = m.capturedEnd();
        lastWasWord = true;
    }
    out += text.mid(pos).toUtf8();
    return QString::fromUtf8(out);
}

} // namespace korva::test

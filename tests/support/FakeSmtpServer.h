#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

namespace korva::test {

// A small SMTP server of our own for tests (127.0.0.1, ephemeral port, one
// client at a time): EHLO/HELO, AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, RSET,
// NOOP and QUIT. It records each session's envelope, login and message, and
// can be told to refuse a step or to close the connection at it. It offers
// no STARTTLS.
class FakeSmtpServer {
public:
    enum class Step { None, Greeting, Ehlo, Auth, Mail, Rcpt, Data, Message };

    struct Session {
        QString ehlo;
        QString authMechanism;
        QString user;
        QString password;
        QString mailFrom;
        QStringList rcptTo;
        QByteArray data; // the message as sent after DATA, dot-stuffing undone
        bool delivered = false;
        bool quit = false;
    };

    FakeSmtpServer();
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer&) = delete;
    FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

    int port() const { return m_port; }
    // The step answered with an error (535 for AUTH, 550 for the others).
    void refuse(Step step) { m_refuse = step; }
    // The step at which the server closes the connection without an answer.
    void closeAt(Step step) { m_close = step; }
    // The user and password AUTH accepts (any when the user is empty).
    void accept(const QString& user, const QString& password);

    QList<Session> sessions() const;
    // Messages delivered (sessions that got "250" after the data).
    QList<Session> delivered() const;

    // The message's header value (unfolded) and its body decoded from
    // base64 or as it stands.
    static QString header(const QByteArray& message, const QByteArray& name);
    static QByteArray body(const QByteArray& message);
    // Decodes RFC 2047 encoded words (UTF-8, B or Q).
    static QString decodeWords(const QString& text);

private:
    void run();
    void serve(int fd);

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<Step> m_refuse{Step::None};
    std::atomic<Step> m_close{Step::None};
    QString m_user;
    QString m_password;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<Session> m_sessions;
};

} // namespace korva::test

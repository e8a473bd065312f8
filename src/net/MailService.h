#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korva::net {

class MailError : public std::runtime_error {
public:
    explicit MailError(const QString& text);
    QString text() const;
};

// How the message reaches the mail server.
struct MailServer {
    QString host;
    int port = 25;
    // Logs in with user and password; without it the message goes without login.
    bool authenticate = false;
    QString user;
    QString password;
    // TLS required: implicit on port 465, STARTTLS otherwise. Without it
    // STARTTLS is still used when the server offers it.
    bool secure = false;
    int connectTimeoutMs = 10000;
    int timeoutMs = 60000;
};

struct MailMessage {
    QString from;
    QStringList to;
    QString subject;
    // Plain text; any line end (CR, LF or CRLF) goes as CRLF.
    QString body;
};

// Sends mail over SMTP through libcurl, certificate checks on. The password
// appears in no error text.
class MailService {
public:
    virtual ~MailService() = default;
    virtual void send(const MailServer& server, const MailMessage& message);

    // The message as it goes after DATA: headers, then the UTF-8 body in base64.
    static QByteArray compose(const MailMessage& message);
    // The subject as an RFC 2047 encoded word when it is not plain ASCII.
    static QByteArray encodeHeader(const QString& text);

    // The service the module uses (replaceable, not owned).
    static MailService& instance();
    static void setInstance(MailService* service);
};

} // namespace korva::net

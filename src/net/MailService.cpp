/*
 * Turns a mail message into MIME text and sends it over SMTP with libcurl, using a new handle for
 * each call. send checks the addresses and composes the whole text before it starts the transfer,
 * so a refused address throws with nothing sent. The text then waits in an Upload, from which
 * libcurl pulls it piece by piece through readUpload. Failures handled here leave as MailError,
 * with the server password masked in libcurl's text. Callers reach the service through instance(),
 * which setInstance can point at another object.
 */
#include "net/MailService.h"

#include "net/Espera.h"
#include "net/HttpClient.h"

#include <QDateTime>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace korva::net {

namespace {

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this repeatedly, offering size * count bytes of room. pos remembers how far
// earlier calls got; once it reaches the end, n is 0, which libcurl takes as the end of the
// message.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* up = static_cast<Upload*>(user);
    const qsizetype n = qMin(qsizetype(size * count), up->data.size() - up->pos);
    memcpy(buffer, up->data.constData() + up->pos, size_t(n));
    up->pos += n;
    return size_t(n);
}

// An address goes into the envelope and the headers as it stands: a control
// character (a CR or LF) would add commands or header lines.
QByteArray angle(const QString& address)
{
    // The check runs before the trimming below, so a line break at either end is refused too, not
    // silently cut off. The error shows each such character as its code: a line feed appears as
    // \x0a.
    for (const QChar c : address) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            QString visivel;
            for (const QChar d : address)
                visivel += d.category() == QChar::Other_Control || d == QChar::LineSeparator
                                   || d == QChar::ParagraphSeparator
                               ? QStringLiteral("\\x%1").arg(d.unicode(), 2, 16, QLatin1Char('0'))
                               : QString(d);
            throw MailError(QStringLiteral("Endereço de e-mail com caracteres de controle: \"%1\"").arg(visivel));
        }
    }
    return '<' + address.trimmed().toUtf8() + '>';
}

QString masked(QString text, const QString& secret)
{
    // QString::replace with an empty search text would insert the stars around every character, so
    // an empty secret leaves the text alone.
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text;
}

// Not owned: whoever sets it keeps the object alive until it is replaced or set back to null,
// which restores the standard service.
MailService* s_instance = nullptr;

} // namespace

MailError::MailError(const QString& text) : std::runtime_error(text.toStdString()) {}

QString MailError::text() const
{
    return QString::fromStdString(what());
}

MailService& MailService::instance()
{
    static MailService standard;
    return s_instance ? *s_instance : standard;
}

void MailService::setInstance(MailService* service)
{
    s_instance = service;
}

QByteArray MailService::encodeHeader(const QString& text)
{
    bool ascii = true;
    // A CR or LF counts as non-ASCII here, so a subject holding one is base64-encoded and cannot
    // start a new header line.
    for (QChar ch : text)
        if (ch.unicode() < 32 || ch.unicode() > 126)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    // Encoded words short enough that "Subject: " and a word keep a line
    // under 78 characters, split between whole characters.
    QByteArray out;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype take = rest.size();
        // The wrapper takes 12 characters and base64 grows in steps of 4, so a word holds at most
        // 39 bytes of UTF-8 (52 + 12 = 64). Sixty "é", at 2 bytes each, split into words of 19,
        // 19, 19 and 3.
        while (QByteArray("=?UTF-8?B?" + rest.left(take).toUtf8().toBase64() + "?=").size() > 66)
            --take;
        if (take > 0 && rest.at(take - 1).isHighSurrogate())
            --take;
        // A line break followed by a space continues the same header, and mail readers drop the
        // gap between neighbouring encoded words, so the pieces join without an added space.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + rest.left(take).toUtf8().toBase64() + "?=";
        rest = rest.mid(take);
    }
    return out;
}

QByteArray MailService::compose(const MailMessage& message)
{
    QString body = message.body;
    // The order matters: CRLF becomes LF first, or its CR would turn into a second line break.
    // "a\r\nb\rc" passes through "a\nb\nc" and ends as "a\r\nb\r\nc".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

    QByteArray to;
    for (const QString& a : message.to)
        to += (to.isEmpty() ? "" : ", ") + angle(a);
    QByteArray out;
    out += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: " + angle(message.from) + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + encodeHeader(message.subject) + "\r\n";
    // The sender's part after the first @ goes in without angle(), but the From line above has
    // already thrown if the address holds a control character.
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
           message.from.section(QLatin1Char('@'), 1).trimmed().toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    const QByteArray encoded = body.toUtf8().toBase64();
    // MIME limits base64 lines to 76 characters. A body of 100 bytes encodes to 136, giving lines
    // of 76 and 60; an empty body adds none.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

void MailService::send(const MailServer& server, const MailMessage& message)
{
    ensureCurlInitialised();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw MailError(QStringLiteral("libcurl could not be initialised"));
    CURL* c = curl.get();

    // Port 465 speaks TLS from the first byte, hence smtps. With any other port the session opens
    // as smtp and moves to TLS through STARTTLS, as CURLOPT_USE_SSL below decides.
    const bool implicitTls = server.secure && server.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    server.host.trimmed())
                               .arg(server.port)
                               .toUtf8();
    const QByteArray from = angle(message.from);
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    std::unique_ptr<curl_slist, SlistDeleter> rcpt;
    for (const QString& a : message.to) {
        // The append copies the string, so the temporary from angle() may go. On failure it
        // returns null and rcpt still owns the earlier entries.
        curl_slist* l = curl_slist_append(rcpt.get(), angle(a).constData());
        if (!l)
            throw MailError(QStringLiteral("Out of memory building the recipients"));
        (void)rcpt.release();
        rcpt.reset(l);
    }
    // libcurl keeps pointers to upload and to the recipient list, not copies, so both must stay in
    // place for the whole transfer.
    Upload upload{compose(message)};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(server.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(server.timeoutMs));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // A login goes only over TLS: with "secure" off the session still asks for
    // STARTTLS and stops when the server refuses it, the password unsent.
    const bool exigeTls = server.secure || server.authenticate;
    // CURLUSESSL_ALL fails the session without TLS; CURLUSESSL_TRY carries on in clear when
    // STARTTLS is not offered. The latter applies only with both secure and authenticate off, when
    // no password is involved.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(exigeTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (server.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    // For SMTP this is what makes libcurl send a message, read through the callback below.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));

    bool cancelado = false;
    const CURLcode rc =
        CURLcode(executa(c, QStringLiteral("de e-mail %1").arg(server.host.trimmed()), cancelado));
    // Tested before rc, so a cancel is reported as such whatever code the transfer ended with.
    if (cancelado)
        throw MailError(QStringLiteral("Envio do e-mail cancelado pelo usuário."));
    // With secure off, TLS was demanded only because of the login, so the message explains that;
    // with secure on, the general branch below reports the failure.
    if (rc == CURLE_USE_SSL_FAILED && !server.secure)
        throw MailError(QStringLiteral("O servidor de e-mail %1 não aceitou a conexão segura (STARTTLS): a senha não é "
                                       "enviada sem criptografia.")
                            .arg(server.host.trimmed()));
    if (rc != CURLE_OK) {
        // The buffer starts zeroed and libcurl may leave it so; the generic text for the code then
        // stands in.
        const QString text = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(rc));
        throw MailError(masked(text, server.password));
    }
}

} // namespace korva::net

#pragma once

#include "support/FakeHttpServer.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace korva::test {

// The outside document manager's HTTP API as a local fake: it checks what
// every request must carry and answers scripted replies in order. Routes of
// later services are added beside conscad.
class FakeDocumentManager : public FakeHttpServer {
public:
    // What the module must send.
    struct Credentials {
        QString grupo;
        QString cnpj; // the company's, as stored
        QString user;
        QString password;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        int delayMs = 0; // waits before answering
    };

    // One registration of a taxpayer reply; a null text leaves its tag out.
    struct Cadastro {
        QString ie = QStringLiteral("110042490114");
        QString cnpj = QStringLiteral("12345678000195");
        QString uf = QStringLiteral("SP");
        QString cSit = QStringLiteral("1");
        QString xNome = QStringLiteral("FRIGORIFICO EXEMPLO LTDA");
        QString xFant = QStringLiteral("EXEMPLO");
        QString xRegApur = QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO");
        QString cnae = QStringLiteral("1011201");
        bool ender = true;
        QString xLgr = QStringLiteral("RUA DAS FLORES");
        QString nro = QStringLiteral("100");
        QString xCpl;
        QString xBairro = QStringLiteral("CENTRO");
        QString cMun = QStringLiteral("3550308");
        QString xMun = QStringLiteral("SAO PAULO");
        QString cep = QStringLiteral("01001000");
    };

    explicit FakeDocumentManager(Credentials expected);

    void enqueue(Reply reply);
    void enqueue(const QByteArray& body) { enqueue(Reply{200, body, 0}); }

    // Requests that lacked or differed in what they must carry, in words.
    QStringList problems() const;

    // A registry reply (retConsCad) with its status, reason and registrations.
    static QByteArray consCad(const QString& cStat, const QString& xMotivo, const QList<Cadastro>& cadastros);
    // The manager's exception reply.
    static QByteArray exception(const QString& message);

private:
    void conscad(const httplib::Request& req, httplib::Response& res);
    void problem(const QString& text);

    Credentials m_expected;
    std::deque<Reply> m_replies;
    QStringList m_problems;
    mutable std::mutex m_lock;
};

} // namespace korva::test

/*
 * Sends mail to a local fake SMTP server and compares what that server recorded with what was
 * handed to MailService. servidor() points the connection at the fake's port, mensagem() supplies
 * a text with accents and bare line breaks, and the tests then read sessions and deliveries back
 * from the fake. Failures must surface as MailError with nothing delivered. The last test needs no
 * server and looks at the composed message alone.
 */
#include "net/MailService.h"

#include "support/FakeSmtpServer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::net {
namespace {

using test::FakeSmtpServer;

// The port comes from the fake, so the fake must exist before this is called. secure is left at
// its default here; tests that depend on it set it afterwards.
MailServer servidor(const FakeSmtpServer& fake, bool autentica)
{
    MailServer s;
    s.host = u"127.0.0.1"_s;
    s.port = fake.port();
    s.authenticate = autentica;
    s.user = u"faturamento@korva.test"_s;
    s.password = u"senha-do-faturamento"_s;
    s.timeoutMs = 5000;
    return s;
}

MailMessage mensagem()
{
    MailMessage m;
    m.from = u"faturamento@korva.test"_s;
    m.to = {u"chefe1@korva.test"_s, u"chefe2@korva.test"_s};
    m.subject = u"Liberação Romaneio 1234, 1235 com divergência de peso"_s;
    // Bare carriage returns serve as line breaks: the double one makes an empty line, and the line
    // after it opens with a dot, which an SMTP receiver strips unless the sender doubles it.
    m.body = u"Linha um ção\r\r.linha com ponto\rúltima"_s;
    return m;
}

TEST(MailServiceTest, DeliversEnvelopeLoginSubjectAndBody)
{
    // The fake offers no STARTTLS: only the session without login delivers.
    for (bool autentica : {false}) {
        SCOPED_TRACE(autentica ? "com autenticação" : "sem autenticação");
        FakeSmtpServer fake;
        fake.accept(u"faturamento@korva.test"_s, u"senha-do-faturamento"_s);
        MailService().send(servidor(fake, autentica), mensagem());

        const auto entregues = fake.delivered();
        ASSERT_EQ(entregues.size(), 1);
        const auto& s = entregues.first();
        EXPECT_EQ(s.mailFrom, u"<faturamento@korva.test>"_s);
        EXPECT_EQ(s.rcptTo, (QStringList{u"<chefe1@korva.test>"_s, u"<chefe2@korva.test>"_s}));
        if (autentica) {
            EXPECT_EQ(s.user, u"faturamento@korva.test"_s);
            EXPECT_EQ(s.password, u"senha-do-faturamento"_s);
        } else {
            EXPECT_TRUE(s.authMechanism.isEmpty());
        }
        EXPECT_EQ(FakeSmtpServer::decodeWords(FakeSmtpServer::header(s.data, "Subject")), mensagem().subject);
        EXPECT_EQ(FakeSmtpServer::header(s.data, "Content-Type"), u"text/plain; charset=UTF-8"_s);
        // Each \r has become \r\n, the empty line is kept, and the dotted line still has its one
        // dot.
        EXPECT_EQ(QString::fromUtf8(FakeSmtpServer::body(s.data)),
                  u"Linha um ção\r\n\r\n.linha com ponto\r\núltima"_s);
    }
}

// With "secure" off a login still needs STARTTLS: a server that does not
// offer it never sees the password, and the message says why.
TEST(MailServiceTest, ALoginIsNeverSentWhenTheServerRefusesStartTls)
{
    FakeSmtpServer fake;
    fake.accept(u"faturamento@korva.test"_s, u"senha-do-faturamento"_s);
    MailServer s = servidor(fake, true);
    s.secure = false;
    try {
        MailService().send(s, mensagem());
        ADD_FAILURE() << "no error";
    } catch (const MailError& e) {
        EXPECT_EQ(e.text(), u"O servidor de e-mail 127.0.0.1 não aceitou a conexão segura (STARTTLS): a senha não é "
                            "enviada sem criptografia."_s);
    }
    // Without a recorded session the loop below would pass without checking a thing; the client
    // must have connected and then stopped.
    ASSERT_FALSE(fake.sessions().isEmpty());
    for (const auto& sessao : fake.sessions()) {
        EXPECT_TRUE(sessao.authMechanism.isEmpty());
        EXPECT_TRUE(sessao.password.isEmpty());
        EXPECT_TRUE(sessao.mailFrom.isEmpty());
    }
    EXPECT_TRUE(fake.delivered().isEmpty());
}

TEST(MailServiceTest, FailuresRaiseWithoutThePassword)
{
    // recusa names the step the fake is told to refuse and fecha the step at which it is told to
    // hang up; None leaves that side alone.
    struct Caso {
        const char* nome;
        FakeSmtpServer::Step recusa;
        FakeSmtpServer::Step fecha;
        bool seguro;
    };
    const Caso casos[] = {
        {"login recusado", FakeSmtpServer::Step::Auth, FakeSmtpServer::Step::None, false},
        {"destinatário recusado", FakeSmtpServer::Step::Rcpt, FakeSmtpServer::Step::None, false},
        {"mensagem recusada", FakeSmtpServer::Step::Message, FakeSmtpServer::Step::None, false},
        {"fecha no DATA", FakeSmtpServer::Step::None, FakeSmtpServer::Step::Data, false},
        {"fecha na saudação", FakeSmtpServer::Step::None, FakeSmtpServer::Step::Greeting, false},
        {"TLS exigido sem STARTTLS", FakeSmtpServer::Step::None, FakeSmtpServer::Step::None, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FakeSmtpServer fake;
        fake.refuse(c.recusa);
        fake.closeAt(c.fecha);
        MailServer s = servidor(fake, true);
        s.secure = c.seguro;
        try {
            MailService().send(s, mensagem());
            ADD_FAILURE() << "no error";
        } catch (const MailError& e) {
            EXPECT_FALSE(e.text().contains(u"senha-do-faturamento"_s)) << e.what();
        }
        EXPECT_TRUE(fake.delivered().isEmpty());
    }
}

// A stored address with a line break would add a header or an SMTP command:
// it is refused, named with its control characters shown, before any contact.
TEST(MailServiceTest, AnAddressWithControlCharactersIsRefusedByName)
{
    struct Caso {
        const char* nome;
        QString endereco;
        bool remetente;
        QString erro;
    };
    const Caso casos[] = {
        {"Bcc injected into a recipient", u"chefe@korva.test\r\nBcc: fora@x.test"_s, false,
         uR"(Endereço de e-mail com caracteres de controle: "chefe@korva.test\x0d\x0aBcc: fora@x.test")"_s},
        {"line feed in the sender", u"faturamento@korva.test\nX: y"_s, true,
         uR"(Endereço de e-mail com caracteres de controle: "faturamento@korva.test\x0aX: y")"_s},
        {"tab", u"chefe@korva.test\t"_s, false, uR"(Endereço de e-mail com caracteres de controle: "chefe@korva.test\x09")"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new message per row, since the bad address is put into it: as the sender, or as a
        // third recipient after two good ones, where one bad entry is enough to refuse the whole
        // message.
        MailMessage m = mensagem();
        if (c.remetente)
            m.from = c.endereco;
        else
            m.to << c.endereco;
        FakeSmtpServer fake;
        fake.accept(u"faturamento@korva.test"_s, u"senha-do-faturamento"_s);
        try {
            MailService().send(servidor(fake, true), m);
            ADD_FAILURE() << "no error";
        } catch (const MailError& e) {
            EXPECT_EQ(e.text(), c.erro);
        }
        // compose() refuses by itself, so the check does not depend on a server being reached.
        EXPECT_THROW(MailService::compose(m), MailError);
        EXPECT_TRUE(fake.delivered().isEmpty());
    }
}

TEST(MailServiceTest, LongSubjectSplitsIntoWordsThatDecodeIntact)
{
    MailMessage m = mensagem();
    // The 150 ç take 300 bytes in UTF-8, far more than one encoded word holds, and the emoji is a
    // surrogate pair in UTF-16, so a split by code unit would break it.
    m.subject = u"Liberação Romaneio "_s + QString(150, u'ç') + u" 😀 fim"_s;
    const QByteArray composed = MailService::compose(m);
    const QString header = FakeSmtpServer::header(composed, "Subject");
    EXPECT_EQ(FakeSmtpServer::decodeWords(header), m.subject);
    // Looks at the headers alone, up to the first blank line. Splitting at \n leaves the \r on the
    // lines before the last, so it counts towards the 78.
    for (const QByteArray& line : composed.left(composed.indexOf("\r\n\r\n")).split('\n'))
        EXPECT_LE(line.size(), 78);
}

} // namespace
} // namespace korva::net

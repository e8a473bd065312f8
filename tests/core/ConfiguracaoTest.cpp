/*
 * Checks how settings are read from an ini text that each case writes through a ConfiguracaoTeste
 * object, which lives for that case alone. Secrets must be refused when the file's permissions are
 * not accepted, while plain settings still read. Times must be positive whole numbers, both when
 * read one by one and when checked together by VerificaTemposConfiguracao. Refusals arrive as
 * exceptions, which erroDe turns into text so that the tests can look for the setting's name in
 * it.
 */
#include "core/Configuracao.h"
#include "support/ConfiguracaoTeste.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace korva;

namespace {

// Empty means f threw nothing, so a search for some text in the result also fails when the
// expected refusal never came. Exceptions not derived from std::exception pass through and fail
// the test.
std::string erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(ConfiguracaoSegredo, ReadOnlyFromAFileNoOtherUserMayRead)
{
    struct Caso {
        const char* caso;
        QFile::Permissions permissoes;
        bool lido;
    };
    const QFile::Permissions dono = QFile::ReadOwner | QFile::WriteOwner;
    // The match is exact, not an upper limit: 0400 is stricter than 0600 and is still refused.
    const Caso casos[] = {
        {"0600", dono, true},
        {"0640", dono | QFile::ReadGroup, true},
        {"0400", QFile::ReadOwner, false},
        {"0644", dono | QFile::ReadGroup | QFile::ReadOther, false},
        {"0660", dono | QFile::ReadGroup | QFile::WriteGroup, false},
        {"0604", dono | QFile::ReadOther, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ConfiguracaoTeste config("[plugboleto]\ntoken_software_house=tk-secreto\n"
                                       "[cobrebemx]\nsmtp_senha=senha-smtp\n[edoc]\ncodigo_csrt=csrt-1\n"
                                       "[outros]\nnome=visivel\n",
                                       c.permissoes);
        ASSERT_TRUE(config.valida());
        for (const char* chave : {"plugboleto/token_software_house", "cobrebemx/smtp_senha", "edoc/codigo_csrt"}) {
            SCOPED_TRACE(chave);
            if (c.lido) {
                EXPECT_FALSE(LeSegredoConfiguracao(QString::fromLatin1(chave)).isEmpty());
                continue;
            }
            // The message has to name the file, the setting and the accepted modes, so that
            // whoever installs can correct it from the text alone.
            const std::string erro = erroDe([&] { LeSegredoConfiguracao(QString::fromLatin1(chave)); });
            EXPECT_NE(erro.find(config.arquivo().toStdString()), std::string::npos) << erro;
            EXPECT_NE(erro.find(chave), std::string::npos) << erro;
            EXPECT_NE(erro.find("0600 ou 0640"), std::string::npos) << erro;
        }
        // Plain settings read from any file as before.
        EXPECT_EQ(LeConfiguracao(QStringLiteral("outros/nome")).toString(), QStringLiteral("visivel"));
    }
}

TEST(ConfiguracaoSegredo, AMissingRequiredSecretNamesItsSetting)
{
    test::ConfiguracaoTeste config("[plugboleto]\nurl_base=https://x\n");
    ASSERT_TRUE(config.valida());
    const std::string erro =
        erroDe([] { LeSegredoConfiguracaoObrigatorio(QStringLiteral("plugboleto/token_software_house")); });
    EXPECT_NE(erro.find("Configuração da instalação ausente: plugboleto/token_software_house"), std::string::npos)
        << erro;
}

TEST(ConfiguracaoTempo, OnlyAPositiveWholeNumberIsTaken)
{
    struct Caso {
        const char* valor; // nullptr: the setting is missing
        int esperado;      // 0: refused
    };
    // A missing setting gives the default of 60000, but one present with an empty value is
    // refused. 99999999999 is a whole number too, yet does not fit a 32-bit int, whose top is
    // 2147483647.
    const Caso casos[] = {
        {nullptr, 60000}, {"1500", 1500}, {" 20 ", 20}, {"0", 0},     {"-5", 0},
        {"abc", 0},       {"1,5", 0},     {"", 0},      {"99999999999", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(ausente)");
        QByteArray ini = "[plugboleto]\n";
        if (c.valor)
            ini += QByteArray("tempo_limite_ms=") + c.valor + "\n";
        test::ConfiguracaoTeste config(ini);
        ASSERT_TRUE(config.valida());
        // Zero can mark a refusal because it is itself no valid time.
        if (c.esperado) {
            EXPECT_EQ(TempoConfiguracao(QStringLiteral("plugboleto/tempo_limite_ms"), 60000), c.esperado);
            EXPECT_EQ(erroDe(&VerificaTemposConfiguracao), "");
            continue;
        }
        // A bad value must stop both the single read and the joint check, with the same message.
        for (const auto& f : {std::function<void()>([] {
                                  TempoConfiguracao(QStringLiteral("plugboleto/tempo_limite_ms"), 60000);
                              }),
                              std::function<void()>(&VerificaTemposConfiguracao)}) {
            const std::string erro = erroDe(f);
            EXPECT_NE(erro.find("Configuração da instalação inválida: plugboleto/tempo_limite_ms"), std::string::npos)
                << erro;
        }
    }
}

TEST(ConfiguracaoTempo, EveryTimeOutOfTheModuleIsCheckedAtStart)
{
    for (const char* chave : {"sefaz/tempo_limite_ms", "edoc/tempo_conexao_ms", "edoc/tempo_limite_ms",
                              "webhook/tempo_limite_ms", "office/tempo_limite", "plugboleto/espera_pdf_ms",
                              "plugboleto/espera_lote_ms", "plugboleto/tempo_conexao_ms"}) {
        SCOPED_TRACE(chave);
        const QString k = QString::fromLatin1(chave);
        // "edoc/tempo_limite_ms" becomes "[edoc]", then "tempo_limite_ms=0". As zero is refused, a
        // setting the joint check leaves out shows up as an empty error and fails here.
        const QByteArray ini = "[" + k.section(u'/', 0, 0).toLatin1() + "]\n" + k.section(u'/', 1).toLatin1() + "=0\n";
        test::ConfiguracaoTeste config(ini);
        ASSERT_TRUE(config.valida());
        const std::string erro = erroDe(&VerificaTemposConfiguracao);
        EXPECT_NE(erro.find(chave), std::string::npos) << erro;
    }
}

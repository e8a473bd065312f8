/*
 * Checks how executa_faturamento opens the invoicing screen: modally when the server's and the
 * local clock are at most three hours apart, modeless whatever the gap. The fixture sets the
 * server's time on the host's connection and localA the local one, so the machine's own clock
 * plays no part. The screen is reached through the global F_Faturamento, which is null again after
 * a modal run but keeps the screen after a modeless one. An unreadable server date or an invalid
 * time-out stops both modes.
 */
#include "ModuloTest.h"

#include "billing/faturamento/U_Faturamento.h"
#include "core/RelogioLocal.h"
#include "db/DbError.h"
#include "support/ConfiguracaoTeste.h"
#include "support/ScriptedDialogs.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::ScriptedDialogs;

const QString kAviso = u"Data/hora do servidor é muito diferente do computador local."_s;

// Both clocks fixed: the server's through korva.data_servidor, the local one
// a given number of seconds from it.
class ExecutaFaturamentoTest : public test::ModuloTest {
protected:
    void SetUp() override
    {
        ModuloTest::SetUp();
        ZAVede(nullptr, host(), nullptr);
        // The false makes set_config last for the session and not just the transaction, so later
        // statements on this connection still see the date.
        naConexao(u"SELECT set_config('korva.data_servidor', '2024-05-10 12:00:00', false)"_s);
    }

    void TearDown() override
    {
        // The fixed local clock is global and would otherwise carry over into other tests. The
        // screen goes before the base TearDown, which shuts the module down and closes the
        // connection; deleting null is harmless when no screen is left.
        RelogioLocal::Define({});
        delete F_Faturamento;
        ModuloTest::TearDown();
    }

    static void localA(qint64 segundos)
    {
        // Counts from the same noon as the server's setting: localA(-10801) gives 08:59:59.
        const QDateTime local = QDateTime(QDate(2024, 5, 10), QTime(12, 0)).addSecs(segundos);
        RelogioLocal::Define([local] { return local; });
    }
};

constexpr qint64 kTresHoras = 3 * 60 * 60;

// The limit itself is allowed: a distance of 10800 seconds opens the screen and 10801 refuses it,
// in either direction.
TEST_F(ExecutaFaturamentoTest, ModalComparesTheClocksStrictly)
{
    struct Caso {
        const char* caso;
        qint64 distancia;
        bool abre;
    };
    const Caso casos[] = {
        {"same time", 0, true},
        {"local 3 h ahead", kTresHoras, true},
        {"local 3 h behind", -kTresHoras, true},
        {"local 3 h 1 s ahead", kTresHoras + 1, false},
        {"local 3 h 1 s behind", -kTresHoras - 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        localA(c.distancia);
        ScriptedDialogs dialogs;
        // A QPointer turns null when its widget is destroyed, so the last check tells a deleted
        // screen from a merely hidden one. In the refused cases it is null throughout.
        QPointer<QWidget> mostrada;
        if (c.abre)
            dialogs.expectModal([&mostrada](QWidget* tela) {
                mostrada = tela;
                EXPECT_EQ(tela, F_Faturamento);
                EXPECT_EQ(tela->windowTitle(), u"Faturamento de Saída"_s);
                return int(ui::Ok);
            });
        else
            dialogs.expectMessage(kAviso, ui::Ok, ui::MsgType::Warning);

        executa_faturamento(nullptr, true);

        dialogs.verify();
        ASSERT_EQ(dialogs.records().size(), 1);
        EXPECT_EQ(dialogs.records()[0].kind,
                  c.abre ? ScriptedDialogs::Kind::Modal : ScriptedDialogs::Kind::Message);
        EXPECT_EQ(F_Faturamento, nullptr);
        EXPECT_TRUE(mostrada.isNull()); // destroyed after it closed
    }
}

TEST_F(ExecutaFaturamentoTest, ModelessShowsTheScreenWhateverTheClocks)
{
    localA(12 * 60 * 60);
    ScriptedDialogs dialogs; // none expected

    executa_faturamento(nullptr, false);

    ASSERT_NE(F_Faturamento, nullptr);
    EXPECT_TRUE(F_Faturamento->isVisible());
    EXPECT_FALSE(F_Faturamento->isModal());
    EXPECT_EQ(F_Faturamento->windowTitle(), u"Faturamento de Saída"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(ExecutaFaturamentoTest, AnEarlierModelessScreenStaysBesideTheNewOne)
{
    localA(0);
    executa_faturamento(nullptr, false);
    QPointer<TF_Faturamento> primeira = F_Faturamento;

    executa_faturamento(nullptr, false);

    ASSERT_FALSE(primeira.isNull());
    EXPECT_NE(F_Faturamento, primeira.data());
    EXPECT_TRUE(primeira->isVisible());
    // F_Faturamento now points to the second screen, the only one TearDown frees, so the first
    // must be deleted here.
    delete primeira.data();
}

TEST_F(ExecutaFaturamentoTest, BothModesReadTheServerClock)
{
    localA(0);
    naConexao(u"SELECT set_config('korva.data_servidor', 'não é data', false)"_s);
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        ScriptedDialogs dialogs;
        // Even the modeless mode, which ignores the distance, reads the server's date and so fails
        // on text that is no date.
        EXPECT_THROW(executa_faturamento(nullptr, modal), db::DbError);
        EXPECT_TRUE(dialogs.records().isEmpty());
        delete F_Faturamento;
    }
}

TEST_F(ExecutaFaturamentoTest, ATimeOutThatIsNoPositiveNumberStopsTheStartNamingIt)
{
    localA(0);
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        // The configuration lives for one pass of the loop and must exist before the call that
        // reads it.
        test::ConfiguracaoTeste config("[webhook]\ntempo_limite_ms=0\n");
        ASSERT_TRUE(config.valida());
        ScriptedDialogs dialogs;
        // Zero is a whole number but not a positive one. The error is shown and not thrown, and
        // names the key, the value and the file.
        dialogs.expectMessage(u"Configuração da instalação inválida: webhook/tempo_limite_ms deve ser um número inteiro "
                              "positivo, não \"0\" ("_s
                                  + config.arquivo() + u")"_s,
                              ui::Ok, ui::MsgType::Error);

        executa_faturamento(nullptr, modal);

        dialogs.verify();
        EXPECT_EQ(F_Faturamento, nullptr);
    }
}

} // namespace
} // namespace korva

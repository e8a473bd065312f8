#include "entry/Telas.h"
#include "ModuloTest.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

class TelasTest : public test::ModuloTest {};

// A name outside the module's table opens nothing and says so.
TEST_F(TelasTest, UnknownNameOpensNothing)
{
    ZAVede(nullptr, host(), nullptr);
    for (const char* nome : {"inexistente", "", "ZAVede"})
        EXPECT_FALSE(abre_tela(nullptr, nome)) << nome;
    EXPECT_FALSE(abre_tela(nullptr, nullptr));
    EXPECT_FALSE(NomesTelas().contains(QString()));
}

// The centre's CT-e and trip names open it as shipping does: on the keys the
// host left, which here hold nothing to manage.
TEST_F(TelasTest, CTeAndTripNamesOpenTheCentreOnTheirKeys)
{
    ZAVede(nullptr, host(), nullptr);
    struct Caso {
        const char* nome;
        QString aviso;
    } casos[] = {
        {"cte", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")},
        {"viagem", QStringLiteral("Nenhum documento eletrônico a ser gerenciado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogos;
        dialogos.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
        EXPECT_TRUE(abre_tela(nullptr, c.nome));
        dialogos.verify();
        EXPECT_TRUE(NomesTelas().contains(QLatin1String(c.nome)));
    }
}

} // namespace
} // namespace korva

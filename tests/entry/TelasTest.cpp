#include "entry/Telas.h"
#include "ModuloTest.h"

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

} // namespace
} // namespace korva

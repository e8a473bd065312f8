/*
 * Checks that LibExit frees what ZAVede created, leaves alone what belongs to the host or the
 * application, and can be followed by a second call or a new start. The host's connection must
 * outlive the module, since the tests go on using it after LibExit.
 */
#include "ModuloTest.h"

#include "core/U_Datamodule_Library.h"
#include "db/Session.h"
#include "forms/U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QPointer>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

class LibExitTest : public test::ModuloTest {};

TEST_F(LibExitTest, FreesTheModuleObjectsOnceAndTheErrorHookFallsBack)
{
    ZAVede(nullptr, host(), nullptr);
    // Each QPointer clears itself when its object is destroyed, which proves the deletion; the
    // globals are compared with null separately further down.
    const QList<QPointer<QObject>> objetos{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro};
    for (const auto& o : objetos)
        ASSERT_FALSE(o.isNull());
    ASSERT_NE(DataModule_Library, nullptr);
    // The default session is the data module's own database, so it has to be cleared together with
    // the module.
    ASSERT_EQ(db::Session::defaultSession(), &DataModule_Library->Database1());
    QPointer<QObject> multipla = F_PesquisaGlobal5Report;
    ASSERT_FALSE(multipla.isNull());

    LibExit();

    for (const auto& o : objetos)
        EXPECT_TRUE(o.isNull());
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(db::Session::defaultSession(), nullptr);
    // The multiple-selection search is the application's until the unload.
    EXPECT_FALSE(multipla.isNull());
    EXPECT_EQ(F_PesquisaGlobal5Report, multipla.data());
    // The connection is the host's: still open.
    EXPECT_EQ(naConexao(u"SELECT 1"_s), u"1"_s);

    // Nothing left to free, and no error form to show an error.
    LibExit();
    test::ScriptedDialogs dialogs; // a dialog would fail the test
    ui::handleException(std::make_exception_ptr(std::runtime_error("sem formulário de erro")));
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_FALSE(multipla.isNull());
}

TEST_F(LibExitTest, AnExportAfterLibExitStartsTheModuleAgain)
{
    ZAVede(nullptr, host(), nullptr);
    TF_PesquisaGlobal5Report* multipla = F_PesquisaGlobal5Report;
    LibExit();

    // Starting again with the same connection works because LibExit let go of it without closing
    // it.
    ZAVede(nullptr, host(), nullptr);

    EXPECT_EQ(F_PesquisaGlobal5Report, multipla); // not made twice
    EXPECT_NE(F_Erro, nullptr);
    EXPECT_NE(DataModule_Library, nullptr);
    EXPECT_EQ(DataModule_Library->Database1().handle(), host());
}

} // namespace
} // namespace korva

// The list opened by its name, as `korva --tela titulos-receber` opens it
// after the host's attach, on a database with no titles.
#include "entry/ModuloTest.h"
#include "entry/Telas.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace korva {
namespace {

class TelaTitulosTest : public test::ModuloTest {};

TEST_F(TelaTitulosTest, TheNameOpensTheReceivableTitlesList)
{
    QStringList erros;
    ZAVede(nullptr, host(), nullptr);
    // Collects errors that reach the handler while the screen is open, so that they can be checked
    // at the end; silent aborts do not count as errors.
    ui::setExceptionHandler([&](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* lista = qobject_cast<TF_Titulo_Receber_Novo*>(w);
        EXPECT_TRUE(lista);
        if (lista) {
            // An active query shows that the list ran its search on opening, even though there are
            // no titles to show.
            EXPECT_TRUE(lista->Q_Titulo_Receber->active());
        }
        // Stands outside the check, so that the screen is closed even when it is of another type.
        w->close();
        return 0;
    });
    EXPECT_TRUE(NomesTelas().contains(QStringLiteral("titulos-receber")));
    EXPECT_TRUE(abre_tela(nullptr, "titulos-receber"));
    dialogs.verify();
    // The handler holds a reference to erros, a local, so it must be gone before the test returns.
    ui::setExceptionHandler(nullptr);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // The global pointer is cleared once the screen has closed.
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
}

TEST_F(TelaTitulosTest, TheNameOpensThePayableTitlesList)
{
    QStringList erros;
    ZAVede(nullptr, host(), nullptr);
    ui::setExceptionHandler([&](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            erros << ui::exceptionText(e);
    });
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* lista = qobject_cast<TF_Titulo_Pagar*>(w);
        EXPECT_TRUE(lista);
        if (lista) {
            EXPECT_TRUE(lista->Q_TituloPagar->active());
            EXPECT_EQ(lista->v_origem, QStringLiteral("T"));
            // The global points at this very screen while it is open, and is null again after
            // abre_tela returns.
            EXPECT_EQ(F_Titulo_Pagar, lista);
        }
        w->close();
        return 0;
    });
    EXPECT_TRUE(NomesTelas().contains(QStringLiteral("titulos-pagar")));
    EXPECT_TRUE(abre_tela(nullptr, "titulos-pagar"));
    dialogs.verify();
    // Removed before erros, which it refers to, goes out of scope.
    ui::setExceptionHandler(nullptr);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(F_Titulo_Pagar, nullptr);
}

} // namespace
} // namespace korva

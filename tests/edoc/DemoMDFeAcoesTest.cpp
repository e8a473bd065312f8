/*
 * Follows the manifest of load list 1093 from its observation through sending and printing to the
 * preview of its DAMDFE. Two centres are used in turn: one opened on the load list, the other on
 * the manifest itself. The database is read before and after to show that the text went to the
 * manifest and not to the invoice, and a recording shell shows which click opened a file.
 */
#include "edoc/U_eDoc.h"

#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "edoc/actions/U_eDocObservacao.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"
#include "DemoEDoc.h"

#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

class ShellDemoMDFe : public Shell {
public:
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    // Reports success, so the print button gets as far as its closing message without a printer.
    bool print(const QString&) override { return true; }
    QStringList abertos;
};

class DemoMDFeAcoesTest : public test::DemoEDocBase {
protected:
    void SetUp() override
    {
        DemoEDocBase::SetUp();
        Shell::setInstance(&m_shell);
    }
    void TearDown() override
    {
        // The shell is a member of the fixture and must not stay registered once that is gone.
        Shell::setInstance(nullptr);
        DemoEDocBase::TearDown();
    }
    ShellDemoMDFe m_shell;
};

// "&eDoc" on load list 1093: the selection of its cancelled NF-e is open when
// the MDF-e tab's "Observações" saves, which the NF-e's state does not stop,
// and only the manifest changes.
// Then the manifest is sent, printed and its DAMDFE previewed from the demo's
// manager.
TEST_F(DemoMDFeAcoesTest, TheLoadListsManifestTakesItsObservationAndShowsItsDamdfe)
{
    // Kept for the comparison at the end; coalesce makes a null and an empty text count as the
    // same.
    const QString antes = scalar(u"SELECT coalesce(observacoes_corpo, '') FROM korva_mat.nota_saida "
                                 "WHERE id_nota_fiscal = 9181"_s);
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 1093);
    // The load list's NF-e cancelled: its observations only show.
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 9181"_s);
    dialogs.expectModal([&](QWidget*) {
        // Registered inside the outer callback, so it answers the observation dialog opened from
        // the centre, not the centre itself.
        dialogs.expectModal([&](QWidget* w) {
            EXPECT_FALSE(qobject_cast<TF_eDocObservacao*>(w)->B_Grava->isEnabled());
            return 0;
        });
        centro.b_SelecionarTodos->click();
        centro.btnObservacoesRomaneio->click();
        // This query staying open is the condition under test: it still holds the cancelled
        // invoice when the manifest's dialog saves.
        EXPECT_TRUE(centro.Q_NFeSelecionada->active());

        const int aba = centro.PageControl1->indexOf(centro.tsMDFe);
        EXPECT_TRUE(centro.PageControl1->isTabVisible(aba));
        centro.PageControl1->setCurrentIndex(aba);
        EXPECT_EQ(centro.Q_MDFe->recordCount(), 1);
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocObservacao*>(w);
            // The same dialog class had its save button disabled a moment ago; here the manifest
            // decides, so it must be enabled.
            EXPECT_TRUE(d.B_Grava->isEnabled());
            d.DBMemo1->setPlainText(u"Entrega antes das 8h"_s);
            d.B_Grava->click();
            return 0;
        });
        centro.btnObservacaoMDFe->click();

        centro.btnEnvia->click();
        dialogs.expectMessage(u"Documentos impressos na impressora padrão!"_s);
        centro.btnImprime->click();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();

    // The panel's MDF-e button opens the centre on it, with "Preview".
    TF_eDoc painel;
    LimpaClausulaIn(16);
    // The manifest's id is looked up by its load list, so the test does not depend on a fixed id.
    InsereClausulaIn(16, scalar(u"SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = 1093"_s).toDouble());
    dialogs.expectModal([&](QWidget*) {
        // Asks whether the button would show once painel does, which holds even if the window is
        // not on screen.
        EXPECT_TRUE(painel.btnPreview->isVisibleTo(&painel));
        painel.btnPreview->click();
        return 0;
    });
    painel.gerenciarMDFe();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat(situacao_mdfe, ':', informacao_complementar) FROM korva_fis.mdfe "
                     "WHERE sequencial_romaneio = 1093"_s),
              u"A:Entrega antes das 8h"_s);
    EXPECT_EQ(scalar(u"SELECT coalesce(observacoes_corpo, '') FROM korva_mat.nota_saida WHERE id_nota_fiscal = 9181"_s),
              antes);
    // Exactly one path: the print click earlier must not open anything, only the preview. The
    // assertion also guards front() against an empty list.
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 1);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

} // namespace
} // namespace korva

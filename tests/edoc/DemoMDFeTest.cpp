/*
 * Sends the manifests of two load lists together and checks that both end up authorised, then
 * opens a trip to see that its own manifest is shown there. The first visit selects by manifest id
 * under key 16, the second by trip number under key 14. Both visits run in one test on the same
 * data.
 */
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "support/ScriptedDialogs.h"
#include "DemoEDoc.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

class DemoMDFeTest : public test::DemoEDocBase {
protected:
    void verTrip();
};

// The demo's manifests of load lists 1093 and 1094 through the demo's
// manager, and the trip's manifest.
TEST_F(DemoMDFeTest, TheLoadListsManifestsAreSentAndAuthorisedAndTheTripShowsItsOwn)
{
    // Fixes the starting point. Each entry joins load list, state, closing state and number of
    // invoices: "1094DF2" is list 1094, D, F and 2.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_romaneio, situacao_mdfe, situacao_fechamento, total_nfe), "
                     "' ' ORDER BY sequencial_romaneio) FROM korva_fis.mdfe WHERE codigo_empresa = 3"_s),
              u"1091DF1 1093DF1 1094DF2"_s);
    const QString ids = scalar(u"SELECT string_agg(id_mdfe::text, ',') FROM korva_fis.mdfe "
                               "WHERE sequencial_romaneio IN (1093, 1094)"_s);
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    LimpaClausulaIn(16);
    // Splits a text such as "7,8" into one filter entry per id, so the centre opens on both
    // manifests at once.
    for (const QString& id : ids.split(u','))
        InsereClausulaIn(16, id.toDouble());
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.Q_MDFe->recordCount(), 2);
        centro.btnEnvia->click();
        return 0;
    });
    centro.gerenciarMDFe();
    dialogs.verify();
    // Only the state is joined this time, so D turning into A is the one difference looked for.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_romaneio, situacao_mdfe), ' ' ORDER BY sequencial_romaneio) "
                     "FROM korva_fis.mdfe WHERE sequencial_romaneio IN (1093, 1094)"_s),
              u"1093A 1094A"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();

    // Trip 910's manifest carries its CT-e 9101: the trip list shows the "MDFe" tab.
    verTrip();
}

void DemoMDFeTest::verTrip()
{
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 910);
    dialogs.expectModal([&](QWidget*) {
        // A page missing from the tab widget gives -1, which also counts as not visible and fails
        // the check.
        const int aba = centro.PageControl1->indexOf(centro.tsMDFe);
        EXPECT_TRUE(centro.PageControl1->isTabVisible(aba));
        centro.PageControl1->setCurrentIndex(aba);
        EXPECT_EQ(centro.Q_MDFe->recordCount(), 1);
        EXPECT_TRUE(centro.btnEncerra->isVisibleTo(&centro));
        return 0;
    });
    centro.gerenciarViagem();
    dialogs.verify();
}

} // namespace
} // namespace korva

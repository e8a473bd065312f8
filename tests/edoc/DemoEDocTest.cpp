/*
 * Sends a load list, resolves one pending invoice and sends a refused one again, comparing a
 * one-line picture of the states after each click. The ticks are set again between steps because
 * they decide which invoices a button works on.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "support/FakeDocumentManager.h"
#include "support/Golden.h"
#include "support/GerenciadorDemo.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "DemoEDoc.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <set>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The demo's company 3 through the demo's document manager, as scripts/run
// shows them (the manager on its own port here).
class DemoEDocTest : public test::DemoEDocBase {
protected:
    QString situacoes()
    {
        // Joins number and state, as in "8501A 8502P", in a fixed order. A null state would make
        // its row vanish from the text, since || gives null and string_agg skips it.
        return scalar(u"SELECT string_agg(id_nota_fiscal || situacao, ' ' ORDER BY id_nota_fiscal) "
                      "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3 AND id_nota_fiscal BETWEEN 8500 AND 8599"_s);
    }

    static void marca(TF_eDoc& centro, const std::set<int>& ids)
    {
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(ids.count(q.fieldByName(u"ID_NOTA_FISCAL"_s).asInteger()) ? 1 : 0);
            q.post();
        }
    }

};

TEST_F(DemoEDocTest, TheLoadListIsSentResolvedAndSentAgain)
{
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    InsereClausulaIn(14, 1085);
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 3);
        EXPECT_FALSE(centro.pnlAlerta->isHidden());
        EXPECT_EQ(centro.lblTextoDocumentosPendentes->text(), u"Documentos em Contingência não Autorizados: 2 (Transmitir)"_s);
        centro.btnEnvia->click();
        EXPECT_EQ(situacoes(), u"8501A 8502P 8503D 8511P 8512P"_s);
        // Only 8502 may move here, from P to A; 8503 has to stay D until its own turn.
        marca(centro, {8502});
        centro.btnResolve->click();
        EXPECT_EQ(situacoes(), u"8501A 8502A 8503D 8511P 8512P"_s);
        marca(centro, {8503});
        // The second send takes 8503 from D to A, while 8511 and 8512 keep their P through all
        // three steps.
        centro.btnEnvia->click();
        EXPECT_EQ(situacoes(), u"8501A 8502A 8503A 8511P 8512P"_s);
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

} // namespace
} // namespace korva

/*
 * Previews a load list of four invoices and checks the two ways they are shown: a PDF handed to
 * the shell and pages drawn in the preview dialog. The fixture puts a recording shell and a
 * private temporary folder in place before the test and takes both away afterwards.
 */
#include "edoc/U_eDoc.h"

#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportViewer.h"
#include "support/FakeDocumentManager.h"
#include "support/GerenciadorDemo.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "DemoEDoc.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korva {
namespace impressao_c {

class ShellDemoImpressao : public Shell {
public:
    // Notes the path and reports success without starting a viewer; the test later reads the PDF
    // through that path.
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

// The demo's load list 1400 of company 3 through the demo's document manager,
// as scripts/run shows it (the manager on its own port here).
class DemoImpressaoTest : public test::DemoEDocBase {
protected:
    void SetUp() override
    {
        DemoEDocBase::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        m_tmpdir = qgetenv("TMPDIR");
        // Qt takes its temporary path from this variable on Unix, so files made there land in
        // m_pasta and go away with it.
        qputenv("TMPDIR", m_pasta.path().toLocal8Bit());
        Shell::setInstance(&m_shell);
    }

    void TearDown() override
    {
        // m_shell dies with the fixture, so no pointer to it may be left behind.
        Shell::setInstance(nullptr);
        // A null array means the variable was not set before; writing it back would leave it set
        // but empty.
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
        DemoEDocBase::TearDown();
    }

    QTemporaryDir m_pasta;
    QByteArray m_tmpdir;
    ShellDemoImpressao m_shell;
};

// The two authorised NF-e open as one merged PDF; the cancelled and the
// typing one are the centre's copies, each with its own stripe.
TEST_F(DemoImpressaoTest, TheLoadListsDanfeArePreviewedBesideTheCentresOwnCopies)
{
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    InsereClausulaIn(14, 1400);
    QStringList tarjas;
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 4);
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
        centro.btnPreview->click();
        return 0;
    });
    // Queued before the centre opens, although this dialog comes up inside the callback above. Any
    // other kind of dialog leaves tarjas empty and fails the comparison below.
    dialogs.expectModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TF_Preview*>(w))
            for (const print::ReportPage& pg : p->ppViewer1->pages())
                for (const print::PlacedItem& it : pg.items)
                    if (it.name.startsWith(u"ppLabel"_s))
                        tarjas << it.text;
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 2);
    // Three labels for each of the two copies, 2 x 3 = 6 texts, in page order.
    EXPECT_EQ(tarjas, (QStringList{u"Documento"_s, u" "_s, u"Cancelado"_s, u"Documento"_s, u"para"_s, u"Conferência"_s}));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

} // namespace impressao_c
} // namespace korva

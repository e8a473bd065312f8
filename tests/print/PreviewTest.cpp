/*
 * Opens the preview of a three-page job once for each state of its print button and works its
 * controls from inside the modal handler. Fechar shows the window, the handler moves to the last
 * page and prints if the button allows it, and the recording sink then tells whether a job went
 * out. Sink, dialogs and TRDprint are new for each row.
 */
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace korva;

namespace {

TEST(PreviewTest, OpensWithItsPagesAndThePrintButtonOfEachState)
{
    struct Row {
        TBotaoImprimir botao;
        bool enabled;
        bool visible;
    };
    const Row rows[] = {{Ativo, true, true}, {Inativo, false, true}, {Invisivel, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.botao));
        print::RecordingSink sink;
        print::JobSink::setInstance(&sink);
        test::ScriptedDialogs dialogs;
        TRDprint rd;
        rd.OpcoesPreview.Preview = true;
        rd.OpcoesPreview.BotaoImprimir = row.botao;
        rd.OpcoesPreview.CaptionPreview = "Emissão dos Fretes";
        rd.Abrir();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                rd.Novapagina();
            rd.Imp(1, 1, QStringLiteral("pagina %1").arg(page));
        }

        // Set by the handler, whose expectations would silently go unchecked if the preview were
        // not opened.
        bool seen = false;
        dialogs.expectModal([&](QWidget* w) {
            auto* preview = qobject_cast<print::PreviewWindow*>(w);
            if (!preview) {
                ADD_FAILURE() << "expected the preview";
                return int(QDialog::Rejected);
            }
            seen = true;
            EXPECT_EQ(preview->windowTitle(), "Emissão dos Fretes");
            EXPECT_EQ(preview->pageCount(), 3);
            EXPECT_EQ(preview->findChild<QLabel*>("posicao")->text(), "Página 1 de 3");
            EXPECT_FALSE(preview->findChild<QLabel*>("pagina")->pixmap().isNull());
            // Jumps from page 1 to page 3, where there is no next page and "proxima" has to be
            // disabled.
            preview->findChild<QPushButton*>("ultima")->click();
            EXPECT_EQ(preview->currentPage(), 3);
            EXPECT_FALSE(preview->findChild<QPushButton*>("proxima")->isEnabled());
            QPushButton* print = preview->printButton();
            EXPECT_EQ(print->isEnabled(), row.enabled);
            // isHidden tells whether the button itself was hidden; isVisible would also be false
            // while its window is not on screen.
            EXPECT_EQ(!print->isHidden(), row.visible);
            // Printing from the preview goes to the module's current printer.
            if (row.enabled)
                print->click();
            return int(QDialog::Accepted);
        });
        rd.Fechar();
        print::JobSink::setInstance(nullptr);
        EXPECT_TRUE(seen);
        // A previewed job goes out only through the button, so the states Inativo and Invisivel
        // leave the sink empty.
        ASSERT_EQ(sink.jobs.size(), row.enabled ? 1 : 0);
        if (row.enabled) {
            EXPECT_EQ(sink.jobs.first().destination, (print::Destination{true, {}}));
            EXPECT_EQ(sink.jobs.first().job.pages.size(), 3);
        }
    }
}

} // namespace

/*
 * Checks that a cancel click in the progress window is only noted, and takes effect at the next
 * Novapagina, which runs OnCancel, lets its abort through and leaves the report closed.
 */
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korva;

namespace {

class CancelTest : public ::testing::Test {
protected:
    void SetUp() override { print::JobSink::setInstance(&sink); }
    void TearDown() override { print::JobSink::setInstance(nullptr); }
    print::RecordingSink sink;
};

TEST_F(CancelTest, CancelInTheProgressWindowRunsTheCancelEventAtTheNextNovapagina)
{
    TRDprint rd(TRDprintDesign::NotaFaturada_RDprint());
    int cancels = 0;
    rd.OnCancel = [&] {
        ++cancels;
        ui::Abort(); // as RDprintCancel does
    };
    rd.Abrir();
    ASSERT_NE(rd.progressWindow(), nullptr);
    rd.Imp(1, 1, "nota 1");
    auto* cancel = rd.progressWindow()->findChild<QPushButton*>("cancelar");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_EQ(cancels, 0); // not before the next page
    rd.Imp(2, 1, "ainda na pagina 1");
    EXPECT_THROW(rd.Novapagina(), ui::SilentAbort);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(rd.aberto());
    EXPECT_EQ(rd.progressWindow(), nullptr);
    // Closing after the abort must not deliver what was already placed: both texts of page 1 are
    // dropped and the sink receives no job.
    rd.Fechar();
    EXPECT_TRUE(sink.jobs.isEmpty());
}

} // namespace

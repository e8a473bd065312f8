/*
 * Runs TRDprint jobs whose width and font change at different moments, and compares the geometry
 * recorded for each page. Every job goes through Abrir, some texts and Fechar into one
 * RecordingSink, which keeps the finished pages for inspection. The sink is installed before the
 * first job, emptied between jobs and uninstalled at the end.
 */
#include "print/RecordingSink.h"
#include "print/TRDprint.h"

#include <functional>
#include <gtest/gtest.h>

using namespace korva;

namespace {

// When a page takes the geometry a layout sets while the job is open.
TEST(GeometriaPaginaTest, GeometrySetBeforeAPagesFirstTextHoldsForThatPage)
{
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    // The certificate design starts at 142 columns in S17cpp, and the change made by a case goes
    // to 94 columns in S10cpp.
    const print::PageGeometry desenho{44, 142, Seis, S17cpp};
    const print::PageGeometry propria{44, 94, Seis, S10cpp};
    auto propriaGeometria = [](TRDprint& rd) {
        rd.TamanhoQteColunas = 94;
        rd.FonteTamanhoPadrao = S10cpp;
    };
    struct Caso {
        const char* nome;
        std::function<void(TRDprint&)> passos;
        print::PageGeometry pagina1;
        print::PageGeometry pagina2;
    } casos[] = {
        {"set before the first text",
         [&](TRDprint& rd) {
             propriaGeometria(rd);
             rd.Imp(1, 90, "X");
             rd.Novapagina();
             rd.Imp(1, 1, "Y");
         },
         propria, propria},
        {"set after the first text",
         [&](TRDprint& rd) {
             rd.Imp(1, 1, "X");
             propriaGeometria(rd);
             rd.Imp(2, 1, "X");
             rd.Novapagina();
             rd.Imp(1, 1, "Y");
         },
         desenho, propria},
        {"a skipped text also starts the page",
         [&](TRDprint& rd) {
             rd.Imp(0, 1, "X");
             propriaGeometria(rd);
             rd.Imp(1, 1, "X");
             rd.Novapagina();
             rd.Imp(1, 1, "Y");
         },
         desenho, propria},
        {"set on the new page before its text",
         [&](TRDprint& rd) {
             rd.Imp(1, 1, "X");
             rd.Novapagina();
             propriaGeometria(rd);
             rd.Imp(1, 1, "Y");
         },
         desenho, propria},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.jobs.clear();
        TRDprint rd(TRDprintDesign::CertificadoInspecao_RDprint1());
        rd.MostrarProgresso = false;
        rd.Abrir();
        c.passos(rd);
        rd.Fechar();
        ASSERT_EQ(sink.jobs.size(), 1);
        ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
        EXPECT_EQ(sink.jobs[0].job.pages[0].geometry(), c.pagina1);
        EXPECT_EQ(sink.jobs[0].job.pages[1].geometry(), c.pagina2);
    }
    // A text beyond the new width on the page that took it is refused there.
    sink.jobs.clear();
    TRDprint rd(TRDprintDesign::CertificadoInspecao_RDprint1());
    rd.MostrarProgresso = false;
    rd.Abrir();
    propriaGeometria(rd);
    // Column 120 fits the design's 142 columns but not the 94 just set. The second text, at column
    // 1, gives the job something to send, since a job of skipped texts alone does not go out.
    rd.Imp(1, 120, "X");
    rd.Imp(1, 1, "Y");
    rd.Fechar();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_TRUE(sink.jobs[0].job.pages[0].placements()[0].skipped);
    print::JobSink::setInstance(nullptr);
}

} // namespace

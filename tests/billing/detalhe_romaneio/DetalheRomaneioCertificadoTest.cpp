// The sanitary certificates of a load list: written as each row is posted,
// an empty row never stored, the empty list's delete warned.
#include "DetalheRomaneioFixture.h"

#include "ui/DBGrid.h"

#include <QTabWidget>

using namespace korva;
using namespace korva::test;

namespace {

class DetalheRomaneioCertificadoTest : public DetalheRomaneioFixture {};

TEST_F(DetalheRomaneioCertificadoTest, NumbersAreWrittenOneByOneAndAnEmptyRowIsNeverStored)
{
    CenarioFechamento c = monta(601, {{"utiliza_controle_csn", 1}});
    const auto certificados = [&] {
        return scalar(QStringLiteral("SELECT string_agg(certificado_sanitario_nacional, ';' ORDER BY id_romaneio_certificado) "
                                     "FROM korva_ven.romaneio_certificado WHERE sequencial_romaneio = %1")
                          .arg(c.romaneio, 0, 'f', 0));
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabSheet3)));
        dialogs.expectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(t.btn_excluir), QString());
        dialogs.verify();
        EXPECT_EQ(dialogs.records().back().caption, QStringLiteral(".:: Advertência ::."));

        // Typing numbers one after the other always leaves a fresh row.
        EXPECT_EQ(clica(t.btn_Adiciona), QString());
        for (const char* numero : {"CSN-1", "CSN-2"}) {
            t.Q_Certificado->fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).setValue(QString::fromLatin1(numero));
            EXPECT_EQ(clica([&] { t.DBGrid2ColExit(t.DBGrid2); }), QString());
            EXPECT_EQ(t.Q_Certificado->state(), db::DatasetState::Insert);
        }
        EXPECT_EQ(certificados(), QStringLiteral("CSN-1;CSN-2"));
        // The fresh empty row is discarded by a post and by the screen's save.
        EXPECT_EQ(clica([&] { t.Q_Certificado->post(); }), QString());
        EXPECT_EQ(t.Q_Certificado->recordCount(), 2);
        ASSERT_TRUE(t.Q_Certificado->locate(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL"), QStringLiteral("CSN-1")));
        EXPECT_EQ(clica(t.btn_excluir), QString());
        EXPECT_EQ(certificados(), QStringLiteral("CSN-2"));
        EXPECT_EQ(clica(t.btn_Adiciona), QString());
        EXPECT_EQ(clica(t.B_Grava), QString());
    });
    dialogs.verify();
    EXPECT_EQ(certificados(), QStringLiteral("CSN-2"));
}

} // namespace

#include "MDFe.h"

#include "support/ConfiguracaoTeste.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_tempo_limite {

using test::FakeDocumentManager;

class MDFeTempoLimiteTest : public test::MDFeFixture {};

// The send's consultation past the manager's time-out leaves the manifest in
// processing; "Resolve" settles it. Neither the log nor a dialog shows the
// manager's password.
TEST_F(MDFeTempoLimiteTest, AConsultationPastItsTimeOutLeavesProcessingForResolve)
{
    test::ConfiguracaoTeste config("[edoc]\ntempo_limite_ms=1500\n");
    ASSERT_TRUE(config.valida());
    mdfe(1);
    // The first consultation, the send's, answers too late.
    m_manager->script(u"mdfe/consulta"_s, {200, QByteArray(), 4000});
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"P"_s);
        const auto log = logCTe(centro);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(temLinha(log, u"não responde"_s, QColor(Qt::red)));
        centro.btnResolve->click();
        for (const test::LinhaLogCTe& l : logCTe(centro))
            EXPECT_FALSE(l.texto.contains(test::kManagerCTe.password)) << l.texto.toStdString();
    });
    for (const QString& m : m_dialogos->messages())
        EXPECT_FALSE(m.contains(test::kManagerCTe.password)) << m.toStdString();
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"A"_s);
    EXPECT_EQ(campoMDFe(1, u"arquivo_mdfe"_s), FakeDocumentManager::procXmlMDFe(test::chaveMDFe(1)));
    EXPECT_EQ(m_manager->requestsTo(u"mdfe/envia"_s).size(), 1);
}

} // namespace mdfe_tempo_limite
} // namespace korva

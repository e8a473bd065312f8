#include "MDFe.h"

#include "support/ConfiguracaoTeste.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_envio {

using test::FakeDocumentManager;

class MDFeEnvioTest : public test::MDFeFixture {};

// The send's consultation past the manager's time-out leaves the manifest in
// processing; "Resolve" settles it. Neither the log nor a dialog shows the
// manager's password.
TEST_F(MDFeEnvioTest, AConsultationPastItsTimeOutLeavesProcessingForResolve)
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

// A send reply line holding "999" carries the key first: that key is
// consulted and its outcome applied.
TEST_F(MDFeEnvioTest, ASendReplyLineWith999KeepsItsFirstFieldAsTheKey)
{
    mdfe(1);
    const QString chave = test::chaveMDFe(1);
    m_manager->script(u"mdfe/envia"_s, {200, (chave + u"|999|Lote em processamento"_s).toUtf8(), 0});
    m_manager->storeDocument(chave, {{u"chave"_s, chave},
                                     {u"situacao"_s, u"Autorizada"_s},
                                     {u"cstat"_s, u"100"_s},
                                     {u"motivo"_s, u"Autorizado o uso do MDF-e"_s},
                                     {u"nprotenvio"_s, u"958260000000005"_s},
                                     {u"dtautorizacao"_s, u"17/12/2026 10:05:00"_s},
                                     {u"nmdf"_s, u"1"_s},
                                     {u"xml"_s, FakeDocumentManager::procXmlMDFe(chave)}});
    abreMDFe({9101}, [&](TF_eDoc& centro) { centro.btnEnvia->click(); });
    QStringList filtros;
    for (const auto& c : m_manager->requestsTo(u"mdfe/consulta"_s))
        filtros.append(c.query.value(u"filtro"_s));
    EXPECT_TRUE(filtros.contains(u"chave="_s + chave)) << filtros.join(u' ').toStdString();
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"A"_s);
    EXPECT_EQ(campoMDFe(1, u"numero_protocolo"_s), u"958260000000005"_s);
}

// An ordinary reply line (lot, key, text) whose lot number or key merely holds
// the digits 999 is no contingency line: its second field is the key.
TEST_F(MDFeEnvioTest, AnOrdinaryReplyLineHolding999StillGivesItsKey)
{
    mdfe(1);
    const QString chave = test::chaveMDFe(1);
    m_manager->script(u"mdfe/envia"_s, {200, (u"19990|"_s + chave + u"|Lote recebido"_s).toUtf8(), 0});
    m_manager->storeDocument(chave, {{u"chave"_s, chave},
                                     {u"situacao"_s, u"Autorizada"_s},
                                     {u"cstat"_s, u"100"_s},
                                     {u"motivo"_s, u"Autorizado o uso do MDF-e"_s},
                                     {u"nprotenvio"_s, u"958260000000006"_s},
                                     {u"dtautorizacao"_s, u"17/12/2026 10:05:00"_s},
                                     {u"nmdf"_s, u"1"_s},
                                     {u"xml"_s, FakeDocumentManager::procXmlMDFe(chave)}});
    abreMDFe({9101}, [&](TF_eDoc& centro) { centro.btnEnvia->click(); });
    QStringList filtros;
    for (const auto& c : m_manager->requestsTo(u"mdfe/consulta"_s))
        filtros.append(c.query.value(u"filtro"_s));
    EXPECT_TRUE(filtros.contains(u"chave="_s + chave)) << filtros.join(u' ').toStdString();
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"A"_s);
    EXPECT_EQ(campoMDFe(1, u"numero_protocolo"_s), u"958260000000006"_s);
}

} // namespace mdfe_envio
} // namespace korva

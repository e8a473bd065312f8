/*
 * Feeds status replies to ValidarStatusNFeParametros and checks the environment, mode code and two
 * service situations it writes into a TStatusNFCe; one test uses complete replies, the other
 * replies that are empty or break off at a marker.
 */
#include "edoc/U_eDoc_Status.h"

#include "support/FakeDocumentManager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

TEST(StatusNFeTest, AStatusReplyGivesTheEnvironmentTheModeAndBothSituations)
{
    struct Caso {
        QString modo;
        int esperado;
    };
    const QList<Caso> casos = {{u"Normal"_s, 0}, {u"FSDA"_s, 1}, {u"FS"_s, 1}, {u"DPEC"_s, 2}, {u"SCAN"_s, 3},
                               {u"SVCAN"_s, 4}, {u"EPEC"_s, 4}, {u"SVCRS"_s, 5}, {u"OUTRO"_s, 7}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo.toStdString());
        TStatusNFCe s;
        // Modo starts at 7, which none of the named modes maps to: Normal has to overwrite it with
        // 0, while the unknown OUTRO has to leave the 7 in place.
        s.Modo = 7;
        ValidarStatusNFeParametros(
            QString::fromUtf8(test::FakeDocumentManager::statusReply(u"Homologação"_s, c.modo, u"Inativo|"_s,
                                                                     u"Em operação;"_s)),
            s);
        EXPECT_EQ(s.Ambiente, u"Homologação"_s);
        EXPECT_EQ(s.Modo, c.esperado);
        EXPECT_EQ(s.SitScan, u"Inativo"_s);
        EXPECT_EQ(s.SitSefaz, u"Em operação"_s);
    }
}

TEST(StatusNFeTest, AReplyWithoutItsMarkersLeavesEmptyValues)
{
    for (const QString& r : {QString(), u"OK"_s, u"AMBIENTE="_s, u"MODOATUAL=Normal"_s, u"SCAN=NORMAL="_s}) {
        SCOPED_TRACE(r.toStdString());
        TStatusNFCe s;
        ValidarStatusNFeParametros(r, s);
        EXPECT_TRUE(s.Ambiente.isEmpty());
        EXPECT_TRUE(s.SitSefaz.isEmpty());
    }
}

} // namespace
} // namespace korva

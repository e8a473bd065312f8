/*
 * Feeds hand-written reply texts to the free reader functions for monitoring replies and checks
 * what each makes of odd shapes, with no window, database or server involved. The first test holds
 * the nesting limit, the second the tolerance of the two Ravex list readers.
 */
#include "integrations/monitoramento/RespostaMonitoramento.h"
#include "support/RespostaProfunda.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::monitoramento {
namespace {

// Every reader over a reply nested far past the limit, in the member each
// one reads: the answer of a text that is no JSON, and no crash.
TEST(RespostaMonitoramentoTest, EachReaderTakesADeeplyNestedReplyAsNoJson)
{
    // SCOPED_TRACE names the member in a failure, since the same checks run once for each name.
    for (const char* membro : {"status", "token", "error", "codigo", "data", "outro"}) {
        SCOPED_TRACE(membro);
        const QString texto = QString::fromLatin1(test::respostaProfunda(membro));
        EXPECT_FALSE(jsonNaoObjeto(texto));
        EXPECT_EQ(statusResposta(texto), std::nullopt);
        EXPECT_EQ(tokenResposta(texto, u"token"_s), QString());
        EXPECT_FALSE(erroResposta(texto).valida);
        EXPECT_EQ(membroTopo(texto, u"codigo"_s), std::nullopt);
        EXPECT_TRUE(rotasRavex(texto).isEmpty());
        EXPECT_TRUE(itensRotaRavex(texto).isEmpty());
    }
    // Nested within the limit, a member is still read whole.
    EXPECT_EQ(statusResposta(QString::fromLatin1(test::respostaProfunda("status", 20))),
              QString(20, u'[') + QString(20, u']'));
}

TEST(RespostaMonitoramentoTest, RoutesAndTheirItemsAsRavexGivesThem)
{
    // The member is found as "DATA" too, the numeric id 77 becomes text, and the distance "1000.5"
    // is read from text. A "veiculo" that is no object gives an empty plate, and the bare 5 still
    // takes a place in the list.
    const QList<RotaRavex> rotas = rotasRavex(
        uR"({"success":true,"DATA":[{"veiculo":{"placa":"ABC-1234"},"id":77,"distanciaAjustadaemMetros":152340.5},)"
        uR"({"id":"78","distanciaAjustadaemMetros":"1000.5","veiculo":"sem placa"},5]})"_s);
    ASSERT_EQ(rotas.size(), 3);
    EXPECT_EQ(rotas[0].id, u"77"_s);
    EXPECT_EQ(rotas[0].placa, u"ABC-1234"_s);
    EXPECT_DOUBLE_EQ(rotas[0].metros, 152340.5);
    EXPECT_EQ(rotas[1].id, u"78"_s);
    EXPECT_EQ(rotas[1].placa, QString());
    EXPECT_DOUBLE_EQ(rotas[1].metros, 1000.5);
    EXPECT_EQ(rotas[2].id, QString());
    EXPECT_TRUE(rotasRavex(uR"({"data":{}})"_s).isEmpty());
    EXPECT_TRUE(rotasRavex(u"[]"_s).isEmpty());

    // A null loading order is nullopt rather than 0, while an entry without "pedido" stays in the
    // list with order number 0.
    const QList<ItemRotaRavex> itens = itensRotaRavex(
        uR"({"data":[{"pedido":{"numero":"158101","ordemCarregamento":2}},{"pedido":{"numero":158102,)"
        uR"("ordemCarregamento":null}},{"outro":1}]})"_s);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_DOUBLE_EQ(itens[0].pedido, 158101);
    EXPECT_EQ(itens[0].ordem, 2.0);
    EXPECT_DOUBLE_EQ(itens[1].pedido, 158102);
    EXPECT_EQ(itens[1].ordem, std::nullopt);
    EXPECT_DOUBLE_EQ(itens[2].pedido, 0);
}

} // namespace
} // namespace korva::monitoramento

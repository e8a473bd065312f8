/*
 * Checks the JSON readers against a nesting limit: one table of texts goes through leJson,
 * leJsonOrdenado and jsonProfundoDemais. A refused text comes back as a discarded value, and the
 * separate depth test tells a text that is too deep from one that is plain broken.
 */
#include "net/LeituraJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace korva::net {
namespace {

// Balanced arrays, so aninhado(3) is "[[[]]]"; the count must not be negative, since the cast
// would turn it into a huge length.
std::string aninhado(int niveis) { return std::string(std::size_t(niveis), '[') + std::string(std::size_t(niveis), ']'); }

TEST(LeituraJsonTest, ATextNestedPastTheLimitReadsAsNoJson)
{
    struct Caso {
        const char* caso;
        std::string texto;
        bool lido;
        bool profundo;
    };
    const Caso casos[] = {
        {"a reply as the services send it", R"({"data":[{"id":1,"veiculo":{"Placa":"ABC"}}]})", true, false},
        {"at the limit", aninhado(kProfundidadeJson), true, false},
        {"one past it", aninhado(kProfundidadeJson + 1), false, true},
        {"objects past it", [] {
             std::string t;
             // Runs from 0 to the limit inclusive, so one object more than the limit opens,
             // matched by the kProfundidadeJson + 1 closing braces.
             for (int i = 0; i <= kProfundidadeJson; ++i)
                 t += R"({"a":)";
             return t + "1" + std::string(std::size_t(kProfundidadeJson + 1), '}');
         }(), false, true},
        {"a hundred thousand levels", R"({"status":)" + aninhado(100000) + "}", false, true},
        // Deep but broken: refused for its depth before the fault is reached.
        {"deep and unfinished", aninhado(100000).substr(0, 150000), false, true},
        {"no JSON", "não é json", false, false},
        {"trailing text", R"({"id":1} lixo)", false, false},
        {"empty", "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(!leJson(c.texto).is_discarded(), c.lido);
        EXPECT_EQ(!leJsonOrdenado(c.texto).is_discarded(), c.lido);
        EXPECT_EQ(jsonProfundoDemais(QString::fromStdString(c.texto)), c.profundo);
    }
    // What is read is the whole value, in the reply's order where asked.
    EXPECT_EQ(leJsonOrdenado(std::string(R"({"b":1,"a":[2]})")).dump(), R"({"b":1,"a":[2]})");
    EXPECT_EQ(mensagemJsonProfundo(), u"Resposta recusada: o JSON do serviço passa de 128 níveis de aninhamento."_s);
}

} // namespace
} // namespace korva::net

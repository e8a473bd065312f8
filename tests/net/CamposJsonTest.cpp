/*
 * Checks how a named scalar is pulled out of JSON text and how numbers and dates are written for
 * JSON, with literal inputs set against expected strings. The first two tests only call
 * getCamposJsonString and share no state. The last one switches the process's C locale and Qt's
 * default locale, which other code in the same process also sees, so it sets both again after its
 * loop.
 */
#include "net/CamposJson.h"
#include "net/FormatosJson.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace Qt::StringLiterals;

namespace korva::net {
namespace {

TEST(CamposJsonTest, FirstScalarOfTheNameDepthFirst)
{
    struct Caso {
        const char* json;
        const char* nome;
        QString esperado;
    };
    // An empty expected value covers several outcomes: name not found, text that does not parse,
    // or an array at the root. QString counts null and empty as equal, so the table does not tell
    // them apart. An empty match does not end the search: with "orderNumber" empty under "a", the
    // answer is "N-1" from "orders".
    const Caso casos[] = {
        // The trip monitors' and the checkout's own examples.
        {R"({"errors":[],"id":5})", "id", u""_s},
        {R"({"data":{"ID":" 7"}})", "id", u" 7"_s},
        {R"({"a":{"orderNumber":""},"orders":[{"orderNumber":"N-1"}]})", "orderNumber", u"N-1"_s},
        {"não é json", "id", u""_s},
        {R"([{"id":1}])", "id", u""_s},
        {R"({"id":1} lixo)", "id", u""_s},
        // Three deep, through the first element of an array.
        {R"({"retorno":{"dados":[{"veiculo":{"codigo":"V9"}},{"codigo":"outro"}]}})", "codigo", u"V9"_s},
        {R"({"retorno":[{"x":1},{"codigo":"segundo"}],"codigo":"raiz"})", "codigo", u"raiz"_s},
        // An array of numbers ends the search, even before a later match.
        {R"({"lista":[1,2,3],"codigo":"depois"})", "codigo", u""_s},
        {R"({"lista":[[{"codigo":"a"}]],"codigo":"b"})", "codigo", u""_s},
        {R"({"codigo":"antes","lista":[]})", "codigo", u"antes"_s},
        // Names trimmed and without case, values as they are.
        {R"({"  CODIGO ":"  42 "})", "codigo", u"  42 "_s},
        {R"({"Codigo":12.50,"x":1})", "codigo", u"12.50"_s},
        {R"({"codigo":-3})", "codigo", u"-3"_s},
        {R"({"ok":true})", "ok", u"true"_s},
        {R"({"ok":"true"})", "ok", u"true"_s},
        {R"({"ok":null})", "ok", u"null"_s},
        // Read as 7-bit ASCII: accents become "?", an escape is a character.
        {R"({"descrição":"ação"})", "descrição", u""_s},
        {R"({"descrição":"ação"})", "descri??o", u"a??o"_s},
        {R"({"nome":"S\u00e3o Paulo"})", "nome", u"São Paulo"_s},
        // A match ends its own object: a later member of it is not read.
        {R"({"d":{"codigo":"","codigo":"segundo"},"codigo":"fora"})", "codigo", u"fora"_s},
        // An object is no scalar.
        {R"({"codigo":{"x":1},"y":{"codigo":"dentro"}})", "codigo", u"dentro"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.json + std::string(" / ") + c.nome);
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.nome)), c.esperado);
    }
}

TEST(CamposJsonTest, DeepNestingTakesNoStack)
{
    // The brackets are never closed, so the text is malformed as well as deep. The call has to
    // come back with an empty string instead of recursing 200000 levels.
    const QString fundo = QString(200000, u'[');
    EXPECT_EQ(getCamposJsonString(u"{\"a\":"_s + fundo, u"a"_s), QString());
    QString objetos;
    for (int i = 0; i < 100000; ++i)
        objetos += u"{\"a\":"_s;
    // The braces must balance or the text would be refused. The first 100000 close the objects
    // opened in the loop, and the last one closes the "x" object that the call below puts in
    // front.
    objetos += u"{\"codigo\":\"fundo\"}"_s + QString(100000, u'}') + u"}"_s;
    EXPECT_EQ(getCamposJsonString(u"{\"x\":"_s + objetos, u"codigo"_s), u"fundo"_s);
}

// The same texts whatever the process's and Qt's locales say.
TEST(FormatosJsonTest, NumbersAndDatesIgnoreTheLocale)
{
    const QDateTime momento(QDate(2024, 2, 23), QTime(8, 5, 9), QTimeZone(-3 * 3600));
    const QDateTime utc(QDate(2024, 2, 23), QTime(8, 5, 9, 120), QTimeZone::utc());
    // The offset is in seconds: 5 * 3600 + 1800 = 19800, which must come out as +05:30. The half
    // hour shows that the minutes of the offset are written too.
    const QDateTime leste(QDate(2024, 2, 23), QTime(8, 5, 9), QTimeZone(5 * 3600 + 1800));
    struct Caso {
        const char* nome;
        QString obtido;
        QString esperado;
    };
    const QLocale antes;
    for (const char* local : {"pt_BR.UTF-8", "C"}) {
        std::setlocale(LC_ALL, local);
        QLocale::setDefault(QLocale(std::string(local) == "C" ? QLocale::C : QLocale::Portuguese,
                                    std::string(local) == "C" ? QLocale::AnyTerritory : QLocale::Brazil));
        // Built inside the loop because the conversions run while the table is initialised, so
        // they must come after both locale switches.
        const Caso casos[] = {
            {"carga 12345,6", numeroRegional(12345.6), u"12345,6"_s},
            {"carga (, → .)", virgulaParaPonto(numeroRegional(12345.6)), u"12345.6"_s},
            {"doze e meio", numeroRegional(12.5), u"12,5"_s},
            {"doze e meio (, → .)", virgulaParaPonto(numeroRegional(12.5)), u"12.5"_s},
            {"inteiro", numeroRegional(100), u"100"_s},
            {"negativo", numeroRegional(-0.25), u"-0,25"_s},
            {"zero negativo", numeroRegional(-0.0), u"0"_s},
            {"dízima", numeroRegional(0.1 + 0.2), u"0,3"_s},
            {"webhook", dataHoraJson(momento), u"2024-02-23 08:05:09"_s},
            {"webhook sem data", dataHoraJson(QDateTime()), u""_s},
            {"Ravex", dataHoraLocalZ(momento), u"2024-02-23T08:05:09.000Z"_s},
            {"Trafegus -03:00", dataHoraComFuso(momento), u"2024-02-23T08:05:09.000-03:00"_s},
            {"Trafegus UTC", dataHoraComFuso(utc), u"2024-02-23T08:05:09.120Z"_s},
            {"Trafegus +05:30", dataHoraComFuso(leste), u"2024-02-23T08:05:09.000+05:30"_s},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(local) + ": " + c.nome);
            EXPECT_EQ(c.obtido, c.esperado);
        }
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(antes);
}

} // namespace
} // namespace korva::net

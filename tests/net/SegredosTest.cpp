/*
 * Checks that maskSecrets replaces a secret by the mask in the encodings a URL, a form, a JSON
 * text or a base64 field may give it, and leaves other text as it was.
 */
#include "net/Segredos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korva::net;

TEST(SegredosTest, EveryEncodedFormOfASecretIsMasked)
{
    // The blank, slash, quote, ampersand, é and plus are characters that these encodings write
    // differently.
    const QString segredo = u"a b/c\"d&é+"_s;
    struct Caso {
        const char* forma;
        QString texto;
    };
    const Caso casos[] = {
        {"as it is", segredo},
        {"percent-encoded", u"a%20b%2Fc%22d%26%C3%A9%2B"_s},
        {"percent-encoded, lower hex", u"a%20b%2fc%22d%26%c3%a9%2b"_s},
        {"form-encoded blank", u"a+b%2Fc%22d%26%C3%A9%2B"_s},
        {"JSON string", u"a b/c\\\"d&é+"_s},
        {"JSON with \\u escapes", u"a b/c\\\"d&\\u00e9+"_s},
        {"JSON with escaped slash", u"a b\\/c\\\"d&é+"_s},
        {"base64", QString::fromLatin1(segredo.toUtf8().toBase64())},
        {"base64 without padding",
         QString::fromLatin1(segredo.toUtf8().toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals))},
        {"base64url", QString::fromLatin1(segredo.toUtf8().toBase64(QByteArray::Base64UrlEncoding))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        // The 11 bytes of the secret make 16 base64 characters, the last a "=". Masking the 15
        // without padding first would leave "***=" behind. The empty second entry must change
        // nothing.
        EXPECT_EQ(maskSecrets(u"antes "_s + c.texto + u" depois"_s, {segredo, {}}, u"***"_s), u"antes *** depois"_s);
    }
    EXPECT_EQ(maskSecrets(u"nada a esconder"_s, {segredo}, u"***"_s), u"nada a esconder"_s);
    EXPECT_TRUE(secretForms({}).isEmpty());
}

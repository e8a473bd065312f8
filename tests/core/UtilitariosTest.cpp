/*
 * Checks the text, rounding, date, check-digit, hash and cipher helpers with fixed inputs and
 * worked results, without a database. Most tests are tables of cases, each run under a trace that
 * names the failing one; confere() does this for the functions that return text. The cipher tests
 * share a fixture that points KORVA_CONFIG to a settings file in a temporary directory, because
 * the cipher reads part of its key from there. A test must write that file before it can cipher.
 */
#include "core/EConvertError.h"
#include "core/Utilitarios.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iomanip>

#include <functional>

using namespace korva;

namespace {

// One case of a table. The call is held in a function and not run while the table is built, so
// that an exception or failure occurs under the trace with its description.
struct TextoCaso {
    const char* descricao;
    std::function<QString()> calcula;
    QString esperado;
};

void confere(const std::vector<TextoCaso>& casos)
{
    for (const auto& c : casos) {
        // The trace lasts for one turn of the loop and adds the description to a failure; without
        // it the report would point to the same line for every case.
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(c.calcula(), c.esperado);
    }
}

} // namespace

TEST(Utilitarios, FiltrosEPreenchimento)
{
    // The pads trim the side they are not filling before they count: "AB  " to width 6 gives four
    // blanks and "AB". ApagaTexto counts from 1, so 2 and 3 remove "BCD" from "ABCDEF"; a start of
    // 0 or past the end changes nothing. SomenteNumeros keeps ASCII digits and drops "²" and
    // Arabic ones. Numero15Digitos fills the 14 digits of a CNPJ with one zero.
    confere({
        {"leading spaces", [] { return TiraEspacosEsquerda(u"   AB"_qs); }, u"AB"_qs},
        {"only spaces", [] { return TiraEspacosEsquerda(u"   "_qs); }, QString()},
        {"a tab is no space", [] { return TiraEspacosEsquerda(u"\tAB"_qs); }, u"\tAB"_qs},
        {"trailing spaces", [] { return TiraEspacosDireita(u"AB  "_qs); }, u"AB"_qs},
        {"both sides", [] { return TiraEspacos(u"  A B  "_qs); }, u"A B"_qs},
        {"left pad after trim", [] { return PreencheEsquerda(u"AB  "_qs, 6); }, u"    AB"_qs},
        {"left pad never cuts", [] { return PreencheEsquerda(u"ABCDEFG"_qs, 3); }, u"ABCDEFG"_qs},
        {"accented text counts characters", [] { return PreencheEsquerda(u"ação"_qs, 6); }, u"  ação"_qs},
        {"right pad accented", [] { return PreencheDireita(u" ação"_qs, 6); }, u"ação  "_qs},
        {"zeros", [] { return PreencheZeros(u"123"_qs, 5); }, u"00123"_qs},
        {"zeros after trim", [] { return PreencheZeros(u" 12 "_qs, 4); }, u"0012"_qs},
        {"repeat char", [] { return ReplicaCaractere(u'x', 3); }, u"xxx"_qs},
        {"repeat char none", [] { return ReplicaCaractere(u'x', -1); }, QString()},
        {"repeat text", [] { return ReplicaTexto(u"ab"_qs, 2); }, u"abab"_qs},
        {"repeat text zero", [] { return ReplicaTexto(u"ab"_qs, 0); }, QString()},
        {"spaces", [] { return Espacos(3); }, u"   "_qs},
        {"spaces negative", [] { return Espacos(-2); }, QString()},
        {"delete middle", [] { return ApagaTexto(u"ABCDEF"_qs, 2, 3); }, u"AEF"_qs},
        {"delete past end", [] { return ApagaTexto(u"ABC"_qs, 2, 10); }, u"A"_qs},
        {"delete at 0", [] { return ApagaTexto(u"ABC"_qs, 0, 1); }, u"ABC"_qs},
        {"delete after text", [] { return ApagaTexto(u"ABC"_qs, 4, 1); }, u"ABC"_qs},
        {"replace char", [] { return SubstituiCaractere(u"a-b-c"_qs, u'-', u'/'); }, u"a/b/c"_qs},
        {"digits only", [] { return SomenteNumeros(u"a1b²2 ٣3"_qs); }, u"123"_qs},
        {"15 digits of a CNPJ", [] { return Numero15Digitos(u"12.345.678/0001-95"_qs); }, u"012345678000195"_qs},
        {"15 digits none", [] { return Numero15Digitos(u"abc"_qs); }, u"000000000000000"_qs},
        {"15 digits leading zeros", [] { return Numero15Digitos(u"000123"_qs); }, u"000000000000123"_qs},
    });
}

TEST(Utilitarios, Transliteracao)
{
    // RemoveCaracteresEspeciais replaces one character by one, so positions in fixed-width text do
    // not move: the nine in "ŒœŠßµ²ƒ¦§" give the nine in "RSSbu2fao", and quotes become blanks
    // instead of vanishing. The two functions are not interchangeable: the first keeps Ü, while
    // RemoveAcentos turns it into U and leaves Å, Æ, Ý and ÿ.
    confere({
        {"special keeps Ü", [] { return RemoveCaracteresEspeciais(u"Über"_qs); }, u"Über"_qs},
        {"special accents", [] { return RemoveCaracteresEspeciais(u"Ação Pão"_qs); }, u"Acao Pao"_qs},
        {"special to blank", [] { return RemoveCaracteresEspeciais(u"½\"x'\u201D"_qs); }, u"  x  "_qs},
        {"special odd ones", [] { return RemoveCaracteresEspeciais(u"ŒœŠßµ²ƒ¦§"_qs); }, u"RSSbu2fao"_qs},
        {"special leaves others", [] { return RemoveCaracteresEspeciais(u"ð×«»®¹–"_qs); }, u"ð×«»®¹–"_qs},
        {"accents turn Ü into U", [] { return RemoveAcentos(u"Über ação"_qs); }, u"Uber acao"_qs},
        {"accents keep Å Æ Ý ÿ", [] { return RemoveAcentos(u"ÅÆÝÿØ"_qs); }, u"ÅÆÝÿØ"_qs},
    });
}

TEST(Utilitarios, TextoParaValor)
{
    // Points are dropped as thousands separators and the comma is the decimal sign, so "1.5" is 15
    // and not one and a half. A text that is not a number as a whole, such as "12a", "1,2,3" or
    // "inf", gives the default.
    struct Caso {
        QString texto;
        double padrao;
        double esperado;
    } casos[] = {
        {u"1.234,56"_qs, 0, 1234.56}, {u"12"_qs, -1, 12},     {u"-0,5"_qs, 0, -0.5},
        {u" 3 "_qs, 0, 3},            {u"1.5"_qs, 0, 15},     {u",5"_qs, 0, 0.5},
        {u"abc"_qs, -1, -1},          {QString(), 7, 7},      {u"1,2,3"_qs, -1, -1},
        {u"12a"_qs, -1, -1},          {u"inf"_qs, -1, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_DOUBLE_EQ(TextoParaValor(c.texto, c.padrao), c.esperado);
    }
}

TEST(Utilitarios, Arredonda)
{
    // The binary value times 10^n, ties to the even neighbour.
    struct Caso {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {1.015, 2, 1.01}, // 101.49999999999999 in binary
        {1.025, 2, 1.02}, {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.675, 2, 2.68}, // 267.5 exactly
        {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},    {-3.5, 0, -4},    {1234.5678, 3, 1234.568},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " at " << c.casas);
        EXPECT_DOUBLE_EQ(Arredonda(c.valor, c.casas), c.esperado);
    }
}

// The same inputs as for Arredonda can give other results here: 0.125 becomes 0.13 instead of
// 0.12, and 2.5 becomes 3 instead of 2. Negative values mirror the positive ones, and a carry runs
// through: 9.995 becomes 10.
TEST(Utilitarios, ArredondaDecimalRoundsTheWrittenValueHalfAwayFromZero)
{
    // The digits as written, as PostgreSQL's round takes a numeric.
    struct Caso {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {0.125, 2, 0.13},    {1.005, 2, 1.01},     {370.365, 2, 370.37}, {2.675, 2, 2.68},  {-0.125, 2, -0.13},
        {-1.005, 2, -1.01},  {-370.365, 2, -370.37}, {-2.5, 0, -3},     {2.5, 0, 3},      {9.995, 2, 10},
        {-9.9995, 3, -10},   {1.23445, 4, 1.2345}, {1.0049999, 2, 1},   {0, 2, 0},        
        {1e12 + 0.015, 2, 1e12 + 0.02},
    };
    for (const auto& c : casos) {
        // With 17 significant digits a failure shows the exact double; the default of 6 would
        // print 1.0049999 as 1.005.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.valor << " at " << c.casas);
        // The comparison allows four steps of the double format. Even near 1e12, where a step is
        // about 0.00012, a result one cent off is some 80 steps away and still fails.
        EXPECT_DOUBLE_EQ(ArredondaDecimal(c.valor, c.casas), c.esperado);
    }
}

// Amounts are turned into whole cents so that they can be added and compared exactly. 0.1 + 0.2,
// which is slightly above 0.3 in binary, gives 30, and -0.005 goes away from zero to -1.
TEST(Utilitarios, CentavosRoundTheDecimalValueHalfAwayFromZero)
{
    // As PostgreSQL rounds a numeric(15,2): the written value, not the binary one.
    struct Caso {
        double valor;
        qint64 centavos;
    } casos[] = {
        {1.005, 101},   {10.075, 1008}, {1.015, 102},    {2.675, 268},  {0.125, 13},     {-1.005, -101},
        {-0.005, -1},   {0.004, 0},     {1.0049999, 100}, {100, 10000}, {1234.56, 123456}, {0.1 + 0.2, 30},
        {33.333333, 3333}, {1e12 + 0.015, 100000000000002},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.valor);
        EXPECT_EQ(EmCentavos(c.valor), c.centavos);
        // Ties the two functions together: Centavos must give the same amount as EmCentavos
        // divided by 100, so they can't round differently.
        EXPECT_DOUBLE_EQ(Centavos(c.valor), double(c.centavos) / 100);
    }
}

TEST(Utilitarios, DatasEVariantes)
{
    EXPECT_EQ(MesExtenso(1), u"Janeiro"_qs);
    EXPECT_EQ(MesExtenso(3), u"Março"_qs);
    EXPECT_EQ(MesExtenso(12), u"Dezembro"_qs);
    // Months count from 1 to 12; a number outside gives an empty text and not an error.
    EXPECT_EQ(MesExtenso(0), QString());
    EXPECT_EQ(MesExtenso(13), QString());

    PartesDataHora p;
    // The result goes into the struct passed first, which the caller owns. All seven parts are
    // given different values so that swapped fields would show.
    DecodificaDataHora(p, QDateTime(QDate(2024, 3, 10), QTime(13, 45, 30, 250)));
    EXPECT_EQ(p.Ano, 2024);
    EXPECT_EQ(p.Mes, 3);
    EXPECT_EQ(p.Dia, 10);
    EXPECT_EQ(p.Hora, 13);
    EXPECT_EQ(p.Minuto, 45);
    EXPECT_EQ(p.Segundo, 30);
    EXPECT_EQ(p.Milissegundo, 250);

    // The time is cleared along with the day: 15:10 on the 29th becomes midnight on the 1st.
    EXPECT_EQ(PrimeiroDiaMes(QDateTime(QDate(2024, 2, 29), QTime(15, 10))), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));

    EXPECT_EQ(Nvl(QVariant(), 5), QVariant(5));
    // A variant can have a type and still be null. This one is declared as Int without a value and
    // must be replaced just like the untyped null above.
    EXPECT_EQ(Nvl(QVariant(QMetaType(QMetaType::Int)), 5), QVariant(5));
    // Zero is a value, not null, so the default is not used.
    EXPECT_EQ(Nvl(0, 5), QVariant(0));
    EXPECT_EQ(Nvl(QString(u""_qs), 5), QVariant(QString(u""_qs)));
}

TEST(Utilitarios, CodigoBarrasELinhaDigitavel)
{
    // The bank 341 example: its general check digit is 1 (rest 0 or 1).
    const QString codigo = u"34191965100000150001091234567800057123457000"_qs;
    // The typed line holds the digits of the code in another order: three fields of 9, 10 and 10
    // digits, each with its own check digit at index 9, 20 and 31, then the general digit at index
    // 32 and the 14 digits of due date and amount. That makes 47 digits against 44 in the code.
    const QString linha = u"34191091233456780005671234570001196510000015000"_qs;
    // The variants change a single digit of a copy, so the constants stay intact. Index 4 of the
    // code is its general check digit and index 18 the last digit of the amount. The length is
    // tested before the characters, which is why "x" gives false and does not throw.
    struct Caso {
        const char* descricao;
        std::function<bool()> valida;
        bool esperado;
    } casos[] = {
        {"the example code", [&] { return ValidaCodigoBarras(codigo); }, true},
        {"a 0 where the rule gives 1", [&] { return ValidaCodigoBarras(QString(codigo).replace(4, 1, u'0')); }, false},
        {"another amount", [&] { return ValidaCodigoBarras(QString(codigo).replace(18, 1, u'1')); }, false},
        {"43 digits", [&] { return ValidaCodigoBarras(codigo.left(43)); }, false},
        {"a letter in a short code is only too short", [&] { return ValidaCodigoBarras(u"x"_qs); }, false},
        {"the example line", [&] { return ValidaLinhaDigitavel(linha); }, true},
        {"general digit not checked", [&] { return ValidaLinhaDigitavel(QString(linha).replace(32, 1, u'7')); }, true},
        {"field 1 digit", [&] { return ValidaLinhaDigitavel(QString(linha).replace(9, 1, u'4')); }, false},
        {"field 2 digit", [&] { return ValidaLinhaDigitavel(QString(linha).replace(20, 1, u'7')); }, false},
        {"field 3 digit", [&] { return ValidaLinhaDigitavel(QString(linha).replace(31, 1, u'2')); }, false},
        {"46 digits", [&] { return ValidaLinhaDigitavel(linha.left(46)); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(c.valida(), c.esperado);
    }
    // At full length a letter is an error and not an invalid code, so callers must be ready for
    // the exception besides the false answer.
    EXPECT_THROW(ValidaCodigoBarras(QString(codigo).replace(30, 1, u'A')), EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel(QString(linha).replace(12, 1, u'A')), EConvertError);
}

TEST(Utilitarios, DigitosModulo)
{
    // The weights run from the right, starting at 2. Modulo11 goes up to the given limit and
    // starts again at 2; the digit is 11 minus the rest, so 156 has rest 2 and gives 9, or 2
    // itself when the last argument asks for the rest. In modulo 10 the products are reduced to
    // one digit and the sum is completed to the next ten: 21 gives 9. DigitoModulo answers 0 for a
    // modulus such as 7.
    confere({
        // 1*2 + 2*7 + 3*6 + 4*5 + 5*4 + 6*3 + 7*2 = 106, rest 7
        {"agency 1234567", [] { return DigitoAgenciaConta(u"1234567"_qs); }, u"4"_qs},
        // 0000123: 1*4 + 2*3 + 3*2 = 16, rest 5
        {"agency 123 padded", [] { return DigitoAgenciaConta(u"123"_qs); }, u"6"_qs},
        {"agency rest 0", [] { return DigitoAgenciaConta(u"0"_qs); }, u"0"_qs},
        // 8*2+7*3+6*4+5*5+4*6+3*7+2*8+1*9 = 156, rest 2
        {"mod 11 weight 9", [] { return Modulo11(u"12345678"_qs, 9, false); }, u"9"_qs},
        {"mod 11 rest only", [] { return Modulo11(u"12345678"_qs, 9, true); }, u"2"_qs},
        // 8*2+7*3+6*4+5*5+4*6+3*7+2*2+1*3 = 138, rest 6
        {"mod 11 weight 7", [] { return Modulo11(u"12345678"_qs, 7, false); }, u"5"_qs},
        {"mod 11 rest 0", [] { return Modulo11(u"0"_qs, 9, false); }, u"0"_qs},
        // 9*2=18 -> 9, 1, 4*2=8, 3: 21
        {"digit mod 10", [] { return QString::number(DigitoModulo(u"3419"_qs, 10)); }, u"9"_qs},
        {"digit mod 10 skips signs", [] { return QString::number(DigitoModulo(u"3.4-1/9"_qs, 10)); }, u"9"_qs},
        {"digit mod 11", [] { return QString::number(DigitoModulo(u"1234x5678"_qs, 11)); }, u"9"_qs},
        {"digit mod 7", [] { return QString::number(DigitoModulo(u"3419"_qs, 7)); }, u"0"_qs},
    });
    // DigitoAgenciaConta and Modulo11 refuse a character that is not a digit, even a blank, while
    // DigitoModulo above skips it.
    EXPECT_THROW(DigitoAgenciaConta(u"12A"_qs), EConvertError);
    EXPECT_THROW(Modulo11(u"1 2"_qs, 9, false), EConvertError);
}

TEST(Utilitarios, ErroDeConversaoTemOTextoDoDelphi)
{
    try {
        Modulo11(u"1x"_qs, 9, false);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        // The message quotes just the offending character: "1x" is reported as 'x', since the
        // digits are converted one at a time.
        EXPECT_EQ(e.message(), u"'x' não é um número inteiro válido."_qs);
    }
}

TEST(Utilitarios, SHA1)
{
    // Runs the hash on text: characters are first turned into Windows-1252 bytes, so "ação" is
    // four bytes, and one outside that code page counts as "?". Hashing UTF-8 bytes would give
    // other values for accented text.
    auto hexa = [](const QString& texto) {
        SHA1Resumo r{};
        SHA1Texto(texto, r);
        return SHA1Hexa(r);
    };
    // Qt's own SHA-1 over explicit bytes serves as an independent result, so the byte encoding is
    // fixed by the test and not by the function under test.
    auto referencia = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    };
    struct Caso {
        const char* descricao;
        QString texto;
        QString esperado;
    } casos[] = {
        {"abc (FIPS)", u"abc"_qs, u"a9993e364706816aba3e25717850c26c9cd0d89d"_qs},
        {"empty (FIPS)", QString(), u"da39a3ee5e6b4b0d3255bfef95601890afd80709"_qs},
        {"two blocks (FIPS)", u"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"_qs,
         u"84983e441c3bd26ebaae4aa1f95129e5e54670f1"_qs},
        // Windows-1252 bytes 61 E7 E3 6F, not UTF-8.
        {"accented", u"ação"_qs, referencia(QByteArray("\x61\xE7\xE3\x6F"))},
        {"euro is 0x80", u"€"_qs, referencia(QByteArray("\x80"))},
        {"outside the code page", u"\u4E2D"_qs, referencia(QByteArray("?"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(hexa(c.texto), c.esperado);
    }

    // Padding boundaries, fed in pieces of 7 bytes.
    for (int tamanho : {55, 56, 57, 63, 64, 65, 127, 128, 1000}) {
        // SHA-1 works on blocks of 64 bytes and ends with one marker byte and 8 bytes of length.
        // With 55 bytes that fits exactly (55 + 1 + 8 = 64); 56 already needs a further block. The
        // same edge returns around the next block sizes.
        SCOPED_TRACE(tamanho);
        const QByteArray dados(tamanho, 'a');
        SHA1Contexto ctx;
        SHA1Inicia(ctx);
        // Seven does not divide 64, so pieces straddle the block edges and the context must carry
        // the remainder over. The last piece is shorter: 55 is seven pieces of 7 and one of 6.
        for (int i = 0; i < tamanho; i += 7)
            SHA1Atualiza(ctx, dados.constData() + i, std::uint32_t(std::min(7, tamanho - i)));
        SHA1Resumo r{};
        SHA1Finaliza(ctx, r);
        EXPECT_EQ(SHA1Hexa(r), referencia(dados));
        // Finishing wipes the context, so it can't be continued; SHA1Inicia has to be called again
        // for a new hash.
        EXPECT_EQ(ctx.Indice, 0u);
        EXPECT_EQ(ctx.Estado[0], 0u) << "the context is cleared";
    }
}

TEST(Utilitarios, Radix64)
{
    // This is not standard Base64: the cases show digits first, then capitals, then small letters,
    // so 9 is "9", 24 is "O", 35 is "Z" and 57 is "v". There is no "=" at the end either: n bytes
    // give just the characters needed, so "ab" gives three, the last group being 0010 filled to
    // 001000, which is 8.
    confere({
        // 01100001 01100010 01100011 -> 24 22 9 35
        {"three characters", [] { return CodificaRadix64(u"abc"_qs); }, u"OM9Z"_qs},
        {"one character", [] { return CodificaRadix64(u"a"_qs); }, u"OG"_qs},
        {"two characters", [] { return CodificaRadix64(u"ab"_qs); }, u"OM8"_qs},
        // E7 = 11100111 -> 57 'v', 11 -> 110000 = 48 'm'
        {"ç as one byte", [] { return CodificaRadix64(u"ç"_qs); }, u"vm"_qs},
        {"euro as 0x80", [] { return CodificaRadix64(u"€"_qs); }, u"W0"_qs},
        {"empty", [] { return CodificaRadix64(QString()); }, QString()},
    });
}

// Gives the cipher tests a settings file of their own, so they don't depend on the machine's
// configuration. SetUp only sets the path; the file doesn't exist until gravaParte writes it.
class Cifra : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The former value is kept so that TearDown can put it back: the variable belongs to the
        // whole process.
        m_anterior = qgetenv("KORVA_CONFIG");
        m_arquivo = m_dir.filePath(u"korva.ini"_qs);
        qputenv("KORVA_CONFIG", m_arquivo.toLocal8Bit());
    }
    void TearDown() override
    {
        // A null byte array means the variable was not set, which differs from set but empty; the
        // first case must remove it and not set an empty one.
        if (m_anterior.isNull())
            qunsetenv("KORVA_CONFIG");
        else
            qputenv("KORVA_CONFIG", m_anterior);
    }
    // Writes the key part and then sets the access rights. By default just the owner may read and
    // write, which the cipher demands; a test passes another mode to provoke the refusal.
    void gravaParte(const QString& parte, QFile::Permissions modo = QFile::ReadOwner | QFile::WriteOwner)
    {
        {
            // The inner block ends the QSettings object before the rights are changed, so that no
            // later write of the file can alter them.
            QSettings s(m_arquivo, QSettings::IniFormat);
            s.setValue(u"cipher/chave"_qs, parte);
            s.sync();
        }
        // A fatal check, because with the wrong rights the cipher would refuse the key. It leaves
        // gravaParte only; the calling test continues.
        ASSERT_TRUE(QFile::setPermissions(m_arquivo, modo));
    }

    QTemporaryDir m_dir;
    QString m_arquivo;
    QByteArray m_anterior;
};

// 47 characters; the installation's value is never in the code.
const QString ParteTeste = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu"_qs;

TEST_F(Cifra, CasosFixos)
{
    // The length matters: the key is the caller's "K" followed by this part, 48 characters in all,
    // and the round-trip test relies on its text being longer.
    ASSERT_EQ(ParteTeste.size(), 47);
    gravaParte(ParteTeste);
    // The output is hexadecimal: first the starting byte, then one byte per character. A character
    // is added to the previous output byte, modulo 255, and combined by XOR with the next key
    // character, so a change early in the text affects what follows.
    struct Caso {
        const char* descricao;
        int aleatorio;
        QString texto;
        QString cifrado;
    } casos[] = {
        // b=0x10; 'O'(79): (16+79)%255=0x5F ^ 'K'(0x4B) = 0x14; 'i'(105): (20+105)=0x7D ^ 'A'(0x41) = 0x3C
        {"two characters", 0x10, u"Oi"_qs, u"10143C"_qs},
        // b=0xFA; 'z'(122): (250+122)%255=117=0x75 ^ 0x4B = 0x3E; deciphering wraps: 117-250+255
        {"sum past 255", 0xFA, u"z"_qs, u"FA3E"_qs},
        {"nothing to cipher", 0x00, QString(), u"00"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The function passed last supplies the starting byte, normally random, so that the result
        // can be compared with a fixed text.
        EXPECT_EQ(CriptografaTexto(u"E"_qs, c.texto, u"K"_qs, [&] { return c.aleatorio; }), c.cifrado);
        // An empty text gives just the starting byte, two hexadecimal digits. Deciphering refuses
        // so short a text, so that case is not taken back.
        if (c.cifrado.size() >= 4) {
            // No starting byte is needed here: it is read from the front of the ciphered text.
            EXPECT_EQ(CriptografaTexto(u"D"_qs, c.cifrado, u"K"_qs), c.texto);
        }
    }
}

TEST_F(Cifra, IdaEVolta)
{
    gravaParte(ParteTeste);
    // Longer than the key (48 characters), so the key position cycles; Latin-1 letters come back.
    const QString texto = u"Senha com acentuação: çãõé, e mais texto para dar a volta na chave!"_qs;
    // The starting byte is tried at both ends of its range and in the middle, since the sum wraps
    // at 255 and not at 256.
    for (int b : {0, 1, 127, 254, 255}) {
        SCOPED_TRACE(b);
        const QString cifrado = CriptografaTexto(u"E"_qs, texto, u"K"_qs, [b] { return b; });
        // Two hexadecimal digits per character plus two for the starting byte; a column that
        // stores the result must be that wide.
        EXPECT_EQ(cifrado.size(), 2 * (texto.size() + 1));
        EXPECT_EQ(CriptografaTexto(u"D"_qs, cifrado, u"K"_qs), texto);
        EXPECT_NE(CriptografaTexto(u"D"_qs, cifrado, u"L"_qs), texto) << "another key";
    }
    // Without the function the starting byte is chosen by the call itself, so the output can't be
    // predicted and the round trip is what can be checked.
    const QString aleatorio = CriptografaTexto(u"E"_qs, texto, u"K"_qs);
    EXPECT_EQ(CriptografaTexto(u"D"_qs, aleatorio, u"K"_qs), texto);
}

TEST_F(Cifra, ModosEErros)
{
    gravaParte(ParteTeste);
    // The mode letter is case-sensitive: "e" is no mode, just like "X", and gives an empty text
    // without an error. Callers must not take that for a ciphered value.
    EXPECT_EQ(CriptografaTexto(u"e"_qs, u"abc"_qs, u"K"_qs), QString());
    EXPECT_EQ(CriptografaTexto(u"X"_qs, u"abc"_qs, u"K"_qs), QString());
    // In turn: a character that is not hexadecimal, a starting byte with nothing after it, an
    // empty text, and an odd number of digits. All are errors, unlike a wrong key, which gives
    // another text without complaint.
    for (const QString& ruim : {u"1G14"_qs, u"AB"_qs, QString(), u"10143"_qs}) {
        SCOPED_TRACE(ruim.toStdString());
        EXPECT_THROW(CriptografaTexto(u"D"_qs, ruim, u"K"_qs), EConvertError);
    }
}

// The key part is a secret: a settings file others may read is refused,
// naming the setting, and nothing is ciphered.
TEST_F(Cifra, ParteDaChaveDeArquivoLegivelPorOutros)
{
    // The key itself is valid and differs from the other tests just in the rights, so the refusal
    // can come from nothing else.
    gravaParte(ParteTeste, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        CriptografaTexto(u"E"_qs, u"abc"_qs, u"K"_qs, [] { return 1; });
        FAIL() << "ciphered with a key others may read";
    } catch (const std::runtime_error& e) {
        // The message must name the setting, so that whoever installs the program knows which
        // entry to correct. what() is read as UTF-8.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"cipher/chave"_qs)) << e.what();
    }
}

TEST_F(Cifra, ParteDaChaveAusente)
{
    try {
        // gravaParte was not called, so the path in KORVA_CONFIG leads to no file. The call must
        // fail rather than cipher with the caller's key alone, since such text could not be read
        // once the setting is there.
        CriptografaTexto(u"E"_qs, u"abc"_qs, u"K"_qs, [] { return 1; });
        FAIL() << "no error without the setting";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"cipher/chave"_qs)) << e.what();
    }
}

/*
 * Checks the billing engine against literal results: check digits, text and mask formatting, the
 * due-date factor, the bar code with its typed line, and the bars as a pattern and as an image.
 * Simple cases sit in tables of deferred calls that one helper runs under a trace of the case's
 * name, while refusals are compared by their full message text. Title tests start from the shared
 * example of bank 341 and then change a single field, so a failure points at that field. No test
 * here depends on a state left by another.
 */
#include "Comum.h"
#include "Titulos.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbCobranca.h"
#include "core/EConvertError.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace korva;
using korva::test::preencheExemplo341;

namespace {

// The call is deferred so that it runs inside the trace for its case. The helper below does not
// catch exceptions, so a case that is meant to throw belongs in an EXPECT_THROW and not in a
// table.
struct TextoCaso {
    const char* descricao;
    std::function<QString()> calcula;
    QString esperado;
};

void confere(const std::vector<TextoCaso>& casos)
{
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(c.calcula(), c.esperado);
    }
}

// Turns the outcome of a call into text, so a refusal can be compared like a value. The conversion
// handler stands first and wins even for an error that is also a std::runtime_error. Exceptions of
// other types pass through to the test.
QString falhaOuConversao(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EConvertError&) {
        return u"(conversion error)"_qs;
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return u"(no failure)"_qs;
}

using test::dia;

} // namespace

TEST(gbCobranca, DigitosVerificadores)
{
    // Weights run from the right. 341 sums 1*2 + 4*3 + 3*4 = 26, rest 4, and 11 - 4 gives 7. 104
    // sums 12, rest 1, and since 10 does not fit one digit the result is 0. With true as last
    // argument the bare rest comes back, which may have two digits: 5*2 = 10. The fixed-weight
    // method returns the last digit of the sum itself, not its complement to 10.
    confere({
        {"mod 10 of 3419", [] { return CalcularModulo10(u"3419"_qs); }, u"9"_qs},
        {"mod 10 of nothing", [] { return CalcularModulo10(QString()); }, u"0"_qs},
        // bank-code digits, weights 2..9
        {"001", [] { return CalcularModulo11Peso(u"001"_qs, 9, false); }, u"9"_qs},
        {"237", [] { return CalcularModulo11Peso(u"237"_qs, 9, false); }, u"2"_qs},
        {"341", [] { return CalcularModulo11Peso(u"341"_qs, 9, false); }, u"7"_qs},
        {"104", [] { return CalcularModulo11Peso(u"104"_qs, 9, false); }, u"0"_qs},
        {"033", [] { return CalcularModulo11Peso(u"033"_qs, 9, false); }, u"7"_qs},
        {"399", [] { return CalcularModulo11Peso(u"399"_qs, 9, false); }, u"9"_qs},
        {"021", [] { return CalcularModulo11Peso(u"021"_qs, 9, false); }, u"3"_qs},
        {"rest of two digits", [] { return CalcularModulo11Peso(u"5"_qs, 9, true); }, u"10"_qs},
        {"mod 11 is weight 9", [] { return CalcularModulo11(u"12345678"_qs); }, u"9"_qs},
        // 8*2+7*3+6*4+5*5+4*6+3*7+2*8+1*9 = 156, rest 2
        {"resto 12345678", [] { return CalcularModulo11Resto(u"12345678"_qs, 9, false); }, u"9"_qs},
        {"resto bare", [] { return CalcularModulo11Resto(u"12345678"_qs, 9, true); }, u"2"_qs},
        {"resto 0 gives 1", [] { return CalcularModulo11Resto(u"0"_qs, 9, false); }, u"1"_qs},
        {"resto 1 gives 0", [] { return CalcularModulo11Resto(u"6"_qs, 9, false); }, u"0"_qs},
        // weights 0 1 9 7 3 1 9 7 ...: 21 ones sum 100
        {"fixed weights, 21 ones", [] { return CalcularModulo10Pesos(u"111111111111111111111"_qs); }, u"0"_qs},
        {"fixed weights, 12", [] { return CalcularModulo10Pesos(u"12"_qs); }, u"2"_qs},
        {"fixed weights, 123", [] { return CalcularModulo10Pesos(u"123"_qs); }, u"9"_qs}, // 0 + 2 + 27
    });
    // 21 digits is the longest input the fixed weights accept; one more throws instead of starting
    // the weights again.
    EXPECT_THROW(CalcularModulo10Pesos(u"1111111111111111111111"_qs), std::out_of_range);
    // A letter or an inner blank is refused by each of the four methods, not skipped or counted as
    // zero.
    EXPECT_THROW(CalcularModulo10(u"34A9"_qs), EConvertError);
    EXPECT_THROW(CalcularModulo11Peso(u"1 1"_qs, 9, false), EConvertError);
    EXPECT_THROW(CalcularModulo11Resto(u"x"_qs, 9, false), EConvertError);
    EXPECT_THROW(CalcularModulo10Pesos(u"1a"_qs), EConvertError);
}

TEST(gbCobranca, Textos)
{
    // The third argument of FormatarTexto picks the side that is kept: false pads and cuts at the
    // left, true at the right. RemoverZerosEsquerda may return an empty text, as it does for a
    // single 0, and stops at the first character that is not a zero, so -05 stays whole. In the
    // masks, places without a digit become blanks while the literals stay: 11 digits in the 14
    // places of the wide mask leave three blanks before the first point.
    confere({
        {"accented, right, zeros", [] { return FormatarTexto(u"ação"_qs, 6, false, u'0'); }, u"00ACAO"_qs},
        {"long, right keeps the end", [] { return FormatarTexto(u"12345"_qs, 3, false, u'0'); }, u"345"_qs},
        {"long, left keeps the start", [] { return FormatarTexto(u"12345"_qs, 3, true, u'0'); }, u"123"_qs},
        {"# fill is a blank", [] { return FormatarTexto(u"1"_qs, 3, false, u'#'); }, u"  1"_qs},
        {"Ø is a blank", [] { return FormatarTexto(u"AØB"_qs, 3, true, u' '); }, u"A B"_qs},
        {"? is a blank", [] { return FormatarTexto(u"A?B"_qs, 3, true, u' '); }, u"A B"_qs},
        {"signs stay", [] { return FormatarTexto(u"a-b/c.d"_qs, 7, true, u' '); }, u"A-B/C.D"_qs},
        {"letter fill upper-cased", [] { return FormatarTexto(u"ab"_qs, 4, true, u'x'); }, u"ABXX"_qs},
        {"trimmed first", [] { return FormatarTexto(u"  7 "_qs, 3, false, u'0'); }, u"007"_qs},
        {"width 0", [] { return FormatarTexto(u"7"_qs, 0, false, u'0'); }, QString()},
        {"Ü Ñ Ç", [] { return FormatarTexto(u"üñç"_qs, 3, true, u' '); }, u"UNC"_qs},
        {"zeros 000123", [] { return RemoverZerosEsquerda(u"000123"_qs); }, u"123"_qs},
        {"zeros 0", [] { return RemoverZerosEsquerda(u"0"_qs); }, QString()},
        {"zeros -05", [] { return RemoverZerosEsquerda(u"-05"_qs); }, u"-05"_qs},
        {"zeros empty", [] { return RemoverZerosEsquerda(QString()); }, QString()},
        {"postal code", [] { return FormatarMascara(u"00000-000;0; "_qs, u"01310100"_qs); }, u"01310-100"_qs},
        {"short postal code", [] { return FormatarMascara(u"00000-000;0; "_qs, u"0131"_qs); }, u"0131 -   "_qs},
        {"CPF", [] { return FormatarMascara(u"!000\\.000\\.000\\-00;0; "_qs, u"12345678901"_qs); },
         u"123.456.789-01"_qs},
        {"CNPJ", [] { return FormatarMascara(u"!00\\.000\\.000\\/0000\\-00;0; "_qs, u"12345678000195"_qs); },
         u"12.345.678/0001-95"_qs},
        {"CPF in the wide mask fills from the right",
         [] { return FormatarMascara(u"!###\\.###\\.###\\.###\\-##;0; "_qs, u"12345678901"_qs); },
         u"   .123.456.789-01"_qs},
        {"CNPJ in the # mask", [] { return FormatarMascara(u"!##\\.###\\.###\\/####\\-##;0; "_qs, u"12345678000195"_qs); },
         u"12.345.678/0001-95"_qs},
    });
}

// Fields are written in blocks of eight where a block is plain letters, digits
// and blanks: every character up to U+02FF, and some with the top bit set, at
// every place of a long field comes out as it does alone.
TEST(gbCobranca, EveryCharacterAtEveryPlaceOfALongField)
{
    // Each character as a field of three writes it (too short for blocks).
    const auto so = [](QChar c) { return FormatarTexto(u'x' + QString(c) + u'x', 3, true, u' ').at(1); };
    // 0x8041 and 0x8061 have the low bytes of A and a, so a check that looked at part of the
    // character only would take them for letters.
    std::vector<char16_t> caracteres = {0x7FFF, 0x8000, 0x8041, 0x8061, 0xFF41, 0xFFFF};
    for (char16_t u = 1; u < 0x300; ++u)
        caracteres.push_back(u);
    for (const char16_t u : caracteres)
        for (int onde = 0; onde < 26; ++onde) {
            // The text has 26 characters, one for each value of onde, and mixes upper case, lower
            // case, digits and blanks so that it is long enough for whole blocks.
            QString texto = u"JoSe da conceicao 1234 RUA"_qs;
            texto[onde] = QChar(u);
            QString esperado;
            for (const QChar c : texto)
                esperado += so(c);
            // FormatarTexto trims first, so the A at each end keeps a blank at the first or last
            // place from being cut off; the width grows by the same two characters.
            ASSERT_EQ(FormatarTexto(u'A' + texto + u'A', int(texto.size()) + 2, true, u' '), u'A' + esperado + u'A')
                << "character " << int(u) << " at " << onde;
        }
}

TEST(gbCobranca, FatorDeVencimento)
{
    // The factor counts days from 07/10/1997 up to 9999 on 21/02/2025, then goes on at 1000. A
    // round from 1000 to 9999 lasts 9000 days, which puts the next return to 1000 on 14/10/2049.
    // 01/01/2026 is 313 days after 22/02/2025, hence 1313.
    struct Caso {
        QDateTime data;
        QString fator;
    } casos[] = {
        {dia(7, 10, 1997), u"0"_qs},     {dia(10, 3, 2024), u"9651"_qs},  {dia(21, 2, 2025), u"9999"_qs},
        {dia(22, 2, 2025), u"1000"_qs},  {dia(23, 2, 2025), u"1001"_qs},  {dia(1, 1, 2026), u"1313"_qs},
        {dia(13, 10, 2049), u"9999"_qs}, {dia(14, 10, 2049), u"1000"_qs},
        {QDateTime(QDate(2024, 3, 10), QTime(23, 59)), u"9651"_qs}, // the time of day does not count
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString().toStdString());
        EXPECT_EQ(CalcularFatorVencimento(c.data), c.fator);
    }
    EXPECT_EQ(falhaOuConversao([] { CalcularFatorVencimento(dia(6, 10, 1997)); }),
              u"A data de vencimento 06/10/1997 é anterior à data base do fator de vencimento (07/10/1997)"_qs);
    // A null date gets the same refusal as an early one. Its date prints as nothing, which leaves
    // the two blanks in a row in the message.
    EXPECT_EQ(falhaOuConversao([] { CalcularFatorVencimento(QDateTime()); }),
              u"A data de vencimento  é anterior à data base do fator de vencimento (07/10/1997)"_qs);
}

TEST(gbCobranca, ValorNoCodigoDeBarras)
{
    // The value is rounded to cents before the range is checked. So -0,0049 passes as 0,00, while
    // 99.999.999,9950 becomes 100.000.000,00 and is refused with the rounded value in the message.
    struct Caso {
        qint64 valor; // ten-thousandths
        QString campo; // positions 10-19, or the refusal
    } casos[] = {
        {0, u"0000000000"_qs},
        {99'999'999'9900, u"9999999999"_qs},
        {150'0049, u"0000015000"_qs},
        {150'0050, u"0000015001"_qs},
        {-49, u"0000000000"_qs}, // -0,0049 rounds to 0,00
        {100'000'000'0000, u"O valor 100.000.000,00 não cabe no código de barras (de 0,00 a 99.999.999,99)"_qs},
        {99'999'999'9950, u"O valor 100.000.000,00 não cabe no código de barras (de 0,00 a 99.999.999,99)"_qs},
        {-100, u"O valor -0,01 não cabe no código de barras (de 0,00 a 99.999.999,99)"_qs},
        {-1'234'5678, u"O valor -1.234,57 não cabe no código de barras (de 0,00 a 99.999.999,99)"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        TgbTitulo t;
        preencheExemplo341(t);
        t.ValorDocumento = c.valor;
        // A marker that differs from the empty default, so that the check after a refusal can tell
        // an untouched key from a cleared one.
        t.ChaveASBACE = u"antes"_qs;
        QString obtido;
        try {
            obtido = t.CodigoBarra()->Codigo.mid(9, 10);
        } catch (const std::runtime_error& e) {
            obtido = QString::fromUtf8(e.what());
            EXPECT_EQ(t.ChaveASBACE, u"antes"_qs) << "a refusal leaves the title unchanged";
        }
        EXPECT_EQ(obtido, c.campo);
    }
}

TEST(gbCobranca, ExemploDoBanco341)
{
    TgbTitulo t;
    preencheExemplo341(t);
    EXPECT_EQ(t.DigitoNossoNumero(), u"0"_qs);
    // After bank, currency, check digit, factor and value, the last 25 characters are wallet 109,
    // number 12345678 with its digit 0, agency 0057, account 12345, a digit 7 and three zeros.
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(codigo->Codigo, u"34191965100000150001091234567800057123457000"_qs);
    EXPECT_EQ(codigo->Codigo.mid(19), u"1091234567800057123457000"_qs);
    // The 43 other characters give 0 (rest 1), which the code writes as 1.
    EXPECT_EQ(CalcularModulo11Peso(codigo->Codigo.left(4) + codigo->Codigo.mid(5), 9, false), u"0"_qs);
    EXPECT_EQ(codigo->Codigo.mid(4, 1), u"1"_qs);
    // The first group is 3419 plus the first five characters of the free field, 10912, with mod 10
    // digit 3. The next two groups take ten characters each, with digits 6 and 1. The general
    // digit 1 follows, then factor 9651 and the value.
    EXPECT_EQ(codigo->LinhaDigitavel(), u"34191.09123 34567.800056 71234.570001 1 96510000015000"_qs);
    EXPECT_EQ(codigo->LinhaDigitavel().size(), 54);
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());

    t.NossoNumero = u"1234567A"_qs;
    EXPECT_THROW(t.DigitoNossoNumero(), EConvertError);
    EXPECT_THROW(t.CodigoBarra(), EConvertError);
}

TEST(gbCobranca, LinhaComLetra)
{
    TgbCobCodBar c;
    c.Codigo = u"34191965100000150001091234567800057123457000"_qs;
    c.Codigo[10] = u'X'; // in the value: no group gets a digit over it
    EXPECT_EQ(c.LinhaDigitavel(), u"34191.09123 34567.800056 71234.570001 1 96510X00015000"_qs);
    c.Codigo[10] = u'0';
    // Index 30 falls in the second group of the line, which needs a mod 10 digit, so the letter
    // cannot be carried over as it was in the value.
    c.Codigo[30] = u'X';
    EXPECT_THROW(c.LinhaDigitavel(), EConvertError);
}

TEST(gbCobranca, PadraoEImagemDasBarras)
{
    struct Caso {
        QString codigo, padrao;
    } casos[] = {
        // 1 = 10001 bars, 2 = 01001 spaces, interleaved
        {u"12"_qs, u"0000"_qs + u"1001000011"_qs + u"100"_qs},
        // an odd length gets a leading 0 (00110) before 1 (10001)
        {u"1"_qs, u"0000"_qs + u"0100101001"_qs + u"100"_qs},
        {u"1A"_qs, u"Erro"_qs},
    };
    // In the pattern 0 is narrow and 1 is wide, with bars and spaces taking turns. A letter gives
    // the text Erro here, not an exception.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        TgbCobCodBar cb;
        cb.Codigo = c.codigo;
        EXPECT_EQ(cb.GetPadraoBarras(), c.padrao);
    }

    TgbTitulo t;
    preencheExemplo341(t);
    // A wide element takes 3 pixels and a narrow one 1. Each of the 22 digit pairs has 4 wide and
    // 6 narrow elements, 18 pixels, so the width is 4 for the start + 396 + 5 for the stop = 405.
    const QImage imagem = t.CodigoBarra()->Imagem();
    EXPECT_EQ(imagem.width(), 405);
    EXPECT_EQ(imagem.height(), 50);
    // Start: narrow bar, narrow space, narrow bar, narrow space; stop: wide bar, narrow space, narrow bar.
    const struct {
        int x;
        bool preto;
    } colunas[] = {{0, true}, {1, false}, {2, true}, {3, false}, {400, true}, {401, true}, {402, true},
                   {403, false}, {404, true}};
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.x);
        for (int y : {0, 49})
            EXPECT_EQ(imagem.pixel(c.x, y) == qRgb(0, 0, 0), c.preto);
    }

    // A code with a letter yields a null image, so a caller has to test for it before drawing.
    TgbCobCodBar comLetra;
    comLetra.Codigo = u"3419196510000015000109123456780005712345700A"_qs;
    EXPECT_TRUE(comLetra.Imagem().isNull());
}

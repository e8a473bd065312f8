/*
 * Checks the text, number and condition helpers, mostly with tables that pair an input with its
 * expected result. The helpers share no state, so the tests can run in any order. The rows record
 * edge cases that callers may rely on.
 */
#include "core/EConvertError.h"
#include "core/U_KORVA_Texto.h"

#include <gtest/gtest.h>

using namespace korva;

TEST(U_KORVA_Texto, SubstituiTexto)
{
    // Replaced text is not scanned again: in "ab", b becomes bb once and gives "abb". Case
    // matters, and an empty search text changes nothing.
    struct Caso {
        QString texto, antigo, novo, esperado;
    } casos[] = {
        {u"aaa"_qs, u"aa"_qs, u"b"_qs, u"ba"_qs}, // no overlap, left to right
        {u"Abc abc"_qs, u"abc"_qs, u"x"_qs, u"Abc x"_qs},
        {u"abc"_qs, QString(), u"x"_qs, u"abc"_qs},
        {u"a.b.c"_qs, u"."_qs, QString(), u"abc"_qs},
        {u"ab"_qs, u"b"_qs, u"bb"_qs, u"abb"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.texto + u'|' + c.antigo).toStdString());
        EXPECT_EQ(SubstituiTexto(c.texto, c.antigo, c.novo), c.esperado);
    }
}

TEST(U_KORVA_Texto, UmaLinhaESeparaTexto)
{
    // Lines are trimmed and joined by one space, so the empty middle line of the second row leaves
    // two spaces.
    struct Linha {
        QString texto, esperado;
    } linhas[] = {
        {u" a \r\n\tb \n c\r\n"_qs, u"a b c"_qs},
        {u"a\r\rb"_qs, u"a  b"_qs}, // an empty line keeps its place
        {u"\x01x\x02"_qs, u"x"_qs},
        {QString(), QString()},
    };
    for (const auto& c : linhas) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(UmaLinha(c.texto), c.esperado);
    }

    // Each character of the separator splits on its own. Line breaks are removed first, so
    // "a\r\nb;c" gives "ab" and "c". A trailing separator yields an empty last item, but an empty
    // text yields an empty list.
    struct Separa {
        QString texto, separador;
        QStringList esperado;
    } separa[] = {
        {u"a;b,,c"_qs, u";,"_qs, {u"a"_qs, u"b"_qs, QString(), u"c"_qs}},
        {u"a\r\nb;c"_qs, u";"_qs, {u"ab"_qs, u"c"_qs}},
        {u"a;"_qs, u";"_qs, {u"a"_qs, QString()}},
        {u"abc"_qs, QString(), {u"abc"_qs}},
        {QString(), u";"_qs, {}},
        {u"\r\n"_qs, u";"_qs, {}},
    };
    for (const auto& c : separa) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(SeparaTexto(c.texto, c.separador), c.esperado);
    }
}

TEST(U_KORVA_Texto, LimpezaDeTexto)
{
    EXPECT_EQ(LimpaLeituraCheque(u"<123>:45?!Çç6 a"_qs), u"123456 a"_qs);
    // Each forbidden character becomes one hyphen, so the name keeps its length.
    EXPECT_EQ(NomeArquivoValido(u"a\"b*c/d:e<f>g?h\\i|j.pdf"_qs), u"a-b-c-d-e-f-g-h-i-j.pdf"_qs);
}

TEST(U_KORVA_Texto, FormataCNPJeCPF)
{
    struct Caso {
        bool cnpj;
        QString entrada, esperado;
    } casos[] = {
        {true, u"12345678000195"_qs, u"12.345.678/0001-95"_qs},
        {true, u"12.345.678/0001-95"_qs, u"12.345.678/0001-95"_qs},
        {true, u"191"_qs, u"00.000.000/0001-91"_qs},
        {false, u"12345678909"_qs, u"123.456.789-09"_qs},
        {false, u"1"_qs, u"000.000.000-01"_qs},
        {false, u"00012345678909"_qs, u"123.456.789-09"_qs}, // leading zeros are no digits of the number
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        // The formatter changes its argument, so it gets a copy. Short input is padded with zeros:
        // 191 becomes 14 digits before the punctuation goes in.
        QString argumento = c.entrada;
        EXPECT_EQ(c.cnpj ? FormataCNPJ(argumento) : FormataCPF(argumento), c.esperado);
        EXPECT_EQ(argumento, c.esperado) << "written back";
    }
    QString semDigitos = u"abc"_qs;
    EXPECT_THROW(FormataCNPJ(semDigitos), EConvertError);
    EXPECT_THROW(FormataCPF(semDigitos), EConvertError);
    // A failed call must leave the argument as it was.
    EXPECT_EQ(semDigitos, u"abc"_qs);
}

TEST(U_KORVA_Texto, ArredondaInteiro)
{
    // The results match adding 0.5 and dropping the fraction: 2.5 gives 3, while -2.7 becomes -2.2
    // and then -2.
    struct Caso {
        double valor;
        qint64 esperado;
    } casos[] = {
        {2.5, 3}, {2.4999, 2}, {-2.5, -2}, {-2.7, -2}, {0.5, 1}, {0, 0}, {7, 7}, {1234.50001, 1235},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ArredondaInteiro(c.valor), c.esperado);
    }
}

TEST(U_KORVA_Texto, NomeMes)
{
    EXPECT_EQ(NomeMes(2), u"Fevereiro"_qs);
    EXPECT_EQ(NomeMes(3), u"Março"_qs);
    // A month outside the range gives an empty name and no exception.
    EXPECT_EQ(NomeMes(0), QString());
}

TEST(U_KORVA_Texto, IIf)
{
    struct Caso {
        const char* descricao;
        QVariant condicao;
        QVariant esperado;
    } casos[] = {
        {"true", true, u"S"_qs}, {"false", false, u"N"_qs}, {"1", 1, u"S"_qs},       {"0", 0, u"N"_qs},
        {"0.5", 0.5, u"S"_qs},   {"True text", u"True"_qs, u"S"_qs}, {"false text", u"false"_qs, u"N"_qs},
        {"number text", u"2"_qs, u"S"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Any non-zero number counts as true, so 0.5 must not be cut to an integer first.
        EXPECT_EQ(IIf(c.condicao, u"S"_qs, u"N"_qs), c.esperado);
    }
    // A null condition, or text that is neither a boolean nor a number, throws and does not count
    // as false.
    EXPECT_THROW(IIf(QVariant(), 1, 2), std::runtime_error);
    EXPECT_THROW(IIf(u"talvez"_qs, 1, 2), std::runtime_error);
}

/*
 * Checks how payment codes are built, split, converted and refused: boleto bar codes with their
 * typed lines, collection codes with their four blocks, Pix keys and cheque lines. Most tests run
 * a table of cases through free functions that answer with a message, where an empty text means
 * accepted. Boleto codes come from titles filled by the shared helpers, and collection codes from
 * a builder in this file. No database is used, and the titles drawn by chance come from a fixed
 * seed.
 */
#include "Titulos.h"

#include "banking/CodigosPagamento.h"
#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbBancos.h"
#include "core/Utilitarios.h"

#include <gtest/gtest.h>

#include <random>

using namespace korva;

namespace {

// Drops the separators of a printed line, so that an index below counts digits and not dots or
// spaces.
QString soDigitos(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// Adds k to the digit at i and keeps the last figure: 7 with k = 5 gives 12, so 2. With k from 1
// to 9 the result is each of the nine other digits once and never the same one. The character at i
// must be a digit, as digitValue() gives -1 for anything else. The change is made on a copy.
QString outroDigito(const QString& s, int i, int k) { return QString(s).replace(i, 1, QChar(u'0' + (s.at(i).digitValue() + k) % 10)); }

// For titles of every engine bank: the line goes back to its code, every
// changed digit of the three fields is caught by the line's check and a
// changed general digit by the code's check after conversion.
TEST(CodigosBoleto, LineBackToCodeAndEveryChangedDigitRefused)
{
    test::RelogioFixo relogio(QDate(2024, 6, 1));
    // The standard fixes the sequence of mt19937 for a given seed, and the draws below use % and
    // not a library distribution, so a failure can be repeated.
    std::mt19937 sorteio(20240601);
    for (const QString& banco : CodigosBancos()) {
        SCOPED_TRACE(banco.toStdString());
        TgbTitulo t;
        test::preencheBase(t, banco);
        // From 10000000 to 99999999: eight digits with no leading zero.
        t.NossoNumero = QString::number(10'000'000 + sorteio() % 90'000'000);
        t.ValorDocumento = qint64(1 + sorteio() % 9'999'999) * 100;
        // Due dates run from 1 January 2024 to 30 November 2025 (699 days on). The range crosses
        // 22 February 2025, where the four-digit due factor of boletos goes from 9999 back to
        // 1000.
        t.DataVencimento = QDateTime(QDate(2024, 1, 1).addDays(sorteio() % 700), QTime(0, 0));
        const QString codigo = t.CodigoBarra()->Codigo;
        const QString linha = soDigitos(t.CodigoBarra()->LinhaDigitavel());
        // The sizes are asserted because the loops below index up to digit 32. A failed ASSERT
        // leaves the whole test, so the banks after this one are not tried.
        ASSERT_EQ(codigo.size(), 44);
        ASSERT_EQ(linha.size(), 47);
        EXPECT_EQ(LinhaDigitavelParaCodBarras(linha), codigo);
        EXPECT_TRUE(ValidaLinhaDigitavel(linha));
        EXPECT_TRUE(ValidaCodigoBarras(codigo));
        // The fields have 10, 11 and 11 digits with their own check digits, which makes indexes 0
        // to 31 and 32 * 9 = 288 changed lines for a bank.
        for (int i = 0; i < 32; ++i)
            for (int k = 1; k < 10; ++k)
                EXPECT_FALSE(ValidaLinhaDigitavel(outroDigito(linha, i, k))) << "position " << i + 1;
        for (int k = 1; k < 10; ++k) {
            // Index 32 is the general digit, which no field digit covers. A caller therefore needs
            // both checks: the line's own, then the code's on the converted line.
            const QString trocada = outroDigito(linha, 32, k);
            EXPECT_TRUE(ValidaLinhaDigitavel(trocada));
            EXPECT_FALSE(ValidaCodigoBarras(LinhaDigitavelParaCodBarras(trocada)));
        }
    }
}

// The built check refuses any code but one of 44 digits: a shortened code is
// never valid, even when its missing digits would make the sum agree.
TEST(CodigosBoleto, AShortenedCodeIsNeverValid)
{
    TgbTitulo t;
    test::preencheExemplo341(t);
    const QString codigo = t.CodigoBarra()->Codigo;
    // Proves the full code good first, so that the refusal of its first 43 digits comes from the
    // missing one.
    ASSERT_TRUE(ValidaCodigoBarras(codigo));
    EXPECT_FALSE(ValidaCodigoBarras(codigo.left(43)));
    EXPECT_FALSE(ValidaLinhaDigitavel(u"3419"_qs));
}

// The rest of the modulo-11 sum, weights 2 to 9 from the right.
int resto11(const QString& s)
{
    // Written apart from the module's DigitoModulo, to have a second reckoning of the sum. For
    // "818": 8*2 + 1*3 + 8*4 = 51, and 51 % 11 = 7. After weight 9 the weights start again at 2.
    // The text must hold digits only and leave the general digit out.
    int soma = 0, peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        soma += s.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma % 11;
}

// A collection code: "8", segment, value identifier, its general digit, the
// value in cents (11) and 29 characters of free field.
QString arrecadacao(QChar segmento, QChar identificador, const QString& valor, const QString& livre)
{
    // All but the general digit: 3 + 11 + 29 = 43 characters. The digit is reckoned over these and
    // then put in at index 3, which makes 44.
    const QString sem = u"8"_qs + segmento + identificador + valor + livre;
    // The value identifier picks the modulus: 6 and 7 take 10, the others used here, 8 and 9, take
    // 11.
    const int modulo = identificador == u'6' || identificador == u'7' ? 10 : 11;
    return sem.left(3) + QString::number(DigitoModulo(sem, modulo)) + sem.mid(3);
}

// Takes each code through the whole round: split into value, date and blocks, each block checked
// alone, the blocks joined back, and last the same code with its general digit changed.
TEST(CodigosArrecadacao, SplitByValueIdentifier)
{
    // A date in the free field counts as due date from this day on, so 20240229 in the fifth case,
    // one day earlier, gives none.
    const QDateTime emissao(QDate(2024, 3, 1), QTime(0, 0));
    struct Caso {
        const char* descricao;
        QString codigo;
        int modulo;
        QDate vencimento; // null: none
    };
    // Positions count from 1. The free field starts at 16, so four characters before the date put
    // it at 20, and the eight of the segment 6 case put it at 24. Twenty-nine nines hold no date,
    // since there is no month 99.
    const Caso casos[] = {
        {"identifier 6, modulus 10, segment 1 date at 20",
         arrecadacao(u'1', u'6', u"00000012345"_qs, u"0000"_qs + u"20240315"_qs + u"00000000000000000"_qs), 10,
         QDate(2024, 3, 15)},
        {"identifier 7, modulus 10",
         arrecadacao(u'1', u'7', u"00000012345"_qs, u"0000"_qs + u"20240316"_qs + u"00000000000000000"_qs), 10,
         QDate(2024, 3, 16)},
        {"identifier 8, modulus 11",
         arrecadacao(u'1', u'8', u"00000012345"_qs, u"0000"_qs + u"20240317"_qs + u"00000000000000001"_qs), 11,
         QDate(2024, 3, 17)},
        {"identifier 9, modulus 11, segment 6 date at 24",
         arrecadacao(u'6', u'9', u"00000012345"_qs, u"99999999"_qs + u"20240318"_qs + u"0000000000000"_qs), 11,
         QDate(2024, 3, 18)},
        {"a date before the issue is none",
         arrecadacao(u'1', u'6', u"00000012345"_qs, u"0000"_qs + u"20240229"_qs + u"00000000000000000"_qs), 10, QDate()},
        {"no date at all", arrecadacao(u'1', u'6', u"00000012345"_qs, QString(29, u'9')), 10, QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The blocks are cut as 4 * 11 characters, so a code of another length would make the
        // checks below meaningless.
        ASSERT_EQ(c.codigo.size(), 44);
        EXPECT_EQ(ModuloArrecadacao(c.codigo), c.modulo);
        TCodBarFEBRABAN d;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(c.codigo, d, emissao), QString());
        EXPECT_EQ(d.codigoBarra, c.codigo);
        // The value field is in cents: 00000012345 is 123.45.
        EXPECT_DOUBLE_EQ(d.Valor, 123.45);
        // Where no date is expected both sides are null dates, which compare equal.
        EXPECT_EQ(d.DataVencimento.date(), c.vencimento);
        EXPECT_EQ(VencimentoNoCodBarras(c.codigo, emissao), c.vencimento.isValid());
        const QString blocos[] = {d.linhaDigitavelBloco1, d.linhaDigitavelBloco2, d.linhaDigitavelBloco3,
                                  d.linhaDigitavelBloco4};
        // A block is 11 characters of the code and a digit of its own, reckoned with the same
        // modulus as the general digit. Block 2 (i = 1) holds the code's indexes 11 to 21.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(blocos[i].left(11), c.codigo.mid(11 * i, 11));
            EXPECT_EQ(blocos[i].mid(11), QString::number(DigitoModulo(c.codigo.mid(11 * i, 11), c.modulo)));
            EXPECT_EQ(ConfereBlocoArrecadacao(blocos[i], blocos[0]), QString());
        }
        // Joining leaves out the twelfth character of each block, which gives the 44 back.
        EXPECT_EQ(CodBarrasDosBlocos(blocos[0], blocos[1], blocos[2], blocos[3]), c.codigo);
        // A fresh struct, so that an empty codigoBarra shows that the refused code was not filled
        // in, with nothing left over from d.
        TCodBarFEBRABAN e;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(outroDigito(c.codigo, 3, 1), e, emissao),
                  u"Atenção! Dígito Verificador não confere!"_qs);
        EXPECT_TRUE(e.codigoBarra.isEmpty());
    }
}

// The digit is 11 less the rest. Rest 10 gives 1, while rests 0 and 1 would give 11 and 10, which
// do not fit one digit and become 0.
TEST(CodigosArrecadacao, RemaindersOfModulus11)
{
    // Rest 0 and 1 give the digit 0, rest 10 the digit 1.
    for (const auto& [resto, digito] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{10, 1}}) {
        SCOPED_TRACE(resto);
        QString codigo;
        // Looks for a free field that leaves the wanted rest. With n = 0 the sum is 152, rest 9,
        // and each unit of n adds 2 at the last place: n = 1 gives rest 0, n = 6 rest 10 and n = 7
        // rest 1.
        for (int n = 0; n < 1000 && codigo.isEmpty(); ++n) {
            const QString livre = QString::number(n).rightJustified(29, u'0');
            // Identifier 8 selects modulus 11. The digit put in below comes from the table above
            // and not from DigitoModulo, so the rule is tested against fixed answers.
            const QString sem = u"818"_qs + u"00000012345"_qs + livre;
            if (resto11(sem) == resto)
                codigo = sem.left(3) + QString::number(digito) + sem.mid(3);
        }
        ASSERT_FALSE(codigo.isEmpty());
        TCodBarFEBRABAN d;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(codigo, d, {}), QString());
    }
}

TEST(CodigosArrecadacao, LengthsAndBlocks)
{
    const QString bom = arrecadacao(u'1', u'8', u"00000012345"_qs, QString(29, u'3'));
    TCodBarFEBRABAN d;
    EXPECT_EQ(DecompoeCodBarFEBRABAN(bom + u"1"_qs, d, {}), u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"_qs);
    // 43 characters go on to the check digit.
    EXPECT_EQ(DecompoeCodBarFEBRABAN(bom.left(43), d, {}), u"Atenção! Dígito Verificador não confere!"_qs);
    // Split last and asserted, because the blocks left in d feed all the cases below.
    ASSERT_EQ(DecompoeCodBarFEBRABAN(bom, d, {}), QString());

    QString b3 = d.linhaDigitavelBloco3;
    // Index 11 is the block's own check digit, so the 11 characters of the code stay right and
    // only the digit is wrong.
    b3 = outroDigito(b3, 11, 1);
    struct Caso {
        const char* descricao;
        QString bloco;
        QString bloco1;
        QString mensagem;
    };
    // The second text is block 1 as already filled in. It is needed even to check another block,
    // but an empty block is accepted without it.
    const Caso casos[] = {
        {"block 1", d.linhaDigitavelBloco1, d.linhaDigitavelBloco1, {}},
        {"block 2", d.linhaDigitavelBloco2, d.linhaDigitavelBloco1, {}},
        {"block 3 with a wrong digit", b3, d.linhaDigitavelBloco1, u"Atenção! Dígito Verificardo não confere!"_qs},
        {"block 4", d.linhaDigitavelBloco4, d.linhaDigitavelBloco1, {}},
        {"an empty block does nothing", {}, {}, {}},
        {"11 characters", d.linhaDigitavelBloco2.left(11), d.linhaDigitavelBloco1,
         u"Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."_qs},
        {"block 2 before block 1", d.linhaDigitavelBloco2, {},
         u"Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(ConfereBlocoArrecadacao(c.bloco, c.bloco1), c.mensagem);
    }
    // One block a character short gives an empty text and not a code of 43 digits.
    EXPECT_EQ(CodBarrasDosBlocos(d.linhaDigitavelBloco1, d.linhaDigitavelBloco2, d.linhaDigitavelBloco3,
                                 d.linhaDigitavelBloco4.left(11)),
              QString());
}

// A row is start (from 1), length, column and order. Pieces of one column are joined by order and
// not by place in the code: in the first case "341" (order 1) comes before "XY" (order 2).
TEST(SetarCodBarraBoleto, SplitByLayoutRows)
{
    // Columns in this set are read as cents: 0000012345 becomes 123.45. The others keep their
    // text.
    const QSet<QString> numericas = {u"VALOR_DOCUMENTO"_qs, u"FATOR"_qs};
    const QString codigo = u"34191790010104351004791020150008291070026000"_qs;
    struct Caso {
        const char* descricao;
        QString texto;
        std::vector<CampoCodBarra> campos;
        QString mensagem;
        QVariantMap esperado;
    };
    // The record before each split. A refused code must leave it exactly so, even where an earlier
    // row, such as BANCO in the 'AB' case, could have been written.
    const QVariantMap antes = {{u"BANCO"_qs, u"antigo"_qs}, {u"VALOR_DOCUMENTO"_qs, 1.0}};
    // The end of a row is start + length - 1: the row at 20 with 5 characters ends at 24, beyond a
    // code of 20.
    const std::vector<Caso> casos = {
        {"pieces of one column joined in their order, the value in cents", u"341XY0000012345"_qs,
         {{4, 2, u"BANCO"_qs, 2}, {1, 3, u"BANCO"_qs, 1}, {6, 10, u"VALOR_DOCUMENTO"_qs, 3}},
         {},
         {{u"BANCO"_qs, u"341XY"_qs}, {u"VALOR_DOCUMENTO"_qs, 123.45}}},
        // 1,23 (00123 in cents) written as "1,23", then "45" appended.
        {"a number column appends to its value written as 0.##", u"0012345000"_qs,
         {{1, 5, u"VALOR_DOCUMENTO"_qs, 1}, {6, 2, u"VALOR_DOCUMENTO"_qs, 2}},
         {},
         {{u"BANCO"_qs, u"antigo"_qs}, {u"VALOR_DOCUMENTO"_qs, 1.2345}}},
        {"a code shorter than the rows", codigo.left(20), {{1, 3, u"BANCO"_qs, 1}, {20, 5, u"FATOR"_qs, 2}},
         u"Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
         u"Existem campos parametrizados que vão até a posição 24 e o código de barras informado possui apenas 20 "
         u"posições."_qs,
         antes},
        {"a value piece that is no number changes nothing", u"341AB"_qs,
         {{1, 3, u"BANCO"_qs, 1}, {4, 2, u"VALOR_DOCUMENTO"_qs, 2}}, u"'AB' não é um valor numérico válido."_qs,
         antes},
        {"a lone \"!\" is never split", u"!"_qs, {{1, 1, u"BANCO"_qs, 1}}, {}, antes},
        {"no rows, nothing split", codigo, {}, {}, antes},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        QVariantMap registro = antes;
        EXPECT_EQ(SetarCodBarraBoleto(c.texto, c.campos, numericas, registro), c.mensagem);
        // keys() of a QVariantMap is sorted, so this finds a column added or lost whatever the
        // order of writing.
        EXPECT_EQ(registro.keys(), c.esperado.keys());
        for (auto it = c.esperado.constBegin(); it != c.esperado.constEnd(); ++it)
            if (numericas.contains(it.key()))
                EXPECT_NEAR(registro.value(it.key()).toDouble(), it.value().toDouble(), 1e-9) << it.key().toStdString();
            else
                EXPECT_EQ(registro.value(it.key()).toString(), it.value().toString());
    }
}

TEST(ChavePix, TypesFilterAndLeaving)
{
    // An index outside the list, such as -1, takes the length 36.
    const std::pair<int, int> tamanhos[] = {{0, 14}, {1, 77}, {2, 14}, {3, 36}, {4, 36}, {-1, 36}};
    for (const auto& [indice, tamanho] : tamanhos)
        EXPECT_EQ(TamanhoChavePix(indice), tamanho) << indice;
    EXPECT_EQ(QString::fromUtf16(TiposChavePix[2].Codigo), u"03"_qs);

    // Keys go in one at a time, as when typing. For a phone (index 0) the first digit brings "+55"
    // with it: "5" gives "+555", then "1" gives "+5551".
    QString chave;
    for (const QChar c : u"51"_qs)
        chave = TeclaChavePix(0, chave, c);
    EXPECT_EQ(chave, u"+5551"_qs);
    // The letter is dropped, yet the prefix is still added to what was there.
    EXPECT_EQ(TeclaChavePix(0, u"5"_qs, u'a'), u"+555"_qs);
    EXPECT_EQ(TeclaChavePix(2, u"123"_qs, u'.'), u"123"_qs);
    EXPECT_EQ(TeclaChavePix(2, u"123"_qs, u'\b'), u"12"_qs);
    EXPECT_EQ(TeclaChavePix(1, u"a@b"_qs, u'.'), u"a@b."_qs);

    struct Caso {
        int indice;
        QString chave;
        QString mensagem;
        QString gravada;
    };
    const QString cpf = u"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."_qs;
    // Blanks at the ends are not counted for the 11 or 14 digits but stay in the key. An accepted
    // e-mail or random key is put in capitals, a refused one stays as typed, and a blank or null
    // key passes untouched.
    const Caso casos[] = {
        {2, u"123456789012"_qs, cpf, u"123456789012"_qs},
        {2, u"12345678909"_qs, {}, u"12345678909"_qs},
        {2, u" 12345678000195 "_qs, {}, u" 12345678000195 "_qs},
        {1, u"compras@korva.com.br"_qs, {}, u"COMPRAS@KORVA.COM.BR"_qs},
        {1, u"korva.com.br"_qs, u"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."_qs,
         u"korva.com.br"_qs},
        {3, u"3f2a9c1e-aaaa-bbbb-cccc-0123456789ab"_qs, {}, u"3F2A9C1E-AAAA-BBBB-CCCC-0123456789AB"_qs},
        {1, u"   "_qs, {}, u"   "_qs},
        {2, QString(), {}, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave.toStdString());
        // SaidaChavePix changes the key it is given, so it works on a copy of the case.
        QString k = c.chave;
        EXPECT_EQ(SaidaChavePix(c.indice, k), c.mensagem);
        EXPECT_EQ(k, c.gravada);
    }
}

TEST(LeituraCheque, Cmc7Cut)
{
    // The frame is the line between the control characters STX (2) and ETX (3).
    const QString quadro = u"\x02<23700570<0012345678>900000123456:\x03"_qs;
    struct Caso {
        const char* descricao;
        QString texto;
        LeituraCheque esperado;
        QString recusa;
    };
    // The 30 digits left without separators are cut by position: bank 1 to 3, branch 4 to 7, and
    // the two six-digit numbers at 12 to 17 and 24 to 29. This is why 29 digits still give all
    // four fields, although the length is refused.
    const LeituraCheque cheque{u"237"_qs, u"0057"_qs, u"234567"_qs, u"012345"_qs,
                               u"237005700012345678900000123456"_qs};
    const Caso casos[] = {
        {"the reader's frame", ConteudoQuadroCheque(quadro), cheque, {}},
        {"the typed line with its separators", u"<23700570<0012345678>900000123456:"_qs, cheque, {}},
        {"29 digits", u"23700570001234567890000012345"_qs,
         {u"237"_qs, u"0057"_qs, u"234567"_qs, u"012345"_qs, u"23700570001234567890000012345"_qs},
         u"Quantidade de caracteres inválida para o código de barras !"_qs},
        {"a short line gives short fields", u"2370057"_qs, {u"237"_qs, u"0057"_qs, {}, {}, u"2370057"_qs},
         u"Quantidade de caracteres inválida para o código de barras !"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const LeituraCheque l = CortaLeituraCheque(c.texto);
        EXPECT_EQ(l.CodigoBanco, c.esperado.CodigoBanco);
        EXPECT_EQ(l.CodigoAgencia, c.esperado.CodigoAgencia);
        EXPECT_EQ(l.NumeroCheque, c.esperado.NumeroCheque);
        EXPECT_EQ(l.NumeroConta, c.esperado.NumeroConta);
        EXPECT_EQ(l.CodigoBarra, c.esperado.CodigoBarra);
        // The length is checked only when the flag is set; without it the same short codes pass.
        EXPECT_EQ(ConfereCodigoBarraCheque(l.CodigoBarra, true), c.recusa);
        EXPECT_EQ(ConfereCodigoBarraCheque(l.CodigoBarra, false), QString());
    }
    // An empty code is accepted even with the check on.
    EXPECT_EQ(ConfereCodigoBarraCheque(QString(), true), QString());
}

} // namespace

/*
 * Checks how bank return files in the CNAB 400 and CNAB 240 layouts are read, and the text listing
 * made from the titles. Builder functions lay out fixed-width lines, grava writes them to a
 * temporary file, and TgbCobranca::LerRetorno turns that file into Titulos plus the file number,
 * date and layout. The builders' default values and the expected values go together, so changing
 * an amount, a date or an account in a builder moves the expectations of several tests. Refusals
 * are compared by their full message, and the title list must be empty afterwards. ReaderChecks
 * hands lines straight to the bank readers and Relatorio fills a title by hand, so neither writes
 * a file.
 */
#include "Comum.h"
#include "banking/engine/TgbCobranca.h"
#include "banking/engine/gbCobranca.h"
#include "banking/engine/gbRemessaRetorno.h"
#include "db/Format.h"
#include "support/Golden.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace korva;

namespace {

// A line of a return file laid out from the bank's reading positions (from 1).
QString linha(int tamanho, const std::vector<std::pair<int, QString>>& campos)
{
    // Columns that no entry covers stay blank, not zero. An entry {77, "341"} lands at indexes 76
    // to 78 and takes out as many characters as it puts in, so the length holds as long as the
    // text ends inside the line; a text running past the end would lengthen it. Where entries
    // overlap, the later one wins.
    QString l(tamanho, u' ');
    for (const auto& [de, texto] : campos)
        l.replace(de - 1, texto.size(), texto);
    return l;
}

using test::falhaDe;

// GoogleTest builds a new fixture object for each test, so every test of this group writes into a
// folder of its own.
class Retorno : public ::testing::Test {
protected:
    // Returns the full path, ready for NomeArquivo. Writing under the same name again replaces the
    // earlier file, which is what the loops over cases rely on when they keep the default name.
    QString grava(const QStringList& linhas, const QString& nome = u"retorno.ret"_qs)
    {
        const QString arquivo = dir.filePath(nome);
        // Opened without the Text flag, so the CR LF added to each line reaches the disk unchanged
        // on every platform.
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // A single-byte code page keeps one character to one byte, so bank positions stay true
        // even after an accented letter; in UTF-8 such a letter would push the following fields to
        // the right.
        for (const auto& l : linhas)
            f.write(db::toWindows1252(l) + "\r\n");
        // The file closes when f goes out of scope here, so its buffered lines are on disk before
        // the caller lets the reader open the path.
        return arquivo;
    }
    // Removes the folder and the files in it when the fixture is destroyed, so a path from grava
    // must not be used after the test ends.
    QTemporaryDir dir;
};

// CNAB 400 header shared by the bank 341 and bank 104 tests. The number 00042 stands at both 109
// and 390, and both banks' tests expect NumeroArquivo 42 from this one line. The date is ddmmyy
// with a two-digit year: 150324 is 15 March 2024.
QString header400(const char* banco, const char* data = "150324")
{
    return linha(400, {{1, u"02RETORNO01COBRANCA"_qs},
                       {47, u"FRIGORIFICO KORVA LTDA"_qs},
                       {77, QString::fromLatin1(banco)},
                       {95, QString::fromLatin1(data)},
                       {109, u"00042"_qs},
                       {390, u"00042"_qs}});
}

// A bank 341 detail line. The occurrence is two digits at 109, and the account and its digit are
// adjacent: 123456 at 24 is read as account 12345 and digit 6. Amounts are 13 columns in cents.
// The one at 280 is padded with blanks instead of zeros, so the test also covers a number with
// leading spaces. The credit date 000000 stands for no date.
QString detalhe341(const char* ocorrencia, const char* nosso = "12345678", const char* credito = "110324")
{
    return linha(400, {{1, u"102"_qs},
                       {4, u"12345678000195"_qs},
                       {18, u"0057"_qs},
                       {24, u"123456"_qs},
                       {38, u"NF1001-1"_qs},
                       {63, QString::fromLatin1(nosso)},
                       {83, u"109"_qs},
                       {109, QString::fromLatin1(ocorrencia)},
                       {153, u"0000000150000"_qs},
                       {174, u"01"_qs},
                       {176, u"0000000000250"_qs},
                       {215, u"0000000000000"_qs},
                       {228, u"0000000000500"_qs},
                       {241, u"0000000001000"_qs},
                       {267, u"0000000000050"_qs},
                       {280, u"         1200"_qs},
                       {296, QString::fromLatin1(credito)},
                       {325, u"JOSE DA CONCEICAO"_qs}});
}

// The bank 104 counterpart in CNAB 400, with other columns: the occurrence is three digits at 80,
// the wallet is at 107 and the credit date at 294 instead of 296. A code of two digits would leave
// column 82 blank, so callers pad to three.
QString detalhe104_400(const char* ocorrencia)
{
    return linha(400, {{1, u"102"_qs},
                       {4, u"12345678000195"_qs},
                       {18, u"0057"_qs},
                       {22, u"00000012345"_qs},
                       {33, u"6"_qs},
                       {38, u"NF1001-1"_qs},
                       {63, u"0012345678"_qs},
                       {80, QString::fromLatin1(ocorrencia)},
                       {107, u"01"_qs},
                       {153, u"0000000150000"_qs},
                       {176, u"0000000000250"_qs},
                       {215, u"0000000000000"_qs},
                       {228, u"0000000000000"_qs},
                       {241, u"0000000000000"_qs},
                       {267, u"0000000000000"_qs},
                       {280, u"0000000000000"_qs},
                       {294, u"110324"_qs},
                       {325, u"ACOUGUE BOM PRECO"_qs}});
}

// The record type 9 in column 1 is all the trailer carries; the rest is blank.
QString trailer400() { return linha(400, {{1, u"9"_qs}}); }

// CNAB 240 file header. The parameters are the fields the refusal tests spoil: the bank at 1, the
// record type at 8 and, at 143, the digit that tells a return (2) from a remittance (1). It
// carries no file number or date; in this layout the tests get those from the batch header.
QString header240(const char* banco = "104", const char* tipo = "2", const char* registro = "0")
{
    return linha(240, {{1, QString::fromLatin1(banco)},
                       {8, QString::fromLatin1(registro)},
                       {18, u"2"_qs},
                       {19, u"12345678000195"_qs},
                       {33, u"0000000000123456"_qs},
                       {53, u"00057"_qs},
                       {58, u"1"_qs},
                       {59, u"000000012345"_qs},
                       {71, u"6"_qs},
                       {73, u"FRIGORIFICO KORVA LTDA"_qs},
                       {143, QString::fromLatin1(tipo)}});
}

// Batch header, which must follow the file header. T01 at 9 marks a collection return batch, and
// the refusal test passes T02 to break that. The file number is at 184 and the date, ddmmyyyy, at
// 192, so 00000042 and 15032024 give the 42 and 15 March 2024 that the CNAB 240 test expects.
QString lote240(const char* t01 = "T01")
{
    return linha(240, {{1, u"10400011"_qs}, {9, QString::fromLatin1(t01)}, {184, u"00000042"_qs}, {192, u"15032024"_qs}});
}

// First half of a CNAB 240 title: identity, due date, face value and payer. Amounts are 15 columns
// in cents, so the default 000000000150000 is 1,500.00. Payer kind 1 at 133 is a person. The
// reason field at 214 is ten columns wide, and A1B2 comes back with its six trailing blanks.
QString segmentoT(const char* ocorrencia, const char* nosso, const char* valor = "000000000150000")
{
    return linha(240, {{1, u"10400013"_qs},
                       {14, u"T"_qs},
                       {16, QString::fromLatin1(ocorrencia)},
                       {47, QString::fromLatin1(nosso)},
                       {59, u"NF1001-1"_qs},
                       {74, u"10032024"_qs},
                       {82, QString::fromLatin1(valor)},
                       {133, u"1"_qs},
                       {134, u"000012345678909"_qs},
                       {149, u"JOSE DA CONCEICAO"_qs},
                       {199, u"000000000000250"_qs},
                       {214, u"A1B2"_qs}});
}

// Second half of the title: interest 2.50 at 18, discount 10.00 at 33, other expenses 1.00 at 108
// (blank-padded) and the credit date at 146. It holds no title number, so its place after a
// segment T is what ties it to a title.
QString segmentoU()
{
    return linha(240, {{1, u"10400013"_qs},
                       {14, u"U"_qs},
                       {18, u"000000000000250"_qs},
                       {33, u"000000000001000"_qs},
                       {48, u"000000000000000"_qs},
                       {63, u"000000000000000"_qs},
                       {108, u"            100"_qs},
                       {123, u"000000000000000"_qs},
                       {146, u"12032024"_qs}});
}

// A segment U of another title: interest 9,99 and credit on 20/03/2024.
QString segmentoU2()
{
    QString u = segmentoU();
    // These calls count from 0, unlike the positions given to linha: index 17 is position 18 and
    // index 145 is position 146. Each replacement is exactly as long as the field it covers, so
    // the line stays at 240.
    u.replace(17, 15, u"000000000000999"_qs);
    u.replace(145, 8, u"20032024"_qs);
    return u;
}

// A whole CNAB 240 file with two titles, of 1,500.00 and 999.00, closed by the batch trailer (5 in
// column 8) and the file trailer (9 in column 8). The batch header must stay second, since
// RefusalsLeaveNoTitles replaces the line at index 1.
QStringList arquivo240()
{
    return {header240(),
            lote240(),
            segmentoT("06", "0000012345"),
            linha(240, {{1, u"10400013"_qs}, {14, u"Y"_qs}}), // a segment the reader does not know
            segmentoU(),
            segmentoT("02", "0000012346", "000000000099900"),
            segmentoU(),
            linha(240, {{1, u"10400015"_qs}}),
            linha(240, {{1, u"10499999"_qs}})};
}

TEST_F(Retorno, Bank341ReadsItsDetailLines)
{
    TgbCobranca cob;
    // The second detail has credit date 000000 and must give a null date, not a refusal; an
    // impossible date such as 310224 is refused in another test.
    cob.NomeArquivo = grava({header400("341"), detalhe341("06"), detalhe341("02", "12345679", "000000"), trailer400()});
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cob.TipoMovimento, tmRetorno);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.DataArquivo, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    // An ASSERT, so that a wrong count ends the test before Items is called with an index the list
    // may not have.
    ASSERT_EQ(cob.Titulos.Count(), 2);
    const TgbTitulo& t = cob.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, u"12345678000195"_qs);
    EXPECT_EQ(t.Cedente.Nome, u"FRIGORIFICO KORVA LTDA"_qs);
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), u"341"_qs);
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, u"0057"_qs);
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, u"12345"_qs);
    EXPECT_EQ(t.Cedente.CodigoCedente, u"12345"_qs);
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, u"6"_qs);
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, u"6"_qs);
    EXPECT_EQ(t.SeuNumero.trimmed(), u"NF1001-1"_qs);
    EXPECT_EQ(t.NossoNumero, u"12345678"_qs);
    EXPECT_EQ(t.Carteira, u"109"_qs);
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    // Money is an integer with four decimal places, and the digit separator marks the decimal
    // point. The file's 0000000150000 is 150000 cents, times 100 gives 15000000, written
    // 1500'0000. In the same way the 50 cents of interest become 5000.
    EXPECT_EQ(t.ValorDocumento, 1500'0000);
    EXPECT_EQ(t.ValorDespesaCobranca, 2'5000);
    EXPECT_EQ(t.ValorAbatimento, 5'0000);
    EXPECT_EQ(t.ValorDesconto, 10'0000);
    EXPECT_EQ(t.ValorMoraJuros, 5000);
    EXPECT_EQ(t.ValorOutrosCreditos, 12'0000);
    EXPECT_EQ(t.DataCredito, QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    EXPECT_EQ(t.Sacado.Nome.trimmed(), u"JOSE DA CONCEICAO"_qs);
    // The 341 line built here says nothing of the payer's kind, so the title must come out as
    // tiOutro rather than as a person or a company.
    EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(cob.Titulos.Items(1).TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_TRUE(cob.Titulos.Items(1).DataCredito.isNull());
}

TEST_F(Retorno, Bank104Cnab400GivesOneTitlePerDetail)
{
    TgbCobranca cob;
    // Codes 021 and 099 show that all three digits count: they give a liquidation and a refused
    // registration. The code is also kept as text in MotivoRejeicaoComando.
    cob.NomeArquivo = grava({header400("104"), detalhe104_400("021"), detalhe104_400("099"), trailer400()});
    ASSERT_TRUE(cob.LerRetorno());
    ASSERT_EQ(cob.Titulos.Count(), 2);
    const TgbTitulo& t = cob.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.MotivoRejeicaoComando, u"021"_qs);
    EXPECT_EQ(t.NossoNumero, u"0012345678"_qs);
    // The account keeps its leading zeros here, all 11 columns of it, whereas the bank 341 test
    // expects the five digits alone.
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, u"00000012345"_qs);
    EXPECT_EQ(t.Carteira, u"01"_qs);
    EXPECT_EQ(t.ValorDocumento, 1500'0000);
    EXPECT_EQ(t.Sacado.Nome.trimmed(), u"ACOUGUE BOM PRECO"_qs);
    EXPECT_EQ(cob.Titulos.Items(1).TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(cob.NumeroArquivo, 42);
}

// One title comes from each pair of T and U. The fields of T (occurrence, number, due date, payer)
// and those of U (interest, discount, credit date) must meet in the same title, with the payee
// data of the file header copied to both.
TEST_F(Retorno, Bank104Cnab240PairsSegmentsTAndU)
{
    TgbCobranca cob;
    cob.NomeArquivo = grava(arquivo240());
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.DataArquivo, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    ASSERT_EQ(cob.Titulos.Count(), 2);
    // The stray segment between the first T and its U does not part them.
    const TgbTitulo& a = cob.Titulos.Items(0);
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero, u"0000012345"_qs);
    EXPECT_EQ(a.DataVencimento, QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(a.Sacado.Nome, u"JOSE DA CONCEICAO"_qs);
    EXPECT_EQ(a.MotivoRejeicaoComando, u"A1B2      "_qs);
    EXPECT_EQ(a.ValorMoraJuros, 2'5000);
    EXPECT_EQ(a.DataCredito, QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
    EXPECT_EQ(a.Cedente.Nome, u"FRIGORIFICO KORVA LTDA"_qs);
    EXPECT_EQ(a.Cedente.CodigoCedente, u"0000000000123456"_qs);
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, u"1"_qs);
    const TgbTitulo& b = cob.Titulos.Items(1);
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(b.ValorDocumento, 999'0000);
    // Both titles have the same segment U, so these values prove that the second one got a U but
    // not which; the next test uses segmentoU2 to tell them apart.
    EXPECT_EQ(b.ValorMoraJuros, 2'5000);
    EXPECT_EQ(b.ValorDesconto, 10'0000);
    EXPECT_EQ(b.ValorOutrasDespesas, 1'0000);
    EXPECT_EQ(b.DataCredito, QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
}

// Each title takes its own segment U, past a segment the reader does not
// know, and never the values of the title before it.
TEST_F(Retorno, Bank104Cnab240GivesEachTitleItsOwnSegmentU)
{
    const QString y = linha(240, {{1, u"10400013"_qs}, {14, u"Y"_qs}});
    const QString trailers[] = {linha(240, {{1, u"10400015"_qs}}), linha(240, {{1, u"10499999"_qs}})};
    // The fields ending in 2 are what the second title must hold. The first title is the same in
    // every case, so its expected values stand in the loop.
    struct Caso {
        const char* caso;
        QStringList segmentos;
        QDateTime credito2;
        qint64 juros2;
    };
    // In the first case the second title must get 9.99 and 20 March from its own U, although a Y
    // comes between. In the second case it has no U, so its date must be null and its interest 0;
    // finding 2.50 and 12 March there would mean that values leaked from the first title.
    const Caso casos[] = {
        {"T1 U1 T2 Y U2", {segmentoT("06", "0000012345"), segmentoU(), segmentoT("02", "0000012346"), y, segmentoU2()},
         QDateTime(QDate(2024, 3, 20), QTime(0, 0)), 9'9900},
        {"T1 U1 T2 without its U", {segmentoT("06", "0000012345"), segmentoU(), segmentoT("02", "0000012346")},
         QDateTime(), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        TgbCobranca cob;
        cob.NomeArquivo = grava(QStringList{header240(), lote240()} + c.segmentos + QStringList{trailers[0], trailers[1]});
        ASSERT_TRUE(cob.LerRetorno());
        ASSERT_EQ(cob.Titulos.Count(), 2);
        const TgbTitulo& a = cob.Titulos.Items(0);
        EXPECT_EQ(a.DataCredito, QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
        EXPECT_EQ(a.ValorMoraJuros, 2'5000);
        const TgbTitulo& b = cob.Titulos.Items(1);
        EXPECT_EQ(b.NossoNumero, u"0000012346"_qs);
        EXPECT_EQ(b.DataCredito, c.credito2);
        EXPECT_EQ(b.ValorMoraJuros, c.juros2);
        EXPECT_EQ(b.Cedente.Nome, u"FRIGORIFICO KORVA LTDA"_qs);
    }
}

// Builds one file per table, with one detail line per code in table order, so title i must carry
// the occurrence type of entry i. The tables are separate because the same number differs by
// layout: 2 confirms the registration at bank 341, but is a write-off in bank 104's CNAB 400. Each
// table also has a code that must fall to toRetornoOutrasOcorrencias: 99, 98 and 1.
TEST_F(Retorno, EveryOccurrenceCode)
{
    struct Caso {
        // "240" is no bank here: it selects the CNAB 240 lines of bank 104, while "104" means the
        // same bank in CNAB 400.
        const char* banco;
        std::vector<std::pair<int, TTipoOcorrencia>> codigos;
    };
    const Caso casos[] = {
        {"341",
         {{2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
          {8, toRetornoLiquidado}, {9, toRetornoBaixado}, {11, toRetornoTituloEmSer},
          {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado},
          {16, toRetornoComandoRecusado}, {17, toRetornoComandoRecusado},
          {19, toRetornoRecebimentoInstrucaoProtestar}, {20, toRetornoRecebimentoInstrucaoSustarProtesto},
          {23, toRetornoEncaminhadoACartorio}, {32, toRetornoProtestado}, {34, toRetornoDespesasProtesto},
          {45, toRetornoDespesasProtesto}, {35, toRetornoDespesasSustacaoProtesto},
          {46, toRetornoDespesasSustacaoProtesto}, {26, toRetornoDebitoTarifas}, {27, toRetornoDebitoTarifas},
          {28, toRetornoDebitoTarifas}, {29, toRetornoDebitoTarifas}, {30, toRetornoDebitoTarifas},
          {33, toRetornoDebitoTarifas}, {36, toRetornoDebitoTarifas}, {37, toRetornoDebitoTarifas},
          {38, toRetornoDebitoTarifas}, {39, toRetornoDebitoTarifas}, {40, toRetornoDebitoTarifas},
          {41, toRetornoDebitoTarifas}, {42, toRetornoDebitoTarifas}, {43, toRetornoDebitoTarifas},
          {44, toRetornoDebitoTarifas}, {48, toRetornoDebitoTarifas}, {51, toRetornoDebitoTarifas},
          {52, toRetornoDebitoTarifas}, {53, toRetornoDebitoTarifas}, {54, toRetornoDebitoTarifas},
          {55, toRetornoDebitoTarifas}, {56, toRetornoDebitoTarifas}, {99, toRetornoOutrasOcorrencias}}},
        {"104",
         {{1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
          {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
          {6, toRetornoDadosAlterados}, {7, toRetornoDadosAlterados}, {8, toRetornoDadosAlterados},
          {9, toRetornoDadosAlterados}, {10, toRetornoDadosAlterados}, {11, toRetornoDadosAlterados},
          {12, toRetornoDadosAlterados}, {30, toRetornoDadosAlterados}, {20, toRetornoTituloEmSer},
          {21, toRetornoLiquidado}, {22, toRetornoLiquidado}, {25, toRetornoProtestado},
          {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado},
          {28, toRetornoProtestoOuSustacaoEstornado}, {29, toRetornoProtestoOuSustacaoEstornado},
          {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas}, {33, toRetornoBaixaOuLiquidacaoEstornada},
          {99, toRetornoRegistroRecusado}, {98, toRetornoOutrasOcorrencias}}},
        {"240",
         {{2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {30, toRetornoRegistroRecusado},
          {6, toRetornoLiquidado}, {17, toRetornoLiquidado}, {9, toRetornoBaixado},
          {12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
          {14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {19, toRetornoRecebimentoInstrucaoProtestar},
          {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {23, toRetornoEncaminhadoACartorio},
          {24, toRetornoRetiradoDeCartorio}, {25, toRetornoProtestado}, {26, toRetornoComandoRecusado},
          {27, toRetornoRecebimentoInstrucaoAlterarDados}, {28, toRetornoDebitoTarifas},
          {36, toRetornoRecebimentoInstrucaoConcederDesconto}, {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
          {43, toRetornoProtestoOuSustacaoEstornado}, {44, toRetornoBaixaOuLiquidacaoEstornada},
          {45, toRetornoDadosAlterados}, {1, toRetornoOutrasOcorrencias}}},
    };
    for (const auto& c : casos) {
        const QString banco = QString::fromLatin1(c.banco);
        QStringList linhas;
        if (banco == u"240") {
            // Segments T without any U are enough here, since a title counts even when its U is
            // absent. The file still needs its header, batch header and trailers around them.
            linhas << header240() << lote240();
            for (const auto& [n, o] : c.codigos)
                linhas << segmentoT(QString::number(n).rightJustified(2, u'0').toLatin1().constData(), "1");
            linhas << linha(240, {{1, u"10400015"_qs}}) << linha(240, {{1, u"10499999"_qs}});
        } else {
            linhas << header400(c.banco);
            for (const auto& [n, o] : c.codigos) {
                // Bank 104 takes three digits and bank 341 two, so code 2 is written 002 or 02.
                // The bytes are kept in a variable because the builders take a plain pointer,
                // which must stay valid until they have copied the text.
                const QByteArray codigo = QString::number(n).rightJustified(banco == u"104" ? 3 : 2, u'0').toLatin1();
                linhas << (banco == u"104" ? detalhe104_400(codigo.constData()) : detalhe341(codigo.constData()));
            }
            linhas << trailer400();
        }
        TgbCobranca cob;
        cob.NomeArquivo = grava(linhas);
        ASSERT_TRUE(cob.LerRetorno());
        // The index into codigos below is valid only if every line gave exactly one title, so a
        // differing count ends the test here.
        ASSERT_EQ(cob.Titulos.Count(), int(c.codigos.size()));
        for (int i = 0; i < cob.Titulos.Count(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 code %2").arg(banco).arg(c.codigos[i].first).toStdString());
            EXPECT_EQ(cob.Titulos.Items(i).TipoOcorrencia, c.codigos[i].second);
        }
    }
}

TEST_F(Retorno, TwoDigitYears)
{
    // The two sides of the century boundary: year 69 is read as 2069 and year 70 as 1970. A change
    // of the pivot year breaks at least one of these rows.
    const std::pair<const char*, QDate> casos[] = {{"010169", QDate(2069, 1, 1)}, {"010170", QDate(1970, 1, 1)}};
    for (const auto& [texto, data] : casos) {
        SCOPED_TRACE(texto);
        TgbCobranca cob;
        cob.NomeArquivo = grava({header400("341", texto), detalhe341("06"), trailer400()});
        ASSERT_TRUE(cob.LerRetorno());
        EXPECT_EQ(cob.DataArquivo.date(), data);
    }
}

TEST_F(Retorno, TwoLinesAnswerFalse)
{
    TgbCobranca cob;
    // The title added beforehand shows that LerRetorno empties the list even when it answers
    // false: a header and a trailer with no detail between them are not an error and raise no
    // message.
    cob.Titulos.Add(TgbTitulo());
    cob.NomeArquivo = grava({header400("341"), trailer400()});
    EXPECT_FALSE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos.Count(), 0);
}

using test::semArquivos;

TEST_F(Retorno, RefusalsLeaveNoTitles)
{
    // Cut to 300 characters, the second detail lacks the last column of the credit date at 296 to
    // 301. The line before it is good, so the test also proves that a title already read is
    // dropped when a later line fails.
    QStringList curta = {header400("341"), detalhe341("06"), detalhe341("06").left(300), trailer400()};
    QStringList letra = {header400("341"), detalhe341("06"), detalhe341("06"), trailer400()};
    // Index 160 is position 161, the ninth column of the amount at 153 to 165. It turns
    // 0000000150000 into 00000001X0000, the text quoted in the expected message.
    letra[2].replace(160, 1, u'X');
    // 31 February: six digits, so it passes as a number and must fail as a date.
    QStringList data = {header400("341"), detalhe341("06", "1", "310224"), trailer400()};
    QStringList cnab240Lote = arquivo240();
    cnab240Lote[1] = lote240("T02");
    struct Caso {
        const char* descricao;
        QStringList linhas;
        TgbFabricaBanco fabrica;
        const char* mensagem; // %1: the file name
    };
    // The cases go from bad fields to banks that cannot read returns, then to wrong headers. In
    // the last one the T line is cut to 100 characters: the amount at 82 to 96 still fits, so the
    // failure is reported at 133, the payer's kind. Messages are matched letter by letter, so
    // rewording one in the engine means changing it here too.
    const std::vector<Caso> casos = {
        {"a short detail line", curta, CriarClasseBanco,
         "Linha 3 do arquivo retorno tem 300 caracteres e não alcança as posições 296 a 301"},
        {"a letter in an amount", letra, CriarClasseBanco,
         "Linha 3 do arquivo retorno, posições 153 a 165: \"00000001X0000\" não é um número"},
        {"a day that is no date", data, CriarClasseBanco,
         "Linha 2 do arquivo retorno, posições 296 a 301: \"310224\" não é uma data"},
        {"bank 347 refuses with the remittance wording", {header400("347"), detalhe341("06"), trailer400()},
         CriarClasseBanco, "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
        {"bank 001", {header400("001"), detalhe341("06"), trailer400()}, CriarClasseBanco,
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        {"a bank without a class", {header400("999"), detalhe341("06"), trailer400()}, CriarClasseBanco,
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"a class without the reader", {header400("341"), detalhe341("06"), trailer400()}, semArquivos,
         "O processamento de arquivo retorno do banco 341 não está disponível"},
        {"a CNAB 400 header of another kind",
         {linha(400, {{1, u"02RETORNO01PAGAMENT"_qs}}), detalhe341("06"), trailer400()}, CriarClasseBanco,
         "%1 não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"a CNAB 240 header of a remittance", {header240("104", "1"), lote240(), trailer400()}, CriarClasseBanco,
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"another line length", {u"abc"_qs, u"def"_qs, u"ghi"_qs}, CriarClasseBanco,
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {"a CNAB 240 header record of another type", {header240("104", "2", "1"), lote240(), trailer400()},
         CriarClasseBanco,
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"a CNAB 240 batch of another kind", cnab240Lote, CriarClasseBanco, "Este não é um lote de retorno de cobrança"},
        {"a CNAB 240 line shorter than a field",
         {header240(), lote240(), segmentoT("06", "1").left(100), segmentoU(), linha(240, {}), linha(240, {})},
         CriarClasseBanco, "Linha 3 do arquivo retorno tem 100 caracteres e não alcança as posições 133 a 133"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        TgbCobranca cob;
        // Without this title, the count of 0 checked below would also hold for a refusal that left
        // an old list untouched.
        cob.Titulos.Add(TgbTitulo());
        cob.NomeArquivo = grava(c.linhas);
        QString esperado = QString::fromUtf8(c.mensagem);
        // QString::arg prints a warning when the text has no place marker, so the file name is
        // filled in only for the messages that quote it.
        if (esperado.contains(u"%1"))
            esperado = esperado.arg(cob.NomeArquivo);
        EXPECT_EQ(falhaDe([&] { cob.LerRetorno(c.fabrica); }), esperado);
        EXPECT_EQ(cob.Titulos.Count(), 0);
    }
    // A path that was not written must give a message of its own, and one that quotes the whole
    // path.
    TgbCobranca cob;
    cob.NomeArquivo = dir.filePath(u"nao_existe.ret"_qs);
    EXPECT_EQ(falhaDe([&] { cob.LerRetorno(); }), u"O arquivo %1 não foi localizado"_qs.arg(cob.NomeArquivo));
    // Bank 237 answers false and reads nothing.
    cob.NomeArquivo = grava({header400("237"), detalhe341("06"), trailer400()});
    EXPECT_FALSE(cob.LerRetorno());
    EXPECT_EQ(cob.Titulos.Count(), 0);
}

// Checks of the bank readers that the container's own checks keep from
// being reached through a file.
TEST(RetornoBanco, ReaderChecks)
{
    // Both objects must outlive casos, as its lambdas hold them by reference and run in the loop
    // further down.
    const auto b341 = CriarClasseBanco(u"341"_qs);
    const auto b104 = CriarClasseBanco(u"104"_qs);
    struct Caso {
        const char* descricao;
        // Calls one reader with lines held in memory. The bool it returns is not checked, because
        // each case must end in a failure message instead.
        std::function<bool(TgbCobranca&)> le;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"an empty return", [&](TgbCobranca& c) { return LerRetorno341(*b341, c, {}); },
         "O retorno está vazio. Não há dados para processar"},
        {"another bank's return",
         [&](TgbCobranca& c) { return LerRetorno341(*b341, c, {header400("653"), detalhe341("06"), trailer400()}); },
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"not a collection return",
         [&](TgbCobranca& c) { return LerRetorno341(*b341, c, {linha(400, {}), detalhe341("06"), trailer400()}); },
         "retorno.ret não é um arquivo de retorno de cobrança"},
        {"a record length of neither layout",
         [&](TgbCobranca& c) { return LerRetorno104(*b104, c, {linha(300, {}), linha(300, {}), linha(300, {})}); },
         "Tamanho de registro inválido: 300"},
        {"CNAB 400 reader on another length",
         [&](TgbCobranca& c) { return LerRetornoCNAB400(*b104, c, {linha(240, {}), linha(240, {})}); },
         "Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"},
        {"CNAB 240 reader on another length",
         [&](TgbCobranca& c) { return LerRetornoCNAB240(*b104, c, {linha(400, {}), linha(400, {})}); },
         "Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"},
        {"CNAB 240 of another bank",
         [&](TgbCobranca& c) { return LerRetornoCNAB240(*b104, c, {header240("341"), lote240(), linha(240, {})}); },
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"CNAB 240 with its header alone",
         [&](TgbCobranca& c) { return LerRetornoCNAB240(*b104, c, {header240()}); },
         "Linha 2 do arquivo retorno tem 0 caracteres e não alcança as posições 9 a 11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        TgbCobranca cob;
        // Set by hand because no file is opened here; the message for a return that is not of
        // collection quotes this name.
        cob.NomeArquivo = u"retorno.ret"_qs;
        cob.Titulos.Add(TgbTitulo());
        EXPECT_EQ(falhaDe([&] { c.le(cob); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(cob.Titulos.Count(), 0);
    }
}

// Runs the whole path from file to listing and compares the text with a stored copy, so any change
// in wording, spacing or row order shows up. Editing arquivo240 or the segment builders changes
// this text as well.
TEST_F(Retorno, ListingOfTheCnab240Return)
{
    TgbCobranca cob;
    cob.NomeArquivo = grava(arquivo240(), u"caixa.ret"_qs);
    ASSERT_TRUE(cob.LerRetorno());
    cob.NomeArquivo = u"caixa.ret"_qs; // the listing names the file; keep it free of the temporary folder
    const QString texto = cob.Relatorio().join(u'\n') + u'\n';
    test::expectGoldenIn(test::goldenDir(u"banking"_qs), u"relatorio_104_240.txt"_qs, texto.toUtf8());
}

TEST(Relatorio, Rows)
{
    {
        TgbCobranca vazio;
        // With no titles the listing still has its fixed rows, nine of them; a row added to that
        // frame changes this count.
        EXPECT_EQ(vazio.Relatorio().size(), 9);
    }
    // Makes a one-title collection with just enough data for the number's check digit, lets the
    // case adjust the title, and returns the listing's rows. The collection is local, but the rows
    // are returned by value and outlive it.
    auto titulo = [](const std::function<void(TgbTitulo&)>& ajusta) {
        TgbCobranca cob;
        TgbTitulo t;
        t.Cedente.ContaBancaria.Banco.SetCodigo(u"341"_qs);
        t.Cedente.ContaBancaria.CodigoAgencia = u"0057"_qs;
        t.Cedente.ContaBancaria.NumeroConta = u"12345"_qs;
        t.Carteira = u"109"_qs;
        t.NossoNumero = u"12345678"_qs;
        cob.Titulos.Add(t);
        ajusta(cob.Titulos.Items(0)); // on the list's copy: Add keeps some account settings of its own
        return cob.Relatorio();
    };
    // linha is a complete row, not a fragment; presente tells whether the listing must have it or
    // must lack it.
    struct Caso {
        const char* descricao;
        std::function<void(TgbTitulo&)> ajusta;
        QString linha;
        bool presente;
    };
    // The credit is the face value less discount and other expenses, plus interest: 1,500.00 -
    // 10.00 + 2.50 = 1,492.50, and in the next case 1,500.00 - 7.50 gives the same figure. The
    // dates matter in both, because the row depends on a credit date. The last case leaves the
    // date out, and the row with 1,500.00, the sum it would show, must be absent.
    const std::vector<Caso> casos = {
        {"the credit value",
         [](TgbTitulo& t) {
             t.ValorDocumento = 1500'0000;
             t.ValorDesconto = 10'0000;
             t.ValorMoraJuros = 2'5000;
             t.DataCredito = QDateTime(QDate(2024, 3, 12), QTime(0, 0));
         },
         u"Valor do crédito : 1.492,50"_qs, true},
        {"other expenses come off the credit",
         [](TgbTitulo& t) {
             t.ValorDocumento = 1500'0000;
             t.ValorOutrasDespesas = 7'5000;
             t.DataCredito = QDateTime(QDate(2024, 3, 12), QTime(0, 0));
         },
         u"Valor do crédito : 1.492,50"_qs, true},
        {"a payer of another kind",
         [](TgbTitulo& t) {
             t.Sacado.TipoInscricao = tiOutro;
             t.Sacado.Nome = u"Fulano"_qs;
             t.Sacado.NumeroCPFCGC = u"123456"_qs;
         },
         u" Nome / Inscrição: Fulano / 123456"_qs, true},
        {"a person payer through the mask",
         [](TgbTitulo& t) {
             t.Sacado.Nome = u"Fulano"_qs;
             t.Sacado.NumeroCPFCGC = u"12345678909"_qs;
         },
         u" Nome / CPF      : Fulano / "_qs + FormatarMascara(u"!###\\.###\\.###\\.###\\-##;0; "_qs, u"12345678909"_qs),
         true},
        {"no digit when the account does not print it", [](TgbTitulo&) {}, u"Nosso número     : 12345678"_qs, true},
        {"the digit when it does", [](TgbTitulo& t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; },
         u"Nosso número     : 12345678-"_qs + [] {
             // Builds a second title with the same bank, agency, account, wallet and number as
             // titulo and asks it for the digit. The case thus checks that the listing prints the
             // digit, not which digit it is; keep these fields equal to those set in titulo.
             TgbTitulo t;
             t.Cedente.ContaBancaria.Banco.SetCodigo(u"341"_qs);
             t.Cedente.ContaBancaria.CodigoAgencia = u"0057"_qs;
             t.Cedente.ContaBancaria.NumeroConta = u"12345"_qs;
             t.Carteira = u"109"_qs;
             t.NossoNumero = u"12345678"_qs;
             return t.CalcularDigitoNossoNumero();
         }(),
         true},
        {"a partial liquidation", [](TgbTitulo& t) { t.TipoOcorrencia = toRetornoLiquidadoParcialmente; },
         u"Tipo ocorrência  : Outra ocorrência não identificada"_qs, true},
        {"no credit line without a credit date", [](TgbTitulo& t) { t.ValorDocumento = 1500'0000; },
         u"Valor do crédito : 1.500,00"_qs, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // contains on a string list compares whole rows, so labels and padding must match exactly.
        // That is why the row ending in 12345678 proves that no digit follows it: a row with "-"
        // and a digit would not be equal.
        EXPECT_EQ(titulo(c.ajusta).contains(c.linha), c.presente);
    }
}

} // namespace

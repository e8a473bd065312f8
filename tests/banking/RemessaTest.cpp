/*
 * Builds collections of titles, has GerarRemessa write them to a temporary folder and checks the
 * files by whole content, by column and by what is left on disk after a refusal. preencheTres()
 * gives nearly every test the same three titles, which a test then adjusts before generating;
 * linhasDe() reads the result back as lines and conferePosicoes() compares column ranges. Three
 * outcomes are kept apart: a written file, a refusal by exception with an exact message, and a
 * plain false for a bank or layout that writes no file. In the last two an existing target must
 * stay as it was.
 */
#include "Comum.h"
#include "Titulos.h"

#include "banking/engine/TgbCobranca.h"
#include "banking/engine/gbRemessaRetorno.h"
#include "db/Format.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace korva;

namespace {

using test::dia;

// Only the bank changes between callers; agency, account and beneficiary code stay fixed because
// the position tables below spell them out. PositionsOf104Cnab400 also calls this alone, to
// compute a check digit for the same beneficiary.
void preencheCedente(TgbTitulo& t, const QString& banco)
{
    auto& c = t.Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = u"12345678000195"_qs;
    c.Nome = u"Frigorífico Korva Ltda"_qs;
    c.CodigoCedente = u"123456"_qs;
    c.DigitoCodigoCedente = u"7"_qs;
    c.ContaBancaria.Banco.SetCodigo(banco);
    c.ContaBancaria.CodigoAgencia = u"0057"_qs;
    c.ContaBancaria.DigitoAgencia = u"1"_qs;
    c.ContaBancaria.NumeroConta = u"12345"_qs;
    c.ContaBancaria.DigitoConta = u"6"_qs;
}

// Three titles: a person payer with dated interest, a discount date and
// protest 7 days after due (accented name); a company payer with undated
// interest; a company payer without interest, written off 30 days after due.
void preencheTres(TgbCobranca& cob, const QString& banco)
{
    // Day, time and file number appear in the headers: 150324 in CNAB 400, 15032024, 102030 and
    // 000042 in CNAB 240. Fixed values keep the golden files the same on every run.
    cob.DataArquivo = QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
    cob.NumeroArquivo = 42;
    TgbTitulo t;
    preencheCedente(t, banco);
    t.SeuNumero = u"NF1001-1"_qs;
    t.NossoNumero = u"12345678"_qs;
    t.NumeroDocumento = u"1001-1"_qs;
    t.Carteira = u"109"_qs;
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = dia(1, 3, 2024);
    t.DataVencimento = dia(10, 3, 2024);
    // Amounts carry four decimals, with the digit separator standing where the decimal point would
    // be: 1500'0000 is 1500.00 and is written as 150000 cents. The interest of 5000 is 0.50 and is
    // written as 50.
    t.ValorDocumento = 1500'0000;
    t.ValorMoraJuros = 5000;
    t.DataMoraJuros = dia(11, 3, 2024);
    t.DataDesconto = dia(5, 3, 2024);
    t.ValorDesconto = 10'0000;
    t.DataProtesto = dia(17, 3, 2024);
    // Accented text on purpose: the files must show it in capitals without accents, as in "NAO
    // RECEBER APOS 30 DIAS".
    t.Instrucoes = {u"Não receber após 30 dias"_qs, u"Multa de 2%"_qs};
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = u"12345678909"_qs;
    t.Sacado.Nome = u"José da Conceição"_qs;
    t.Sacado.Endereco.Rua = u"Rua das Flores"_qs;
    t.Sacado.Endereco.Numero = u"100"_qs;
    t.Sacado.Endereco.Complemento = u"Apto 2"_qs;
    t.Sacado.Endereco.Bairro = u"Centro"_qs;
    t.Sacado.Endereco.CEP = u"87050"_qs;
    t.Sacado.Endereco.Cidade = u"Maringá"_qs;
    t.Sacado.Endereco.Estado = u"PR"_qs;
    cob.Titulos.Add(t);

    // The same t goes on to be the second title, so whatever is not assigned here carries over:
    // beneficiary, Carteira, document date and the payer's address. That is why the dates, the
    // discount and the instructions of the first title are cleared one by one.
    t.SeuNumero = u"NF1002-1"_qs;
    t.NossoNumero = u"12345679"_qs;
    t.NumeroDocumento = u"1002-1"_qs;
    t.EspecieDocumento = edDuplicataServico;
    t.AceiteDocumento = adSim;
    t.DataVencimento = dia(20, 3, 2024);
    t.ValorDocumento = 2345'6700;
    t.ValorMoraJuros = 1'2500;
    t.DataMoraJuros = {};
    t.DataDesconto = {};
    t.ValorDesconto = 0;
    t.DataProtesto = {};
    t.Instrucoes = {};
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = u"11222333000181"_qs;
    t.Sacado.Nome = u"Açougue Bom Preço Ltda"_qs;
    cob.Titulos.Add(t);

    // The third title keeps the second's payer and its empty interest, discount and protest dates.
    // Its write-off date, 30 April, lies 30 days after 31 March, which CNAB 240 writes as "1030".
    t.SeuNumero = u"NF1003-1"_qs;
    t.NossoNumero = u"12345680"_qs;
    t.NumeroDocumento = u"1003-1"_qs;
    t.EspecieDocumento = edNotaPromissoria;
    t.AceiteDocumento = adNao;
    t.DataVencimento = dia(31, 3, 2024);
    t.ValorDocumento = 99'9000;
    t.ValorMoraJuros = 0;
    t.DataBaixa = dia(30, 4, 2024);
    cob.Titulos.Add(t);
}

using test::falhaDe;

// Gives an empty list when the file cannot be opened, so a missing file shows up in the callers'
// line counts. Windows-1252 has one byte per character, so a character's place in a line is also
// its column in the file.
QStringList linhasDe(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringList r = db::fromWindows1252(bytes).split(u"\r\n"_qs);
    // The line break that ends the file leaves one empty piece after the split: "A\r\nB\r\n" gives
    // A, B and an empty string. Only that piece is dropped; a blank line before it would still be
    // counted.
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// GoogleTest makes a new fixture for each test, so each starts with an empty folder of its own,
// which QTemporaryDir removes with its files at the end. The tests that count files in the folder
// depend on this.
class Remessa : public ::testing::Test {
protected:
    // Returns the path even when the generation fails; the failure is recorded here, and the
    // caller then stumbles on the missing lines.
    QString gera(const QString& banco, TLayoutArquivo layout, const QString& nome)
    {
        TgbCobranca cob;
        preencheTres(cob, banco);
        cob.LayoutArquivo = layout;
        cob.NomeArquivo = dir.filePath(nome);
        EXPECT_TRUE(cob.GerarRemessa());
        return cob.NomeArquivo;
    }
    QTemporaryDir dir;
};

// The expected file name serves both as the name of the written file and as the key of the golden
// file; tamanho is the line length without the line break.
struct Golden {
    const char* banco;
    TLayoutArquivo layout;
    const char* arquivo;
    int tamanho;
};

TEST_F(Remessa, GoldenFilesOfThreeTitles)
{
    const Golden casos[] = {
        {"341", laCNAB400, "remessa_341.txt", 400},
        {"653", laCNAB400, "remessa_653.txt", 400},
        {"104", laCNAB400, "remessa_104_400.txt", 400},
        {"104", laCNAB240, "remessa_104_240.txt", 240},
    };
    // The golden comparison uses the raw bytes, so encoding and line breaks count too. The checks
    // on the ending and on the line lengths come first and give a clearer message than a
    // difference of whole files.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString arquivo = gera(QString::fromLatin1(c.banco), c.layout, QString::fromLatin1(c.arquivo));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        for (const QString& l : linhasDe(arquivo))
            EXPECT_EQ(l.size(), c.tamanho);
        test::expectGoldenIn(test::goldenDir(u"banking"_qs), QString::fromLatin1(c.arquivo), bytes);
    }
}

// Every row of the position tables on the written lines of the first title
// (and the records around it), from the layouts themselves.
struct Posicao {
    // Both ends of the range are included and count from 1, as the layouts do: columns 127 to 139
    // are 13 characters.
    int linha; // from 1
    int de;
    int ate;
    const char* texto;
};

void conferePosicoes(const QStringList& linhas, const std::vector<Posicao>& posicoes)
{
    for (const auto& p : posicoes) {
        SCOPED_TRACE(QStringLiteral("linha %1, %2-%3").arg(p.linha).arg(p.de).arg(p.ate).toStdString());
        ASSERT_LT(p.linha - 1, linhas.size());
        const QString esperado = QString::fromUtf8(p.texto);
        ASSERT_EQ(esperado.size(), p.ate - p.de + 1);
        EXPECT_EQ(linhas.at(p.linha - 1).mid(p.de - 1, p.ate - p.de + 1), esperado);
    }
}

TEST_F(Remessa, PositionsOf341)
{
    const QString b8(8, u' ');
    const QStringList l = linhasDe(gera(u"341"_qs, laCNAB400, u"r.txt"_qs));
    // One header, three titles and one trailer. Stopping here on another count keeps the direct
    // reads with l.at() further down within the list.
    ASSERT_EQ(l.size(), 5);
    // Numbers are padded with zeros on the left, text with blanks on the right, and the short
    // postal code 87050 is filled up on the right to 87050000. The second title shows the other
    // branches: document kind 08, acceptance A, zeros for a missing discount date and payer type
    // 02 for a company.
    conferePosicoes(
        l, {
               {1, 1, 11, "01REMESSA01"},
               {1, 12, 26, "COBRANCA       "},
               {1, 27, 30, "0057"},
               {1, 31, 32, "00"},
               {1, 33, 37, "12345"},
               {1, 38, 38, "6"},
               {1, 39, 46, "        "},
               {1, 47, 76, "FRIGORIFICO KORVA LTDA        "},
               {1, 77, 79, "341"},
               {1, 80, 94, "BANCO ITAU S.A."},
               {1, 95, 100, "150324"},
               {1, 395, 400, "000001"},
               {2, 1, 1, "1"},
               {2, 2, 3, "02"},
               {2, 4, 17, "12345678000195"},
               {2, 18, 21, "0057"},
               {2, 22, 23, "00"},
               {2, 24, 28, "12345"},
               {2, 29, 29, "6"},
               {2, 30, 37, "        "},
               {2, 38, 62, "NF1001-1                 "},
               {2, 63, 70, "12345678"},
               {2, 71, 83, "0000000000000"},
               {2, 84, 86, "109"},
               {2, 87, 107, "                     "},
               {2, 108, 108, "I"},
               {2, 109, 110, "01"},
               {2, 111, 120, "1001-1    "},
               {2, 121, 126, "100324"},
               {2, 127, 139, "0000000150000"},
               {2, 140, 142, "341"},
               {2, 143, 147, "00000"},
               {2, 148, 149, "01"},
               {2, 150, 150, "N"},
               {2, 151, 156, "010324"},
               {2, 157, 160, "    "},
               {2, 161, 173, "0000000000050"},
               {2, 174, 179, "050324"},
               {2, 180, 192, "0000000001000"},
               {2, 193, 205, "0000000000000"},
               {2, 206, 218, "0000000000000"},
               {2, 219, 220, "01"},
               {2, 221, 234, "00012345678909"},
               {2, 235, 264, "JOSE DA CONCEICAO             "},
               {2, 265, 274, "          "},
               {2, 275, 314, "RUA DAS FLORES 100 APTO 2               "},
               {2, 315, 326, "CENTRO      "},
               {2, 327, 334, "87050000"},
               {2, 335, 349, "MARINGA        "},
               {2, 350, 351, "PR"},
               {2, 395, 400, "000002"},
               {3, 148, 149, "08"},
               {3, 150, 150, "A"},
               {3, 174, 179, "000000"},
               {3, 219, 220, "02"},
               {3, 395, 400, "000003"},
               {4, 395, 400, "000004"},
               {5, 1, 1, "9"},
               {5, 395, 400, "000005"},
           });
    // Columns 352 to 394 of the first title, and 2 to 394 of the trailer below, must be blank.
    // mid() counts from 0, so column 352 is index 351.
    EXPECT_EQ(l.at(1).mid(351, 43), QString(43, u' '));
    EXPECT_EQ(l.at(4).mid(1, 393), QString(393, u' '));
}

TEST_F(Remessa, PositionsOf104Cnab400)
{
    const QStringList l = linhasDe(gera(u"104"_qs, laCNAB400, u"r.txt"_qs));
    ASSERT_EQ(l.size(), 5);
    // The check digit of the title's number comes from the engine itself, for a title with the
    // same beneficiary and number as the first one. The test therefore proves that the digit
    // stands in column 73, not how it is calculated. The bytes stay in a local variable because
    // Posicao keeps only a pointer to them.
    TgbTitulo t;
    preencheCedente(t, u"104"_qs);
    t.NossoNumero = u"12345678"_qs;
    const QByteArray dv = t.CalcularDigitoNossoNumero().toUtf8();
    // Several fields differ from bank 341 for the same title: the kind is 09 and not 01, columns
    // 111 to 120 carry SeuNumero and not NumeroDocumento, and columns 161 to 218 are zeros
    // although the title has interest and a discount. The instructions share 30 columns: the first
    // takes 24, two blanks follow, and only "MULT" of the second fits.
    conferePosicoes(
        l, {
               {1, 1, 11, "01REMESSA01"},
               {1, 12, 26, "COBRANCA       "},
               {1, 27, 30, "0057"},
               {1, 31, 41, "00000012345"},
               {1, 42, 42, "6"},
               {1, 43, 46, "    "},
               {1, 47, 76, "FRIGORIFICO KORVA LTDA        "},
               {1, 77, 79, "104"},
               {1, 80, 94, "C ECON FEDERAL "},
               {1, 95, 100, "150324"},
               {1, 390, 394, "00042"},
               {1, 395, 400, "000001"},
               {2, 1, 1, "1"},
               {2, 2, 3, "02"},
               {2, 4, 17, "12345678000195"},
               {2, 18, 21, "0057"},
               {2, 22, 32, "00000012345"},
               {2, 33, 33, "6"},
               {2, 34, 35, "  "},
               {2, 36, 37, "00"},
               {2, 38, 62, "NF1001-1                 "},
               {2, 63, 72, "0012345678"},
               {2, 73, 73, dv.constData()},
               {2, 74, 76, "   "},
               {2, 77, 106, "NAO RECEBER APOS 30 DIAS  MULT"},
               {2, 107, 108, "09"},
               {2, 109, 110, "01"},
               {2, 111, 120, "NF1001-1  "},
               {2, 121, 126, "100324"},
               {2, 127, 139, "0000000150000"},
               {2, 140, 142, "104"},
               {2, 143, 147, "00000"},
               {2, 148, 149, "09"},
               {2, 150, 150, "N"},
               {2, 151, 156, "010324"},
               {2, 157, 160, "    "},
               {2, 161, 218, "0000000000000000000000000000000000000000000000000000000000"},
               {2, 219, 220, "01"},
               {2, 221, 234, "00012345678909"},
               {2, 235, 274, "JOSE DA CONCEICAO                       "},
               {2, 275, 314, "RUA DAS FLORES 100 APTO 2               "},
               {2, 315, 326, "CENTRO      "},
               {2, 327, 334, "87050000"},
               {2, 335, 349, "MARINGA        "},
               {2, 350, 351, "PR"},
               {2, 352, 367, "0000000000000000"},
               {2, 368, 389, "                      "},
               {2, 390, 394, "00001"},
               {2, 395, 400, "000002"},
               {5, 1, 1, "9"},
               {5, 395, 400, "000005"},
           });
}

TEST_F(Remessa, PositionsOf104Cnab240)
{
    const QStringList l = linhasDe(gera(u"104"_qs, laCNAB240, u"r.txt"_qs));
    ASSERT_EQ(l.size(), 2 * 3 + 4);
    // Agency 00057 and account 000000012345: weights 2..9 from the right.
    const QByteArray dv = CalcularModulo11Peso(u"00057000000012345"_qs, 9, false).toUtf8();
    // The digit above weighs 5*2 + 4*3 + 3*4 + 2*5 + 1*6 for the account and 7*6 + 5*7 for the
    // agency, 127 in all, which leaves 6 when divided by 11. In the P record, "107" is code 1 with
    // 07 days to protest and "300" code 3 without days. The batch trailer counts 8 records, six
    // for the titles plus its own header and trailer; the file trailer counts all 10.
    conferePosicoes(
        l, {
               {1, 1, 3, "104"},
               {1, 4, 7, "0000"},
               {1, 8, 8, "0"},
               {1, 9, 17, "         "},
               {1, 18, 18, "2"},
               {1, 19, 32, "12345678000195"},
               {1, 33, 48, "0000000000123456"},
               {1, 49, 52, "    "},
               {1, 53, 57, "00057"},
               {1, 58, 58, "1"},
               {1, 59, 70, "000000012345"},
               {1, 71, 71, "6"},
               {1, 72, 72, dv.constData()},
               {1, 73, 102, "FRIGORIFICO KORVA LTDA        "},
               {1, 103, 132, "CAIXA ECONOMICA FEDERAL       "},
               {1, 133, 142, "          "},
               {1, 143, 143, "1"},
               {1, 144, 151, "15032024"},
               {1, 152, 157, "102030"},
               {1, 158, 163, "000042"},
               {1, 164, 166, "030"},
               {1, 167, 171, "00000"},
               {1, 192, 211, "                    "},
               {2, 1, 3, "104"},
               {2, 4, 7, "0001"},
               {2, 8, 8, "1"},
               {2, 9, 9, "R"},
               {2, 10, 11, "01"},
               {2, 12, 13, "00"},
               {2, 14, 16, "020"},
               {2, 17, 17, " "},
               {2, 18, 18, "2"},
               {2, 19, 33, "012345678000195"},
               {2, 34, 49, "0000000000123456"},
               {2, 54, 58, "00057"},
               {2, 59, 59, "1"},
               {2, 60, 71, "000000012345"},
               {2, 72, 72, "6"},
               {2, 73, 73, dv.constData()},
               {2, 74, 103, "FRIGORIFICO KORVA LTDA        "},
               {2, 184, 191, "00000042"},
               {2, 192, 199, "15032024"},
               {3, 1, 8, "10400013"},
               {3, 9, 13, "00001"},
               {3, 14, 14, "P"},
               {3, 15, 15, " "},
               {3, 16, 17, "01"},
               {3, 18, 22, "00057"},
               {3, 23, 23, "1"},
               {3, 24, 35, "000000012345"},
               {3, 36, 36, "6"},
               {3, 37, 37, dv.constData()},
               {3, 38, 46, "         "},
               {3, 47, 57, "00012345678"},
               {3, 58, 60, "111"},
               {3, 61, 62, "22"},
               {3, 63, 73, "000NF1001-1"},
               {3, 74, 77, "    "},
               {3, 78, 85, "10032024"},
               {3, 86, 100, "000000000150000"},
               {3, 101, 105, "00000"},
               {3, 106, 106, " "},
               {3, 107, 108, "02"},
               {3, 109, 109, "N"},
               {3, 110, 117, "01032024"},
               {3, 118, 118, "1"},
               {3, 119, 126, "11032024"},
               {3, 127, 141, "000000000000050"},
               {3, 142, 142, "1"},
               {3, 143, 150, "05032024"},
               {3, 151, 165, "000000000001000"},
               {3, 166, 180, "000000000000000"},
               {3, 181, 195, "000000000000000"},
               {3, 196, 220, "NF1001-1                 "},
               {3, 221, 223, "107"},
               {3, 224, 227, "2000"},
               {3, 228, 229, "09"},
               {3, 230, 240, "           "},
               {4, 1, 8, "10400013"},
               {4, 9, 13, "00002"},
               {4, 14, 14, "Q"},
               {4, 16, 17, "01"},
               {4, 18, 18, "1"},
               {4, 19, 33, "000012345678909"},
               {4, 34, 73, "JOSE DA CONCEICAO                       "},
               {4, 74, 113, "RUA DAS FLORES 100 APTO 2               "},
               {4, 114, 128, "CENTRO         "},
               {4, 129, 136, "87050000"},
               {4, 137, 151, "MARINGA        "},
               {4, 152, 153, "PR"},
               {4, 154, 169, "0000000000000000"},
               // Interest without a date: "1", eight zeros and the amount.
               {5, 9, 13, "00003"},
               {5, 118, 141, "100000000000000000000125"},
               {5, 142, 165, "000000000000000000000000"},
               {5, 221, 223, "300"},
               {6, 18, 18, "2"},
               // No interest: "4" and zeros; written off 30 days after due.
               {7, 9, 13, "00005"},
               {7, 118, 141, "400000000000000000000000"},
               {7, 224, 227, "1030"},
               {9, 1, 8, "10400015"},
               {9, 18, 23, "000008"},
               {9, 24, 46, "00000000000000000000000"},
               {9, 70, 92, "00000000000000000000000"},
               {10, 1, 8, "10499999"},
               {10, 18, 23, "000001"},
               {10, 24, 29, "000010"},
           });
    // Columns 172 to 191 of the file header are blank, and so are columns 170 to 240 of the first
    // Q record.
    EXPECT_EQ(l.at(0).mid(171, 20), QString(20, u' '));
    EXPECT_EQ(l.at(3).mid(169, 71), QString(71, u' '));
}

// Each case changes the three standard titles through ajusta and states only the columns that the
// change affects, along with the number of lines. The first case sets no layout and so also shows
// that the container starts out writing 400-column records.
TEST_F(Remessa, EdgeCases)
{
    struct Caso {
        const char* descricao;
        std::function<void(TgbCobranca&)> ajusta;
        std::vector<Posicao> posicoes;
        int linhas;
    };
    const std::vector<Caso> casos = {
        {"one 341 title numbers its records 1 to 3",
         [](TgbCobranca& c) {
             // Removed from the end, because taking out index 1 first would move the third title
             // into its place and leave index 2 empty.
             c.Titulos.Remove(&c.Titulos.Items(2));
             c.Titulos.Remove(&c.Titulos.Items(1));
         },
         {{1, 395, 400, "000001"}, {2, 395, 400, "000002"}, {3, 395, 400, "000003"}},
         3},
        {"a test remittance names itself in the CNAB 240 header",
         [](TgbCobranca& c) {
             c.TipoMovimento = tmRemessaTeste;
             c.LayoutArquivo = laCNAB240;
             // All titles change bank together, since a file that mixes banks is refused, as
             // RefusalsLeaveNoFile checks.
             for (int i = 0; i < c.Titulos.Count(); ++i)
                 c.Titulos.Items(i).Cedente.ContaBancaria.Banco.SetCodigo(u"104"_qs);
         },
         {{1, 192, 211, "REMESSA-TESTE       "}},
         10},
        {"a protest date on the due date writes 3 and 00",
         [](TgbCobranca& c) {
             c.LayoutArquivo = laCNAB240;
             for (int i = 0; i < c.Titulos.Count(); ++i)
                 c.Titulos.Items(i).Cedente.ContaBancaria.Banco.SetCodigo(u"104"_qs);
             // Zero days between due date and protest count as no protest: code 3 and 00, the same
             // as for a title without a protest date.
             c.Titulos.Items(0).DataProtesto = c.Titulos.Items(0).DataVencimento;
         },
         {{3, 221, 223, "300"}},
         10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // A container of its own for each case, filled before ajusta runs, so that the adjustment
        // has the last word and does not reach the next case.
        TgbCobranca cob;
        preencheTres(cob, u"341"_qs);
        cob.NomeArquivo = dir.filePath(u"e.txt"_qs);
        c.ajusta(cob);
        ASSERT_TRUE(cob.GerarRemessa());
        const QStringList l = linhasDe(cob.NomeArquivo);
        EXPECT_EQ(l.size(), c.linhas);
        conferePosicoes(l, c.posicoes);
    }
    TgbCobranca cob;
    // A container set up for return files must be switched to remittance by the generation itself;
    // nothing in between touches TipoMovimento.
    cob.TipoMovimento = tmRetorno;
    preencheTres(cob, u"341"_qs);
    cob.NomeArquivo = dir.filePath(u"m.txt"_qs);
    cob.GerarRemessa();
    EXPECT_EQ(cob.TipoMovimento, tmRemessa);
}

using test::semArquivos;

// Every refusal must come as an exception with the exact text a user reads, and must leave the
// folder empty. The fabrica field picks how a bank code becomes a bank class, which lets one case
// use a class that cannot write remittances.
TEST_F(Remessa, RefusalsLeaveNoFile)
{
    struct Caso {
        const char* descricao;
        std::function<void(TgbCobranca&)> ajusta;
        TgbFabricaBanco fabrica;
        const char* mensagem;
    };
    // Makes an adjustment that moves all titles to one bank, so that the refusal is about the bank
    // itself and not about mixed titles. The code is captured as a pointer, which is fine for the
    // string literals passed here.
    auto banco = [](const char* c) {
        return [c](TgbCobranca& cob) {
            for (int i = 0; i < cob.Titulos.Count(); ++i)
                cob.Titulos.Items(i).Cedente.ContaBancaria.Banco.SetCodigo(QString::fromLatin1(c));
        };
    };
    // The amount beyond the limit is 100 billion, or 10,000,000,000,000 cents: 14 digits where the
    // field holds 13. The negative amount is the smallest there is, -0.0001, so the sign must be
    // tested before rounding to cents could hide it. Bank 275 is reported under code 356, and
    // messages about a title name the one at fault by both its numbers.
    const std::vector<Caso> casos = {
        {"an empty container", [](TgbCobranca& c) { c.Titulos.Clear(); }, CriarClasseBanco,
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"bank 001", banco("001"), CriarClasseBanco,
         "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
        {"bank 275 speaks as Real", banco("275"), CriarClasseBanco,
         "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A."},
        {"a bank code without a class", banco("999"), CriarClasseBanco,
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"a class without the writer", [](TgbCobranca&) {}, semArquivos,
         "A geração de arquivo remessa para o banco 341 não está disponível"},
        {"a title of another bank",
         [](TgbCobranca& c) { c.Titulos.Items(2).Cedente.ContaBancaria.Banco.SetCodigo(u"237"_qs); },
         CriarClasseBanco, "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"an invalid occurrence", [](TgbCobranca& c) { c.Titulos.Items(1).TipoOcorrencia = toRemessaDebitarEmConta; },
         CriarClasseBanco, "Ocorrência inválida em remessa - Nosso número: 12345679 / Seu número: NF1002-1"},
        {"an amount beyond 13 digits",
         [](TgbCobranca& c) { c.Titulos.Items(1).ValorDocumento = 100'000'000'000LL * 10000; }, CriarClasseBanco,
         "Valor acima do que cabe no arquivo remessa - Nosso número: 12345679 / Seu número: NF1002-1"},
        {"a negative amount", [](TgbCobranca& c) { c.Titulos.Items(0).ValorDesconto = -1; }, CriarClasseBanco,
         "Valor negativo em remessa - Nosso número: 12345678 / Seu número: NF1001-1"},
        {"protest 120 days after due",
         [=](TgbCobranca& c) {
             banco("104")(c);
             c.LayoutArquivo = laCNAB240;
             // The days to protest have two columns, 222 and 223, so 120 does not fit and must be
             // refused, not cut to 12 or 20.
             c.Titulos.Items(0).DataProtesto = c.Titulos.Items(0).DataVencimento.addDays(120);
         },
         CriarClasseBanco,
         "Prazo de protesto de 120 dias não cabe no arquivo remessa - Nosso número: 12345678 / Seu número: NF1001-1"},
        {"a CNAB 240 title of another bank",
         [=](TgbCobranca& c) {
             banco("104")(c);
             c.LayoutArquivo = laCNAB240;
             c.Titulos.Items(1).Cedente.ContaBancaria.Banco.SetCodigo(u"341"_qs);
         },
         CriarClasseBanco, "O título (Nosso Número: 12345679) não pertence ao banco 104 (Caixa Econ. Federal)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        TgbCobranca cob;
        preencheTres(cob, u"341"_qs);
        cob.NomeArquivo = dir.filePath(u"recusa.txt"_qs);
        c.ajusta(cob);
        // The message is compared whole, so a refusal for some other reason does not pass.
        // Counting the files as well as looking for the target finds leftovers written under
        // another name.
        EXPECT_EQ(falhaDe([&] { cob.GerarRemessa(c.fabrica); }), QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    }
}

// A file of many thousand titles goes to disk in blocks while it is written:
// the whole file still arrives, and a title refused near the end, or a target
// that cannot be written, still leaves no file and an existing one untouched.
TEST_F(Remessa, LongFilesWholeOrNotAtAll)
{
    // Starts at 3 because preencheTres() has already added three titles. The added ones are copies
    // of the first and share its SeuNumero, NF1001-1, so NossoNumero, 20000000 plus the index, is
    // the only thing that tells them apart.
    const auto muitos = [](TgbCobranca& cob, int n) {
        preencheTres(cob, u"341"_qs);
        const TgbTitulo& modelo = cob.Titulos.Items(0);
        for (int i = 3; i < n; ++i) {
            const int k = cob.Titulos.Add(modelo);
            cob.Titulos.Items(k).NossoNumero = QString::number(20000000 + i);
        }
    };
    // Some 16 MB: more slices than the machine has cores, so the records are
    // written in several waves of slices.
    constexpr int Titulos = 40000;
    TgbCobranca inteiro;
    muitos(inteiro, Titulos);
    inteiro.NomeArquivo = dir.filePath(u"inteiro.txt"_qs);
    ASSERT_TRUE(inteiro.GerarRemessa());
    const QStringList l = linhasDe(inteiro.NomeArquivo);
    ASSERT_EQ(l.size(), Titulos + 2);
    // Each line is 400 characters plus two for the line break, so the file must be 40002 * 402 =
    // 16,080,804 bytes long.
    EXPECT_EQ(QFileInfo(inteiro.NomeArquivo).size(), qint64(Titulos + 2) * 402);
    for (int i = 0; i < l.size(); ++i)
        ASSERT_EQ(l.at(i).size(), 400) << "line " << i + 1;
    // Every title's record in its place, numbered in order.
    for (int i = 3; i < Titulos; ++i) {
        // The header is l.at(0), so title i stands at l.at(i + 1) and carries record number i + 2:
        // title 3 is l.at(4), numbered 000005. Together the two checks would show a slice that is
        // missing, repeated or out of order.
        ASSERT_EQ(l.at(i + 1).mid(62, 8), QString::number(20000000 + i)) << "title " << i;
        ASSERT_EQ(l.at(i + 1).right(6), QStringLiteral("%1").arg(i + 2, 6, 10, QChar(u'0'))) << "title " << i;
    }
    EXPECT_EQ(l.last().right(6), QStringLiteral("%1").arg(Titulos + 2, 6, 10, QChar(u'0')));

    const QString alvo = dir.filePath(u"existente.txt"_qs);
    {
        // The inner block closes the file, and so writes its content out, before the generation
        // uses the same path.
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo anterior\r\n");
    }
    TgbCobranca recusada;
    muitos(recusada, Titulos);
    // The fault sits in the very last title, number 20039999, so that nearly all records have been
    // dealt with when the refusal comes.
    recusada.Titulos.Items(Titulos - 1).ValorDocumento = -1;
    recusada.NomeArquivo = alvo;
    EXPECT_EQ(falhaDe([&] { recusada.GerarRemessa(); }),
              QStringLiteral("Valor negativo em remessa - Nosso número: %1 / Seu número: NF1001-1")
                  .arg(20000000 + Titulos - 1));
    EXPECT_EQ(linhasDe(alvo), QStringList{u"conteudo anterior"_qs});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // the whole file and the target

    // Of two refused titles far apart, the first is named, as one title
    // after another would find it.
    for (const int primeiro : {10, 2500, 21000}) {
        // The last title is still negative from the step above, so each round has two faults and
        // must name the earlier one. Indexes from 3 up are used because only those follow the
        // 20000000 numbering.
        recusada.Titulos.Items(primeiro).ValorDocumento = -1;
        EXPECT_EQ(falhaDe([&] { recusada.GerarRemessa(); }),
                  QStringLiteral("Valor negativo em remessa - Nosso número: %1 / Seu número: NF1001-1")
                      .arg(20000000 + primeiro));
        // Puts a valid amount of 0.01 back; otherwise title 10 would be named again in the rounds
        // for 2500 and 21000.
        recusada.Titulos.Items(primeiro).ValorDocumento = 100;
    }
    EXPECT_EQ(linhasDe(alvo), QStringList{u"conteudo anterior"_qs});

    // A refusal of the titles comes before the file's own failure.
    TgbCobranca semPasta;
    // The first run has valid titles and fails only on the missing folder, which proves that the
    // path is bad. The second adds a negative amount, so that both faults are present and the
    // title's message must win.
    muitos(semPasta, Titulos);
    semPasta.NomeArquivo = dir.filePath(u"nao/existe/remessa.txt"_qs);
    EXPECT_EQ(falhaDe([&] { semPasta.GerarRemessa(); }),
              QStringLiteral("Não foi possível gravar o arquivo %1").arg(semPasta.NomeArquivo));
    semPasta.Titulos.Items(Titulos - 1).ValorDocumento = -1;
    EXPECT_EQ(falhaDe([&] { semPasta.GerarRemessa(); }),
              QStringLiteral("Valor negativo em remessa - Nosso número: %1 / Seu número: NF1001-1")
                  .arg(20000000 + Titulos - 1));
}

// The records write day, month and year by hand: every day of spans around
// leap years, century turns and the ends of the four-digit years reads as the
// calendar's own text.
TEST_F(Remessa, DatesOfEveryDayAsTheCalendarWritesThem)
{
    // The spans cover 1900 and 2100, which have no 29 February, and 2000 and 2024, which do. They
    // also cover the first months of year 1000 and the last days of 9999.
    std::vector<QDate> dias;
    for (const auto& [de, ate] : {std::pair{QDate(1000, 1, 1), QDate(1000, 3, 5)},
                                  std::pair{QDate(1899, 12, 1), QDate(1901, 3, 5)},
                                  std::pair{QDate(1999, 12, 1), QDate(2001, 3, 5)},
                                  std::pair{QDate(2023, 12, 25), QDate(2025, 3, 5)},
                                  std::pair{QDate(2099, 12, 1), QDate(2100, 3, 5)},
                                  std::pair{QDate(9999, 11, 1), QDate(9999, 12, 31)}})
        for (QDate d = de; d <= ate; d = d.addDays(1))
            dias.push_back(d);
    for (const TLayoutArquivo layout : {laCNAB400, laCNAB240}) {
        SCOPED_TRACE(layout == laCNAB400 ? "CNAB 400" : "CNAB 240");
        TgbCobranca cob;
        preencheTres(cob, layout == laCNAB400 ? u"341"_qs : u"104"_qs);
        cob.LayoutArquivo = layout;
        TgbTitulo t;
        // The third title is copied out before the container is emptied. It has no interest and no
        // discount date, so the due date is the main thing that varies between records.
        t.Assign(cob.Titulos.Items(2));
        cob.Titulos.Clear();
        // Before every due date: neither protest nor write-off.
        t.DataProtesto = t.DataBaixa = QDateTime(QDate(900, 1, 1), QTime(0, 0));
        // One title for each day, in the order of dias, so that index i finds both the date and
        // its record.
        for (const QDate& d : dias) {
            t.DataVencimento = QDateTime(d, QTime(0, 0));
            cob.Titulos.Add(t);
        }
        // The second layout writes to the same name and replaces the file of the first.
        cob.NomeArquivo = dir.filePath(u"datas.txt"_qs);
        ASSERT_TRUE(cob.GerarRemessa());
        const QStringList l = linhasDe(cob.NomeArquivo);
        for (std::size_t i = 0; i < dias.size(); ++i) {
            const QDate& d = dias[i];
            // In CNAB 400 title i is line index i + 1 and the due date has a two-digit year in
            // columns 121 to 126. In CNAB 240 two headers come first and each title takes two
            // records, so its P record is at 2 * i + 2, with the date in columns 78 to 85: title 3
            // is at index 8.
            if (layout == laCNAB400)
                ASSERT_EQ(l.at(int(i) + 1).mid(120, 6), d.toString(u"ddMMyy")) << d.toString(Qt::ISODate).toStdString();
            else
                ASSERT_EQ(l.at(2 * int(i) + 2).mid(77, 8), d.toString(u"ddMMyyyy")) << d.toString(Qt::ISODate).toStdString();
        }
    }
}

// These banks have a class but write no file, and answer false without an exception, unlike bank
// 001, whose refusal carries a message. Callers must therefore look at the return value as well as
// catch exceptions.
TEST_F(Remessa, BanksWithoutFilesAnswerFalseAndLeaveTheTarget)
{
    for (const char* codigo : {"237", "707", "748", "756", "224", "329", "457"}) {
        SCOPED_TRACE(codigo);
        const QString alvo = dir.filePath(u"existente.txt"_qs);
        {
            // Written anew for each bank, so that a target changed by one bank does not affect the
            // check of the next.
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("conteudo anterior\r\n");
        }
        TgbCobranca cob;
        preencheTres(cob, QString::fromLatin1(codigo));
        cob.NomeArquivo = alvo;
        EXPECT_FALSE(cob.GerarRemessa());
        EXPECT_EQ(linhasDe(alvo), QStringList{u"conteudo anterior"_qs});
    }
    TgbCobranca cob;
    preencheTres(cob, u"104"_qs);
    // The same answer is due when the bank does write files but not in the layout asked; here
    // there was no target before, and none may appear.
    cob.LayoutArquivo = laOutro;
    cob.NomeArquivo = dir.filePath(u"outro.txt"_qs);
    EXPECT_FALSE(cob.GerarRemessa());
    EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
}

// MontarRegistro takes fields as first column, last column and text, plus the record length, and
// checks that they fit together. The three faults are a gap at column 3, a text of one character
// for two columns, and fields that end at column 2 of a 3-column record. They raise
// std::logic_error because the table in the code is wrong, not the user's data.
TEST(RegistroRemessa, ATableOutOfStepIsAFaultOfTheTable)
{
    EXPECT_THROW(MontarRegistro({{1, 2, u"AB"_qs}, {4, 4, u"C"_qs}}, 4), std::logic_error);
    EXPECT_THROW(MontarRegistro({{1, 2, u"A"_qs}}, 2), std::logic_error);
    EXPECT_THROW(MontarRegistro({{1, 2, u"AB"_qs}}, 3), std::logic_error);
    EXPECT_EQ(MontarRegistro({{1, 2, u"AB"_qs}, {3, 3, u"C"_qs}}, 3), u"ABC"_qs);
}

} // namespace

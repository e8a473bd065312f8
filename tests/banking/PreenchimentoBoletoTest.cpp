/*
 * Loads twelve titles into a test database, fills the boleto engine for each through the print
 * form and compares the outcome with values worked out by hand. The SQL for accounts and titles
 * comes from dados(); preenche() selects one title, opens the form's queries and returns the texts
 * to print, while the filled title itself stays in f.gbBoleto. The tests read both, so engine
 * fields and printed texts are checked together. A test keeps one form from title to title, so a
 * value left over from an earlier fill would show up in a later comparison.
 */
#include "BoletoDadosTitulo.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/engine/gbCobranca.h"
#include "db/Query.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// The titles of one bank each (or of the same bank with another account or
// correspondent), all due 10/03/2024 at 150,00 with a kept nosso número.
class PreenchimentoBoletoTest : public test::SuiteBoleto<PreenchimentoBoletoTest> {
public:
    // Accounts come before the titles that name them, such as 3301 for title 2. The two UPDATE
    // statements need the rows of account 7070 and bank 320 to exist already: an UPDATE that
    // matches nothing raises no error, and only the guarantor and observation checks would fail
    // later. Titles 9 and 10 differ only in the fifth argument, which turns the expected wallet
    // from CSB into CNR.
    static QString dados()
    {
        // The code lengths matter: bank 33 gets one code of six digits and one of eight, and bank
        // 104 gets one of six beside the seven-digit 7654321 expected for title 4.
        return test::contaBoleto(3301, 33, u"123456"_s) + test::contaBoleto(3302, 33, u"12345678"_s)
             + test::contaBoleto(10401, 104, u"654321"_s)
             + uR"sql(
UPDATE korva_fin.conta_corrente SET sacador_avalista = 'DAYCOVAL FOMENTO', cpf_cnpj_avalista = '62.232.889/0001-90'
 WHERE sequencial_conta_corrente = 7070;
UPDATE korva_fin.banco SET observacao_boleto = 'Cobrança do correspondente.' WHERE codigo_banco = 320;
)sql"_s + test::tituloBoleto(1, 1, {}, {}, 1, u"'12345670000000042'"_s)
             + test::tituloBoleto(2, 33, u"sequencial_conta_corrente"_s, u"3301"_s)
             + test::tituloBoleto(3, 33, u"sequencial_conta_corrente"_s, u"3302"_s) + test::tituloBoleto(4, 104)
             + test::tituloBoleto(5, 104, u"sequencial_conta_corrente"_s, u"10401"_s)
             + test::tituloBoleto(6, 237, u"banco_correspondente, seq_conta_correspondente"_s, u"707, 7070"_s)
             + test::tituloBoleto(7, 237, u"banco_correspondente, seq_conta_correspondente"_s, u"320, 3200"_s)
             + test::tituloBoleto(8, 341) + test::tituloBoleto(9, 399)
             + test::tituloBoleto(10, 399, {}, {}, 2)
             + test::tituloBoleto(11, 741) + test::tituloBoleto(12, 756);
    }

protected:

    // Fills the engine's title of one title through selection key 10.
    TF_eDocImpressaoBoleto::BoletoPreenchido preenche(TF_eDocImpressaoBoleto& f, int titulo, bool avulso = false,
                                                      int opcao = 0, const QDate& base = QDate(2024, 3, 20))
    {
        // Key 10 still holds the title of the previous call, so it is emptied first; a second row
        // left there would break the one-record check below.
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 10; "
             "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)"_s.arg(titulo));
        f.AbreTitulos(avulso, u"M"_s, opcao, base);
        // GoogleTest's fatal assertions work only in functions returning void, so this has to be
        // EXPECT. A wrong record count is reported, but the fill still runs.
        EXPECT_EQ(f.Q_Impressao_Boleto_Laser->recordCount(), 1);
        f.AbreParametros();
        // Takes the same opcao as AbreTitulos. In these cases 2 updates the value to the base
        // date, while 0 and 1 keep the original value and due date although the base is ten days
        // later.
        return f.PreencherBoleto(opcao);
    }
};

} // namespace

// Each row worked out by hand: the beneficiary code, agreement, wallet and
// payment place by the rules, and the digitable line from the bank's free
// field (the engine's bank table for these inputs), the due-date factor, the
// value and the check digits.
TEST_F(PreenchimentoBoletoTest, CadaBancoPreencheOTituloEALinhaDigitavel)
{
    struct Caso {
        const char* nome;
        int titulo;
        bool avulso;
        int opcao;
        QString banco, codigoCedente, convenio;
        // True only for the seven-digit code at 104. With 654321 the digit 8 follows the code in
        // the free field (654321 8), whereas 7654321 is followed directly by zeros.
        bool cedente7;
        QString carteira, nossoNumero, local, parcela, correspondente;
        // Money is an integer with four implied decimals: 150'0000 is 150,00 and a mora of 1000 is
        // 0,10 a day.
        qint64 valor, mora;
        QDate vencimento;
        // The last group is the due-date factor in four digits and the value in cents in ten: 9651
        // and 0000015000 for 10/03/2024 and 150,00. At 20/03 and 154,00 it becomes 9661 and
        // 0000015400, and the single check digit before it goes from 7 to 3 for title 8.
        QString linha;
    };
    const QDate v(2024, 3, 10);
    // Without the bank, the currency 9 and the check digit closing each of the first three groups,
    // title 6 has the free field 1234 09 00012345678 7654321 0: agency, last two wallet digits,
    // nosso número, beneficiary code. Correspondent 320 has the account, 0067890, where 707 has
    // the code. Bank 033 takes only the last seven digits of the code, so 012345678 enters as
    // 2345678.
    const Caso casos[] = {
        {"001 kept 17 digits", 1, false, 0, u"001"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s,
         u"12345670000000042"_s, u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v,
         u"00190.00009 01234.567004 00000.042093 4 96510000015000"_s},
        {"033 code 123456", 2, false, 0, u"033"_s, u"0123456"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"03399.01233 45600.001239 45678.901096 3 96510000015000"_s},
        {"033 code 12345678", 3, false, 0, u"033"_s, u"012345678"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"03399.23450 67800.001231 45678.901096 7 96510000015000"_s},
        {"104 seven positions", 4, false, 0, u"104"_s, u"007654321"_s, u"1234567"_s, true, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"10497.65439 21000.000006 01234.567806 7 96510000015000"_s},
        {"104 six positions", 5, false, 0, u"104"_s, u"000654321"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"10496.54328 18000.000002 01234.567871 2 96510000015000"_s},
        {"237 correspondent 707", 6, false, 0, u"237"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s,
         u"12345678"_s, u"PAGÁVEL NO DAYCOVAL"_s, u"1"_s, u"707"_s, 150'0000, 1000, v,
         u"23791.23405 90001.234567 78765.432105 3 96510000015000"_s},
        {"237 correspondent 320", 7, false, 0, u"237"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s,
         u"12345678"_s, u"PONTA PORÃ"_s, u"1"_s, u"320"_s, 150'0000, 1000, v,
         u"23791.23405 90001.234567 78006.789008 6 96510000015000"_s},
        {"341 without payment place", 8, false, 0, u"341"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s,
         u"12345678"_s, u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s, u"1"_s, {}, 150'0000, 1000, v,
         u"34191.09123 34567.871230 46789.000000 7 96510000015000"_s},
        {"341 open value", 8, false, 1, u"341"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s, u"1"_s, {}, 150'0000, 1000, v,
         u"34191.09123 34567.871230 46789.000000 7 96510000015000"_s},
        // Updated to 20/03: 150 + 2% + 10 days of 0,10, due that day, no interest.
        {"341 updated value", 8, false, 2, u"341"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s, u"1"_s, {}, 154'0000, 0, QDate(2024, 3, 20),
         u"34191.09123 34567.871230 46789.000000 3 96610000015400"_s},
        {"399 registered", 9, false, 0, u"399"_s, u"007654321"_s, u"1234567"_s, false, u"CSB"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"39990.01237 45678.512349 67890.010019 1 96510000015000"_s},
        {"399 unregistered", 10, false, 0, u"399"_s, u"007654321"_s, u"1234567"_s, false, u"CNR"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"39997.65435 21000.000006 12345.070424 5 96510000015000"_s},
        {"741 as 237", 11, false, 0, u"237"_s, u"007654321"_s, u"1234567"_s, false, u"19"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"1"_s, {}, 150'0000, 1000, v, u"23791.23413 90001.234567 78006.789008 1 96510000015000"_s},
        {"756 laser", 12, false, 0, u"756"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"001"_s, {}, 150'0000, 1000, v, u"75699.12343 09654.321828 34567.800015 3 96510000015000"_s},
        {"756 avulso", 12, true, 0, u"756"_s, u"007654321"_s, u"1234567"_s, false, u"109"_s, u"12345678"_s,
         u"PONTA PORÃ"_s, u"001"_s, {}, 150'0000, 1000, v, u"75699.12343 09654.321828 34567.800015 3 96510000015000"_s},
    };
    TF_eDocImpressaoBoleto f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto saida = preenche(f, c.titulo, c.avulso, c.opcao);
        const TgbTitulo& t = f.gbBoleto;
        const TgbCedente& ced = t.Cedente;
        // This is the bank the boleto is issued under, which can differ from the title's own:
        // title 11 belongs to 741 and expects 237.
        EXPECT_EQ(ced.ContaBancaria.Banco.Codigo(), c.banco);
        // The code is padded to nine digits, 654321 giving 000654321 at 104, except at 033, where
        // a single zero goes in front: 123456 gives 0123456.
        EXPECT_EQ(ced.CodigoCedente, c.codigoCedente);
        EXPECT_EQ(ced.DigitoCodigoCedente, u"8"_s);
        EXPECT_EQ(ced.CodigoConvenio, c.convenio);
        EXPECT_EQ(ced.Cedente7posicoes, c.cedente7);
        EXPECT_EQ(ced.ContaBancaria.CodigoAgencia, u"1234"_s);
        EXPECT_EQ(ced.ContaBancaria.NumeroConta, u"67890"_s);
        EXPECT_EQ(ced.ContaBancaria.BancoCorrespondente, c.correspondente);
        // Every bank's boleto names the local company's tax number.
        EXPECT_EQ(ced.NumeroCPFCGC, u"011222333000181"_s);
        EXPECT_EQ(t.Carteira, c.carteira);
        EXPECT_EQ(t.NossoNumero, c.nossoNumero);
        EXPECT_EQ(t.LocalPagamento, c.local);
        // Only 756 expects three digits, and the same 001 closes its free field.
        EXPECT_EQ(t.Parcela, c.parcela);
        EXPECT_EQ(t.ValorDocumento, c.valor);
        EXPECT_EQ(t.ValorMoraJuros, c.mora);
        EXPECT_EQ(t.DataVencimento.date(), c.vencimento);
        EXPECT_EQ(t.NumeroDocumento, u"5501-1"_s);
        EXPECT_EQ(t.Sacado.Nome, u"Açougue São José"_s);
        EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(t.Sacado.NumeroCPFCGC, u"012345678000195"_s);
        EXPECT_EQ(t.Sacado.Endereco.Rua, u"Rua das Flores 45"_s);
        EXPECT_EQ(t.Sacado.Endereco.CEP.texto(), u"79900000"_s);
        EXPECT_EQ(t.Sacado.Endereco.Cidade, u"PONTA PORÃ"_s);
        EXPECT_EQ(t.ImprimeComprovanteEntrega, aSim);
        EXPECT_EQ(saida.LinhaDigitavel, c.linha);
        EXPECT_EQ(saida.LocalPagamento, c.local);
    }
}

// The correspondent 320 names the local company as beneficiary and reads its
// own observation without the leading blank line; 707 prints its guarantor.
TEST_F(PreenchimentoBoletoTest, CorrespondentesDaoCedenteEAvalista)
{
    TF_eDocImpressaoBoleto f;
    auto saida = preenche(f, 7);
    EXPECT_EQ(f.gbBoleto.Cedente.RazaoSocial, u"FRIGORÍFICO KORVA LTDA"_s);
    EXPECT_EQ(f.gbBoleto.Cedente.NumeroCPFCGC, u"011222333000181"_s);
    EXPECT_EQ(f.gbBoleto.Cedente.Endereco.Rua, u"RODOVIA BR 163 KM"_s);
    EXPECT_EQ(f.gbBoleto.Instrucoes, QStringList{u"Cobrança do correspondente."_s});
    // The observation ends in ".", so its single sentence is complete and becomes the first
    // message line.
    EXPECT_EQ(saida.LinhasMensagem[0], u"Cobrança do correspondente."_s);
    // The guarantor's number has 14 digits, while the beneficiary's above has 15, with one more
    // zero in front.
    EXPECT_EQ(f.gbBoleto.SacadoAvalista.NumeroCPFCGC, u"11222333000181"_s);

    saida = preenche(f, 6);
    EXPECT_EQ(f.gbBoleto.SacadoAvalista.Nome, u"DAYCOVAL FOMENTO"_s);
    EXPECT_EQ(f.gbBoleto.SacadoAvalista.NumeroCPFCGC, u"62232889000190"_s);
    // The fill of title 7 has just put a company name here, so an empty name proves that the form
    // cleared it for title 6.
    EXPECT_TRUE(f.gbBoleto.Cedente.RazaoSocial.isEmpty());
    EXPECT_EQ(f.V_DadosAgenciaBoleto, u"1234|5|0001|5|67890|1"_s);
}

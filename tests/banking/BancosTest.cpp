/*
 * Checks what each bank makes of one collection title: the check digit of its nosso número, the
 * 25-digit free field of the bar code and the five texts printed on the slip. preencheBase fills a
 * TgbTitulo, a case changes a few fields, and the results come back through the title, through the
 * class CriarClasseBanco returns, or through FormatarBoletoSeDisponivel. One table covers the
 * banks and their branches, later tests take rarer rules one at a time, and the last turns each
 * bank's digitable line back into its bar code.
 */
#include "Titulos.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbBancos.h"
#include "core/EConvertError.h"
#include "core/Utilitarios.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva;
using korva::test::preencheBase;
using korva::test::RelogioFixo;

namespace {

// The texts the printed layout presets: an output a bank leaves alone keeps them.
const QString AgccPreset = u"agcc?"_qs, NnPreset = u"nn?"_qs, CartPreset = u"cart?"_qs, EspPreset = u"esp?"_qs,
              UsoPreset = u"uso?"_qs;

// One input variation and what it must give. The rows are filled by position, so agcc to uso have
// to follow the argument order of FormatarBoletoSeDisponivel. The expected values are text because
// leading zeros count and a check digit may have two places, such as 90 for bank 021.
struct LinhaBanco {
    const char* banco;
    const char* ramo;
    // Called without a test for emptiness, so a row with nothing to change passes nada: an empty
    // std::function would throw std::bad_function_call.
    std::function<void(TgbTitulo&)> ajuste;
    QString dv, campoLivre, agcc, nn, cart, esp, uso;
};

void nada(TgbTitulo&) {}

// Inputs: preencheBase (agency 1234-5, account 67890-1, post 02, beneficiary
// 7654321-8, agreement 1234567, nosso número 12345678, wallet 109, use " AB ",
// parcel 1, due 10/03/2024), with the row's changes. Worked out from the bank
// tables; check digits by the weights of each rule.
const LinhaBanco Linhas[] = {
    {"001", "agreement of 7", nada, u"9"_qs, u"0000000000000001234567809"_qs, u"1234-5/07654321-8"_qs,
     u"00000000012345678"_qs, u"09"_qs, u"DM"_qs, u"AB"_qs},
    {"001", "agreement of 6", [](TgbTitulo& t) { t.Cedente.CodigoConvenio = u"123456"_qs; }, u"9"_qs,
     u"0001234567812340765432109"_qs, u"1234-5/07654321-8"_qs, u"00012345678"_qs, u"09"_qs, u"DM"_qs, u"AB"_qs},
    {"001", "ImprimirDigitoBoleto 1",
     [](TgbTitulo& t) {
         // Six digits instead of seven select the other free field: 00012345678, 1234, 07654321,
         // 09, which is the number in 11 digits, the agency, the beneficiary code in 8 and the
         // wallet. With seven digits the number takes 17 places, and agency and code drop out.
         t.Cedente.CodigoConvenio = u"123456"_qs;
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
     },
     u"9"_qs, u"0001234567812340765432109"_qs, u"1234-5/07654321-8"_qs, u"00012345678-9"_qs, u"09"_qs, u"DM"_qs,
     u"AB"_qs},
    {"004", "", nada, u"7"_qs, u"1234006789012345678709000"_qs, u"1234-5/7654321-8"_qs, u"2345678-7"_qs, u"09"_qs,
     u"DM"_qs, u"AB"_qs},
    {"021", "", nada, u"90"_qs, u"1234567800000678901402181"_qs, u"1234/00007654321-8"_qs, u"12345678-90"_qs,
     u"09"_qs, u"DM"_qs, u"AB"_qs},
    {"033", "nosso número of 8", nada, u"9"_qs, u"9765432100001234567890109"_qs, u"1234/7654321"_qs,
     u"000012345678-9"_qs, u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"033", "nosso número of 7, code of 8",
     [](TgbTitulo& t) {
         t.NossoNumero = u"1234567"_qs;
         // Eight digits are one too many for the free field, which keeps the last seven, 2345678,
         // after the leading 9; the printed text shows the whole code with a zero in front,
         // 012345678.
         t.Cedente.CodigoCedente = u"12345678"_qs;
     },
     u"9"_qs, u"9234567800000123456790109"_qs, u"1234/012345678"_qs, u"1234567-9"_qs, u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"104", "code of 6 and its digit", nada, u"9"_qs, u"6543218000000000123456787"_qs, u"1234/654321-8"_qs,
     u"00000000012345678-9"_qs, u"10"_qs, u"RC"_qs, u"AB"_qs},
    {"104", "Cedente7posicoes", [](TgbTitulo& t) { t.Cedente.Cedente7posicoes = true; }, u"9"_qs,
     u"7654321000000000123456780"_qs, u"1234/7654321-8"_qs, u"00000000012345678-9"_qs, u"10"_qs, u"RC"_qs, u"AB"_qs},
    {"212", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"01234/076543218"_qs, u"12345/109/0012345678-7"_qs,
     u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"224", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"1234/0076543218"_qs, u"1234/109/0012345678-7"_qs,
     u"109"_qs, u"DM"_qs, u" AB "_qs},
    {"237", "no correspondent", nada, u"8"_qs, u"1234090001234567800678900"_qs, u"1234-5/7654321-8"_qs,
     u"09/00012345678-8"_qs, u"09"_qs, u"DM"_qs, u" AB "_qs},
    {"237", "correspondent 320",
     [](TgbTitulo& t) {
         // This correspondent changes the check digit from 8 to 3, while the free field stays that
         // of the row with no correspondent.
         t.Cedente.ContaBancaria.BancoCorrespondente = u"320"_qs;
         t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = u"45"_qs;
     },
     u"3"_qs, u"1234090001234567800678900"_qs, u"1234-5/7654321-8"_qs, u"09/00012345678-3"_qs, u"09"_qs, u"DM"_qs,
     u" AB "_qs},
    {"237", "correspondent 707", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs; },
     u"8"_qs, u"1234090001234567876543210"_qs, u"1234-5/7654321-8"_qs, u"09/00012345678-8"_qs, u"09"_qs, u"DM"_qs,
     u" AB "_qs},
    {"237", "correspondent 422 (2024)", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs; },
     u"6"_qs, u"1234092412345678900678900"_qs, u"1234-5/7654321-8"_qs, u"09/24123456789-6"_qs, u"09"_qs, u"DM"_qs,
     u"AB"_qs},
    {"237", "422 with a blank use",
     [](TgbTitulo& t) {
         // For 422 the number grows to eleven digits, the year 24 in front and a 9 behind: 24,
         // 12345678, 9. The free field becomes 1234, 09, 24123456789, 0067890, 0.
         t.Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
         t.Cedente.ContaBancaria.UsoBanco.clear();
     },
     u"6"_qs, u"1234092412345678900678900"_qs, u"1234-5/7654321-8"_qs, u"09/24123456789-6"_qs, u"09"_qs, u"DM"_qs,
     u"CIP130"_qs},
    {"237", "NossoNumeroRegraPadrao 1", [](TgbTitulo& t) { t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1; },
     u"8"_qs, u"1234090001234567800678900"_qs, u"1234-5/7654321-8"_qs, u"109/1234/2345678-8"_qs, u"109"_qs, u"DM"_qs,
     u"00000AB"_qs},
    {"237", "NossoNumeroRegraPadrao 1, blank use keeps the preset",
     [](TgbTitulo& t) {
         // This rule prints the wallet whole and puts wallet, agency and the last seven digits in
         // the number, 109/1234/2345678-8. Check digit and free field stay as they are without it,
         // and the use text is trimmed and filled to seven places, 00000AB.
         t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
         // Two spaces, not an empty text: the value counts as blank once trimmed, and a blank one
         // is neither zero-filled nor written.
         t.Cedente.ContaBancaria.UsoBanco = u"  "_qs;
     },
     u"8"_qs, u"1234090001234567800678900"_qs, u"1234-5/7654321-8"_qs, u"109/1234/2345678-8"_qs, u"109"_qs, u"DM"_qs,
     UsoPreset},
    {"237", "long beneficiary code", [](TgbTitulo& t) { t.Cedente.CodigoCedente = u"123456789"_qs; }, u"8"_qs,
     u"1234090001234567800678900"_qs, u"1234-5/123456789-8"_qs, u"09/00012345678-8"_qs, u"09"_qs, u"DM"_qs, u" AB "_qs},
    {"246", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"01234/076543218"_qs, u"12345/109/0012345678-7"_qs,
     u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"275", "", nada, u"6"_qs, u"1234006789010000012345678"_qs, u"1234/0067890-1"_qs, u"000000012345678-6"_qs, u"9"_qs,
     QString(), u"AB"_qs},
    {"329", "", nada, u"8"_qs, u"1234090001234567800678900"_qs, u"1234/7654321-8"_qs, u"00012345678-8"_qs, u"109"_qs,
     u"DM"_qs, u"00000AB"_qs},
    {"329", "blank use keeps the preset", [](TgbTitulo& t) { t.Cedente.ContaBancaria.UsoBanco = u" "_qs; }, u"8"_qs,
     u"1234090001234567800678900"_qs, u"1234/7654321-8"_qs, u"00012345678-8"_qs, u"109"_qs, u"DM"_qs, UsoPreset},
    {"341", "", nada, u"7"_qs, u"1091234567871234678900000"_qs, u"1234/54321-8"_qs, u"109/12345678-7"_qs, u"109"_qs,
     u"DM"_qs, u"AB"_qs},
    {"347", "", nada, u"6"_qs, u"1234765432160000012345678"_qs, u"1234.7654321.6"_qs, u"0000012345678"_qs, u"10"_qs,
     u"05"_qs, u"AB"_qs},
    {"356", "", nada, u"6"_qs, u"1234006789060000012345678"_qs, u"1234/0067890-8"_qs, u"2345678"_qs, u"09"_qs,
     u"DM"_qs, u"AB"_qs},
    {"399", "registered", nada, u"5"_qs, u"0012345678512346789001001"_qs, u"1234/67890-01"_qs, u"0012345678-5"_qs,
     CartPreset, QString(), u"AB"_qs},
    {"399", "correspondent 637", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"637"_qs; },
     u"5"_qs, u"0012345678512340678901001"_qs, u"1234/067890-1"_qs, u"0012345678-5"_qs, CartPreset, QString(),
     u"AB"_qs},
    {"399", "unregistered", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, u"9"_qs, u"7654321000000001234507042"_qs,
     AgccPreset, NnPreset, CartPreset, QString(), UsoPreset},
    {"409", "", nada, u"9"_qs, u"0424031012345001234567892"_qs, u"1234-5/654321-8"_qs, u"1/00123456789/2"_qs,
     u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"422", "", nada, u"9"_qs, u"7012340006789081234567892"_qs, u"01234/07654321-8"_qs, u"12345678-9"_qs, u"09"_qs,
     u"DM"_qs, u"AB"_qs},
    {"453", "", nada, u"3"_qs, u"0234123456789023456783000"_qs, u"1234 03.0067890-1"_qs, u"2345678-3"_qs, u"CV"_qs,
     u"DM"_qs, u"00000000AB"_qs},
    {"453", "wallet CV whatever Carteira holds", [](TgbTitulo& t) { t.Carteira = u"17"_qs; }, u"3"_qs,
     u"0234123456789023456783000"_qs, u"1234 03.0067890-1"_qs, u"2345678-3"_qs, u"CV"_qs, u"DM"_qs, u"00000000AB"_qs},
    {"457", "", nada, u"8"_qs, u"1234090001234567800678900"_qs, u"1234-5/7654321-8"_qs, u"09/00012345678-8"_qs,
     u"09"_qs, u"DM"_qs, u" AB "_qs},
    {"479", "", nada, u"9"_qs, u"0076543210000001234567898"_qs, u"1234/7654321"_qs, u"      12345678-9"_qs, u"109"_qs,
     u"DM"_qs, u"AB"_qs},
    {"604", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"12345/076543218"_qs, u"12345/109/0012345678-7"_qs,
     u"109"_qs, u"DM"_qs, u"AB"_qs},
    {"643", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"1234/7654321"_qs, u"1234/109/00123456787"_qs,
     u"109"_qs, u"DM"_qs, u" AB "_qs},
    {"653", "", nada, u"2"_qs, u"3000012345678876543210000"_qs, u"1234/007654321-8"_qs, u"12345678"_qs, u"109"_qs,
     u"DM"_qs, u"AB"_qs},
    {"707", "", nada, u"7"_qs, u"1234109123456700123456787"_qs, u"1234-5/7654321-8"_qs, u"12345/109/0012345678-7"_qs,
     u"109"_qs, u"DM"_qs, u" AB "_qs},
    {"745", "a kind other than its duplicates", nada, u"9"_qs, u"3109001234567000123456789"_qs, u"1234/001234567"_qs,
     u"0012345678-9"_qs, CartPreset, EspPreset, u"AB"_qs},
    {"745", "duplicata mercantil", [](TgbTitulo& t) { t.EspecieDocumento = edDuplicataMercantil; }, u"9"_qs,
     u"3109001234567000123456789"_qs, u"1234/001234567"_qs, u"0012345678-9"_qs, CartPreset, u"DM"_qs, u"AB"_qs},
    {"745", "por indicação", [](TgbTitulo& t) { t.EspecieDocumento = edDuplicataMercantialIndicacao; }, u"9"_qs,
     u"3109001234567000123456789"_qs, u"1234/001234567"_qs, u"0012345678-9"_qs, CartPreset, u"DMI"_qs, u"AB"_qs},
    {"748", "T = 1 (registered)", nada, u"5"_qs, u"1912345678512340254321103"_qs, u"1234.02.54321"_qs,
     u"12/345678-5"_qs, u"109"_qs, u"DM"_qs, u"00000AB"_qs},
    {"748", "T = 3", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, u"5"_qs, u"3912345678512340254321107"_qs,
     u"1234.02.54321"_qs, u"12/345678-5"_qs, u"109"_qs, u"DM"_qs, u"00000AB"_qs},
    {"748", "code 00000 takes the account", [](TgbTitulo& t) { t.Cedente.CodigoCedente = u"00000"_qs; }, u"0"_qs,
     u"1912345678012340267890103"_qs, u"1234.02.00000"_qs, u"12/345678-0"_qs, u"109"_qs, u"DM"_qs, u"00000AB"_qs},
    {"756", "parcel 1 as the bank table says", nada, u"0"_qs, u"9123409654321823456780100"_qs, u"1234/6543218"_qs,
     u"2345678"_qs, u"9"_qs, u"DM"_qs, u"AB"_qs},
    {"756", "parcel 001, digit shown",
     [](TgbTitulo& t) {
         // The parcel is text and its length matters: 001 enters the free field as it is, while
         // the 1 of the row above ends it with 100.
         t.Parcela = u"001"_qs;
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
     },
     u"0"_qs, u"9123409654321823456780001"_qs, u"1234/6543218"_qs, u"2345678-0"_qs, u"9"_qs, u"DM"_qs, u"AB"_qs},
};

} // namespace

TEST(Bancos, DigitoCampoLivreEExibicaoPorBanco)
{
    // The rows with correspondent 422 expect the year 24 in number and free field, so they hold
    // for a day in 2024.
    RelogioFixo relogio(QDate(2024, 6, 1));
    for (const auto& l : Linhas) {
        SCOPED_TRACE(std::string(l.banco) + " " + l.ramo);
        TgbTitulo t;
        // The base comes before the row's change, since it fills the same fields and would
        // overwrite it.
        preencheBase(t, QString::fromLatin1(l.banco));
        l.ajuste(t);
        const auto classe = CriarClasseBanco(QString::fromLatin1(l.banco));
        // classe is dereferenced below, so a code without a class has to end the test here.
        ASSERT_TRUE(classe);
        EXPECT_EQ(t.DigitoNossoNumero(), l.dv);
        EXPECT_EQ(classe->GetCampoLivreCodigoBarra(t), l.campoLivre);
        // Each output starts with a text that tells an output left alone from one written empty. A
        // true result does not mean that all five were written: bank 399 unregistered empties the
        // species and leaves the other four.
        QString agcc = AgccPreset, nn = NnPreset, cart = CartPreset, esp = EspPreset, uso = UsoPreset;
        EXPECT_TRUE(FormatarBoletoSeDisponivel(t, agcc, nn, cart, esp, uso));
        EXPECT_EQ(agcc, l.agcc);
        EXPECT_EQ(nn, l.nn);
        EXPECT_EQ(cart, l.cart);
        // A null QString equals an empty one in Qt, so a row with QString() asks for an emptied
        // species, not for an untouched one, which would still read esp?.
        EXPECT_EQ(esp, l.esp);
        EXPECT_EQ(uso, l.uso);
    }
}

TEST(Bancos, Nomes)
{
    // Names are compared to the letter, including the space in front of bank 212's. The entries
    // must stay in the engine's own order, as the last check compares the two lists position by
    // position.
    const std::pair<const char*, QString> nomes[] = {
        {"001", u"Banco do Brasil SA"_qs}, {"004", u"BANCO DO NORDESTE"_qs}, {"021", u"BANESTES"_qs},
        {"033", u"Santander"_qs}, {"104", u"Caixa Econ. Federal"_qs}, {"212", u" Banco Original S/A"_qs},
        {"224", u"BANCO FIBRA"_qs}, {"237", u"BRADESCO S.A."_qs}, {"246", u"ABC do Brasil"_qs},
        {"275", u"Banco Real S.A."_qs}, {"329", u"QI SCD"_qs}, {"341", u"Banco Itaú S.A."_qs},
        {"347", u"SUDAMERIS"_qs}, {"356", u"Banco Real ABN AMRO"_qs}, {"399", u"HSBC"_qs}, {"409", u"UNIBANCO"_qs},
        {"422", u"Banco Safra"_qs}, {"453", u"BANCO RURAL"_qs}, {"457", u"UY3"_qs}, {"479", u"Bank Boston"_qs},
        {"604", u"BANCO INDUSTRIAL DO BRASIL"_qs}, {"643", u"Banco Pine S/A"_qs},
        {"653", u"Banco Indusval S. A. - Voiter"_qs}, {"707", u"DAYCOVAL"_qs}, {"745", u"CITIBANK"_qs},
        {"748", u"SICREDI"_qs}, {"756", u"SICOOB"_qs},
    };
    QStringList codigos;
    for (const auto& [codigo, nome] : nomes) {
        SCOPED_TRACE(codigo);
        TgbBanco banco;
        banco.SetCodigo(QString::fromLatin1(codigo));
        EXPECT_EQ(banco.Nome(), nome);
        codigos.append(QString::fromLatin1(codigo));
    }
    // Fails when a bank is added to or dropped from the engine's list without the same change in
    // the table above.
    EXPECT_EQ(CodigosBancos(), codigos);
}

TEST(Bancos, EspeciesDoBanco104)
{
    const std::pair<TEspecieDocumento, QString> especies[] = {
        {edAluguel, QString()}, {edApoliceSeguro, u"AP"_qs}, {edCheque, u"CH"_qs}, {edContrato, QString()},
        {edContribuicaoConfederativa, QString()}, {edCosseguros, QString()}, {edDividaAtivaEstado, QString()},
        {edDividaAtivaMunicipio, QString()}, {edDividaAtivaUniao, QString()}, {edDuplicataMercantil, u"DM"_qs},
        {edDuplicataMercantialIndicacao, u"DMI"_qs}, {edDuplicataRural, u"DR"_qs}, {edDuplicataServico, u"DS"_qs},
        {edDuplicataServicoIndicacao, u"DSI"_qs}, {edFatura, u"FAT"_qs}, {edLetraCambio, u"LC"_qs},
        {edMensalidadeEscolar, u"ME"_qs}, {edNotaCreditoComercial, u"NCC"_qs}, {edNotaCreditoExportacao, u"NCE"_qs},
        {edNotaCreditoIndustrial, u"NCI"_qs}, {edNotaCreditoRural, u"NCR"_qs}, {edNotaDebito, u"ND"_qs},
        {edNotaPromissoria, u"NP"_qs}, {edNotaPromissoriaRural, u"NPR"_qs}, {edNotaSeguro, u"NS"_qs},
        {edOutros, QString()}, {edParcelaConsorcio, u"PC"_qs}, {edRecibo, u"RC"_qs},
        {edTriplicataMercantil, u"TM"_qs}, {edTriplicataServico, u"TS"_qs}, {edWarrant, QString()},
    };
    // Keeps an entry from being dropped from the table unnoticed. It counts the table and knows
    // nothing of the enumeration, so a new kind needs an entry and a new count.
    ASSERT_EQ(std::size(especies), 31u);
    for (const auto& [especie, texto] : especies) {
        SCOPED_TRACE(int(especie));
        TgbTitulo t;
        preencheBase(t, u"104"_qs);
        t.EspecieDocumento = especie;
        QString a, b, c, d = EspPreset, e;
        ASSERT_TRUE(FormatarBoletoSeDisponivel(t, a, b, c, d, e));
        EXPECT_EQ(d, texto);
    }
}

// Covers the two rests for which 11 less the rest has two digits: 10 becomes P and 11 becomes 0.
// This is why the check digit is carried as text.
TEST(Bancos, Bradesco237RegraB)
{
    // 09 + 00000000002: 2*2 + 9*7 = 67, rest 1 -> "P"; with 7: 14 + 63 = 77, rest 0 -> "0".
    const std::pair<QString, QString> casos[] = {{u"2"_qs, u"P"_qs}, {u"7"_qs, u"0"_qs}};
    for (const auto& [nn, dv] : casos) {
        SCOPED_TRACE(nn.toStdString());
        TgbTitulo t;
        preencheBase(t, u"237"_qs);
        t.Carteira = u"09"_qs;
        t.NossoNumero = nn;
        EXPECT_EQ(t.DigitoNossoNumero(), dv);
    }
}

TEST(Bancos, Bradesco422MudaComOAno)
{
    struct Caso {
        QDate hoje;
        QString dv, campoLivre, nn;
    } casos[] = {
        {QDate(2024, 12, 31), u"6"_qs, u"1234092412345678900678900"_qs, u"09/24123456789-6"_qs},
        {QDate(2025, 1, 1), u"1"_qs, u"1234092512345678900678900"_qs, u"09/25123456789-1"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoje.toString().toStdString());
        RelogioFixo relogio(c.hoje);
        TgbTitulo t;
        preencheBase(t, u"237"_qs);
        t.Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
        // Wallet 09 and 24123456789, weighted 2 to 7 from the right, add up to 269: rest 5 by 11,
        // digit 6. In 2025 the 5 in place of the 4 carries weight 5 and brings 274: rest 10, digit
        // 1.
        EXPECT_EQ(t.DigitoNossoNumero(), c.dv);
        // The free field starts at position 19, after bank, currency, general digit and the 14
        // places of factor and value.
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19), c.campoLivre);
        QString a, nn, b, d, e;
        FormatarBoletoSeDisponivel(t, a, nn, b, d, e);
        EXPECT_EQ(nn, c.nn);
    }
}

TEST(Bancos, Banestes021ChaveASBACE)
{
    // Key 00000004 00012345678 4 021: the first digit is 0, its rest by 11 is 1,
    // so it is raised to 1 and the second digit is 8.
    const QString chave = u"00000004000123456784021"_qs;
    EXPECT_EQ(CalcularDigito1ASBACE(chave), 0);
    int d1 = 0;
    // d1 is passed by reference because the second digit may change the first. Weighted 2 to 7
    // from the right, the key followed by 0 adds up to 221, rest 1; raising d1 to 1 adds its
    // weight 2, so 223 leaves 3 and 11 - 3 is 8.
    EXPECT_EQ(CalcularDigito2ASBACE(chave, d1), 8);
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(CalcularDigitosASBACE(chave), u"18"_qs);

    TgbTitulo t;
    preencheBase(t, u"021"_qs);
    t.NossoNumero = u"4"_qs;
    t.Cedente.ContaBancaria.NumeroConta = u"00012345678"_qs;
    // Number and digit of the account share eleven places of the key. The number fills them all
    // here, so the digit has to go.
    t.Cedente.ContaBancaria.DigitoConta.clear();
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(codigo->Codigo.mid(19), chave + u"18"_qs);
    EXPECT_EQ(t.ChaveASBACE, chave + u"18"_qs) << "the bar code writes the key";
    // The same title is used again because it still carries the key of bank 021, which the next
    // bar code has to clear.
    preencheBase(t, u"341"_qs);
    t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, QString()) << "cleared for other banks";
}

// Calls the helpers directly, with the rests at which the digit rule turns: rest 1 would give 10
// and becomes 0, rest 2 gives the plain 9.
TEST(Bancos, RotinasDeUmBanco)
{
    // 1234 0076543218 2345678, weights 3 1 9 7: 419, rest 1 -> 0
    EXPECT_EQ(CalcularDigitoSicoob(u"1234"_qs, u"0076543218"_qs, u"2345678"_qs), u"0"_qs);
    // 0001 0000000003 0000001: 1*7 (position 4) + 3*1 (position 14) + 1*3 (position 21) = 13, rest 2 -> 9
    EXPECT_EQ(CalcularDigitoSicoob(u"1"_qs, u"3"_qs, u"1"_qs), u"9"_qs);
    EXPECT_THROW(CalcularDigitoSicoob(u"12a4"_qs, u"1"_qs, u"1"_qs), EConvertError);
    // day of the year times 10 plus the year's last digit
    EXPECT_EQ(DataJuliano(QDate(2024, 3, 10)), 704);
    // 31 December 2023 is day 365, followed by 3. On 1 January 2020, day 1 and year digit 0 give
    // 10: the result is a plain number without leading zeros.
    EXPECT_EQ(DataJuliano(QDate(2023, 12, 31)), 3653);
    EXPECT_EQ(DataJuliano(QDate(2020, 1, 1)), 10);
}

// Tells apart the two ways of refusing: the printed texts are optional and answer false, while
// name, check digit and free field are required and throw.
TEST(Bancos, BancoSemClasseOuSemOperacao)
{
    TgbTitulo t;
    preencheBase(t, u"999"_qs);
    QString a = AgccPreset, b, c, d, e;
    EXPECT_FALSE(FormatarBoletoSeDisponivel(t, a, b, c, d, e));
    EXPECT_EQ(a, AgccPreset);

    // A bank that offers no operation at all: each call names its own failure.
    static const TgbLinhaBanco semNada{u"998", nullptr, nullptr, nullptr, std::nullopt};
    // Takes the place of the engine's own lookup, so that a bank with no operations can be tried
    // without adding one to the engine's list. Other codes get no class.
    auto fabrica = [](const QString& codigo) -> std::unique_ptr<TgbClasseBanco> {
        return codigo == u"998" ? std::make_unique<TgbClasseBanco>(semNada) : nullptr;
    };
    preencheBase(t, u"998"_qs);
    struct Caso {
        const char* operacao;
        std::function<void()> chama;
        QString texto;
    } casos[] = {
        {"Nome", [&] { ResolverNomeBanco(u"998"_qs, fabrica); }, u"O nome do banco 998 não está disponível"_qs},
        {"DigitoNossoNumero", [&] { ResolverDigitoNossoNumero(t, fabrica); },
         u"O cálculo do dígito do nosso número para o banco 998 não está disponível"_qs},
        {"CodigoBarra", [&] { ResolverCampoLivre(t, fabrica); },
         u"A geração de código de barras para títulos do banco 998 não está disponível"_qs},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        try {
            caso.chama();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), caso.texto);
        }
    }
    // Here the class exists but has no formatting, and the answer is the same false as for the
    // unknown bank.
    EXPECT_FALSE(FormatarBoletoSeDisponivel(t, a, b, c, d, e, fabrica));
}

namespace {

// The conversion of a digitable line back into the bar code used by the
// bar-code exit of accounts payable: bank, currency, general digit, factor
// and value, then the free field from the three fields.
QString LinhaDigitavelParaCodBarras(const QString& linha)
{
    // The digitable line has 47 digits: three fields, then the general digit at 32, and factor and
    // value from 33. Each field ends with a check digit of its own, at 9, 20 and 31, which the bar
    // code lacks, so the ranges step over those. The parts add up to 3 + 1 + 1 + 14 + 5 + 10 + 10
    // = 44.
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5)
           + linha.mid(10, 10) + linha.mid(21, 10);
}

} // namespace

TEST(Bancos, CodigoELinhaDeCadaBancoSeValidam)
{
    RelogioFixo relogio(QDate(2024, 6, 1));
    for (const QString& banco : CodigosBancos()) {
        SCOPED_TRACE(banco.toStdString());
        TgbTitulo t;
        preencheBase(t, banco);
        const auto codigo = t.CodigoBarra();
        ASSERT_EQ(codigo->Codigo.size(), 44);
        EXPECT_TRUE(codigo->Codigo.startsWith(banco + u'9'));
        EXPECT_TRUE(ValidaCodigoBarras(codigo->Codigo));
        const QString linha = codigo->LinhaDigitavel();
        // 47 digits with three points and four spaces between them.
        EXPECT_EQ(linha.size(), 54);
        QString digitos = linha;
        digitos.remove(u'.').remove(u' ');
        ASSERT_EQ(digitos.size(), 47);
        // Checked on its own, as the round trip below drops the three field digits and could not
        // show an error in them.
        EXPECT_TRUE(ValidaLinhaDigitavel(digitos));
        EXPECT_EQ(LinhaDigitavelParaCodBarras(digitos), codigo->Codigo);
    }
}

/*
 * Checks the title model of the banking engine: bank codes, failure texts, defaults, copying, the
 * owning list, the reset and a small decimal sum. The fill helpers nest as the model does:
 * preencheTudo calls those for the parties, which call those for address and account, handing down
 * a prefix that ends up in the texts. Titles filled with "a" and "b" so differ wherever the prefix
 * reaches. The copy and reset tests walk tables of named predicates, so a failure names its
 * property, and then compare whole titles to catch what has no row. Filling must come before
 * Assign or RestaurarPadroes, since new titles would pass untouched.
 */
#include "Comum.h"
#include "Titulos.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/TgbCobranca.h"
#include "banking/engine/TgbTituloList.h"
#include "core/EConvertError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva;

namespace {

using test::falhaDe;

// Day d of January 2024 at ten o'clock. The argument must be a real day of that month, as QDate is
// invalid otherwise; preencheTudo uses 1 to 20.
const QDateTime Dia(int d) { return QDateTime(QDate(2024, 1, d), QTime(10, 0)); }

// Puts the prefix before a text that differs for each field, so a value that lands in the wrong
// field is noticed.
void preencheEndereco(TgbEndereco& e, const QString& p)
{
    e.Rua = p + u"rua"_qs;
    e.Numero = p + u"num"_qs;
    e.Complemento = p + u"compl"_qs;
    e.Bairro = p + u"bairro"_qs;
    e.Cidade = p + u"cidade"_qs;
    // Estado holds two characters and CEP eight, so just the first letter of the prefix is used:
    // "as" gives "aE" and "a1234567". With the whole prefix the values would be cut on assignment.
    e.Estado = p.left(1) + u"E"_qs;
    e.CEP = p.left(1) + u"1234567"_qs;
    e.EMail = p + u"@mail"_qs;
}

// Fills an account so that accounts filled with "a" and "b" differ in each field set here, and no
// number is left at its default of 0.
void preencheConta(TgbContaBancaria& c, const QString& p)
{
    // The test is for exactly "a". A longer prefix such as "as" or "bs" takes the other branch, so
    // the accounts of Sacado get bank 237 in both titles and differ in their texts alone.
    c.Banco.SetCodigo(p == u"a"_qs ? u"341"_qs : u"237"_qs);
    // The counter gives each text its own number in the order of the list: with prefix "a",
    // CodigoAgencia becomes "a1", NumeroConta "a4" and BoletoResponsabilidade "a18". Two swapped
    // fields would therefore not compare equal. A new text property of the account belongs in this
    // list.
    int n = 0;
    for (QString* s : {&c.CodigoAgencia, &c.DigitoAgencia, &c.PostoAgencia, &c.NumeroConta, &c.DigitoConta,
                       &c.BancoCorrespondente, &c.CodigoAgenciaCorrespondente, &c.DigitoAgenciaCorrespondente,
                       &c.NumeroContaCorrespondente, &c.DigitoContaCorrespondente, &c.CIP, &c.NomeCliente, &c.TipoConta,
                       &c.UsoBanco, &c.TipoContrato, &c.NumeroContrato, &c.DigitoContrato, &c.BoletoResponsabilidade})
        *s = p + QString::number(++n);
    c.ImprimirDigitoBoleto = p == u"a"_qs ? 1 : 2;
    c.NossoNumeroRegraPadrao = p == u"a"_qs ? 1 : 2;
}

// Fills what Cedente, Sacado and SacadoAvalista have in common, with the address and account
// inside them.
void preenchePessoa(TgbPessoa& pessoa, const QString& p)
{
    // Neither value is tiPessoaFisica, the default, so a reset of this property can be seen
    // whatever the prefix.
    pessoa.TipoInscricao = p == u"a"_qs ? tiPessoaJuridica : tiOutro;
    pessoa.NumeroCPFCGC = p + u"cpf"_qs;
    pessoa.Nome = p + u"nome"_qs;
    pessoa.EnderecoCedente = p + u"endced"_qs;
    pessoa.RazaoSocial = p + u"razao"_qs;
    preencheEndereco(pessoa.Endereco, p);
    preencheConta(pessoa.ContaBancaria, p);
}

// Fills the common part through the base type first, then the properties that a cedente adds to
// it.
void preencheCedente(TgbCedente& c, const QString& p)
{
    preenchePessoa(c, p);
    c.CodigoConvenio = p + u"conv"_qs;
    c.IdentificacaoEmpresa = p + u"ident"_qs;
    c.CodigoEmpresaBanco = p + u"empbanco"_qs;
    c.CodigoCedente = p + u"codced"_qs;
    c.DigitoCodigoCedente = p + u"dig"_qs;
    c.LinhaDigitavelRecibPagador = p + u"linha"_qs;
    // A bool has one value away from its default, so "a" sets true and "b" leaves false. The copy
    // from "a" to "b" thus has a change to show.
    c.Cedente7posicoes = p == u"a"_qs;
}

// Every property of a title away from its default.
void preencheTudo(TgbTitulo& t, const QString& p)
{
    // The prefix picks between two values where a property can't hold the prefix itself, as with
    // enums and numbers.
    const bool a = p == u"a"_qs;
    t.TipoOcorrencia = a ? toRetornoLiquidado : toRetornoOutrasOcorrencias;
    t.OcorrenciaOriginal = p + u"oc"_qs;
    t.MotivoRejeicaoComando = p + u"motivo"_qs;
    t.LocalPagamento = p + u"local"_qs;
    preencheCedente(t.Cedente, p);
    // The added letter keeps the parties of one title apart: Nome is "anome" in Cedente, "asnome"
    // in Sacado and "avnome" in SacadoAvalista. Copying one party into another would show up.
    preenchePessoa(t.Sacado, p + u"s"_qs);
    preenchePessoa(t.SacadoAvalista, p + u"v"_qs);
    t.SeuNumero = p + u"seu"_qs;
    t.NossoNumero = p + u"nn"_qs;
    t.NumeroDocumento = p + u"doc"_qs;
    t.Carteira = p + u"cart"_qs;
    // These three get the same value in both titles. They differ from a new title, whose values
    // are adNao, aNao and tNao, which is what the reset test needs.
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.EspecieDocumento = a ? edWarrant : edFatura;
    // The dates run on from here in list order: "a" uses 1 to 10 January and "b" 11 to 20 January,
    // so DataBaixa, the last, is the 10th or the 20th. No day is shared between the two titles or
    // between two properties of one.
    int d = a ? 1 : 11;
    for (QDateTime* data : {&t.DataProcessamento, &t.DataDocumento, &t.DataVencimento, &t.DataOcorrencia,
                            &t.DataCredito, &t.DataAbatimento, &t.DataDesconto, &t.DataMoraJuros, &t.DataProtesto,
                            &t.DataBaixa})
        *data = Dia(d++);
    // Amounts count up in the same way, 10 to 19 for "a" and 100 to 109 for "b". ValorCobrado, the
    // last, is 19 or 109, and none is the default 0.
    qint64 v = a ? 10 : 100;
    for (qint64* valor : {&t.ValorDocumento, &t.ValorDespesaCobranca, &t.ValorAbatimento, &t.ValorDesconto,
                          &t.ValorMoraJuros, &t.ValorIOF, &t.ValorOutrasDespesas, &t.ValorOutrosCreditos,
                          &t.DescontoAbatimento, &t.ValorCobrado})
        *valor = v++;
    t.Instrucoes = QStringList{p + u"1"_qs, p + u"2"_qs};
    t.EmissaoBoleto = a ? ebBancoEmite : ebBancoNaoReemite;
    t.Parcela = p + u"parc"_qs;
    // Both choices avoid the defaults, which are 4 here and 1 for CobrancaRegistrada. That is why
    // 0 can stand for a changed value in the next line.
    t.TipoIdentificadorBoleto = a ? 7 : 8;
    t.CobrancaRegistrada = a ? 0 : 5;
    t.DataJuliana = p + u"jul"_qs;
    t.ChaveASBACE = p + u"asbace"_qs;
    t.GeraObsevacaoPadraoVariaveis = a ? 1 : 2;
}

} // namespace

// Codes are brought to three digits on setting, and the check digit is derived from the stored
// code.
TEST(Modelo, CodigoDoBanco)
{
    // Short codes are padded with zeros and long ones keep their last three digits, so "1" gives
    // "001" and "12345" gives "345". Blanks around the digits are dropped. "000" counts as no
    // code, while the unknown 999 is stored as it is.
    const std::pair<QString, QString> codigos[] = {
        {u"1"_qs, u"001"_qs}, {u"0237"_qs, u"237"_qs}, {QString(), QString()}, {u"000"_qs, QString()},
        {u" 41 "_qs, u"041"_qs}, {u"12345"_qs, u"345"_qs}, {u"999"_qs, u"999"_qs},
    };
    for (const auto& [valor, codigo] : codigos) {
        SCOPED_TRACE(valor.toStdString());
        TgbBanco b;
        // A valid code is set first, so that the rows expecting an empty code prove that SetCodigo
        // clears the old one. On a new bank they would pass even if the call did nothing.
        b.SetCodigo(u"104"_qs);
        b.SetCodigo(valor);
        EXPECT_EQ(b.Codigo(), codigo);
    }
    // The digits agree with modulus 11 and weights 2, 3, 4 from the right. For 237 the sum is 14 +
    // 9 + 8 = 31, the remainder 9, and 11 - 9 = 2. For 104 the sum is 12 and the remainder 1, and
    // the resulting 10 is written as 0. Without a code there is no digit.
    const std::pair<QString, QString> digitos[] = {
        {u"237"_qs, u"2"_qs}, {u"001"_qs, u"9"_qs}, {u"341"_qs, u"7"_qs}, {u"104"_qs, u"0"_qs}, {QString(), QString()},
    };
    for (const auto& [codigo, digito] : digitos) {
        SCOPED_TRACE(codigo.toStdString());
        TgbBanco b;
        b.SetCodigo(codigo);
        EXPECT_EQ(b.Digito(), digito);
    }
}

// An unknown bank is accepted when set and fails when its name, digit or bar code is asked for.
TEST(Modelo, FalhasNomeiamOBanco)
{
    TgbBanco vazio;
    TgbBanco b229;
    b229.SetCodigo(u"229"_qs);
    TgbTitulo t999;
    // The example supplies a filled title of bank 341. The code is replaced afterwards, so the
    // bank is what these titles have wrong, not a blank field.
    korva::test::preencheExemplo341(t999);
    t999.Cedente.ContaBancaria.Banco.SetCodigo(u"999"_qs);
    // A marker that the last check of this test looks for after the bar code has failed.
    t999.ChaveASBACE = u"antes"_qs;
    TgbTitulo t229;
    korva::test::preencheExemplo341(t229);
    t229.Cedente.ContaBancaria.Banco.SetCodigo(u"229"_qs);
    EXPECT_EQ(t999.Cedente.ContaBancaria.Banco.Codigo(), u"999"_qs) << "accepted until used";

    // The calls are stored and run later in the loop. They capture the titles by reference, so
    // these must stay alive and keep their bank until then.
    struct Caso {
        const char* descricao;
        std::function<void()> chama;
        QString texto;
    } casos[] = {
        {"name of an empty code", [&] { vazio.Nome(); }, u"O banco 000 não está disponível"_qs},
        {"name of 999", [&] { t999.Cedente.ContaBancaria.Banco.Nome(); }, u"O banco 999 não está disponível"_qs},
        {"name of 229 keeps its code", [&] { b229.Nome(); }, u"O banco 229 não está disponível"_qs},
        {"digit of 999", [&] { t999.DigitoNossoNumero(); }, u"Os boletos para o banco 999 não estão disponíveis"_qs},
        {"bar code of 999", [&] { t999.CodigoBarra(); }, u"Os boletos para o banco 999 não estão disponíveis"_qs},
        {"digit of 229 names 237", [&] { t229.DigitoNossoNumero(); },
         u"Os boletos para o banco 237 não estão disponíveis"_qs},
        {"bar code of 229 names 237", [&] { t229.CodigoBarra(); },
         u"Os boletos para o banco 237 não estão disponíveis"_qs},
    };
    // The whole text is compared, since the code in it depends on the call: an empty code is named
    // 000, and bank 229 is named 229 by Nome but 237 by the title's digit and bar code.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(falhaDe(c.chama), c.texto);
    }
    EXPECT_EQ(t999.ChaveASBACE, u"antes"_qs) << "a failed bar code leaves the title as it was";
}

// The two fields drop what exceeds their length, without an error: "SPX" becomes "SP" and the nine
// digits become eight.
TEST(Modelo, EstadoECEPSaoCortados)
{
    TgbEndereco e;
    e.Estado = u"SPX"_qs;
    e.CEP = u"123456789"_qs;
    EXPECT_EQ(QString(e.Estado), u"SP"_qs);
    EXPECT_EQ(QString(e.CEP), u"12345678"_qs);
    // A value shorter than the field is kept without padding, and nothing of the earlier "SP"
    // remains.
    e.Estado = u"M"_qs;
    EXPECT_EQ(QString(e.Estado), u"M"_qs);
}

// Pins the values of an untouched title and collection. The fill helpers above rely on these
// defaults to choose values that differ from them.
TEST(Modelo, PadroesDeUmTituloNovo)
{
    const TgbTitulo t;
    EXPECT_EQ(t.LocalPagamento, u"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"_qs);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty());
    // An unset date is an invalid QDateTime, not some early day, so code that reads dates has to
    // ask isValid.
    EXPECT_FALSE(t.DataVencimento.isValid());
    EXPECT_EQ(t.ValorDocumento, 0);
    // The cast gives the braces a single element type. Without it the list would mix pointers to
    // TgbCedente and to TgbPessoa, and the loop would not compile.
    for (const TgbPessoa* p : {static_cast<const TgbPessoa*>(&t.Cedente), &t.Sacado, &t.SacadoAvalista}) {
        EXPECT_EQ(p->TipoInscricao, tiPessoaFisica);
        EXPECT_EQ(p->ContaBancaria.ImprimirDigitoBoleto, 0);
        EXPECT_EQ(p->ContaBancaria.NossoNumeroRegraPadrao, 0);
        EXPECT_TRUE(p->ContaBancaria.Banco.Codigo().isEmpty());
    }
    EXPECT_FALSE(t.Cedente.Cedente7posicoes);

    const TgbCobranca cobranca;
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    // Values kept by position, as the bank files read them.
    EXPECT_EQ(int(toRetornoRegistroConfirmado), 14);
    // A change to the enum that moves one of these numbers fails here, before codes read from a
    // file would take another meaning.
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(int(edWarrant), 30);
}

// Assign overwrites the target but leaves a fixed set of properties as the target had them. The
// table says which is which.
TEST(Modelo, AssignCopiaEMantemOQueOSistemaDiz)
{
    TgbTitulo origem, destino;
    // Source and target are both filled, so a kept property is seen to keep a value of its own
    // instead of merely being empty.
    preencheTudo(origem, u"a"_qs);
    preencheTudo(destino, u"b"_qs);
    // Copies of the target's state, taken before Assign as there is no other source for the kept
    // values afterwards.
    const TgbContaBancaria contaAntes = destino.Cedente.ContaBancaria;
    const TgbCedente cedenteAntes = destino.Cedente;
    const QString julianaAntes = destino.DataJuliana, chaveAntes = destino.ChaveASBACE;
    destino.Assign(origem);

    const auto& c = destino.Cedente.ContaBancaria;
    const auto& o = origem.Cedente.ContaBancaria;
    // The flag copiada selects which predicate the loop calls. The other is mostly a stub
    // returning false, so turning the flag alone makes the row fail instead of passing by chance.
    struct Caso {
        const char* propriedade;
        bool copiada; // else kept
        std::function<bool()> igualOrigem;
        std::function<bool()> igualAntes;
    } casos[] = {
        {"Banco", true, [&] { return c.Banco == o.Banco; }, [&] { return c.Banco == contaAntes.Banco; }},
        {"CodigoAgencia", true, [&] { return c.CodigoAgencia == o.CodigoAgencia; }, [] { return false; }},
        {"DigitoAgencia", true, [&] { return c.DigitoAgencia == o.DigitoAgencia; }, [] { return false; }},
        {"PostoAgencia", true, [&] { return c.PostoAgencia == o.PostoAgencia; }, [] { return false; }},
        {"NumeroConta", true, [&] { return c.NumeroConta == o.NumeroConta; }, [] { return false; }},
        {"DigitoConta", true, [&] { return c.DigitoConta == o.DigitoConta; }, [] { return false; }},
        {"NomeCliente", true, [&] { return c.NomeCliente == o.NomeCliente; }, [] { return false; }},
        {"TipoConta", true, [&] { return c.TipoConta == o.TipoConta; }, [] { return false; }},
        {"UsoBanco", true, [&] { return c.UsoBanco == o.UsoBanco; }, [] { return false; }},
        {"TipoContrato", true, [&] { return c.TipoContrato == o.TipoContrato; }, [] { return false; }},
        {"NumeroContrato", true, [&] { return c.NumeroContrato == o.NumeroContrato; }, [] { return false; }},
        {"DigitoContrato", true, [&] { return c.DigitoContrato == o.DigitoContrato; }, [] { return false; }},
        {"BancoCorrespondente", false, [] { return false; },
         [&] { return c.BancoCorrespondente == contaAntes.BancoCorrespondente; }},
        {"CodigoAgenciaCorrespondente", false, [] { return false; },
         [&] { return c.CodigoAgenciaCorrespondente == contaAntes.CodigoAgenciaCorrespondente; }},
        {"DigitoAgenciaCorrespondente", false, [] { return false; },
         [&] { return c.DigitoAgenciaCorrespondente == contaAntes.DigitoAgenciaCorrespondente; }},
        {"NumeroContaCorrespondente", false, [] { return false; },
         [&] { return c.NumeroContaCorrespondente == contaAntes.NumeroContaCorrespondente; }},
        {"DigitoContaCorrespondente", false, [] { return false; },
         [&] { return c.DigitoContaCorrespondente == contaAntes.DigitoContaCorrespondente; }},
        {"CIP", false, [] { return false; }, [&] { return c.CIP == contaAntes.CIP; }},
        {"ImprimirDigitoBoleto", false, [] { return false; },
         [&] { return c.ImprimirDigitoBoleto == contaAntes.ImprimirDigitoBoleto; }},
        {"NossoNumeroRegraPadrao", false, [] { return false; },
         [&] { return c.NossoNumeroRegraPadrao == contaAntes.NossoNumeroRegraPadrao; }},
        {"BoletoResponsabilidade", false, [] { return false; },
         [&] { return c.BoletoResponsabilidade == contaAntes.BoletoResponsabilidade; }},
        {"Endereco", true, [&] { return destino.Cedente.Endereco == origem.Cedente.Endereco; }, [] { return false; }},
        {"TipoInscricao", true, [&] { return destino.Cedente.TipoInscricao == origem.Cedente.TipoInscricao; },
         [] { return false; }},
        {"NumeroCPFCGC", true, [&] { return destino.Cedente.NumeroCPFCGC == origem.Cedente.NumeroCPFCGC; },
         [] { return false; }},
        {"Nome", true, [&] { return destino.Cedente.Nome == origem.Cedente.Nome; }, [] { return false; }},
        {"EnderecoCedente", true, [&] { return destino.Cedente.EnderecoCedente == origem.Cedente.EnderecoCedente; },
         [] { return false; }},
        {"RazaoSocial", true, [&] { return destino.Cedente.RazaoSocial == origem.Cedente.RazaoSocial; },
         [] { return false; }},
        {"CodigoConvenio", true, [&] { return destino.Cedente.CodigoConvenio == origem.Cedente.CodigoConvenio; },
         [] { return false; }},
        {"CodigoCedente", true, [&] { return destino.Cedente.CodigoCedente == origem.Cedente.CodigoCedente; },
         [] { return false; }},
        {"DigitoCodigoCedente", true,
         [&] { return destino.Cedente.DigitoCodigoCedente == origem.Cedente.DigitoCodigoCedente; }, [] { return false; }},
        {"LinhaDigitavelRecibPagador", true,
         [&] { return destino.Cedente.LinhaDigitavelRecibPagador == origem.Cedente.LinhaDigitavelRecibPagador; },
         [] { return false; }},
        {"Cedente7posicoes", true, [&] { return destino.Cedente.Cedente7posicoes == origem.Cedente.Cedente7posicoes; },
         [] { return false; }},
        {"IdentificacaoEmpresa", false, [] { return false; },
         [&] { return destino.Cedente.IdentificacaoEmpresa == cedenteAntes.IdentificacaoEmpresa; }},
        {"CodigoEmpresaBanco", false, [] { return false; },
         [&] { return destino.Cedente.CodigoEmpresaBanco == cedenteAntes.CodigoEmpresaBanco; }},
        {"Sacado (party and address)", true,
         [&] {
             // The account is compared by NumeroConta, "as4" against "bs4" before the copy. Its
             // bank would prove nothing, being 237 in both titles.
             return destino.Sacado.Nome == origem.Sacado.Nome && destino.Sacado.Endereco == origem.Sacado.Endereco
                    && destino.Sacado.ContaBancaria.NumeroConta == origem.Sacado.ContaBancaria.NumeroConta;
         },
         [] { return false; }},
        {"SacadoAvalista", true, [&] { return destino.SacadoAvalista.RazaoSocial == origem.SacadoAvalista.RazaoSocial; },
         [] { return false; }},
        {"Instrucoes", true, [&] { return destino.Instrucoes == origem.Instrucoes; }, [] { return false; }},
        {"DataBaixa", true, [&] { return destino.DataBaixa == origem.DataBaixa; }, [] { return false; }},
        {"ValorCobrado", true, [&] { return destino.ValorCobrado == origem.ValorCobrado; }, [] { return false; }},
        {"GeraObsevacaoPadraoVariaveis", true,
         [&] { return destino.GeraObsevacaoPadraoVariaveis == origem.GeraObsevacaoPadraoVariaveis; },
         [] { return false; }},
        {"DataJuliana", false, [] { return false; }, [&] { return destino.DataJuliana == julianaAntes; }},
        {"ChaveASBACE", false, [] { return false; }, [&] { return destino.ChaveASBACE == chaveAntes; }},
    };
    // EXPECT, not ASSERT, lets the loop run on after a failing row, so one run lists all the
    // properties that went wrong.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.propriedade);
        if (caso.copiada)
            EXPECT_TRUE(caso.igualOrigem());
        else
            EXPECT_TRUE(caso.igualAntes());
    }

    // With the kept properties put back, the rest is a full copy.
    destino.DataJuliana = origem.DataJuliana;
    destino.ChaveASBACE = origem.ChaveASBACE;
    // The account properties that Assign keeps are kept in each of the three parties, so they are
    // put back in each. The cast again gives the list one element type.
    for (TgbPessoa* p : {static_cast<TgbPessoa*>(&destino.Cedente), &destino.Sacado, &destino.SacadoAvalista}) {
        // Finds the party of the source that matches p by comparing addresses. The operands are
        // lvalues of TgbPessoa, so q refers to the source's own object and nothing is copied or
        // sliced.
        const TgbPessoa& q = p == &destino.Cedente ? static_cast<const TgbPessoa&>(origem.Cedente)
                             : p == &destino.Sacado ? origem.Sacado
                                                    : origem.SacadoAvalista;
        auto& pc = p->ContaBancaria;
        const auto& qc = q.ContaBancaria;
        pc.BancoCorrespondente = qc.BancoCorrespondente;
        pc.CodigoAgenciaCorrespondente = qc.CodigoAgenciaCorrespondente;
        pc.DigitoAgenciaCorrespondente = qc.DigitoAgenciaCorrespondente;
        pc.NumeroContaCorrespondente = qc.NumeroContaCorrespondente;
        pc.DigitoContaCorrespondente = qc.DigitoContaCorrespondente;
        pc.CIP = qc.CIP;
        pc.ImprimirDigitoBoleto = qc.ImprimirDigitoBoleto;
        pc.NossoNumeroRegraPadrao = qc.NossoNumeroRegraPadrao;
        pc.BoletoResponsabilidade = qc.BoletoResponsabilidade;
    }
    // These two belong to the cedente alone and can't be reached through the TgbPessoa pointer of
    // the loop.
    destino.Cedente.IdentificacaoEmpresa = origem.Cedente.IdentificacaoEmpresa;
    destino.Cedente.CodigoEmpresaBanco = origem.Cedente.CodigoEmpresaBanco;
    // Catches a property that has no row in the table. If a new one is meant to be kept by Assign,
    // it must also be put back above, or this comparison fails.
    EXPECT_TRUE(destino == origem);
}

namespace {

// Counts its own destruction, which is how the list test sees when an owned title is freed. The
// destructor overrides a virtual one, so it also runs when the list deletes through a TgbTitulo
// pointer.
class TituloContado : public TgbTitulo {
public:
    explicit TituloContado(int* destruidos) : m_destruidos(destruidos) {}
    ~TituloContado() override { ++*m_destruidos; }

private:
    // Belongs to the test, not to the title, and must outlive each title that was given it.
    int* m_destruidos;
};

// Adds nothing but a further level of inheritance, so that searching for the exact class and for
// derived ones can give different answers.
class TituloDerivado : public TituloContado {
    using TituloContado::TituloContado;
};

} // namespace

// Add stores a copy, while Insert and SetItems take over the object they are given. The counted
// titles make the difference in ownership visible.
TEST(Modelo, ListaDeTitulos)
{
    // Declared before the list so that it is destroyed after it. If the ASSERT_EQ below ends the
    // test early, the list still frees counted titles and writes to this number.
    int destruidos = 0;
    TgbTituloList lista;
    TgbTitulo meu;
    korva::test::preencheExemplo341(meu);
    meu.DataJuliana = u"1234"_qs;
    meu.ChaveASBACE = u"chave"_qs;
    EXPECT_EQ(lista.Add(meu), 0);
    // Changing the original after Add shows that the entry doesn't follow it. The entry also lacks
    // DataJuliana and ChaveASBACE, the two title properties that Assign doesn't carry over.
    meu.NossoNumero = u"99"_qs;
    EXPECT_EQ(lista.Items(0).NossoNumero, u"12345678"_qs) << "the list holds a copy";
    EXPECT_TRUE(lista.Items(0).DataJuliana.isEmpty());
    EXPECT_TRUE(lista.Items(0).ChaveASBACE.isEmpty());
    EXPECT_NE(&lista.Items(0), &meu);

    auto contado = std::make_unique<TituloContado>(&destruidos);
    // The address is noted before the move, because contado is null afterwards. It stays valid
    // until the list frees the title.
    TgbTitulo* entregue = contado.get();
    lista.Insert(0, std::move(contado));
    EXPECT_EQ(&lista.Items(0), entregue) << "inserted titles are handed over";
    // Index 2 equals the count at this point, which Insert accepts as appending. The list is now a
    // TituloContado, the plain copy and a TituloDerivado.
    lista.Insert(2, std::make_unique<TituloDerivado>(&destruidos));
    ASSERT_EQ(lista.Count(), 3);

    // FindInstanceOf: exact class or derived ones, from a start index.
    EXPECT_EQ(lista.FindInstanceOf<TituloContado>(true, 0), 0);
    // From index 1 on there is no exact TituloContado; the entry at 2 is of a derived class and
    // counts when the first argument is false.
    EXPECT_EQ(lista.FindInstanceOf<TituloContado>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TituloContado>(false, 1), 2);
    // The title at 0 derives from TgbTitulo but isn't exactly one, so the exact search passes over
    // it and stops at 1.
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true, 0), 1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 3), -1) << "start at the item count";
    EXPECT_EQ(lista.IndexOf(entregue), 0);
    EXPECT_EQ(lista.IndexOf(&meu), -1);

    // Returns the index the title had and destroys it, so entregue dangles from here on and must
    // not be used again. A title that isn't in the list gives -1 and changes nothing.
    EXPECT_EQ(lista.Remove(entregue), 0);
    EXPECT_EQ(destruidos, 1) << "removing frees the title";
    EXPECT_EQ(lista.Remove(&meu), -1);
    EXPECT_EQ(lista.Count(), 2);

    // The entry at 1 is now the TituloDerivado, moved down by the removal. For the length of the
    // next call it has two owners, the list and the temporary pointer, and SetItems must recognise
    // the same address or it would be freed twice.
    TgbTitulo* atual = &lista.Items(1);
    lista.SetItems(1, std::unique_ptr<TgbTitulo>(atual)); // the same title: nothing freed
    EXPECT_EQ(destruidos, 1);
    lista.SetItems(1, std::make_unique<TgbTitulo>());
    EXPECT_EQ(destruidos, 2) << "a replaced title is freed";

    EXPECT_THROW(lista.Items(2), std::out_of_range);
    EXPECT_THROW(lista.Items(-1), std::out_of_range);
    // With two titles left, 2 would still be a valid place for Insert but 3 is not. Items and
    // SetItems need an existing entry and already refuse 2.
    EXPECT_THROW(lista.Insert(3, std::make_unique<TgbTitulo>()), std::out_of_range);
    EXPECT_THROW(lista.SetItems(2, std::make_unique<TgbTitulo>()), std::out_of_range);
    {
        // The inner block ends the life of the collection before the count is read. Its one
        // counted title raises the count from 2 to 3.
        TgbCobranca cobranca;
        cobranca.Titulos.Insert(0, std::make_unique<TituloContado>(&destruidos));
    }
    EXPECT_EQ(destruidos, 3) << "the collection frees its titles";
}

// The reset brings all values back to those of a new title while keeping the objects inside it.
TEST(Modelo, RestaurarPadroes)
{
    TgbTitulo t;
    preencheTudo(t, u"a"_qs);
    const TgbTitulo novo;
    // Guards the test itself: if filling had changed nothing, all later comparisons would pass
    // without a reset.
    ASSERT_FALSE(t == novo);
    // Addresses of the inner objects before the reset, compared at the end. A reference to the
    // cedente or its account taken earlier must still refer to the title's own object.
    const void* objetos[] = {&t.Cedente, &t.Sacado, &t.SacadoAvalista, &t.Instrucoes, &t.Cedente.Endereco,
                             &t.Cedente.ContaBancaria, &t.Cedente.ContaBancaria.Banco, &t.Sacado.Endereco};
    t.RestaurarPadroes();

    // Rows for the cedente's address and account stand beside the row for the whole cedente, which
    // narrows down where a difference lies.
    struct Caso {
        const char* propriedade;
        std::function<bool()> igual;
    } casos[] = {
        {"TipoOcorrencia", [&] { return t.TipoOcorrencia == novo.TipoOcorrencia; }},
        {"OcorrenciaOriginal", [&] { return t.OcorrenciaOriginal == novo.OcorrenciaOriginal; }},
        {"MotivoRejeicaoComando", [&] { return t.MotivoRejeicaoComando == novo.MotivoRejeicaoComando; }},
        {"LocalPagamento", [&] { return t.LocalPagamento == novo.LocalPagamento; }},
        {"Cedente.Endereco", [&] { return t.Cedente.Endereco == novo.Cedente.Endereco; }},
        {"Cedente.ContaBancaria", [&] { return t.Cedente.ContaBancaria == novo.Cedente.ContaBancaria; }},
        {"Cedente", [&] { return t.Cedente == novo.Cedente; }},
        {"Sacado", [&] { return t.Sacado == novo.Sacado; }},
        {"SacadoAvalista", [&] { return t.SacadoAvalista == novo.SacadoAvalista; }},
        {"SeuNumero", [&] { return t.SeuNumero == novo.SeuNumero; }},
        {"NossoNumero", [&] { return t.NossoNumero == novo.NossoNumero; }},
        {"NumeroDocumento", [&] { return t.NumeroDocumento == novo.NumeroDocumento; }},
        {"Carteira", [&] { return t.Carteira == novo.Carteira; }},
        {"AceiteDocumento", [&] { return t.AceiteDocumento == novo.AceiteDocumento; }},
        {"ImprimeComprovanteEntrega", [&] { return t.ImprimeComprovanteEntrega == novo.ImprimeComprovanteEntrega; }},
        {"ImprimeFichaRegistro", [&] { return t.ImprimeFichaRegistro == novo.ImprimeFichaRegistro; }},
        {"EspecieDocumento", [&] { return t.EspecieDocumento == novo.EspecieDocumento; }},
        {"DataProcessamento", [&] { return t.DataProcessamento == novo.DataProcessamento; }},
        {"DataDocumento", [&] { return t.DataDocumento == novo.DataDocumento; }},
        {"DataVencimento", [&] { return t.DataVencimento == novo.DataVencimento; }},
        {"DataOcorrencia", [&] { return t.DataOcorrencia == novo.DataOcorrencia; }},
        {"DataCredito", [&] { return t.DataCredito == novo.DataCredito; }},
        {"DataAbatimento", [&] { return t.DataAbatimento == novo.DataAbatimento; }},
        {"DataDesconto", [&] { return t.DataDesconto == novo.DataDesconto; }},
        {"DataMoraJuros", [&] { return t.DataMoraJuros == novo.DataMoraJuros; }},
        {"DataProtesto", [&] { return t.DataProtesto == novo.DataProtesto; }},
        {"DataBaixa", [&] { return t.DataBaixa == novo.DataBaixa; }},
        {"ValorDocumento", [&] { return t.ValorDocumento == novo.ValorDocumento; }},
        {"ValorDespesaCobranca", [&] { return t.ValorDespesaCobranca == novo.ValorDespesaCobranca; }},
        {"ValorAbatimento", [&] { return t.ValorAbatimento == novo.ValorAbatimento; }},
        {"ValorDesconto", [&] { return t.ValorDesconto == novo.ValorDesconto; }},
        {"ValorMoraJuros", [&] { return t.ValorMoraJuros == novo.ValorMoraJuros; }},
        {"ValorIOF", [&] { return t.ValorIOF == novo.ValorIOF; }},
        {"ValorOutrasDespesas", [&] { return t.ValorOutrasDespesas == novo.ValorOutrasDespesas; }},
        {"ValorOutrosCreditos", [&] { return t.ValorOutrosCreditos == novo.ValorOutrosCreditos; }},
        {"Instrucoes", [&] { return t.Instrucoes.isEmpty(); }},
        {"EmissaoBoleto", [&] { return t.EmissaoBoleto == novo.EmissaoBoleto; }},
        {"DescontoAbatimento", [&] { return t.DescontoAbatimento == novo.DescontoAbatimento; }},
        {"ValorCobrado", [&] { return t.ValorCobrado == novo.ValorCobrado; }},
        {"Parcela", [&] { return t.Parcela == novo.Parcela; }},
        {"TipoIdentificadorBoleto", [&] { return t.TipoIdentificadorBoleto == novo.TipoIdentificadorBoleto; }},
        {"CobrancaRegistrada", [&] { return t.CobrancaRegistrada == novo.CobrancaRegistrada; }},
        {"DataJuliana", [&] { return t.DataJuliana == novo.DataJuliana; }},
        {"ChaveASBACE", [&] { return t.ChaveASBACE == novo.ChaveASBACE; }},
        {"GeraObsevacaoPadraoVariaveis",
         [&] { return t.GeraObsevacaoPadraoVariaveis == novo.GeraObsevacaoPadraoVariaveis; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propriedade);
        EXPECT_TRUE(c.igual());
    }
    // Covers properties without a row above, as far as the title's comparison includes them.
    EXPECT_TRUE(t == novo);
    // Must list the same objects in the same order as objetos, because the loop pairs them by
    // index.
    const void* depois[] = {&t.Cedente, &t.Sacado, &t.SacadoAvalista, &t.Instrucoes, &t.Cedente.Endereco,
                            &t.Cedente.ContaBancaria, &t.Cedente.ContaBancaria.Banco, &t.Sacado.Endereco};
    for (std::size_t i = 0; i < std::size(objetos); ++i)
        EXPECT_EQ(objetos[i], depois[i]) << "the same owned object";
}

// The expected results are the sums of the three numbers: 1,5 + 2 + 0,25 = 3,75 and -1 + 0 + 1 =
// 0, the latter written without decimals. Numbers are texts with a decimal comma, and a dot raises
// EConvertError.
TEST(Modelo, ModuloHsbc)
{
    EXPECT_EQ(TgbTitulo::ModuloHsbc(u"1,5"_qs, u"2"_qs, u"0,25"_qs), u"3,75"_qs);
    EXPECT_EQ(TgbTitulo::ModuloHsbc(u"-1"_qs, u"0"_qs, u"1"_qs), u"0"_qs);
    EXPECT_THROW(TgbTitulo::ModuloHsbc(u"1.5"_qs, u"2"_qs, u"0"_qs), EConvertError);
}

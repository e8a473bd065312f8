/*
 * Turns the titles of one query into boletos, filling a single shared gbBoleto from the current
 * row and then printing or showing it. AbreTitulos opens the rows, AbreParametros loads the
 * company data of the row it stands on, and PreencherBoleto is then run for each row; the order
 * matters, because each step reads what the one before left open. The RegrasPreenchimento
 * constants select the branches PreencherBoleto follows, so several kinds of printing share one
 * routine. Filling is not a mere read: it also runs the statement that gives the title its bank
 * number.
 */
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/CobreBemX.h"
#include "banking/FaixaNossoNumero.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbCobranca.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korva {

TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

// Fields not named here keep the defaults declared in the struct, so changing a default there also
// changes this set and RegrasImpressaoLaser. Designated initializers must follow the order of
// declaration.
const RegrasPreenchimento RegrasBoletoGerado = {
    .NomeBeneficiario604 = true,
    .CodigoCedentePorBanco = true,
    .Cedente7posicoes = true,
    .EntradasHomologacao = true,
    .ValoresPorOpcao = true,
    .LinhasMensagem = true,
    .LinhasImpressaoDireta = false,
};

// Used by B_ImpressaoLaserClick. With LinhasMensagem off, PreencherBoleto stops once gbBoleto is
// filled and returns no message lines.
const RegrasPreenchimento RegrasImpressaoLaser = {
    .NomeBeneficiario604 = false,
    .CodigoCedentePorBanco = false,
    .Cedente7posicoes = false,
    .EntradasHomologacao = false,
    .ValoresPorOpcao = false,
    .LinhasMensagem = false,
    .LinhasImpressaoDireta = true,
};

// Both invoicing prints: the direct print's lines with the protest line of
// METODO_B, each title's own parameters, no approval inputs.
const RegrasPreenchimento RegrasBoletoFaturamento = {
    .NomeBeneficiario604 = false,
    .CodigoCedentePorBanco = false,
    .Cedente7posicoes = false,
    .EntradasHomologacao = false,
    .ValoresPorOpcao = false,
    .LinhasMensagem = false,
    .LinhasImpressaoDireta = true,
    .ConvenioPagamento = false,
    .AbatimentoMetodoC = false,
    .ConvenioBanco1 = true,
    .ObservacaoDaFaixa = true,
    .MetodoBSemObservacao = true,
    .ProtestoMetodoB = true,
    .DocumentoPessoa15 = false,
    .AbatimentoComObservacao = false,
    .AvalistaEmpresa = true,
    .NumeroDocumentoArquivo = false,
    .CobreBemX = RegrasPreenchimento::Componente::NaoUsa,
};

// Differs from RegrasBoletoFaturamento in six fields: the discount of METODO_C goes out as a
// rebate, bank 1 keeps the agreement of the row, METODO_B keeps the observation, a person's
// document is written in the 15-digit form, the rebate stays even when the observation has one,
// and titles of the outside component are printed by it, after which the run goes on.
const RegrasPreenchimento RegrasBoletoNotaFaturada = {
    .NomeBeneficiario604 = false,
    .CodigoCedentePorBanco = false,
    .Cedente7posicoes = false,
    .EntradasHomologacao = false,
    .ValoresPorOpcao = false,
    .LinhasMensagem = false,
    .LinhasImpressaoDireta = true,
    .ConvenioPagamento = false,
    .AbatimentoMetodoC = true,
    .ConvenioBanco1 = false,
    .ObservacaoDaFaixa = true,
    .MetodoBSemObservacao = false,
    .ProtestoMetodoB = true,
    .DocumentoPessoa15 = true,
    .AbatimentoComObservacao = true,
    .AvalistaEmpresa = true,
    .NumeroDocumentoArquivo = false,
    .CobreBemX = RegrasPreenchimento::Componente::ProximoTitulo,
};

namespace {

// The engine's amounts are ten-thousandths.
qint64 moeda(double valor) { return std::llround(valor * 10000.0); }

QString numeroCurto(double v) { return db::floatToStr(v); }

// Creates the query without opening it. The owner deletes it, so the form's destructor has nothing
// to free.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// The beneficiary code by bank: the code's column, read as a number, written
// to the row's width; the digit's column; the agreement's column.
struct CodigoCedenteBanco {
    int banco;
    bool soCurto; // only when the code's text is shorter than 8 characters
    const char* codigo;
    const char* mascara;
    const char* digito;
    const char* convenio;
};
// Bank 707 keeps its code and digit in columns of its own; 224 shares only the agreement column
// with it. The length that soCurto tests is that of CODIGO_CEDENTE as stored, before any padding.
const CodigoCedenteBanco CodigosCedente[] = {
    {707, false, "CODIGO_CEDENTE_DAYCOVAL", "000000000", "DIGITO_CEDENTE_DAYCOVAL", "OPERACAO_DAYCOVAL"},
    {224, false, "CODIGO_CEDENTE", "000000000", "DIGITO_CEDENTE", "OPERACAO_DAYCOVAL"},
    {33, true, "CODIGO_CEDENTE", "0000000", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO"},
};
// Taken by banks without a row above, and by bank 33 when its code has 8 characters or more.
const CodigoCedenteBanco CodigoCedenteGeral = {0, false, "CODIGO_CEDENTE", "000000000", "DIGITO_CEDENTE",
                                               "CODIGO_EMPRESA_BANCO"};

// The component's stored values, where they differ from a new title's.
void valoresDoComponente(TgbTitulo& t)
{
    t.RestaurarPadroes();
    t.LocalPagamento = u"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"_s;
}

} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent) : TFilter(parent)
{
    setObjectName(u"F_eDocImpressaoBoleto"_s);
    setWindowTitle(u"Detalhe Nota Faturada"_s);
    B_OK->setVisible(false);
    B_OK->setEnabled(false);
    B_Cancela->setVisible(false);
    B_Cancela->setEnabled(false);
    b_Sair = Band.addButton(u"b_Sair"_s, u"&Sair"_s, u"Sair"_s);
    B_ImpressaoLaser = Band.addButton(u"B_ImpressaoLaser"_s, u"&Impressão"_s, u"Impressão dos boletos"_s);
    ToolBarBand::setButtonVisible(B_ImpressaoLaser, false);
    ui::on(b_Sair, &QAbstractButton::clicked, this, [this] { close(); });
    ui::on(B_ImpressaoLaser, &QAbstractButton::clicked, this, [this] { B_ImpressaoLaserClick(B_ImpressaoLaser); });

    // The unchanged texts are kept because each opening switches blocks and appends an ORDER BY to
    // the query's SQL; the next one has to start again from the original.
    sql_boleto_laser = boleto_sql::BoletoLaser();
    sql_boleto_avulso = boleto_sql::BoletoAvulso();
    Q_Impressao_Boleto_Laser = consulta(this, "Q_Impressao_Boleto_Laser", sql_boleto_laser);
    Q_AgenciaBoleto = consulta(this, "Q_AgenciaBoleto", boleto_sql::AgenciaBoleto);
    Q_DadosCedente = consulta(this, "Q_DadosCedente", boleto_sql::DadosCedente);
    Q_Parametros = consulta(this, "Q_Parametros", boleto_sql::Parametros);
    Q_ParametrosFinanceiro = consulta(this, "Q_ParametrosFinanceiro", boleto_sql::ParametrosFinanceiro);
    Q_Observacao_Banco = consulta(this, "Q_Observacao_Banco", boleto_sql::ObservacaoBanco);
    qryDadosEmail = consulta(this, "qryDadosEmail", boleto_sql::DadosEmail);
    qryEntidade = consulta(this, "qryEntidade", boleto_sql::EmailsEntidade);
    AvisoNotificacaoExibido = false;

    // Read once, when the form is created: a change in the configuration is seen by the next form,
    // not by this one.
    Metodo_Faturamento = BuscaConfig(u"calculo_faturamento"_s).toString();
    Calculo_Mora = BuscaConfig(u"calculo_mora"_s).toString();
    Calculo_Multa = BuscaConfig(u"calculo_multa"_s).toString();
    valoresDoComponente(gbBoleto);
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto()
{
    // Cleared only when it points to this form, so destroying one instance does not drop the
    // pointer to another.
    if (F_eDocImpressaoBoleto == this)
        F_eDocImpressaoBoleto = nullptr;
}

// These three helpers read the row on which the title query stands. This one gives the raw value
// and is the one to use where null has a meaning of its own, as with BANCO_CORRESPONDENTE and
// carteira_impressao.
QVariant TF_eDocImpressaoBoleto::campo(const char* Nome) const
{
    return Q_Impressao_Boleto_Laser->fieldByName(QString::fromLatin1(Nome)).value();
}
QString TF_eDocImpressaoBoleto::texto(const char* Nome) const
{
    return Q_Impressao_Boleto_Laser->fieldByName(QString::fromLatin1(Nome)).asString();
}
double TF_eDocImpressaoBoleto::numero(const char* Nome) const
{
    return Q_Impressao_Boleto_Laser->fieldByName(QString::fromLatin1(Nome)).asFloat();
}

// Opens the titles with exactly one criteria block active: both are switched off first, then
// Origem "A" turns on CRITERIO-01 and any other origin CRITERIO-00. The ORDER BY is appended last
// because it must follow the conditions. An empty result is not reported here; that is left to the
// caller.
void TF_eDocImpressaoBoleto::AbreTitulos(bool Avulso, const QString& Origem, int OpcaoValor, const QDate& DataBase)
{
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.close();
    q.setSql(Avulso ? sql_boleto_avulso : sql_boleto_laser);
    AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
    if (Origem == u"A") {
        AtivaBlocoSQL(q, {u"CRITERIO-01"_s}, true);
        q.addSql(u" ORDER BY t.nota_saida, t.sequencial_titulo_receber "_s);
    } else {
        AtivaBlocoSQL(q, {u"CRITERIO-00"_s}, true);
        q.addSql(u" ORDER BY t.sequencial_titulo_receber "_s);
    }
    q.paramByName(u"DATA_BASE"_s).setAsDate(DataBase);
    q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(OpcaoValor);
    q.open();
}

// Needs the title query open on a row, since the keys come from it. The beneficiary is looked up
// by EMPRESA_LOCAL, while both parameter queries use codigo_empresa. Q_DadosCedente stays open:
// PreencherBoleto reads names, address and tax number from it for the titles that follow.
void TF_eDocImpressaoBoleto::AbreParametros()
{
    const QVariant empresa = campo("codigo_empresa");
    for (db::Query* q : {Q_ParametrosFinanceiro, Q_Parametros}) {
        q->close();
        q->paramByName(u"codigo_empresa"_s).setValue(empresa);
        q->open();
    }
    Q_DadosCedente->close();
    Q_DadosCedente->paramByName(u"EMPRESA"_s).setValue(campo("EMPRESA_LOCAL"));
    Q_DadosCedente->open();
}

QString TF_eDocImpressaoBoleto::GerarNossoNumero()
{
    // The title query's own session is preferred, so that the number is issued on the connection
    // that holds the title and, during invoicing, its open transaction.
    db::Session& s = Q_Impressao_Boleto_Laser->session() ? *Q_Impressao_Boleto_Laser->session()
                                                         : *db::Session::defaultSession();
    db::Params p;
    p.add(u"p_sequencial_titulo_receber"_s).setValue(campo("sequencial_titulo_receber"));
    // Inside the invoicing run the number joins the run's transaction and
    // commits nothing: the run commits once at its end, and a failure takes
    // the numbers back with the invoices (no boleto of it reached anyone).
    if (Faturamento == 1 && s.inTransaction())
        s.exec(boleto_sql::GeraNossoNumero, p);
    else
        s.transact([&] { s.exec(boleto_sql::GeraNossoNumero, p); });
    // The number is not taken from the statement itself but read back from the title's row, so
    // this has to come after it.
    return BuscaValor(u"KORVA_FIN.TITULO_RECEBER"_s, u"NUMERO_TITULO_BANCO"_s, u"SEQUENCIAL_TITULO_RECEBER"_s,
                      QString(), campo("sequencial_titulo_receber"))
        .toString();
}

// Keeps the digits and pads them to at least 14: "123.456.789-09" becomes "00012345678909". A text
// without digits gives 15 zeros. The passage through a double is exact for 14 or 15 digits, but
// would not be for much longer numbers.
QString TF_eDocImpressaoBoleto::FormatarInscricaoAvalista(const QString& Texto)
{
    const QString digitos = SomenteNumeros(Texto);
    if (digitos.isEmpty())
        return u"000000000000000"_s;
    return db::formatFloat(u"#00000000000000"_s, digitos.toDouble());
}

// Fills gbBoleto from the current row. Q_DadosCedente and Q_Parametros must already be open, which
// AbreParametros does. The result carries data in two cases: ImpressoPeloComponente when the
// outside component took the title, and the digit line with the messages when
// Regras.LinhasMensagem is on. Otherwise it comes back as created and the outcome is in gbBoleto
// alone.
TF_eDocImpressaoBoleto::BoletoPreenchido TF_eDocImpressaoBoleto::PreencherBoleto(int OpcaoValor,
                                                                                 const RegrasPreenchimento& Regras)
{
    // Each title starts from the component's values: nothing of the title
    // before leaks into this one.
    valoresDoComponente(gbBoleto);
    TgbTitulo& b = gbBoleto;
    TgbCedente& ced = b.Cedente;
    TgbContaBancaria& conta = ced.ContaBancaria;
    BoletoPreenchido saida;

    Codigo_Banco = numero("CODIGO_BANCO");
    Banco_Correspondente = campo("BANCO_CORRESPONDENTE");
    const bool temCorrespondente = !Banco_Correspondente.isNull();
    const QString correspondente = temCorrespondente ? texto("BANCO_CORRESPONDENTE") : QString();
    const int banco = int(Codigo_Banco);

    // Closing first also covers the exit through the outside component, which leaves this query
    // open from the title before.
    Q_AgenciaBoleto->close();
    Q_AgenciaBoleto->paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).setValue(campo("seq_conta_corrente_default"));
    Q_AgenciaBoleto->paramByName(u"SEQ_CONTA_CORRESPONDENTE"_s).setValue(campo("seq_conta_correspondente"));
    Q_AgenciaBoleto->open();

    // Issued before the range check below, which therefore sees the counter as it stands after
    // this title.
    NumeroBoletoTitulo = GerarNossoNumero();

    // The range warning never stops the filling.
    if (temCorrespondente) {
        // With a correspondent bank the range checked is that of the correspondent's account.
        // sequencial_conta is used again further down, to find the observation when
        // Regras.ObservacaoDaFaixa is on.
        banco_NN = numero("BANCO_CORRESPONDENTE");
        sequencial_conta = numero("seq_conta_correspondente");
    } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = numero("seq_conta_corrente_default");
    }
    AcabouFaixaNN(banco_NN, sequencial_conta);

    // The outside component prints the title; the caller's whole run ends,
    // or goes on with its next title.
    if (numero("UTILIZA_COBREBEMX") == 1 && Regras.CobreBemX != RegrasPreenchimento::Componente::NaoUsa) {
        // Bank 104's number goes to the component without its first character: "14000123" becomes
        // "4000123". Only the member is changed, not the number stored on the title.
        if (banco == 104)
            NumeroBoletoTitulo = NumeroBoletoTitulo.mid(1);
        ImprimirBoletoCobreBemX();
        if (Regras.CobreBemX == RegrasPreenchimento::Componente::EncerraChamada)
            ui::Abort();
        // Tells the caller not to print gbBoleto for this title: at this point it still holds the
        // starting values, as the filling begins below.
        saida.ImpressoPeloComponente = true;
        return saida;
    }

    // The row's own text comes first; without it bank 341 gets its fixed sentence and the other
    // banks the city column. The text set by valoresDoComponente is thus replaced in each case.
    const QString localPagamento = texto("local_pagamento");
    if (!localPagamento.isEmpty())
        b.LocalPagamento = localPagamento;
    else
        b.LocalPagamento = banco == 341 ? u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s : texto("cidade");
    ced.LinhaDigitavelRecibPagador = texto("linha_digitavel_recib_pagador");

    b.DataVencimento = campo("DATA_VENCIMENTO").toDateTime();
    b.DataJuliana = texto("vencimento_juliano");
    b.Parcela = texto("parcela");
    b.TipoIdentificadorBoleto = qint32(numero("TIPO_IDENTIFICADOR_BOLETO"));
    b.CobrancaRegistrada = qint32(numero("COBRANCA_REGISTRADA"));

    // Banks 107 and 741 are handed to the engine as 237. The local banco keeps the real code, so
    // the tests on 107 and 741 further down still work; a test on conta.Banco.Codigo() sees 237
    // for them.
    conta.Banco.SetCodigo(banco == 107 || banco == 741 ? u"237"_s : texto("codigo_banco"));

    const QString nomeCedente = texto("nome_cedente");
    ced.Nome = !nomeCedente.isEmpty() ? nomeCedente : Q_DadosCedente->fieldByName(u"CEDENTE"_s).asString();
    // Replaces both names above, even when this column is empty.
    if (Regras.NomeBeneficiario604 && banco == 604)
        ced.Nome = texto("nome_beneficiario");
    if (numero("IMPRIME_ENDERECO_CEDENTE") == 1)
        ced.EnderecoCedente = texto("ENDERECO_CEDENTE");

    ced.IdentificacaoEmpresa = texto("IDENTIFICACAO_EMPRESA_COBRANCA");
    ced.CodigoEmpresaBanco = texto("CODIGO_EMPRESA_BANCO");

    const QString codigoCedente = texto("CODIGO_CEDENTE");
    // Starting from the general row means a bank without a match needs no special case. For bank
    // 33, code "12345" is shorter than 8 and is written with seven digits, "0012345"; code
    // "12345678" stays with the general row and becomes "012345678".
    const CodigoCedenteBanco* regra = &CodigoCedenteGeral;
    if (Regras.CodigoCedentePorBanco) {
        for (const CodigoCedenteBanco& r : CodigosCedente)
            if (r.banco == banco && (!r.soCurto || codigoCedente.size() < 8))
                regra = &r;
    }
    ced.CodigoCedente = db::formatFloat(QString::fromLatin1(regra->mascara), numero(regra->codigo));
    ced.DigitoCodigoCedente = texto(regra->digito);
    ced.CodigoConvenio = texto(regra->convenio);

    // Measured on the stored text, because ced.CodigoCedente has just been padded to nine digits.
    if (Regras.Cedente7posicoes)
        ced.Cedente7posicoes = banco == 104 && codigoCedente.size() == 7;

    conta.NumeroConta = texto("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = texto("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = texto("TIPO_CONTA");
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = texto("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = qint32(numero("imprime_digito_verificador"));
    conta.CIP = texto("CIP");
    conta.NossoNumeroRegraPadrao = qint32(numero("NOSSO_NUMERO_REGRA_PADRAO"));
    const QString responsabilidade = texto("boleto_responsabilidade");
    conta.BoletoResponsabilidade = responsabilidade.isEmpty() ? u"B"_s : responsabilidade;

    b.AceiteDocumento = texto("aceite_cobranca") == u"S" ? adSim : adNao;

    // Must come after the beneficiary table, whose agreement it replaces.
    if (Regras.ConvenioPagamento && (banco == 246 || banco == 643))
        ced.CodigoConvenio = texto("CODIGO_CONVENIO_PAGAMENTO");
    // The contract is cut out of the identification by position, counted from 0: two characters
    // from 4, seven from 6, one from 13. "ABCD1212345678" gives "12", "1234567" and "8". In a
    // shorter text the pieces beyond its end come out empty.
    if (banco == 453) {
        const QString id = texto("identificacao_empresa_cobranca");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }

    auto dadoCedente = [this](const char* c) { return Q_DadosCedente->fieldByName(QString::fromLatin1(c)).asString(); };
    // The correspondent is compared as text and is empty when there is none, so titles without one
    // skip this block.
    if (correspondente == u"320") {
        ced.RazaoSocial = dadoCedente("cedente");
        ced.NumeroCPFCGC = Numero15Digitos(dadoCedente("cgc"));
        ced.Endereco.Rua = dadoCedente("endereco");
        ced.Endereco.CEP = dadoCedente("cep").left(8);
        ced.Endereco.Bairro = dadoCedente("bairro");
        ced.Endereco.Cidade = dadoCedente("cidade");
        ced.Endereco.Estado = dadoCedente("uf").left(2);
    }
    // A boleto names its beneficiary's tax number, whatever the bank: the
    // local company's, as the correspondent 320 takes it.
    if (ced.NumeroCPFCGC.isEmpty())
        ced.NumeroCPFCGC = Numero15Digitos(dadoCedente("cgc"));
    // Placed after the block of correspondent 320, so for an unregistered title of bank 399 the
    // street comes from the title's row.
    if (conta.Banco.Codigo() == u"399" && numero("COBRANCA_REGISTRADA") == 0) {
        ced.Endereco.Rua = texto("endereco_cedente");
        ced.Endereco.Complemento = texto("complemento_cedente");
    }

    auto agencia = [this](const char* c) { return Q_AgenciaBoleto->fieldByName(QString::fromLatin1(c)).asString(); };
    conta.CodigoAgencia = agencia("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = agencia("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = agencia("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = agencia("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = agencia("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = agencia("POSTO_AGENCIA");
    if (Regras.EntradasHomologacao) {
        V_PostoAgencia = agencia("POSTO_AGENCIA");
        // Six values in a fixed order, copied before the query is closed. Empty ones keep their
        // separator, so each value stays in its position.
        V_DadosAgenciaBoleto = QStringList{agencia("CODIGO_AGENCIA_DEFAULT"), agencia("DIGITO_AGENCIA_DEFAULT"),
                                           agencia("CODIGO_AGENCIA_CORRESPONDENTE"),
                                           agencia("DIGITO_AGENCIA_CORRESPONDENTE"),
                                           agencia("NUMERO_CONTA_CORRESPONDENTE"), agencia("DIGITO_CONTA_CORRESPONDENTE")}
                                   .join(u'|');
    }
    Q_AgenciaBoleto->close();

    // For bank 1 the agreement is the beginning of the number just issued: seven characters when
    // the number has 17, as "1234567" in "12345670000000001", and six for any other length, as
    // "123456" in "12345600001".
    if (Regras.ConvenioBanco1 && banco == 1)
        ced.CodigoConvenio = NumeroBoletoTitulo.left(NumeroBoletoTitulo.size() == 17 ? 7 : 6);

    b.DataDocumento = campo("DATA_EMISSAO").toDateTime();
    b.NumeroDocumento = Regras.NumeroDocumentoArquivo ? NomeArquivoValido(texto("NUMERO_TITULO")) : texto("NUMERO_TITULO");
    b.DataProcessamento = gbAgora();
    b.NossoNumero = NumeroBoletoTitulo;

    const bool registrada = numero("COBRANCA_REGISTRADA") == 1;
    const bool tipoCobrancaZero = numero("TIPO_COBRANCA_CARTEIRA") == 0;
    // Null means the row has no portfolio meant for printing, and some banks then get a fixed one.
    // When the row does have one, bank 741 still prints "19", and bank 399 replaces it only if
    // TIPO_COBRANCA_CARTEIRA is 0 and COBRANCA_REGISTRADA is 0 or 1. So bank 399 with type 1
    // prints the column as it stands, but with a null column it prints "CSB" or "CNR".
    if (campo("carteira_impressao").isNull()) {
        if (banco == 453)
            b.Carteira = u"CS-46"_s;
        else if (banco == 422 && Metodo_Faturamento == u"METODO_H")
            b.Carteira = u"02"_s;
        else if (banco == 399)
            b.Carteira = registrada ? u"CSB"_s : u"CNR"_s;
        else if (banco == 741)
            b.Carteira = u"19"_s;
        else
            b.Carteira = texto("CARTEIRA");
    } else if (banco == 741) {
        b.Carteira = u"19"_s;
    } else if (banco == 399 && tipoCobrancaZero && numero("COBRANCA_REGISTRADA") == 1) {
        b.Carteira = u"CSB"_s;
    } else if (banco == 399 && tipoCobrancaZero && numero("COBRANCA_REGISTRADA") == 0) {
        b.Carteira = u"CNR"_s;
    } else {
        b.Carteira = texto("carteira_impressao");
    }

    const double valor = numero("VALOR");
    // 1234.56 becomes 12345600. moeda rounds instead of truncating, since a decimal amount held in
    // a double may fall slightly below its exact value.
    b.ValorDocumento = moeda(valor);

    // These methods send the discount as a rebate instead of a dated discount; METODO_C does so
    // only when the rule set asks for it. Of the three, METODO_E alone also gives the rebate a
    // date.
    const bool metodoCHE = (Metodo_Faturamento == u"METODO_C" && Regras.AbatimentoMetodoC) || Metodo_Faturamento == u"METODO_H"
                           || Metodo_Faturamento == u"METODO_E";
    // Under ValoresPorOpcao, option 2 leaves discount, rebate and interest at their starting
    // values: the amount charged is already updated with them, as the lines added for that option
    // state.
    if (!Regras.ValoresPorOpcao || OpcaoValor != 2) {
        if (!metodoCHE) {
            b.DataDesconto = campo("DATA_DESCONTO").toDateTime();
            b.ValorDesconto = moeda(numero("VALOR_DESCONTO"));
        } else {
            b.ValorAbatimento = moeda(numero("VALOR_DESCONTO"));
            if (Metodo_Faturamento == u"METODO_E")
                b.DataAbatimento = campo("DATA_DESCONTO").toDateTime();
        }
        // METODO_C reads MORA_DIARIA as a percentage of the value, the others as an amount. With a
        // value of 1000 and MORA_DIARIA 0.2, the first gives 2.00 a day (20000 for the engine) and
        // the others 0.20 (2000).
        b.ValorMoraJuros = Calculo_Mora != u"METODO_C" ? moeda(numero("MORA_DIARIA"))
                                                        : moeda(valor * numero("MORA_DIARIA") / 100);
    }

    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();

    // The observation: the account's own or the bank's template.
    ObservacaoValorAbatimento = 0;
    // Both are tested further down, once the observation has been substituted. A value left from
    // the title before would drop this title's protest line or its rebate.
    ObservacaoDiasProtesto = 0;
    Q_Observacao_Banco->close();
    // The two queries take different keys. The first pairs bank 320, or else the title's own bank,
    // with the account whose range was checked, which may be the correspondent's. The second pairs
    // the correspondent's bank code, if there is one, with the title's default account.
    if (Regras.ObservacaoDaFaixa) {
        Q_Observacao_Banco->setSql(boleto_sql::ObservacaoBancoFaturamento);
        Q_Observacao_Banco->paramByName(u"BANCO"_s).setAsFloat(correspondente == u"320" ? 320 : Codigo_Banco);
        Q_Observacao_Banco->paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).setAsFloat(sequencial_conta);
    } else {
        Q_Observacao_Banco->setSql(boleto_sql::ObservacaoBanco);
        Q_Observacao_Banco->paramByName(u"BANCO"_s)
            .setAsFloat(!conta.BancoCorrespondente.isEmpty() ? numero("BANCO_CORRESPONDENTE") : Codigo_Banco);
        Q_Observacao_Banco->paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).setValue(campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    }
    Q_Observacao_Banco->open();
    const db::Field& observacaoBanco = Q_Observacao_Banco->fieldByName(u"OBSERVACAO_BOLETO"_s);
    QString observacao;
    if (!observacaoBanco.isNull()) {
        if (correspondente != u"320")
            b.Instrucoes.append(u"  "_s);
        b.GeraObsevacaoPadraoVariaveis =
            qint32(Q_Observacao_Banco->fieldByName(u"GERAR_OBS_PADRAO_VARIAVEIS"_s).asFloat());
        observacao = Regras.ObservacaoDaFaixa
                         ? SubstituirObservacaoFaturamento(observacaoBanco.asString())
                         : SubstituirObservacao(observacaoBanco.asString(), b.GeraObsevacaoPadraoVariaveis, OpcaoValor);
        b.Instrucoes.append(observacao);
    }
    // The template as stored, before substitution. It has to be read here: observacaoBanco refers
    // to a field of the query closed next.
    if (Regras.EntradasHomologacao)
        V_ObservacaoBoleto = observacaoBanco.asString();
    Q_Observacao_Banco->close();

    // Other codes leave the kind as it was reset. The METODO_E and METODO_H lines below may still
    // change it to edFatura, so they have to come later.
    const QString especie = texto("especie_boleto").trimmed();
    if (especie == u"DM")
        b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == u"DMI")
        b.EspecieDocumento = edDuplicataMercantialIndicacao;

    // Fixed instruction lines: the first rule that applies, then the lines of
    // the updated value for every title.
    const bool semObservacao = observacao.isEmpty();
    const bool comValores = OpcaoValor != 2;
    QStringList& linhas = b.Instrucoes;
    // The order of this chain matters. This case is narrower than the METODO_B one further down,
    // which tests the same method and company and would otherwise take these titles and add a
    // protest line to them.
    if (Metodo_Faturamento == u"METODO_B" && numero("EMPRESA_LOCAL") == 1 && Regras.LinhasImpressaoDireta
        && !Regras.ProtestoMetodoB) {
        linhas.append(u"  "_s);
        linhas.append(u"  "_s);
        linhas.append(u"C.N.P.J./CEDENTE - "_s + dadoCedente("CGC"));
        linhas.append(u"  "_s);
        linhas.append(u"  "_s);
        if (semObservacao) {
            linhas.append(u"  "_s);
            linhas.append(u"  "_s);
        }
        linhas.append(u"("_s + texto("codigo_cliente_representante") + u") (NF: "_s + numeroCurto(numero("nota_saida"))
                      + u")"_s);
    } else if (Metodo_Faturamento == u"METODO_E" && semObservacao && Regras.LinhasImpressaoDireta && banco != 453
               && correspondente != u"320") {
        // Direct print only. Bank 453 and correspondent 320 are left out and reach the general
        // METODO_E case below, where 453 has its own wording and 320 gets no line unless the bank
        // is 453.
        b.EspecieDocumento = edFatura;
        linhas.append(u"Apos o vencimento cobrar "_s + texto("MULTA") + u"%"_s);
        if (!ObservacaoDiasProtesto)
            linhas.append(u"Sujeito a protesto apos 03 dias do vencimento"_s);
        linhas.append(u"***Ordem de pagamento nao quita o boleto***"_s);
    } else if (Metodo_Faturamento == u"METODO_B" && numero("EMPRESA_LOCAL") == 1) {
        // Drops the observation already appended. semObservacao was worked out from the
        // observation's text, not from this list, so it still tells whether there was one and the
        // two extra blank lines are decided as before.
        if (Regras.MetodoBSemObservacao)
            linhas.clear();
        linhas.append(u"  "_s);
        // The limit itself belongs to the longer term: 300.00 prints 20 days, 300.01 prints 5.
        linhas.append(valor > 300 ? u"PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"_s
                                  : u"PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"_s);
        linhas.append(u"  "_s);
        linhas.append(u"C.N.P.J./CEDENTE - "_s + dadoCedente("CGC"));
        linhas.append(u"  "_s);
        if (semObservacao) {
            linhas.append(u"  "_s);
            linhas.append(u"  "_s);
        }
        linhas.append(u"("_s + texto("codigo_cliente_representante") + u") (NF: "_s + numeroCurto(numero("nota_saida"))
                      + u")"_s);
    } else if (Metodo_Faturamento == u"METODO_E" && semObservacao) {
        const QString multa = u"Apos o vencimento cobrar "_s + texto("MULTA") + u"%"_s;
        if (banco == 453) {
            b.EspecieDocumento = edFatura;
            if (comValores)
                linhas.append(multa);
            linhas.append(u"Sujeito a protesto apos 05 dias do vencimento"_s);
        } else if (correspondente != u"320") {
            b.EspecieDocumento = edFatura;
            // Bank 1 gets the document kind but none of these lines, and neither does any bank
            // here when the updated value is charged (option 2).
            if (banco != 1 && comValores) {
                linhas.append(multa);
                linhas.append(u"***Ordem de pagamento nao quita o boleto***"_s);
                if (!ObservacaoDiasProtesto)
                    linhas.append(u"Sujeito a protesto apos 03 dias do vencimento"_s);
            }
        }
    } else if (Metodo_Faturamento == u"METODO_H" && banco == 107) {
        b.EspecieDocumento = edFatura;
        // Here MULTA multiplies the value directly, as a fraction: 0.002 on a value of 1500 prints
        // 3.00 a day. The METODO_E lines above print the same column as a percentage.
        if (comValores)
            linhas.append(u"Após o vencimento cobrar R$"_s
                          + db::formatFloat(u"#,##0.00"_s, numero("MULTA") * valor) + u" diários, referentes a mora."_s);
        linhas.append(u"Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."_s);
    }
    if (OpcaoValor == 2 && !Regras.LinhasImpressaoDireta) {
        linhas.append(u"ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."_s);
        linhas.append(u"VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."_s);
    }

    TgbPessoa& sacado = b.Sacado;
    sacado.Nome = texto("NOME_CLIENTE");
    // Any type other than "F", an empty one included, is treated as a company.
    if (texto("TIPO_INSCRICAO") != u"F") {
        sacado.TipoInscricao = tiPessoaJuridica;
        sacado.NumeroCPFCGC = Numero15Digitos(texto("CNPJ_CLIENTE"));
    } else {
        sacado.TipoInscricao = tiPessoaFisica;
        sacado.NumeroCPFCGC = Regras.DocumentoPessoa15 ? Numero15Digitos(texto("CNPJ_CLIENTE")) : texto("CNPJ_CLIENTE");
    }
    sacado.Endereco.Rua = texto("ENDERECO");
    sacado.Endereco.CEP = texto("CEP").left(8);
    sacado.Endereco.Bairro = texto("BAIRRO");
    sacado.Endereco.Cidade = texto("CIDADE");
    sacado.Endereco.Estado = texto("UF").left(2);

    // A choice made on the screen, even a negative one, wins over the company's parameter, which
    // counts only when the screen set nothing. The rebate is then withheld if the observation
    // already has one, unless the rule set allows both.
    const bool abatimentoNoBoleto =
        DescontoAbatimentoDaTela.value_or(Q_Parametros->fieldByName(u"desconto_abatimento_boleto"_s).asFloat() == 1)
        && (!ObservacaoValorAbatimento || Regras.AbatimentoComObservacao);
    b.DescontoAbatimento = abatimentoNoBoleto ? moeda(numero("desconto_abatimento")) : 0;

    // A correspondent bank is enough to name the guarantor, even if the row's flag is off. The
    // rule set decides whether the document is the cnpj column or the guarantor's own number.
    if (temCorrespondente || numero("imprime_sacador_avalista") == 1) {
        b.SacadoAvalista.Nome = texto("sacador_avalista");
        b.SacadoAvalista.NumeroCPFCGC = Regras.AvalistaEmpresa ? Numero15Digitos(texto("cnpj"))
                                                               : FormatarInscricaoAvalista(texto("Sacador_Avalista_CNPJ"));
    }

    // The direct print reads each title's company, the others the first title's.
    if (Regras.LinhasImpressaoDireta) {
        Q_ParametrosFinanceiro->close();
        Q_ParametrosFinanceiro->paramByName(u"codigo_empresa"_s).setValue(campo("codigo_empresa"));
        Q_ParametrosFinanceiro->open();
    }
    // Without a parameter row the receipt setting stays as the reset left it.
    if (Q_ParametrosFinanceiro->recordCount() > 0)
        b.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->fieldByName(u"IMPRIME_COMPROVANTE_ENTREGA"_s).asFloat() == 1 ? aSim : aNao;

    if (!Regras.LinhasMensagem)
        return saida;
    // The digit line is asked for only now because it is derived from the title, whose bank,
    // amount, due date and number have to be in place first.
    saida.LinhaDigitavel = b.CodigoBarra()->LinhaDigitavel();
    saida.LocalPagamento = b.LocalPagamento.left(70);
    if (!observacao.trimmed().isEmpty()) {
        // Each sentence up to its "." is a line; text after the last "." is dropped.
        QString resto = observacao;
        // Line breaks are removed without a space in their place, so words parted only by a break
        // end up joined.
        resto.remove(u'\r');
        resto.remove(u'\n');
        for (QString& linha : saida.LinhasMensagem) {
            // A point inside a sentence also ends a line: "Multa de 1.50 ao dia." gives "Multa de
            // 1." and "50 ao dia.". Once no point is left the remaining lines are set empty, and
            // sentences beyond the last line are left out.
            const qsizetype ponto = resto.indexOf(u'.');
            const QString pedaco = ponto < 0 ? QString() : resto.left(ponto + 1);
            linha = pedaco.trimmed().left(70);
            resto.remove(0, pedaco.size());
        }
    } else {
        // Without an observation the fixed instruction lines are used, blank ones included, up to
        // eight; LinhasMensagem must have room for that many.
        for (qsizetype i = 0; i < qMin<qsizetype>(8, linhas.size()); ++i)
            saida.LinhasMensagem[size_t(i)] = linhas.at(i).left(70);
    }
    return saida;
}

void TF_eDocImpressaoBoleto::FormShow() { ObservacaoDiasProtesto = 0; }

// Prints the selected titles directly. The single-title SQL is used when the tsNFe tab of F_eDoc
// is visible, the other one when it is hidden or that form does not exist. Unlike AbreTitulos,
// this opening is fixed: CRITERIO-01, invoice order, the server's date and value option 0.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(QObject*)
{
    const bool avulso = F_eDoc && F_eDoc->PageControl1->isTabVisible(F_eDoc->PageControl1->indexOf(F_eDoc->tsNFe));
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.close();
    q.setSql(avulso ? sql_boleto_avulso : sql_boleto_laser);
    AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
    AtivaBlocoSQL(q, {u"CRITERIO-01"_s}, true);
    q.addSql(u" ORDER BY t.nota_saida "_s);
    q.paramByName(u"DATA_BASE"_s).setAsDate(DataServidor().date());
    q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
    q.open();
    if (q.eof()) {
        ui::Dialogs::instance().error(u"Não há boletos a serem impressos!"_s, u".:: Erro ::."_s);
        ui::Abort();
    }
    // This check and the next read the first row. They come before the loop, so a refused run has
    // not issued any number.
    if (campo("CODIGO_BANCO").isNull()) {
        ui::Dialogs::instance().error(
            u"O título referente a nota "_s + texto("nota_saida") + u" não esta relacionado a nenhum banco!"_s,
            u".:: Erro ::."_s);
        ui::Abort();
    }
    if (campo("Conta_Corrente_Default").isNull()) {
        ui::Dialogs::instance().error(
            u"Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"_s,
            u".:: Erro ::."_s);
        ui::Abort();
    }
    // Called once, on the first row. During the loop RegrasImpressaoLaser makes PreencherBoleto
    // reopen Q_ParametrosFinanceiro for each title, while Q_Parametros and Q_DadosCedente stay as
    // loaded here.
    AbreParametros();
    // Every boleto printed in one job.
    print::ReportPrinter::Lote lote;
    for (; !q.eof(); q.next()) {
        // gbBoleto is reused, so each title has to be printed or shown before the next pass
        // overwrites it.
        PreencherBoleto(0, RegrasImpressaoLaser);
        if (Imprimir != 0)
            gbBoleto.Imprimir();
        else
            gbBoleto.Visualizar();
    }
    // Reached once the loop has gone through all titles; an abort or an exception in the middle
    // skips it.
    lote.conclui();
}

} // namespace korva

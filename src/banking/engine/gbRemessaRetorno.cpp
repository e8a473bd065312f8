#include "banking/engine/gbRemessaRetorno.h"

#include "banking/engine/TgbClasseBanco.h"
#include "banking/engine/TgbCobranca.h"
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace korva {

namespace {

using T = TgbTitulo;

[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// X: right-aligned, zero-filled; Lb: left-aligned, blank-filled; L0: left-aligned, zero-filled.
QString X(const QString& s, int n) { return FormatarTexto(s, n, false, u'0'); }
QString Xb(const QString& s, int n) { return FormatarTexto(s, n, false, u' '); }
QString Lb(const QString& s, int n) { return FormatarTexto(s, n, true, u' '); }
QString L0(const QString& s, int n) { return FormatarTexto(s, n, true, u'0'); }
QString N(qint64 v, int n) { return X(QString::number(v), n); }
QString brancos(int n) { return QString(n, u' '); }
QString zeros(int n) { return QString(n, u'0'); }

const TgbContaBancaria& conta(const T& t) { return t.Cedente.ContaBancaria; }
QString codigo3(const QString& c) { return X(c, 3); }

QString identificacao(const T& t)
{
    return QStringLiteral("Nosso número: %1 / Seu número: %2").arg(t.NossoNumero, t.SeuNumero);
}

// An amount in cents. A negative amount or one wider than its field would
// reach the bank as another amount, so it is refused instead of cut.
QString centavos(qint64 valor, int n, const T& t)
{
    if (valor < 0)
        falha(QStringLiteral("Valor negativo em remessa - %1").arg(identificacao(t)));
    const qint64 c = valor / 100 + (valor % 100 >= 50 ? 1 : 0);
    const QString s = QString::number(c);
    if (s.size() > n)
        falha(QStringLiteral("Valor acima do que cabe no arquivo remessa - %1").arg(identificacao(t)));
    return s.rightJustified(n, u'0');
}

// An unset date is the framework's day 0, 30/12/1899.
QDateTime ouDiaZero(const QDateTime& d) { return d.isNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : d; }
QString ddmmyy(const QDateTime& d) { return ouDiaZero(d).toString(u"ddMMyy"_qs); }
QString ddmmyyyy(const QDateTime& d) { return ouDiaZero(d).toString(u"ddMMyyyy"_qs); }
QString hhmmss(const QDateTime& d) { return ouDiaZero(d).toString(u"HHmmss"_qs); }

QString inscricao2(TTipoInscricao i) { return i == tiPessoaFisica ? u"01"_qs : i == tiPessoaJuridica ? u"02"_qs : u"03"_qs; }
QString inscricao1(TTipoInscricao i) { return i == tiPessoaFisica ? u"1"_qs : i == tiPessoaJuridica ? u"2"_qs : u"3"_qs; }
TTipoInscricao inscricaoLida(const QString& s, const QString& fisica, const QString& juridica)
{
    return s == fisica ? tiPessoaFisica : s == juridica ? tiPessoaJuridica : tiOutro;
}

QString ruaNumeroComplemento(const TgbEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

// ---- code tables

struct CodigoOcorrencia {
    TTipoOcorrencia Ocorrencia;
    const char16_t* Codigo;
};

const CodigoOcorrencia Comandos341[] = {
    {toRemessaRegistrar, u"01"},        {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"}, {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},        {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaDispensarJuros, u"47"},
};

const CodigoOcorrencia Movimentos240[] = {
    {toRemessaRegistrar, u"01"},          {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},  {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},   {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"}, {toRemessaDispensarJuros, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
};

template <std::size_t K>
QString comando(const CodigoOcorrencia (&tabela)[K], const T& t)
{
    for (const auto& c : tabela)
        if (c.Ocorrencia == t.TipoOcorrencia)
            return QString::fromUtf16(c.Codigo);
    falha(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
              .arg(t.NossoNumero, t.SeuNumero));
}

struct CodigoEspecie {
    TEspecieDocumento Especie;
    const char16_t* Codigo;
};

const CodigoEspecie Especies341[] = {
    {edDuplicataMercantil, u"01"}, {edDuplicataMercantialIndicacao, u"01"}, {edNotaPromissoria, u"02"},
    {edNotaPromissoriaRural, u"02"}, {edNotaSeguro, u"03"}, {edMensalidadeEscolar, u"04"}, {edRecibo, u"05"},
    {edContrato, u"06"}, {edCosseguros, u"07"}, {edDuplicataServico, u"08"}, {edDuplicataServicoIndicacao, u"08"},
    {edLetraCambio, u"09"}, {edNotaDebito, u"13"},
};

const CodigoEspecie Especies240[] = {
    {edCheque, u"01"}, {edDuplicataMercantil, u"02"}, {edDuplicataMercantialIndicacao, u"03"},
    {edDuplicataServico, u"04"}, {edDuplicataServicoIndicacao, u"05"}, {edDuplicataRural, u"06"},
    {edLetraCambio, u"07"}, {edNotaCreditoComercial, u"08"}, {edNotaCreditoExportacao, u"09"},
    {edNotaCreditoIndustrial, u"10"}, {edNotaCreditoRural, u"11"}, {edNotaPromissoria, u"12"},
    {edNotaPromissoriaRural, u"13"}, {edTriplicataMercantil, u"14"}, {edTriplicataServico, u"15"},
    {edNotaSeguro, u"16"}, {edRecibo, u"17"}, {edFatura, u"18"}, {edNotaDebito, u"19"},
    {edApoliceSeguro, u"20"}, {edMensalidadeEscolar, u"21"}, {edParcelaConsorcio, u"22"},
};

template <std::size_t K>
QString especie(const CodigoEspecie (&tabela)[K], TEspecieDocumento e)
{
    for (const auto& c : tabela)
        if (c.Especie == e)
            return QString::fromUtf16(c.Codigo);
    return u"99"_qs;
}

struct OcorrenciaLida {
    int Codigo;
    TTipoOcorrencia Ocorrencia;
};

const OcorrenciaLida Retornos341[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
    {8, toRetornoLiquidado}, {9, toRetornoBaixado}, {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado},
    {16, toRetornoComandoRecusado}, {17, toRetornoComandoRecusado},
    {19, toRetornoRecebimentoInstrucaoProtestar}, {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio}, {32, toRetornoProtestado}, {34, toRetornoDespesasProtesto},
    {45, toRetornoDespesasProtesto}, {35, toRetornoDespesasSustacaoProtesto},
    {46, toRetornoDespesasSustacaoProtesto},
    {26, toRetornoDebitoTarifas}, {27, toRetornoDebitoTarifas}, {28, toRetornoDebitoTarifas},
    {29, toRetornoDebitoTarifas}, {30, toRetornoDebitoTarifas}, {33, toRetornoDebitoTarifas},
    {36, toRetornoDebitoTarifas}, {37, toRetornoDebitoTarifas}, {38, toRetornoDebitoTarifas},
    {39, toRetornoDebitoTarifas}, {40, toRetornoDebitoTarifas}, {41, toRetornoDebitoTarifas},
    {42, toRetornoDebitoTarifas}, {43, toRetornoDebitoTarifas}, {44, toRetornoDebitoTarifas},
    {48, toRetornoDebitoTarifas}, {51, toRetornoDebitoTarifas}, {52, toRetornoDebitoTarifas},
    {53, toRetornoDebitoTarifas}, {54, toRetornoDebitoTarifas}, {55, toRetornoDebitoTarifas},
    {56, toRetornoDebitoTarifas},
};

const OcorrenciaLida Retornos104_400[] = {
    {1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
    {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
    {6, toRetornoDadosAlterados}, {7, toRetornoDadosAlterados}, {8, toRetornoDadosAlterados},
    {9, toRetornoDadosAlterados}, {10, toRetornoDadosAlterados}, {11, toRetornoDadosAlterados},
    {12, toRetornoDadosAlterados}, {30, toRetornoDadosAlterados}, {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado}, {22, toRetornoLiquidado}, {25, toRetornoProtestado},
    {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado},
    {28, toRetornoProtestoOuSustacaoEstornado}, {29, toRetornoProtestoOuSustacaoEstornado},
    {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas}, {33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, toRetornoRegistroRecusado},
};

const OcorrenciaLida Retornos104_240[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {30, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado}, {17, toRetornoLiquidado}, {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio}, {25, toRetornoProtestado}, {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados}, {28, toRetornoDebitoTarifas},
    {36, toRetornoRecebimentoInstrucaoConcederDesconto}, {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, toRetornoProtestoOuSustacaoEstornado}, {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoDadosAlterados},
};

template <std::size_t K>
TTipoOcorrencia ocorrencia(const OcorrenciaLida (&tabela)[K], qint64 codigo)
{
    for (const auto& o : tabela)
        if (o.Codigo == codigo)
            return o.Ocorrencia;
    return toRetornoOutrasOcorrencias;
}

TEspecieDocumento especieLida341(const TrechoRetorno& c)
{
    static const std::pair<int, TEspecieDocumento> tabela[] = {
        {1, edDuplicataMercantil}, {2, edNotaPromissoria}, {3, edNotaSeguro}, {4, edMensalidadeEscolar},
        {5, edRecibo}, {6, edContrato}, {7, edCosseguros}, {8, edDuplicataServico}, {9, edLetraCambio},
        {13, edNotaDebito},
    };
    if (c.Aparado().isEmpty())
        return edOutros;
    const qint64 codigo = c.Inteiro();
    for (const auto& [n, e] : tabela)
        if (n == codigo)
            return e;
    return edOutros;
}

// ---- shared steps of the writers

void confereBanco400(const TgbClasseBanco& banco, const T& t)
{
    if (codigo3(conta(t).Banco.Codigo()) != banco.Codigo())
        falha(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

QString trailer400(int titulos)
{
    return MontarRegistro({{1, 1, u"9"_qs}, {2, 394, brancos(393)}, {395, 400, N(titulos + 2, 6)}}, 400);
}

// ---- 341 and 653

QString header341(const TgbClasseBanco& banco, const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    return MontarRegistro(
        {
            {1, 11, u"01REMESSA01"_qs},
            {12, 26, Lb(u"COBRANCA"_qs, 15)},
            {27, 30, X(c.CodigoAgencia, 4)},
            {31, 32, u"00"_qs},
            {33, 37, X(c.NumeroConta, 5)},
            {38, 38, Lb(c.DigitoConta, 1)},
            {39, 46, brancos(8)},
            {47, 76, Lb(t.Cedente.Nome, 30)},
            {77, 79, banco.Codigo()},
            {80, 94, Lb(banco.GetNomeBanco(), 15)},
            {95, 100, ddmmyy(cob.DataArquivo)},
            {101, 394, brancos(294)},
            {395, 400, u"000001"_qs},
        },
        400);
}

QString detalhe341(const T& t, int posicao)
{
    const auto& c = conta(t);
    const auto& e = t.Sacado.Endereco;
    return MontarRegistro(
        {
            {1, 1, u"1"_qs},
            {2, 3, inscricao2(t.Cedente.TipoInscricao)},
            {4, 17, X(t.Cedente.NumeroCPFCGC, 14)},
            {18, 21, X(c.CodigoAgencia, 4)},
            {22, 23, u"00"_qs},
            {24, 28, X(c.NumeroConta, 5)},
            {29, 29, Lb(c.DigitoConta, 1)},
            {30, 37, brancos(8)},
            {38, 62, Lb(t.SeuNumero, 25)},
            {63, 70, X(t.NossoNumero, 8)},
            {71, 83, zeros(13)},
            {84, 86, X(t.Carteira, 3)},
            {87, 107, brancos(21)},
            {108, 108, u"I"_qs},
            {109, 110, comando(Comandos341, t)},
            {111, 120, Lb(t.NumeroDocumento, 10)},
            {121, 126, ddmmyy(t.DataVencimento)},
            {127, 139, centavos(t.ValorDocumento, 13, t)},
            {140, 142, codigo3(c.Banco.Codigo())},
            {143, 147, zeros(5)},
            {148, 149, especie(Especies341, t.EspecieDocumento)},
            {150, 150, t.AceiteDocumento == adSim ? u"A"_qs : u"N"_qs},
            {151, 156, ddmmyy(t.DataDocumento)},
            {157, 160, brancos(4)},
            {161, 173, centavos(t.ValorMoraJuros, 13, t)},
            {174, 179, t.DataDesconto.isNull() ? zeros(6) : ddmmyy(t.DataDesconto)},
            {180, 192, centavos(t.ValorDesconto, 13, t)},
            {193, 205, centavos(t.ValorIOF, 13, t)},
            {206, 218, centavos(t.ValorAbatimento, 13, t)},
            {219, 220, inscricao2(t.Sacado.TipoInscricao)},
            {221, 234, X(t.Sacado.NumeroCPFCGC, 14)},
            {235, 264, Lb(t.Sacado.Nome, 30)},
            {265, 274, brancos(10)},
            {275, 314, Lb(ruaNumeroComplemento(e), 40)},
            {315, 326, Lb(e.Bairro, 12)},
            {327, 334, L0(e.CEP, 8)},
            {335, 349, Lb(e.Cidade, 15)},
            {350, 351, Xb(e.Estado, 2)},
            {352, 394, brancos(43)},
            {395, 400, N(posicao + 2, 6)},
        },
        400);
}

// ---- 104, CNAB 400

QString header104_400(const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    return MontarRegistro(
        {
            {1, 11, u"01REMESSA01"_qs},
            {12, 26, Lb(u"COBRANCA"_qs, 15)},
            {27, 30, X(c.CodigoAgencia, 4)},
            {31, 41, X(c.NumeroConta, 11)},
            {42, 42, Lb(c.DigitoConta, 1)},
            {43, 46, brancos(4)},
            {47, 76, Lb(t.Cedente.Nome, 30)},
            {77, 79, codigo3(c.Banco.Codigo())},
            {80, 94, Lb(u"C ECON FEDERAL"_qs, 15)},
            {95, 100, ddmmyy(cob.DataArquivo)},
            {101, 389, brancos(289)},
            {390, 394, N(cob.NumeroArquivo, 5)},
            {395, 400, u"000001"_qs},
        },
        400);
}

QString detalhe104_400(const T& t, int posicao)
{
    const auto& c = conta(t);
    const auto& e = t.Sacado.Endereco;
    return MontarRegistro(
        {
            {1, 1, u"1"_qs},
            {2, 3, inscricao2(t.Cedente.TipoInscricao)},
            {4, 17, X(t.Cedente.NumeroCPFCGC, 14)},
            {18, 21, X(c.CodigoAgencia, 4)},
            {22, 32, X(c.NumeroConta, 11)},
            {33, 33, Lb(c.DigitoConta, 1)},
            {34, 35, brancos(2)},
            {36, 37, u"00"_qs},
            {38, 62, Lb(t.SeuNumero, 25)},
            {63, 72, X(t.NossoNumero, 10)},
            {73, 73, Lb(t.CalcularDigitoNossoNumero(), 1)},
            {74, 76, brancos(3)},
            {77, 106, Lb(t.Instrucoes.join(u"\r\n"_qs), 30)},
            {107, 108, X(t.Carteira, 2)},
            {109, 110, u"01"_qs},
            {111, 120, Lb(t.SeuNumero, 10)},
            {121, 126, ddmmyy(t.DataVencimento)},
            {127, 139, centavos(t.ValorDocumento, 13, t)},
            {140, 142, codigo3(c.Banco.Codigo())},
            {143, 147, zeros(5)},
            {148, 149, u"09"_qs},
            {150, 150, u"N"_qs},
            {151, 156, ddmmyy(t.DataDocumento)},
            {157, 160, brancos(4)},
            {161, 173, zeros(13)},
            {174, 179, zeros(6)},
            {180, 192, zeros(13)},
            {193, 205, zeros(13)},
            {206, 218, zeros(13)},
            {219, 220, inscricao2(t.Sacado.TipoInscricao)},
            {221, 234, X(t.Sacado.NumeroCPFCGC, 14)},
            {235, 274, Lb(t.Sacado.Nome, 40)},
            {275, 314, Lb(ruaNumeroComplemento(e), 40)},
            {315, 326, Lb(e.Bairro, 12)},
            {327, 334, L0(e.CEP, 8)},
            {335, 349, Lb(e.Cidade, 15)},
            {350, 351, Xb(e.Estado, 2)},
            {352, 357, zeros(6)},
            {358, 367, zeros(10)},
            {368, 389, brancos(22)},
            {390, 391, u"00"_qs},
            {392, 393, u"00"_qs},
            {394, 394, u"1"_qs},
            {395, 400, N(posicao + 2, 6)},
        },
        400);
}

// ---- 104, CNAB 240

QString digitoAgenciaConta240(const TgbContaBancaria& c)
{
    return CalcularModulo11Peso(X(c.CodigoAgencia, 5) + X(c.NumeroConta, 12), 9, false);
}

void confereBanco240(const TgbClasseBanco& banco, const T& t)
{
    if (codigo3(conta(t).Banco.Codigo()) != u"104")
        falha(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                  .arg(t.NossoNumero, u"104"_qs, banco.GetNomeBanco()));
}

QString headerArquivo240(const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"0000"_qs},
            {8, 8, u"0"_qs},
            {9, 17, brancos(9)},
            {18, 18, inscricao1(t.Cedente.TipoInscricao)},
            {19, 32, X(t.Cedente.NumeroCPFCGC, 14)},
            {33, 48, X(t.Cedente.CodigoCedente, 16)},
            {49, 52, brancos(4)},
            {53, 57, X(c.CodigoAgencia, 5)},
            {58, 58, X(c.DigitoAgencia, 1)},
            {59, 70, X(c.NumeroConta, 12)},
            {71, 71, X(c.DigitoConta, 1)},
            {72, 72, digitoAgenciaConta240(c)},
            {73, 102, Lb(t.Cedente.Nome, 30)},
            {103, 132, Lb(u"CAIXA ECONOMICA FEDERAL"_qs, 30)},
            {133, 142, brancos(10)},
            {143, 143, u"1"_qs},
            {144, 151, ddmmyyyy(cob.DataArquivo)},
            {152, 157, hhmmss(cob.DataArquivo)},
            {158, 163, N(cob.NumeroArquivo, 6)},
            {164, 166, u"030"_qs},
            {167, 171, zeros(5)},
            {172, 191, brancos(20)},
            {192, 211, cob.TipoMovimento == tmRemessaTeste ? Lb(u"REMESSA-TESTE"_qs, 20) : brancos(20)},
            {212, 240, brancos(29)},
        },
        240);
}

QString headerLote240(const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"0001"_qs},
            {8, 8, u"1"_qs},
            {9, 9, u"R"_qs},
            {10, 11, u"01"_qs},
            {12, 13, u"00"_qs},
            {14, 16, u"020"_qs},
            {17, 17, brancos(1)},
            {18, 18, inscricao1(t.Cedente.TipoInscricao)},
            {19, 33, X(t.Cedente.NumeroCPFCGC, 15)},
            {34, 49, X(t.Cedente.CodigoCedente, 16)},
            {50, 53, brancos(4)},
            {54, 58, X(c.CodigoAgencia, 5)},
            {59, 59, Lb(c.DigitoAgencia, 1)},
            {60, 71, X(c.NumeroConta, 12)},
            {72, 72, Lb(c.DigitoConta, 1)},
            {73, 73, digitoAgenciaConta240(c)},
            {74, 103, Lb(t.Cedente.Nome, 30)},
            {104, 143, brancos(40)},
            {144, 183, brancos(40)},
            {184, 191, N(cob.NumeroArquivo, 8)},
            {192, 199, ddmmyyyy(cob.DataArquivo)},
            {200, 207, brancos(8)},
            {208, 240, brancos(33)},
        },
        240);
}

QString emissao240(TEmissaoBoleto e)
{
    switch (e) {
    case ebBancoEmite:
        return u"11"_qs;
    case ebClienteEmite:
        return u"22"_qs;
    case ebBancoReemite:
        return u"41"_qs;
    case ebBancoNaoReemite:
        return u"52"_qs;
    }
    return u"22"_qs;
}

// Whole days from the due date; the field's width bounds them, and a longer
// term is refused rather than cut to its last digits.
QString prazo(const T& t, const QDateTime& data, int largura, const QString& oQue)
{
    const QDateTime de = ouDiaZero(t.DataVencimento);
    const QDateTime ate = ouDiaZero(data);
    const qint64 dias = de.date().daysTo(ate.date()) - (ate.time() < de.time() ? 1 : 0);
    const QString s = QString::number(dias);
    if (s.size() > largura)
        falha(QStringLiteral("Prazo de %1 de %2 dias não cabe no arquivo remessa - %3")
                  .arg(oQue, s, identificacao(t)));
    return s.rightJustified(largura, u'0');
}

QString segmentoP(const T& t, int posicao)
{
    const auto& c = conta(t);
    const bool juros = t.ValorMoraJuros > 0;
    const bool desconto = t.ValorDesconto > 0;
    const bool protesto = ouDiaZero(t.DataVencimento) < ouDiaZero(t.DataProtesto);
    const bool baixa = ouDiaZero(t.DataVencimento) < ouDiaZero(t.DataBaixa);
    auto dataOuZeros = [](const QDateTime& d) { return d.isNull() ? zeros(8) : ddmmyyyy(d); };
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"0001"_qs},
            {8, 8, u"3"_qs},
            {9, 13, N(2 * posicao + 1, 5)},
            {14, 14, u"P"_qs},
            {15, 15, brancos(1)},
            {16, 17, comando(Movimentos240, t)},
            {18, 22, X(c.CodigoAgencia, 5)},
            {23, 23, Lb(c.DigitoAgencia, 1)},
            {24, 35, X(c.NumeroConta, 12)},
            {36, 36, Lb(c.DigitoConta, 1)},
            {37, 37, digitoAgenciaConta240(c)},
            {38, 46, brancos(9)},
            {47, 57, X(t.NossoNumero, 11)},
            {58, 58, u"1"_qs},
            {59, 59, u"1"_qs},
            {60, 60, u"1"_qs},
            {61, 62, emissao240(t.EmissaoBoleto)},
            {63, 73, X(t.SeuNumero, 11)},
            {74, 77, brancos(4)},
            {78, 85, ddmmyyyy(t.DataVencimento)},
            {86, 100, centavos(t.ValorDocumento, 15, t)},
            {101, 105, zeros(5)},
            {106, 106, brancos(1)},
            {107, 108, especie(Especies240, t.EspecieDocumento)},
            {109, 109, t.AceiteDocumento == adSim ? u"A"_qs : u"N"_qs},
            {110, 117, ddmmyyyy(t.DataDocumento)},
            {118, 118, juros ? u"1"_qs : u"4"_qs},
            {119, 126, juros ? dataOuZeros(t.DataMoraJuros) : zeros(8)},
            {127, 141, juros ? centavos(t.ValorMoraJuros, 15, t) : zeros(15)},
            {142, 142, desconto ? u"1"_qs : u"0"_qs},
            {143, 150, desconto ? dataOuZeros(t.DataDesconto) : zeros(8)},
            {151, 165, desconto ? centavos(t.ValorDesconto, 15, t) : zeros(15)},
            {166, 180, centavos(t.ValorIOF, 15, t)},
            {181, 195, centavos(t.ValorAbatimento, 15, t)},
            {196, 220, Lb(t.SeuNumero, 25)},
            {221, 221, protesto ? u"1"_qs : u"3"_qs},
            {222, 223, protesto ? prazo(t, t.DataProtesto, 2, u"protesto"_qs) : u"00"_qs},
            {224, 224, baixa ? u"1"_qs : u"2"_qs},
            {225, 227, baixa ? prazo(t, t.DataBaixa, 3, u"baixa"_qs) : u"000"_qs},
            {228, 229, u"09"_qs},
            {230, 239, brancos(10)},
            {240, 240, brancos(1)},
        },
        240);
}

QString segmentoQ(const T& t, int posicao)
{
    const auto& e = t.Sacado.Endereco;
    const TTipoInscricao i = t.Sacado.TipoInscricao;
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"0001"_qs},
            {8, 8, u"3"_qs},
            {9, 13, N(2 * posicao + 2, 5)},
            {14, 14, u"Q"_qs},
            {15, 15, brancos(1)},
            {16, 17, comando(Movimentos240, t)},
            {18, 18, i == tiPessoaFisica ? u"1"_qs : i == tiPessoaJuridica ? u"2"_qs : u"9"_qs},
            {19, 33, X(t.Sacado.NumeroCPFCGC, 15)},
            {34, 73, Lb(t.Sacado.Nome, 40)},
            {74, 113, Lb(ruaNumeroComplemento(e), 40)},
            {114, 128, Lb(e.Bairro, 15)},
            {129, 136, L0(e.CEP, 8)},
            {137, 151, Lb(e.Cidade, 15)},
            {152, 153, Xb(e.Estado, 2)},
            {154, 154, u"0"_qs},
            {155, 169, zeros(15)},
            {170, 209, brancos(40)},
            {210, 212, brancos(3)},
            {213, 232, brancos(20)},
            {233, 240, brancos(8)},
        },
        240);
}

QString trailerLote240(int titulos)
{
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"0001"_qs},
            {8, 8, u"5"_qs},
            {9, 17, brancos(9)},
            {18, 23, N(2 * titulos + 2, 6)},
            {24, 29, zeros(6)},
            {30, 46, zeros(17)},
            {47, 69, brancos(23)},
            {70, 75, zeros(6)},
            {76, 92, zeros(17)},
            {93, 123, brancos(31)},
            {124, 240, brancos(117)},
        },
        240);
}

QString trailerArquivo240(int titulos)
{
    return MontarRegistro(
        {
            {1, 3, u"104"_qs},
            {4, 7, u"9999"_qs},
            {8, 8, u"9"_qs},
            {9, 17, brancos(9)},
            {18, 23, u"000001"_qs},
            {24, 29, N(2 * titulos + 4, 6)},
            {30, 35, brancos(6)},
            {36, 240, brancos(205)},
        },
        240);
}

// ---- readers

const QString RetornoVazio = QStringLiteral("O retorno está vazio. Não há dados para processar");

// The titles read so far; handed to the container only when the whole file
// has been read, so a bad line leaves the container without titles.
class TitulosLidos {
public:
    void Adiciona(const T& t)
    {
        auto copia = std::make_unique<T>();
        copia->Assign(t);
        m_titulos.push_back(std::move(copia));
    }
    void Entrega(TgbCobranca& cob)
    {
        cob.Titulos.Clear();
        for (auto& t : m_titulos)
            cob.Titulos.Insert(cob.Titulos.Count(), std::move(t));
        m_titulos.clear();
    }

private:
    std::vector<std::unique_ptr<T>> m_titulos;
};

void confereHeader400(const TgbClasseBanco& banco, const TgbCobranca& cob, const QString& linha,
                      const QString& sufixo)
{
    if (!linha.startsWith(u"02RETORNO01COBRANCA"))
        falha(cob.NomeArquivo + sufixo);
    if (TrechoRetorno(linha, 1, 77, 79).Texto() != banco.Codigo())
        falha(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                  .arg(banco.Codigo(), banco.GetNomeBanco()));
}

void cedenteDoArquivo(T& t, const TgbClasseBanco& banco, const QString& nome)
{
    t.Cedente.ContaBancaria.Banco.SetCodigo(banco.Codigo());
    t.Cedente.Nome = nome;
}

const std::vector<CampoRetorno> Detalhe341 = {
    {2, 3, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"01"_qs, u"02"_qs); }},
    {4, 17, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {18, 21, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {24, 28, [](T& t, const TrechoRetorno& c) {
         t.Cedente.ContaBancaria.NumeroConta = c.Texto();
         t.Cedente.CodigoCedente = c.Texto();
     }},
    {29, 29, [](T& t, const TrechoRetorno& c) {
         t.Cedente.ContaBancaria.DigitoConta = c.Texto();
         t.Cedente.DigitoCodigoCedente = c.Texto();
     }},
    {38, 62, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {63, 70, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {83, 85, [](T& t, const TrechoRetorno& c) { t.Carteira = c.Texto(); }},
    {109, 110, [](T& t, const TrechoRetorno& c) { t.TipoOcorrencia = ocorrencia(Retornos341, c.Inteiro()); }},
    {153, 165, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {174, 175, [](T& t, const TrechoRetorno& c) { t.EspecieDocumento = especieLida341(c); }},
    {176, 188, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {215, 227, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {228, 240, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {241, 253, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {267, 279, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {280, 292, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {296, 301, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
    {325, 354, [](T& t, const TrechoRetorno& c) {
         t.Sacado.Nome = c.Texto();
         t.Sacado.TipoInscricao = tiOutro;
     }},
};

const std::vector<CampoRetorno> Detalhe104_400 = {
    {2, 3, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"01"_qs, u"02"_qs); }},
    {4, 17, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {18, 21, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {22, 32, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.NumeroConta = c.Texto(); }},
    {33, 33, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoConta = c.Texto(); }},
    {38, 62, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {63, 72, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {80, 82, [](T& t, const TrechoRetorno& c) {
         t.TipoOcorrencia = ocorrencia(Retornos104_400, c.Inteiro());
         t.MotivoRejeicaoComando = c.Texto();
     }},
    {107, 108, [](T& t, const TrechoRetorno& c) { t.Carteira = c.Texto(); }},
    {153, 165, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {176, 188, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {215, 227, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {228, 240, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {241, 253, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {267, 279, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {280, 292, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {294, 299, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
    {325, 354, [](T& t, const TrechoRetorno& c) { t.Sacado.Nome = c.Texto(); }},
};

const std::vector<CampoRetorno> HeaderArquivo240 = {
    {18, 18, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"1"_qs, u"2"_qs); }},
    {19, 32, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {33, 48, [](T& t, const TrechoRetorno& c) { t.Cedente.CodigoCedente = c.Texto(); }},
    {53, 57, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {58, 58, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoAgencia = c.Texto(); }},
    {59, 70, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.NumeroConta = c.Texto(); }},
    {71, 71, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoConta = c.Texto(); }},
    {73, 102, [](T& t, const TrechoRetorno& c) { t.Cedente.Nome = c.Aparado(); }},
};

const std::vector<CampoRetorno> SegmentoT = {
    {16, 17, [](T& t, const TrechoRetorno& c) { t.TipoOcorrencia = ocorrencia(Retornos104_240, c.Inteiro()); }},
    {47, 56, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {59, 69, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {74, 81, [](T& t, const TrechoRetorno& c) { t.DataVencimento = c.Data(); }},
    {82, 96, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {133, 133, [](T& t, const TrechoRetorno& c) { t.Sacado.TipoInscricao = inscricaoLida(c.Texto(), u"1"_qs, u"2"_qs); }},
    {134, 148, [](T& t, const TrechoRetorno& c) { t.Sacado.NumeroCPFCGC = c.Texto(); }},
    {149, 188, [](T& t, const TrechoRetorno& c) { t.Sacado.Nome = c.Aparado(); }},
    {199, 213, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {214, 223, [](T& t, const TrechoRetorno& c) { t.MotivoRejeicaoComando = c.Texto(); }},
};

const std::vector<CampoRetorno> SegmentoU = {
    {18, 32, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {33, 47, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {48, 62, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {63, 77, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {108, 122, [](T& t, const TrechoRetorno& c) { t.ValorOutrasDespesas = c.Valor(); }},
    {123, 137, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {146, 153, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
};

} // namespace

// ---- records

QString MontarRegistro(const std::vector<CampoRegistro>& Campos, int Tamanho)
{
    QString linha;
    linha.reserve(Tamanho);
    for (const auto& c : Campos) {
        if (c.De != linha.size() + 1 || c.Texto.size() != c.Ate - c.De + 1)
            throw std::logic_error("record table out of step at position " + std::to_string(c.De));
        linha += c.Texto;
    }
    if (linha.size() != Tamanho)
        throw std::logic_error("record table does not reach the record's end");
    return linha;
}

TrechoRetorno::TrechoRetorno(const QString& Linha, int NumeroLinha, int De, int Ate)
    : m_numeroLinha(NumeroLinha), m_de(De), m_ate(Ate)
{
    if (Linha.size() < Ate)
        falha(QStringLiteral("Linha %1 do arquivo retorno tem %2 caracteres e não alcança as posições %3 a %4")
                  .arg(NumeroLinha)
                  .arg(Linha.size())
                  .arg(De)
                  .arg(Ate));
    m_texto = Linha.mid(De - 1, Ate - De + 1);
}

void TrechoRetorno::recusa(const QString& oQue) const
{
    falha(QStringLiteral("Linha %1 do arquivo retorno, posições %2 a %3: \"%4\" não é %5")
              .arg(m_numeroLinha)
              .arg(m_de)
              .arg(m_ate)
              .arg(m_texto, oQue));
}

qint64 TrechoRetorno::Inteiro() const
{
    const QString s = Aparado();
    if (s.isEmpty() || s.size() > 18)
        recusa(u"um número"_qs);
    for (const QChar ch : s)
        if (ch < u'0' || ch > u'9')
            recusa(u"um número"_qs);
    return s.toLongLong();
}

qint64 TrechoRetorno::Valor() const
{
    const QString s = Aparado();
    if (s.size() > 16)
        recusa(u"um número"_qs);
    return Inteiro() * 100;
}

QDateTime TrechoRetorno::Data() const
{
    const QString s = Aparado();
    if (s.isEmpty() || s == QString(s.size(), u'0'))
        return {};
    if (m_texto.size() != 6 && m_texto.size() != 8)
        recusa(u"uma data"_qs);
    for (const QChar ch : m_texto)
        if (ch < u'0' || ch > u'9')
            recusa(u"uma data"_qs);
    const int dia = m_texto.left(2).toInt();
    const int mes = m_texto.mid(2, 2).toInt();
    int ano = m_texto.mid(4).toInt();
    if (m_texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        recusa(u"uma data"_qs);
    return QDateTime(d, QTime(0, 0));
}

void LerRegistro(TgbTitulo& ATitulo, const QString& Linha, int NumeroLinha, const std::vector<CampoRetorno>& Campos)
{
    for (const auto& c : Campos)
        c.Grava(ATitulo, TrechoRetorno(Linha, NumeroLinha, c.De, c.Ate));
}

// ---- banks 341 and 653

bool GerarRemessa341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, QStringList& ARemessa)
{
    ARemessa.clear();
    const int n = ACobranca.Titulos.Count();
    ARemessa.append(header341(Banco, ACobranca, ACobranca.Titulos.Items(0)));
    for (int i = 0; i < n; ++i) {
        const T& t = ACobranca.Titulos.Items(i);
        confereBanco400(Banco, t);
        ARemessa.append(detalhe341(t, i));
    }
    ARemessa.append(trailer400(n));
    return true;
}

bool LerRetorno341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    confereHeader400(Banco, ACobranca, header, u" não é um arquivo de retorno de cobrança"_qs);
    const QString nome = TrechoRetorno(header, 1, 47, 76).Aparado();
    const QDateTime data = TrechoRetorno(header, 1, 95, 100).Data();
    const qint64 numero = TrechoRetorno(header, 1, 109, 113).Inteiro();

    TitulosLidos lidos;
    T trabalho;
    for (int i = 1; i < ARetorno.size() - 1; ++i) {
        if (!ARetorno.at(i).startsWith(u'1'))
            continue;
        LerRegistro(trabalho, ARetorno.at(i), i + 1, Detalhe341);
        cedenteDoArquivo(trabalho, Banco, nome);
        lidos.Adiciona(trabalho);
    }
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

// ---- bank 104

bool GerarRemessa104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, QStringList& ARemessa)
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
        return GerarRemessaCNAB240(Banco, ACobranca, ARemessa);
    case laCNAB400:
        return GerarRemessaCNAB400(Banco, ACobranca, ARemessa);
    case laOutro:
        break;
    }
    return false;
}

bool GerarRemessaCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, QStringList& ARemessa)
{
    ARemessa.clear();
    const int n = ACobranca.Titulos.Count();
    ARemessa.append(header104_400(ACobranca, ACobranca.Titulos.Items(0)));
    for (int i = 0; i < n; ++i) {
        const T& t = ACobranca.Titulos.Items(i);
        confereBanco400(Banco, t);
        ARemessa.append(detalhe104_400(t, i));
    }
    ARemessa.append(trailer400(n));
    return true;
}

bool GerarRemessaCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, QStringList& ARemessa)
{
    ARemessa.clear();
    const int n = ACobranca.Titulos.Count();
    const T& primeiro = ACobranca.Titulos.Items(0);
    confereBanco240(Banco, primeiro);
    ARemessa.append(headerArquivo240(ACobranca, primeiro));
    ARemessa.append(headerLote240(ACobranca, primeiro));
    for (int i = 0; i < n; ++i) {
        const T& t = ACobranca.Titulos.Items(i);
        confereBanco240(Banco, t);
        ARemessa.append(segmentoP(t, i));
        ARemessa.append(segmentoQ(t, i));
    }
    ARemessa.append(trailerLote240(n));
    ARemessa.append(trailerArquivo240(n));
    return true;
}

bool LerRetorno104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    const qsizetype tamanho = ARetorno.isEmpty() ? 0 : ARetorno.first().size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(Banco, ACobranca, ARetorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(Banco, ACobranca, ARetorno);
    }
    ACobranca.LayoutArquivo = laOutro;
    falha(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

bool LerRetornoCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    if (header.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        falha(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(header.size()));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    confereHeader400(Banco, ACobranca, header, u" não é um arquivo de retorno de cobrança com layout CNAB400"_qs);
    const QString nome = TrechoRetorno(header, 1, 47, 76).Aparado();
    const QDateTime data = TrechoRetorno(header, 1, 95, 100).Data();
    const qint64 numero = TrechoRetorno(header, 1, 390, 394).Inteiro();

    TitulosLidos lidos;
    T trabalho;
    for (int i = 1; i < ARetorno.size() - 1; ++i) {
        if (!ARetorno.at(i).startsWith(u'1'))
            continue;
        LerRegistro(trabalho, ARetorno.at(i), i + 1, Detalhe104_400);
        cedenteDoArquivo(trabalho, Banco, nome);
        lidos.Adiciona(trabalho);
    }
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

bool LerRetornoCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    if (header.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        falha(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(header.size()));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    if (header.at(142) != u'2')
        falha(ACobranca.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240"_qs);
    if (!header.startsWith(u"104"))
        falha(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(u"104"_qs, Banco.GetNomeBanco()));
    if (header.at(7) != u'0')
        falha(u"Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"_qs);

    // What the header gives every title; each segment T starts from it.
    T base;
    LerRegistro(base, header, 1, HeaderArquivo240);
    base.Cedente.ContaBancaria.Banco.SetCodigo(Banco.Codigo());

    const QString lote = ARetorno.size() > 1 ? ARetorno.at(1) : QString();
    if (TrechoRetorno(lote, 2, 9, 11).Texto() != u"T01")
        falha(u"Este não é um lote de retorno de cobrança"_qs);
    const QDateTime data = TrechoRetorno(lote, 2, 192, 199).Data();
    const qint64 numero = TrechoRetorno(lote, 2, 184, 191).Inteiro();

    auto segmento = [&](int i) { return TrechoRetorno(ARetorno.at(i), i + 1, 14, 14).Texto(); };
    TitulosLidos lidos;
    const int ultimo = int(ARetorno.size()) - 3; // the batch and file trailers close the file
    for (int i = 2; i <= ultimo; ++i) {
        // Any other segment (or a U without its T) carries nothing of a title here.
        if (segmento(i) != u"T")
            continue;
        T trabalho;
        trabalho.Assign(base);
        LerRegistro(trabalho, ARetorno.at(i), i + 1, SegmentoT);
        // Its U is the first one before the next T, past any other segment:
        // a title never takes the values of the one before it.
        for (int j = i + 1; j <= ultimo && segmento(j) != u"T"; ++j) {
            if (segmento(j) == u"U") {
                LerRegistro(trabalho, ARetorno.at(j), j + 1, SegmentoU);
                i = j;
                break;
            }
        }
        lidos.Adiciona(trabalho);
    }
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

// ---- banks without files

bool RemessaNaoGerada(const TgbClasseBanco&, TgbCobranca&, QStringList&) { return false; }
bool RetornoNaoLido(const TgbClasseBanco&, TgbCobranca&, const QStringList&) { return false; }

namespace {
// Bank 275's unit names itself by Real's code in these refusals.
QString codigoNasRecusas(const TgbClasseBanco& b) { return b.Codigo() == u"275" ? u"356"_qs : b.Codigo(); }
} // namespace

bool RemessaIndisponivel(const TgbClasseBanco& Banco, TgbCobranca&, QStringList&)
{
    falha(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

bool RetornoIndisponivel(const TgbClasseBanco& Banco, TgbCobranca&, const QStringList&)
{
    falha(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

bool RetornoIndisponivelRemessa(const TgbClasseBanco& Banco, TgbCobranca&, const QStringList&)
{
    falha(QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

} // namespace korva

/*
 * Works out the bar code and digitable line of a title, and copies and resets titles. CodigoBarra
 * and CodigoELinha both go through EscreverCodigo, which turns the due date into a factor and the
 * amount into cents, then takes the bank's free field. The code is either written straight into a
 * fixed buffer or, when CampoLivreEm answers false, built as a string. Both ways set ChaveASBACE,
 * so asking for the code changes the title.
 */
#include "banking/engine/TgbTitulo.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCobranca.h"
#include "core/EConvertError.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace korva {

namespace {

constexpr qint64 MaiorValorCentavos = 9'999'999'999; // 99.999.999,99: ten digits

// Ten-thousandths to whole cents, halves away from zero (the database's ROUND).
qint64 centavos(qint64 valor)
{
    // Integer division cuts towards zero and the remainder keeps the sign, hence the two tests:
    // 12350 gives 123 and 50, so 124; -12350 gives -123 and -50, so -124.
    qint64 c = valor / 100;
    const qint64 resto = valor % 100;
    if (resto >= 50)
        ++c;
    else if (resto <= -50)
        --c;
    return c;
}

// "#,##0.00" in the module's settings.
QString formatoValor(qint64 centavos)
{
    const bool negativo = centavos < 0;
    // Negating in unsigned arithmetic also works for the lowest qint64, whose positive counterpart
    // does not fit the signed type.
    const quint64 v = negativo ? quint64(0) - quint64(centavos) : quint64(centavos);
    QString inteiro = QString::number(v / 100);
    // Goes from the right and stops before position 0, so no point lands in front: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + u','
           + QString::number(v % 100).rightJustified(2, u'0');
}

// The two digits of v (0 to 99) in place.
struct ParesDeDigitos {
    // Pair v sits at 2v and 2v + 1: for 47 the 4 is at index 94 and the 7 at 95.
    char16_t d[200] = {};
    constexpr ParesDeDigitos()
    {
        for (int v = 0; v < 100; ++v) {
            d[2 * v] = char16_t(u'0' + v / 10);
            d[2 * v + 1] = char16_t(u'0' + v % 10);
        }
    }
};
// Writes exactly two characters and no terminator. v must be below 100, or the read goes past the
// table.
void poePar(char16_t* destino, unsigned v)
{
    static constexpr ParesDeDigitos pares;
    std::memcpy(destino, pares.d + 2 * v, 2 * sizeof(char16_t));
}

double numeroLocal(const QString& texto)
{
    // Takes "12,5", ",5" and "1e3" but no points, so "1.234,5" is refused instead of being
    // misread; an empty text is refused too.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    bool ok = false;
    const double v = numero.match(texto).hasMatch() ? QString(texto).replace(u',', u'.').trimmed().toDouble(&ok) : 0;
    if (!ok)
        throw EConvertError::invalidFloat(texto);
    return v;
}

} // namespace

TgbTitulo::TgbTitulo()
    : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
{
}

TgbTitulo::~TgbTitulo() = default;

QString TgbTitulo::CalcularDigitoNossoNumero() const
{
    return ResolverDigitoNossoNumero(*this);
}

std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra()
{
    char16_t codigo[TamanhoCodigoBarras];
    QString geral;
    auto r = std::make_unique<TgbCobCodBar>();
    // The buffer has no terminator, so its length is given explicitly. A code from the general
    // path is handed over whatever its length.
    r->Codigo = EscreverCodigo(codigo, geral) ? QStringView(codigo, TamanhoCodigoBarras).toString() : geral;
    return r;
}

bool TgbTitulo::CodigoELinha(TgbCodigoELinha& ADestino)
{
    QString geral;
    if (EscreverCodigo(ADestino.Codigo, geral)) {
        LinhaDigitavelDeDigitosEm(ADestino.Codigo, ADestino.Linha);
        return true;
    }
    // The general path's free field is a string of any length, so the total may differ from the
    // buffer's size. Leaving here keeps ADestino as it was.
    if (geral.size() != TamanhoCodigoBarras)
        return false;
    std::copy(geral.utf16(), geral.utf16() + TamanhoCodigoBarras, ADestino.Codigo);
    return LinhaDigitavelEm(geral, ADestino.Linha);
}

// Layout by index: 0 to 2 bank, 3 the fixed 9, 4 check digit, 5 to 8 due factor, 9 to 18 amount in
// cents, 19 onwards the free field.
bool TgbTitulo::EscreverCodigo(char16_t (&Codigo)[TamanhoCodigoBarras], QString& Geral)
{
    char16_t banco[3];
    // Three digits, the usual code, are what the formatting would write.
    const QString& codigo = Cedente.ContaBancaria.Banco.Codigo();
    const char16_t* c = QStringView(codigo).utf16();
    // The cast makes one comparison cover both ends: a character below "0" wraps round to a large
    // number and fails the test as well. The size is tested first, so no character beyond the text
    // is read.
    if (codigo.size() == 3 && char16_t(c[0] - u'0') <= 9 && char16_t(c[1] - u'0') <= 9 && char16_t(c[2] - u'0') <= 9)
        std::copy_n(c, 3, banco);
    else
        FormatarTextoEm(codigo, 3, false, u'0', banco);
    const QStringView codigoBanco(banco, 3);
    // Both refusals come before anything of the code is built.
    const int fator = FatorVencimento(DataVencimento);
    // The limits apply after rounding: 999999999950 ten-thousandths round up to 10000000000 cents,
    // eleven digits, and are refused.
    const qint64 valor = centavos(ValorDocumento);
    if (valor < 0 || valor > MaiorValorCentavos)
        throw std::runtime_error(
            QStringLiteral("O valor %1 não cabe no código de barras (de 0,00 a 99.999.999,99)")
                .arg(formatoValor(valor))
                .toStdString());

    char16_t livre[TamanhoCampoLivre];
    if (!CampoLivreEm(*this, livre)) {
        const QString campoLivre = ResolverCampoLivre(*this);
        ChaveASBACE = codigoBanco == u"021" ? campoLivre : QString();
        // The code without its check digit, which is calculated over all the other digits and put
        // in at index 4 afterwards.
        const QString semDigito = codigoBanco.toString() + u'9' + QString::number(fator).rightJustified(4, u'0')
                                  + QString::number(valor).rightJustified(10, u'0') + campoLivre;
        QString digito = CalcularModulo11Peso(semDigito, 9, false);
        // Zero is not allowed as the general check digit of a boleto's bar code; 1 takes its
        // place.
        if (digito == u"0")
            digito = QStringLiteral("1");
        Geral = semDigito.left(4) + digito + semDigito.mid(4);
        return false;
    }
    // Only bank 021 keeps its key; the others leave it empty, without a call.
    if (banco[0] == u'0' && banco[1] == u'2' && banco[2] == u'1') {
        // Written over its own text when it has one of the size (data()
        // copies it first when it is shared): no allocation per title.
        if (ChaveASBACE.size() != TamanhoCampoLivre)
            ChaveASBACE.resize(TamanhoCampoLivre);
        std::memcpy(ChaveASBACE.data(), livre, sizeof livre);
    } else if (!ChaveASBACE.isNull())
        ChaveASBACE = QString();
    std::memcpy(Codigo, banco, sizeof banco);
    Codigo[3] = u'9';
    // Keeps the check digit's place until the rest is written.
    Codigo[4] = u'0';
    // Two digits at a time: half the divisions of one at a time.
    poePar(Codigo + 5, unsigned(fator) / 100);
    poePar(Codigo + 7, unsigned(fator) % 100);
    // The upper two of the ten digits are split off so the other eight fit an unsigned. 123456
    // cents give the pairs 00, 00, 12, 34, 56.
    const auto oito = unsigned(valor % 100'000'000);
    poePar(Codigo + 9, unsigned(valor / 100'000'000));
    poePar(Codigo + 11, oito / 1'000'000);
    poePar(Codigo + 13, oito / 10'000 % 100);
    poePar(Codigo + 15, oito / 100 % 100);
    poePar(Codigo + 17, oito % 100);
    std::memcpy(Codigo + 19, livre, sizeof livre);
    // Has to come last, since the digit depends on every other position.
    DigitoCodigoBarrasEm(Codigo);
    return true;
}

void TgbTitulo::Assign(const TgbTitulo& ATitulo)
{
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    LocalPagamento = ATitulo.LocalPagamento;
    Cedente.Assign(ATitulo.Cedente);
    // The sacado's account settings that TgbContaBancaria::Assign skips stay as they were in this
    // title.
    Sacado.Assign(ATitulo.Sacado);
    SacadoAvalista.Assign(ATitulo.SacadoAvalista);
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    Instrucoes = ATitulo.Instrucoes;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    Parcela = ATitulo.Parcela;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
}

// Uses the private move assignment, as copying is deleted. Unlike Assign, this also clears
// DataJuliana and ChaveASBACE, and LocalPagamento gets the constructor's text back.
void TgbTitulo::RestaurarPadroes()
{
    // Member-wise: the parties, addresses and accounts are members, so they
    // stay the same objects and only their values change.
    *this = TgbTitulo();
}

// "10,5", "2" and "0,25" give "12,75". The result keeps at most 15 significant digits, and one
// unreadable text raises EConvertError.
QString TgbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3)
{
    const double soma = numeroLocal(Valor1) + numeroLocal(Valor2) + numeroLocal(Valor3);
    return QString::number(soma, 'g', 15).replace(u'.', u',');
}

} // namespace korva

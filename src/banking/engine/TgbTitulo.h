#pragma once

#include "banking/engine/TgbCedente.h"
#include "banking/engine/TgbPessoa.h"
#include "banking/engine/gbCobrancaTipos.h"
#include "banking/engine/gbCodigoBarras.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace korva {

class TgbCobCodBar;
class TBoleto;
class TBoleto104;
class TBoleto021;
class TBoletoSemRegistro;

// One boleto: the title with its parties, account and bank. Amounts are
// counts of ten-thousandths (the original's four-decimal currency); an unset
// date is a null QDateTime.
class TgbTitulo {
public:
    TgbTitulo();
    virtual ~TgbTitulo();
    TgbTitulo(const TgbTitulo&) = delete;
    TgbTitulo& operator=(const TgbTitulo&) = delete;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    TgbCedente Cedente;      // owned
    TgbPessoa Sacado;        // owned
    TgbPessoa SacadoAvalista; // owned
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    QDateTime DataProcessamento;
    QDateTime DataDocumento;
    QDateTime DataVencimento;
    QDateTime DataOcorrencia;
    QDateTime DataCredito;
    QDateTime DataAbatimento;
    QDateTime DataDesconto;
    QDateTime DataMoraJuros;
    QDateTime DataProtesto;
    QDateTime DataBaixa;
    qint64 ValorDocumento = 0;
    qint64 ValorDespesaCobranca = 0;
    qint64 ValorAbatimento = 0;
    qint64 ValorDesconto = 0;
    qint64 ValorMoraJuros = 0;
    qint64 ValorIOF = 0;
    qint64 ValorOutrasDespesas = 0;
    qint64 ValorOutrosCreditos = 0;
    QStringList Instrucoes; // owned; assigning copies the lines
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    qint64 DescontoAbatimento = 0;
    qint64 ValorCobrado = 0;
    QString Parcela;
    qint32 TipoIdentificadorBoleto = 4;
    qint32 CobrancaRegistrada = 1; // 1 registered, 0 unregistered
    QString DataJuliana;           // filled by the caller (bank 399 unregistered)
    QString ChaveASBACE;           // written by CodigoBarra()
    qint32 GeraObsevacaoPadraoVariaveis = 0;

    // The nosso-número check digit of the title's bank.
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // A new bar code, the reader's; also sets ChaveASBACE.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    // The same code and its digitable line written into fixed buffers, with
    // the same refusals; false when the code is not of 44 digits.
    bool CodigoELinha(TgbCodigoELinha& ADestino);

    // The printed boleto: each fill lays a freshly made page model of its
    // layout; the form stays the caller's, also when the fill raises.
    void PrepararBoleto(TBoleto& ABoleto);
    void PrepararBoleto104(TBoleto104& ABoleto);
    void PrepararBoleto021(TBoleto021& ABoleto);
    void PrepararBoletoSemRegistro(TBoletoSemRegistro& ABoleto);
    // The boleto of the title's bank's layout, shown in the preview or sent to
    // the module's current printer.
    void Visualizar();
    void Imprimir();
    // Writes the boleto as PDF and answers its full name; Operacao "I" then
    // prints it, "V" previews it. The instruction lines are handed back.
    // OrigemGeracao is kept for the callers: the PDF is written directly.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // "Tit" + nosso número + document number + the current date-time's digits + ".pdf".
    QString NomeArquivoPDF() const;
    // The first page of the default layout at 96 dpi, black and white; the
    // compensation stub cut from it.
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

    // Every property, the parties and the instruction lines, except
    // DataJuliana and ChaveASBACE, which keep their values.
    void Assign(const TgbTitulo& ATitulo);
    // Back to a new title's values, in place: the owned objects stay the same
    // objects. The engine never calls it; the filling does between titles.
    void RestaurarPadroes();

    // The three texts read as numbers with "," for decimals, summed and written back.
    static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

    bool operator==(const TgbTitulo&) const = default;

private:
    TgbTitulo& operator=(TgbTitulo&&) = default;
    // The code written in place (true), or built by the general path into Geral.
    bool EscreverCodigo(char16_t (&Codigo)[TamanhoCodigoBarras], QString& Geral);
};

} // namespace korva

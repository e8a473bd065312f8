/*
 * Defines the enumerations that classify a boleto and its bank files, and a text type that cuts
 * its value to a fixed length. The enumerations are unscoped, so their names share the korva
 * namespace, which is why each carries a prefix, and their values convert to int by themselves.
 * Cutting happens on construction, so code reading a TTextoCurto never sees more than its N
 * characters.
 */
#pragma once

#include <QString>

// Types of the boleto engine. Enumerations keep their values in this order:
// bank rules and the bank files test some of them by position.
namespace korva {

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
// Yes comes first and is 0, here and in the two enumerations below, so a value used directly as a
// condition reads as false for yes. Compare with the names instead.
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// Values run from 0 (edAluguel) to 30 (edWarrant). The order is alphabetical, but a new kind
// inserted in its place would renumber those after it.
enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant,
};

// 14 remittance commands, then 57 return occurrences.
enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // First return occurrence, value 14: a command added above would shift it and the rest of the
    // list.
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    // Last value, 70.
    toRetornoOutrasOcorrencias,
};

// A short text: a longer value is cut to N characters, as the original's
// short strings did.
template <int N>
class TTextoCurto {
public:
    TTextoCurto() = default;
    // Implicit, so a QString can be assigned directly. Length counts UTF-16 units: with N = 8,
    // "12345-678" is kept as "12345-67", so a postal code must come without its hyphen.
    TTextoCurto(const QString& texto) : m_texto(texto.left(N)) {}
    // Lets a literal such as u"SP" initialise the type in one step; going through QString would
    // take two user-defined conversions, which the language does not chain. The text must end in a
    // zero character.
    TTextoCurto(const char16_t* texto) : TTextoCurto(QString::fromUtf16(texto)) {}
    // The reference points into this object, so it must not outlive it.
    operator const QString&() const { return m_texto; }
    const QString& texto() const { return m_texto; }
    // Compares what was kept: two longer texts that agree in their first N characters are equal.
    bool operator==(const TTextoCurto&) const = default;

private:
    // Holds at most N characters; no member changes it in place, so a new value arrives by
    // assigning another TTextoCurto.
    QString m_texto;
};

using TEstado = TTextoCurto<2>; // state abbreviation
using TCEP = TTextoCurto<8>;    // postal code

} // namespace korva

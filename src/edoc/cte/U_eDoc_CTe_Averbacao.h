// The cargo-insurance endorsement service as the centre sees it: one call per
// CT-e, endorsement or its cancellation, and the answer record it reads.
#pragma once

#include <QString>

#include <functional>

namespace korva {

enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TXMLAverbacao {
    QString XML, NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao, ProtocoloAverbacao,
        CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trAverbado;
};

// operacao: 0 endorsement, 1 cancellation.
using TEnviarAverbacaoCTe = std::function<void(int operacao, TXMLAverbacao& resposta, double idCte)>;

void EnviarAverbacaoCTe(int operacao, TXMLAverbacao& resposta, double idCte);

// The service the calls go to: shipping's, installed when the module starts.
// Empty (the centre alone, without the module's start): the insurer's
// settings answer the cases without a service; a web-service insurer raises.
void definirEnviarAverbacaoCTe(TEnviarAverbacaoCTe servico);

} // namespace korva

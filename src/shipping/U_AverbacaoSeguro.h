// Cargo-insurance endorsement of CT-e at the insurer's service: what is sent,
// the call and the reading of its answer. Shipping installs it as the
// e-document centre's endorsement call when the module starts.
#pragma once

#include "edoc/cte/U_eDoc_CTe_Averbacao.h"

#include <QString>

#include <memory>

namespace korva {

class ATMWebSvrPortType;

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    // 1 the service is used, 0 not, -1 no qualifying insurance row.
    int retorno = -1;
};

// The CT-e's XMLs and its insurer's access (the password through
// korva.segredo) when the CT-e is normal (TIPO_CTE 0), the insurance is the
// emitter's (4) and its endorsement is not cancelled.
TEnvioAverbacao CarregaEnvioAverbacao(double IdCTe);

// Operacao 0 endorses, 1 cancels the endorsement. Without a web-service
// insurer nothing is sent. A transport failure, a fault or an answer that is
// not the service's raises.
TXMLAverbacao EnviarAverbacaoCTe(int Operacao, double IdCTe);

// The service's answer; text that is not XML, or without AVERBADO, TESTE or
// ERRO below its document element, raises.
TXMLAverbacao LeRetornoAverbacao(const QString& retorno);

// Puts EnviarAverbacaoCTe behind the centre's endorsement call and registers
// the service's interface.
void InstalaAverbacaoSeguro();

} // namespace korva

#pragma once

#include "banking/engine/TgbBanco.h"

#include <QString>

namespace korva {

// A bank account with the collection settings attached to it.
class TgbContaBancaria {
public:
    TgbBanco Banco; // owned
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    // The correspondent bank through which the boletos are issued; empty when none.
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    qint32 ImprimirDigitoBoleto = 0;   // 1: the nosso número is shown with its digit
    qint32 NossoNumeroRegraPadrao = 0; // 1: bank 237's display rule without correspondent
    QString BoletoResponsabilidade;

    // Copies the bank code and the account's own fields; the correspondent
    // fields, CIP, ImprimirDigitoBoleto, NossoNumeroRegraPadrao and
    // BoletoResponsabilidade keep their values.
    void Assign(const TgbContaBancaria& AConta);

    bool operator==(const TgbContaBancaria&) const = default;
};

} // namespace korva

/*
 * Copies one account into another field by field, the bank through its own Assign; a field added
 * to the class is not copied until it is listed here.
 */
#include "banking/engine/TgbContaBancaria.h"

namespace korva {

void TgbContaBancaria::Assign(const TgbContaBancaria& AConta)
{
    Banco.Assign(AConta.Banco);
    CodigoAgencia = AConta.CodigoAgencia;
    DigitoAgencia = AConta.DigitoAgencia;
    PostoAgencia = AConta.PostoAgencia;
    NumeroConta = AConta.NumeroConta;
    DigitoConta = AConta.DigitoConta;
    NomeCliente = AConta.NomeCliente;
    TipoConta = AConta.TipoConta;
    UsoBanco = AConta.UsoBanco;
    TipoContrato = AConta.TipoContrato;
    NumeroContrato = AConta.NumeroContrato;
    DigitoContrato = AConta.DigitoContrato;
}

} // namespace korva

/*
 * Copies an address property by property; a property added to the class must be added here too.
 */
#include "banking/engine/TgbEndereco.h"

namespace korva {

void TgbEndereco::Assign(const TgbEndereco& AEndereco)
{
    Rua = AEndereco.Rua;
    Numero = AEndereco.Numero;
    Complemento = AEndereco.Complemento;
    Bairro = AEndereco.Bairro;
    Cidade = AEndereco.Cidade;
    Estado = AEndereco.Estado;
    CEP = AEndereco.CEP;
    EMail = AEndereco.EMail;
}

} // namespace korva

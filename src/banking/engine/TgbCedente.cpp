/*
 * Copies a beneficiary field by field, the party part through TgbPessoa::Assign, so a field added
 * later is copied only once listed here.
 */
#include "banking/engine/TgbCedente.h"

namespace korva {

void TgbCedente::Assign(const TgbCedente& ACedente)
{
    TgbPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

} // namespace korva

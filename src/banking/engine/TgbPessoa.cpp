/*
 * Copies a party; the account settings that TgbContaBancaria::Assign leaves out therefore keep the
 * target's values here as well.
 */
#include "banking/engine/TgbPessoa.h"

namespace korva {

void TgbPessoa::Assign(const TgbPessoa& APessoa)
{
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    Endereco.Assign(APessoa.Endereco);
    ContaBancaria.Assign(APessoa.ContaBancaria);
}

} // namespace korva

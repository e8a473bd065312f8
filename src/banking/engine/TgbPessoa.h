#pragma once

#include "banking/engine/TgbContaBancaria.h"
#include "banking/engine/TgbEndereco.h"
#include "banking/engine/gbCobrancaTipos.h"

#include <QString>

namespace korva {

// A party of the title.
class TgbPessoa {
public:
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;
    TgbEndereco Endereco;             // owned
    TgbContaBancaria ContaBancaria;   // owned

    // The party's own fields, then the address and the account through theirs.
    void Assign(const TgbPessoa& APessoa);

    bool operator==(const TgbPessoa&) const = default;
};

} // namespace korva

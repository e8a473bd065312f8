#pragma once

#include "banking/engine/TgbPessoa.h"

#include <QString>

namespace korva {

// The beneficiary, with its agreement with the bank.
class TgbCedente : public TgbPessoa {
public:
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false; // the beneficiary code has seven positions (bank 104)

    // The party's properties and the agreement; IdentificacaoEmpresa and
    // CodigoEmpresaBanco keep their values.
    void Assign(const TgbCedente& ACedente);

    bool operator==(const TgbCedente&) const = default;
};

} // namespace korva

#pragma once

#include "banking/engine/gbCobrancaTipos.h"

#include <QString>

namespace korva {

// An address of a party of the title.
class TgbEndereco {
public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    TEstado Estado;
    TCEP CEP;
    QString EMail;

    // Copies all eight properties.
    void Assign(const TgbEndereco& AEndereco);

    bool operator==(const TgbEndereco&) const = default;
};

} // namespace korva

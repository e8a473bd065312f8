#pragma once

#include "banking/engine/TgbTituloList.h"
#include "banking/engine/gbCobrancaTipos.h"

#include <QDateTime>
#include <QString>

namespace korva {

// A collection file and its titles (remittance and return files).
class TgbCobranca {
public:
    TgbCobranca() = default;
    TgbCobranca(const TgbCobranca&) = delete;
    TgbCobranca& operator=(const TgbCobranca&) = delete;

    QString NomeArquivo;
    qint32 NumeroArquivo = 0;
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList Titulos; // owned, with its titles
};

} // namespace korva

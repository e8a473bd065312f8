#pragma once

#include "banking/engine/TgbTituloList.h"
#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCobrancaTipos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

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

    // Writes the remittance file of the titles through the first title's
    // bank. The file appears whole or not at all: it is written beside the
    // target and renamed over it only when every line was built.
    bool GerarRemessa(TgbFabricaBanco Fabrica = CriarClasseBanco);
    // Reads the return file into Titulos, which stays empty when any line
    // cannot be read.
    bool LerRetorno(TgbFabricaBanco Fabrica = CriarClasseBanco);
    // The listing of the file and its titles, built anew at every call.
    QStringList Relatorio() const;
};

} // namespace korva

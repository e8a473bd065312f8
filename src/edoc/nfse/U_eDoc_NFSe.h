#pragma once

#include <QString>

namespace korva {

// The fields every NFS-e consultation asks for, in its order.
extern const QString kCamposNFSe;

// A consultation line whose fields come in the order of campos, put in the
// order the reply reader takes (protocol, key, status code, reason, state,
// e-mail sent, addresses, cancellation date, authorisation date, number,
// series, cancellation protocol). The NFS-e consultations name no status
// code: by position the state would read the e-mail flag.
QString linhaNFSePorCampos(const QString& campos, const QString& linha, const QString& delimitador);

// The RPS number and series a "the RPS exists" reply names after "rps(" and
// "série(", up to the next ")"; empty when the line names none.
struct RpsExistente {
    QString numero;
    QString serie;
};
RpsExistente rpsDaLinha(const QString& linha);

} // namespace korva

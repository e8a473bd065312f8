#pragma once

#include <QString>
#include <QStringList>

namespace korva {

// One CT-e being put into a lot.
struct TCTe {
    double id_cte = 0;
    // The tx2 lines of this one CT-e.
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The state code check of the CT-e's vehicles: empty is valid; otherwise one
// of the two-letter codes of the list, at an odd position.
bool validarUFCTe(const QString& uf);

// The technical responsible's hash of a CT-e: SHA-1 of the security code and
// the CT-e's own key in lower-case hexadecimal, then Radix64; empty without
// code.
QString hashCSRTCTe(const QString& codigo, const QString& chave);

} // namespace korva

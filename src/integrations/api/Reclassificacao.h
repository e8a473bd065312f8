#pragma once

#include <QString>

namespace korva {

namespace db {
class Session;
}

// The reclassification webhook: builds the document of a load list
// ("FAT") or of an inbound invoice ("NF") from the session database and posts it through TConexao under
// "DrovelinWebhooks" / "Reclassificacao".
class TReclassificacao {
public:
    explicit TReclassificacao(db::Session* sessao = nullptr);

    // "OK", the reply (AJsonRetorno not "N") or the failure's text; never raises.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno);

private:
    db::Session* m_sessao;
};

} // namespace korva

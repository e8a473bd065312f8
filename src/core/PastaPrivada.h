#pragma once

#include <QByteArray>
#include <QString>

namespace korva {

// The session's folder for working files (filled document models and their
// conversions, NF-e, DANFE and boleto PDFs, merged files): made under the
// system's temporary folder with an unpredictable name, mode 0700, and
// checked to be the user's own folder and no link each time it is asked for.
// One per process and temporary folder. Ends with the separator; throws
// Exception when it cannot be made so.
QString PastaPrivada();

// Writes dados to caminho (created 0600, or truncated), never through a link
// at its last part. Answers the system's error text, empty when written.
QString GravaSemSeguirLink(const QString& caminho, const QByteArray& dados);

} // namespace korva

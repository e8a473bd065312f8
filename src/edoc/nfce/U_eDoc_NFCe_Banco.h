#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace korva {

class ManagerEDoc;

namespace db {
class Session;
}

// The point of sale's SQL on the second connection (Global_Library).
namespace nfce {

db::Session& dbe();
// One statement, its values bound (text as text, anything else as a number).
int executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores);
// The same, then a commit of whatever the connection holds (the system's
// blocks end in COMMIT); a failure raises mensagem + the database's text.
int executaComCommit(const QString& sql, const QList<QPair<QString, QVariant>>& valores, const QString& mensagem);
// The coupon cancelled ('C', its date "dd/MM/yyyy HH:mm:ss", reason and user,
// its off-line side 'P') and its receipts of SEFAZ code 05 back to the
// off-line side; only from the state de, as read. No commit. False when the
// coupon was no longer in that state.
bool setarSituacaoNFCeCancelada(double id, const QString& data, const QString& motivo, const QString& usuario,
                                const QString& de);
// The database server's date and time on that connection.
QDateTime dataServidor();
// Fetches a PDF whose address the manager (or the SAT service) answered:
// from that manager's own server only, within its time-outs, checked to be a
// PDF, stored whole in arquivo. Answers the file.
QString baixaPdfCupom(const ManagerEDoc& manager, const QString& endereco, const QString& arquivo);

} // namespace nfce
} // namespace korva

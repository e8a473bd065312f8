#pragma once

#include <QString>
#include <QStringList>

namespace korva {

namespace db {
class Dataset;
}

class ManagerEDoc;

// The tx2 text the document manager takes: lines name=value between keyword
// lines, each line ending in CR LF.

// The one writer of a value into a tx2 or a manager's command: "campo=valor".
// A control character (CR, LF, TAB or any other) in the value would add lines
// of its own to the document: it is refused with an Exception naming the
// field, and nothing is written.
QString LinhaTx2(const QString& campo, const QString& valor);

// One field line per column of the query's current row, in column order,
// but for the last column (the row's key) and null columns (an empty text
// is null). Names in capitals, as the database reports an unquoted alias;
// each value on one line, trimmed. A query read for many rows of a document
// ends in more keys than one (chaves).
void adicionarCamposTx2(QStringList& lista, db::Dataset& query, int chaves = 1);
// Draws the next lot number (korva_nfe.sq_numero_lote), appends its
// "NumLote=" line and answers the number.
double gerarNumeroLote(QStringList& lista);
// The text as sent: every line, the last included, followed by CR LF.
QString textoTx2(const QStringList& lista);
// Posts the lot to the manager as the form field "arquivo"; the reply as text.
QString enviarLoteTx2(ManagerEDoc& manager, const QString& caminho, const QStringList& lote);

} // namespace korva

#pragma once

#include <QDate>
#include <QString>

namespace korva {

namespace db {
class Query;
class Session;
}

// The bank movement of one confirmation of the bank dialog.
struct MovimentoRecebimento {
    double conta = 0;      // SEQUENCIAL_CONTA_CORRENTE
    QDate data;
    QString historico;     // as typed; a whole number
    QString especie;
    QString documento;
    double valor = 0;      // the work rows' net total
    double empresa = 0;
    double chave = 0;      // the reserved key; 0 draws one now
};

// The movement dataset of the settlement screen (Q_Movimento): one row of
// KORVA_FIN.MOVIMENTO_BANCARIO by its key, with cached updates.
void PreparaMovimento(db::Query& Q_Movimento);

// Writes the session's work rows as one bank movement and one receipt per
// row, in one transaction (the caller's when one is open, under a
// savepoint): the titles are locked and re-read first. Returns the key.
// The movement is inserted through Q_Movimento, open and empty.
double GravaRecebimentoBanco(db::Session& Sessao, db::Query& Q_Movimento, const MovimentoRecebimento& Movimento);

// The open titles of the settlement screen at :DATA_BASE, of :EMPRESA and
// :LOCAL (0: all), to which a criterion's filter is appended.
QString SqlTitulosAbertos();

} // namespace korva

#pragma once

#include <QDate>
#include <QString>

namespace korva {

namespace db {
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

// Writes the session's work rows as one bank movement and one receipt per
// row, in one transaction (the caller's when one is open, under a
// savepoint): the titles are locked and re-read first. Returns the key.
double GravaRecebimentoBanco(db::Session& Sessao, const MovimentoRecebimento& Movimento);

// The open titles of the settlement screen at :DATA_BASE, of :EMPRESA and
// :LOCAL (0: all), to which a criterion's filter is appended.
QString SqlTitulosAbertos();

} // namespace korva

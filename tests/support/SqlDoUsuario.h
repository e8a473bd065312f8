#pragma once

#include <QString>
#include <libpq-fe.h>

namespace korva::test {

// What the server answered a statement sent on a user's own connection.
struct RespostaSqlUsuario {
    bool ok = false;
    QString sqlstate;
    QString erro;
};

// Statements on a user's own connection, as any SQL client sends them.
inline RespostaSqlUsuario executaNaConexaoDoUsuario(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    RespostaSqlUsuario out;
    out.ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!out.ok) {
        out.sqlstate = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        out.erro = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    }
    PQclear(r);
    return out;
}

} // namespace korva::test

#pragma once

#include <libpq-fe.h>

namespace korva::test {

// True when another connection can take the invoice numbering lock now.
inline bool TravaLivre(PGconn* c)
{
    PGresult* r = PQexec(c, "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE NOWAIT");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQclear(PQexec(c, "ROLLBACK"));
    return ok;
}

} // namespace korva::test

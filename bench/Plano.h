#pragma once

#include "db/Query.h"
#include "db/Session.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>

namespace korva::bench {

// Runs the set-up SQL; a failure ends the benchmark.
inline void executa(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (!ok) {
        std::fprintf(stderr, "%s\n", PQerrorMessage(c));
        std::exit(2);
    }
}

// The query's plan with its bound values, as EXPLAIN (ANALYZE, BUFFERS)
// prints it.
inline void imprimePlano(db::Session& session, db::Query& q)
{
    db::Params p;
    for (int i = 0; i < q.params().count(); ++i)
        p.add(q.params()[i].name()).setValue(q.params()[i].value());
    const db::Result r = session.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + q.sqlText(), p);
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%s\n", qPrintable(r.text(i, 0)));
}

// The plan under its name, where one side prints several.
inline void imprimePlano(db::Session& session, const char* nome, db::Query& q)
{
    std::printf("\n%s:\n", nome);
    imprimePlano(session, q);
}

} // namespace korva::bench

#pragma once

// The dataset benches' database: one table of ten columns of the usual types
// (key, number, text, money, float, date, date-time, boolean, text with NULLs,
// group), its rows made by the owner, the session of the test user attached.
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace korva::bench {

inline void run(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", sql, PQerrorMessage(c));
        std::exit(2);
    }
}

struct TabelaDezColunas {
    std::unique_ptr<test::TestDatabase> database;
    test::ConnPtr conn;
    db::Session session;

    // tabela: a plain name, made in schema korva.
    TabelaDezColunas(const std::string& tabela, int linhas) : database(std::make_unique<test::TestDatabase>())
    {
        test::ConnPtr owner = database->connectOwner();
        const std::string t = "korva." + tabela;
        const std::string sql =
            "CREATE TABLE " + t + " (id integer PRIMARY KEY, codigo numeric, nome varchar(60), valor numeric(15,2),"
            " quantidade float8, data date, momento timestamp(0), ativo boolean, obs text, grupo integer);"
            "INSERT INTO " + t + " SELECT g, g * 10, 'Cliente número ' || g, g * 1.25, g / 7.0,"
            " DATE '2024-01-01' + g % 365, TIMESTAMP '2024-01-01 08:00:00' + g * INTERVAL '1 minute', g % 2 = 0,"
            " CASE WHEN g % 3 = 0 THEN NULL ELSE 'observação ' || g END, g % 50"
            " FROM generate_series(1, " + std::to_string(linhas) + ") g;"
            "ANALYZE " + t + ";"
            "GRANT SELECT, UPDATE ON " + t + " TO korva_user;";
        run(owner.get(), sql.c_str());
        conn = database->connect();
        session.attach(conn.get());
        db::Session::setDefaultSession(&session);
    }
    ~TabelaDezColunas() { db::Session::setDefaultSession(nullptr); }
};

} // namespace korva::bench

#pragma once

struct pg_conn;
typedef struct pg_conn PGconn;

namespace korva {

namespace db {
class Session;
}

// A connection of the module's own on the attached session's database:
// host, port, database and user of the attached connection, the password
// from libpq's own sources (password file, service file), never a table.
// Raises "Não foi possível conectar ao banco de dados..." when it fails.
PGconn* AbreConexaoPropria(db::Session& sessao);

// The second connection the point-of-sale operations of the centre run on
// (DBXConnection). The point of sale hands its own in; given none, the first
// use opens one as above, in the session's company. Freed by LibExit.
class Global_Library {
public:
    // The caller's session (not owned); nullptr goes back to the module's own.
    static void defineConexao(db::Session* sessao);
    static db::Session& DBXConnection();
    // Closes the module's own connection.
    static void libera();
};

} // namespace korva

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace korva::db {

// The options of an open connection (PQconninfo), to open another to the same
// server the same way: hosts and their order, TLS with its certificates,
// channel binding, GSS, options and target_session_attrs. The password is
// never taken; a caller leaves out what it gives itself.
class OpcoesConexao {
public:
    // Every option of conn that has a value, but the password and those in fora.
    static OpcoesConexao de(PGconn* conn, std::initializer_list<const char*> fora = {});

    // Sets (or replaces) one option.
    void define(const QByteArray& chave, const QByteArray& valor);
    bool tem(const QByteArray& chave) const;
    QByteArray valor(const QByteArray& chave) const;

    // PQconnectdbParams over these options; the caller owns the result,
    // which may have failed (PQstatus).
    PGconn* conecta() const;

private:
    QList<QByteArray> m_chaves;
    QList<QByteArray> m_valores;
};

} // namespace korva::db

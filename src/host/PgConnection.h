#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace korva::host {

// An open libpq connection of the host, finished when this object ends.
// Failures throw std::runtime_error with the server's message.
class PgConnection {
public:
    using Parameters = QList<QPair<QByteArray, QByteArray>>;

    PgConnection() = default;
    PgConnection(PgConnection&& other) noexcept;
    PgConnection& operator=(PgConnection&& other) noexcept;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // A connection string; the usual PG* variables fill in what it leaves out.
    static PgConnection open(const QString& conninfo);
    // Keyword and value pairs.
    static PgConnection open(const Parameters& parameters);

    PGconn* get() const { return m_conn; }
    // Runs one command (or several, without parameters); values are bound as $1, $2 ...
    void exec(const QString& sql, const QStringList& values = {}) const;
    // The first column of the first row, as text (empty for none or NULL).
    QString scalar(const QString& sql, const QStringList& values = {}) const;
    // The server's form of a role's password (SCRAM), so that no clear text
    // reaches a statement.
    QByteArray encryptedPassword(const QByteArray& role, const QByteArray& password) const;
    // A string literal of text, quoted for the server.
    QByteArray literal(const QByteArray& text) const;

private:
    explicit PgConnection(PGconn* conn) : m_conn(conn) {}
    static PgConnection checked(PGconn* conn);

    PGconn* m_conn = nullptr;
};

} // namespace korva::host

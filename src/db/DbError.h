#pragma once

#include <QString>
#include <stdexcept>

namespace korva::db {

// Every failure of the database layer: the server's primary message, with its
// SQLSTATE, detail and the program comment ("/*PRG# nnnn*/") of the statement.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sqlState = {}, const QString& detail = {},
                     const QString& programComment = {});

    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    QString detail() const { return m_detail; }
    QString programComment() const { return m_programComment; }
    // What a statement that waited too long for another workstation's row says.
    static QString emUso();

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
    QString m_programComment;
};

// A modify or delete of a row that another connection changed or deleted
// since this dataset (or the screen) read it: the apply stops with the
// system's one message, which names the record.
class RowConflict : public DbError {
public:
    explicit RowConflict(const QString& detail = {}, const QString& programComment = {}, const QString& record = {});
    // The message; with the record it names ("KORVA_FIN.TITULO_RECEBER,
    // SEQUENCIAL_TITULO_RECEBER = 70001") on a line of its own.
    static QString text(const QString& record = {});
    QString record() const { return m_record; }

private:
    QString m_record;
};

// The connection to the server broke under a statement (the server ended it,
// the network went): the session has reconnected, or could not. The user reads
// one Portuguese message; libpq's words stay in detail().
class ConnectionLost : public DbError {
public:
    ConnectionLost(bool reconnected, const QString& detail, const QString& programComment = {});
    bool reconnected() const { return m_reconnected; }
    static QString text(bool reconnected);

private:
    bool m_reconnected;
};

// The program comment of an SQL text ("/*PRG# 4405*/"), or empty.
QString programCommentOf(const QString& sql);

} // namespace korva::db

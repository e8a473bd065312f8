#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>

namespace korva::db {

// How the row check reads an update text (already in the server's "$n" form):
// the table it writes, where a condition goes and where the statement ends.
// A text of another shape (a block, a routine call, two statements, its own
// RETURNING) gets no check.
struct UpdateShape {
    enum Kind { None, Update, Delete, Insert };
    Kind kind = None;
    QByteArray table;     // as written
    QByteArray qualifier; // the alias, or the table as written; empty for an insert
    qsizetype whereEnd = -1; // just past the top-level WHERE (update, delete)
    qsizetype end = -1;      // just past the statement's last token
    QSet<QByteArray> names;  // the identifiers it names, lower case, each part of a dotted name

    static UpdateShape of(const QByteArray& text);
    // The text with its condition put in parentheses and "AND check" after it
    // (when check is not empty), and " RETURNING returning" (when not empty).
    QByteArray rewrite(const QByteArray& text, const QByteArray& check, const QByteArray& returning) const;
    // The record the statement writes, for the conflict's message: its table
    // and the "COL = $n" pairs of its condition with their values
    // ("KORVA_FIN.TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER = 70001").
    QString record(const QByteArray& text, const std::function<QVariant(int)>& valueOf) const;
};

} // namespace korva::db

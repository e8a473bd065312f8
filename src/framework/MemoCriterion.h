#pragma once

#include "db/Params.h"
#include "framework/FilterValues.h"

#include <QString>

namespace korva {

// The criterion memo of the filter dialog is typed by the user, so it is
// parsed and never pasted. It accepts exactly what the dialog's buttons
// write:
//   "FIELD" op value            (op: = <> < <= > >=)
//   "FIELD" like 'pattern'
//   "FIELD" BETWEEN value AND value
//   criteria joined by AND / OR, and parentheses;
// a value is a string literal ('' inside), a number (FilterValues::isNumber)
// or TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'). Keywords are case-free, blanks
// free, FIELD one of the fields without regard to case. The SQL is the
// memo's own token sequence, each field in the server's spelling and each
// literal a parameter named prefix + n, so precedence stays as typed.
class MemoCriterion {
public:
    static MemoCriterion parse(const QString& memo, const FilterFields& fields, const QString& prefix);

    bool ok() const { return m_error.isEmpty(); }
    // What was refused and where, in the system's words (empty when ok).
    QString error() const { return m_error; }
    // The condition (empty for a blank memo).
    QString sql() const { return m_sql; }
    // The literals, in the order they stand.
    const db::Params& params() const { return m_params; }

private:
    QString m_sql;
    db::Params m_params;
    QString m_error;
};

} // namespace korva

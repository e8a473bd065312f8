#pragma once

#include "db/Params.h"

#include <QString>

namespace korva {

// The condition line of the searches over a field list: the column by the
// case option, the operator, and the trimmed typed value as a parameter,
// with LIKE's wildcards where the operator asks for them. Where Upper or
// Lower applies, or LIKE compares, a non-text column is compared as text,
// as the original's implicit conversion did; otherwise the column keeps its
// type and the untyped parameter reads as the column's type.
class SearchCondition {
public:
    enum class CaseOption { Upper, Lower, Identical };

    // column is the server's spelling of the result's column.
    SearchCondition(const QString& column, db::DataType type, const QString& op, CaseOption option,
                    const QString& typed);

    // "WHERE " + expression + comparison with ":" + parameter.
    QString line(const QString& parameter) const;
    // The text bound to the parameter.
    QString value() const { return m_value; }

private:
    QString m_expression;
    QString m_operator; // "LIKE" or the comparison typed
    QString m_value;
};

} // namespace korva

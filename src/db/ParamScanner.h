#pragma once

#include "db/Params.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korva::db {

// Finds the named parameters (":name", ":1") of an SQL text and rewrites them
// as the server's positional marks ($1, $2 ...), one per distinct name without
// regard to case. Casts ("::"), assignments (":="), strings, quoted names,
// dollar-quoted bodies and comments are copied untouched.
class ParamScanner {
public:
    struct Scanned {
        QByteArray text;   // UTF-8, with $n in place of each parameter
        QStringList names; // distinct names in order of first use, as first written
    };

    static Scanned scan(const QString& sql);
    // The values of params for the scanned names, in order; a name params
    // lacks or never set is an error naming it (sql gives its program comment).
    static Params bind(const QStringList& names, const Params& params, const QString& sql);
};

} // namespace korva::db

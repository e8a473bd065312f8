/*
 * Reads the three prohibitions of a session with one query and turns each into a flag.
 */
#include "framework/UserRights.h"

#include "db/Field.h"
#include "db/Query.h"

namespace korva {

UserRights UserRights::read(db::Session* session)
{
    db::Query q(nullptr, session);
    // nvl turns a null answer into 0, and only an exact 1 forbids, so a null leaves its flag
    // false.
    q.setSql(QStringLiteral("SELECT nvl(korva.pkg_korva__get_no_insert(), 0) NO_INSERT, "
                            "nvl(korva.pkg_korva__get_no_update(), 0) NO_UPDATE, "
                            "nvl(korva.pkg_korva__get_no_delete(), 0) NO_DELETE from DUAL"));
    q.open();
    UserRights r;
    r.NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    r.NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    r.NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return r;
}

} // namespace korva

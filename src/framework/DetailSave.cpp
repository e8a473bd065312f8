/*
 * Runs the post or delete of an edit screen's row together with the caller's onCommit work in one
 * transaction. Both cycles leave the cached changes in place until the commit has succeeded, and
 * differ in how they restore the table after a failure.
 */
#include "framework/DetailSave.h"

#include "db/DbError.h"
#include "db/Query.h"

namespace korva {

namespace {

db::Session& sessionOf(db::Query& table)
{
    db::Session* s = table.session() ? table.session() : db::Session::defaultSession();
    if (!s)
        throw db::DbError(QStringLiteral("%1: No database session").arg(table.name()));
    return *s;
}

} // namespace

void DetailSave::save(db::Query& table, const std::function<void(bool)>& onCommit,
                      const std::function<void()>& reedit)
{
    db::Session& s = sessionOf(table);
    if (!s.inTransaction())
        s.startTransaction();
    try {
        table.post();
        table.applyUpdates();
        if (onCommit)
            onCommit(false);
        // Checked again because onCommit may have ended the transaction itself.
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // Runs after the rollback, so it works outside the failed transaction. Unlike onCommit it
        // is not tested for being empty, so callers must supply it.
        reedit();
        throw;
    }
    table.commitUpdates();
}

void DetailSave::remove(db::Query& table, const std::function<void(bool)>& onCommit)
{
    db::Session& s = sessionOf(table);
    if (!s.inTransaction())
        s.startTransaction();
    try {
        table.remove();
        table.applyUpdates();
        if (onCommit)
            onCommit(true);
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // The row reappears, since its deletion existed only in the cache.
        table.cancelUpdates();
        throw;
    }
    table.commitUpdates();
}

bool DetailSave::editing(const db::Query* table)
{
    if (!table)
        return false;
    const db::DatasetState st = table->state();
    return st == db::DatasetState::Edit || st == db::DatasetState::Insert;
}

} // namespace korva

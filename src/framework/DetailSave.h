#pragma once

#include <functional>

namespace korva {

namespace db {
class Query;
}

// What a close handler leaves to happen: close, or keep the screen open.
enum class TCloseAction { caNone, caHide, caFree };

// The save and delete cycles of the edit screens. A transaction is started
// only when none is open; whatever is open at the end is committed (the
// caller's own included) or rolled back, with no savepoint, as the screens
// that drive these bases expect.
class DetailSave {
public:
    // Post, apply, onCommit(false), commit, clear the cache. On failure: roll
    // back, run reedit (the row back in edit, every change still cached) and
    // rethrow.
    static void save(db::Query& table, const std::function<void(bool)>& onCommit,
                     const std::function<void()>& reedit);
    // Delete, apply, onCommit(true), commit, clear the cache. On failure: roll
    // back, drop the pending updates and rethrow.
    static void remove(db::Query& table, const std::function<void(bool)>& onCommit);
    // The row is still being edited or inserted.
    static bool editing(const db::Query* table);
};

} // namespace korva

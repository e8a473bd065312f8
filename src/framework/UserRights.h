#pragma once

namespace korva {

namespace db {
class Session;
}

// The user's rights as the database package holds them for the session
// (true = forbidden); the module only reads them.
struct UserRights {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Runs the rights query on session (nullptr: the module's session); a
    // failure propagates.
    static UserRights read(db::Session* session = nullptr);
};

} // namespace korva

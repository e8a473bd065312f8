#pragma once

namespace korva::host {

class PgConnection;

// What the host leaves on its connection before it attaches the module: the
// session hand-over rows (language, company; never a password) and the
// session's company, which the module never sets on a borrowed connection.
class HandOver {
public:
    static void write(const PgConnection& connection, int language, int company);
};

} // namespace korva::host

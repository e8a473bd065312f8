#pragma once

namespace korva {

// The hourglass cursor while it lives; the default cursor returns also when
// an error escapes.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace korva

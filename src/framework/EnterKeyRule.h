#pragma once

#include <QChar>

class QWidget;

namespace korva {

// The Enter-key rule every base form applies in its key handler: Enter moves
// the focus like Tab. The bases differ only in the options.
class EnterKeyRule {
public:
    struct Options {
        // A multi-line edit keeps the Enter key (a new line).
        bool memoKeepsEnter = false;
        // In a DB grid Enter selects the next column (wrapping to the first)
        // and the grid also gets the key.
        bool gridMovesColumn = true;
        // Nothing moves while no control has the focus, and an error raised
        // while moving is swallowed.
        bool quietWithoutFocus = false;
    };

    // Applies the rule to the character key pressed in form.
    static void apply(QWidget* form, QChar& key, const Options& options);
    // Gives the focus to the control after from in tab order (from nullptr:
    // the first control of the form); false when there is none.
    static bool focusNext(QWidget* form, QWidget* from);
};

} // namespace korva

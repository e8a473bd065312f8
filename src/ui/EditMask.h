#pragma once

#include <QString>

namespace korva::ui {

// An edit mask as the system's screens write it ("mask;save;blank"): 0, L,
// A, C required and 9, l, a, c optional digit, letter, letter or digit, any
// character; # digit or sign; > < case; \ the next character literal; any
// other character a literal. The second field 0 stores the text without the
// literals (default 1, with them); the third is the blank character.
struct EditMask {
    QString inputMask;        // the line editor's equivalent, with its blank
    bool saveLiterals = true;
    QString literals;         // the mask's literal characters, in order

    static EditMask parse(const QString& mask);
    // The text to store from an editor's text: empty when only literals and
    // blanks were left, the literals dropped when the mask does not save them.
    QString stored(const QString& editorText) const;
};

} // namespace korva::ui

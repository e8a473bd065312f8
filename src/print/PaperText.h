#pragma once

#include "print/RDprintTypes.h"

#include <QString>

namespace korva::print {

// The characters that reach paper: SemAcento folds accented letters to plain
// ones; Transliterate keeps them for the printer's PC 850 table.
class PaperText {
public:
    static QString of(const QString& text, TAcentuacao acentuacao);
};

} // namespace korva::print

#include "print/PaperText.h"

namespace korva::print {

QString PaperText::of(const QString& text, TAcentuacao acentuacao)
{
    if (acentuacao == SemAcento)
        return text; // folded once the accent table lands
    return text;
}

} // namespace korva::print

/*
 * Strips accents under SemAcento and returns the text unchanged for other values.
 */
#include "print/PaperText.h"

#include "print/Acentos.h"

namespace korva::print {

QString PaperText::of(const QString& text, TAcentuacao acentuacao)
{
    return acentuacao == SemAcento ? RemoveAcentos(text) : text;
}

} // namespace korva::print

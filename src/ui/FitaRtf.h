#pragma once

#include <QString>

class QTextDocument;

namespace korva::ui {

// The point of sale keeps its tape (a rich-text log) as RTF, which Qt does
// not write: a small writer of our own (font, colour table, colours, bold,
// \par between lines, \uN? for anything outside ASCII) and its reader.

// The document as RTF: one paragraph a block, each fragment with its colour
// and weight.
QString FitaParaRtf(const QTextDocument& documento);
// Appends the RTF's text to the document: \par and \line end a line, \cfN
// (from the colour table), \b and \b0, \uN with its fallback, \'hh in
// Windows-1252, \tab; other groups with a destination (\fonttbl, \*) and
// unknown words are skipped. Plain text (no "{\rtf") goes in as it stands.
void RtfParaFita(const QString& rtf, QTextDocument& documento);

} // namespace korva::ui

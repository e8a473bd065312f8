#pragma once

#include <QDateTime>
#include <QString>

namespace korva {

// The format routines the layouts call, in the module's fixed settings
// ("," decimals, "." thousands). Masks go to the foundation's formatter, so
// what a screen shows and what a form prints agree.

// "0" a digit always printed, "#" one printed when significant, "," groups
// thousands, "." the decimal point, sections "pos;neg;zero"; other
// characters print as they stand; halves round away from zero.
QString FormatFloat(const QString& mask, double value);
// Shortest text of a number, no thousands ("1234,5").
QString FloatToStr(double value);
// The last-six rule of form numbers: the text itself up to 6 characters,
// else its last 6.
QString UltimosSeis(const QString& text);
// Grouped number with the given decimals ("1.234,56"; 0 decimals rounds).
QString FormatNumber(double value, int decimals);
// Currency with 2 decimals: "R$ 1.234,56", "-R$ 1.234,56".
QString FormatCurrency(double value);
// The long time format "hh:nn:ss".
QString TimeToStr(const QTime& time);
// Delphi masks: "DD", "YYYY", "YY", "HH:MM:SS" (an "MM" right after the hour
// is the minute), "dd/mm/yyyy hh:nn:ss".
QString FormatDateTime(const QString& mask, const QDateTime& value);
// A date field as the layouts print it: "dd/mm/yyyy", with the time when
// the value is not at midnight.
QString DateTimeToStr(const QDateTime& value);

} // namespace korva

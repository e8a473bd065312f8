#pragma once

#include <QString>

namespace korva::net {

// The text of the first scalar member named value (trimmed name, any case)
// in a JSON object text, searched depth first in document order: an object
// member is searched in turn, an array through its first element only (an
// empty array, or a first element that is not an object, ends the search with
// ""). A match ends the search of its own object; an empty one lets the
// search go on. The text is read as 7-bit ASCII (anything else is "?"), the
// value returned untrimmed: a string without quotes, a number or literal as
// written. Anything unreadable gives "".
QString getCamposJsonString(const QString& json, const QString& value);

} // namespace korva::net

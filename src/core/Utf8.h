#pragma once

#include <QString>

namespace korva {

// A literal of our sources (UTF-8) as text. One definition for every unit:
// the module compiles its units in batches, where a copy of it in each unit
// would be defined twice.
inline QString S(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace korva

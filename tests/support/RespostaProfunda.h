#pragma once

#include <QByteArray>

namespace korva::test {

// A JSON object whose member nests 100,000 arrays (about 200 KB): a reply
// well inside the size limit that overflows any recursive walk of it.
inline QByteArray respostaProfunda(const QByteArray& membro, int niveis = 100000)
{
    return "{\"" + membro + "\":" + QByteArray(niveis, '[') + QByteArray(niveis, ']') + "}";
}

} // namespace korva::test

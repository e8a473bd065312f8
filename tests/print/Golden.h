#pragma once

#include "support/Golden.h"

namespace korva::test {

// Compares with a reviewed golden file of tests/print/golden.
inline void expectGolden(const QString& name, const QByteArray& actual)
{
    expectGoldenIn(goldenDir(QStringLiteral("print")), name, actual);
}

inline void expectGolden(const QString& name, const QString& actual) { expectGolden(name, actual.toUtf8()); }

} // namespace korva::test

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace korva::test {

// Compares with a reviewed golden file beside the tests. A mismatch leaves
// the actual output in the temporary folder for review; goldens are never
// rewritten by the tests.
inline void expectGolden(const QString& name, const QByteArray& actual)
{
    const QString dir = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden/");
    QFile golden(dir + name);
    QByteArray expected;
    if (golden.open(QIODevice::ReadOnly))
        expected = golden.readAll();
    if (expected != actual) {
        const QString out = QDir::tempPath() + u'/' + name + QStringLiteral(".actual");
        QFile f(out);
        if (f.open(QIODevice::WriteOnly))
            f.write(actual);
        ADD_FAILURE() << "output differs from golden " << name.toStdString() << "; actual output in "
                      << out.toStdString();
    }
}

inline void expectGolden(const QString& name, const QString& actual) { expectGolden(name, actual.toUtf8()); }

} // namespace korva::test

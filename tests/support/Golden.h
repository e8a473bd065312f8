#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace korva::test {

// Compares with a reviewed golden file in dir. A mismatch leaves the actual
// output in the temporary folder for review; goldens are never rewritten by
// the tests.
inline void expectGoldenIn(const QString& dir, const QString& name, const QByteArray& actual)
{
    QFile golden(dir + u'/' + name);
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

// The source tree, handed to every test program by ctest (KORVA_SOURCE_DIR):
// paths the compiler saw would tie the objects to one clone.
inline QString sourceDir()
{
    const QByteArray dir = qgetenv("KORVA_SOURCE_DIR");
    if (dir.isEmpty())
        ADD_FAILURE() << "KORVA_SOURCE_DIR is not set (tests run through ctest)";
    return QString::fromLocal8Bit(dir);
}

// The golden folder of a test folder (tests/<folder>/golden).
inline QString goldenDir(const QString& folder)
{
    return sourceDir() + QStringLiteral("/tests/") + folder + QStringLiteral("/golden");
}

} // namespace korva::test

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

// The golden folder beside the calling test's source file.
#define KORVA_GOLDEN_DIR (QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden"))

} // namespace korva::test

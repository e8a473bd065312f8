/*
 * Runs a program to its end, feeding it the input and blocking the caller meanwhile.
 */
#include "print/ProcessRunner.h"

#include <QProcess>

namespace korva::print {

CommandRunner::Result ProcessRunner::run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    Result result;
    if (!process.waitForStarted()) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    process.write(input);
    // Marks the end of the input; a program reading until then would otherwise never finish, and
    // the wait below has no time limit.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // A crash becomes -1, so it cannot pass for success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errorText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

} // namespace korva::print

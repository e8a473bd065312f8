#pragma once

#include "print/CommandRunner.h"

#include <QList>

namespace korva::test {

// Records the commands the router would run; answers success.
class FakeRunner : public print::CommandRunner {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QByteArray input;
    };
    Result run(const QString& program, const QStringList& arguments, const QByteArray& input) override
    {
        calls.append({program, arguments, input});
        return {true, exitCode, {}};
    }
    QList<Call> calls;
    int exitCode = 0;
};

} // namespace korva::test

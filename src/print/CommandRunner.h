#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korva::print {

// Runs a program with an argument vector (never a shell), feeding it bytes
// on its standard input. Tests put a fake in its place.
class CommandRunner {
public:
    struct Result {
        bool started = false;
        int exitCode = -1;
        QString errorText;
    };
    virtual ~CommandRunner() = default;
    virtual Result run(const QString& program, const QStringList& arguments, const QByteArray& input) = 0;
};

} // namespace korva::print

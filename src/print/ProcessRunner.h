#pragma once

#include "print/CommandRunner.h"

namespace korva::print {

// The real runner, on QProcess.
class ProcessRunner : public CommandRunner {
public:
    Result run(const QString& program, const QStringList& arguments, const QByteArray& input) override;
};

} // namespace korva::print

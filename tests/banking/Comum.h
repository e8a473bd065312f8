#pragma once

// Helpers several banking tests share (they compile in one unit).
#include "banking/engine/TgbClasseBanco.h"
#include "core/Shell.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korva::test {

// The message a call fails with, or "(no failure)".
inline QString falhaDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no failure)");
}

inline QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// A fake bank class whose row lacks the file operations.
inline std::unique_ptr<TgbClasseBanco> semArquivos(const QString&)
{
    static const TgbLinhaBanco linha{u"341", u"Banco Itaú S.A.", nullptr, nullptr, std::nullopt};
    return std::make_unique<TgbClasseBanco>(linha);
}

// The shell while alive: records what it was asked to open or print.
class ShellGravador : public Shell {
public:
    ShellGravador() { Shell::setInstance(this); }
    ~ShellGravador() override { Shell::setInstance(nullptr); }
    ShellGravador(const ShellGravador&) = delete;
    ShellGravador& operator=(const ShellGravador&) = delete;
    bool open(const QString& file) override
    {
        chamadas << QStringLiteral("open ") + file;
        return true;
    }
    bool print(const QString& file) override
    {
        chamadas << QStringLiteral("print ") + file;
        return true;
    }
    QStringList chamadas;
};

} // namespace korva::test

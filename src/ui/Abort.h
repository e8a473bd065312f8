#pragma once

#include <QString>

#include <exception>
#include <string>
#include <functional>

namespace korva::ui {

// The silent abort: a refusal that stops an action without a message.
class SilentAbort : public std::exception {
public:
    // Shown where a screen writes the failure of a step (its log, a message).
    const char* what() const noexcept override { return "Operação interrompida."; }
};

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw SilentAbort(); }

// A stop that tells the user why in an information box (not an error): the
// action ends there, as after the silent abort.
class Notice : public std::exception {
public:
    explicit Notice(QString text) : m_text(std::move(text)), m_what(m_text.toStdString()) {}
    const char* what() const noexcept override { return m_what.c_str(); }
    const QString& text() const { return m_text; }

private:
    QString m_text;
    std::string m_what;
};

// The application's exception handler: runs every handler of a screen, so
// that no exception crosses Qt's event loop. A silent abort ends quietly; any
// other exception reaches the installed handler (default: standard error).
using ExceptionHandler = std::function<void(std::exception_ptr)>;
void setExceptionHandler(ExceptionHandler h);
ExceptionHandler exceptionHandler();
// Runs work and hands any exception to the handler; true when it ran through.
bool guard(const std::function<void()>& work);
// Hands an exception to the handler: a silent abort ends quietly, a notice
// shows its information box; an exception escaping the handler itself is shown as plain text through the
// dialogs service, never fed back into the handler.
void handleException(std::exception_ptr e);
// The text of an exception: a database error's message, what() of others.
QString exceptionText(std::exception_ptr e);
bool isSilentAbort(std::exception_ptr e);

} // namespace korva::ui

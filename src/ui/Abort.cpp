/*
 * Runs the work of screen handlers and sorts what it throws: silent aborts vanish, notices open an
 * information box, and the rest goes to one handler kept for the whole process. guard catches and
 * passes on to handleException, which takes from exceptionText the words it prints or shows
 * itself. An exception_ptr can't be looked into directly, so the functions rethrow it and let the
 * catch clauses tell its type.
 */
#include "ui/Abort.h"

#include "db/DbError.h"
#include "ui/Dialogs.h"

#include <cstdio>

namespace korva::ui {

namespace {

void printToStandardError(std::exception_ptr e)
{
    std::fprintf(stderr, "%s\n", exceptionText(e).toLocal8Bit().constData());
}

ExceptionHandler& installedHandler()
{
    // Built on first use, so a handler can be set even during static initialization; empty until
    // one is set.
    static ExceptionHandler handler;
    return handler;
}

} // namespace

void setExceptionHandler(ExceptionHandler h)
{
    installedHandler() = std::move(h);
}

ExceptionHandler exceptionHandler()
{
    return installedHandler();
}

bool guard(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const SilentAbort&) {
        return false;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

void handleException(std::exception_ptr e)
{
    if (!e || isSilentAbort(e))
        return;
    try {
        std::rethrow_exception(e);
    } catch (const Notice& notice) {
        try {
            Dialogs::instance().information(notice.text());
        } catch (...) {
            printToStandardError(std::current_exception());
        }
        return;
    } catch (...) {
    }
    // A copy: the handler may install another one while it runs.
    ExceptionHandler handler = installedHandler();
    try {
        if (handler)
            handler(e);
        else
            printToStandardError(e);
    } catch (const SilentAbort&) {
    } catch (...) {
        // The handler itself failed: its new exception is shown, not e, with standard error as the
        // last resort.
        std::exception_ptr escaped = std::current_exception();
        try {
            Dialogs::instance().message(exceptionText(escaped), MsgType::Error, Ok);
        } catch (...) {
            printToStandardError(escaped);
        }
    }
}

QString exceptionText(std::exception_ptr e)
{
    if (!e)
        return {};
    try {
        std::rethrow_exception(e);
    } catch (const db::DbError& err) {
        return err.message();
    } catch (const Notice& notice) {
        // Notice derives from std::exception, so its clause must stand before that one.
        return notice.text();
    } catch (const std::exception& err) {
        return QString::fromUtf8(err.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

bool isSilentAbort(std::exception_ptr e)
{
    if (!e)
        return false;
    try {
        std::rethrow_exception(e);
    } catch (const SilentAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace korva::ui

/*
 * Keeps one process-wide choice of printer, either a queue or a file, and answers from it where
 * pages go. Each setter replaces the whole choice, so the written mark and its writer last only
 * until the next choice. markFileWritten records a print to the chosen file and tells the
 * listener; fileWritten and fileWrittenBy read that record.
 */
#include "print/CurrentPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace korva::print {

namespace {
struct Choice {
    QString queue;
    QString file;
    bool written = false;
    quint64 writer = 0;
};
Choice& chosen()
{
    static Choice c;
    return c;
}
std::function<void(const QString&)>& listener()
{
    static std::function<void(const QString&)> l;
    return l;
}
} // namespace

QString CurrentPrinter::name()
{
    if (!chosen().file.isEmpty())
        return {};
    // The default queue is asked for at each call, not stored with the choice.
    return chosen().queue.isEmpty() ? QPrinterInfo::defaultPrinterName() : chosen().queue;
}

QString CurrentPrinter::outputFile() { return chosen().file; }

void CurrentPrinter::set(const QString& queue) { chosen() = Choice{queue, {}}; }

// Choosing the same path again also clears the written mark.
void CurrentPrinter::setOutputFile(const QString& path) { chosen() = Choice{{}, path}; }

void CurrentPrinter::reset() { chosen() = Choice{}; }

void CurrentPrinter::markFileWritten(quint64 writer)
{
    if (chosen().file.isEmpty())
        return;
    // The mark is set before the listener runs, so a listener that calls fileWritten() gets true.
    chosen().written = true;
    chosen().writer = writer;
    wroteFile(chosen().file);
}

void CurrentPrinter::setFileListener(std::function<void(const QString&)> l) { listener() = std::move(l); }

void CurrentPrinter::wroteFile(const QString& path)
{
    if (listener())
        listener()(path);
}

bool CurrentPrinter::fileWritten() { return !chosen().file.isEmpty() && chosen().written; }

bool CurrentPrinter::fileWrittenBy(quint64 writer)
{
    // Writer 0 stands for no text printer, so it never matches.
    return fileWritten() && writer && chosen().writer == writer;
}

bool CurrentPrinter::none() { return outputFile().isEmpty() && name().isEmpty(); }

void CurrentPrinter::applyTo(QPrinter& printer)
{
    if (!outputFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile());
    } else if (!name().isEmpty()) {
        // With neither file nor queue, printer is left as it came.
        printer.setPrinterName(name());
    }
}

QString CurrentPrinter::describe(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    if (!printer.printerName().isEmpty())
        return printer.printerName();
    return QStringLiteral("(nenhuma impressora instalada)");
}

} // namespace korva::print

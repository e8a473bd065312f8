#pragma once

#include <QString>

#include <functional>

class QPrinter;

namespace korva::print {

// The module's current printer: the last printer choice made in any print
// dialog or Setup, as the platform's one printer object was; until then the
// system's default queue. A choice may be a queue or a file (Qt prints to
// files as PDF only), and a file choice is kept as such.
class CurrentPrinter {
public:
    // The queue chosen (the default queue when none was chosen); empty when
    // the choice is a file or the system has no queue.
    static QString name();
    // The PDF file the pages go to when the choice was printing to a file.
    static QString outputFile();
    // A queue: pages go to it from now on.
    static void set(const QString& queue);
    // A file: drawn pages go to this PDF from now on.
    static void setOutputFile(const QString& path);
    // Back to the default queue.
    static void reset();
    // A print wrote the chosen file: one that did not go through a print
    // dialog must ask before it writes over that document.
    // writer: the text printer whose job it was (none for other prints).
    static void markFileWritten(quint64 writer = 0);
    static bool fileWritten();
    // The file was written, and last by that text printer.
    static bool fileWrittenBy(quint64 writer);
    // Nothing to print on: no queue chosen or installed, and no file.
    static bool none();
    // Without a printer, or over a file another document went to, the user
    // says where the next document goes (the print dialog) before it prints:
    // one rule for the page printer and the text printer.
    static bool mustAsk() { return none() || fileWritten(); }
    // Asks when it must; false when the user cancelled the print dialog.
    static bool askIfNeeded(const QString& title, int& copies);
    // Told the path of every print written to a file (the chosen PDF or a
    // port's file), so a screen can say where it went; one listener at a
    // time, none when given an empty function.
    static void setFileListener(std::function<void(const QString&)> listener);
    static void wroteFile(const QString& path);
    // Points printer at the current choice.
    static void applyTo(QPrinter& printer);
    // What a message names for printer: its file, its queue, or that the
    // system has no queue.
    static QString describe(const QPrinter& printer);
};

} // namespace korva::print

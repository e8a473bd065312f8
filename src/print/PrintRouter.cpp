/*
 * Resolves where a job goes and delivers it as ESC/P bytes piped to `lp`, as bytes written to a
 * file or device, or as pages drawn through QPrinter. check() tests a destination without sending;
 * send() and sendRaw() do not call it and resolve the port again themselves. Failures detected
 * here throw PrintError, while a declined print question goes to ui::Abort(). CurrentPrinter is
 * shared state: it supplies the queue or output file of spooler jobs and is told which files were
 * written, which later decides whether send() must ask.
 */
#include "print/PrintRouter.h"

#include "print/CommandRunner.h"
#include "print/CurrentPrinter.h"
#include "print/EscpEncoder.h"
#include "print/PagePainter.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"
#include "ui/Abort.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace korva::print {

PrintRouter::PrintRouter(PrinterSettings settings, CommandRunner& runner)
    : m_settings(std::move(settings)), m_runner(runner)
{
}

PrinterSettings::Sink PrintRouter::sinkOf(const QString& porta) const
{
    const std::optional<PrinterSettings::Sink> sink = m_settings.port(porta);
    if (!sink)
        throw PrintError(QStringLiteral("Porta de impressão não configurada: ") + porta);
    return *sink;
}

void PrintRouter::check(const Destination& destination)
{
    if (destination.spooler) {
        // An output file goes before the queue, in the same order as toSpooler(), so that what is
        // checked is what will be used.
        if (!CurrentPrinter::outputFile().isEmpty())
            checkWritable(CurrentPrinter::outputFile(), false);
        else
            checkQueue(CurrentPrinter::name());
        return;
    }
    const PrinterSettings::Sink sink = sinkOf(destination.porta);
    switch (sink.kind) {
    case PrinterSettings::Kind::Queue:
        checkQueue(sink.target);
        break;
    case PrinterSettings::Kind::Device:
        // A device must already exist, whereas a file or PDF may still be created in its folder.
        checkWritable(sink.target, true);
        break;
    case PrinterSettings::Kind::File:
    case PrinterSettings::Kind::Pdf:
        checkWritable(sink.target, false);
        break;
    }
}

void PrintRouter::checkQueue(const QString& queue)
{
    if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue))
        throw PrintError(QStringLiteral("Impressora não encontrada no sistema de impressão: ") +
                         (queue.isEmpty() ? QStringLiteral("(nenhuma impressora instalada)") : queue));
}

void PrintRouter::checkWritable(const QString& path, bool device)
{
    // Throws, so nothing after a call to it runs and the tests below need no else.
    const auto refuse = [&path](const QString& why) {
        throw PrintError(QStringLiteral("Não foi possível gravar em %1: %2").arg(path, why));
    };
    const QFileInfo file(path);
    // An existing path is judged by itself; its folder matters only when the file has yet to be
    // created.
    if (file.exists()) {
        if (file.isDir())
            refuse(QStringLiteral("é uma pasta"));
        if (!file.isWritable())
            refuse(QStringLiteral("sem permissão de gravação"));
        return;
    }
    // Without this, a mistyped device path could pass and the job would end up in an ordinary new
    // file.
    if (device)
        refuse(QStringLiteral("o dispositivo não existe"));
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        refuse(QStringLiteral("a pasta %1 não existe").arg(folder.filePath()));
    if (!folder.isWritable())
        refuse(QStringLiteral("sem permissão de gravação na pasta %1").arg(folder.filePath()));
}

void PrintRouter::send(const PrintJob& job, const Destination& destination)
{
    if (destination.spooler) {
        // The page printer's rule: never over another document's file unasked.
        // A set-up confirmed for this job asked only for a queue: the text
        // printer's set-up shows no file, so one left on the file another
        // document went to still asks (this printer's own earlier jobs of
        // the run do not count).
        int copias = job.copias;
        // With no output file set, exists() is false for the empty path, so a job bound for a
        // queue never counts as overwriting. A file deleted since is no reason to ask either.
        const bool sobreOutro = CurrentPrinter::fileWritten() && !CurrentPrinter::fileWrittenBy(job.origem) &&
                                QFileInfo::exists(CurrentPrinter::outputFile());
        const bool confirmado = job.destinoConfirmado && !sobreOutro;
        // The question may change copias, which is why it is a local and is compared with the
        // job's count afterwards.
        if (!confirmado && !CurrentPrinter::askIfNeeded(QStringLiteral("Imprimir"), copias))
            ui::Abort();
        if (copias == job.copias) {
            toSpooler(job);
        } else {
            // The job is const, so a changed count travels in a copy; the pages are the same.
            PrintJob copia = job;
            copia.copias = copias;
            toSpooler(copia);
        }
        return;
    }
    const PrinterSettings::Sink sink = sinkOf(destination.porta);
    switch (sink.kind) {
    case PrinterSettings::Kind::Queue:
        // A queue not set to take ESC/P gets drawn pages, the same choice toSpooler() makes for
        // the current printer.
        if (m_settings.takesEscp(sink.target))
            toQueue(sink.target, EscpEncoder::encode(job), job.copias);
        else
            drawn(job, sink.target, {});
        break;
    case PrinterSettings::Kind::Device:
    case PrinterSettings::Kind::File:
        toFile(sink.target, EscpEncoder::encode(job), job.copias, sink.kind == PrinterSettings::Kind::Device);
        break;
    case PrinterSettings::Kind::Pdf:
        drawn(job, {}, sink.target);
        break;
    }
}

void PrintRouter::toSpooler(const PrintJob& job)
{
    if (!CurrentPrinter::outputFile().isEmpty()) {
        drawn(job, {}, CurrentPrinter::outputFile());
        // Marked after drawing and with the job's origin, so that send() can tell later jobs of
        // this text printer from those of another document.
        CurrentPrinter::markFileWritten(job.origem);
        return;
    }
    const QString queue = CurrentPrinter::name();
    if (m_settings.takesEscp(queue))
        toQueue(queue, EscpEncoder::encode(job), job.copias);
    else
        drawn(job, queue, {});
}

void PrintRouter::sendRaw(const QByteArray& bytes, const QString& porta)
{
    const PrinterSettings::Sink sink = sinkOf(porta);
    // Ready-made bytes cannot be drawn, so a PDF port or a queue that takes drawn pages is
    // refused.
    const bool raw = sink.kind == PrinterSettings::Kind::Device || sink.kind == PrinterSettings::Kind::File ||
                     (sink.kind == PrinterSettings::Kind::Queue && m_settings.takesEscp(sink.target));
    if (!raw)
        throw PrintError(QStringLiteral("Porta de impressão não aceita impressão direta: ") + porta);
    if (sink.kind == PrinterSettings::Kind::Queue)
        toQueue(sink.target, bytes, 1);
    else
        toFile(sink.target, bytes, 1, sink.kind == PrinterSettings::Kind::Device);
}

void PrintRouter::toQueue(const QString& queue, const QByteArray& bytes, int copies)
{
    QStringList args;
    if (!queue.isEmpty())
        args << QStringLiteral("-d") << queue;
    // "raw" has the queue pass the bytes on unconverted. The bytes are sent once and `lp` makes
    // the copies.
    args << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-n") << QString::number(copies);
    const CommandRunner::Result r = m_runner.run(QStringLiteral("lp"), args, bytes);
    // A program that never started and one that failed are reported alike, with the runner's error
    // text.
    if (!r.started || r.exitCode != 0)
        throw PrintError(QStringLiteral("Erro ao enviar para a impressora %1: %2")
                             .arg(queue.isEmpty() ? QStringLiteral("(impressora padrão)") : queue, r.errorText));
}

void PrintRouter::toFile(const QString& path, const QByteArray& bytes, int copies, bool device)
{
    QFile file(path);
    const QIODevice::OpenMode mode = device ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode))
        throw PrintError(QStringLiteral("Não foi possível gravar em %1: %2").arg(path, file.errorString()));
    // There is no spooler here to multiply the job, so 3 copies write the same bytes three times
    // in a row. A short write stops the rest.
    for (int i = 0; i < copies; ++i)
        if (file.write(bytes) != bytes.size())
            throw PrintError(QStringLiteral("Não foi possível gravar em %1: %2").arg(path, file.errorString()));
    if (!device) {
        // Closed first, so the buffered bytes have left the program before the file is reported as
        // written. Devices are not reported, having no earlier document to protect.
        file.close();
        CurrentPrinter::wroteFile(path);
    }
}

void PrintRouter::drawn(const PrintJob& job, const QString& queue, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        // An empty name leaves QPrinter on the system's default printer. The copy count is set for
        // queues only, not for a PDF.
        if (!queue.isEmpty())
            printer.setPrinterName(queue);
        printer.setCopyCount(job.copias);
    }
    printer.setDocName(job.titulo);
    PagePainter::print(job, printer);
}

} // namespace korva::print

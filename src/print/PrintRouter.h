#pragma once

#include "print/JobSink.h"
#include "print/PrinterSettings.h"

namespace korva::print {

class CommandRunner;

// The one place that decides where a job goes: with the spooler, the
// module's current printer; without it, the sink the installation's setting
// gives for the port name. Queues take ESC/P bytes through `lp -o raw` or
// drawn pages through QPrinter, as the setting says.
class PrintRouter : public JobSink {
public:
    PrintRouter(PrinterSettings settings, CommandRunner& runner);

    void check(const Destination& destination) override;
    void send(const PrintJob& job, const Destination& destination) override;
    void sendRaw(const QByteArray& bytes, const QString& porta) override;

private:
    PrinterSettings::Sink sinkOf(const QString& porta) const;
    static void checkQueue(const QString& queue);
    static void checkWritable(const QString& path, bool device);
    void toSpooler(const PrintJob& job);
    void toQueue(const QString& queue, const QByteArray& bytes, int copies);
    void toFile(const QString& path, const QByteArray& bytes, int copies, bool device);
    void drawn(const PrintJob& job, const QString& queue, const QString& pdf);

    PrinterSettings m_settings;
    CommandRunner& m_runner;
};

} // namespace korva::print

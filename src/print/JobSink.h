#pragma once

#include <QByteArray>
#include <QString>

namespace korva::print {

class PrintJob;

// Where a job asks to go: the module's current printer (the spooler) or the
// sink configured for a port name.
struct Destination {
    bool spooler = true;
    QString porta;
    bool operator==(const Destination&) const = default;
};

// What takes finished jobs. The program's is the router of the installation's
// printers; tests install a recording one.
class JobSink {
public:
    virtual ~JobSink() = default;
    // Whether a job could reach destination now, asked before anything is
    // written for it (the queue known to the spooler, the port configured,
    // the device, file or PDF path writable); raises PrintError naming the
    // destination when it could not.
    virtual void check(const Destination& destination) = 0;
    virtual void send(const PrintJob& job, const Destination& destination) = 0;
    // Bytes a layout wrote itself, for a port's sink.
    virtual void sendRaw(const QByteArray& bytes, const QString& porta) = 0;

    static JobSink& instance();
    // Installs s (not owned); nullptr restores the router.
    static void setInstance(JobSink* s);

    // Several documents of one run (a job per invoice) that go to the
    // spooler as one: while a batch is open the router keeps them, and the
    // outermost batch sends them when it ends, so a file chosen holds every
    // one, not the last. An installed sink still gets each job as it comes.
    class Lote {
    public:
        Lote();
        ~Lote();
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;
        // Sends what was kept; a batch left without it sends nothing.
        void conclui();

    private:
        bool m_concluido = false;
    };
};

} // namespace korva::print

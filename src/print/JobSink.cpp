#include "print/JobSink.h"

#include "print/PrintRouter.h"
#include "print/ProcessRunner.h"

namespace korva::print {

namespace {

JobSink*& installed()
{
    static JobSink* sink = nullptr;
    return sink;
}

// The installation's router; its settings are read on each job, so a
// changed file takes effect without a restart.
class DefaultRouter : public JobSink {
public:
    void check(const Destination& destination) override
    {
        PrintRouter(PrinterSettings(), m_runner).check(destination);
    }
    void send(const PrintJob& job, const Destination& destination) override
    {
        PrintRouter(PrinterSettings(), m_runner).send(job, destination);
    }
    void sendRaw(const QByteArray& bytes, const QString& porta) override
    {
        PrintRouter(PrinterSettings(), m_runner).sendRaw(bytes, porta);
    }

private:
    ProcessRunner m_runner;
};

} // namespace

JobSink& JobSink::instance()
{
    static DefaultRouter router;
    return installed() ? *installed() : router;
}

void JobSink::setInstance(JobSink* s) { installed() = s; }

} // namespace korva::print

#include "print/JobSink.h"

#include "print/PrintRouter.h"
#include "print/PrintJob.h"
#include "print/ProcessRunner.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace korva::print {

namespace {

JobSink*& installed()
{
    static JobSink* sink = nullptr;
    return sink;
}

// The spooler's jobs of the open batches, one per run of equal destinations.
struct Guardados {
    int abertos = 0;
    QList<std::pair<PrintJob, Destination>> trabalhos;
};
Guardados& guardados()
{
    static Guardados g;
    return g;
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
        Guardados& g = guardados();
        if (g.abertos == 0 || !destination.spooler) {
            PrintRouter(PrinterSettings(), m_runner).send(job, destination);
            return;
        }
        if (!g.trabalhos.isEmpty() && g.trabalhos.last().second == destination) {
            PrintJob& junto = g.trabalhos.last().first;
            junto.pages += job.pages;
            junto.copias = std::max(junto.copias, job.copias);
            return;
        }
        g.trabalhos.append({job, destination});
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

JobSink::Lote::Lote() { ++guardados().abertos; }

JobSink::Lote::~Lote()
{
    if (m_concluido)
        return;
    // Left by an error or a cancel: what was kept is dropped, not sent half.
    Guardados& g = guardados();
    if (--g.abertos == 0)
        g.trabalhos.clear();
}

void JobSink::Lote::conclui()
{
    if (m_concluido)
        return;
    m_concluido = true;
    Guardados& g = guardados();
    if (--g.abertos > 0)
        return;
    const auto trabalhos = std::exchange(g.trabalhos, {});
    for (const auto& [trabalho, destino] : trabalhos)
        instance().send(trabalho, destino);
}

} // namespace korva::print

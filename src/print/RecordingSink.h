#pragma once

#include "print/JobSink.h"
#include "print/PrintJob.h"

#include <QList>

namespace korva::print {

// The recording back end: keeps every job sent, for tests to read.
class RecordingSink : public JobSink {
public:
    struct Sent {
        PrintJob job;
        Destination destination;
    };
    struct SentRaw {
        QByteArray bytes;
        QString porta;
    };

    void send(const PrintJob& job, const Destination& destination) override { jobs.append({job, destination}); }
    void sendRaw(const QByteArray& bytes, const QString& porta) override { raw.append({bytes, porta}); }

    // The transcript of every job sent, in order.
    QString transcript() const;

    QList<Sent> jobs;
    QList<SentRaw> raw;
};

} // namespace korva::print

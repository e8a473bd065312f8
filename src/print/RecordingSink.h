#pragma once

#include "print/JobSink.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"

#include <QList>
#include <optional>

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

    // Refuses every destination with refusal's text when it is set.
    void check(const Destination& destination) override
    {
        checked.append(destination);
        if (refusal)
            throw PrintError(*refusal);
    }
    void send(const PrintJob& job, const Destination& destination) override { jobs.append({job, destination}); }
    void sendRaw(const QByteArray& bytes, const QString& porta) override { raw.append({bytes, porta}); }

    // The transcript of every job sent, in order.
    QString transcript() const;

    QList<Sent> jobs;
    QList<SentRaw> raw;
    QList<Destination> checked;
    std::optional<QString> refusal;
};

} // namespace korva::print

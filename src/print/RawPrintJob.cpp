/*
 * Gathers encoded text in memory and passes the bytes on in one call.
 */
#include "print/RawPrintJob.h"

#include "db/Format.h"
#include "print/JobSink.h"

namespace korva::print {

RawPrintJob::RawPrintJob(const QString& porta) : m_porta(porta) {}

void RawPrintJob::write(const QString& text) { m_bytes += db::toWindows1252(text); }

void RawPrintJob::writeLine(const QString& line)
{
    write(line);
    m_bytes += "\r\n";
}

void RawPrintJob::send()
{
    if (m_sent)
        return;
    // Set before the call, so a send that throws is not repeated.
    m_sent = true;
    JobSink::instance().sendRaw(m_bytes, m_porta);
}

} // namespace korva::print

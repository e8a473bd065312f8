#pragma once

#include <QByteArray>
#include <QString>

namespace korva::print {

// A printer file a layout writes itself, line by line, in Windows-1252 with
// CR LF (a character outside it becomes "?"). Nothing reaches the port's
// sink until send(): a run that fails on the way sends nothing.
class RawPrintJob {
public:
    explicit RawPrintJob(const QString& porta);

    void write(const QString& text);
    void writeLine(const QString& line = {});
    const QByteArray& bytes() const { return m_bytes; }
    // Hands the whole to the port's sink, once.
    void send();

private:
    QString m_porta;
    QByteArray m_bytes;
    bool m_sent = false;
};

} // namespace korva::print

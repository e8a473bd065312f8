#pragma once

#include <QString>
#include <optional>

namespace korva::print {

// The installation's printers, from the settings file (KORVA_CONFIG, else
// the user's config folder + "/korva/korva.ini"):
//   [impressoras]  port name = fila:QUEUE | dispositivo:PATH | arquivo:PATH | pdf:PATH
//   [filas]        queue = escp | desenho   (unlisted queues take drawn pages)
//   [impressao]    arquivo_pdf = PATH       (the print dialog's file choice, offered
//                                            when the system has no queue)
class PrinterSettings {
public:
    enum class Kind { Queue, Device, File, Pdf };
    struct Sink {
        Kind kind;
        QString target;
    };

    static QString defaultPath();
    explicit PrinterSettings(const QString& path = defaultPath());

    // The sink of a port name, looked up exactly among the configured names;
    // none when the name is not configured.
    std::optional<Sink> port(const QString& name) const;
    // Whether a queue takes ESC/P bytes rather than drawn pages.
    bool takesEscp(const QString& queue) const;
    // The PDF file the print dialog offers; empty when not set.
    QString defaultPdf() const;

private:
    QString m_path;
};

} // namespace korva::print

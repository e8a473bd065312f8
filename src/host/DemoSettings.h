#pragma once

#include <QString>

namespace korva::host {

// The demo's installation settings (db/demo/korva.ini: the PDF file the print
// dialog offers when the system has no printer queue, in the user's data
// folder, and the plants' tax numbers of the slaughter statement), written to
// the settings file the module reads (KORVA_CONFIG, else korva/korva.ini in
// the user's configuration folder) only when that file is missing, never over
// an existing one.
class DemoSettings {
public:
    static QString path();
    // The PDF file of the demo's prints in a data folder.
    static QString pdfFile(const QString& dataFolder);
    // The demo's settings for a data folder, from the template.
    static QString text(const QString& templateFile, const QString& dataFolder);
    // Writes them to path when no file is there; answers whether it wrote.
    static bool writeIfMissing(const QString& path, const QString& templateFile, const QString& dataFolder);
};

} // namespace korva::host

#pragma once

#include "print/PageReport.h"

#include <QList>
#include <QString>

namespace korva::print {

// Where printed reports go. The program's sends them to the module's current
// printer through QPrinter; tests install one that writes a PDF file.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void print(const QList<ReportPage>& pages, const QString& title, int copies) = 0;

    static ReportPrinter& instance();
    // Installs p (not owned); nullptr restores the current printer's.
    static void setInstance(ReportPrinter* p);
};

} // namespace korva::print

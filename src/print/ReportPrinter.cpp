#include "print/ReportPrinter.h"

#include "print/CurrentPrinter.h"
#include "print/ReportPainter.h"

#include <QPrinter>

namespace korva::print {

namespace {

class ToCurrentPrinter : public ReportPrinter {
public:
    void print(const QList<ReportPage>& pages, const QString& title, int copies) override
    {
        QPrinter printer(QPrinter::HighResolution);
        CurrentPrinter::applyTo(printer);
        printer.setDocName(title);
        printer.setCopyCount(std::max(1, copies));
        ReportPainter::print(pages, printer);
    }
};

ReportPrinter* installed = nullptr;

} // namespace

ReportPrinter& ReportPrinter::instance()
{
    static ToCurrentPrinter program;
    return installed ? *installed : program;
}

void ReportPrinter::setInstance(ReportPrinter* p) { installed = p; }

} // namespace korva::print

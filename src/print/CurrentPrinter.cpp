#include "print/CurrentPrinter.h"

#include <QPrinterInfo>

namespace korva::print {

namespace {
QString& chosen()
{
    static QString queue;
    return queue;
}
} // namespace

QString CurrentPrinter::name() { return chosen().isEmpty() ? QPrinterInfo::defaultPrinterName() : chosen(); }
void CurrentPrinter::set(const QString& queue) { chosen() = queue; }
void CurrentPrinter::reset() { chosen().clear(); }

} // namespace korva::print

// Apart from CurrentPrinter.cpp, which the parsers' fuzz build links without
// the dialogs.
#include "print/CurrentPrinter.h"

#include "ui/Dialogs.h"

#include <algorithm>

namespace korva::print {

bool CurrentPrinter::askIfNeeded(const QString& title, int& copies)
{
    if (!mustAsk())
        return true;
    int c = std::max(1, copies);
    if (!ui::Dialogs::instance().printSetup(title, c))
        return false;
    copies = c;
    return true;
}

} // namespace korva::print

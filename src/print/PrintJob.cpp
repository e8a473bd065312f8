/*
 * Tells whether a job has anything to print; one without pages has not.
 */
#include "print/PrintJob.h"

#include <algorithm>

namespace korva::print {

bool PrintJob::hasContent() const
{
    return std::any_of(pages.cbegin(), pages.cend(), [](const PrintPage& p) { return p.hasContent(); });
}

} // namespace korva::print

#pragma once

#include <QString>

namespace korva::print {

class PrintJob;
class PrintPage;

// The readable record of a job: per page its geometry, every text call in
// order (skipped ones marked with their error) and the page as a grid.
class Transcript {
public:
    static QString of(const PrintJob& job);
    static QString of(const PrintPage& page);
};

} // namespace korva::print

#pragma once

#include <QByteArray>

namespace korva::print {

class PrintJob;

// The ESC/P bytes of a job, after the Epson model of the text printer:
// job start (initialise, line spacing, page length in lines, default pitch);
// per row its texts left to right, each placed with ESC $ in 1/60 inch and
// framed by its codes and the reset; CR LF per row, FF per page.
class EscpEncoder {
public:
    static QByteArray encode(const PrintJob& job);
};

} // namespace korva::print

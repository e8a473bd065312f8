#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;
class QPrinter;

namespace korva::print {

class PrintJob;
class PrintPage;

// Drawn pages: each character at its cell's position in a monospaced font,
// for graphic printers, PDF and the preview.
class PagePainter {
public:
    // Width and height of a page in inches, margins included.
    static QSizeF pageSize(const PrintJob& job, const PrintPage& page);
    // Paints one page on a device of the given resolution (dots per inch).
    static void paint(QPainter& painter, const PrintJob& job, const PrintPage& page, double dpi);
    static QImage image(const PrintJob& job, const PrintPage& page, double dpi);
    // Every page through a printer the caller has set up (queue or PDF).
    static void print(const PrintJob& job, QPrinter& printer);
};

} // namespace korva::print

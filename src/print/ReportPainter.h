#pragma once

#include "print/PageReport.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QStringList>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace korva::print {

// Paints generated report pages with QPainter: on an image (the preview),
// a QPrinter (a queue or a PDF file).
class ReportPainter {
public:
    // Paints one page; dpi is the device's resolution.
    static void paint(QPainter& painter, const ReportPage& page, double dpi);
    static QImage image(const ReportPage& page, double dpi);
    // Every page through a printer the caller has set up; its copy count stays.
    static void print(const QList<ReportPage>& pages, QPrinter& printer);
    // Writes the pages as a PDF file; throws PrintError when it cannot.
    static void toPdf(const QList<ReportPage>& pages, const QString& fileName, const QString& title = {});

    // A report font at a device resolution.
    static QFont qfont(const ReportFont& font, double dpi);
    // Height in millimetres of a text wrapped within a width in millimetres
    // (at word boundaries, a word longer than the width anywhere).
    static double wrappedHeight(const ReportFont& font, double width, const QString& text);
    // The lines of that wrap, each without the blanks it broke at.
    static QStringList wrappedLines(const ReportFont& font, double width, const QString& text);
    // Width in millimetres of a text on one line.
    static double textWidth(const ReportFont& font, const QString& text);
    // The longest start of a text that fits a width, trailing blanks dropped.
    static QString fitting(const ReportFont& font, double width, const QString& text);
    // Texts are measured at this resolution, so layouts do not depend on the screen.
    static constexpr double measureDpi = 600;
    static QPaintDevice* measureDevice();
};

} // namespace korva::print

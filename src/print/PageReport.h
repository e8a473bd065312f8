#pragma once

#include "db/Dataset.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korva::print {

// Lengths of the page model are millimetres. Screens that place controls in
// screen pixels convert with these (a pixel at 96 dpi).
constexpr double mmPorPixel = 25.4 / 96;
inline double pixelsToMm(double pixels) { return pixels * mmPorPixel; }
inline double mmToPixels(double mm) { return mm / mmPorPixel; }

enum class Orientation { Portrait, Landscape };

// A value the report fills in while it generates.
enum class SysValue {
    None,
    PageNumber,    // the page's number
    PageCount,     // how many pages the report has
    PrintDateTime, // when generating began, "dd/mm/yyyy hh:nn:ss"
};

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const ReportFont&) const = default;
};

// One thing on a band, at a rectangle from the band's top-left corner.
struct ReportElement {
    enum class Kind { Text, Line, Box, Image };

    Kind kind = Kind::Text;
    QString name;
    QRectF rect; // millimetres; a horizontal line is a rectangle of height 0
    bool enabled = true;
    int tag = 0; // free for the screen that owns the element

    // Text: the fixed text, or the display text of a field of the band's
    // dataset in the current row, or a value of the report (after the text).
    QString text;
    QString field;
    SysValue sys = SysValue::None;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    // Several lines within the width; with stretch the band grows to hold them.
    bool wordWrap = false;
    bool stretch = false;

    // Lines and boxes: the pen; boxes also their fill (invalid: none).
    double penWidth = 0.2;
    QColor fill;

    // Image: drawn into rect (stretched).
    QImage image;

    double right() const { return rect.right(); }
};

// A horizontal strip of the page: its elements, its height and background.
// Elements are kept at fixed addresses, so a screen may hold pointers to them.
class ReportBand {
public:
    explicit ReportBand(QString name = {}) : name(std::move(name)) {}
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    QString name;
    double height = 10;
    bool enabled = true;
    QColor background; // invalid: transparent

    ReportElement* add(ReportElement element);
    ReportElement* text(const QString& name, const QRectF& rect, const QString& text, const ReportFont& font = {},
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    ReportElement* line(const QString& name, const QRectF& rect, double penWidth = 0.2);
    // Removes it; its pointer is no longer valid.
    void remove(const ReportElement* element);
    ReportElement* find(const QString& name) const;
    const std::vector<std::unique_ptr<ReportElement>>& elements() const { return m_elements; }
    // Right edge of the rightmost enabled element (0 when none).
    double rightmost() const;

private:
    std::vector<std::unique_ptr<ReportElement>> m_elements;
};

// An element as it stands on a generated page: its rectangle from the page's
// top-left corner (margins included), its final text.
struct PlacedItem {
    ReportElement::Kind kind = ReportElement::Kind::Text;
    QString band;
    QString name;
    QRectF rect;
    QString text;
    ReportFont font;
    Qt::Alignment alignment;
    QColor color;
    bool wordWrap = false;
    double penWidth = 0;
    QColor fill;
    QImage image;
};

struct ReportPage {
    int number = 1;
    QSizeF size; // millimetres
    QList<PlacedItem> items;

    // The items of one band, or by name (first match; nullptr when none).
    QList<PlacedItem> itemsOf(const QString& band) const;
    const PlacedItem* find(const QString& name) const;
    // The texts of a band's items in page order (top to bottom, left to right).
    QStringList textsOf(const QString& band) const;
};

// Rows of a second dataset printed under each detail row: a header, a band
// per row (walked by position), a footer; header and footer print also when
// the dataset has no rows. The detail row's band event reopens the dataset.
struct SubDetail {
    QPointer<db::Dataset> dataset; // none: no sub-detail
    ReportBand header{QStringLiteral("subHeader")};
    ReportBand detail{QStringLiteral("subDetail")};
    ReportBand footer{QStringLiteral("subFooter")};
    // Before the header prints; after each row printed.
    std::function<void()> beforeHeader;
    std::function<void(int row)> afterRow;
};

// A report: A4 by default, a page header and footer on every page, a column
// header under the page header, and the detail band once per row of its
// dataset (walked by position; the cursor does not move).
class PageReport {
public:
    PageReport();
    PageReport(const PageReport&) = delete;
    PageReport& operator=(const PageReport&) = delete;

    QString title; // the print job's name
    QSizeF paperSize{210, 297};
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};
    bool printIfEmpty = true;
    QPointer<db::Dataset> dataset;
    // Fixed for the generation when set (tests); else the clock.
    QDateTime printDateTime;

    ReportBand pageHeader{QStringLiteral("pageHeader")};
    ReportBand columnHeader{QStringLiteral("columnHeader")};
    ReportBand detail{QStringLiteral("detail")};
    ReportBand pageFooter{QStringLiteral("pageFooter")};
    // Once after the last detail row (totals); off unless a report turns it on.
    ReportBand summary{QStringLiteral("summary")};

    // Once before the pages are made, and before each page's header.
    std::function<void()> beforePrint;
    std::function<void(ReportBand&)> beforePageHeader;
    // When set, each row prints with the band it answers in place of detail
    // (nullptr: nothing), so one dataset can carry rows of several bands.
    std::function<const ReportBand*(int row)> bandOfRow;
    // When set and true for a row, that row begins a new page (groups of one
    // or two per page).
    std::function<bool(int row)> newPageBefore;
    SubDetail sub;

    QSizeF pageSize() const; // by the orientation
    // Room between the left and the right margin.
    double bandWidth() const;

    // Lays the report out into pages. An empty report (no dataset or no rows)
    // gives no page unless printIfEmpty.
    QList<ReportPage> generate();

private:
    double bandHeight(const ReportBand& band, int row, const db::Dataset* rows) const;
    void place(ReportPage& page, const ReportBand& band, double top, int row, const QDateTime& when,
               const db::Dataset* rows) const;
};

} // namespace korva::print

#pragma once

#include "print/PageReport.h"

#include <QList>
#include <QScrollArea>

class QLabel;

namespace korva::print {

// Shows generated report pages one at a time, at a zoom, in a scroll area.
// 100 % is the page's real size on a 96-dpi screen.
class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);

    void setPages(const QList<ReportPage>& pages);
    const QList<ReportPage>& pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    // 1-based; 0 while there are no pages.
    int absolutePageNo() const { return m_page; }
    // Goes to the page (kept within the pages).
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_page - 1); }
    void nextPage() { gotoPage(m_page + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    // The percentage shown (computed for page width and whole page).
    double zoomPercentage() const { return m_percent; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(double percent);

    QString status() const { return m_status; }
    // The painted page (tests look at it).
    QLabel* pageLabel() const { return m_label; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    double fitPercent() const;

    QList<ReportPage> m_pages;
    int m_page = 0;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    double m_percent = 100;
    QString m_status;
    QLabel* m_label;
};

} // namespace korva::print

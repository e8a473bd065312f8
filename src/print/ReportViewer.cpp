/*
 * Shows one page of a report as a pixmap in a label inside the scroll area. Page and zoom changes
 * end in render(), which paints the page anew at the resolution the percentage asks for. In the
 * two fitting modes a resize works the percentage out again, while a percentage set by hand stays.
 */
#include "print/ReportViewer.h"

#include "print/ReportPainter.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

namespace korva::print {

namespace {

constexpr double screenDpi = 96;
constexpr double deadSpace = 30; // pixels around the page

} // namespace

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), m_label(new QLabel)
{
    setObjectName(QStringLiteral("ppViewer1"));
    setBackgroundRole(QPalette::Shadow);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setObjectName(QStringLiteral("pagina"));
    m_label->setBackgroundRole(QPalette::Window);
    m_label->setAutoFillBackground(true);
    setWidget(m_label);
    setWidgetResizable(false);
}

void ReportViewer::setPages(const QList<ReportPage>& pages)
{
    m_pages = pages;
    // Page 0 makes gotoPage(1) count as a change, so the signals go out for a new report even if
    // page 1 was showing before.
    m_page = 0;
    gotoPage(1);
    if (m_pages.isEmpty()) {
        m_label->clear();
        m_status.clear();
        emit statusChanged(m_status);
    }
}

void ReportViewer::gotoPage(int page)
{
    if (m_pages.isEmpty())
        return;
    // Going past either end repaints the same page and sends no signal.
    page = std::clamp(page, 1, pageCount());
    const bool changed = page != m_page;
    m_page = page;
    render();
    if (changed) {
        m_status = QStringLiteral("Página %1 de %2").arg(m_page).arg(pageCount());
        emit pageChanged(m_page);
        emit statusChanged(m_status);
    }
}

double ReportViewer::fitPercent() const
{
    if (m_pages.isEmpty())
        return 100;
    const QSizeF page = m_pages.at(m_page - 1).size / 25.4 * screenDpi; // pixels at 100 %
    // The margin is taken off on both sides: a viewport 854 pixels wide leaves 794, about 100 %
    // for an A4 page.
    const QSize room = viewport()->size() - QSize(int(2 * deadSpace), int(2 * deadSpace));
    double p = room.width() / page.width();
    if (m_zoomSetting == ZoomSetting::WholePage)
        p = std::min(p, room.height() / page.height());
    // A viewport smaller than the margins gives a negative room, hence the floor of 1 %.
    return std::max(1.0, p * 100);
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    if (setting != ZoomSetting::Percentage)
        m_percent = fitPercent();
    render();
}

void ReportViewer::setZoomPercentage(double percent)
{
    m_zoomSetting = ZoomSetting::Percentage;
    m_percent = std::max(1.0, percent);
    render();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (m_zoomSetting != ZoomSetting::Percentage) {
        m_percent = fitPercent();
        render();
    }
}

void ReportViewer::render()
{
    if (m_pages.isEmpty())
        return;
    const QImage img = ReportPainter::image(m_pages.at(m_page - 1), screenDpi * m_percent / 100);
    m_label->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not resize its widget, so the label must follow the image.
    m_label->resize(img.size());
}

} // namespace korva::print

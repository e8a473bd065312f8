/*
 * Builds a dialog with a row of buttons above a ReportViewer and hands it the pages. The
 * navigation buttons act directly on the viewer, which alone knows the current page, and the last
 * button closes the dialog as accepted.
 */
#include "print/ReportPreview.h"

#include "print/ReportViewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva::print {

ReportPreview::ReportPreview(const QList<ReportPage>& pages, const QString& caption, QWidget* parent)
    : QDialog(parent), m_viewer(new ReportViewer(this))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto add = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        bar->addWidget(b);
        return b;
    };
    connect(add(QStringLiteral("|<"), QStringLiteral("primeira")), &QPushButton::clicked, m_viewer, &ReportViewer::firstPage);
    connect(add(QStringLiteral("<"), QStringLiteral("anterior")), &QPushButton::clicked, m_viewer, &ReportViewer::priorPage);
    connect(add(QStringLiteral(">"), QStringLiteral("proxima")), &QPushButton::clicked, m_viewer, &ReportViewer::nextPage);
    connect(add(QStringLiteral(">|"), QStringLiteral("ultima")), &QPushButton::clicked, m_viewer, &ReportViewer::lastPage);
    bar->addStretch();
    connect(add(QStringLiteral("Fechar"), QStringLiteral("fechar")), &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(bar);
    // The stretch of 1 gives the viewer the height the button row does not need.
    layout->addWidget(m_viewer, 1);
    resize(900, 700);
    // This first painting uses the viewer's starting percentage; its resize event refits the page
    // to the width.
    m_viewer->setPages(pages);
}

} // namespace korva::print

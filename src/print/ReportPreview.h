#pragma once

#include "print/PageReport.h"

#include <QDialog>

namespace korva::print {

class ReportViewer;

// A plain preview of a generated report: page navigation and close.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const QList<ReportPage>& pages, const QString& caption, QWidget* parent = nullptr);
    ReportViewer* viewer() const { return m_viewer; }

private:
    ReportViewer* m_viewer;
};

} // namespace korva::print

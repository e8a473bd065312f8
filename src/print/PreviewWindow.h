#pragma once

#include "print/PrintJob.h"
#include "print/RDprintTypes.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace korva::print {

// The preview of a job: one page at a time, page navigation and a print
// button that sends the job to the module's current printer.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(const PrintJob& job, const QString& caption, TBotaoImprimir botao, QWidget* parent = nullptr);

    int pageCount() const { return int(m_job.pages.size()); }
    const PrintJob& job() const { return m_job; }
    int currentPage() const { return m_page; }
    void showPage(int page);
    QPushButton* printButton() const { return m_print; }

private:
    void printJob();

    PrintJob m_job;
    int m_page = 1;
    QLabel* m_view;
    QLabel* m_position;
    QPushButton* m_first;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_last;
    QPushButton* m_print;
};

} // namespace korva::print

#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace korva::print {

// Shown while a job is composed; its cancel button only raises a flag, which
// the printer acts on at its next page or close.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(const QString& title, std::function<void()> onCancel);
    void setPage(int page);
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLabel* m_label;
    QPushButton* m_cancel;
    std::function<void()> m_onCancel;
};

} // namespace korva::print

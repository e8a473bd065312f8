#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace korva::print {

// The text printer's setup: printer, copies and the preview switch.
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(const QString& caption, const QString& printer, int copies, bool preview, QWidget* parent = nullptr);

    QString printer() const;
    int copies() const;
    bool preview() const;

private:
    QComboBox* m_printer;
    QSpinBox* m_copies;
    QCheckBox* m_preview;
};

} // namespace korva::print

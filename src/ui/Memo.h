#pragma once

#include "ui/FocusControl.h"

#include <QPlainTextEdit>

namespace korva::ui {

// A plain multi-line edit with the original's enter and exit handlers. Every
// multi-line edit (QPlainTextEdit, bound or not) counts as a memo for the
// forms' Enter-key rule.
class Memo : public QPlainTextEdit, public FocusControl {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
};

} // namespace korva::ui

#pragma once

#include "ui/DBControl.h"

#include <QPlainTextEdit>

namespace korva::ui {

// A multi-line edit bound to a (text or memo) field; a memo for the forms'
// Enter-key rule. Tab moves on, as in the original.
class DBMemo : public QPlainTextEdit, public DBControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    // The control's own switch; isReadOnly() tells what is in force.
    using DBControl::readOnly;
    using DBControl::setReadOnly;

    QString text() const { return toPlainText(); }

    // The most characters typed (0: none of its own); the column's length caps it either way.
    void setMaxLength(int Tamanho) { m_maxLength = Tamanho; }
    int maxLength() const { return m_maxLength; }

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;

private:
    void changed();

    // The limit in force: the smaller of its own and the column's.
    int limite() const;

    bool m_showing = false;
    int m_maxLength = 0;
};

} // namespace korva::ui

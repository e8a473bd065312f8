#pragma once

#include "ui/DBControl.h"

#include <QCheckBox>

namespace korva::ui {

// A check box bound to a field: checked when the field holds one of the
// checked values, unchecked for one of the unchecked values (each a list
// separated by ";", compared without regard to case; the first is written),
// grey for null or any other value. A click toggles between checked and
// unchecked; the value reaches the field in the exit step or when the
// dataset posts.
class DBCheckBox : public QCheckBox, public DBControl {
    Q_OBJECT
public:
    explicit DBCheckBox(const QString& text = {}, QWidget* parent = nullptr);

    QString valueChecked() const { return m_valueChecked; }
    void setValueChecked(const QString& v);
    QString valueUnchecked() const { return m_valueUnchecked; }
    void setValueUnchecked(const QString& v);

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;
    void nextCheckState() override;

private:
    Qt::CheckState fieldState() const;

    QString m_valueChecked = QStringLiteral("True");
    QString m_valueUnchecked = QStringLiteral("False");
    bool m_readOnly = false;
};

} // namespace korva::ui

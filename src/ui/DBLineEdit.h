#pragma once

#include "ui/DBControl.h"

#include <QLineEdit>

namespace korva::ui {

// The one-line bound edits' shared part: typing edits the dataset, the
// control's own read-only switch, and a refused value selected on leaving.
class DBLineEdit : public QLineEdit, public DBControl {
    Q_OBJECT
public:
    explicit DBLineEdit(QWidget* parent = nullptr);

    // The control's own switch; isReadOnly() tells what is in force.
    using DBControl::readOnly;
    using DBControl::setReadOnly;

protected:
    void applyReadOnly(bool readOnly) override;
    void exitStep() override;

private:
    void edited();
};

} // namespace korva::ui

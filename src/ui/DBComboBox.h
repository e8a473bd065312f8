#pragma once

#include "ui/DBControl.h"

#include <QComboBox>

namespace korva::ui {

// A combo bound to a field that holds the text: editable (the original's
// drop-down style, the default) or a pick list (setEditable(false)), where a
// text not in the items shows no item.
class DBComboBox : public QComboBox, public DBControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // The items changed: show the field against them again.
    void refreshItems() { showField(); }

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void connectLineEdit();
    void textTyped();
    void picked(int index);

    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace korva::ui

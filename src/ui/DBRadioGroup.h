#pragma once

#include "ui/DBControl.h"

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

namespace korva::ui {

// A radio group bound to a field: the option whose value (Values, or the
// item's text when Values is empty) equals the field's text is checked, none
// for any other value. A click reaches the field in the exit step or when the
// dataset posts.
class DBRadioGroup : public QGroupBox, public DBControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(const QString& title = {}, QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);
    QStringList values() const { return m_values; }
    void setValues(const QStringList& values);
    // The options in columns, as RadioGroup's.
    int columns() const { return m_columns; }
    void setColumns(int columns);
    int itemIndex() const;
    // The option of an item, to enable or disable it alone.
    QAbstractButton* button(int index) const;
    // Runs after the user picked an item (the original's OnClick).
    Handler onClick;

protected:
    void showField() override;
    void writeField() override;
    void applyReadOnly(bool readOnly) override;

private:
    QString valueOf(int index) const;
    void check(int index);
    void clicked(int index);

    QButtonGroup* m_buttons;
    QStringList m_items;
    QStringList m_values;
    bool m_readOnly = false;
    int m_columns = 1;
};

} // namespace korva::ui

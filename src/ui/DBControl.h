#pragma once

#include "ui/FocusControl.h"

#include <QString>

namespace korva::db {
class Field;
}

namespace korva::ui {

class DataSource;
class FieldDataLink;

// What every control bound to a field shares: the data source and field, the
// read-only rule (the control, the field or the dataset), and the exit step
// that writes the typed value before the exit handler runs.
class DBControl : public FocusControl {
public:
    ~DBControl() override;

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString dataField() const;
    void setDataField(const QString& name);
    db::Field* field() const;

    // The control's own read-only switch; the control is also read-only (not
    // disabled) while its field or dataset is, or there is no field.
    bool readOnly() const;
    void setReadOnly(bool b);
    bool effectiveReadOnly() const;

    FieldDataLink& dataLink() const { return *m_link; }

protected:
    explicit DBControl(QWidget* self);

    // Shows the field: its edit text while the control is active, its display
    // text otherwise.
    virtual void showField() = 0;
    // Writes the typed value into the field; throws when the field refuses it.
    virtual void writeField() = 0;
    virtual void applyReadOnly(bool readOnly) = 0;

    void exitStep() override;
    void activeChanged() override;

    // The user changed the shown value. The dataset goes into edit first (a
    // browsing dataset through auto-edit), and the value is then shown again
    // by restore, as going into edit shows the field anew; false, with the
    // field shown again, when the change is refused.
    bool userChanged(const std::function<void()>& restore);

private:
    void followState();

    FieldDataLink* m_link;
};

} // namespace korva::ui

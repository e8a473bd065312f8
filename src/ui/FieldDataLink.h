#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace korva::db {
class Dataset;
class Field;
} // namespace korva::db

namespace korva::ui {

class DataSource;

// What a bound control knows of its field: the data source, the field's name,
// whether the control may change it, and whether the user changed the shown
// value since it was last shown (modified). The control gives three steps:
// show the field, write the typed value, and follow a change of state.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject* parent = nullptr);
    ~FieldDataLink() override;

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);

    db::Dataset* dataset() const;
    // The field on the open dataset (nullptr when closed or not found).
    db::Field* field() const;
    bool active() const;
    bool editing() const;
    // The control's own read-only switch.
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool b);
    // The control may change the field: neither it, the field nor the dataset
    // is read-only.
    bool canModify() const;
    // Makes the dataset editable for a change of the user (auto-edit puts a
    // browsing dataset into edit); false when the change must be refused.
    bool edit();

    bool modified() const { return m_modified; }
    void setModified() { m_modified = true; }
    // Drops what was typed and shows the field again.
    void reset();
    // Writes what was typed into the field when the user changed it; a value
    // the field cannot take throws (and stays typed).
    void updateRecord();

    std::function<void()> showField;
    std::function<void()> writeField;
    std::function<void()> stateChanged;

private:
    friend class DataSource;
    void recordChanged(db::Field* changed);
    void datasetStateChanged();
    void layoutChanged();

    QPointer<DataSource> m_source;
    QString m_fieldName;
    bool m_readOnly = false;
    bool m_modified = false;
    bool m_wasEditing = false;
};

} // namespace korva::ui

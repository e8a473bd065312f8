#pragma once

#include "ui/DBControl.h"

#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

namespace korva::ui {

// A pick list from a list dataset: its items are the list field of the list
// rows, each standing for its key field. Bound (data source and field) the
// field holds the key and a pick writes it at once; unbound the control keeps
// its own key value. Either way the list dataset moves to the picked row.
// Screens follow a pick through QComboBox::activated, which runs after it.
class DBLookupComboBox : public QComboBox, public DBControl {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    DataSource* listSource() const { return m_listSource; }
    void setListSource(DataSource* source);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString& name);
    // One or more names separated by ";"; the first is shown.
    QString listField() const { return m_listField; }
    void setListField(const QString& names);

    // The key shown: the field's value when bound, the control's own otherwise.
    QVariant keyValue() const;
    void setKeyValue(const QVariant& key);
    // The list field's text of the key shown.
    QString text() const { return currentText(); }
    // Reads the list dataset's rows again.
    void refreshList();

    void showPopup() override;
    static bool sameKey(const QVariant& a, const QVariant& b);

protected:
    void showField() override;
    void writeField() override {} // a pick writes at once
    void applyReadOnly(bool readOnly) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool bound() const;
    void connectList();
    void showKey(const QVariant& key);
    void picked(int index);
    void locateInList(const QVariant& key);

    QPointer<DataSource> m_listSource;
    QList<QMetaObject::Connection> m_listConnections;
    QString m_keyField;
    QString m_listField;
    QVariant m_keyValue;
    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace korva::ui

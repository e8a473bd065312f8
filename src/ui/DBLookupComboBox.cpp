/*
 * Fills a combo box from the rows of a list dataset, each item carrying its row's key as item
 * data, and keeps the current item matched to a key. Changes of the list source, its dataset or
 * the fields shown end in refreshList, which rebuilds the items and reselects through showKey. A
 * pick takes the other way: picked stores the key in the field or in m_keyValue, then moves the
 * list dataset. While m_showing is set, refreshList and picked return at once, so the control's
 * own changes do not come back as new ones.
 */
#include "ui/DBLookupComboBox.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "ui/Abort.h"
#include "ui/DataSource.h"
#include "ui/FieldDataLink.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace korva::ui {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), DBControl(this)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::picked);
    // A virtual call from a base constructor would not reach this override, so the starting state
    // is applied here.
    applyReadOnly(effectiveReadOnly());
}

void DBLookupComboBox::setListSource(DataSource* source)
{
    if (m_listSource)
        disconnect(m_listSource, nullptr, this, nullptr);
    m_listSource = source;
    if (source)
        connect(source, &DataSource::datasetChanged, this, &DBLookupComboBox::connectList);
    // The disconnect above covers the source alone; the connections to its dataset are dropped in
    // connectList.
    connectList();
}

void DBLookupComboBox::connectList()
{
    for (const QMetaObject::Connection& c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    if (db::Dataset* list = m_listSource ? m_listSource->dataset() : nullptr) {
        // Rows read, added or removed; moving along the list changes no item.
        m_listConnections << connect(list, &db::Dataset::layoutChanged, this, &DBLookupComboBox::refreshList);
        m_listConnections << connect(list, &db::Dataset::dataChanged, this, [this](db::Field* f) {
            if (f && (f->fieldName().compare(m_keyField, Qt::CaseInsensitive) == 0 ||
                      f->fieldName().compare(m_listField.section(u';', 0, 0).trimmed(), Qt::CaseInsensitive) == 0))
                refreshList();
        });
    }
    refreshList();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    m_keyField = name;
    refreshList();
}

void DBLookupComboBox::setListField(const QString& names)
{
    m_listField = names;
    refreshList();
}

bool DBLookupComboBox::bound() const
{
    return dataSource() && !dataField().isEmpty();
}

QVariant DBLookupComboBox::keyValue() const
{
    if (bound()) {
        db::Field* f = field();
        return f ? f->value() : QVariant();
    }
    return m_keyValue;
}

void DBLookupComboBox::setKeyValue(const QVariant& key)
{
    // Bound, this changes what is shown and nothing else: the field is not written and keyValue()
    // still reads it.
    m_keyValue = key;
    showKey(key);
}

void DBLookupComboBox::refreshList()
{
    if (m_showing)
        return;
    m_showing = true;
    clear();
    db::Dataset* list = m_listSource ? m_listSource->dataset() : nullptr;
    const QString shown = m_listField.section(u';', 0, 0).trimmed();
    if (list && list->active() && !m_keyField.isEmpty() && !shown.isEmpty()) {
        db::Field* key = list->findField(m_keyField);
        db::Field* text = list->findField(shown);
        // Read without moving along the list: it may be in the middle of an edit.
        if (key && text)
            for (int row = 0; row < list->recordCount(); ++row)
                addItem(text->displayTextAt(row), key->valueAt(row));
    }
    m_showing = false;
    // clear() lost the current item, so it is found again by key rather than by its old position.
    showKey(keyValue());
}

void DBLookupComboBox::showField()
{
    if (bound())
        showKey(keyValue());
}

void DBLookupComboBox::showKey(const QVariant& key)
{
    // A null key, or one with no row in the list, leaves -1 and so no item; of duplicate keys the
    // first row wins.
    int index = -1;
    if (!key.isNull())
        for (int i = 0; i < count() && index < 0; ++i)
            if (sameKey(itemData(i), key))
                index = i;
    // Put back as found, not set to false: locateInList may be holding the flag.
    const bool was = m_showing;
    m_showing = true;
    setCurrentIndex(index);
    m_showing = was;
}

// The list's key and the field may differ in type, so two values that both read as numbers are
// compared as numbers: 7 matches "7.0". Otherwise the texts must be equal, case included.
bool DBLookupComboBox::sameKey(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

void DBLookupComboBox::picked(int index)
{
    if (m_showing)
        return;
    const QVariant key = itemData(index);
    if (!bound()) {
        m_keyValue = key;
        locateInList(key);
        return;
    }
    bool written = false;
    guard([&] {
        if (!dataLink().edit())
            return;
        field()->setValue(key);
        written = true;
    });
    // Shows what the field now holds, so a pick that was not written falls back to the earlier
    // item.
    showKey(keyValue());
    if (written)
        locateInList(key);
}

void DBLookupComboBox::locateInList(const QVariant& key)
{
    db::Dataset* list = m_listSource ? m_listSource->dataset() : nullptr;
    // A list being edited is left where it is.
    if (!list || list->state() != db::DatasetState::Browse || key.isNull())
        return;
    // The move may raise signals of the list dataset; the flag keeps them from rebuilding the
    // items under the pick.
    m_showing = true;
    guard([&] { list->locate(m_keyField, key); });
    m_showing = false;
}

void DBLookupComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void DBLookupComboBox::applyReadOnly(bool readOnly)
{
    // Unbound, only the control's own switch counts.
    m_readOnly = bound() ? readOnly : this->readOnly();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* e)
{
    // The keys let through move the focus or belong to the form; the others could change the item,
    // and ignoring them offers them to the parent.
    if (m_readOnly && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab && e->key() != Qt::Key_Escape &&
        e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void DBLookupComboBox::wheelEvent(QWheelEvent* e)
{
    if (m_readOnly) {
        // Ignored, the wheel goes on to the parent, so a scrolling area still scrolls.
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

} // namespace korva::ui

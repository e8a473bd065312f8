/*
 * Joins a control to its FieldDataLink through three callbacks: show the field, write it, and
 * follow the read-only state. User changes enter through userChanged, which gets the dataset into
 * edit and marks the link modified; exitStep later asks the link to update the record.
 */
#include "ui/DBControl.h"

#include "ui/Abort.h"
#include "ui/DataSource.h"
#include "ui/FieldDataLink.h"

#include <QWidget>

namespace korva::ui {

DBControl::DBControl(QWidget* self) : FocusControl(self), m_link(new FieldDataLink(self))
{
    m_link->showField = [this] { showField(); };
    m_link->writeField = [this] { writeField(); };
    m_link->stateChanged = [this] { followState(); };
}

// The callbacks are cleared before the source is detached, because the derived overrides they lead
// to are already destroyed here.
DBControl::~DBControl()
{
    // The link is a child of the widget and outlives this part of it.
    m_link->showField = nullptr;
    m_link->writeField = nullptr;
    m_link->stateChanged = nullptr;
    m_link->setDataSource(nullptr);
}

DataSource* DBControl::dataSource() const
{
    return m_link->dataSource();
}

void DBControl::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBControl::dataField() const
{
    return m_link->fieldName();
}

void DBControl::setDataField(const QString& name)
{
    m_link->setFieldName(name);
}

db::Field* DBControl::field() const
{
    return m_link->field();
}

bool DBControl::readOnly() const
{
    return m_link->readOnly();
}

void DBControl::setReadOnly(bool b)
{
    m_link->setReadOnly(b);
}

bool DBControl::effectiveReadOnly() const
{
    return !m_link->canModify();
}

void DBControl::followState()
{
    applyReadOnly(effectiveReadOnly());
}

void DBControl::exitStep()
{
    // If this throws, the exit handler does not run.
    m_link->updateRecord();
    runExitHandler();
}

void DBControl::activeChanged()
{
    // A modified control is not shown again, as that would replace what the user typed.
    if (!m_link->modified())
        showField();
}

bool DBControl::userChanged(const std::function<void()>& restore)
{
    if (m_link->modified()) {
        restore();
        return true;
    }
    // Stays false when edit() throws and guard returns, so that counts as a refusal.
    bool editing = false;
    guard([&] { editing = m_link->edit(); });
    if (!editing) {
        m_link->reset();
        return false;
    }
    restore();
    m_link->setModified();
    return true;
}

} // namespace korva::ui

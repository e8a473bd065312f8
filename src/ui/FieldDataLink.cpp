/*
 * Ties one control to one field through three callbacks, each of which may be unset. The dataset
 * and field are looked up again at every use, so no pointer to either is kept. Notices of a
 * changed record, state or layout show the field again, while typed text goes out through edit()
 * and then updateRecord().
 */
#include "ui/FieldDataLink.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "ui/DataSource.h"

namespace korva::ui {

FieldDataLink::FieldDataLink(QObject* parent) : QObject(parent) {}

FieldDataLink::~FieldDataLink()
{
    if (m_source)
        m_source->removeLink(this);
}

void FieldDataLink::setDataSource(DataSource* source)
{
    if (m_source == source)
        return;
    // Leaving the old source first keeps the link from being registered with two.
    if (m_source)
        m_source->removeLink(this);
    m_source = source;
    if (m_source)
        m_source->addLink(this);
    layoutChanged();
}

void FieldDataLink::setFieldName(const QString& name)
{
    m_fieldName = name;
    layoutChanged();
}

db::Dataset* FieldDataLink::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

db::Field* FieldDataLink::field() const
{
    db::Dataset* ds = dataset();
    if (!ds || !ds->active() || m_fieldName.isEmpty())
        return nullptr;
    return ds->findField(m_fieldName);
}

bool FieldDataLink::active() const
{
    db::Dataset* ds = dataset();
    return ds && ds->active();
}

bool FieldDataLink::editing() const
{
    db::Dataset* ds = dataset();
    return ds && (ds->state() == db::DatasetState::Edit || ds->state() == db::DatasetState::Insert);
}

void FieldDataLink::setReadOnly(bool b)
{
    m_readOnly = b;
    if (stateChanged)
        stateChanged();
}

bool FieldDataLink::canModify() const
{
    db::Field* f = field();
    return !m_readOnly && f && !f->readOnly() && !f->calculated() && dataset()->canModify();
}

bool FieldDataLink::edit()
{
    if (!canModify())
        return false;
    // canModify() found a field, so m_source is set here.
    if (!editing())
        m_source->edit();
    return editing();
}

void FieldDataLink::reset()
{
    m_modified = false;
    if (showField)
        showField();
}

void FieldDataLink::updateRecord()
{
    if (!m_modified || !field())
        return;
    if (writeField)
        writeField();
    // Not reached when writeField throws, so the value stays marked as typed.
    m_modified = false;
}

void FieldDataLink::recordChanged(db::Field* changed)
{
    if (changed && changed != field())
        return;
    reset();
}

void FieldDataLink::datasetStateChanged()
{
    const bool nowEditing = editing();
    // Going from Edit to Insert is no change here and keeps the typed text.
    if (nowEditing != m_wasEditing) {
        m_wasEditing = nowEditing;
        m_modified = false;
    }
    if (stateChanged)
        stateChanged();
    if (!m_modified && showField)
        showField();
}

void FieldDataLink::layoutChanged()
{
    // Taken over without comparing, so the next state notice is measured against the new source or
    // field.
    m_wasEditing = editing();
    m_modified = false;
    if (stateChanged)
        stateChanged();
    if (showField)
        showField();
}

} // namespace korva::ui

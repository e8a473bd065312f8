#include "ui/DataSource.h"

#include "db/Field.h"
#include "ui/FieldDataLink.h"

namespace korva::ui {

DataSource::DataSource(db::Dataset* dataset, QObject* parent) : QObject(parent)
{
    setDataset(dataset);
}

DataSource::~DataSource()
{
    for (FieldDataLink* link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setDataset(db::Dataset* dataset)
{
    if (m_dataset == dataset)
        return;
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_dataset = dataset;
    connectDataset();
    for (const QPointer<FieldDataLink>& link : links())
        if (link)
            link->layoutChanged();
    emit datasetChanged();
    emit dataChange(nullptr);
}

void DataSource::connectDataset()
{
    if (!m_dataset)
        return;
    db::Dataset* ds = m_dataset;
    m_connections << connect(ds, &QObject::destroyed, this, [this] { setDataset(nullptr); });
    m_connections << connect(ds, &db::Dataset::layoutChanged, this, [this] {
        for (const QPointer<FieldDataLink>& link : links())
            if (link)
                link->layoutChanged();
        emit dataChange(nullptr);
    });
    m_connections << connect(ds, &db::Dataset::recordChanged, this, [this] {
        for (const QPointer<FieldDataLink>& link : links())
            if (link)
                link->recordChanged(nullptr);
        emit dataChange(nullptr);
    });
    m_connections << connect(ds, &db::Dataset::dataChanged, this, [this](db::Field* field) {
        // A value set is told to the links of that field alone: any other
        // finds its own field and returns, a lookup per control for every
        // value a screen sets.
        QList<QPointer<FieldDataLink>> told;
        for (FieldDataLink* link : m_links)
            if (!field || link->fieldName().compare(field->fieldName(), Qt::CaseInsensitive) == 0)
                told.append(link);
        for (const QPointer<FieldDataLink>& link : told)
            if (link)
                link->recordChanged(field);
        emit dataChange(field);
    });
    m_connections << connect(ds, &db::Dataset::stateChanged, this, [this] {
        for (const QPointer<FieldDataLink>& link : links())
            if (link)
                link->datasetStateChanged();
        emit stateChange();
    });
    // A value a field cannot take throws out of here, and so out of the post
    // that asked for it.
    m_connections << connect(ds, &db::Dataset::updateRecordRequested, this, [this] {
        for (const QPointer<FieldDataLink>& link : links())
            if (link)
                link->updateRecord();
        emit updateData();
    });
}

db::DatasetState DataSource::state() const
{
    return m_dataset ? m_dataset->state() : db::DatasetState::Inactive;
}

void DataSource::edit()
{
    if (m_autoEdit && m_dataset && m_dataset->state() == db::DatasetState::Browse)
        m_dataset->edit();
}

void DataSource::addLink(FieldDataLink* link)
{
    if (!m_links.contains(link))
        m_links.append(link);
}

void DataSource::removeLink(FieldDataLink* link)
{
    m_links.removeAll(link);
}

QList<QPointer<FieldDataLink>> DataSource::links() const
{
    // A copy: a control may go away while the others are told.
    QList<QPointer<FieldDataLink>> out;
    for (FieldDataLink* link : m_links)
        out.append(link);
    return out;
}

} // namespace korva::ui

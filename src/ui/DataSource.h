#pragma once

#include "db/Dataset.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace korva::ui {

class FieldDataLink;

// The link between a dataset and the controls bound to it. Auto-edit (on by
// default) lets typing in a control put a browsing dataset into edit. The
// dataset's Qt signals reach the bound controls first, then the change
// notices of this object.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(db::Dataset* dataset = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    db::Dataset* dataset() const { return m_dataset; }
    void setDataset(db::Dataset* dataset);
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool b) { m_autoEdit = b; }
    // Inactive when there is no dataset.
    db::DatasetState state() const;
    // Puts a browsing dataset into edit when auto-edit allows it.
    void edit();

signals:
    // The current row moved or was reread (field nullptr), or a field changed.
    void dataChange(korva::db::Field* field);
    void stateChange();
    // The dataset asked the controls for their pending values (before a post).
    void updateData();
    void datasetChanged();

private:
    friend class FieldDataLink;
    void addLink(FieldDataLink* link);
    void removeLink(FieldDataLink* link);
    QList<QPointer<FieldDataLink>> links() const;
    void connectDataset();

    QPointer<db::Dataset> m_dataset;
    bool m_autoEdit = true;
    QList<FieldDataLink*> m_links;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace korva::ui

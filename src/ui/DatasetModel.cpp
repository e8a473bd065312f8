/*
 * Presents a dataset as an editable table, with records as rows and fields, found by name, as
 * columns. Cells are read from the dataset on demand; what is kept here is the shown columns, the
 * records that pass the filter and the row count of the last reset. Dataset signals lead to a
 * reset when rows or layout changed, and otherwise to a repaint of the current row. Edits go
 * through beginEdit, which moves the dataset to the row and opens it before a field is set.
 * Records count from 0 here, while recNo() counts from 1.
 */
#include "ui/DatasetModel.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "ui/Abort.h"
#include "ui/DataSource.h"

#include <algorithm>

namespace korva::ui {

DatasetModel::DatasetModel(DataSource* source, QObject* parent) : QAbstractTableModel(parent)
{
    setDataSource(source);
}

void DatasetModel::setDataSource(DataSource* source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        connect(source, &DataSource::datasetChanged, this, &DatasetModel::connectDataset);
    connectDataset();
}

db::Dataset* DatasetModel::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

void DatasetModel::connectDataset()
{
    // Dropped first, or a dataset that was replaced would go on driving this model.
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (db::Dataset* ds = dataset()) {
        m_connections << connect(ds, &db::Dataset::layoutChanged, this, &DatasetModel::reset);
        m_connections << connect(ds, &db::Dataset::dataChanged, this, &DatasetModel::fieldChanged);
        // Leaving edit or insert may have dropped or kept a row (or, filtered,
        // hidden the row just posted).
        m_connections << connect(ds, &db::Dataset::stateChanged, this, [this] {
            db::Dataset* d = dataset();
            const int records = d && d->active() ? d->recordCount() : 0;
            // With a filter the lists are compared, not their sizes, since one record may come in
            // as another goes out. Without one the count is enough: an insert cancelled after a
            // reset at 6 rows leaves 5, which differs from m_rows and resets.
            if (m_filter ? shownRecords() != m_records : records != int(m_rows))
                reset();
            else
                fieldChanged(nullptr);
        });
    }
    reset();
}

void DatasetModel::reset()
{
    beginResetModel();
    // Changed between the two calls, so that a view does not see new columns beside old records.
    m_shown = effectiveColumns();
    m_records = shownRecords();
    endResetModel();
    db::Dataset* ds = dataset();
    m_rows = ds && ds->active() ? ds->recordCount() : 0;
}

void DatasetModel::setRowFilter(std::function<bool(int record)> filter)
{
    m_filter = std::move(filter);
    reset();
}

// For when something the filter looks at has changed. An unchanged list causes no reset, which
// keeps the selection and an open editor.
void DatasetModel::refilter()
{
    if (m_filter && shownRecords() != m_records)
        reset();
}

std::vector<int> DatasetModel::shownRecords() const
{
    std::vector<int> out;
    db::Dataset* ds = dataset();
    if (!m_filter || !ds || !ds->active())
        return out;
    const bool editing = ds->state() == db::DatasetState::Edit || ds->state() == db::DatasetState::Insert;
    // The record being edited stays in even if the filter refuses it, so its row does not vanish
    // under the editor; it is dropped when the state changes back. The loop leaves the list in
    // ascending order, which rowOf needs for its binary search.
    for (int r = 0; r < ds->recordCount(); ++r)
        if ((editing && r == ds->recNo() - 1) || m_filter(r))
            out.push_back(r);
    return out;
}

int DatasetModel::recordOf(int row) const
{
    // Unfiltered, the row is returned unchecked, so the caller tests the range. With records 0, 3
    // and 7 passing the filter, row 1 gives 3 and row 3 gives -1.
    if (!m_filter)
        return row;
    return row >= 0 && row < int(m_records.size()) ? m_records[row] : -1;
}

int DatasetModel::rowOf(int record) const
{
    if (!m_filter || record < 0)
        return record;
    // The reverse of recordOf: among 0, 3 and 7, record 3 gives row 1, while for record 4 the
    // search stops at 7 and the result is -1.
    const auto at = std::lower_bound(m_records.begin(), m_records.end(), record);
    return at != m_records.end() && *at == record ? int(at - m_records.begin()) : -1;
}

void DatasetModel::fieldChanged(db::Field* field)
{
    db::Dataset* ds = dataset();
    if (!ds || !ds->active() || ds->recNo() < 1)
        return;
    const int row = rowOf(ds->recNo() - 1);
    // A null field stands for the whole row. A field without a column, or a record the filter
    // hides, has no cell to repaint.
    const int column = field ? columnOf(field->fieldName()) : -1;
    if (row < 0 || (field && column < 0))
        return;
    emit dataChanged(index(row, field ? column : 0), index(row, field ? column : columnCount() - 1));
}

void DatasetModel::setColumns(const QList<Column>& columns)
{
    // Only which cells may be edited changed (a screen does this on every
    // row): no reset, which would drop the open editor and the click.
    const auto sameButReadOnly = [](const Column& a, const Column& b) {
        return a.fieldName == b.fieldName && a.title == b.title && a.alignment == b.alignment
               && a.titleAlignment == b.titleAlignment && a.width == b.width && a.visible == b.visible
               && a.editMask == b.editMask;
    };
    // An empty m_columns means the shown columns were made from the fields, so that case takes the
    // reset.
    if (!m_columns.isEmpty() && m_shown.size() == m_columns.size() && columns.size() == m_columns.size()
        && std::equal(columns.begin(), columns.end(), m_columns.begin(), sameButReadOnly)) {
        m_columns = columns;
        m_shown = columns;
        // An empty table has no valid corner indexes to announce.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    m_columns = columns;
    reset();
}

QList<DatasetModel::Column> DatasetModel::columns() const
{
    return m_shown;
}

QList<DatasetModel::Column> DatasetModel::effectiveColumns() const
{
    // Columns that were set win, even with the dataset closed. Otherwise each visible field gets a
    // column with its name alone, the rest staying at the Column defaults.
    if (!m_columns.isEmpty())
        return m_columns;
    QList<Column> out;
    db::Dataset* ds = dataset();
    if (ds && ds->active())
        for (db::Field* f : ds->fields())
            if (f->visible())
            {
                Column c;
                c.fieldName = f->fieldName();
                out.append(c);
            }
    return out;
}

db::Field* DatasetModel::fieldOf(int column) const
{
    db::Dataset* ds = dataset();
    if (!ds || !ds->active() || column < 0 || column >= m_shown.size())
        return nullptr;
    // Looked up by name at each call, so no field pointer is kept across a change of layout. The
    // name may not be in the dataset, so callers test for null.
    return ds->findField(m_shown[column].fieldName);
}

int DatasetModel::columnOf(const QString& fieldName) const
{
    for (int i = 0; i < m_shown.size(); ++i)
        if (m_shown[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    db::Dataset* ds = dataset();
    if (parent.isValid() || !ds || !ds->active())
        return 0;
    return m_filter ? int(m_records.size()) : ds->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    db::Field* f = index.isValid() ? fieldOf(index.column()) : nullptr;
    const int record = index.isValid() ? recordOf(index.row()) : -1;
    // The filtered list dates from the last reset while the dataset may have lost records since,
    // so the record is checked against the present count as well.
    if (!f || index.row() >= rowCount() || record < 0 || record >= dataset()->recordCount())
        return {};
    if (cellStyle && (role == Qt::ForegroundRole || role == Qt::BackgroundRole || role == Qt::FontRole)) {
        // Called with the record, not the row, so it does not depend on the filter. An invalid
        // answer means no style of its own.
        const QVariant own = cellStyle(record, index.column(), role);
        if (own.isValid())
            return own;
    }
    const bool check = index.column() < m_shown.size() && m_shown[index.column()].checkBox;
    if (check && role == Qt::CheckStateRole)
        return f->displayTextAt(record).trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    if (check && (role == Qt::DisplayRole || role == Qt::EditRole))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return f->displayTextAt(record);
    case Qt::EditRole:
        // editText() takes no record and so can serve only the current one; other rows give their
        // display text.
        return record == dataset()->recNo() - 1 ? f->editText() : f->displayTextAt(record);
    case Qt::TextAlignmentRole: {
        const Qt::Alignment own = index.column() < m_shown.size() ? m_shown[index.column()].alignment : Qt::Alignment();
        return QVariant::fromValue((own ? own : f->alignment()) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= 0 && section < m_shown.size())
        return QVariant::fromValue(m_shown[section].titleAlignment | Qt::AlignVCenter);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_shown.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!m_shown[section].title.isEmpty())
        return m_shown[section].title;
    db::Field* f = fieldOf(section);
    // Without a field to ask, as when the dataset is closed, the column's own field name serves as
    // the title.
    return f ? f->displayLabel() : m_shown[section].fieldName.toUpper();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    db::Field* f = index.isValid() ? fieldOf(index.column()) : nullptr;
    db::Dataset* ds = dataset();
    // A browsing dataset counts as editable only with auto-edit on, since beginEdit opens it
    // through DataSource::edit(), which does nothing otherwise. A non-null field already proves
    // that the dataset and the column exist.
    if (f && !m_readOnly && !m_shown[index.column()].readOnly && !f->readOnly() && !f->calculated() &&
        ds->canModify() && (ds->state() != db::DatasetState::Browse || m_source->autoEdit()))
        fl |= m_shown[index.column()].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && (flags(index) & Qt::ItemIsUserCheckable)) {
        db::Dataset* ds = dataset();
        db::Field* f = fieldOf(index.column());
        return guard([&] {
            beginEdit(index.row());
            f->setAsTyped(value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
            // A tick is posted at once, whereas typed text leaves the row in edit.
            ds->post();
        });
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    db::Dataset* ds = dataset();
    db::Field* f = fieldOf(index.column());
    const QString text = value.toString();
    if (ds->recNo() - 1 == recordOf(index.row()) && ds->state() == db::DatasetState::Browse && f->editText() == text)
        return true; // nothing changed: the row stays in browse
    return guard([&] {
        // The row is opened before the check, and the check runs before the value is set: a throw
        // from cellValidate leaves the field as it was.
        beginEdit(index.row());
        if (cellValidate)
            cellValidate(index.column(), text);
        f->setAsTyped(text);
    });
}

// Opens the row without changing a value, under the same flags that setData asks for text.
bool DatasetModel::editRow(const QModelIndex& index)
{
    if (!(flags(index) & Qt::ItemIsEditable))
        return false;
    return guard([&] { beginEdit(index.row()); });
}

void DatasetModel::beginEdit(int row)
{
    db::Dataset* ds = dataset();
    const int record = recordOf(row);
    if (record < 0)
        Abort();
    // The move comes before the state is tested, so the edit opens on the chosen record: row 2
    // among records 0, 3 and 7 is record 7, reached with setRecNo(8). A dataset already on the
    // record is not moved, which leaves an edit or insert in progress there as it is.
    if (ds->recNo() - 1 != record)
        ds->setRecNo(record + 1);
    if (ds->state() == db::DatasetState::Browse)
        m_source->edit();
}

} // namespace korva::ui

/*
 * Adds a tick column, current-row colours and flag colours to the dataset model of a grid. The
 * model remembers the row it last painted as current, and when the dataset moves it repaints just
 * that row and the new one. The dataset's record number drives the colours, not the view's
 * selection. Ticks are the only edits it accepts, and setData relies on flags to decide whether a
 * tick is possible.
 */
#include "framework/SelectionGridModel.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "ui/Abort.h"
#include "ui/DataSource.h"

namespace korva {

SelectionGridModel::SelectionGridModel(ui::DataSource* source, QObject* parent) : ui::DatasetModel(source, parent)
{
    auto follow = [this] {
        // The link to the former dataset is cut first, or its moves would still repaint rows here.
        // On the first call there is no link yet and the disconnect does nothing.
        disconnect(m_recordConnection);
        if (db::Dataset* ds = dataset())
            m_recordConnection = connect(ds, &db::Dataset::recordChanged, this, &SelectionGridModel::currentRowMoved);
        m_paintedCurrent = currentRow();
    };
    if (source)
        connect(source, &ui::DataSource::datasetChanged, this, follow);
    // After a reset the remembered row may belong to the old rows, so it is read again.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_paintedCurrent = currentRow(); });
    follow();
}

void SelectionGridModel::setCheckColumn(bool on)
{
    // Only column 0 changes its look. An empty model is skipped because it has no valid index to
    // report.
    m_checkColumn = on;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void SelectionGridModel::setFlagField(const QString& name)
{
    m_flagField = name;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SelectionGridModel::currentRow() const
{
    db::Dataset* ds = dataset();
    // Record numbers count from 1 and rows from 0, so record 3 is row 2; -1 means no current row.
    return ds && ds->active() ? ds->recNo() - 1 : -1;
}

void SelectionGridModel::repaintRow(int row)
{
    // The row may be -1 or lie past the end when the dataset has moved or shrunk, and such rows
    // are ignored.
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::ForegroundRole, Qt::BackgroundRole});
}

void SelectionGridModel::currentRowMoved()
{
    const int before = m_paintedCurrent;
    m_paintedCurrent = currentRow();
    if (before != m_paintedCurrent) {
        repaintRow(before);
        repaintRow(m_paintedCurrent);
    }
}

QVariant SelectionGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool tick = m_checkColumn && index.column() == 0;
    switch (role) {
    case Qt::CheckStateRole:
        if (!tick)
            return {};
        // Exactly 1 shows as ticked. Other numbers, and values that do not convert to a number,
        // show as not ticked.
        if (db::Field* f = fieldOf(0))
            return f->valueAt(index.row()).toDouble() == 1 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DisplayRole:
    case Qt::EditRole:
        return tick ? QVariant() : ui::DatasetModel::data(index, role);
    case Qt::ForegroundRole: {
        // The current row is tested first, so its white text wins over the red of an inactive row.
        if (index.row() == currentRow())
            return QColor(Qt::white);
        db::Dataset* ds = dataset();
        db::Field* flag = m_flagField.isEmpty() || !ds ? nullptr : ds->findField(m_flagField);
        if (flag && flag->displayTextAt(index.row()) != u"1")
            return QColor(Qt::red);
        return QColor(Qt::black);
    }
    case Qt::BackgroundRole:
        return index.row() == currentRow() ? QVariant(CurrentRowBackground) : QVariant();
    default:
        return ui::DatasetModel::data(index, role);
    }
}

QVariant SelectionGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    // The tick column has no caption.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_checkColumn && section == 0)
        return QString();
    return ui::DatasetModel::headerData(section, orientation, role);
}

Qt::ItemFlags SelectionGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = ui::DatasetModel::flags(index) & ~Qt::ItemIsEditable;
    db::Dataset* ds = dataset();
    if (m_checkColumn && index.column() == 0 && fieldOf(0) && ds && ds->canModify())
        fl |= Qt::ItemIsUserCheckable;
    return fl;
}

bool SelectionGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // This test also guarantees the pointers below: flags grants the tick only when the dataset
    // and field 0 exist and the dataset can be modified.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    db::Dataset* ds = dataset();
    db::Field* f = fieldOf(0);
    return ui::guard([&] {
        // The edit works on the current record, so the dataset moves to the ticked row first and
        // stays there afterwards.
        ds->setRecNo(index.row() + 1);
        ds->edit();
        f->setValue(value.toInt() == Qt::Checked ? 1 : 0);
        ds->post();
    });
}

} // namespace korva

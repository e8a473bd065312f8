#include "ui/DBGrid.h"

#include "db/Dataset.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace korva::ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), FocusControl(this), m_model(new DatasetModel(nullptr, this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    on(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (auto handler = onTitleClick)
            handler(section);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DBGrid::rowChosen);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyColumns);
}

void DBGrid::setDataSource(DataSource* source)
{
    if (DataSource* old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source)
        connect(source, &DataSource::dataChange, this, [this](db::Field* f) {
            if (!f)
                followDataset();
        });
    followDataset();
}

void DBGrid::setColumns(const QList<DatasetModel::Column>& columns)
{
    m_model->setColumns(columns);
    applyColumns();
}

void DBGrid::applyColumns()
{
    const QList<DatasetModel::Column> columns = m_model->columns();
    for (int i = 0; i < columns.size() && i < m_model->columnCount(); ++i) {
        setColumnHidden(i, !columns[i].visible);
        if (columns[i].width > 0)
            setColumnWidth(i, columns[i].width);
    }
}

QString DBGrid::columnFieldName(int column) const
{
    const QList<DatasetModel::Column> columns = m_model->columns();
    return column >= 0 && column < columns.size() ? columns[column].fieldName : QString();
}

int DBGrid::selectedIndex() const
{
    const int c = currentIndex().column();
    return c < 0 ? 0 : c;
}

void DBGrid::setSelectedIndex(int column)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    db::Dataset* ds = m_model->dataset();
    const int row = ds && ds->active() ? ds->recNo() - 1 : -1;
    m_following = true;
    if (row >= 0)
        setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

db::Field* DBGrid::selectedField() const
{
    return m_model->fieldOf(selectedIndex());
}

void DBGrid::setReadOnly(bool b)
{
    m_readOnly = b;
    m_model->setReadOnly(b);
    setEditTriggers(b ? QAbstractItemView::NoEditTriggers
                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
}

void DBGrid::followDataset()
{
    if (m_following)
        return;
    db::Dataset* ds = m_model->dataset();
    const int row = ds && ds->active() ? ds->recNo() - 1 : -1;
    const int column = qBound(0, currentIndex().column(), qMax(0, m_model->columnCount() - 1));
    m_following = true;
    if (row < 0 || m_model->columnCount() == 0)
        selectionModel()->clearCurrentIndex();
    else if (currentIndex().row() != row)
        setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

void DBGrid::rowChosen(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_following || !current.isValid() || current.row() == previous.row())
        return;
    db::Dataset* ds = m_model->dataset();
    if (!ds || !ds->active() || ds->recNo() - 1 == current.row())
        return;
    m_following = true;
    guard([&] { ds->setRecNo(current.row() + 1); });
    m_following = false;
    // A row that could not be left (a post failed) stays current.
    if (ds->recNo() - 1 != current.row())
        followDataset();
}

} // namespace korva::ui

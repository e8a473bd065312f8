#pragma once

#include "ui/DatasetModel.h"
#include "ui/FocusControl.h"

#include <QTableView>

#include <functional>

namespace korva::ui {

class DataSource;

// A grid over the dataset of a data source. Its current row is the dataset's
// current row, both ways; the selected column is the current cell's column.
// Read-only grids show and do not edit. A click on a column title runs the
// title-click handler with the column.
class DBGrid : public QTableView, public FocusControl {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    DataSource* dataSource() const { return m_model->dataSource(); }
    void setDataSource(DataSource* source);
    DatasetModel* datasetModel() const { return m_model; }
    // Columns shown (none: the dataset's visible fields).
    // Their pixel widths and visibility apply to the view.
    void setColumns(const QList<DatasetModel::Column>& columns);
    QList<DatasetModel::Column> columns() const { return m_model->columns(); }
    int columnCount() const { return m_model->columnCount(); }
    QString columnFieldName(int column) const;

    int selectedIndex() const;
    void setSelectedIndex(int column);
    db::Field* selectedField() const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool b);

    // Title click (the original's OnTitleClick), with the column's index.
    std::function<void(int column)> onTitleClick;

private:
    void applyColumns();
    void followDataset();
    void rowChosen(const QModelIndex& current, const QModelIndex& previous);

    DatasetModel* m_model;
    bool m_readOnly = false;
    bool m_following = false;
};

} // namespace korva::ui

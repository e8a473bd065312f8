#pragma once

#include "ui/DatasetModel.h"
#include "ui/FocusControl.h"

#include <QSet>
#include <QTableView>
#include <QVariantList>

#include <functional>

class QStyledItemDelegate;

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

    // Widens every shown column of view that is narrower than its title, so
    // that each title reads whole (the view scrolls for the rest).
    static void widenToTitles(QTableView& view);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool b);

    // Title click (the original's OnTitleClick), with the column's index.
    std::function<void(int column)> onTitleClick;

    // Multi-selection (the original's dgMultiSelect): Ctrl+click toggles a
    // row, Shift+click and Shift+arrows extend from the last chosen row, a
    // plain click or arrow clears. Rows are kept by the value of keyField, so
    // the selection survives the view's refreshes; it is cleared when the
    // dataset closes.
    void setMultiSelect(bool on, const QString& keyField = {});
    bool multiSelect() const { return m_multiSelect; }
    // The keys of the selected rows, in the order they were chosen.
    QVariantList selectedKeys() const { return m_keys; }
    int selectedCount() const { return int(m_keys.size()); }
    bool rowSelected(int row) const; // 0-based
    bool currentRowSelected() const;
    void setCurrentRowSelected(bool b);
    void clearSelectedRows();

protected:
    // Cells keep their text at the top and take the style's and the screen's
    // colours; typing into them, their masks and their writing on a post stay
    // the grid's.
    void alignCellsToTop();

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    QVariant keyAt(int row) const;
    void selectRow(int row, bool on);
    void selectRange(int from, int to);
    void showSelection();
    void datasetReset();

    void applyColumns();
    void followDataset();
    void rowChosen(const QModelIndex& current, const QModelIndex& previous);

    DatasetModel* m_model;
    QStyledItemDelegate* m_delegate;
    bool m_readOnly = false;
    bool m_following = false;
    bool m_multiSelect = false;
    QString m_keyField;
    QVariantList m_keys;
    QSet<QString> m_keySet;
    int m_anchor = -1;
};

} // namespace korva::ui

#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace korva::db {
class Dataset;
class Field;
} // namespace korva::db

namespace korva::ui {

class DataSource;

// A Qt table model over the dataset of a data source: one row per record,
// one column per visible field (or per given column), the display label as
// title and the display text of the field's format. Editing a cell edits the
// dataset's current row (the grid makes the row current first); a value the
// field refuses goes to the exception handler and the cell keeps the field's
// value.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString title; // empty: the field's display label
        bool readOnly = false;
        Qt::Alignment alignment = {}; // empty: the field's
        Qt::Alignment titleAlignment = Qt::AlignLeft;
        int width = 0;                // pixels; 0: the view's default
        bool visible = true;          // an invisible column stays in the model, hidden by the view
        QString editMask = {};        // the cell editor's edit mask (ui/EditMask.h); empty: none
        bool checkBox = false;        // a check box: ticked for "1"; a click or Space writes "1" or "0" and posts
    };

    explicit DatasetModel(DataSource* source = nullptr, QObject* parent = nullptr);

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    db::Dataset* dataset() const;

    // Explicit columns; none gives the dataset's visible fields.
    void setColumns(const QList<Column>& columns);
    QList<Column> columns() const;
    db::Field* fieldOf(int column) const;
    int columnOf(const QString& fieldName) const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool b) { m_readOnly = b; }

    // Rows shown (the original's filtered datasets, here on the view so that
    // the dataset keeps every row for whoever walks it): the dataset's rows
    // the filter passes, given a 0-based record, and the row being edited or
    // inserted whatever it holds, until it is posted. None: every row.
    void setRowFilter(std::function<bool(int record)> filter);
    // The filter's criterion changed: the rows shown are chosen again.
    void refilter();
    bool filtered() const { return bool(m_filter); }
    // The 0-based record of a shown row, and the shown row of a record (-1:
    // not shown).
    int recordOf(int row) const;
    int rowOf(int record) const;

    // The screen's own drawing of a cell (the original's OnDrawColumnCell):
    // the value of a style role (colours, font) for a 0-based row and column;
    // an invalid value leaves the default.
    std::function<QVariant(int row, int column, int role)> cellStyle;
    // The cell editor's check of a typed text (the original's editor
    // OnValidate), run with the row in edit before the field takes the text:
    // an exception refuses it.
    std::function<void(int column, const QString& text)> cellValidate;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The row of index made current and put into edit, as the first key typed
    // into its cell does; false when the dataset refused.
    bool editRow(const QModelIndex& index);

private:
    void connectDataset();
    void beginEdit(int row);
    void reset();
    void fieldChanged(db::Field* field);
    QList<Column> effectiveColumns() const;
    std::vector<int> shownRecords() const;

    QPointer<DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    QList<Column> m_columns;
    QList<Column> m_shown; // the columns as last reset
    int m_rows = 0;        // rows as last reset
    bool m_readOnly = false;
    std::function<bool(int)> m_filter;
    std::vector<int> m_records; // the records shown, while filtered
};

} // namespace korva::ui

#pragma once

#include <QList>
#include <QString>
#include <QTableView>

namespace korva::db {
class Field;
}

namespace korva::ui {

class DataSource;
class VerticalGridModel;

// A read-only grid of one record laid on its side: one row per field, its
// caption in the row header (the layer's header style) and the current
// record's value beside it. An empty or closed dataset shows the captions
// alone.
class DBVerticalGrid : public QTableView {
    Q_OBJECT
public:
    struct Row {
        QString caption;
        QString fieldName;
        // A number mask ("#,0.00") or a date mask ("dd/mm/yyyy hh:nn"); empty:
        // the field's own display text.
        QString format;
        bool visible = true;
    };

    explicit DBVerticalGrid(QWidget* parent = nullptr);
    ~DBVerticalGrid() override;

    void setDataSource(DataSource* source);
    void setRows(const QList<Row>& rows);
    // The rows shown (the hidden ones left out), top to bottom.
    QStringList captions() const;
    // The current record's text of a shown row; empty without a record.
    QString text(int row) const;
    bool hasRecord() const;

    static void applyHeaderStyle(QHeaderView* header);

private:
    VerticalGridModel* m_model;
};

} // namespace korva::ui

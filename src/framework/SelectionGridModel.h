#pragma once

#include "ui/DataSource.h"
#include "ui/DatasetModel.h"

#include <QColor>

namespace korva {

// The dataset model of a selection list: column 0 may be a tick column over
// a numeric field (1 ticked, 0 not; a tick edits and posts the row, which a
// dataset with cached updates keeps in its cache), the current row shows
// white on dark blue, and, with a flag field, rows whose flag is not "1" show
// in red. Titles are centred.
class SelectionGridModel : public ui::DatasetModel {
    Q_OBJECT
public:
    static inline const QColor CurrentRowBackground{10, 36, 106};

    explicit SelectionGridModel(ui::DataSource* source = nullptr, QObject* parent = nullptr);

    bool checkColumn() const { return m_checkColumn; }
    void setCheckColumn(bool on);
    // The field whose text marks an active row with "1" (empty: no marking).
    QString flagField() const { return m_flagField; }
    void setFlagField(const QString& name);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    int currentRow() const;
    void currentRowMoved();
    void repaintRow(int row);

    bool m_checkColumn = false;
    QString m_flagField;
    int m_paintedCurrent = -1;
    QMetaObject::Connection m_recordConnection;
};

} // namespace korva

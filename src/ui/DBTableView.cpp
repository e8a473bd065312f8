/*
 * Answers questions about a grid's columns by index: the type of the field, the width in pixels
 * and the visibility, where an index out of range counts as not visible.
 */
#include "ui/DBTableView.h"

#include "db/Field.h"
#include "ui/DataSource.h"

namespace korva::ui {

DBTableView::DBTableView(QWidget* parent) : DBGrid(parent) {}

db::DataType DBTableView::columnDataType(int column) const
{
    db::Field* f = datasetModel()->fieldOf(column);
    return f ? f->dataType() : db::DataType::Unknown;
}

int DBTableView::columnPixelWidth(int column) const
{
    return columnWidth(column);
}

bool DBTableView::columnVisible(int column) const
{
    const QList<DatasetModel::Column> c = columns();
    return column >= 0 && column < c.size() && c[column].visible;
}

} // namespace korva::ui

#pragma once

#include "db/Params.h"
#include "ui/DBGrid.h"

namespace korva::ui {

// The grid toolkit's DB table view: a grid whose columns carry a field, a
// data type (the field's), a pixel width and a visibility.
class DBTableView : public DBGrid {
    Q_OBJECT
public:
    explicit DBTableView(QWidget* parent = nullptr);

    // The data type of a column's field (Unknown without one).
    db::DataType columnDataType(int column) const;
    int columnPixelWidth(int column) const;
    bool columnVisible(int column) const;
};

} // namespace korva::ui

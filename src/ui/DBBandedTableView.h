#pragma once

#include "ui/DBTableView.h"

#include <QList>
#include <QString>

namespace korva::ui {

// The grid toolkit's banded DB table view: a table view whose columns sit
// under bands (a caption above a group of columns).
class DBBandedTableView : public DBTableView {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        bool visible = true;
    };

    explicit DBBandedTableView(QWidget* parent = nullptr);

    void setBands(const QList<Band>& bands) { m_bands = bands; }
    QList<Band> bands() const { return m_bands; }
    // The band of a column (-1: none).
    void setColumnBand(int column, int band);
    int columnBand(int column) const;

private:
    QList<Band> m_bands;
    QList<int> m_columnBands;
};

} // namespace korva::ui

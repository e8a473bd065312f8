#include "ui/DBBandedTableView.h"

#include "ui/DataSource.h"

namespace korva::ui {

DBBandedTableView::DBBandedTableView(QWidget* parent) : DBTableView(parent) {}

void DBBandedTableView::setColumnBand(int column, int band)
{
    if (column < 0)
        return;
    while (m_columnBands.size() <= column)
        m_columnBands.append(-1);
    m_columnBands[column] = band;
}

int DBBandedTableView::columnBand(int column) const
{
    return column >= 0 && column < m_columnBands.size() ? m_columnBands[column] : -1;
}

} // namespace korva::ui

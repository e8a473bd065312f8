/*
 * Paints a strip of texts under a table view, each right-aligned beneath its column. The texts
 * come from a callback asked again at each paint, so changes of rows, widths or scroll only
 * request a repaint. sums() supplies a callback that totals fields over the rows of the grid's
 * model.
 */
#include "ui/GridFooter.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Format.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace korva::ui {

GridFooter::GridFooter(QTableView* view, std::function<QString(int column)> textOf, QWidget* parent)
    : QWidget(parent), m_view(view), m_textOf(std::move(textOf))
{
    setFixedHeight(fontMetrics().height() + 8);
    const auto repinta = [this] { update(); };
    // The view must already have its model, since row changes are followed on this one only.
    if (QAbstractItemModel* m = view->model()) {
        connect(m, &QAbstractItemModel::modelReset, this, repinta);
        connect(m, &QAbstractItemModel::dataChanged, this, repinta);
        connect(m, &QAbstractItemModel::rowsInserted, this, repinta);
        connect(m, &QAbstractItemModel::rowsRemoved, this, repinta);
    }
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, repinta);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
}

GridFooter* GridFooter::sums(DBGrid* grid, const QMap<QString, QString>& formats, QWidget* parent)
{
    // The callback holds a bare grid pointer; text() calls it only while m_view, the same grid, is
    // alive.
    return new GridFooter(grid, [grid, formats](int column) -> QString {
        const QString campo = grid->columnFieldName(column);
        DatasetModel* m = grid->datasetModel();
        db::Dataset* d = m->dataset();
        for (auto it = formats.begin(); it != formats.end(); ++it) {
            if (it.key().compare(campo, Qt::CaseInsensitive) != 0)
                continue;
            db::Field* f = d && d->active() ? d->findField(campo) : nullptr;
            if (!f)
                return {};
            // Counted in cents: the sum of money shows what its rows add up to.
            qint64 centavos = 0;
            // Each row is rounded before adding: two rows of 1.254 count 125 each and total 2.50,
            // not 2.508.
            for (int r = 0; r < m->rowCount(); ++r)
                centavos += qRound64(f->valueAt(m->recordOf(r)).toDouble() * 100);
            return db::formatFloat(it.value(), double(centavos) / 100);
        }
        return {};
    }, parent);
}

QString GridFooter::text(int column) const
{
    return m_textOf && m_view ? m_textOf(column) : QString();
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_view)
        return;
    QHeaderView* h = m_view->horizontalHeader();
    // Section positions count from the viewport's edge, which lies right of any row header. The
    // footer's left edge must line up with the view's.
    const int left = m_view->viewport()->x();
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        const QString t = text(c);
        if (t.isEmpty())
            continue;
        // The 4 pixels taken off keep the text clear of the next column.
        const QRect r(left + h->sectionViewportPosition(c), 0, h->sectionSize(c) - 4, height());
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, t);
    }
}

} // namespace korva::ui

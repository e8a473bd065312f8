#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QTableView;

namespace korva::ui {

class DBGrid;

// The footer under a grid's columns: one text per column (its sum), placed
// by the screen right under the grid; it follows the columns' widths and the
// horizontal scroll, and is repainted as the rows change.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(QTableView* view, std::function<QString(int column)> textOf, QWidget* parent = nullptr);

    // The sums of fields (name -> display format) over the rows the grid
    // shows, under their columns.
    static GridFooter* sums(DBGrid* grid, const QMap<QString, QString>& formats, QWidget* parent);

    // The text under a column (empty: none).
    QString text(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QTableView> m_view;
    std::function<QString(int)> m_textOf;
};

} // namespace korva::ui

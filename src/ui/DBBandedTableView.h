#pragma once

#include "ui/DBTableView.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

class QTableView;
class QStandardItemModel;

namespace korva::ui {

class GridFooter;

// The grid toolkit's banded DB table view: a table view whose columns sit
// under bands (a caption above a group of columns), with footer sums and one
// detail level: the rows of a detail dataset shown under their master row,
// each master row expanded or collapsed.
class DBBandedTableView : public DBTableView {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        bool visible = true;
    };
    // A footer sum under a field's column: of the values of sumOf (the
    // field itself when empty), with a display format and a text after it;
    // empty when the sum is 0 and emptyWhenZero.
    struct Summary {
        Summary(const QString& field, const QString& fmt, const QString& after = {}, bool emptyZero = false,
                const QString& summed = {})
            : fieldName(field), format(fmt), suffix(after), emptyWhenZero(emptyZero), sumOf(summed)
        {
        }
        QString fieldName;
        QString format;
        QString suffix;
        bool emptyWhenZero = false;
        QString sumOf;
    };

    explicit DBBandedTableView(QWidget* parent = nullptr);
    ~DBBandedTableView() override;

    // The bands, captioned in a row above the column titles (none without a caption).
    void setBands(const QList<Band>& bands);
    QList<Band> bands() const { return m_bands; }
    // The band of a column (-1: none).
    void setColumnBand(int column, int band);
    int columnBand(int column) const;

    // Footer of the master level, under the columns of the fields named.
    void setFooterSummaries(const QList<Summary>& summaries);
    // The footer bar (after setFooterSummaries), for the screen to place
    // right under the view.
    QWidget* footerBar() const;
    // The footer text under a field's column (empty without a summary).
    QString footerText(const QString& fieldName) const;

    // The detail level: the rows of source whose detailKey equals the master
    // row's masterKey, in their order, with their own footer sums.
    void setDetail(DataSource* source, const QString& masterKey, const QString& detailKey,
                   const QList<DatasetModel::Column>& columns, const QList<Summary>& footer);
    bool isExpanded(int row) const; // 0-based master row
    void setExpanded(int row, bool expanded);
    void expandAll();
    void collapseAll();
    // The detail table of an expanded row (nullptr when collapsed); its last
    // row holds the footer sums.
    QTableView* detailView(int row) const;

signals:
    // A master row expanded or collapsed by the user ("+" and "-" on it).
    void rowExpanded(int row);
    void rowCollapsed(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class BandHeader;
    QVariant masterKeyAt(int row) const;
    void rebuildDetails();
    void placeDetails();
    QTableView* makeDetail(int row);
    static QString summaryText(db::Dataset* d, const Summary& s, const QList<int>& rows);

    QList<Band> m_bands;
    QList<int> m_columnBands;
    QList<Summary> m_footer;
    QPointer<GridFooter> m_footerBar;
    DataSource* m_detailSource = nullptr;
    QString m_masterKey;
    QString m_detailKey;
    QList<DatasetModel::Column> m_detailColumns;
    QList<Summary> m_detailFooter;
    QSet<QString> m_expanded;           // master keys, as text
    QMap<int, QTableView*> m_details;   // master row -> its table
    int m_baseRowHeight = 0;
    bool m_rebuilding = false;
};

} // namespace korva::ui

/*
 * Shows the current record through a small table model with one row per visible entry and a single
 * column of values. The view forwards its calls to the model, which reads the dataset through the
 * data source whenever a cell is asked for and stores no values. The source's notices about data,
 * state and dataset each reset the model, so the view reads the record again.
 */
#include "ui/DBVerticalGrid.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Format.h"
#include "ui/DataSource.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPointer>

namespace korva::ui {

class VerticalGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSource(DataSource* s)
    {
        if (m_source)
            m_source->disconnect(this);
        m_source = s;
        if (s) {
            connect(s, &DataSource::dataChange, this, [this] { reset(); });
            connect(s, &DataSource::stateChange, this, [this] { reset(); });
            connect(s, &DataSource::datasetChanged, this, [this] { reset(); });
        }
        reset();
    }
    void setRows(const QList<DBVerticalGrid::Row>& rows)
    {
        m_shown.clear();
        for (const auto& r : rows)
            if (r.visible)
                m_shown << r;
        reset();
    }
    void reset()
    {
        // Nothing stands between the two calls because no values are kept. A full reset is needed
        // since the column count itself goes between 0 and 1 as a record comes or goes.
        beginResetModel();
        endResetModel();
    }

    db::Dataset* dataset() const
    {
        // A closed dataset counts as none, so the other methods have a single pointer to test.
        return m_source && m_source->dataset() && m_source->dataset()->active() ? m_source->dataset() : nullptr;
    }
    bool hasRecord() const { return dataset() && !dataset()->isEmpty(); }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_shown.size()); }
    // Without a record the column goes but the rows stay, which leaves the captions standing
    // alone.
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() || !hasRecord() ? 0 : 1; }

    QString text(int row) const
    {
        if (!hasRecord() || row < 0 || row >= m_shown.size())
            return {};
        const DBVerticalGrid::Row& r = m_shown[row];
        db::Field* f = dataset()->findField(r.fieldName);
        // Tested before the mask is used, so a null shows as empty text and not as a formatted
        // zero.
        if (!f || f->isNull())
            return {};
        if (r.format.isEmpty())
            return f->displayText();
        const QVariant v = f->value();
        // The value's type, not the mask, picks the formatter. Whatever is not a date is read with
        // asFloat(), so a mask fits number and date fields; other fields need an empty one.
        if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
            return db::formatDateTime(r.format, v.toDateTime());
        return db::formatFloat(r.format, f->asFloat());
    }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::DisplayRole)
            return text(i.row());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Vertical && role == Qt::DisplayRole && section < m_shown.size())
            return m_shown[section].caption;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QStringList captions() const
    {
        QStringList c;
        for (const auto& r : m_shown)
            c << r.caption;
        return c;
    }

private:
    // A guarded pointer: once the source is deleted, dataset() gives null and the grid has no
    // record.
    QPointer<DataSource> m_source;
    QList<DBVerticalGrid::Row> m_shown;
};

DBVerticalGrid::DBVerticalGrid(QWidget* parent) : QTableView(parent), m_model(new VerticalGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setVisible(false);
    // Applies even with the header hidden: the one value column takes the width left over.
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    applyHeaderStyle(verticalHeader());
}

// The model is a child of this view, so QObject ownership frees it.
DBVerticalGrid::~DBVerticalGrid() = default;

void DBVerticalGrid::setDataSource(DataSource* source)
{
    m_model->setSource(source);
}

void DBVerticalGrid::setRows(const QList<Row>& rows)
{
    m_model->setRows(rows);
}

QStringList DBVerticalGrid::captions() const
{
    return m_model->captions();
}

QString DBVerticalGrid::text(int row) const
{
    return m_model->text(row);
}

bool DBVerticalGrid::hasRecord() const
{
    return m_model->hasRecord();
}

// Static and public, so the header of another grid can be given the same look.
void DBVerticalGrid::applyHeaderStyle(QHeaderView* header)
{
    // Captions read as titles: bold on the window colour, left-aligned.
    QFont f = header->font();
    f.setBold(true);
    header->setFont(f);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumWidth(140);
}

} // namespace korva::ui

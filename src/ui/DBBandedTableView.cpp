/*
 * Draws band captions above the column titles, sums columns for a footer, and lays a small
 * read-only table inside each expanded master row. The expanded state is a set of master keys;
 * whenever it, the rows or the detail data change, rebuildDetails throws the detail tables away,
 * builds new ones with makeDetail and stretches their rows. placeDetails then puts the tables over
 * the stretched rows, and runs again after each scroll, resize or new layout. The footer bar holds
 * no sums of its own: it asks footerText for them.
 */
#include "ui/DBBandedTableView.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Format.h"
#include "ui/DataSource.h"
#include "ui/GridFooter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace korva::ui {

namespace {

const int kDetailMargin = 24;

} // namespace

// The column titles under a row of band captions, each band over its
// visible columns side by side.
class DBBandedTableView::BandHeader : public QHeaderView {
public:
    explicit BandHeader(DBBandedTableView* view) : QHeaderView(Qt::Horizontal, view), m_view(view) {}

    // One text line plus 8 pixels as soon as one band has a caption, else 0, which leaves a plain
    // header. A font height of 16 gives a band row of 24.
    int bandHeight() const
    {
        for (const Band& b : m_view->bands())
            if (!b.caption.isEmpty())
                return fontMetrics().height() + 8;
        return 0;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.rheight() += bandHeight();
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The titles move down by the height that sizeHint adds; the two must stay equal, or
        // titles get cut or overlap the captions.
        QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        const int altura = bandHeight();
        if (altura == 0)
            return;
        QPainter p(viewport());
        const QList<Band> bands = m_view->bands();
        auto desenha = [&](int primeira, int ultima, int band) {
            // primeira and ultima are logical indexes, the first and last visible section of a
            // run. Viewport positions include the scroll offset, so a caption moves along with its
            // columns.
            const int x = sectionViewportPosition(primeira);
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(x, 0, sectionViewportPosition(ultima) + sectionSize(ultima) - x, altura);
            opt.text = band >= 0 && band < bands.size() ? bands[band].caption : QString();
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        };
        // Walks the sections in visual order and joins neighbours of the same band. Bands 0, 0, 1
        // give two captions, one over the first two columns and one over the third; 0, 1, 0 give
        // three. Hidden sections don't break a run, and columns without a band (-1) get an empty
        // piece.
        int primeira = -1, ultima = -1, atual = -2;
        for (int v = 0; v < count(); ++v) {
            const int l = logicalIndex(v);
            if (isSectionHidden(l))
                continue;
            const int b = m_view->columnBand(l);
            if (primeira >= 0 && b != atual) {
                desenha(primeira, ultima, atual);
                primeira = -1;
            }
            if (primeira < 0) {
                primeira = l;
                atual = b;
            }
            ultima = l;
        }
        // The last run has no change of band after it, so it is drawn here.
        if (primeira >= 0)
            desenha(primeira, ultima, atual);
    }

private:
    DBBandedTableView* m_view;
};

DBBandedTableView::DBBandedTableView(QWidget* parent) : DBTableView(parent)
{
    // The grid's title clicks go on through the banded header.
    auto* cabecalho = new BandHeader(this);
    setHorizontalHeader(cabecalho);
    cabecalho->setSectionsClickable(true);
    cabecalho->setHighlightSections(true);
    connect(cabecalho, &QHeaderView::sectionClicked, this, [this](int section) {
        if (auto handler = onTitleClick)
            handler(section);
    });
    // A master row grows to hold its detail table: its cells keep their text
    // at the top, and a cell being typed is still written by a post.
    alignCellsToTop();
    // Taken before any row is stretched: rebuildDetails shrinks rows back to this height, and
    // placeDetails starts the detail table right below it.
    m_baseRowHeight = verticalHeader()->defaultSectionSize();
    auto rebuild = [this] { rebuildDetails(); };
    // Queued, so the view and its headers have taken in the model's change before the detail
    // tables are built on the new rows.
    connect(datasetModel(), &QAbstractItemModel::modelReset, this, rebuild, Qt::QueuedConnection);
    connect(datasetModel(), &QAbstractItemModel::rowsInserted, this, rebuild, Qt::QueuedConnection);
    connect(datasetModel(), &QAbstractItemModel::rowsRemoved, this, rebuild, Qt::QueuedConnection);
    connect(datasetModel(), &QAbstractItemModel::dataChanged, this, [this] {
        if (m_footerBar)
            m_footerBar->update();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_footerBar)
            m_footerBar->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_footerBar)
            m_footerBar->update();
    });
}

DBBandedTableView::~DBBandedTableView()
{
    // The screen's layout may hold the footer; without one it is ours.
    if (m_footerBar && !m_footerBar->parent())
        delete m_footerBar;
}

void DBBandedTableView::setBands(const QList<Band>& bands)
{
    m_bands = bands;
    // A caption may add or remove the band row, so the header's height has to be worked out again
    // before it is painted.
    horizontalHeader()->updateGeometry();
    updateGeometries();
    horizontalHeader()->viewport()->update();
}

void DBBandedTableView::setColumnBand(int column, int band)
{
    if (column < 0)
        return;
    // The list grows only as far as needed, with -1 in the gaps: band 1 for column 3 on an empty
    // list gives -1, -1, -1, 1.
    while (m_columnBands.size() <= column)
        m_columnBands.append(-1);
    m_columnBands[column] = band;
    horizontalHeader()->viewport()->update();
}

int DBBandedTableView::columnBand(int column) const
{
    return column >= 0 && column < m_columnBands.size() ? m_columnBands[column] : -1;
}

void DBBandedTableView::setFooterSummaries(const QList<Summary>& summaries)
{
    m_footer = summaries;
    // The bar is created once. Its callback reads m_footer at the time of the call, so later
    // summaries need only a repaint.
    if (!m_footerBar)
        m_footerBar = new GridFooter(this, [this](int c) { return footerText(columnFieldName(c)); });
    m_footerBar->update();
}

QWidget* DBBandedTableView::footerBar() const
{
    return m_footerBar;
}

// Adds the values of the given record numbers, for the master footer and the detail tables alike.
// A closed dataset or an unknown field gives an empty text. With emptyWhenZero the total counts,
// not the values: 5 and -5 also leave the footer blank.
QString DBBandedTableView::summaryText(db::Dataset* d, const Summary& s, const QList<int>& rows)
{
    if (!d || !d->active())
        return {};
    db::Field* f = d->findField(s.sumOf.isEmpty() ? s.fieldName : s.sumOf);
    if (!f)
        return {};
    double soma = 0;
    for (int r : rows)
        soma += f->valueAt(r).toDouble();
    if (s.emptyWhenZero && soma == 0)
        return {};
    return db::formatFloat(s.format, soma) + s.suffix;
}

QString DBBandedTableView::footerText(const QString& fieldName) const
{
    db::Dataset* d = datasetModel()->dataset();
    for (const Summary& s : m_footer)
        if (s.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            // The rows shown, as the grid filters them.
            QList<int> rows;
            const DatasetModel* m = datasetModel();
            for (int r = 0; d && d->active() && r < m->rowCount(); ++r)
                rows << m->recordOf(r);
            return summaryText(d, s, rows);
        }
    return {};
}

void DBBandedTableView::setDetail(DataSource* source, const QString& masterKey, const QString& detailKey,
                                  const QList<DatasetModel::Column>& columns, const QList<Summary>& footer)
{
    // The source is not owned and is kept as a plain pointer, so it must live as long as the view
    // uses it.
    m_detailSource = source;
    m_masterKey = masterKey;
    m_detailKey = detailKey;
    m_detailColumns = columns;
    m_detailFooter = footer;
    if (source && source->dataset())
        connect(source->dataset(), &db::Dataset::layoutChanged, this, [this] { rebuildDetails(); },
                Qt::QueuedConnection);
    rebuildDetails();
}

// An invalid QVariant means no key: dataset closed, row out of range or key field not found.
// isExpanded then answers false and setExpanded does nothing.
QVariant DBBandedTableView::masterKeyAt(int row) const
{
    db::Dataset* d = datasetModel()->dataset();
    if (!d || !d->active() || row < 0 || row >= d->recordCount())
        return {};
    db::Field* f = d->findField(m_masterKey);
    return f ? f->valueAt(row) : QVariant();
}

bool DBBandedTableView::isExpanded(int row) const
{
    const QVariant k = masterKeyAt(row);
    return k.isValid() && m_expanded.contains(k.toString());
}

void DBBandedTableView::setExpanded(int row, bool expanded)
{
    const QVariant k = masterKeyAt(row);
    if (!k.isValid())
        return;
    // The key is stored and not the row number, so an open row stays open when it moves or is
    // loaded again. Master rows with equal keys open and close together.
    if (expanded)
        m_expanded.insert(k.toString());
    else
        m_expanded.remove(k.toString());
    rebuildDetails();
}

// "+" and "-" on the current master row open and close its detail level.
void DBBandedTableView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const QModelIndex atual = currentIndex();
    // With a detail level set, both keys are consumed even when the row is already in the wanted
    // state. The signals come only from a real change made here; setExpanded, expandAll and
    // collapseAll emit none.
    if (m_detailSource && atual.isValid() && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        const int row = atual.row();
        const bool abre = key == Qt::Key_Plus;
        if (isExpanded(row) != abre) {
            setExpanded(row, abre);
            if (abre)
                emit rowExpanded(row);
            else
                emit rowCollapsed(row);
        }
        event->accept();
        return;
    }
    DBTableView::keyPressEvent(event);
}

void DBBandedTableView::expandAll()
{
    // The keys go straight into the set so that a single rebuild follows; setExpanded would
    // rebuild once per row.
    for (int r = 0; r < datasetModel()->rowCount(); ++r) {
        const QVariant k = masterKeyAt(r);
        if (k.isValid())
            m_expanded.insert(k.toString());
    }
    rebuildDetails();
}

void DBBandedTableView::collapseAll()
{
    m_expanded.clear();
    rebuildDetails();
}

QTableView* DBBandedTableView::detailView(int row) const
{
    return m_details.value(row, nullptr);
}

QTableView* DBBandedTableView::makeDetail(int row)
{
    db::Dataset* d = m_detailSource ? m_detailSource->dataset() : nullptr;
    if (!d || !d->active())
        return nullptr;
    const QString key = masterKeyAt(row).toString();
    db::Field* link = d->findField(m_detailKey);
    if (!link)
        return nullptr;
    // Keys are compared as text, so a number 7 on one side matches "7" on the other.
    QList<int> rows;
    for (int r = 0; r < d->recordCount(); ++r)
        if (link->valueAt(r).toString() == key)
            rows << r;
    // One row more than the records found, for the sums; a master row without details still shows
    // that row.
    auto* model = new QStandardItemModel(int(rows.size()) + 1, int(m_detailColumns.size()));
    for (int c = 0; c < m_detailColumns.size(); ++c) {
        const DatasetModel::Column& col = m_detailColumns[c];
        db::Field* f = d->findField(col.fieldName);
        // The field's display label stands in only for an empty title. A column whose field is not
        // found stays, with blank cells.
        model->setHeaderData(c, Qt::Horizontal, col.title.isEmpty() && f ? f->displayLabel() : col.title);
        for (int i = 0; i < rows.size(); ++i) {
            auto* item = new QStandardItem(f ? f->displayTextAt(rows[i]) : QString());
            if (f && (f->dataType() == db::DataType::Float || f->dataType() == db::DataType::Integer))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(i, c, item);
        }
        QString soma;
        for (const Summary& s : m_detailFooter)
            if (s.fieldName.compare(col.fieldName, Qt::CaseInsensitive) == 0)
                soma = summaryText(d, s, rows);
        auto* item = new QStandardItem(soma);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(int(rows.size()), c, item);
    }
    // As a child of the viewport the table is clipped to the cell area and uses the coordinates
    // placeDetails computes.
    auto* view = new QTableView(viewport());
    view->setObjectName(QStringLiteral("detalhe_%1").arg(key));
    // setModel doesn't take ownership; as the view's child, the model is deleted with it.
    model->setParent(view);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(m_baseRowHeight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < m_detailColumns.size(); ++c)
        if (m_detailColumns[c].width > 0)
            view->setColumnWidth(c, m_detailColumns[c].width);
    // Scroll bars are off, so the height must hold everything: with 3 records and a base height of
    // 30 that is the header plus 4 * 30 + 4 = 124 pixels.
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() + (int(rows.size()) + 1) * m_baseRowHeight + 4);
    view->show();
    return view;
}

void DBBandedTableView::rebuildDetails()
{
    // A call that arrives during a rebuild is dropped, so m_details is never changed while the
    // loops below work on it.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    for (auto it = m_details.begin(); it != m_details.end(); ++it) {
        verticalHeader()->resizeSection(it.key(), m_baseRowHeight);
        // deleteLater keeps the old table alive until control is back in the event loop, so it is
        // hidden at once.
        it.value()->deleteLater();
        it.value()->hide();
    }
    m_details.clear();
    if (!m_expanded.isEmpty())
        for (int r = 0; r < datasetModel()->rowCount(); ++r) {
            if (!isExpanded(r))
                continue;
            if (QTableView* v = makeDetail(r)) {
                m_details.insert(r, v);
                // Base height 30 and a table of 150 stretch the row to 182.
                verticalHeader()->resizeSection(r, m_baseRowHeight + v->height() + 2);
            }
        }
    m_rebuilding = false;
    placeDetails();
    if (m_footerBar)
        m_footerBar->update();
}

void DBBandedTableView::placeDetails()
{
    for (auto it = m_details.begin(); it != m_details.end(); ++it) {
        // A row at y 60 with base height 30 has its table at y 90, leaving the master's own text
        // visible. The width follows the viewport but doesn't go below 100.
        const int y = rowViewportPosition(it.key()) + m_baseRowHeight;
        it.value()->setGeometry(kDetailMargin, y, qMax(100, viewport()->width() - kDetailMargin),
                                it.value()->height());
    }
}

void DBBandedTableView::updateGeometries()
{
    // The base class goes first, since it sets the viewport size that placeDetails measures.
    DBTableView::updateGeometries();
    placeDetails();
}

void DBBandedTableView::scrollContentsBy(int dx, int dy)
{
    DBTableView::scrollContentsBy(dx, dy);
    placeDetails();
}

void DBBandedTableView::resizeEvent(QResizeEvent* event)
{
    DBTableView::resizeEvent(event);
    placeDetails();
}

} // namespace korva::ui

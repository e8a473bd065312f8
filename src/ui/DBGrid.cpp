/*
 * Ties a table view to a dataset: followDataset moves the current cell to the dataset's record,
 * and rowChosen moves the dataset to the row the user chose. m_following is set while one side
 * moves the other, so that the change does not come back. The delegate handles edit masks, puts
 * the row into edit at the first key and commits an open cell when the source asks for data.
 * Multi-selection is kept as key values in m_keys and m_keySet, and showSelection paints Qt's
 * selection from them.
 */
#include "ui/DBGrid.h"

#include "db/Dataset.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"
#include "ui/EditMask.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace korva::ui {

namespace {

// Room around a column title: the header section's padding and sort mark.
constexpr int kMargemTitulo = 14;

// Cell editors with their column's edit mask. An incomplete entry is refused
// and the cell keeps its value.
class MaskDelegate : public QStyledItemDelegate {
public:
    MaskDelegate(DatasetModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    void setTopAligned() { m_topAligned = true; }

    // The mask is set before the view fills the editor, so the cell's value is laid out in it.
    // Editors that are not a QLineEdit get neither the mask nor followTyping.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        const QString mask = maskOf(index);
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit && !mask.isEmpty())
            edit->setInputMask(EditMask::parse(mask).inputMask);
        if (edit)
            followTyping(edit, index);
        return w;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString mask = maskOf(index);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || mask.isEmpty()) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const EditMask m = EditMask::parse(mask);
        const QString valor = m.stored(edit->text());
        // An empty stored value is let through although a blank mask with required positions is
        // not acceptable input; otherwise a masked cell could not be emptied.
        if (!valor.isEmpty() && !edit->hasAcceptableInput()) {
            guard([] { throw std::runtime_error("Invalid input value.  Use escape key to abandon changes"); });
            return;
        }
        model->setData(index, valor, Qt::EditRole);
    }

protected:
    // The current cell and the selected rows are drawn in white on a dark
    // background, whatever the style: screens colour a chosen cell's text
    // white, which the style's light focus frame would leave unreadable.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_topAligned) {
            // Replaces just the vertical part of the alignment. The return leaves the dark
            // highlight below unapplied for top-aligned cells.
            option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            return;
        }
        const auto* grid = qobject_cast<const DBGrid*>(parent());
        const bool escolhida = (option->state & QStyle::State_Selected) ||
                               (grid && (grid->currentIndex() == index || grid->rowSelected(index.row())));
        if (!escolhida)
            return;
        option->state |= QStyle::State_Selected;
        // All three groups are set so that the colours stay the same when the window loses focus
        // or the grid is disabled.
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            option->palette.setColor(g, QPalette::Highlight, kFundoEscolhido);
            option->palette.setColor(g, QPalette::HighlightedText, Qt::white);
            option->palette.setColor(g, QPalette::Text, Qt::white);
        }
        option->backgroundBrush = kFundoEscolhido;
    }

private:
    static inline const QColor kFundoEscolhido{0, 0, 128};

    // The first key typed puts the row into edit, and whatever posts or
    // leaves the row while the cell is open (a button that takes no focus, a
    // handler moving the dataset) writes the cell's text first.
    void followTyping(QLineEdit* edit, const QModelIndex& index) const
    {
        auto* self = const_cast<MaskDelegate*>(this);
        // A persistent index follows its row when others are inserted or removed and turns invalid
        // when the row goes, which both handlers check.
        const QPersistentModelIndex at(index);
        connect(edit, &QLineEdit::textEdited, edit, [self, edit, at] {
            db::Dataset* ds = self->m_model->dataset();
            // Only the first key finds the dataset browsing; later keys leave here because the row
            // is already in edit.
            if (!at.isValid() || !ds || ds->state() != db::DatasetState::Browse)
                return;
            // Going into edit shows the row again: the cell keeps what was typed.
            const QString typed = edit->text();
            // setText puts the cursor at the end, so its place is kept. It does not emit
            // textEdited either, so this handler is not entered again.
            const int cursor = edit->cursorPosition();
            self->m_model->editRow(at);
            if (edit->text() != typed) {
                edit->setText(typed);
                edit->setCursorPosition(cursor);
            }
        });
        if (DataSource* source = m_model->dataSource())
            connect(source, &DataSource::updateData, edit, [self, edit, at] {
                // The cell is written only if it belongs to the dataset's current record. recNo
                // counts from 1 and recordOf from 0, so recNo 5 matches record 4. m_writing stops
                // a second commit when writing the cell itself leads to another updateData.
                db::Dataset* ds = self->m_model->dataset();
                if (self->m_writing || edit->isHidden() || !at.isValid() || !ds ||
                    ds->recNo() - 1 != self->m_model->recordOf(at.row()))
                    return;
                self->m_writing = true;
                emit self->commitData(edit);
                self->m_writing = false;
            });
    }

    // Columns beyond the configured list, or all of them when the list is empty, have no mask.
    QString maskOf(const QModelIndex& index) const
    {
        const QList<DatasetModel::Column> cols = m_model->columns();
        return index.column() < cols.size() ? cols[index.column()].editMask : QString();
    }

    DatasetModel* m_model;
    bool m_writing = false;
    bool m_topAligned = false;
};

} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), FocusControl(this), m_model(new DatasetModel(nullptr, this))
{
    setModel(m_model);
    m_delegate = new MaskDelegate(m_model, this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // One plain click on an editable cell starts editing it, as the system's
    // grids do; a grid that chooses rows keeps its clicks for choosing.
    on(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Checkable cells are left out because a click toggles them. edit() does not look at the
        // edit triggers, so m_readOnly has to be tested here.
        const Qt::ItemFlags flags = model()->flags(index);
        if (!m_readOnly && !m_multiSelect && QApplication::keyboardModifiers() == Qt::NoModifier &&
            (flags & Qt::ItemIsEditable) && !(flags & Qt::ItemIsUserCheckable) && state() != EditingState)
            edit(index);
    });
    horizontalHeader()->setSectionsClickable(true);
    on(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Runs a copy of the handler, so it may replace or clear onTitleClick while it runs.
        if (auto handler = onTitleClick)
            handler(section);
    });
    // Must come after setModel, which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DBGrid::rowChosen);
    // Qt runs these three in the order they are connected: current row, column widths, then the
    // kept selection.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyColumns);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::datasetReset);
}

void DBGrid::alignCellsToTop()
{
    static_cast<MaskDelegate*>(m_delegate)->setTopAligned();
    viewport()->update();
}

void DBGrid::setDataSource(DataSource* source)
{
    // Done before the model takes the new source, while the old one can still be asked for.
    // Setting the same source twice therefore leaves one connection.
    if (DataSource* old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source)
        connect(source, &DataSource::dataChange, this, [this](db::Field* f) {
            // A null field means more than one field's value may have changed, so the current row
            // is checked again.
            if (!f)
                followDataset();
        });
    followDataset();
}

void DBGrid::setColumns(const QList<DatasetModel::Column>& columns)
{
    m_model->setColumns(columns);
    applyColumns();
}

void DBGrid::applyColumns()
{
    const QList<DatasetModel::Column> columns = m_model->columns();
    for (int i = 0; i < columns.size() && i < m_model->columnCount(); ++i) {
        setColumnHidden(i, !columns[i].visible);
        // A width of 0 leaves the view's width alone. Widening comes last, so a configured width
        // that is too narrow for the title is still raised.
        if (columns[i].width > 0)
            setColumnWidth(i, columns[i].width);
    }
    widenToTitles(*this);
}

void DBGrid::widenToTitles(QTableView& view)
{
    const QFontMetrics titulos = view.horizontalHeader()->fontMetrics();
    QAbstractItemModel* model = view.model();
    for (int i = 0; model && i < model->columnCount(); ++i) {
        // Only the first line of a title counts. If it measures 60 pixels, the column gets at
        // least 60 + 14 = 74.
        const QString titulo = model->headerData(i, Qt::Horizontal).toString().section(u'\n', 0, 0);
        const int minimo = titulos.horizontalAdvance(titulo) + kMargemTitulo;
        if (!view.isColumnHidden(i) && view.columnWidth(i) < minimo)
            view.setColumnWidth(i, minimo);
    }
}

QString DBGrid::columnFieldName(int column) const
{
    const QList<DatasetModel::Column> columns = m_model->columns();
    return column >= 0 && column < columns.size() ? columns[column].fieldName : QString();
}

int DBGrid::selectedIndex() const
{
    const int c = currentIndex().column();
    return c < 0 ? 0 : c;
}

void DBGrid::setSelectedIndex(int column)
{
    // An index out of range is ignored. Otherwise the cell moves along the dataset's own row, with
    // m_following set so that rowChosen does not react; with no current row nothing happens.
    if (column < 0 || column >= m_model->columnCount())
        return;
    db::Dataset* ds = m_model->dataset();
    const int row = ds && ds->active() ? m_model->rowOf(ds->recNo() - 1) : -1;
    m_following = true;
    if (row >= 0)
        setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

db::Field* DBGrid::selectedField() const
{
    return m_model->fieldOf(selectedIndex());
}

void DBGrid::setReadOnly(bool b)
{
    m_readOnly = b;
    m_model->setReadOnly(b);
    setEditTriggers(b ? QAbstractItemView::NoEditTriggers
                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
}

void DBGrid::followDataset()
{
    if (m_following)
        return;
    db::Dataset* ds = m_model->dataset();
    const int row = ds && ds->active() ? m_model->rowOf(ds->recNo() - 1) : -1;
    // Keeps the column while the row changes. With no current cell the column is -1 and becomes 0;
    // with 5 columns, 7 becomes 4.
    const int column = qBound(0, currentIndex().column(), qMax(0, m_model->columnCount() - 1));
    m_following = true;
    if (row < 0 || m_model->columnCount() == 0)
        selectionModel()->clearCurrentIndex();
    else if (currentIndex().row() != row)
        setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

void DBGrid::rowChosen(const QModelIndex& current, const QModelIndex& previous)
{
    // Moves within the same row do not concern the dataset.
    if (m_following || !current.isValid() || current.row() == previous.row())
        return;
    db::Dataset* ds = m_model->dataset();
    const int record = m_model->recordOf(current.row());
    if (!ds || !ds->active() || record < 0 || ds->recNo() - 1 == record)
        return;
    // Notifications sent during setRecNo would call followDataset; the flag makes it return at
    // once. Record 4 is asked for as recNo 5.
    m_following = true;
    guard([&] { ds->setRecNo(record + 1); });
    m_following = false;
    // A row that could not be left (a post failed) stays current.
    if (ds->recNo() - 1 != record)
        followDataset();
}

void DBGrid::setMultiSelect(bool on, const QString& keyField)
{
    m_multiSelect = on;
    m_keyField = keyField;
    // Keys taken under the previous key field mean nothing under the new one, so they are dropped.
    clearSelectedRows();
    // The rows chosen are painted as Qt's selection, which only this grid sets.
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    showSelection();
}

QVariant DBGrid::keyAt(int row) const
{
    db::Dataset* ds = m_model->dataset();
    if (!ds || !ds->active() || row < 0 || row >= ds->recordCount())
        return {};
    // When no key field is found, the row number serves as the key, and the selection then stays
    // with the position and not with the record.
    const db::Field* f = ds->findField(m_keyField);
    return f ? f->valueAt(row) : QVariant(row);
}

bool DBGrid::rowSelected(int row) const
{
    const QVariant k = keyAt(row);
    // Keys are compared as text, so rows whose keys read the same are selected together.
    return k.isValid() && m_keySet.contains(k.toString());
}

bool DBGrid::currentRowSelected() const
{
    db::Dataset* ds = m_model->dataset();
    return ds && ds->active() && rowSelected(ds->recNo() - 1);
}

void DBGrid::setCurrentRowSelected(bool b)
{
    db::Dataset* ds = m_model->dataset();
    if (!m_multiSelect || !ds || !ds->active() || ds->isEmpty())
        return;
    selectRow(ds->recNo() - 1, b);
    showSelection();
}

void DBGrid::clearSelectedRows()
{
    m_keys.clear();
    m_keySet.clear();
    // With no anchor, a Shift+click chooses just the clicked row.
    m_anchor = -1;
    showSelection();
}

void DBGrid::selectRow(int row, bool on)
{
    const QVariant k = keyAt(row);
    if (!k.isValid())
        return;
    // m_keySet answers lookups and m_keys holds the order of choice; both must change together.
    // Choosing a row already chosen adds nothing, but it still moves the anchor.
    const QString text = k.toString();
    if (on && !m_keySet.contains(text)) {
        m_keySet.insert(text);
        m_keys.append(k);
    } else if (!on && m_keySet.remove(text)) {
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            if (m_keys[i].toString() == text) {
                m_keys.removeAt(i);
                break;
            }
    }
    m_anchor = row;
}

void DBGrid::selectRange(int from, int to)
{
    if (from < 0)
        from = to;
    for (int r = qMin(from, to); r <= qMax(from, to); ++r)
        selectRow(r, true);
    // selectRow moves the anchor at each row, and the loop runs upwards in number. From 5 to 2 it
    // would end at 5, so the anchor is set to 2 here. Rows already chosen outside the range stay
    // chosen.
    m_anchor = to;
}

void DBGrid::showSelection()
{
    if (!m_multiSelect || !selectionModel())
        return;
    QItemSelection shown;
    // Without columns this is -1 and nothing is painted.
    const int last = m_model->columnCount() - 1;
    for (int r = 0; last >= 0 && r < m_model->rowCount(); ++r)
        if (rowSelected(r))
            shown.select(m_model->index(r, 0), m_model->index(r, last));
    // Replaces the whole painted selection, so rows no longer in the keys lose their highlight.
    selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void DBGrid::datasetReset()
{
    db::Dataset* ds = m_model->dataset();
    if (!ds || !ds->active()) {
        m_keys.clear();
        m_keySet.clear();
        m_anchor = -1;
    } else if (!m_keys.isEmpty()) {
        // A row gone from the refreshed view leaves the selection.
        QSet<QString> present;
        for (int r = 0; r < ds->recordCount(); ++r)
            present.insert(keyAt(r).toString());
        // Rebuilt in the old order: keys 7, 3, 9 become 7, 9 when 3 is gone. The set is cut down
        // to match.
        QVariantList kept;
        for (const QVariant& k : std::as_const(m_keys))
            if (present.contains(k.toString()))
                kept.append(k);
        m_keys = kept;
        m_keySet.intersect(present);
        if (m_anchor >= ds->recordCount())
            m_anchor = -1;
    }
    showSelection();
}

QItemSelectionModel::SelectionFlags DBGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Clicks and keys then move only the current cell; what is selected is decided by the handlers
    // below and painted by showSelection.
    if (m_multiSelect)
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void DBGrid::mousePressEvent(QMouseEvent* event)
{
    const int row = indexAt(event->position().toPoint()).row();
    if (!m_multiSelect || row < 0 || event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    // The base class moves the current cell, and through rowChosen the dataset, before the row is
    // compared with recNo. Ctrl is tested before Shift, so it wins when both are held.
    QTableView::mousePressEvent(event);
    db::Dataset* ds = m_model->dataset();
    // The row could not be left (a post failed): nothing is chosen.
    if (!ds || ds->recNo() - 1 != row)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        selectRow(row, !rowSelected(row));
    else if (event->modifiers() & Qt::ShiftModifier)
        selectRange(m_anchor, row);
    else
        clearSelectedRows();
    showSelection();
}

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    const bool moves = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown ||
                       event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    db::Dataset* ds = m_model->dataset();
    if (!m_multiSelect || !moves || !ds || !ds->active()) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Taken before the base class moves the row, to serve as the start of a range when there is no
    // anchor. Shift+Down from row 3 chooses 3 and 4 and leaves the anchor at 4. Without Shift, the
    // selection is cleared only if the record really changed, so Up on the first row keeps it.
    const int before = ds->recNo() - 1;
    QTableView::keyPressEvent(event);
    const int after = ds->recNo() - 1;
    if (event->modifiers() & Qt::ShiftModifier)
        selectRange(m_anchor < 0 ? before : m_anchor, after);
    else if (after != before)
        clearSelectedRows();
    showSelection();
}

} // namespace korva::ui

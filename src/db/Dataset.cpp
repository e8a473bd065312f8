#include "db/Dataset.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "db/PgValue.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace korva::db {

namespace {

// One row. Values are read from the source row until the row is written;
// orig holds the values as read (or as last written), cur the changed ones.
struct RowData {
    int src = -1;
    std::vector<QVariant> orig;
    std::vector<QVariant> cur;
    std::vector<QVariant> calc;
    bool calcValid = false;
    std::vector<bool> blobModified;
    bool logged = false;
    // Row check: what the dataset's own committed writes returned (per column;
    // unset: the source row's text while fromSource), and what the apply under
    // way returned, one entry per column it returned (its text, its value,
    // whether the field shows it): few per row, none unchecked.
    struct Returned {
        int field;
        ServerText text;
        QVariant value;
        bool asValue = false;
    };
    std::vector<std::optional<ServerText>> seen;
    std::vector<Returned> returned;
    bool fromSource = true;
};
using RowPtr = std::shared_ptr<RowData>;

// A row of the dataset: untouched rows are only their source row, so that
// opening a large result makes no object per row.
struct Slot {
    int src = -1;
    RowPtr data;
};

struct LogEntry {
    UpdateKind kind;
    RowPtr row;
    int position; // where a deleted row stood, to put it back
};

bool isEditing(DatasetState s) { return s == DatasetState::Edit || s == DatasetState::Insert; }

} // namespace

struct Dataset::Private {
    DatasetState state = DatasetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields; // data fields, then calculated ones
    std::vector<std::unique_ptr<Field>> retired; // fields of columns gone after a reopen
    int dataCount = 0;
    quint64 fieldsVersion = 0;
    // Names looked up, as written, and the field each found (-1: none), for
    // the fields of byNameVersion: grids look a column's field up per cell.
    QHash<QString, int> byName;
    quint64 byNameVersion = ~quint64(0);

    std::shared_ptr<RowSource> source;
    std::vector<Slot> rows;
    int cur = -1;
    bool bof = true;
    bool eof = true;

    // The row being edited and its values.
    RowPtr editRow;
    std::vector<QVariant> buffer;
    std::vector<QVariant> calcBuffer;
    std::vector<bool> blobBuffer;
    bool modified = false;
    bool inNewRecord = false;

    // A row other than the current one that values are read from (applying a
    // logged change, computing a row's calculated fields).
    RowData* context = nullptr;
    std::vector<QVariant>* calcTarget = nullptr;

    int disabled = 0;
    bool pendingLayout = false;
    bool pendingState = false;

    bool readOnly = false;
    bool cached = false;
    std::vector<LogEntry> log;

    int calcCount() const { return int(fields.size()) - dataCount; }

    QVariant origValue(const RowData& r, int i) const
    {
        if (!r.orig.empty())
            return r.orig[i];
        if (r.src >= 0 && source)
            return source->value(r.src, i);
        return {};
    }
    std::vector<QVariant> origValues(const RowData& r) const
    {
        std::vector<QVariant> out(dataCount);
        for (int i = 0; i < dataCount; ++i)
            out[i] = origValue(r, i);
        return out;
    }
    QVariant rowValue(const RowData& r, int i) const { return r.cur.empty() ? origValue(r, i) : r.cur[i]; }
    std::vector<QVariant> rowValues(const RowData& r) const
    {
        std::vector<QVariant> out(dataCount);
        for (int i = 0; i < dataCount; ++i)
            out[i] = rowValue(r, i);
        return out;
    }
    bool rowBlobModified(const RowData& r, int i) const
    {
        return i < int(r.blobModified.size()) && r.blobModified[i];
    }
    // Whether the edit buffer differs from the row only in mark fields.
    bool onlyMarksChanged(const RowData& r) const
    {
        bool anyMark = false;
        for (int i = 0; i < dataCount; ++i) {
            if (buffer[i] == rowValue(r, i) && !(i < int(blobBuffer.size()) && blobBuffer[i]))
                continue;
            if (!fields[i]->isMark())
                return false;
            anyMark = true;
        }
        return anyMark;
    }
    // The values a committed write returned become the row as read.
    void keepWritten(RowData& r)
    {
        // A checked write returned what it changed; the columns it did not
        // name are still as read. Any other write leaves only the values.
        if (r.returned.empty()) {
            r.fromSource = false;
            return;
        }
        if (r.orig.empty())
            r.orig = origValues(r);
        r.seen.resize(dataCount);
        for (RowData::Returned& e : r.returned) {
            r.seen[e.field] = std::move(e.text);
            if (e.asValue)
                r.orig[e.field] = std::move(e.value);
        }
        r.returned.clear();
    }
    int indexOf(const RowData* r) const
    {
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[i].data.get() == r)
                return i;
        return -1;
    }
    RowData& touch(int index)
    {
        Slot& s = rows[index];
        if (!s.data) {
            s.data = std::make_shared<RowData>();
            s.data->src = s.src;
        }
        return *s.data;
    }
    QVariant slotValue(const Slot& s, int i) const
    {
        if (s.data)
            return rowValue(*s.data, i);
        return source && s.src >= 0 ? source->value(s.src, i) : QVariant();
    }
    QVariant slotOrig(const Slot& s, int i) const
    {
        if (s.data)
            return origValue(*s.data, i);
        return source && s.src >= 0 ? source->value(s.src, i) : QVariant();
    }
};

Dataset::Dataset(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Dataset::~Dataset() = default;

// ---- opening and closing ----

void Dataset::open()
{
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    std::vector<Column> columns;
    std::shared_ptr<RowSource> source = doOpen(columns);
    defineFields(columns);
    d->source = std::move(source);
    const int n = d->source ? d->source->rowCount() : 0;
    d->rows.clear();
    d->rows.reserve(n);
    for (int i = 0; i < n; ++i)
        d->rows.push_back({i, nullptr});
    d->log.clear();
    d->state = DatasetState::Browse;
    d->cur = n ? 0 : -1;
    d->bof = true;
    d->eof = n == 0;
    notifyLayout();
    notifyState();
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    doClose();
    d->state = DatasetState::Inactive;
    d->rows.clear();
    d->source.reset();
    d->log.clear();
    d->editRow.reset();
    d->buffer.clear();
    d->calcBuffer.clear();
    d->modified = false;
    d->cur = -1;
    d->bof = d->eof = true;
    notifyLayout();
    notifyState();
    if (afterClose)
        afterClose(*this);
}

bool Dataset::active() const { return d->state != DatasetState::Inactive; }
DatasetState Dataset::state() const { return d->state; }

void Dataset::checkActive() const
{
    if (!active())
        throw DbError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name()));
}

// ---- fields ----

void Dataset::defineFields(const std::vector<Column>& columns)
{
    std::vector<std::unique_ptr<Field>> data;
    std::vector<std::unique_ptr<Field>> calc;
    std::vector<std::unique_ptr<Field>> old;
    for (auto& f : d->fields)
        (f->calculated() ? calc : old).push_back(std::move(f));
    for (int i = 0; i < int(columns.size()); ++i) {
        const Column& c = columns[i];
        auto same = std::find_if(old.begin(), old.end(), [&](const std::unique_ptr<Field>& f) {
            return f && f->fieldName().compare(c.name, Qt::CaseInsensitive) == 0;
        });
        std::unique_ptr<Field> f;
        if (same != old.end()) {
            f = std::move(*same);
            f->m_index = i;
            f->m_name = c.name;
            f->m_type = c.type;
            f->m_size = c.size;
        } else {
            f = std::make_unique<Field>(this, i, c.name, c.type, c.size);
        }
        f->m_precision = c.precision;
        f->m_scale = c.scale;
        data.push_back(std::move(f));
    }
    // Controls may still point at fields of vanished columns: they stay
    // alive, detached, until the dataset goes.
    for (auto& f : old)
        if (f) {
            f->m_index = -1;
            d->retired.push_back(std::move(f));
        }
    d->dataCount = int(data.size());
    for (auto& f : calc) {
        f->m_index = int(data.size());
        data.push_back(std::move(f));
    }
    d->fields = std::move(data);
    ++d->fieldsVersion;
}

quint64 Dataset::fieldsVersion() const { return d->fieldsVersion; }

Field& Dataset::addCalculatedField(const QString& name, DataType type, int size)
{
    auto f = std::make_unique<Field>(this, int(d->fields.size()), name, type, size);
    f->setCalculated(true);
    d->fields.push_back(std::move(f));
    ++d->fieldsVersion;
    for (auto& r : d->rows)
        if (r.data)
            r.data->calcValid = false;
    if (isEditing(d->state))
        d->calcBuffer.resize(d->calcCount());
    return *d->fields.back();
}

int Dataset::fieldCount() const { return int(d->fields.size()); }

Field& Dataset::field(int i)
{
    if (i < 0 || i >= fieldCount())
        throw DbError(QStringLiteral("%1: Field index out of range").arg(name()));
    return *d->fields[i];
}

Field* Dataset::findField(const QString& name)
{
    if (d->byNameVersion != d->fieldsVersion) {
        d->byName.clear();
        d->byNameVersion = d->fieldsVersion;
    }
    if (const auto it = d->byName.constFind(name); it != d->byName.constEnd())
        return it.value() < 0 ? nullptr : d->fields[size_t(it.value())].get();
    int found = -1;
    for (size_t i = 0; i < d->fields.size(); ++i)
        if (d->fields[i]->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
            found = int(i);
            break;
        }
    d->byName.insert(name, found);
    return found < 0 ? nullptr : d->fields[size_t(found)].get();
}

Field& Dataset::fieldByName(const QString& fieldName)
{
    if (Field* f = findField(fieldName))
        return *f;
    throw DbError(name().isEmpty() ? QStringLiteral("Field '%1' not found").arg(fieldName)
                                   : QStringLiteral("%1: Field '%2' not found").arg(name(), fieldName));
}

QList<Field*> Dataset::fields()
{
    QList<Field*> out;
    for (auto& f : d->fields)
        out << f.get();
    return out;
}

QStringList Dataset::fieldNames() const
{
    QStringList out;
    for (const auto& f : d->fields)
        out << f->fieldName();
    return out;
}

// ---- navigation ----

int Dataset::recordCount() const { return int(d->rows.size()); }
int Dataset::recNo() const { return d->cur + 1; }

void Dataset::setRecNo(int n)
{
    checkActive();
    checkBrowseMode();
    if (n < 1 || n > recordCount())
        return;
    scrollTo(n - 1, false, false);
}

void Dataset::checkBrowseMode()
{
    if (!isEditing(d->state))
        return;
    updateRecord();
    if (d->modified)
        post();
    else
        cancel();
}

// Callers leave edit mode first (checkBrowseMode): it may drop a new row.
void Dataset::scrollTo(int index, bool atEof, bool atBof)
{
    if (beforeScroll)
        beforeScroll(*this);
    const int count = recordCount();
    const int target = count ? std::clamp(index, 0, count - 1) : -1;
    const bool moved = target != d->cur;
    d->cur = target;
    d->eof = count == 0 || atEof;
    d->bof = count == 0 || atBof;
    if (moved)
        notifyRecord();
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::first()
{
    checkActive();
    checkBrowseMode();
    scrollTo(0, recordCount() == 0, true);
}

void Dataset::last()
{
    checkActive();
    checkBrowseMode();
    scrollTo(recordCount() - 1, true, recordCount() == 0);
}

void Dataset::next() { moveBy(1); }

void Dataset::prior() { moveBy(-1); }

void Dataset::moveBy(int n)
{
    checkActive();
    checkBrowseMode();
    const int target = d->cur + n;
    const int count = recordCount();
    scrollTo(target, n > 0 && target >= count, n < 0 && target < 0);
}

bool Dataset::eof() const { return !active() || d->eof; }
bool Dataset::bof() const { return !active() || d->bof; }

bool Dataset::locate(const QStringList& names, const QVariantList& values, int options)
{
    checkActive();
    checkBrowseMode();
    std::vector<Field*> keys;
    for (const QString& n : names)
        keys.push_back(&fieldByName(n));
    if (int(keys.size()) != values.size())
        throw DbError(QStringLiteral("%1: Locate needs one value per field").arg(name()));
    const bool noCase = options & LocateCaseInsensitive;
    const bool partial = options & LocatePartialKey;

    // The values are converted to the fields' types once.
    std::vector<QVariant> wanted;
    for (size_t k = 0; k < keys.size(); ++k)
        wanted.push_back(keys[k]->isBlob() ? values[int(k)] : keys[k]->convert(values[int(k)]));
    auto matches = [&](int row) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const QVariant v = valueAt(row, keys[k]->index());
            const QVariant& w = wanted[k];
            const bool vNull = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
            if (w.isNull() || vNull) {
                if (w.isNull() != vNull)
                    return false;
                continue;
            }
            switch (keys[k]->dataType()) {
            case DataType::String:
            case DataType::Memo: {
                const QString a = v.toString(), b = w.toString();
                const Qt::CaseSensitivity cs = noCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
                if (partial ? !a.startsWith(b, cs) : a.compare(b, cs) != 0)
                    return false;
                break;
            }
            case DataType::Float:
            case DataType::Integer:
                if (v.toDouble() != w.toDouble())
                    return false;
                break;
            default:
                if (v != w)
                    return false;
            }
        }
        return true;
    };
    for (int r = 0; r < recordCount(); ++r)
        if (matches(r)) {
            scrollTo(r, false, false);
            return true;
        }
    return false;
}

Bookmark Dataset::bookmark() const { return active() ? d->cur : -1; }
bool Dataset::bookmarkValid(Bookmark b) const { return active() && b >= 0 && b < recordCount(); }

void Dataset::gotoBookmark(Bookmark b)
{
    checkActive();
    checkBrowseMode();
    if (!bookmarkValid(b))
        throw DbError(QStringLiteral("%1: Record not found").arg(name()));
    scrollTo(b, false, false);
}

// ---- change notices ----

void Dataset::disableControls() { ++d->disabled; }

void Dataset::enableControls()
{
    if (d->disabled == 0 || --d->disabled > 0)
        return;
    // Whatever moved meanwhile is shown in one go.
    if (d->pendingLayout) {
        d->pendingLayout = false;
        emit layoutChanged();
    }
    if (d->pendingState) {
        d->pendingState = false;
        emit stateChanged();
    }
}

bool Dataset::controlsDisabled() const { return d->disabled > 0; }

void Dataset::notifyLayout()
{
    if (d->disabled)
        d->pendingLayout = true;
    else
        emit layoutChanged();
}

void Dataset::notifyRecord()
{
    if (d->disabled)
        d->pendingLayout = true;
    else
        emit recordChanged();
}

void Dataset::notifyData(Field* field)
{
    if (d->disabled)
        d->pendingLayout = true;
    else
        emit dataChanged(field);
}

void Dataset::notifyState()
{
    if (d->disabled)
        d->pendingState = true;
    else
        emit stateChanged();
}

// ---- editing ----

bool Dataset::readOnly() const { return d->readOnly; }
void Dataset::setReadOnly(bool b) { d->readOnly = b; }

bool Dataset::canModify() const
{
    return !d->readOnly && (d->cached || onUpdateRecord || writesOnPost() || editableInMemory());
}

static DbError readOnlyError(const QString& name)
{
    return DbError(name.isEmpty() ? QStringLiteral("Cannot modify a read-only dataset")
                                  : QStringLiteral("%1: Cannot modify a read-only dataset").arg(name));
}

void Dataset::edit()
{
    checkActive();
    if (isEditing(d->state))
        return;
    if (recordCount() == 0) {
        insert();
        return;
    }
    if (!canModify())
        throw readOnlyError(name());
    if (beforeEdit)
        beforeEdit(*this);
    RowData& r = d->touch(d->cur);
    d->buffer = d->rowValues(r);
    d->calcBuffer.assign(d->calcCount(), QVariant());
    for (int c = 0; c < d->calcCount(); ++c)
        d->calcBuffer[c] = valueAt(d->cur, d->dataCount + c);
    d->blobBuffer = r.blobModified;
    d->blobBuffer.resize(d->dataCount, false);
    d->editRow = d->rows[d->cur].data;
    d->modified = false;
    d->state = DatasetState::Edit;
    notifyState();
    if (afterEdit)
        afterEdit(*this);
}

void Dataset::insert() { insertAt(false); }

void Dataset::append() { insertAt(true); }

void Dataset::insertAt(bool atEnd)
{
    checkActive();
    checkBrowseMode();
    if (!canModify())
        throw readOnlyError(name());
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int pos = atEnd ? recordCount() : std::max(d->cur, 0);
    d->rows.insert(d->rows.begin() + pos, Slot{-1, std::make_shared<RowData>()});
    d->cur = pos;
    d->bof = d->eof = false;
    d->editRow = d->rows[pos].data;
    d->buffer.assign(d->dataCount, QVariant());
    d->calcBuffer.assign(d->calcCount(), QVariant());
    d->blobBuffer.assign(d->dataCount, false);
    d->modified = false;
    d->state = DatasetState::Insert;
    notifyLayout();
    if (onNewRecord) {
        d->inNewRecord = true;
        try {
            onNewRecord(*this);
        } catch (...) {
            d->inNewRecord = false;
            throw;
        }
        d->inNewRecord = false;
    }
    recalc();
    notifyState();
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

bool Dataset::modified() const { return isEditing(d->state) && d->modified; }

void Dataset::updateRecord()
{
    if (isEditing(d->state) && !d->disabled)
        emit updateRecordRequested();
}

void Dataset::post()
{
    checkActive();
    updateRecord();
    if (!isEditing(d->state))
        return;
    for (int i = 0; i < d->dataCount; ++i) {
        Field& f = *d->fields[i];
        if (f.required() && f.isNull())
            throw DbError(QStringLiteral("Field '%1' must have a value").arg(f.displayLabel()));
    }
    if (beforePost)
        beforePost(*this);
    const bool inserting = d->state == DatasetState::Insert;
    const UpdateKind kind = inserting ? UpdateKind::Insert : UpdateKind::Modify;
    RowData& r = *d->editRow;
    if (!inserting && !r.logged && d->onlyMarksChanged(r)) {
        // The row keeps its values as read, now with the new marks.
        r.orig = d->buffer;
        r.cur.clear();
    } else if (d->cached) {
        r.cur = d->buffer;
        r.blobModified = d->blobBuffer;
        if (!r.logged) {
            d->log.push_back({kind, d->editRow, d->cur});
            r.logged = true;
        }
        // An insert or a modify already logged stays one change of the row.
    } else {
        if (onUpdateRecord || writesOnPost()) {
            r.returned.clear();
            try {
                applyOne(kind); // on failure the row stays in edit
            } catch (...) {
                r.returned.clear();
                throw;
            }
        }
        r.orig = d->buffer;
        r.cur.clear();
        r.blobModified.clear();
        if (onUpdateRecord || writesOnPost())
            d->keepWritten(r);
    }
    r.calc = d->calcBuffer;
    r.calcValid = !onCalcFields;
    d->editRow.reset();
    d->buffer.clear();
    d->calcBuffer.clear();
    d->modified = false;
    d->state = DatasetState::Browse;
    notifyData(nullptr);
    notifyState();
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel()
{
    if (!isEditing(d->state))
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = d->state == DatasetState::Insert;
    if (inserting) {
        const int i = d->indexOf(d->editRow.get());
        if (i >= 0)
            d->rows.erase(d->rows.begin() + i);
        d->cur = std::min(d->cur, recordCount() - 1);
        d->eof = d->bof = recordCount() == 0;
    }
    d->editRow.reset();
    d->buffer.clear();
    d->calcBuffer.clear();
    d->modified = false;
    d->state = DatasetState::Browse;
    if (inserting)
        notifyLayout();
    else
        notifyData(nullptr);
    notifyState();
    if (afterCancel)
        afterCancel(*this);
}

void Dataset::remove()
{
    checkActive();
    if (d->state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (recordCount() == 0)
        throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(name()));
    if (!canModify())
        throw readOnlyError(name());
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    // Pending edits of the row go with it.
    d->editRow.reset();
    d->buffer.clear();
    d->calcBuffer.clear();
    d->modified = false;
    d->state = DatasetState::Browse;
    d->touch(d->cur);
    RowPtr row = d->rows[d->cur].data;
    if (d->cached) {
        auto it = std::find_if(d->log.begin(), d->log.end(), [&](const LogEntry& e) { return e.row == row; });
        const bool wasInserted = it != d->log.end() && it->kind == UpdateKind::Insert;
        if (it != d->log.end())
            d->log.erase(it);
        // A row inserted in the cache is simply forgotten; any other is
        // deleted, at its place in time (after what was logged before).
        if (!wasInserted)
            d->log.push_back({UpdateKind::Delete, row, d->cur});
        row->logged = !wasInserted;
    } else if (onUpdateRecord || writesOnPost()) {
        d->context = row.get();
        try {
            applyOne(UpdateKind::Delete);
        } catch (...) {
            d->context = nullptr;
            notifyState();
            throw;
        }
        d->context = nullptr;
    }
    d->rows.erase(d->rows.begin() + d->cur);
    d->cur = std::min(d->cur, recordCount() - 1);
    d->eof = d->bof = recordCount() == 0;
    notifyLayout();
    notifyState();
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

// ---- cached updates ----

bool Dataset::cachedUpdates() const { return d->cached; }

void Dataset::setCachedUpdates(bool b)
{
    if (d->cached == b)
        return;
    if (!b && !d->log.empty())
        cancelUpdates();
    d->cached = b;
}

bool Dataset::updatesPending() const { return !d->log.empty(); }

void Dataset::applyOne(UpdateKind kind)
{
    if (onUpdateRecord)
        onUpdateRecord(*this, kind);
    else
        doApplyUpdate(kind);
}

void Dataset::applyUpdates()
{
    checkActive();
    checkBrowseMode();
    if (d->log.empty())
        return;
    // Applying twice must not write twice: without an open transaction the
    // whole log goes in one of its own, so a failure leaves nothing behind
    // and a retry starts clean.
    const bool own = beginApply();
    const std::vector<LogEntry> log = d->log;
    // What a failed or rolled-back apply returned is no row as read.
    for (const LogEntry& e : log)
        e.row->returned.clear();
    try {
        for (const LogEntry& e : log) {
            d->context = e.row.get();
            applyOne(e.kind);
        }
    } catch (...) {
        d->context = nullptr;
        for (const LogEntry& e : log)
            e.row->returned.clear();
        if (own)
            endApply(false);
        throw;
    }
    d->context = nullptr;
    if (!own)
        return;
    endApply(true);
    // Committed here while the log stays (a screen that applies and keeps its
    // changes cached): a second apply of the same log compares with what this
    // one wrote, since a row this dataset's own apply changed is no conflict;
    // a row it inserted exists now, so applied again it is modified.
    for (LogEntry& e : d->log) {
        RowData& r = *e.row;
        if (e.kind == UpdateKind::Insert && !r.cur.empty()) {
            e.kind = UpdateKind::Modify;
            for (const RowData::Returned& k : r.returned)
                if (k.asValue)
                    r.cur[k.field] = k.value;
            r.orig = r.cur;
        }
        if (r.returned.empty())
            continue;
        r.seen.resize(d->dataCount);
        for (const RowData::Returned& k : r.returned)
            r.seen[k.field] = k.text;
    }
}

void Dataset::commitUpdates()
{
    for (LogEntry& e : d->log) {
        RowData& r = *e.row;
        if (!r.cur.empty())
            r.orig = std::move(r.cur);
        d->keepWritten(r);
        r.cur.clear();
        r.blobModified.clear();
        r.logged = false;
    }
    d->log.clear();
}

void Dataset::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    // Undone newest first, so that each deleted row goes back where it stood.
    for (auto it = d->log.rbegin(); it != d->log.rend(); ++it) {
        RowData& r = *it->row;
        r.cur.clear();
        r.blobModified.clear();
        r.returned.clear();
        r.calcValid = false;
        r.logged = false;
        if (it->kind == UpdateKind::Insert) {
            const int i = d->indexOf(&r);
            if (i >= 0)
                d->rows.erase(d->rows.begin() + i);
        } else if (it->kind == UpdateKind::Delete) {
            const int pos = std::clamp(it->position, 0, recordCount());
            d->rows.insert(d->rows.begin() + pos, Slot{r.src, it->row});
        }
    }
    d->log.clear();
    const int count = recordCount();
    d->cur = count ? std::clamp(d->cur, 0, count - 1) : -1;
    d->eof = d->bof = count == 0;
    notifyLayout();
}

void Dataset::doApplyUpdate(UpdateKind) {}

void Dataset::removeAllRows()
{
    checkActive();
    cancel();
    d->rows.clear();
    d->log.clear();
    d->cur = -1;
    d->bof = d->eof = true;
    notifyLayout();
}

void Dataset::replaceCurrentRow(const std::vector<QVariant>& values)
{
    checkActive();
    if (d->cur < 0)
        return;
    RowData& r = d->touch(d->cur);
    r.orig = values;
    r.orig.resize(d->dataCount);
    r.cur.clear();
    r.seen.clear();
    r.fromSource = false;
    r.calcValid = false;
    if (isEditing(d->state))
        d->buffer = r.orig;
    notifyData(nullptr);
}

void Dataset::refreshField(int field, const QVariant& value)
{
    checkActive();
    if (d->cur < 0 || field < 0 || field >= d->dataCount)
        return;
    RowData& r = d->touch(d->cur);
    // Filled from the source before orig holds anything (origValue reads orig once it does).
    if (r.orig.empty())
        r.orig = d->origValues(r);
    r.orig[field] = value;
    if (!r.cur.empty())
        r.cur[field] = value;
    const PgValue::Wire w = PgValue::encode(value, d->fields[field]->dataType());
    r.seen.resize(d->dataCount);
    r.seen[field] = ServerText{w.bytes, w.null};
    r.calcValid = false;
    if (isEditing(d->state) && d->editRow.get() == &r)
        d->buffer[field] = value;
    notifyData(d->fields[field].get());
}

// ---- row check ----

ServerText Dataset::textAsRead(int field) const
{
    ServerText t;
    if (serverText(field, t))
        return t;
    const PgValue::Wire w = PgValue::encode(oldValue(field), field >= 0 && field < d->dataCount ? d->fields[field]->dataType()
                                                                                               : DataType::Unknown);
    return ServerText{w.bytes, w.null};
}

bool Dataset::serverText(int field, ServerText& out, bool borrowed) const
{
    const RowData* r = d->context ? d->context : d->editRow.get();
    if (!r && d->cur >= 0)
        r = d->rows[d->cur].data.get();
    if (field < 0 || field >= d->dataCount)
        return false;
    if (!r) { // an untouched row: as read
        if (d->cur < 0 || !d->source || d->rows[d->cur].src < 0)
            return false;
        return borrowed ? d->source->textView(d->rows[d->cur].src, field, out)
                        : d->source->text(d->rows[d->cur].src, field, out);
    }
    if (field < int(r->seen.size()) && r->seen[field]) {
        out = *r->seen[field];
        return true;
    }
    if (!r->fromSource || r->src < 0 || !d->source)
        return false;
    return borrowed ? d->source->textView(r->src, field, out) : d->source->text(r->src, field, out);
}

void Dataset::keepReturned(int field, const ServerText& text, const QVariant& value, bool asValue)
{
    RowData* r = d->context ? d->context : d->editRow.get();
    if (!r && d->cur >= 0)
        r = &d->touch(d->cur);
    if (!r || field < 0 || field >= d->dataCount)
        return;
    for (RowData::Returned& k : r->returned)
        if (k.field == field) {
            k.text = text;
            k.value = value;
            k.asValue = asValue;
            return;
        }
    r->returned.push_back({field, text, value, asValue});
}

// ---- values ----

QVariant Dataset::value(int i) const
{
    if (i < 0 || i >= fieldCount())
        return {};
    if (i >= d->dataCount) {
        const int c = i - d->dataCount;
        if (d->calcTarget)
            return c < int(d->calcTarget->size()) ? (*d->calcTarget)[c] : QVariant();
        if (d->context)
            return valueAt(d->indexOf(d->context), i);
        if (isEditing(d->state))
            return c < int(d->calcBuffer.size()) ? d->calcBuffer[c] : QVariant();
        return valueAt(d->cur, i);
    }
    if (d->context)
        return d->rowValue(*d->context, i);
    if (isEditing(d->state))
        return d->buffer[i];
    if (d->cur < 0)
        return {};
    return d->slotValue(d->rows[d->cur], i);
}

QVariant Dataset::valueAt(int row, int i) const
{
    if (row < 0 || row >= recordCount() || i < 0 || i >= fieldCount())
        return {};
    if (row == d->cur && isEditing(d->state) && !d->context && !d->calcTarget)
        return value(i);
    if (i < d->dataCount)
        return d->slotValue(d->rows[row], i);
    RowData& r = d->touch(row);
    const int c = i - d->dataCount;
    if (!r.calcValid && onCalcFields && !d->calcTarget) {
        // The row's calculated fields are filled by the handler reading that row.
        r.calc.assign(d->calcCount(), QVariant());
        auto* self = const_cast<Dataset*>(this);
        RowData* savedContext = d->context;
        d->context = &r;
        d->calcTarget = &r.calc;
        try {
            onCalcFields(*self);
        } catch (...) {
            d->context = savedContext;
            d->calcTarget = nullptr;
            throw;
        }
        d->context = savedContext;
        d->calcTarget = nullptr;
        r.calcValid = true;
    }
    return c < int(r.calc.size()) ? r.calc[c] : QVariant();
}

void Dataset::recalc()
{
    if (!onCalcFields || d->calcCount() == 0 || !isEditing(d->state))
        return;
    d->calcBuffer.assign(d->calcCount(), QVariant());
    d->calcTarget = &d->calcBuffer;
    try {
        onCalcFields(*this);
    } catch (...) {
        d->calcTarget = nullptr;
        throw;
    }
    d->calcTarget = nullptr;
}

QVariant Dataset::oldValue(int i) const
{
    if (i < 0 || i >= d->dataCount)
        return {};
    if (d->context)
        return d->origValue(*d->context, i);
    if (d->cur < 0 || d->state == DatasetState::Insert)
        return {};
    return d->slotOrig(d->rows[d->cur], i);
}

void Dataset::setValue(int i, const QVariant& v)
{
    if (i < 0 || i >= fieldCount())
        throw DbError(QStringLiteral("%1: Field index out of range").arg(name()));
    Field& f = *d->fields[i];
    if (i >= d->dataCount) {
        const int c = i - d->dataCount;
        if (d->calcTarget) {
            (*d->calcTarget)[c] = v;
            return;
        }
        if (!isEditing(d->state))
            throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name()));
        d->calcBuffer[c] = v;
        notifyData(&f);
        return;
    }
    if (!isEditing(d->state) || d->context)
        throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name()));
    if (f.readOnly())
        throw DbError(QStringLiteral("Field '%1' cannot be modified").arg(f.displayLabel()));
    if (f.onValidate) {
        QVariant antes = d->buffer[i];
        d->buffer[i] = v;
        try {
            f.onValidate(f);
        } catch (...) {
            d->buffer[i] = std::move(antes);
            throw;
        }
    }
    d->buffer[i] = v;
    if (f.isBlob())
        d->blobBuffer[i] = true;
    if (!d->inNewRecord)
        d->modified = true;
    recalc();
    if (f.onChange)
        f.onChange(f);
    notifyData(&f);
}

bool Dataset::blobModified(int i) const
{
    if (i < 0 || i >= d->dataCount)
        return false;
    if (d->context)
        return d->rowBlobModified(*d->context, i);
    if (isEditing(d->state))
        return i < int(d->blobBuffer.size()) && d->blobBuffer[i];
    return d->cur >= 0 && d->rows[d->cur].data && d->rowBlobModified(*d->rows[d->cur].data, i);
}

} // namespace korva::db

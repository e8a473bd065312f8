#include "db/Query.h"

#include "db/DbError.h"
#include "db/ParamScanner.h"
#include "db/PgValue.h"
#include "db/RowCheck.h"
#include "db/Session.h"

#include <QPointer>
#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <libpq-fe.h>

namespace korva::db {

// The rows of a result, converted when asked for.
class Query::ResultRows : public Dataset::RowSource {
public:
    ResultRows(Result r, std::vector<DataType> types) : m_result(std::move(r)), m_types(std::move(types)) {}
    int rowCount() const override { return m_result.rows(); }
    QVariant value(int row, int column) const override
    {
        PGresult* r = m_result.get();
        if (PQgetisnull(r, row, column))
            return {};
        return PgValue::decode(m_types[column], PQgetvalue(r, row, column), PQgetlength(r, row, column));
    }
    bool text(int row, int column, ServerText& out) const override
    {
        PGresult* r = m_result.get();
        out.null = PQgetisnull(r, row, column);
        out.text = out.null ? QByteArray() : QByteArray(PQgetvalue(r, row, column), PQgetlength(r, row, column));
        return true;
    }
    bool textView(int row, int column, ServerText& out) const override
    {
        PGresult* r = m_result.get();
        out.null = PQgetisnull(r, row, column);
        out.text = out.null ? QByteArray()
                            : QByteArray::fromRawData(PQgetvalue(r, row, column), PQgetlength(r, row, column));
        return true;
    }

private:
    Result m_result;
    std::vector<DataType> m_types;
};

// How one update text is checked: its text with the check and RETURNING, the
// fields compared (in the order of the extra parameters) and returned.
struct Query::Check {
    QByteArray text;
    std::vector<int> compared;
    std::vector<int> returned;
    // Per returned column: whether the field shows the column itself (else
    // the return only tells the check what the row now holds).
    std::vector<bool> returnedAsValue;
    bool usable = false;
    QByteArray source; // the scanned text it was made from
    quint64 version = ~quint64(0);
};

struct Query::Private {
    QStringList lines;
    ParamScanner::Scanned scanned;
    QString scannedFrom; // the text scanned is kept while screens set it again
    bool everScanned = false;
    // The texts scanned just before: a screen's blocks switch its text among
    // a few forms, once or twice on every open.
    QList<std::pair<QString, ParamScanner::Scanned>> earlierScans;
    Params params;
    Session* session = nullptr;
    PlanMode plan = PlanMode::Chosen;
    UpdateSql updateSql;
    // Scans of the update texts and the fields their names stand for, kept
    // while the text and the fields stay the same: they run once per row.
    struct Scan {
        QStringList lines;
        QString text;
        bool blank = true; // the text is only blanks
        ParamScanner::Scanned scanned;
        std::vector<std::pair<Field*, bool>> fields; // per name: the field (or none) and whether OLD_
        quint64 version = ~quint64(0);
    };
    std::array<Scan, 4> updateScans;
    std::array<std::unique_ptr<Check>, 3> checks;
    // Per column of the open result: the table and column it comes from.
    std::vector<std::pair<unsigned int, int>> origins;
    // Columns of the tables the update texts write, by the name as written.
    struct Table {
        unsigned int oid = 0;
        std::map<int, std::pair<QByteArray, unsigned int>> columns; // attnum: name, type
        // Columns the server may set on an update beyond what the text says:
        // all of them under a BEFORE row trigger, else the generated ones.
        bool triggered = false;
        std::set<int> generated;
    };
    std::map<QByteArray, Table> tables;
    bool rowCheck = true;
    QPointer<Dataset> master;
    QList<QMetaObject::Connection> masterLinks;
    int rowsAffected = 0;
};

namespace {


QString joined(const QStringList& lines) { return lines.join(u'\n'); }

} // namespace

Query::Query(QObject* parent, Session* session) : Dataset(parent), q(std::make_unique<Private>())
{
    q->session = session;
    rebuildParams();
}

Query::~Query() = default;

Session* Query::session() const { return q->session; }
void Query::setSession(Session* s) { q->session = s; }

Session* Query::activeSession() const
{
    Session* s = q->session ? q->session : Session::defaultSession();
    if (!s)
        throw DbError(QStringLiteral("%1: No database session").arg(name()));
    return s;
}

// ---- SQL text ----

QStringList Query::sql() const { return q->lines; }
QString Query::sqlText() const { return joined(q->lines); }

void Query::setSql(const QStringList& lines)
{
    close();
    q->lines = lines;
    rebuildParams();
}

void Query::setSql(const QString& text)
{
    QString t = text;
    t.remove(u'\r');
    QStringList lines = t.split(u'\n');
    if (t.endsWith(u'\n'))
        lines.removeLast();
    if (t.isEmpty())
        lines.clear();
    setSql(lines);
}

void Query::addSql(const QString& line)
{
    QStringList lines = q->lines;
    lines << line;
    setSql(lines);
}

void Query::clearSql() { setSql(QStringList()); }

void Query::rebuildParams()
{
    const QString text = sqlText();
    if (!q->everScanned || text != q->scannedFrom) {
        ParamScanner::Scanned found;
        bool known = false;
        for (qsizetype i = 0; i < q->earlierScans.size(); ++i) {
            if (q->earlierScans[i].first == text) {
                found = q->earlierScans.takeAt(i).second;
                known = true;
                break;
            }
        }
        if (q->everScanned) {
            q->earlierScans.prepend({q->scannedFrom, q->scanned});
            if (q->earlierScans.size() > 4)
                q->earlierScans.removeLast();
        }
        q->scanned = known ? found : ParamScanner::scan(text);
        q->scannedFrom = text;
        q->everScanned = true;
    }
    Params fresh;
    for (const QString& n : q->scanned.names)
        fresh.add(n);
    fresh.assignValues(q->params);
    q->params = fresh;
}

void Query::setPlanMode(PlanMode mode) { q->plan = mode; }
PlanMode Query::planMode() const { return q->plan; }

Params& Query::params() { return q->params; }
const Params& Query::params() const { return q->params; }

// ---- running ----

std::shared_ptr<Dataset::RowSource> Query::doOpen(std::vector<Column>& columns)
{
    Session* s = activeSession();
    if (q->master)
        bindFromMaster();
    const QString text = sqlText();
    Result r =
        s->execPositional(q->scanned.text, ParamScanner::bind(q->scanned.names, q->params, text), text, q->plan);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw DbError(QStringLiteral("%1: The statement returned no rows to open").arg(name()), {}, {},
                      programCommentOf(text));
    std::vector<DataType> types;
    q->origins.clear();
    for (int c = 0; c < r.columns(); ++c) {
        q->origins.emplace_back(PQftable(r.get(), c), PQftablecol(r.get(), c));
        const DataType t = PgValue::typeOfOid(r.columnType(c));
        const int mod = PQfmod(r.get(), c);
        types.push_back(t);
        Column coluna{r.columnName(c), t, t == DataType::String && mod >= 4 ? mod - 4 : 0};
        if (r.columnType(c) == PgValue::NumericTypeOid && mod >= 4) {
            coluna.precision = ((mod - 4) >> 16) & 0xffff;
            coluna.scale = (mod - 4) & 0xffff;
        }
        columns.push_back(coluna);
    }
    return std::make_shared<ResultRows>(std::move(r), std::move(types));
}

int Query::execSQL()
{
    Session* s = activeSession();
    const QString text = sqlText();
    const Result r =
        s->execPositional(q->scanned.text, ParamScanner::bind(q->scanned.names, q->params, text), text, q->plan);
    q->rowsAffected = r.affected();
    return q->rowsAffected;
}

void Query::refresh()
{
    close();
    open();
}

int Query::rowsAffected() const { return q->rowsAffected; }

// ---- update texts ----

UpdateSql& Query::updateSql() { return q->updateSql; }

bool Query::hasUpdateSql() const
{
    const UpdateSql& u = q->updateSql;
    return !u.modifySQL.isEmpty() || !u.insertSQL.isEmpty() || !u.deleteSQL.isEmpty();
}

bool Query::writesOnPost() const { return hasUpdateSql(); }

// ":FIELD" takes the row's value, ":OLD_FIELD" the value as read; a name that
// is no field takes the query's own parameter of that name.
Result Query::runForRow(int kind, const QStringList& lines)
{
    static const char* const kinds[] = {"modify", "insert", "delete", "refresh"};
    Private::Scan& sc = q->updateScans[kind];
    if (sc.lines != lines || sc.text.isNull()) {
        sc.lines = lines;
        sc.text = joined(lines);
        if (sc.text.isNull())
            sc.text = QLatin1String("");
        sc.blank = sc.text.trimmed().isEmpty();
        sc.scanned = ParamScanner::scan(sc.text);
        sc.version = ~quint64(0);
    }
    if (sc.blank)
        throw DbError(QStringLiteral("%1: No %2 statement").arg(name(), QLatin1String(kinds[kind])));
    if (sc.version != fieldsVersion()) {
        sc.fields.clear();
        for (const QString& n : sc.scanned.names) {
            Field* f = nullptr;
            bool old = false;
            if (n.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive) && (f = findField(n.mid(4))))
                old = true;
            else
                f = findField(n);
            sc.fields.emplace_back(f, old);
        }
        sc.version = fieldsVersion();
    }
    const Check* check = kind < 3 && q->rowCheck ? checkFor(kind) : nullptr;
    const int count = int(sc.fields.size());
    const int extra = check ? int(check->compared.size()) : 0;
    QVarLengthArray<QVariant, 16> values(count + extra);
    QVarLengthArray<DataType, 16> types(count + extra);
    for (int i = 0; i < count; ++i) {
        const auto [f, old] = sc.fields[i];
        if (f) {
            values[i] = old ? f->oldValue() : f->value();
            types[i] = f->dataType();
            continue;
        }
        const Param* own = q->params.findParam(sc.scanned.names[i]);
        if (!own || !own->isBound())
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(sc.scanned.names[i]), {}, {},
                          programCommentOf(sc.text));
        values[i] = own->value();
        types[i] = own->dataType();
    }
    // The columns as this dataset saw them, in the server's own text where it
    // has it (exact for every type), else as the value read.
    for (int j = 0; j < extra; ++j) {
        const int fi = check->compared[j];
        ServerText t;
        if (serverText(fi, t, true)) { // sent before anything else runs here
            values[count + j] = t.null ? QVariant() : QVariant(std::move(t.text));
        } else {
            const PgValue::Wire w = PgValue::encode(field(fi).oldValue(), field(fi).dataType());
            values[count + j] = w.null ? QVariant() : QVariant(w.bytes);
        }
        types[count + j] = DataType::String;
    }
    Session* s = activeSession();
    if (!check)
        return s->execValues(sc.scanned.text, values.data(), types.data(), count, sc.text);
    Result r = s->execValues(check->text, values.data(), types.data(), count + extra, sc.text);
    // What the server wrote (triggers and defaults included) is the row as
    // read once the change is committed: no false conflict at the next save.
    if (r.rows() == 1 && r.columns() == int(check->returned.size()))
        for (int c = 0; c < r.columns(); ++c) {
            const int fi = check->returned[c];
            ServerText t;
            t.null = r.isNull(0, c);
            t.text = t.null ? QByteArray() : QByteArray(PQgetvalue(r.get(), 0, c), PQgetlength(r.get(), 0, c));
            keepReturned(fi, t,
                         t.null ? QVariant() : PgValue::decode(field(fi).dataType(), t.text.constData(), int(t.text.size())),
                         check->returnedAsValue[c]);
        }
    return r;
}

void Query::setRowCheck(bool on) { q->rowCheck = on; }
bool Query::rowCheck() const { return q->rowCheck; }

// The check of an update text, made once per text and set of fields: the
// fields the query read straight from the table the text writes.
const Query::Check* Query::checkFor(int kind)
{
    Private::Scan& sc = q->updateScans[kind];
    std::unique_ptr<Check>& slot = q->checks[kind];
    if (slot && slot->source == sc.scanned.text && slot->version == fieldsVersion())
        return slot->usable ? slot.get() : nullptr;
    slot = std::make_unique<Check>();
    Check& c = *slot;
    c.source = sc.scanned.text;
    c.version = fieldsVersion();
    const UpdateShape shape = UpdateShape::of(sc.scanned.text);
    if (shape.kind == UpdateShape::None || (kind == 1) != (shape.kind == UpdateShape::Insert))
        return nullptr;
    auto known = q->tables.find(shape.table);
    if (known == q->tables.end()) {
        static const QByteArray columnsOf =
            "SELECT a.attrelid::int8, a.attnum, a.attname::text, a.atttypid::int8, a.attgenerated <> '',"
            " EXISTS (SELECT 1 FROM pg_trigger g WHERE g.tgrelid = a.attrelid AND NOT g.tgisinternal"
            "         AND (g.tgtype & 3) = 3 AND (g.tgtype & 16) <> 0)"
            " FROM pg_attribute a WHERE a.attrelid = to_regclass($1::text) AND a.attnum > 0 AND NOT a.attisdropped";
        const QVariant name(QString::fromUtf8(shape.table));
        const DataType type = DataType::String;
        const Result r = activeSession()->execValues(columnsOf, &name, &type, 1, QString::fromLatin1(columnsOf));
        Private::Table t;
        for (int i = 0; i < r.rows(); ++i) {
            t.oid = r.text(i, 0).toUInt();
            t.columns[r.text(i, 1).toInt()] = {r.text(i, 2).toUtf8(), r.text(i, 3).toUInt()};
            if (r.text(i, 4) == QLatin1String("t"))
                t.generated.insert(r.text(i, 1).toInt());
            t.triggered = r.text(i, 5) == QLatin1String("t");
        }
        known = q->tables.emplace(shape.table, std::move(t)).first;
    }
    const Private::Table& table = known->second;
    // Types without an equality, and blobs (their bytes would travel twice).
    static const unsigned int uncompared[] = {17, 114, 142, 600, 601, 602, 603, 604, 628, 718};
    std::map<int, int> fieldOfColumn; // attnum: field (-1: read twice, left out)
    for (int i = 0; i < int(q->origins.size()) && i < fieldCount(); ++i) {
        const auto [oid, attnum] = q->origins[i];
        if (oid == 0 || oid != table.oid || field(i).calculated() || field(i).isBlob())
            continue;
        const auto col = table.columns.find(attnum);
        if (col == table.columns.end()
            || std::find(std::begin(uncompared), std::end(uncompared), col->second.second) != std::end(uncompared))
            continue;
        const auto [it, fresh] = fieldOfColumn.emplace(attnum, i);
        if (!fresh)
            it->second = -1;
    }
    // The fields the modify text writes back unchanged into their own columns
    // ("COL = :COL") stand for columns the result does not name: every such
    // field of a query whose rows come through a UNION (which tells no
    // column's table), and a field read as its column with a stand-in for a
    // NULL ("COALESCE(M.COL, F.COL) COL") or rounded ("ROUND(I.COL, 3) COL",
    // compared rounded so). Any may show something else
    // where the column is NULL (the stand-in, a blank row read before the
    // row existed): they are compared where the column holds a value, and
    // what the write returns is the check's only (the row keeps what it
    // showed).
    // attnum: field compared unless the column is NULL, and the places it is
    // read rounded to (-1: as it is)
    struct Fallback {
        int field;
        int places;
    };
    std::map<int, Fallback> fallbacks;
    {
        static const QRegularExpression pair(QStringLiteral(R"((?<![\w.:"])([A-Za-z_]\w*)\s*=\s*:([A-Za-z_]\w*)(?![\w:]))"));
        std::map<QByteArray, int> attnumOf;
        for (const auto& [attnum, col] : table.columns)
            attnumOf[col.first.toLower()] = attnum;
        const bool noOrigins = fieldOfColumn.empty();
        const QString select = sqlText();
        QRegularExpressionMatchIterator it = pair.globalMatch(joined(q->updateSql.modifySQL));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).compare(m.captured(2), Qt::CaseInsensitive) != 0)
                continue;
            const auto a = attnumOf.find(m.captured(1).toLower().toUtf8());
            Field* f = findField(m.captured(1));
            if (a == attnumOf.end() || !f || f->calculated() || f->isBlob() || fieldOfColumn.count(a->second)
                || std::find(std::begin(uncompared), std::end(uncompared), table.columns.at(a->second).second)
                       != std::end(uncompared))
                continue;
            if (noOrigins) {
                fallbacks.emplace(a->second, Fallback{f->index(), -1});
                continue;
            }
            if (f->index() < int(q->origins.size()) && q->origins[f->index()].first != 0)
                continue;
            const QString col = QRegularExpression::escape(m.captured(1));
            const QRegularExpression coalesced(QStringLiteral(R"((COALESCE|NVL)\s*\(\s*\w+\.%1\s*,)").arg(col),
                                               QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression rounded(QStringLiteral(R"(ROUND\s*\(\s*\w+\.%1\s*,\s*(\d+)\s*\)\s+%1\b)").arg(col),
                                             QRegularExpression::CaseInsensitiveOption);
            if (coalesced.match(select).hasMatch())
                fallbacks.emplace(a->second, Fallback{f->index(), -1});
            else if (const QRegularExpressionMatch r = rounded.match(select); r.hasMatch())
                fallbacks.emplace(a->second, Fallback{f->index(), r.captured(1).toInt()});
        }
    }
    QByteArray check, returning;
    const QByteArray prefix = shape.qualifier.isEmpty() ? QByteArray() : shape.qualifier + '.';
    int n = int(sc.scanned.names.size());
    const auto quotedOf = [&](int attnum) {
        return prefix + '"' + QByteArray(table.columns.at(attnum).first).replace('"', "\"\"") + '"';
    };
    for (const auto& [attnum, fi] : fieldOfColumn) {
        if (fi < 0)
            continue;
        const QByteArray& colName = table.columns.at(attnum).first;
        const QByteArray quoted = quotedOf(attnum);
        const bool named = shape.names.contains(colName.toLower());
        // An update changes only what it names, unless the server sets more.
        if (shape.kind == UpdateShape::Insert
            || (shape.kind == UpdateShape::Update && (named || table.triggered || table.generated.count(attnum)))) {
            returning += (returning.isEmpty() ? "" : ", ") + quoted;
            c.returned.push_back(fi);
            c.returnedAsValue.push_back(true);
        }
        if (shape.kind == UpdateShape::Delete || (shape.kind == UpdateShape::Update && named)) {
            check += (check.isEmpty() ? "" : " AND ") + quoted + " IS NOT DISTINCT FROM $" + QByteArray::number(++n);
            c.compared.push_back(fi);
        }
    }
    for (const auto& [attnum, fb] : fallbacks) {
        const QByteArray quoted = fb.places < 0 ? quotedOf(attnum)
                                                : "ROUND(" + quotedOf(attnum) + ", " + QByteArray::number(fb.places) + ")";
        if (shape.kind != UpdateShape::Delete) {
            returning += (returning.isEmpty() ? "" : ", ") + quoted;
            c.returned.push_back(fb.field);
            c.returnedAsValue.push_back(false);
        }
        if (shape.kind == UpdateShape::Update) {
            check += (check.isEmpty() ? "(" : " AND (") + quoted + " IS NULL OR " + quoted + " = $" + QByteArray::number(++n) + ")";
            c.compared.push_back(fb.field);
        }
    }
    c.usable = shape.kind == UpdateShape::Insert ? !c.returned.empty() : !c.compared.empty();
    if (c.usable)
        c.text = shape.rewrite(sc.scanned.text, check, returning);
    return c.usable ? &c : nullptr;
}

void Query::doApplyUpdate(UpdateKind kind)
{
    const int k = kind == UpdateKind::Modify ? 0 : kind == UpdateKind::Insert ? 1 : 2;
    const UpdateSql& u = q->updateSql;
    const Result r = runForRow(k, k == 0 ? u.modifySQL : k == 1 ? u.insertSQL : u.deleteSQL);
    q->rowsAffected = r.affected();
    // A change that reaches no row is lost work: the row was changed or
    // deleted by someone else since it was read.
    if (q->rowsAffected != 0)
        return;
    const char* tag = PQcmdStatus(r.get());
    static const char* const kinds[] = {"modify", "insert", "delete"};
    const QString detail = QStringLiteral("The %1 statement changed no row").arg(QLatin1String(kinds[k]));
    if (std::strncmp(tag, "UPDATE", 6) == 0 || std::strncmp(tag, "DELETE", 6) == 0) {
        const Private::Scan& sc = q->updateScans[k];
        const auto valueOf = [&](int n) -> QVariant {
            if (n < 1 || n > int(sc.fields.size()))
                return {};
            const auto [f, old] = sc.fields[n - 1];
            if (f)
                return old ? f->oldValue() : f->value();
            const Param* own = q->params.findParam(sc.scanned.names[n - 1]);
            return own ? own->value() : QVariant();
        };
        throw RowConflict(detail, programCommentOf(sc.text), UpdateShape::of(sc.scanned.text).record(sc.scanned.text, valueOf));
    }
    if (std::strncmp(tag, "INSERT", 6) == 0)
        throw DbError(QStringLiteral("Update failed"), {}, detail, programCommentOf(q->updateScans[k].text));
}

bool Query::beginApply()
{
    Session* s = activeSession();
    if (s->inTransaction())
        return false;
    s->startTransaction();
    return true;
}

void Query::endApply(bool ok)
{
    Session* s = activeSession();
    if (ok)
        s->commit();
    else
        s->rollback();
}

void Query::refreshRecord()
{
    if (!active() || recordCount() == 0)
        return;
    const Result r = runForRow(3, q->updateSql.refreshSQL);
    if (r.rows() == 0)
        return;
    std::vector<QVariant> values;
    for (Field* f : fields()) {
        if (f->calculated())
            continue;
        int col = -1;
        for (int c = 0; c < r.columns() && col < 0; ++c)
            if (r.columnName(c).compare(f->fieldName(), Qt::CaseInsensitive) == 0)
                col = c;
        if (col < 0)
            values.push_back(f->value());
        else if (r.isNull(0, col))
            values.push_back(QVariant());
        else
            values.push_back(PgValue::decode(f->dataType(), PQgetvalue(r.get(), 0, col), PQgetlength(r.get(), 0, col)));
    }
    replaceCurrentRow(values);
}

// ---- master/detail ----

void Query::setMaster(Dataset* master)
{
    for (const auto& c : std::as_const(q->masterLinks))
        disconnect(c);
    q->masterLinks.clear();
    q->master = master == this ? nullptr : master;
    if (!q->master)
        return;
    auto follow = [this] {
        if (active() && q->master && q->master->active()) {
            close();
            open();
        }
    };
    q->masterLinks << connect(master, &Dataset::recordChanged, this, follow)
                   << connect(master, &Dataset::layoutChanged, this, follow)
                   << connect(master, &Dataset::dataChanged, this, [follow](Field* f) {
                          if (!f)
                              follow();
                      });
}

Dataset* Query::master() const { return q->master; }

void Query::bindFromMaster()
{
    for (Param& p : q->params) {
        Field* f = q->master->findField(p.name());
        if (!f)
            continue;
        p.setValue(f->value());
        p.setDataType(f->dataType());
    }
}

namespace {

// A null session is the module's, as for any query.
QVariant firstValueOn(Session* session, const QString& sql, const Params& params, bool* found)
{
    Query q(nullptr, session);
    q.setSql(sql);
    q.params().assignValues(params);
    q.open();
    if (found)
        *found = !q.isEmpty();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

} // namespace

QVariant firstValue(Session& session, const QString& sql, const Params& params, bool* found)
{
    return firstValueOn(&session, sql, params, found);
}

QVariant firstValue(const QString& sql, const Params& params, bool* found)
{
    return firstValueOn(nullptr, sql, params, found);
}

} // namespace korva::db

#include "db/Query.h"

#include "db/DbError.h"
#include "db/ParamScanner.h"
#include "db/PgValue.h"
#include "db/Session.h"

#include <QPointer>
#include <QVarLengthArray>
#include <array>
#include <cstring>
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

private:
    Result m_result;
    std::vector<DataType> m_types;
};

struct Query::Private {
    QStringList lines;
    ParamScanner::Scanned scanned;
    Params params;
    Session* session = nullptr;
    PlanMode plan = PlanMode::Chosen;
    UpdateSql updateSql;
    // Scans of the update texts and the fields their names stand for, kept
    // while the text and the fields stay the same: they run once per row.
    struct Scan {
        QStringList lines;
        QString text;
        ParamScanner::Scanned scanned;
        std::vector<std::pair<Field*, bool>> fields; // per name: the field (or none) and whether OLD_
        quint64 version = ~quint64(0);
    };
    std::array<Scan, 4> updateScans;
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
    q->scanned = ParamScanner::scan(sqlText());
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
    for (int c = 0; c < r.columns(); ++c) {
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
        sc.scanned = ParamScanner::scan(sc.text);
        sc.version = ~quint64(0);
    }
    if (sc.text.trimmed().isEmpty())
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
    const int count = int(sc.fields.size());
    QVarLengthArray<QVariant, 16> values(count);
    QVarLengthArray<DataType, 16> types(count);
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
    return activeSession()->execValues(sc.scanned.text, values.data(), types.data(), count, sc.text);
}

void Query::doApplyUpdate(UpdateKind kind)
{
    const int k = kind == UpdateKind::Modify ? 0 : kind == UpdateKind::Insert ? 1 : 2;
    const UpdateSql& u = q->updateSql;
    const Result r = runForRow(k, k == 0 ? u.modifySQL : k == 1 ? u.insertSQL : u.deleteSQL);
    q->rowsAffected = r.affected();
    // A change that reaches no row is lost work (the row was changed or
    // deleted by someone else): it fails as the original's update object did.
    const char* tag = PQcmdStatus(r.get());
    if (q->rowsAffected == 0
        && (std::strncmp(tag, "UPDATE", 6) == 0 || std::strncmp(tag, "DELETE", 6) == 0
            || std::strncmp(tag, "INSERT", 6) == 0)) {
        static const char* const kinds[] = {"modify", "insert", "delete"};
        throw DbError(QStringLiteral("Update failed"), {},
                      QStringLiteral("The %1 statement changed no row").arg(QLatin1String(kinds[k])),
                      programCommentOf(q->updateScans[k].text));
    }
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

} // namespace korva::db

#include "db/Query.h"

#include "db/DbError.h"
#include "db/ParamScanner.h"
#include "db/PgValue.h"
#include "db/Session.h"

#include <QPointer>
#include <array>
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
    UpdateSql updateSql;
    // Scans of the update texts, kept while the text stays the same.
    struct Scan {
        QString text;
        ParamScanner::Scanned scanned;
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

Params& Query::params() { return q->params; }
const Params& Query::params() const { return q->params; }

// ---- running ----

std::shared_ptr<Dataset::RowSource> Query::doOpen(std::vector<Column>& columns)
{
    Session* s = activeSession();
    if (q->master)
        bindFromMaster();
    const QString text = sqlText();
    Result r = s->execPositional(q->scanned.text, ParamScanner::bind(q->scanned.names, q->params, text), text);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw DbError(QStringLiteral("%1: The statement returned no rows to open").arg(name()), {}, {},
                      programCommentOf(text));
    std::vector<DataType> types;
    for (int c = 0; c < r.columns(); ++c) {
        const DataType t = PgValue::typeOfOid(r.columnType(c));
        const int mod = PQfmod(r.get(), c);
        types.push_back(t);
        columns.push_back({r.columnName(c), t, t == DataType::String && mod >= 4 ? mod - 4 : 0});
    }
    return std::make_shared<ResultRows>(std::move(r), std::move(types));
}

int Query::execSQL()
{
    Session* s = activeSession();
    const QString text = sqlText();
    const Result r =
        s->execPositional(q->scanned.text, ParamScanner::bind(q->scanned.names, q->params, text), text);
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
Params Query::rowParams(const QStringList& names, const QString& sql)
{
    Params out;
    for (const QString& n : names) {
        Field* f = nullptr;
        bool old = false;
        if (n.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive) && (f = findField(n.mid(4))))
            old = true;
        else
            f = findField(n);
        if (f) {
            Param& p = out.add(n, f->dataType());
            p.setValue(old ? f->oldValue() : f->value());
            p.setDataType(f->dataType());
            continue;
        }
        const Param* own = q->params.findParam(n);
        if (!own || !own->isBound())
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(n), {}, {}, programCommentOf(sql));
        Param& p = out.add(n, own->dataType());
        p.setValue(own->value());
        p.setDataType(own->dataType());
    }
    return out;
}

void Query::doApplyUpdate(UpdateKind kind)
{
    const int k = kind == UpdateKind::Modify ? 0 : kind == UpdateKind::Insert ? 1 : 2;
    const QStringList& lines = k == 0 ? q->updateSql.modifySQL : k == 1 ? q->updateSql.insertSQL : q->updateSql.deleteSQL;
    const QString text = joined(lines);
    static const char* const kinds[] = {"modify", "insert", "delete"};
    if (text.trimmed().isEmpty())
        throw DbError(QStringLiteral("%1: No %2 statement to apply").arg(name(), QLatin1String(kinds[k])));
    Private::Scan& scan = q->updateScans[k];
    if (scan.text != text) {
        scan.text = text;
        scan.scanned = ParamScanner::scan(text);
    }
    Session* s = activeSession();
    const Result r = s->execPositional(scan.scanned.text, rowParams(scan.scanned.names, text), text);
    q->rowsAffected = r.affected();
    // A change that reaches no row is lost work (the row was changed or
    // deleted by someone else): it fails as the original's update object did.
    const QByteArray tag = PQcmdStatus(r.get());
    if (q->rowsAffected == 0 && (tag.startsWith("UPDATE") || tag.startsWith("DELETE") || tag.startsWith("INSERT")))
        throw DbError(QStringLiteral("Update failed"), {},
                      QStringLiteral("The %1 statement changed no row").arg(QLatin1String(kinds[k])),
                      programCommentOf(text));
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
    const QString text = joined(q->updateSql.refreshSQL);
    if (text.trimmed().isEmpty())
        throw DbError(QStringLiteral("%1: No refresh statement").arg(name()));
    Private::Scan& scan = q->updateScans[3];
    if (scan.text != text) {
        scan.text = text;
        scan.scanned = ParamScanner::scan(text);
    }
    const Result r = activeSession()->execPositional(scan.scanned.text, rowParams(scan.scanned.names, text), text);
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

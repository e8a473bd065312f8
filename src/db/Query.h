#pragma once

#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Session.h"

#include <QStringList>

namespace korva::db {

// The update texts of a query under cached updates: ":FIELD" takes the new
// value, ":OLD_FIELD" the value as read. refreshSQL reads one row back by key.
struct UpdateSql {
    QStringList modifySQL;
    QStringList insertSQL;
    QStringList deleteSQL;
    QStringList refreshSQL;
};

// The system's query object: SQL text as lines with named parameters (":name",
// case-insensitive; "::" casts, ":=", strings, quoted names and comments are
// skipped), bound through PQexecParams, never pasted.
class Query : public Dataset {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr, Session* session = nullptr);
    ~Query() override;

    // The session the query runs on (default: the module's session).
    Session* session() const;
    void setSession(Session* s);

    // SQL text. Any change closes the query; parameters are rebuilt from the
    // text and keep their values (and types) by name.
    QStringList sql() const;
    QString sqlText() const;
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    void addSql(const QString& line);
    void clearSql();

    // How the server plans the statement (Session's PlanMode); kept across
    // changes of the text.
    void setPlanMode(PlanMode mode);
    PlanMode planMode() const;

    Params& params();
    const Params& params() const;
    Param& paramByName(const QString& name) { return params().paramByName(name); }

    // Runs a statement that returns no rows; answers the rows affected.
    int execSQL();
    // Reopens keeping nothing (for the position see ReabreMantendoPosicao).
    void refresh();

    UpdateSql& updateSql();
    bool hasUpdateSql() const;
    // Reads the current row again with updateSql().refreshSQL (":FIELD" and
    // ":OLD_FIELD" from the row).
    void refreshRecord();

    // Master/detail: the detail's parameters take the master's same-named
    // fields of its current row, and the detail reopens when the master scrolls.
    void setMaster(Dataset* master);
    Dataset* master() const;

    // Rows affected by the last execSQL or applied update.
    int rowsAffected() const;

    // The row check of the update texts (on by default): a modify or delete
    // writes only a row whose columns, those the query read from the table
    // the text writes and the text names (a delete: all it read), are still
    // as read, and the write returns what the server may have set (triggers,
    // defaults), which is the row as read afterwards. A change
    // that reaches no row throws RowConflict. Off only for benchmarks.
    void setRowCheck(bool on);
    bool rowCheck() const;

protected:
    std::shared_ptr<RowSource> doOpen(std::vector<Column>& columns) override;
    void doApplyUpdate(UpdateKind kind) override;
    bool writesOnPost() const override;
    bool editableInMemory() const override { return false; }
    bool beginApply() override;
    void endApply(bool ok) override;

private:
    class ResultRows;
    Session* activeSession() const;
    void rebuildParams();
    void bindFromMaster();
    Result runForRow(int kind, const QStringList& lines);
    struct Check;
    const Check* checkFor(int kind);

    struct Private;
    std::unique_ptr<Private> q;
};

// One value: the first column of the first row of sql, its parameters bound
// by name from params, read as a Query reads it. No row answers an invalid
// QVariant (and *found false); a Null column a null one. A parameter the
// text uses and params lacks is an error naming it.
QVariant firstValue(Session& session, const QString& sql, const Params& params = {}, bool* found = nullptr);
// The same on the module's session.
QVariant firstValue(const QString& sql, const Params& params = {}, bool* found = nullptr);

} // namespace korva::db

#pragma once

#include "db/Field.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace korva::db {

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Kind of a logged change under cached updates.
enum class UpdateKind { Modify, Insert, Delete };

// Options of locate.
enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };

// A bookmark is a row position, valid while the (reopened) result has that row.
using Bookmark = int;

// A value in the server's text form, as the row check compares it.
struct ServerText {
    QByteArray text;
    bool null = true;
};

// Rows in memory with fields, navigation, editing and cached updates. Query
// fills it from the server; MemTable from code.
class Dataset : public QObject {
    Q_OBJECT
public:
    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }

    // Opening and closing.
    void open();
    void close();
    bool active() const;
    void setActive(bool a) { a ? open() : close(); }
    DatasetState state() const;

    // Fields, by position or by name without regard to case.
    int fieldCount() const;
    Field& field(int i);
    Field* findField(const QString& name);
    Field& fieldByName(const QString& name); // throws DbError naming it
    QList<Field*> fields();
    QStringList fieldNames() const;
    // A field filled by onCalcFields; it stays across reopens. Field objects
    // of columns that keep their name stay the same objects across reopens.
    Field& addCalculatedField(const QString& name, DataType type, int size = 0);

    // Navigation.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const; // 1-based, 0 when empty
    void setRecNo(int n);
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int n);
    bool eof() const;
    bool bof() const;
    bool locate(const QStringList& fieldNames, const QVariantList& values, int options = 0);
    bool locate(const QString& fieldName, const QVariant& value, int options = 0)
    {
        return locate(QStringList{fieldName}, QVariantList{value}, options);
    }
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    void gotoBookmark(Bookmark b);

    // Suspends change notices (and so the controls) during a long walk.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Editing.
    bool readOnly() const;
    void setReadOnly(bool b);
    bool canModify() const;
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void remove();
    // Called by controls before a post so that they write pending text.
    void updateRecord();
    // The row being edited holds a change written since edit or insert
    // (values written by onNewRecord do not count).
    bool modified() const;

    // Cached updates: changes are logged and applied in order by applyUpdates;
    // the log survives a failed apply; commitUpdates clears it, cancelUpdates
    // restores the rows as read.
    bool cachedUpdates() const;
    void setCachedUpdates(bool b);
    bool updatesPending() const;
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // Value access of the current row, used by Field.
    QVariant value(int field) const;
    // Value of any row (0-based) without moving to it: for grid models.
    QVariant valueAt(int row, int field) const;
    QVariant oldValue(int field) const;
    void setValue(int field, const QVariant& v);
    bool blobModified(int field) const;
    // Replaces the current row's values as read (a refresh of one row from
    // the server, by position): no change is logged, nothing is written.
    void refreshCurrentRow(const std::vector<QVariant>& values) { replaceCurrentRow(values); }
    // One column of the current row as the server now holds it (a routine
    // this screen ran wrote it): the value as read, and the edited value while
    // the row is edited; the row's other edits stay. The next save's row
    // check compares against it.
    void refreshField(int field, const QVariant& value);
    // A column of the current row as the row check compares it: the server's
    // text as this dataset last saw it, else the value as read.
    ServerText textAsRead(int field) const;

    // Events.
    std::function<void(Dataset&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Dataset&)> beforeEdit, afterEdit, beforeInsert, afterInsert;
    std::function<void(Dataset&)> beforePost, afterPost, beforeCancel, afterCancel;
    std::function<void(Dataset&)> beforeDelete, afterDelete;
    std::function<void(Dataset&)> beforeScroll, afterScroll;
    std::function<void(Dataset&)> onNewRecord, onCalcFields;
    // Applies one logged change (the default runs the query's update texts).
    std::function<void(Dataset&, UpdateKind)> onUpdateRecord;

signals:
    // Open, close, reopen, insert or delete of rows: the whole view changes.
    void layoutChanged();
    // The current row moved.
    void recordChanged();
    // A field of the current row changed (nullptr: the whole row).
    void dataChanged(korva::db::Field* field);
    void stateChanged();
    // Controls write their pending text on this (before post, before a scroll).
    void updateRecordRequested();

protected:
    // Filled by subclasses when the dataset opens.
    struct Column {
        QString name;
        DataType type;
        int size = 0;
        // A numeric column's declared digits and decimals.
        int precision = 0;
        int scale = 0;
    };
    // The rows as read; values are converted when they are first asked for,
    // so that opening a large result costs little more than fetching it.
    class RowSource {
    public:
        virtual ~RowSource() = default;
        virtual int rowCount() const = 0;
        virtual QVariant value(int row, int column) const = 0;
        // The server's text of a value; false when the source has none.
        virtual bool text(int /*row*/, int /*column*/, ServerText& /*out*/) const { return false; }
        // The same pointing into the source's own bytes (no copy), for a use
        // over before the source goes.
        virtual bool textView(int row, int column, ServerText& out) const { return text(row, column, out); }
    };
    // Gives the columns and the rows (nullptr: none).
    virtual std::shared_ptr<RowSource> doOpen(std::vector<Column>& columns) = 0;
    virtual void doClose() {}
    // Without cached updates, a post or remove is written at once (Query with
    // update texts); otherwise it stays in memory.
    virtual bool writesOnPost() const { return false; }
    // Whether rows may be edited with neither cached updates nor writesOnPost.
    virtual bool editableInMemory() const { return true; }
    // applyUpdates runs in its own transaction when none is open: answers
    // whether one was started; endApply commits it or rolls it back.
    virtual bool beginApply() { return false; }
    virtual void endApply(bool /*ok*/) {}
    // Applies one logged change when no onUpdateRecord is set; the current row
    // holds the new values and oldValue() the values as read.
    virtual void doApplyUpdate(UpdateKind kind);
    // The row check. The server's text of a column of the row being applied,
    // as this dataset last saw it (as read, or as its own last write returned
    // it); false when the row holds none (inserted here, refreshed from values).
    // borrowed: a text of the source may point into it (the update path,
    // which sends it at once).
    bool serverText(int field, ServerText& out, bool borrowed = false) const;
    // What the write under way returned for a column of the row being
    // applied: it becomes the row's text as read, and (asValue) its value as
    // read, once the change is committed (commitUpdates, or the post that
    // wrote it).
    void keepReturned(int field, const ServerText& text, const QVariant& value, bool asValue = true);
    // Replaces the values of the current row (refresh of one row).
    void replaceCurrentRow(const std::vector<QVariant>& values);
    // Field definitions of a dataset whose columns are given by code.
    void defineFields(const std::vector<Column>& columns);
    // Drops every row and pending change, keeping the fields.
    void removeAllRows();
    // Changes whenever the set of fields changes (open, calculated fields).
    quint64 fieldsVersion() const;

private:
    void checkActive() const;
    void checkBrowseMode();
    void scrollTo(int index, bool atEof, bool atBof);
    void insertAt(bool atEnd);
    void applyOne(UpdateKind kind);
    void recalc();
    void notifyLayout();
    void notifyRecord();
    void notifyData(Field* field);
    void notifyState();

    struct Private;
    std::unique_ptr<Private> d;
    friend class Field;
};

} // namespace korva::db

/*
 * Exercises the dataset behaviour on a table held in memory, with no database: moving the cursor,
 * going between the Browse, Edit and Insert states, converting field values, finding rows, undoing
 * cached changes and sending notices. Most tests call fill() for three known rows and start on the
 * first. A write goes through edit(), insert() or append(), then the fields, then post() or
 * cancel(). Results are read from the current row with id() or by row index with ids() and
 * valueAt().
 */
#include "db/DbError.h"
#include "db/Field.h"
#include "db/MemTable.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace korva::db;

namespace {

// GoogleTest builds a new fixture for each test, so the table, its handlers and its queued changes
// do not carry over from one test to the next.
class MemTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.setObjectName(QStringLiteral("T"));
        t.addFieldDef(QStringLiteral("ID"), DataType::Integer);
        t.addFieldDef(QStringLiteral("NOME"), DataType::String, 30);
        t.addFieldDef(QStringLiteral("VALOR"), DataType::Float);
        t.addFieldDef(QStringLiteral("DATA"), DataType::Date);
        t.addFieldDef(QStringLiteral("FOTO"), DataType::Blob);
        // Comes after the field definitions and leaves the table open and empty, ready for
        // append().
        t.createDataset();
    }

    // Leaves the cursor on the row just added. Field names are found whatever their case: "id"
    // here is the field defined as "ID".
    void add(int id, const QString& nome, double valor)
    {
        t.append();
        t.fieldByName(QStringLiteral("id")).setAsInteger(id);
        t.fieldByName(QStringLiteral("nome")).setAsString(nome);
        t.fieldByName(QStringLiteral("valor")).setAsFloat(valor);
        t.post();
    }

    // The tests count on these values, and on the cursor being back on Ana, for their expected
    // results.
    void fill()
    {
        add(1, QStringLiteral("Ana"), 10);
        add(2, QStringLiteral("Bruno"), 20);
        add(3, QStringLiteral("Carla"), 30);
        t.first();
    }

    // Reads by zero-based row index, so a check in the middle of a test does not move the cursor.
    QList<int> ids()
    {
        QList<int> out;
        for (int r = 0; r < t.recordCount(); ++r)
            out << t.fieldByName(QStringLiteral("ID")).valueAt(r).toInt();
        return out;
    }

    int id() { return int(t.fieldByName(QStringLiteral("ID")).asInteger()); }

    MemTable t;
};

} // namespace

TEST_F(MemTableTest, WalksRowsWithEofAndBof)
{
    // An empty table is at both ends at once, and its recNo is 0 because rows count from 1.
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.recNo(), 0);
    fill();
    QList<int> seen;
    for (t.first(); !t.eof(); t.next())
        seen << id();
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(id(), 3); // next at the last row sets eof and stays

    struct Step {
        const char* what;
        std::function<void(MemTable&)> move;
        int id;
        bool eof, bof;
    };
    // The steps share one table and each starts where the last one ended, so their order matters:
    // "moveBy 1" reaches id 2 only because "moveBy -5" stopped at row 1. Standing on the last row
    // is not eof: setRecNo(3) gets there with eof false, while last() or a move past the end sets
    // it.
    const Step steps[] = {
        {"first", [](MemTable& m) { m.first(); }, 1, false, true},
        {"prior at first", [](MemTable& m) { m.prior(); }, 1, false, true},
        {"last", [](MemTable& m) { m.last(); }, 3, true, false},
        {"moveBy -5", [](MemTable& m) { m.moveBy(-5); }, 1, false, true},
        {"moveBy 1", [](MemTable& m) { m.moveBy(1); }, 2, false, false},
        {"recNo 3", [](MemTable& m) { m.setRecNo(3); }, 3, false, false},
        {"moveBy 9", [](MemTable& m) { m.moveBy(9); }, 3, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.move(t);
        EXPECT_EQ(id(), s.id);
        EXPECT_EQ(t.eof(), s.eof);
        EXPECT_EQ(t.bof(), s.bof);
    }
}

TEST_F(MemTableTest, EditingRunsTheEventsInOrder)
{
    // Filled before the handlers are set, so that the appends and posts of fill() are not logged.
    fill();
    std::vector<std::string> events;
    auto log = [&events](const char* e) { return [&events, e](Dataset&) { events.push_back(e); }; };
    t.beforeEdit = log("beforeEdit");
    t.afterEdit = log("afterEdit");
    t.beforeInsert = log("beforeInsert");
    t.afterInsert = log("afterInsert");
    t.onNewRecord = [&events](Dataset& d) {
        events.push_back("onNewRecord");
        d.fieldByName(QStringLiteral("VALOR")).setAsFloat(99);
    };
    t.beforePost = log("beforePost");
    t.afterPost = log("afterPost");
    t.beforeCancel = log("beforeCancel");
    t.afterCancel = log("afterCancel");
    t.beforeDelete = log("beforeDelete");
    t.afterDelete = log("afterDelete");
    t.beforeScroll = log("beforeScroll");
    t.afterScroll = log("afterScroll");

    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Ana Maria"));
    t.post();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeEdit", "afterEdit", "beforePost", "afterPost"}));

    events.clear();
    t.next();
    // The cursor is on Bruno, row 2. The new row takes position 2 and pushes him to 3 until the
    // cancel removes it.
    t.insert();
    EXPECT_EQ(t.recNo(), 2); // before the current row
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR")).asFloat(), 99);
    EXPECT_FALSE(t.modified()); // defaults of onNewRecord are no change
    t.cancel();
    // The first scroll pair belongs to next(). Within insert() the pair is split: beforeScroll
    // follows beforeInsert, and afterScroll comes last. The cancel sends no scroll events, though
    // the current row changes.
    EXPECT_EQ(events, (std::vector<std::string>{"beforeScroll", "afterScroll", "beforeInsert", "beforeScroll",
                                                "onNewRecord", "afterInsert", "afterScroll", "beforeCancel",
                                                "afterCancel"}));
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3}));

    events.clear();
    // The cancel went back to Bruno, so he is the row deleted, and the cursor lands on id 3, which
    // takes his place.
    t.remove();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}));
    EXPECT_EQ(ids(), (QList<int>{1, 3}));
    EXPECT_EQ(id(), 3);
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).valueAt(0), QVariant(QStringLiteral("Ana Maria")));
}

TEST_F(MemTableTest, ScrollingPostsAChangedRowAndDropsAnUntouchedNewOne)
{
    fill();
    t.append();
    t.next(); // nothing typed: the new row goes
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(t.state(), DatasetState::Browse);

    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(11);
    t.next(); // a changed row is posted
    EXPECT_EQ(t.state(), DatasetState::Browse);
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).valueAt(0), QVariant(11.0));

    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(12);
    // Goes back to the last posted value, 11, not to the 10 the row was filled with.
    t.cancel();
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR")).asFloat(), 11);
}

TEST_F(MemTableTest, FieldWritesAreCheckedAndConverted)
{
    fill();
    Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    Field& data = t.fieldByName(QStringLiteral("DATA"));
    EXPECT_THROW(valor.setAsFloat(1), DbError); // browse state

    t.edit();
    struct Row {
        const char* field;
        const char* text;
        QVariant stored; // null: the text is refused
    };
    // The comma is the decimal mark and the dot groups thousands, so "1.234,5" gives 1234.5 while
    // "1.5" is refused instead of being read as 15. An impossible date such as 31/02 is refused
    // too, not rolled into March. All rows run in one edit, so a refused text must leave what an
    // earlier row stored: after "1.5", VALOR is still 1234.5.
    const Row rows[] = {
        {"VALOR", "1.234,5", 1234.5},
        {"VALOR", "1.5", {}},
        {"VALOR", "abc", {}},
        {"ID", "42", 42},
        {"ID", "4,2", {}},
        {"DATA", "05/03/2024", QDate(2024, 3, 5)},
        {"DATA", "31/02/2024", {}},
        {"NOME", "Zé", QStringLiteral("Zé")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " " + r.text);
        Field& f = t.fieldByName(QString::fromLatin1(r.field));
        const QVariant before = f.value();
        if (r.stored.isNull()) {
            EXPECT_THROW(f.setAsString(QString::fromUtf8(r.text)), DbError);
            EXPECT_EQ(f.value(), before);
        } else {
            f.setAsString(QString::fromUtf8(r.text));
            EXPECT_EQ(f.value(), r.stored);
        }
    }
    valor.setAsString(QString());
    EXPECT_TRUE(valor.isNull()); // empty text clears
    // A Date field keeps only the day; the 10:00 is dropped.
    data.setValue(QDateTime(QDate(2024, 1, 2), QTime(10, 0)));
    EXPECT_EQ(data.value(), QVariant(QDate(2024, 1, 2)));

    // The row is still being edited, so it is the read-only mark alone that refuses the write.
    valor.setReadOnly(true);
    EXPECT_THROW(valor.setAsFloat(5), DbError);
}

TEST_F(MemTableTest, DisplayTextFollowsTheFormats)
{
    fill();
    t.edit();
    Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    Field& data = t.fieldByName(QStringLiteral("DATA"));
    valor.setAsFloat(1234.5);
    data.setValue(QDate(2024, 3, 5));
    EXPECT_EQ(valor.displayText(), QStringLiteral("1234,5"));
    // In the mask the comma asks for grouping and the dot marks the decimals, but the output uses
    // the local marks: 1234.5 shows as 1.234,50. The edit text ignores the mask and has no
    // grouping.
    valor.setDisplayFormat(QStringLiteral(",0.00"));
    EXPECT_EQ(valor.displayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(valor.editText(), QStringLiteral("1234,5"));
    EXPECT_EQ(data.displayText(), QStringLiteral("05/03/2024"));
    data.setDisplayFormat(QStringLiteral("mmm/yy"));
    EXPECT_EQ(data.displayText(), QStringLiteral("mar/24"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("FOTO")).displayText(), QString());
    // Masked because the value is a set of flags and may hold a vertical alignment as well.
    EXPECT_EQ(valor.alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(MemTableTest, CalculatedFieldsAndFieldChange)
{
    // createDataset() left the table open; it is closed while the calculated field is added and
    // opened again with it.
    t.close();
    t.addCalculatedField(QStringLiteral("DOBRO"), DataType::Float);
    int calcs = 0;
    // The handler may write DOBRO even while the table is only browsed; the same write from
    // outside is refused at the end of the test.
    t.onCalcFields = [&calcs](Dataset& d) {
        ++calcs;
        d.fieldByName(QStringLiteral("DOBRO")).setAsFloat(d.fieldByName(QStringLiteral("VALOR")).asFloat() * 2);
    };
    t.open();
    fill();
    Field& dobro = t.fieldByName(QStringLiteral("DOBRO"));
    // Index 2 is the third row, Carla: 30 * 2 = 60. The current row is still Ana, so asFloat()
    // gives 20.
    EXPECT_DOUBLE_EQ(dobro.valueAt(2).toDouble(), 60);
    EXPECT_DOUBLE_EQ(dobro.asFloat(), 20);

    QStringList changes;
    t.fieldByName(QStringLiteral("VALOR")).onChange = [&changes](Field& f) { changes << f.asString(); };
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(7.5);
    EXPECT_DOUBLE_EQ(dobro.asFloat(), 15); // recalculated while editing
    t.post();
    EXPECT_DOUBLE_EQ(dobro.valueAt(0).toDouble(), 15);
    // One entry only: neither the post nor the recalculation of DOBRO runs VALOR's handler again.
    EXPECT_EQ(changes, QStringList{QStringLiteral("7,5")});
    EXPECT_THROW(dobro.setAsFloat(1), DbError); // not in edit
}

// The check sees the new value; a refusal keeps the old one and runs no
// change handler; the change handler runs after the value is stored.
TEST_F(MemTableTest, AFieldCheckRefusesBeforeTheChange)
{
    fill();
    Field& nome = t.fieldByName(QStringLiteral("NOME"));
    QStringList vistos;
    // The handler reads the proposed value through the field itself and refuses it by throwing;
    // the exception reaches whoever set the field.
    nome.onValidate = [&vistos](Field& f) {
        vistos << QStringLiteral("valida ") + f.asString();
        if (f.asString() == QLatin1String("ruim"))
            throw std::runtime_error("recusado");
    };
    nome.onChange = [&vistos](Field& f) { vistos << QStringLiteral("muda ") + f.asString(); };
    const QString antes = nome.asString();
    t.edit();
    EXPECT_THROW(nome.setAsString(QStringLiteral("ruim")), std::runtime_error);
    EXPECT_EQ(nome.asString(), antes);
    nome.setAsString(QStringLiteral("bom"));
    // Clearing runs both handlers as well, with empty text, so a handler has to cope with a null
    // value.
    nome.clear();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("valida ruim"), QStringLiteral("valida bom"),
                                   QStringLiteral("muda bom"), QStringLiteral("valida "), QStringLiteral("muda ")}));
    t.post();
    EXPECT_TRUE(nome.isNull());
}

TEST_F(MemTableTest, LocateAndBookmarks)
{
    fill();
    struct Row {
        const char* field;
        QVariant value;
        int options;
        int found; // id, 0 when not found
    };
    // Without options the match is on the whole text and its case. LocatePartialKey accepts the
    // start of the value, so "Car" finds Carla but "car" also needs LocateCaseInsensitive.
    const Row rows[] = {
        {"NOME", QStringLiteral("bruno"), LocateCaseInsensitive, 2},
        {"NOME", QStringLiteral("bruno"), 0, 0},
        {"NOME", QStringLiteral("Car"), LocatePartialKey, 3},
        {"NOME", QStringLiteral("car"), LocatePartialKey | LocateCaseInsensitive, 3},
        {"VALOR", QStringLiteral("20"), 0, 2}, // text of a number
        {"VALOR", 30, 0, 3},
        {"ID", 7, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + " " + r.value.toString().toStdString());
        // Each search starts from row 1, which is also where a failed one must leave the cursor.
        t.first();
        EXPECT_EQ(t.locate(QString::fromLatin1(r.field), r.value, r.options), r.found != 0);
        EXPECT_EQ(id(), r.found ? r.found : 1); // not found: the row stays
    }
    // Names and values pair up by position. The match leaves the cursor on Bruno, the row
    // bookmarked next.
    EXPECT_TRUE(t.locate(QStringList{QStringLiteral("ID"), QStringLiteral("NOME")},
                         QVariantList{2, QStringLiteral("Bruno")}));

    const Bookmark b = t.bookmark();
    t.last();
    t.gotoBookmark(b);
    EXPECT_EQ(id(), 2);
    // The first removal takes Bruno and moves Carla up to row 2; the second takes her. Only then
    // does position 2 no longer exist, so a single removal would not be enough for the check
    // below.
    t.remove();
    t.remove();
    EXPECT_FALSE(t.bookmarkValid(b)); // a row position the table no longer has
    EXPECT_THROW(t.gotoBookmark(b), DbError);
}

TEST_F(MemTableTest, CancelUpdatesPutsRowsBackWhereTheyStood)
{
    t.setCachedUpdates(true);
    fill();
    t.applyUpdates(); // nothing to write for a memory table
    // The filled rows were queued as inserts. Committing them makes them the state that
    // cancelUpdates() goes back to; otherwise the cancel would take them away.
    t.commitUpdates();
    EXPECT_FALSE(t.updatesPending());

    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bia"));
    t.post();
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).oldValue(), QVariant(QStringLiteral("Ana")));
    t.next();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(21);
    t.post();
    // Shows that the cursor does not matter to an append: from row 1, the new row still goes to
    // the end.
    t.first();
    add(4, QStringLiteral("Davi"), 40); // appended
    t.first();
    t.insert(); // at the start
    t.fieldByName(QStringLiteral("ID")).setAsInteger(5);
    t.post();
    // The rows are now 5, 1, 2, 3, 4. Removing 2 and then 4 leaves 5, 1, 3.
    t.locate(QStringLiteral("ID"), 2);
    t.remove(); // a modified row, deleted after the new ones came
    t.locate(QStringLiteral("ID"), 4);
    t.remove(); // an inserted row: simply forgotten
    EXPECT_EQ(ids(), (QList<int>{5, 1, 3}));
    EXPECT_TRUE(t.updatesPending());

    // Row 5 goes and row 2 returns between 1 and 3, although it stood third when it was deleted.
    // It comes back with 20, as committed, not with the 21 posted before the delete.
    t.cancelUpdates();
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(t.updatesPending());
    t.locate(QStringLiteral("ID"), 2);
    EXPECT_DOUBLE_EQ(t.fieldByName(QStringLiteral("VALOR")).asFloat(), 20);
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Ana"));
}

TEST_F(MemTableTest, BlobModifiedFlag)
{
    t.setCachedUpdates(true);
    fill();
    Field& foto = t.fieldByName(QStringLiteral("FOTO"));
    EXPECT_FALSE(foto.modified());
    t.edit();
    foto.setValue(QByteArray("\x89PNG", 4));
    EXPECT_TRUE(foto.modified());
    t.post();
    EXPECT_TRUE(foto.modified()); // until the change is committed
    // Clears the flag but leaves the bytes in place.
    t.commitUpdates();
    EXPECT_FALSE(foto.modified());
    EXPECT_EQ(foto.asBytes(), QByteArray("\x89PNG", 4));
}

TEST_F(MemTableTest, DisabledControlsHearOneNoticeAtTheEnd)
{
    fill();
    int layouts = 0, records = 0;
    QObject::connect(&t, &Dataset::layoutChanged, [&layouts] { ++layouts; });
    QObject::connect(&t, &Dataset::recordChanged, [&records] { ++records; });
    t.disableControls();
    // Each pass moves, edits and posts, which would otherwise send notices. The loop ends on the
    // last row, so the first() further down is a real move.
    for (t.first(); !t.eof(); t.next()) {
        t.edit();
        t.fieldByName(QStringLiteral("VALOR")).setAsFloat(1);
        t.post();
    }
    EXPECT_EQ(layouts + records, 0);
    t.enableControls();
    EXPECT_EQ(layouts, 1);
    t.first();
    // The single recordChanged comes after the controls are back on; none of those held back in
    // the loop is sent late.
    EXPECT_EQ(records, 1);
}

TEST_F(MemTableTest, EmptyTableKeepsFields)
{
    fill();
    // Removes the rows but not the definitions. With no current row, a field reads as null instead
    // of failing.
    t.emptyTable();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.fieldCount(), 5);
    EXPECT_TRUE(t.fieldByName(QStringLiteral("ID")).isNull());
    t.edit(); // on an empty table edit inserts
    EXPECT_EQ(t.state(), DatasetState::Insert);
    EXPECT_THROW(t.fieldByName(QStringLiteral("NADA")), DbError);
}

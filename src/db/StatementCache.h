#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <list>
#include <utility>

namespace korva::db {

// The names of one session's prepared statements, keyed by the text the
// server runs and its parameters; the least recently used goes first. It
// only keeps the books: Session talks to the server.
class StatementCache {
public:
    // What a statement text is to the cache.
    enum class Kind {
        Plain,     // runs unnamed, as any text the rule below does not vouch for
        Cacheable, // one SELECT, INSERT, UPDATE, DELETE, WITH or VALUES
        ByValue,   // cacheable in form, but its best plan depends on its values
        Schema,    // CREATE, ALTER, DROP: prepared plans may no longer fit
        Forgets,   // DISCARD, DEALLOCATE: the server forgot prepared statements
    };
    // Conservative: a text is cacheable only when it begins with one of the
    // cacheable words and holds no ';' and no dollar quote (DO bodies,
    // functions) outside its strings and comments.
    static Kind kindOf(const QByteArray& text);
    // A cacheable text whose best plan depends on its values: a parameter of
    // a condition (WHERE, ON, HAVING) bounding a range (<, <=, >, >=, BETWEEN), switching an optional
    // criterion (compared with a constant or tested for NULL, or the first
    // argument of NVL, COALESCE or DECODE), listed in IN (...) or ANY (...),
    // or a LIKE pattern. One plan for every value fits none of them well: the
    // session plans them for each run's values.
    static bool plansByValue(const QByteArray& text);

    explicit StatementCache(int capacity = 256) : m_capacity(capacity) {}

    int size() const { return int(m_index.size()); }
    int capacity() const { return m_capacity; }
    // Shrinking answers the names that no longer fit, oldest first.
    QByteArrayList setCapacity(int capacity);
    bool full() const { return size() >= m_capacity; }

    // The statement's name, made the most recently used; empty when unknown.
    QByteArray find(const QByteArray& key);
    // Keeps key under a new name (unique in the process) and answers it.
    QByteArray add(const QByteArray& key);
    // Forgets key and answers its name (empty when unknown).
    QByteArray remove(const QByteArray& key);
    // Forgets the least recently used and answers its name.
    QByteArray takeOldest();
    // Forgets every statement and answers their names.
    QByteArrayList clear();

private:
    using Entries = std::list<std::pair<QByteArray, QByteArray>>; // key, name; newest first
    Entries m_entries;
    QHash<QByteArray, Entries::iterator> m_index;
    int m_capacity;
};

} // namespace korva::db

#include "db/StatementCache.h"

#include <atomic>
#include <cstring>

namespace korva::db {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || (static_cast<unsigned char>(c) & 0x80);
}

// Skips a "--" or (nested) "/* */" comment at i; false when none starts
// there. An unterminated block comment runs to the end.
bool skipComment(const char* s, int n, int& i)
{
    if (i + 1 < n && s[i] == '-' && s[i + 1] == '-') {
        while (i < n && s[i] != '\n')
            ++i;
        return true;
    }
    if (i + 1 < n && s[i] == '/' && s[i + 1] == '*') {
        int depth = 0;
        while (i < n) {
            if (i + 1 < n && s[i] == '/' && s[i + 1] == '*') {
                ++depth;
                i += 2;
            } else if (i + 1 < n && s[i] == '*' && s[i + 1] == '/') {
                i += 2;
                if (--depth == 0)
                    return true;
            } else {
                ++i;
            }
        }
        return true;
    }
    return false;
}

// Skips a quoted string or name opened at i; false when it never closes.
bool skipQuoted(const char* s, int n, int& i, bool backslashEscapes)
{
    const char q = s[i++];
    while (i < n) {
        if (backslashEscapes && s[i] == '\\') {
            i += 2;
        } else if (s[i] == q) {
            if (i + 1 < n && s[i + 1] == q) {
                i += 2;
            } else {
                ++i;
                return true;
            }
        } else {
            ++i;
        }
    }
    return false;
}

bool wordIs(const char* w, int len, const char* upper)
{
    if (int(std::strlen(upper)) != len)
        return false;
    for (int k = 0; k < len; ++k) {
        char c = w[k];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != upper[k])
            return false;
    }
    return true;
}

std::atomic<unsigned long long> s_lastName{0};

} // namespace

StatementCache::Kind StatementCache::kindOf(const QByteArray& text)
{
    const char* s = text.constData();
    const int n = int(text.size());
    int i = 0;
    for (;;) {
        if (i < n && (isBlank(s[i]) || s[i] == '(')) {
            ++i;
            continue;
        }
        if (!skipComment(s, n, i))
            break;
    }
    const int start = i;
    while (i < n && isWordChar(s[i]))
        ++i;
    const char* w = s + start;
    const int len = i - start;
    if (wordIs(w, len, "CREATE") || wordIs(w, len, "ALTER") || wordIs(w, len, "DROP"))
        return Kind::Schema;
    if (wordIs(w, len, "DISCARD") || wordIs(w, len, "DEALLOCATE"))
        return Kind::Forgets;
    if (!(wordIs(w, len, "SELECT") || wordIs(w, len, "INSERT") || wordIs(w, len, "UPDATE")
          || wordIs(w, len, "DELETE") || wordIs(w, len, "WITH") || wordIs(w, len, "VALUES")))
        return Kind::Plain;

    // One statement, and no body of another language inside it.
    while (i < n) {
        const char c = s[i];
        if (skipComment(s, n, i))
            continue;
        if (c == '\'') {
            const bool escapes = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && !(i > 1 && isWordChar(s[i - 2]));
            if (!skipQuoted(s, n, i, escapes))
                return Kind::Plain;
        } else if (c == '"') {
            if (!skipQuoted(s, n, i, false))
                return Kind::Plain;
        } else if (c == ';') {
            return Kind::Plain;
        } else if (c == '$') {
            // $n is a parameter; any other '$' opens a dollar quote.
            if (!(i + 1 < n && s[i + 1] >= '0' && s[i + 1] <= '9'))
                return Kind::Plain;
            ++i;
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(s[i])) // a '$' inside a name is the name's
                ++i;
        } else {
            ++i;
        }
    }
    return Kind::Cacheable;
}

QByteArrayList StatementCache::setCapacity(int capacity)
{
    m_capacity = capacity < 1 ? 1 : capacity;
    QByteArrayList gone;
    while (size() > m_capacity)
        gone.append(takeOldest());
    return gone;
}

QByteArray StatementCache::find(const QByteArray& key)
{
    const auto it = m_index.constFind(key);
    if (it == m_index.constEnd())
        return {};
    m_entries.splice(m_entries.begin(), m_entries, it.value());
    return it.value()->second;
}

QByteArray StatementCache::add(const QByteArray& key)
{
    QByteArray name = "korva_st_" + QByteArray::number(++s_lastName);
    m_entries.emplace_front(key, name);
    m_index.insert(key, m_entries.begin());
    return name;
}

QByteArray StatementCache::remove(const QByteArray& key)
{
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return {};
    QByteArray name = it.value()->second;
    m_entries.erase(it.value());
    m_index.erase(it);
    return name;
}

QByteArray StatementCache::takeOldest()
{
    if (m_entries.empty())
        return {};
    QByteArray name = m_entries.back().second;
    m_index.remove(m_entries.back().first);
    m_entries.pop_back();
    return name;
}

QByteArrayList StatementCache::clear()
{
    QByteArrayList names;
    for (const auto& e : m_entries)
        names.append(e.second);
    m_entries.clear();
    m_index.clear();
    return names;
}

} // namespace korva::db

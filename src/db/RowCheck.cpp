/*
 * Reads a statement just far enough to add a row check to it. The text is cut into tokens with
 * byte offsets and parenthesis depth, and UpdateShape::of walks them to find the table, its alias,
 * the top-level WHERE and the last token. The other two methods slice by those offsets, so they
 * must get the very text that of() read. Session::exec appends the check to an update or delete
 * this way, and names the record when no row changed.
 */
#include "db/RowCheck.h"

#include <QRegularExpression>
#include <cmath>

#include <vector>

namespace korva::db {

namespace {

struct Token {
    QByteArray word; // a name (lower case unless quoted) or a one-character sign
    bool name = false;
    int depth = 0;
    qsizetype begin = 0, end = 0;
};

bool nameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || u >= 0x80;
}

// Returns the index just past the closing quote, or the end of the text when there is none. A
// doubled quote stays inside: 'a''b' read from 0 gives 6.
qsizetype skipQuoted(const QByteArray& s, qsizetype i, char quote)
{
    for (++i; i < s.size(); ++i)
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                ++i;
                continue;
            }
            return i + 1;
        }
    return s.size();
}

// The tokens of a statement; false for what the check does not read (a
// dollar-quoted body).
bool tokens(const QByteArray& s, std::vector<Token>& out)
{
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // Block comments nest in the server's SQL. The first pass counts the opener itself, so
            // the loop ends at its matching close.
            int nest = 0;
            while (i < n) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    ++nest;
                    i += 2;
                } else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
                    i += 2;
                    if (--nest == 0)
                        break;
                } else {
                    ++i;
                }
            }
        } else if (c == '\'') {
            const qsizetype e = skipQuoted(s, i, '\'');
            // Only the quote sign is kept as the word, so a ; inside a literal is not taken for
            // the statement's own.
            out.push_back({"'", false, depth, i, e});
            i = e;
        } else if (c == '$') {
            qsizetype j = i + 1;
            while (j < n && s[j] >= '0' && s[j] <= '9')
                ++j;
            if (j == i + 1)
                return false; // a dollar-quoted body
            out.push_back({"$", false, depth, i, j});
            i = j;
        } else if (c == '"' || nameChar(c)) {
            // A name, dotted parts and quoted parts together.
            const qsizetype b = i;
            QByteArray word;
            bool more = true;
            while (more && i < n) {
                if (s[i] == '"') {
                    const qsizetype e = skipQuoted(s, i, '"');
                    word += s.mid(i + 1, e - i - 2);
                    i = e;
                } else {
                    const qsizetype p = i;
                    while (i < n && nameChar(s[i]))
                        ++i;
                    word += s.mid(p, i - p).toLower();
                }
                // A dot joins only when a name follows directly: a.b is one token, while a.*
                // leaves the dot and the star as signs.
                more = i + 1 < n && s[i] == '.' && (s[i + 1] == '"' || nameChar(s[i + 1]));
                if (more) {
                    word += '.';
                    ++i;
                }
            }
            out.push_back({word, true, depth, b, i});
        } else {
            // Lowered before the token and raised after it, so both parentheses carry the outer
            // depth: in a IN ($1) they have 0 and $1 has 1.
            if (c == ')')
                --depth;
            out.push_back({QByteArray(1, c), false, depth, i, i + 1});
            if (c == '(')
                ++depth;
            ++i;
        }
    }
    return true;
}

bool is(const std::vector<Token>& t, size_t i, const char* word)
{
    return i < t.size() && t[i].name && t[i].word == word;
}

} // namespace

UpdateShape UpdateShape::of(const QByteArray& text)
{
    UpdateShape none;
    std::vector<Token> t;
    if (!tokens(text, t) || t.empty())
        return none;
    // One statement: a ';' may only close it.
    size_t last = t.size();
    while (last > 0 && t[last - 1].word == ";")
        --last;
    for (size_t i = 0; i < last; ++i)
        if (t[i].word == ";" || (t[i].depth == 0 && is(t, i, "returning")))
            return none;
    if (last == 0)
        return none;

    UpdateShape s;
    // A trailing line comment stays out of the range; inside it, it would swallow the parenthesis
    // and the check that rewrite adds.
    s.end = t[last - 1].end;
    for (size_t i = 0; i < last; ++i)
        if (t[i].name)
            for (const QByteArray& part : t[i].word.split('.'))
                s.names.insert(part);
    size_t i = 1;
    if (is(t, 0, "update")) {
        s.kind = Update;
    } else if (is(t, 0, "delete") && is(t, 1, "from")) {
        s.kind = Delete;
        i = 2;
    } else if (is(t, 0, "insert") && is(t, 1, "into")) {
        s.kind = Insert;
        i = 2;
    } else {
        return none;
    }
    if (is(t, i, "only"))
        ++i;
    if (i >= last || !t[i].name)
        return none;
    // Cut from the text because word has lost the quotes, and a quoted mixed-case name without
    // them means another table.
    s.table = text.mid(t[i].begin, t[i].end - t[i].begin);
    ++i;
    if (s.kind == Insert)
        return s;
    // Once a table has an alias, the server accepts only the alias before a column: UPDATE t x SET
    // yields x, UPDATE t SET keeps t.
    s.qualifier = s.table;
    if (is(t, i, "as"))
        ++i;
    if (i < last && t[i].name && t[i].word != "set" && t[i].word != "where" && t[i].word != "using") {
        s.qualifier = text.mid(t[i].begin, t[i].end - t[i].begin);
        ++i;
    }
    // A subquery's WHERE inside SET lies at depth 1 or more and is passed over.
    for (; i < last; ++i)
        if (t[i].depth == 0 && is(t, i, "where")) {
            // WHERE CURRENT OF names a cursor and is no condition that AND could extend.
            if (is(t, i + 1, "current"))
                return none;
            s.whereEnd = t[i].end;
            return s;
        }
    return none; // every row of the table: nothing to check a row against
}

QByteArray UpdateShape::rewrite(const QByteArray& text, const QByteArray& check, const QByteArray& returning) const
{
    QByteArray out;
    out.reserve(text.size() + check.size() + returning.size() + 24);
    // AND binds tighter than OR: without the parentheses, a = $1 OR b = $2 AND check would still
    // write rows matching a = $1 alone.
    if (whereEnd >= 0 && !check.isEmpty()) {
        out += text.left(whereEnd);
        out += " (";
        out += text.mid(whereEnd, end - whereEnd);
        out += ") AND ";
        out += check;
    } else {
        out += text.left(end);
    }
    if (!returning.isEmpty()) {
        out += " RETURNING ";
        out += returning;
    }
    return out;
}

QString UpdateShape::record(const QByteArray& text, const std::function<QVariant(int)>& valueOf) const
{
    if (table.isEmpty())
        return {};
    QString out = QString::fromUtf8(table);
    if (whereEnd < 0)
        return out;
    // Finds equalities with a numbered parameter and drops one qualifier: t.ID = $2 gives ID and
    // 2, while ID >= $2 gives nothing.
    static const QRegularExpression pair(QStringLiteral(R"((?<![\w.$])(?:\w+\.)?(\w+)\s*=\s*\$(\d+)(?!\d))"));
    QRegularExpressionMatchIterator it = pair.globalMatch(QString::fromUtf8(text.mid(whereEnd, end - whereEnd)));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QVariant v = valueOf(m.captured(2).toInt());
        // A whole double below 1e15 fits qint64 exactly, so 70001.0 shows as 70001. Infinity
        // equals its own floor, and the bound keeps it out of the cast.
        QString shown;
        if (v.isNull())
            shown = QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QByteArray)
            shown = QString::fromUtf8(v.toByteArray());
        else if (v.typeId() == QMetaType::Double && std::floor(v.toDouble()) == v.toDouble()
                 && std::abs(v.toDouble()) < 1e15)
            shown = QString::number(qint64(v.toDouble())); // a key, never "1e+06"
        else
            shown = v.toString();
        out += QStringLiteral(", %1 = %2").arg(m.captured(1), shown);
    }
    return out;
}

} // namespace korva::db

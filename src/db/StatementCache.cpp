/*
 * Sorts SQL texts by how they may be prepared, and keeps the names under which one session's
 * prepared statements are known. kindOf reads the first word, then scans the rest byte by byte for
 * anything that rules preparing out; a text that passes goes to plansByValue, which splits it into
 * tokens and looks at where its parameters stand. The bookkeeping half holds a list in order of
 * use and a hash from key to list position, and the two must change together. Nothing here reaches
 * the server: forgotten names are handed back to the caller.
 */
#include "db/StatementCache.h"

#include <QList>

#include <atomic>
#include <cstring>

namespace korva::db {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Bytes from 0x80 up count as letters, so an accented UTF-8 name stays one word. A '$' counts too,
// which is why the scanners test for a leading '$' before they test for a word.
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
        // Depth counts the openings, since PostgreSQL nests block comments: a comment within a
        // comment goes 1, 2, 1, 0, and only the closing mark that brings it to 0 ends the whole.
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
        // The backslash and the byte after it are taken as a pair, so an escaped quote does not
        // close the string. On the last byte this carries i past n, which the i < n test absorbs.
        if (backslashEscapes && s[i] == '\\') {
            i += 2;
        } else if (s[i] == q) {
            // A doubled quote stands for one quote inside the text: 'it''s' closes at its last
            // mark, not at the second.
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

// Compares without regard to ASCII case and only at full length, so SELECTED is not SELECT. The
// word in upper must be given in capitals, since only w is folded.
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

// Shared by every cache in the process and never turned back, so a name still waiting to be
// deallocated cannot be given to another statement. The first name made is korva_st_1.
std::atomic<unsigned long long> s_lastName{0};

} // namespace

StatementCache::Kind StatementCache::kindOf(const QByteArray& text)
{
    const char* s = text.constData();
    const int n = int(text.size());
    int i = 0;
    // Blanks, comments and opening parentheses may alternate before the first word: "(SELECT 1)
    // UNION ..." is judged by SELECT. A text with no word left matches none of the lists below and
    // is Plain.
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
        // Comments are tried first, so that an apostrophe or a ';' inside one is not read as SQL.
        if (skipComment(s, n, i))
            continue;
        if (c == '\'') {
            // The E of E'...' must stand alone to turn backslash escapes on; a longer word that
            // merely ends in e before the quote does not. A wrong answer here would misplace the
            // end of the string and hide or invent a ';'.
            const bool escapes = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && !(i > 1 && isWordChar(s[i - 2]));
            if (!skipQuoted(s, n, i, escapes))
                return Kind::Plain;
        } else if (c == '"') {
            if (!skipQuoted(s, n, i, false))
                return Kind::Plain;
        } else if (c == ';') {
            // A ';' that ends the text counts as well: "SELECT 1;" is Plain.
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
    // Asked last because the tokenizer takes a '$' that starts a token for a parameter, which
    // holds once dollar quotes have been turned away above.
    return plansByValue(text) ? Kind::ByValue : Kind::Cacheable;
}

namespace {

// The text's words, parameters, constants and operators, outside comments.
struct Token {
    enum Type { Word, Param, Constant, Operator, Open, Close, Other } type;
    QByteArray text; // words in capitals
};

// Constants and parameters keep no text, since only their type is asked for later. Operators are
// taken as whole runs, so ">=" does not come out as ">" and "=".
QList<Token> tokens(const QByteArray& text)
{
    const char* s = text.constData();
    const int n = int(text.size());
    QList<Token> out;
    int i = 0;
    while (i < n) {
        const char c = s[i];
        if (isBlank(c) || skipComment(s, n, i)) {
            if (isBlank(c))
                ++i;
            continue;
        }
        const int start = i;
        if (c == '\'') {
            skipQuoted(s, n, i, false);
            out.append(Token{Token::Constant, {}});
        } else if (c == '"') {
            skipQuoted(s, n, i, false);
            // The quotes and the case are kept, so a column named "WHERE" is never mistaken for
            // the clause word.
            out.append(Token{Token::Word, QByteArray(s + start, i - start)});
        } else if (c == '$') {
            ++i;
            while (i < n && s[i] >= '0' && s[i] <= '9')
                ++i;
            out.append(Token{Token::Param, {}});
        } else if (c >= '0' && c <= '9') {
            while (i < n && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.'))
                ++i;
            out.append(Token{Token::Constant, {}});
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(s[i]))
                ++i;
            out.append(Token{Token::Word, QByteArray(s + start, i - start).toUpper()});
        } else if (c == '(' || c == ')') {
            ++i;
            out.append(Token{c == '(' ? Token::Open : Token::Close, {}});
        } else if (std::strchr("<>=!~+-*/%^|&#@:", c)) {
            while (i < n && std::strchr("<>=!~+-*/%^|&#@:", s[i]))
                ++i;
            out.append(Token{Token::Operator, QByteArray(s + start, i - start)});
        } else {
            ++i;
            out.append(Token{Token::Other, QByteArray(1, c)});
        }
    }
    return out;
}

bool isWord(const Token& t, const char* w) { return t.type == Token::Word && t.text == w; }
bool isOperator(const Token& t, std::initializer_list<const char*> ops)
{
    if (t.type != Token::Operator)
        return false;
    for (const char* op : ops)
        if (t.text == op)
            return true;
    return false;
}

// The clause word that rules a token (WHERE, ON, HAVING make a condition): the
// last one at its own parenthesis level, else at the levels it is in. A value
// in a select list only changes what is shown.
enum class Clausula { Nenhuma, Condicao, Outra };

Clausula clausulaDe(const Token& x)
{
    if (x.type != Token::Word)
        return Clausula::Nenhuma;
    if (x.text == "WHERE" || x.text == "ON" || x.text == "HAVING")
        return Clausula::Condicao;
    for (const char* w : {"SELECT", "FROM", "GROUP", "ORDER", "SET", "VALUES", "RETURNING", "LIMIT"})
        if (x.text == w)
            return Clausula::Outra;
    return Clausula::Nenhuma;
}

} // namespace

// Keeps a stack of parenthesis levels and stops at the first parameter that fits a rule. In
// "UPDATE t SET a = $1 WHERE id = $2" the first parameter is ruled by SET and the second is a
// plain equality with a column, so the answer is false; with "id > $2" it is true.
bool StatementCache::plansByValue(const QByteArray& text)
{
    const QList<Token> t = tokens(text);
    const int n = int(t.size());
    // Neighbours outside the text come back as a token that matches no test, so lookups such as k
    // - 2 need no bounds check. It is static because a reference to it is returned.
    const auto at = [&t, n](int k) -> const Token& {
        static const Token none{Token::Other, {}};
        return k >= 0 && k < n ? t[k] : none;
    };
    // One pass: per open parenthesis, its clause so far and whether it
    // opens an IN (...) or ANY (...) list.
    struct Nivel {
        Clausula clausula;
        bool lista;
    };
    QList<Nivel> niveis{{Clausula::Nenhuma, false}};
    for (int k = 0; k < n; ++k) {
        if (t[k].type == Token::Open) {
            niveis.append({Clausula::Nenhuma, isWord(at(k - 1), "IN") || isWord(at(k - 1), "ANY")});
            continue;
        }
        if (t[k].type == Token::Close) {
            // Closing a level brings back the clause outside it, so a parameter after "WHERE a IN
            // (...)" is again ruled by WHERE. The bottom level stays even on an unmatched ')',
            // because last() needs an element.
            if (niveis.size() > 1)
                niveis.removeLast();
            continue;
        }
        if (t[k].type == Token::Word) {
            const Clausula c = clausulaDe(t[k]);
            if (c != Clausula::Nenhuma)
                niveis.last().clausula = c;
            continue;
        }
        if (t[k].type != Token::Param)
            continue;
        Clausula regente = Clausula::Nenhuma;
        // Goes from the inside out: in "WHERE a = (b + $1)" the parenthesis has no clause and
        // WHERE rules, while in "WHERE a = (SELECT $1)" SELECT rules and the parameter is passed
        // over.
        for (qsizetype j = niveis.size() - 1; j >= 0 && regente == Clausula::Nenhuma; --j)
            regente = niveis[j].clausula;
        if (regente != Clausula::Condicao)
            continue;
        // What follows the parameter, past a cast.
        int after = k + 1;
        // In "$1::date <= d" the cast is two tokens, "::" and DATE, so next becomes "<=".
        if (isOperator(at(after), {"::"}) && at(after + 1).type == Token::Word)
            after += 2;
        const Token& prev = at(k - 1);
        const Token& next = at(after);
        const auto range = {"<", "<=", ">", ">="};
        if (isOperator(prev, range) || isOperator(next, range) || isWord(prev, "BETWEEN") || isWord(prev, "LIKE") ||
            isWord(prev, "ILIKE"))
            return true;
        // An optional criterion's switch: "$1 = 0 OR ...", "$1 IS NULL".
        if ((isOperator(next, {"=", "<>", "!="}) && at(after + 1).type == Token::Constant) ||
            (isOperator(prev, {"=", "<>", "!="}) && at(k - 2).type == Token::Constant) || isWord(next, "IS"))
            return true;
        // Only the first argument has the parenthesis right before it: NVL($1, a) counts, NVL(a,
        // $1) does not.
        if (prev.type == Token::Open &&
            (isWord(at(k - 2), "NVL") || isWord(at(k - 2), "COALESCE") || isWord(at(k - 2), "DECODE")))
            return true;
        // Inside IN (...) or ANY (...): the nearest open parenthesis.
        if (niveis.size() > 1 && niveis.last().lista)
            return true;
    }
    return false;
}

QByteArrayList StatementCache::setCapacity(int capacity)
{
    // Anything below 1 becomes 1, so after this call full() is never true of an empty cache.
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
    // splice moves the node itself and list iterators stay valid, so the index needs no update.
    m_entries.splice(m_entries.begin(), m_entries, it.value());
    return it.value()->second;
}

// Neither evicts nor looks for the key: room is made first with full() and takeOldest(), and only
// a key unknown to find() may be added. A second entry for one key would leave the list longer
// than the index that size() counts.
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
    // The list node is reached through the index entry, so it has to go before that entry does.
    m_entries.erase(it.value());
    m_index.erase(it);
    return name;
}

QByteArray StatementCache::takeOldest()
{
    if (m_entries.empty())
        return {};
    QByteArray name = m_entries.back().second;
    // The index goes first, because the key is read from the node that pop_back destroys.
    m_index.remove(m_entries.back().first);
    m_entries.pop_back();
    return name;
}

QByteArrayList StatementCache::clear()
{
    QByteArrayList names;
    // The names come out newest first, the reverse of setCapacity.
    for (const auto& e : m_entries)
        names.append(e.second);
    m_entries.clear();
    m_index.clear();
    return names;
}

} // namespace korva::db

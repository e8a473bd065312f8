#include "db/ParamScanner.h"

#include "db/DbError.h"

#include <QHash>
#include <QMutex>

namespace korva::db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past the closing quote of a string or quoted name starting at i.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar quote, bool backslashEscapes)
{
    const qsizetype n = s.size();
    ++i;
    while (i < n) {
        const QChar c = s[i];
        if (backslashEscapes && c == u'\\' && i + 1 < n) {
            i += 2;
            continue;
        }
        if (c == quote) {
            if (i + 1 < n && s[i + 1] == quote) { // doubled quote stays inside
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

// Block comments nest in PostgreSQL.
qsizetype skipBlockComment(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return n;
}

// A dollar-quoted body ($$ ... $$ or $tag$ ... $tag$) starting at i, or i when
// the '$' opens none.
qsizetype skipDollarQuoted(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    while (j < n && (s[j].isLetter() || s[j] == u'_' || (j > i + 1 && s[j].isDigit())))
        ++j;
    if (j >= n || s[j] != u'$')
        return i;
    const QString tag = s.mid(i, j - i + 1);
    const qsizetype end = s.indexOf(tag, j + 1);
    return end < 0 ? n : end + tag.size();
}

} // namespace

namespace {

ParamScanner::Scanned varreParametrosSql(const QString& sql)
{
    ParamScanner::Scanned out;
    QString text;
    text.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    qsizetype markEnd = -1; // just past the last mark read
    while (i < n) {
        const QChar c = sql[i];
        qsizetype end = i;
        if (c == u'\'') {
            // E'...' takes backslash escapes; a mark named E before a quote is
            // sent as $n, so the server reads a plain string there.
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                 && (i < 2 || !isNameChar(sql[i - 2])) && markEnd != i;
            end = skipQuoted(sql, i, c, escapes);
        } else if (c == u'"') {
            end = skipQuoted(sql, i, c, false);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            end = skipBlockComment(sql, i);
        } else if (c == u'$' && (i == 0 || !isNameChar(sql[i - 1]))) {
            end = skipDollarQuoted(sql, i);
        } else if (c == u':' && i + 1 < n) {
            const QChar next = sql[i + 1];
            if (next == u':' || next == u'=') {
                end = i + 2;
            } else if (isNameChar(next)) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(sql[j]))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                qsizetype k = 0;
                while (k < out.names.size() && out.names[k].compare(name, Qt::CaseInsensitive) != 0)
                    ++k;
                if (k == out.names.size())
                    out.names << name;
                // Right after a '$' or a name, "$n" would join it ("$$" opens a
                // dollar quote, "a$1" is one name): the server reads the mark
                // on its own only with a blank between.
                if (!text.isEmpty() && (text.back() == u'$' || isNameChar(text.back())))
                    text += u' ';
                text += u'$';
                text += QString::number(k + 1);
                i = markEnd = j;
                continue;
            }
        }
        if (end <= i)
            end = i + 1;
        text += QStringView(sql).mid(i, end - i);
        i = end;
    }
    out.text = text.toUtf8();
    return out;
}

} // namespace

// Every screen builds its queries anew from the same texts: each text is
// scanned once a process (it was some 6 % of opening an item screen).
ParamScanner::Scanned ParamScanner::scan(const QString& sql)
{
    static QMutex guarda;
    static QHash<QString, Scanned> lidos;
    {
        const QMutexLocker trava(&guarda);
        if (const auto it = lidos.constFind(sql); it != lidos.constEnd())
            return it.value();
    }
    Scanned out = varreParametrosSql(sql);
    const QMutexLocker trava(&guarda);
    // Texts built with values in them would grow it without end.
    if (lidos.size() >= 4096)
        lidos.clear();
    lidos.insert(sql, out);
    return out;
}

Params ParamScanner::bind(const QStringList& names, const Params& params, const QString& sql)
{
    Params ordered;
    for (const QString& name : names) {
        const Param* p = params.findParam(name);
        if (!p || !p->isBound())
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(name), {}, {}, programCommentOf(sql));
        Param& o = ordered.add(name, p->dataType());
        o.setValue(p->value());
        o.setDataType(p->dataType());
    }
    return ordered;
}

} // namespace korva::db

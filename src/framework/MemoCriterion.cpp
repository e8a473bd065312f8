#include "framework/MemoCriterion.h"

#include "framework/SqlNames.h"

#include <QStringList>

namespace korva {

namespace {

enum class Tok { End, Name, String, Number, Word, Op, Open, Close, Comma, Bad };

struct Token {
    Tok kind = Tok::End;
    QString text; // a name or string without its quotes; a word as typed
    int at = 0;   // 1-based position in the memo
};

struct Refused {
    QString message;
};

QString where(int at)
{
    return QStringLiteral(" (posição %1)").arg(at);
}

[[noreturn]] void refuse(const QString& what, int at)
{
    throw Refused{what + where(at)};
}

void readTokens(const QString& s, QList<Token>& out, int& i, int n);

// The memo's tokens; what cannot be one ends the list as a refusal, so the
// parser reports the first fault in reading order.
QList<Token> tokens(const QString& s)
{
    QList<Token> out;
    int i = 0;
    const int n = int(s.size());
    try {
        readTokens(s, out, i, n);
    } catch (const Refused& r) {
        out.append({Tok::Bad, r.message, i + 1});
        return out;
    }
    out.append({Tok::End, {}, n + 1});
    return out;
}

void readTokens(const QString& s, QList<Token>& out, int& i, const int n)
{
    auto quoted = [&](QChar q, Tok kind, const QString& missing) {
        const int start = i;
        QString text;
        ++i;
        for (;;) {
            if (i >= n)
                refuse(missing, start + 1);
            if (s[i] == q) {
                if (i + 1 < n && s[i + 1] == q) {
                    text += q;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            text += s[i++];
        }
        out.append({kind, text, start + 1});
    };
    while (i < n) {
        const QChar c = s[i];
        const int at = i + 1;
        if (c.isSpace()) {
            ++i;
        } else if (c == u'"') {
            quoted(c, Tok::Name, QStringLiteral("Nome de campo sem aspas de fechamento"));
        } else if (c == u'\'') {
            quoted(c, Tok::String, QStringLiteral("Texto sem aspas de fechamento"));
        } else if ((c == u'-' && i + 1 < n && s[i + 1] == u'-') || (c == u'/' && i + 1 < n && s[i + 1] == u'*')) {
            refuse(QStringLiteral("Comentário não permitido"), at);
        } else if (c.isDigit() || ((c == u'-' || c == u'+') && i + 1 < n && s[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && (s[j].isDigit() || ((s[j] == u'.' || s[j] == u',') && j + 1 < n && s[j + 1].isDigit())))
                ++j;
            out.append({Tok::Number, s.mid(i, j - i), at});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            out.append({Tok::Word, s.mid(i, j - i), at});
            i = j;
        } else if (c == u'<' || c == u'>' || c == u'=') {
            int len = 1;
            if (i + 1 < n && ((c == u'<' && (s[i + 1] == u'=' || s[i + 1] == u'>')) || (c == u'>' && s[i + 1] == u'=')))
                len = 2;
            out.append({Tok::Op, s.mid(i, len), at});
            i += len;
        } else if (c == u'(') {
            out.append({Tok::Open, c, at});
            ++i;
        } else if (c == u')') {
            out.append({Tok::Close, c, at});
            ++i;
        } else if (c == u',') {
            out.append({Tok::Comma, c, at});
            ++i;
        } else {
            refuse(QStringLiteral("Não permitido: %1").arg(c), at);
        }
    }
}

class Parser {
public:
    static constexpr int kMaxNiveis = 100;

    Parser(const QList<Token>& t, const FilterFields& fields, const QString& prefix, db::Params& params)
        : m_t(t), m_fields(fields), m_prefix(prefix), m_params(params)
    {
    }

    QString run()
    {
        if (peek().kind == Tok::End)
            return {};
        expression();
        if (peek().kind == Tok::Close)
            refuse(QStringLiteral("Parêntese fechado sem abertura"), peek().at);
        if (peek().kind != Tok::End)
            unexpected(peek());
        return m_out.join(u' ');
    }

private:
    const Token& peek() const
    {
        const Token& t = m_t[m_i];
        if (t.kind == Tok::Bad)
            throw Refused{t.text};
        return t;
    }
    const Token& take()
    {
        const Token& t = peek();
        ++m_i;
        return t;
    }
    bool isWord(const Token& t, const char* w) const
    {
        return t.kind == Tok::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }

    [[noreturn]] void unexpected(const Token& t)
    {
        switch (t.kind) {
        case Tok::End:
            refuse(QStringLiteral("Critério incompleto"), t.at);
        case Tok::String:
            refuse(QStringLiteral("Não permitido: '%1'").arg(t.text), t.at);
        case Tok::Name:
            refuse(QStringLiteral("Não permitido: \"%1\"").arg(t.text), t.at);
        default:
            refuse(QStringLiteral("Não permitido: %1").arg(t.text), t.at);
        }
    }

    void expression()
    {
        term();
        while (isWord(peek(), "AND") || isWord(peek(), "OR")) {
            m_out << take().text.toUpper();
            term();
        }
    }

    void term()
    {
        const Token& t = peek();
        if (t.kind == Tok::Open) {
            // A fixed bound: the parser recurses, and so would the server's.
            if (++m_nivel > kMaxNiveis)
                refuse(QStringLiteral("Parênteses aninhados demais (mais de %1 níveis)").arg(kMaxNiveis), t.at);
            take();
            m_out << QStringLiteral("(");
            expression();
            if (peek().kind != Tok::Close) {
                if (peek().kind == Tok::End)
                    refuse(QStringLiteral("Parêntese aberto sem fechamento"), t.at);
                unexpected(peek());
            }
            take();
            m_out << QStringLiteral(")");
            --m_nivel;
            return;
        }
        if (t.kind != Tok::Name)
            unexpected(t);
        predicate();
    }

    void predicate()
    {
        const Token& name = take();
        const FilterField* field = FilterValues::find(m_fields, name.text);
        if (!field)
            refuse(QStringLiteral("Campo desconhecido: \"%1\"").arg(name.text), name.at);
        const QString column = SqlNames::quoted(field->name);
        const Token& op = peek();
        if (op.kind == Tok::Op) {
            take();
            m_out << column << op.text;
            value();
        } else if (isWord(op, "LIKE")) {
            take();
            const Token& pattern = take();
            if (pattern.kind != Tok::String)
                unexpected(pattern);
            m_out << FilterValues::likeOperand(column, field->type) << QStringLiteral("LIKE");
            bind(pattern.text, db::DataType::String);
        } else if (isWord(op, "BETWEEN")) {
            take();
            m_out << column << QStringLiteral("BETWEEN");
            value();
            if (!isWord(peek(), "AND"))
                unexpected(peek());
            take();
            m_out << QStringLiteral("AND");
            value();
        } else {
            unexpected(op);
        }
    }

    void value()
    {
        const Token& t = take();
        double number = 0;
        if (t.kind == Tok::String) {
            bind(t.text, db::DataType::String);
        } else if (t.kind == Tok::Number && FilterValues::isNumber(t.text, &number)) {
            bind(number, db::DataType::Float);
        } else if (isWord(t, "TO_DATE")) {
            date(t);
        } else {
            unexpected(t);
        }
    }

    // TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'), as the dialog writes it.
    void date(const Token& fn)
    {
        if (take().kind != Tok::Open)
            unexpected(m_t[m_i - 1]);
        const Token& text = take();
        if (text.kind != Tok::String)
            unexpected(text);
        if (take().kind != Tok::Comma)
            unexpected(m_t[m_i - 1]);
        const Token& mask = take();
        if (mask.kind != Tok::String || mask.text.compare(QLatin1String("DD-MM-YYYY"), Qt::CaseInsensitive) != 0)
            unexpected(mask);
        if (take().kind != Tok::Close)
            unexpected(m_t[m_i - 1]);
        const std::optional<QDate> d = FilterValues::dateOf(text.text);
        if (!d)
            refuse(QStringLiteral("Data inválida: '%1'").arg(text.text), fn.at);
        bind(*d, db::DataType::Date);
    }

    void bind(const QVariant& v, db::DataType type)
    {
        const QString name = m_prefix + QString::number(m_params.count() + 1);
        db::Param& p = m_params.add(name, type);
        p.setValue(v);
        p.setDataType(type);
        m_out << u':' + name;
    }

    const QList<Token>& m_t;
    const FilterFields& m_fields;
    QString m_prefix;
    db::Params& m_params;
    int m_i = 0;
    int m_nivel = 0;
    QStringList m_out;
};

} // namespace

MemoCriterion MemoCriterion::parse(const QString& memo, const FilterFields& fields, const QString& prefix)
{
    MemoCriterion out;
    try {
        const QList<Token> t = tokens(memo);
        Parser p(t, fields, prefix, out.m_params);
        out.m_sql = p.run();
    } catch (const Refused& r) {
        out.m_sql.clear();
        out.m_params.clear();
        out.m_error = r.message;
    }
    return out;
}

} // namespace korva

/*
 * Turns a column, an operator word, a case option and the typed text into one WHERE line and the
 * value to bind to it. The constructor prepares the expression, operator and value, and line only
 * joins the first two with a parameter name. The typed text stays out of the SQL and leaves
 * through value().
 */
#include "framework/SearchCondition.h"

#include "framework/FilterValues.h"
#include "framework/SqlNames.h"

namespace korva {

namespace {

// A non-text column as LIKE, Upper and Lower read it.
QString asText(const QString& column, db::DataType type)
{
    return FilterValues::likeOperand(column, type);
}

} // namespace

SearchCondition::SearchCondition(const QString& column, db::DataType type, const QString& op, CaseOption option,
                                 const QString& typed)
{
    const QString quoted = SqlNames::quoted(column);
    const bool like =
        op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado");
    QString value = typed;
    switch (option) {
    case CaseOption::Upper:
        value = value.toUpper();
        m_expression = QStringLiteral("Upper(%1)").arg(asText(quoted, type));
        break;
    case CaseOption::Lower:
        value = value.toLower();
        m_expression = QStringLiteral("Lower(%1)").arg(asText(quoted, type));
        break;
    case CaseOption::Identical:
        m_expression = like ? asText(quoted, type) : quoted;
        break;
    }
    // The trim comes before the wildcards, or outer blanks would become part of the pattern. With
    // Upper and Contendo, " ana " is bound as "%ANA%".
    value = value.trimmed();

    m_operator = like ? QStringLiteral("LIKE") : op;
    if (op == QLatin1String("Contendo"))
        value = u'%' + value + u'%';
    else if (op == QLatin1String("Iniciado"))
        value = value + u'%';
    else if (op == QLatin1String("Finalizado"))
        value = u'%' + value;
    m_value = value;
}

QString SearchCondition::line(const QString& parameter) const
{
    return QStringLiteral("WHERE %1 %2 :%3").arg(m_expression, m_operator, parameter);
}

} // namespace korva

#include "db/DbError.h"

#include <QRegularExpression>

namespace korva::db {

DbError::DbError(const QString& message, const QString& sqlState, const QString& detail,
                 const QString& programComment)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(sqlState)
    , m_detail(detail)
    , m_programComment(programComment)
{
}

QString programCommentOf(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(/\*\s*PRG#\s*\d+\s*\*/)"));
    const QRegularExpressionMatch m = re.match(sql);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace korva::db

/*
 * Builds the database layer's exceptions, each pairing a message for the user with technical
 * details kept apart from it. The two subclasses get their wording from a static text(), which can
 * run before the base exists, and then store the value that shaped it.
 */
#include "db/DbError.h"

#include <QRegularExpression>

namespace korva::db {

// what() returns the message as UTF-8 bytes, while message() keeps the QString.
DbError::DbError(const QString& message, const QString& sqlState, const QString& detail,
                 const QString& programComment)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(sqlState)
    , m_detail(detail)
    , m_programComment(programComment)
{
}

QString DbError::emUso()
{
    return QStringLiteral("O registro está em uso em outra estação, que ainda não concluiu o seu trabalho. "
                          "Tente novamente em instantes.");
}

// The SQLSTATE stays empty, so callers must recognise a conflict by its type.
RowConflict::RowConflict(const QString& detail, const QString& programComment, const QString& record)
    : DbError(text(record), {}, detail, programComment)
    , m_record(record)
{
}

QString RowConflict::text(const QString& record)
{
    const QString text = QStringLiteral("O registro foi alterado por outro usuário depois que esta tela foi aberta. "
                                        "Feche e abra novamente para ver a alteração.");
    return record.isEmpty() ? text : text + QStringLiteral("\nRegistro: %1.").arg(record);
}

// 08006 is the standard connection failure state, set here whatever detail says.
ConnectionLost::ConnectionLost(bool reconnected, const QString& detail, const QString& programComment)
    : DbError(text(reconnected), QStringLiteral("08006"), detail, programComment)
    , m_reconnected(reconnected)
{
}

QString ConnectionLost::text(bool reconnected)
{
    if (reconnected)
        return QStringLiteral("A conexão com o banco de dados foi interrompida e já foi restabelecida. A última "
                              "operação não foi concluída: confira os dados da tela e repita-a.");
    return QStringLiteral("A conexão com o banco de dados foi interrompida e não pôde ser restabelecida. Feche o "
                          "módulo e abra-o novamente.");
}

QString programCommentOf(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(/\*\s*PRG#\s*\d+\s*\*/)"));
    const QRegularExpressionMatch m = re.match(sql);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace korva::db

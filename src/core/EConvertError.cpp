#include "core/EConvertError.h"

namespace korva {

EConvertError::EConvertError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

EConvertError EConvertError::invalidInteger(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

EConvertError EConvertError::invalidFloat(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

} // namespace korva

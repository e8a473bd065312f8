/*
 * Puts the offending text into a fixed Portuguese sentence and stores it as UTF-8, the encoding
 * message() decodes, so the accents survive.
 */
#include "core/EConvertError.h"

namespace korva {

EConvertError::EConvertError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

EConvertError EConvertError::invalidInteger(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' não é um número inteiro válido.").arg(text));
}

EConvertError EConvertError::invalidFloat(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' não é um valor numérico válido.").arg(text));
}

} // namespace korva

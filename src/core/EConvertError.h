#pragma once

#include <QString>
#include <stdexcept>

namespace korva {

// The number-conversion error: a text that is not the number a routine
// expected (a letter handed to a check digit, a CNPJ without digits).
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);

    QString message() const { return QString::fromUtf8(what()); }

    // "'x' não é um número inteiro válido."
    static EConvertError invalidInteger(const QString& text);
    // "'x' não é um valor numérico válido."
    static EConvertError invalidFloat(const QString& text);
};

} // namespace korva

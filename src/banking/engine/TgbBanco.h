#pragma once

#include <QString>

namespace korva {

// The bank of an account, known only by its three-digit code.
class TgbBanco {
public:
    const QString& Codigo() const { return m_Codigo; }
    // Formats the value to three digits; "000" leaves the code empty. A code
    // without a bank class is accepted here and fails at its first use.
    void SetCodigo(const QString& Value);
    // The code's modulo-11 digit; empty for an empty code.
    QString Digito() const;
    // The bank class's name; raises when the code has no class.
    QString Nome() const;
    void Assign(const TgbBanco& ABanco);

    bool operator==(const TgbBanco&) const = default;

private:
    QString m_Codigo;
};

} // namespace korva

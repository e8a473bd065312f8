#pragma once

#include <QString>

namespace korva {

// An amount in Portuguese words with the currency words "real", "reais",
// "centavo", "centavos": set Value, read Text.
//   0 -> "zero reais"; 1001 -> "mil e um reais"; 1000000 -> "um milhão de reais";
//   1234567.89 -> "um milhão duzentos e trinta e quatro mil quinhentos e
//   sessenta e sete reais e oitenta e nove centavos".
class TExtenso {
public:
    TExtenso() = default;

    double Value = 0;
    QString Text() const;
};

} // namespace korva

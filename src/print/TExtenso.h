#pragma once

#include <QString>

namespace korva {

// An amount in Portuguese words with its currency words ("real", "reais",
// "centavo", "centavos" unless changed; blank words give the plain number):
// set Value, read Text.
//   0 -> "zero reais"; 1001 -> "mil e um reais"; 1000000 -> "um milhão de reais";
//   1234567.89 -> "um milhão duzentos e trinta e quatro mil quinhentos e
//   sessenta e sete reais e oitenta e nove centavos".
class TExtenso {
public:
    TExtenso() = default;

    double Value = 0;
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");
    QString Text() const;
};

} // namespace korva

#pragma once

#include <QString>

namespace korva {

class TNumEdit;

// The bank field of the boleto print screens.
namespace banco_impressao {

// The label of a bank code: the bank's name, "<Todos>" for 0.
QString Nome(double codigo);
// The global search over the banks (its text tagged with the screen's
// program): the chosen code goes into the field; false when none was chosen.
bool Pesquisa(TNumEdit* campo, const QString& programa);

} // namespace banco_impressao
} // namespace korva

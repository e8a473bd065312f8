#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace korva {

// A stored numeric column's text as the number the reclassification
// document carries: the text read as JSON (its depth bounded), 0 for
// anything that is no number, so no stored text reaches the document as
// anything but a number.
nlohmann::ordered_json numeroReclassificacao(const QString& texto);

} // namespace korva

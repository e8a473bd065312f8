#pragma once

#include <QString>

namespace korva {

// The text of a scalar member of a JSON object (a number or a boolean as
// written); empty when the text is no object, the member is missing or not
// scalar.
QString CamposJsonString(const QString& json, const QString& campo);

} // namespace korva

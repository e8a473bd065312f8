#include "integrations/clientes/CamposJson.h"

#include <nlohmann/json.hpp>

namespace korva {

QString CamposJsonString(const QString& json, const QString& campo)
{
    // The checkout's reply is outside input: no exception leaves the parser.
    const nlohmann::json doc = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return {};
    const auto it = doc.find(campo.toStdString());
    if (it == doc.end() || it->is_structured() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

} // namespace korva

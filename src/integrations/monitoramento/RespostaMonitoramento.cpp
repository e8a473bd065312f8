#include "integrations/monitoramento/RespostaMonitoramento.h"

#include <nlohmann/json.hpp>

namespace korva::monitoramento {

namespace {

// Parsed without exceptions; a discarded value for anything that is not JSON.
nlohmann::json le(const QString& texto)
{
    return nlohmann::json::parse(texto.toStdString(), nullptr, false);
}

} // namespace

bool jsonNaoObjeto(const QString& texto)
{
    const nlohmann::json j = le(texto);
    return !j.is_discarded() && !j.is_object();
}

std::optional<QString> statusResposta(const QString& texto)
{
    const nlohmann::json j = le(texto);
    if (!j.is_object() || !j.contains("status"))
        return std::nullopt;
    const nlohmann::json& s = j["status"];
    return QString::fromStdString(s.is_string() ? s.get<std::string>() : s.dump());
}

QString tokenResposta(const QString& texto, const QString& membro)
{
    const nlohmann::json j = le(texto);
    const std::string nome = membro.toStdString();
    if (!j.is_object() || !j.contains(nome) || !j[nome].is_string())
        return {};
    const QString token = QString::fromStdString(j[nome].get<std::string>());
    return token.trimmed().isEmpty() ? QString() : token;
}

} // namespace korva::monitoramento

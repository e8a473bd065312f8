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

ErroResposta erroResposta(const QString& texto)
{
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(texto.toStdString(), nullptr, false);
    ErroResposta r;
    if (!j.is_object())
        return r;
    const auto e = j.find("error");
    if (e == j.end()) {
        r.valida = true;
        return r;
    }
    if (!e->is_array())
        return r;
    r.valida = true;
    r.array = QString::fromStdString(e->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return r;
}

std::optional<QString> membroTopo(const QString& texto, const QString& nome)
{
    const nlohmann::json j = le(texto);
    if (!j.is_object())
        return std::nullopt;
    const auto m = j.find(nome.toStdString());
    if (m == j.end() || m->is_object() || m->is_array() || m->is_null())
        return std::nullopt;
    return QString::fromStdString(m->is_string() ? m->get<std::string>() : m->dump());
}

} // namespace korva::monitoramento

/*
 * Picks out of a provider's JSON reply what the monitoring operations need, whatever text comes
 * in. Each function parses the text anew and checks its shape before touching a member; a
 * malformed reply gives false or an empty value, and no state passes from one call to the next.
 * The readers of single members match names exactly, while those of routes and items go through
 * membroRavex, which ignores case and lets lookups be chained.
 */
#include "integrations/monitoramento/RespostaMonitoramento.h"

#include "net/CamposJson.h"
#include "net/LeituraJson.h"

#include <nlohmann/json.hpp>

namespace korva::monitoramento {

namespace {

// Parsed without exceptions and with the depth bounded: a reply nested past
// the limit reads as no JSON, so no member of it is ever dumped.
nlohmann::json le(const QString& texto) { return net::leJson(texto); }

QString textoJsonRavex(const nlohmann::json& v)
{
    // Bytes that are no valid UTF-8 are replaced, since dump would raise on them by default; -1
    // keeps the text on one line.
    return QString::fromStdString(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// A member of a reply object, any case.
const nlohmann::json* membroRavex(const nlohmann::json* o, const char* nome)
{
    // A null o is accepted, so one lookup can take the result of another: without "veiculo", the
    // search for "Placa" just gives null. The pointer returned leads into the caller's document
    // and is good only while that lives.
    if (!o || !o->is_object())
        return nullptr;
    for (auto it = o->begin(); it != o->end(); ++it)
        if (QString::fromStdString(it.key()).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

// A string as it stands, another value as written, nothing for null.
QString valorRavex(const nlohmann::json* v)
{
    if (!v || v->is_null())
        return {};
    return v->is_string() ? QString::fromStdString(v->get<std::string>()) : textoJsonRavex(*v);
}

} // namespace

bool jsonNaoObjeto(const QString& texto)
{
    const nlohmann::json j = le(texto);
    // Text that is no JSON comes back discarded and gives false, as an object does; "[]" or "12"
    // gives true.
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
    // Blankness is judged on a trimmed copy; the token itself goes back with its own spaces.
    return token.trimmed().isEmpty() ? QString() : token;
}

ErroResposta erroResposta(const QString& texto)
{
    const nlohmann::ordered_json j = net::leJsonOrdenado(texto);
    ErroResposta r;
    if (!j.is_object())
        return r;
    const auto e = j.find("error");
    if (e == j.end()) {
        // A reply without "error" is valid and leaves array without a value, unlike an empty list,
        // which gives the text "[]".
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

QList<RotaRavex> rotasRavex(const QString& texto)
{
    const nlohmann::json j = le(texto);
    const nlohmann::json* dados = membroRavex(&j, "data");
    QList<RotaRavex> rotas;
    if (!dados || !dados->is_array())
        return rotas;
    for (const nlohmann::json& rota : *dados) {
        RotaRavex r;
        r.id = net::getCamposJsonString(textoJsonRavex(rota), QStringLiteral("id"));
        r.placa = valorRavex(membroRavex(membroRavex(&rota, "veiculo"), "Placa"));
        // A number in the reply's own notation: the regional one misreads "152340.5".
        const nlohmann::json* distancia = membroRavex(&rota, "distanciaAjustadaemMetros");
        if (distancia && distancia->is_number())
            r.metros = distancia->get<double>();
        else if (distancia && distancia->is_string())
            r.metros = QString::fromStdString(distancia->get<std::string>()).toDouble();
        rotas << r;
    }
    return rotas;
}

QList<ItemRotaRavex> itensRotaRavex(const QString& texto)
{
    const nlohmann::json j = le(texto);
    const nlohmann::json* dados = membroRavex(&j, "data");
    QList<ItemRotaRavex> itens;
    if (!dados || !dados->is_array())
        return itens;
    for (const nlohmann::json& e : *dados) {
        const nlohmann::json* pedido = membroRavex(&e, "pedido");
        ItemRotaRavex i;
        // A missing or unreadable order number becomes 0, whereas ordem stays without a value when
        // the reply omits it or holds null.
        i.pedido = valorRavex(membroRavex(pedido, "numero")).toDouble();
        const nlohmann::json* carregamento = membroRavex(pedido, "ordemCarregamento");
        if (carregamento && !carregamento->is_null())
            i.ordem = valorRavex(carregamento).toDouble();
        itens << i;
    }
    return itens;
}

} // namespace korva::monitoramento

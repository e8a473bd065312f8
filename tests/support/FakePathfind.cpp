#include "support/FakePathfind.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>

namespace korva::test {

namespace {

using Json = nlohmann::json;

QByteArray json(const Json& j) { return QByteArray::fromStdString(j.dump()); }

QByteArray mensagem(const char* texto) { return json(Json{{"message", texto}}); }

// The raw path split, the route id as one decoded segment.
bool casa(const QString& caminho, const char* padrao, QString& rota)
{
    const QStringList partes = caminho.split(QLatin1Char('/'));
    const QStringList esperado = QString::fromLatin1(padrao).split(QLatin1Char('/'));
    if (partes.size() != esperado.size())
        return false;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (esperado[i] == QLatin1String(":idRoute")) {
            if (partes[i].isEmpty())
                return false;
            rota = QUrl::fromPercentEncoding(partes[i].toUtf8());
        } else if (esperado[i] != partes[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

FakePathfind::FakePathfind(QString operador, QString usuario, QString uuid)
    : m_operador(std::move(operador)), m_usuario(std::move(usuario)), m_uuid(std::move(uuid))
{
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        c.caminho = QString::fromStdString(req.target.empty() ? req.path : req.target).section(QLatin1Char('?'), 0, 0);
        c.corpo = QByteArray::fromStdString(req.body);
        c.autorizacao = QString::fromStdString(req.get_header_value("Authorization"));
        c.tipo = QString::fromStdString(req.get_header_value("Content-Type"));
        int atraso;
        {
            std::lock_guard lock(m_lock);
            atraso = m_atrasoMs;
        }
        if (atraso > 0)
            pause(std::chrono::milliseconds(atraso));
        const Resposta r = responde(c);
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "application/json");
    };
    server().Get(".*", handler);
    server().Post(".*", handler);
    server().Put(".*", handler);
    server().Delete(".*", handler);
}

void FakePathfind::roteiro(const QString& caminho, int status, const QByteArray& corpo)
{
    std::lock_guard lock(m_lock);
    m_roteiro.append({caminho, Resposta{status, corpo}});
}

FakePathfind::Resposta FakePathfind::responde(const Chamada& recebida)
{
    Chamada c = recebida;
    std::lock_guard lock(m_lock);
    for (qsizetype i = 0; i < m_roteiro.size(); ++i)
        if (m_roteiro[i].first == c.caminho) {
            m_chamadas.append(c);
            return m_roteiro.takeAt(i).second;
        }
    QString rota;
    const bool login = c.caminho == QLatin1String(kLogin);
    const bool confirmar = c.caminho == QLatin1String(kConfirmar);
    const bool reverter = !login && !confirmar && casa(c.caminho, kReverter, rota);
    const bool liberar = !login && !confirmar && !reverter && casa(c.caminho, kLiberar, rota);
    c.rota = rota;
    m_chamadas.append(c);

    if (login) {
        if (c.metodo != QLatin1String("POST") || !c.tipo.startsWith(QLatin1String("application/json")))
            return {400, mensagem("Bad request")};
        const Json j = Json::parse(c.corpo.toStdString(), nullptr, false);
        if (!j.is_object() || !j.contains("operationCode") || !j.contains("userCode") || !j.contains("uuid") ||
            !j["operationCode"].is_string() || !j["userCode"].is_string() || !j["uuid"].is_string())
            return {400, mensagem("Bad request")};
        if (QString::fromStdString(j["operationCode"].get<std::string>()) != m_operador ||
            QString::fromStdString(j["userCode"].get<std::string>()) != m_usuario ||
            QString::fromStdString(j["uuid"].get<std::string>()) != m_uuid)
            return {401, mensagem("Invalid credentials")};
        if (m_semToken)
            return {200, json(Json{{"expiresIn", 7200}})};
        const QString token = QStringLiteral("pf-token-%1").arg(++m_emitidos);
        m_tokens << token;
        return {200, json(Json{{"token", token.toStdString()}, {"expiresIn", 7200}})};
    }
    if (!confirmar && !reverter && !liberar)
        return {404, mensagem("Not found")};
    if (!c.autorizacao.startsWith(QLatin1String("Bearer ")) || !m_tokens.contains(c.autorizacao.mid(7)))
        return {401, mensagem("Unauthorized")};

    if (confirmar) {
        if (c.metodo != QLatin1String("POST") || !c.tipo.startsWith(QLatin1String("application/json")))
            return {400, mensagem("Bad request")};
        const Json j = Json::parse(c.corpo.toStdString(), nullptr, false);
        if (!j.is_array() || j.size() != 1 || !j[0].is_object() || !j[0].contains("idRoute") ||
            !j[0]["idRoute"].is_string() || !j[0].contains("pois") || !j[0]["pois"].is_array() ||
            j[0]["pois"].empty())
            return {400, mensagem("Bad request")};
        const QString id = QString::fromStdString(j[0]["idRoute"].get<std::string>());
        if (!m_pois.contains(id))
            return {404, mensagem("Route not found")};
        for (const Json& p : j[0]["pois"])
            if (!p.is_string() || !m_pois.value(id).contains(QString::fromStdString(p.get<std::string>())))
                return {422, mensagem("Point of interest not on the route")};
        if (m_etapas.value(id) != Etapa::Nova)
            return {409, mensagem("Loading already confirmed")};
        m_etapas[id] = Etapa::Carregada;
        return {200, json(Json{{"idRoute", id.toStdString()}, {"status", "CONFIRMED"}})};
    }
    if (!m_pois.contains(rota))
        return {404, mensagem("Route not found")};
    const Etapa etapa = m_etapas.value(rota);
    if (liberar && c.metodo == QLatin1String("POST")) {
        if (etapa != Etapa::Carregada)
            return {409, mensagem("Loading not confirmed")};
        if (m_statusLiberacao != 0)
            return {m_statusLiberacao, json(Json{{"status", "QUEUED"}})};
        m_etapas[rota] = Etapa::EmLiberacao;
        m_consultas[rota] = m_pendentes;
        return {202, json(Json{{"status", "PENDING"}})};
    }
    if (liberar && c.metodo == QLatin1String("GET")) {
        if (!c.corpo.isEmpty())
            return {400, mensagem("Bad request")};
        if (etapa != Etapa::EmLiberacao && etapa != Etapa::Liberada)
            return {409, json(Json{{"status", "ERROR"}, {"message", "Release not requested"}})};
        if (etapa == Etapa::EmLiberacao && m_consultas.value(rota) > 0) {
            --m_consultas[rota];
            return {200, json(Json{{"status", "PENDING"}})};
        }
        m_etapas[rota] = Etapa::Liberada;
        return {200, json(Json{{"status", "DONE"}})};
    }
    if (reverter && c.metodo == QLatin1String("POST")) {
        if (etapa != Etapa::Liberada)
            return {409, json(Json{{"status", "CONFLICT"}, {"message", "Trip not released"}})};
        m_etapas[rota] = Etapa::Nova;
        return {200, json(Json{{"status", "REVERTED"}})};
    }
    return {405, mensagem("Method not allowed")};
}

void FakePathfind::adicionaRota(const QString& id, const QStringList& pois)
{
    std::lock_guard lock(m_lock);
    m_pois[id] = pois;
    m_etapas[id] = Etapa::Nova;
}

FakePathfind::Etapa FakePathfind::etapa(const QString& rota) const
{
    std::lock_guard lock(m_lock);
    return m_etapas.value(rota);
}

void FakePathfind::setConsultasPendentes(int n)
{
    std::lock_guard lock(m_lock);
    m_pendentes = n;
}

void FakePathfind::setStatusLiberacao(int status)
{
    std::lock_guard lock(m_lock);
    m_statusLiberacao = status;
}

void FakePathfind::setAtrasoMs(int ms)
{
    std::lock_guard lock(m_lock);
    m_atrasoMs = ms;
}

void FakePathfind::setLoginSemToken(bool on)
{
    std::lock_guard lock(m_lock);
    m_semToken = on;
}

void FakePathfind::emiteToken(const QString& token)
{
    std::lock_guard lock(m_lock);
    m_tokens << token;
}

QList<FakePathfind::Chamada> FakePathfind::chamadas() const
{
    std::lock_guard lock(m_lock);
    return m_chamadas;
}

int FakePathfind::logins() const
{
    std::lock_guard lock(m_lock);
    int n = 0;
    for (const Chamada& c : m_chamadas)
        n += c.caminho == QLatin1String(kLogin);
    return n;
}

QStringList FakePathfind::tokens() const
{
    std::lock_guard lock(m_lock);
    return m_tokens;
}

void FakePathfind::carregaDemo()
{
    adicionaRota(QStringLiteral("ROTA-1159"), {QStringLiteral("POI-1159-A"), QStringLiteral("POI-1159-B")});
}

} // namespace korva::test

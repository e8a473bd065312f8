/*
 * Answers HTTP requests as the risk-management service would, from registers and trips held in
 * memory. The constructor's handler turns a request into a Chamada and passes it to responde,
 * which logs it, checks login and application, tries the scripted answers and only then consults
 * or changes the maps. Vehicles, drivers and carriers must be in their maps, through a POST or an
 * adiciona call, before a trip naming them is accepted. Server threads and test code share this
 * state, so access to it goes through m_lock; login data is only read after construction.
 */
#include "support/FakeTrafegus.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace korva::test {

namespace {

using Json = nlohmann::json;

// Builds the JSON refusal body, an object whose "error" array holds one message. Successful
// inserts send the same member as an empty array, so a client can test it in both cases.
FakeTrafegus::Resposta erro(int status, const char* mensagem)
{
    return {status, QByteArray::fromStdString(Json{{"error", Json::array({Json{{"mensagem", mensagem}}})}}.dump())};
}

FakeTrafegus::Resposta json(int status, const Json& j) { return {status, QByteArray::fromStdString(j.dump())}; }

// Modulo 11 check of the two trailing digits. pesos2 is one longer than pesos1 because the second
// sum includes the first check digit. For 12345678909 the first sum is 210, remainder 1, so the
// digit is 0; the second is 255, remainder 2, so it is 11 - 2 = 9. Callers must have checked
// length and digits, since the indexing here does not.
bool digitosConferem(const QString& numero, const QList<int>& pesos1, const QList<int>& pesos2)
{
    const auto digito = [&](const QList<int>& pesos) {
        int soma = 0;
        for (qsizetype i = 0; i < pesos.size(); ++i)
            soma += numero[i].digitValue() * pesos[i];
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    return digito(pesos1) == numero[pesos1.size()].digitValue() && digito(pesos2) == numero[pesos2.size()].digitValue();
}

bool soDigitos(const QString& t)
{
    for (const QChar c : t)
        if (!c.isDigit())
            return false;
    return !t.isEmpty();
}

bool cpfValido(const QString& cpf)
{
    // A CPF of one repeated digit satisfies the arithmetic (eleven 1s give sums 54 and 65, both
    // remainder 10, digit 1), so it needs its own refusal. The size test comes first because
    // cpf[0] needs a non-empty string.
    if (cpf.size() != 11 || !soDigitos(cpf) || cpf == QString(11, cpf[0]))
        return false;
    return digitosConferem(cpf, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool cnpjValido(const QString& cnpj)
{
    if (cnpj.size() != 14 || !soDigitos(cnpj))
        return false;
    return digitosConferem(cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// The wrapped insert: {"<chave>":[{...}]}, every member a string.
const Json* objetoUnico(const Json& j, const char* chave, const QStringList& membros)
{
    // The order matters: operator[] on a const Json requires the key to exist, so contains must
    // precede each access. The size tests also refuse extra top-level members and batches of
    // several objects.
    if (!j.is_object() || j.size() != 1 || !j.contains(chave) || !j[chave].is_array() || j[chave].size() != 1 ||
        !j[chave][0].is_object())
        return nullptr;
    const Json& o = j[chave][0];
    for (const QString& m : membros)
        if (!o.contains(m.toStdString()) || !o[m.toStdString()].is_string())
            return nullptr;
    // Points into j, so it is valid only while the caller's parsed document lives.
    return &o;
}

// A missing member, a non-string one and an o that is not an object all read as an empty string,
// which lets the trip checks handle list entries of any shape without throwing.
QString texto(const Json& o, const char* membro)
{
    return o.contains(membro) && o[membro].is_string() ? QString::fromStdString(o[membro].get<std::string>()) : QString();
}

const char* const kPaginaErro = "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>";

} // namespace

FakeTrafegus::FakeTrafegus(QString usuario, QString senha, QString aplicacao)
    : m_usuario(std::move(usuario)), m_senha(std::move(senha)), m_aplicacao(std::move(aplicacao))
{
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        const Request gravado = record(req);
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        c.alvo = QString::fromStdString(req.target.empty() ? req.path : req.target);
        // Cut from the raw target, not from req.path, which httplib has already decoded; chaveDe
        // does the decoding later, after the prefix is removed.
        c.caminho = c.alvo.section(QLatin1Char('?'), 0, 0);
        c.corpo = QByteArray::fromStdString(req.body);
        c.aplicacao = QString::fromStdString(req.get_header_value("X-App-Trafegus"));
        c.tipo = QString::fromStdString(req.get_header_value("Content-Type"));
        const Resposta r = responde(c, gravado.user, gravado.password);
        res.status = r.status;
        // Announces one byte more than the body, so the length is above zero even for an empty
        // one, and the provider then fails at once. The client gets a head whose promised body
        // never comes.
        if (r.queda) {
            res.set_content_provider(size_t(r.corpo.size() + 1), r.tipo.toStdString(),
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(r.corpo.toStdString(), r.tipo.toStdString());
    };
    // One catch-all per method, so unknown addresses are logged and can be scripted too. DELETE
    // has no branch in responde: unless scripted, it ends in the 405 there.
    server().Get(".*", handler);
    server().Post(".*", handler);
    server().Put(".*", handler);
    server().Delete(".*", handler);
}

FakeTrafegus::Resposta FakeTrafegus::responde(const Chamada& recebida, const QString& usuario, const QString& senha)
{
    // Held until the answer is decided, so requests are handled one at a time. The mutex is not
    // recursive: code below must write the maps directly and not call adiciona, chamadas or
    // another method that locks.
    std::lock_guard lock(m_lock);
    m_chamadas.append(recebida);
    Chamada& c = m_chamadas.last();
    // Writes the final status into the logged call. Each return below goes through it; one that
    // did not would leave the call logged with status 0. The reference c stays valid because
    // nothing else is appended while the lock is held.
    const auto fim = [&c](Resposta r) {
        c.status = r.status;
        return r;
    };
    if (usuario != m_usuario || senha != m_senha)
        return fim(erro(401, "Usuário ou senha inválidos"));
    if (c.aplicacao != m_aplicacao)
        return fim(erro(403, "Aplicação não autorizada"));
    // Takes the first entry that fits, not just the head of the list: with a POST and then a PUT
    // entry queued, a PUT uses the second and leaves the first waiting. Calls refused above
    // consume no entry.
    for (qsizetype i = 0; i < m_roteiro.size(); ++i)
        if (m_roteiro[i].first == c.metodo && c.caminho.startsWith(m_roteiro[i].second.first))
            return fim(m_roteiro.takeAt(i).second.second);

    const bool corpoJson = c.tipo.startsWith(QLatin1String("application/json"));
    // With exceptions off, a bad or empty body gives a discarded value instead of throwing, which
    // is harmless for a GET. The POST branch tests for it; in the PUT branch is_object fails on
    // it.
    const Json j = Json::parse(c.corpo.toStdString(), nullptr, false);
    // Yields the decoded key after "base/", or nothing when the path belongs to another resource:
    // "/api/veiculo/ABC%2D1234" gives "ABC-1234". A path ending at the slash gives an empty key,
    // which still counts as this resource.
    const auto chaveDe = [&](const char* base) -> std::optional<QString> {
        const QString prefixo = QLatin1String(base) + QLatin1Char('/');
        if (!c.caminho.startsWith(prefixo))
            return std::nullopt;
        return QUrl::fromPercentEncoding(c.caminho.mid(prefixo.size()).toUtf8());
    };

    // Searches: the code in a list for vehicles and drivers, at the top for
    // assistants and carriers.
    struct Cadastro {
        const char* base;
        QMap<QString, int>* mapa;
        bool lista;
    };
    const Cadastro cadastros[] = {{kVeiculo, &m_veiculos, true},
                                  {kMotorista, &m_motoristas, true},
                                  {kAjudante, &m_ajudantes, false},
                                  {kTransportador, &m_transportadores, false}};
    if (c.metodo == QLatin1String("GET")) {
        for (const Cadastro& k : cadastros) {
            const std::optional<QString> chave = chaveDe(k.base);
            if (!chave)
                continue;
            if (!k.mapa->contains(*chave))
                return fim({404, kPaginaErro, "text/html"});
            const int codigo = k.mapa->value(*chave);
            if (k.lista)
                return fim(json(200, Json{{"total", 1}, {"dados", Json::array({Json{{"codigo", codigo}}})}}));
            return fim(json(200, Json{{"codigo", codigo}, {"documento", chave->toStdString()}}));
        }
        // An address outside the four registers gets a JSON error, unlike a key not found in one
        // of them, which gets the HTML page.
        return fim(erro(404, "Recurso não encontrado"));
    }

    if (c.metodo == QLatin1String("POST")) {
        if (!corpoJson || j.is_discarded())
            return fim(erro(400, "Corpo inválido"));
        const QString caminho = c.caminho;
        if (caminho == QLatin1String(kVeiculo)) {
            const Json* o = objetoUnico(j, "veiculo", {QStringLiteral("placa"), QStringLiteral("tipo_veiculo")});
            if (!o)
                return fim(erro(400, "Corpo inválido"));
            const QString placa = texto(*o, "placa");
            const QString tipo = texto(*o, "tipo_veiculo");
            if (placa.isEmpty() || placa.contains(QLatin1Char(' ')))
                return fim(erro(400, "Placa inválida"));
            if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                             QStringLiteral("6"), QStringLiteral("7")}
                     .contains(tipo))
                return fim(erro(400, "Tipo de veículo inválido"));
            if (m_veiculos.contains(placa))
                return fim(erro(409, "Placa já cadastrada"));
            // The counter is shared by the four registers and starts at 9000: a vehicle inserted
            // first gets 9001 and a driver after it 9002. Refused inserts use up no number.
            m_veiculos[placa] = ++m_proximo;
            return fim(json(201, Json{{"codigo_veiculo", m_proximo}, {"error", Json::array()}}));
        }
        // One row per kind of person, so the three registers share a single insert path. The row
        // gives the JSON names of the wrapper, the document and the returned code, and whether the
        // document is a CNPJ or a CPF.
        struct Pessoa {
            const char* base;
            const char* chave;
            const char* documento;
            const char* codigo;
            QMap<QString, int>* mapa;
            bool cnpj;
        };
        const Pessoa pessoas[] = {{kMotorista, "motorista", "cpf_motorista", "codigo_motorista", &m_motoristas, false},
                                  {kAjudante, "ajudante", "cpf_ajudante", "codigo_embarcador", &m_ajudantes, false},
                                  {kTransportador, "transportador", "documento_transportador", "codigo_transportador",
                                   &m_transportadores, true}};
        for (const Pessoa& p : pessoas) {
            if (caminho != QLatin1String(p.base))
                continue;
            QStringList membros{QLatin1String(p.documento), QStringLiteral("nome")};
            // These two must be present as strings; of them only tipo_pessoa has its value checked
            // below.
            if (p.cnpj)
                membros << QStringLiteral("tipo_pessoa") << QStringLiteral("razao_social");
            const Json* o = objetoUnico(j, p.chave, membros);
            if (!o)
                return fim(erro(400, "Corpo inválido"));
            const QString doc = texto(*o, p.documento);
            // The conditional covers the whole test: a carrier fails on a bad CNPJ or on a type
            // other than "pjur", both with the CNPJ message, while the others fail on a bad CPF
            // alone.
            if (p.cnpj ? !cnpjValido(doc) || texto(*o, "tipo_pessoa") != QLatin1String("pjur") : !cpfValido(doc))
                return fim(erro(400, p.cnpj ? "CNPJ inválido" : "CPF inválido"));
            if (texto(*o, "nome").trimmed().isEmpty())
                return fim(erro(400, "Nome obrigatório"));
            if (p.mapa->contains(doc))
                return fim(erro(409, "Documento já cadastrado"));
            (*p.mapa)[doc] = ++m_proximo;
            return fim(json(201, Json{{p.codigo, m_proximo}, {"error", Json::array()}}));
        }
        if (caminho == QLatin1String(kViagem)) {
            if (!j.is_object() || !j.contains("viagem") || !j["viagem"].is_array() || j["viagem"].size() != 1 ||
                !j["viagem"][0].is_object())
                return fim(erro(400, "Corpo inválido"));
            const Json& v = j["viagem"][0];
            if (v.empty())
                return fim(erro(400, "Viagem sem dados"));
            const QString externo = texto(v, "viag_codigo_externo");
            // An external code is free again once its trip is cancelled. The contains test is
            // essential: for a new code both lookups would default to 0, which is not 2, and every
            // first insert would be refused. A trip without the member is filed under the empty
            // code.
            if (m_viagensPorExterno.contains(externo) && m_status.value(m_viagensPorExterno.value(externo)) != 2)
                return fim(erro(409, "Viagem já cadastrada para este código externo"));
            if (texto(v, "viag_pgpg_codigo").isEmpty())
                return fim(erro(400, "PGR obrigatório"));
            if (!m_transportadores.contains(texto(v, "documento_transportador")))
                return fim(erro(400, "Transportador não cadastrado"));
            // Both lists must be non-empty arrays before the loops below index and walk them.
            for (const char* lista : {"veiculos", "motoristas"})
                if (!v.contains(lista) || !v[lista].is_array() || v[lista].empty())
                    return fim(erro(400, "Viagem sem veículo ou motorista"));
            for (const Json& x : v["veiculos"])
                if (!m_veiculos.contains(texto(x, "placa")))
                    return fim(erro(400, "Veículo não cadastrado"));
            for (const Json& x : v["motoristas"])
                if (!m_motoristas.contains(texto(x, "cpf_moto")))
                    return fim(erro(400, "Motorista não cadastrado"));
            // Reached only after all checks, so a refused trip leaves no trace in the maps. Codes
            // start at 5001. When a cancelled trip is sent again, the external code moves to the
            // new trip while the old one keeps its status and document.
            const int codigo = ++m_proximaViagem;
            m_viagensPorExterno[externo] = codigo;
            m_status[codigo] = 0;
            m_documentos[codigo] = c.corpo;
            return fim(json(201, Json{{"cod_viagem", codigo}, {"error", Json::array()}}));
        }
        return fim(erro(404, "Recurso não encontrado"));
    }

    if (c.metodo == QLatin1String("PUT")) {
        // The leading slash produces an empty first part: "/api/viagem/5001/status" splits into
        // "", "api", "viagem", "5001" and "status". The size test must stay ahead of the indexing.
        const QStringList partes = c.caminho.split(QLatin1Char('/'));
        // /api/viagem/<code>/status
        if (partes.size() == 5 && QLatin1String("/") + partes[1] + QLatin1Char('/') + partes[2] == QLatin1String(kViagem) &&
            partes[4] == QLatin1String("status")) {
            // The new status must be a JSON integer; the string "1" or the number 1.0 is refused.
            if (!corpoJson || !j.is_object() || !j.contains("status_viagem") || !j["status_viagem"].is_object() ||
                !j["status_viagem"].contains("id_novo_status") || !j["status_viagem"]["id_novo_status"].is_number_integer())
                return fim(erro(400, "Corpo inválido"));
            bool ok = false;
            const int codigo = partes[3].toInt(&ok);
            if (!ok || !m_status.contains(codigo))
                return fim(erro(404, "Viagem não encontrada"));
            const int novo = j["status_viagem"]["id_novo_status"].get<int>();
            const int atual = m_status.value(codigo);
            if (novo != 1 && novo != 2)
                return fim(erro(400, "Status inválido"));
            // Cancelled is final, so the allowed moves are 0 to 1, 0 to 2 and 1 to 2. With 2
            // handled here, the next test can only catch a second confirmation.
            if (atual == 2)
                return fim(erro(409, "Viagem cancelada"));
            if (atual == novo)
                return fim(erro(409, "Viagem já está neste status"));
            m_status[codigo] = novo;
            return fim(json(201, Json{{"cod_viagem", codigo}, {"status", novo}}));
        }
        // Updates of master data it knows, by its document or its code.
        for (const Cadastro& k : cadastros) {
            const std::optional<QString> chave = chaveDe(k.base);
            if (!chave)
                continue;
            // The key is tried as a document first, then as a code. An 11-digit CPF such as
            // 12345678909 overflows toInt, so it can match only as a document. The request body is
            // not examined and the register stays unchanged.
            bool porCodigo = false;
            const int codigo = chave->toInt(&porCodigo);
            if (k.mapa->contains(*chave))
                return fim(json(200, Json{{"codigo", k.mapa->value(*chave)}}));
            if (porCodigo && !k.mapa->keys(codigo).isEmpty())
                return fim(json(200, Json{{"codigo", codigo}}));
            return fim({404, kPaginaErro, "text/html"});
        }
        return fim(erro(404, "Recurso não encontrado"));
    }
    return fim(erro(405, "Método não permitido"));
}

// Stores the caller's key and code as given, with no digit check, and replaces the code of a key
// already there. m_proximo does not move.
void FakeTrafegus::adiciona(QMap<QString, int>& cadastro, const QString& chave, int codigo)
{
    std::lock_guard lock(m_lock);
    cadastro[chave] = codigo;
}

void FakeTrafegus::adicionaVeiculo(const QString& placa, int codigo) { adiciona(m_veiculos, placa, codigo); }
void FakeTrafegus::adicionaMotorista(const QString& cpf, int codigo) { adiciona(m_motoristas, cpf, codigo); }
void FakeTrafegus::adicionaAjudante(const QString& cpf, int codigo) { adiciona(m_ajudantes, cpf, codigo); }
void FakeTrafegus::adicionaTransportador(const QString& cnpj, int codigo) { adiciona(m_transportadores, cnpj, codigo); }

void FakeTrafegus::roteiro(const QString& metodo, const QString& prefixo, QList<Resposta> respostas)
{
    std::lock_guard lock(m_lock);
    // Entries go to the end, so repeated calls for the same method and prefix are answered in the
    // order they were scripted.
    for (Resposta& r : respostas)
        m_roteiro.append({metodo, {prefixo, std::move(r)}});
}

QList<FakeTrafegus::Chamada> FakeTrafegus::chamadas() const
{
    // Returns a copy taken under the lock. As responde logs a call and sets its status within one
    // locked stretch, a call in the copy already has its status.
    std::lock_guard lock(m_lock);
    return m_chamadas;
}

QStringList FakeTrafegus::resumo() const
{
    QStringList r;
    // Locks only through chamadas(); taking m_lock here as well would deadlock.
    for (const Chamada& c : chamadas())
        r << c.metodo + QLatin1Char(' ') + c.caminho;
    return r;
}

int FakeTrafegus::statusViagem(int codigo) const
{
    std::lock_guard lock(m_lock);
    return m_status.value(codigo, -1);
}

QByteArray FakeTrafegus::documento(int codigo) const
{
    std::lock_guard lock(m_lock);
    // An unknown code gives an empty array; otherwise these are the POST body's bytes as received,
    // not re-serialized JSON.
    return m_documentos.value(codigo);
}

void FakeTrafegus::carregaDemo()
{
    // The demo's carrier is known already; vehicle, driver and assistant are registered by the first send.
    adicionaTransportador(QStringLiteral("44555666006031"), 7001);
}

} // namespace korva::test

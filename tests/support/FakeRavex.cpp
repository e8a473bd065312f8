#include "support/FakeRavex.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace korva::test {

namespace {

using Json = nlohmann::ordered_json;

QByteArray json(const Json& j) { return QByteArray::fromStdString(j.dump()); }
QByteArray falha(const char* texto) { return json(Json{{"success", false}, {"message", texto}}); }
QByteArray aceito(int id) { return json(Json{{"success", true}, {"data", id}}); }

// The path against a pattern whose ":name" segments take one segment each.
bool casa(const QString& caminho, const char* padrao, QMap<QString, QString>& ids)
{
    const QStringList partes = caminho.split(QLatin1Char('/'));
    const QStringList esperado = QString::fromLatin1(padrao).split(QLatin1Char('/'));
    if (partes.size() != esperado.size())
        return false;
    QMap<QString, QString> achados;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (esperado[i].startsWith(QLatin1Char(':'))) {
            if (partes[i].isEmpty())
                return false;
            achados[esperado[i].mid(1)] = QUrl::fromPercentEncoding(partes[i].toUtf8());
        } else if (esperado[i] != partes[i]) {
            return false;
        }
    }
    ids = achados;
    return true;
}

int numero(const QString& texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : -1;
}

// The keys every body of the operation carries, as the service reads them.
bool temChaves(const Json& j, std::initializer_list<const char*> chaves)
{
    if (!j.is_object())
        return false;
    for (const char* k : chaves)
        if (!j.contains(k))
            return false;
    return true;
}

QString texto(const Json& j, const char* chave)
{
    const Json& v = j[chave];
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

} // namespace

FakeRavex::FakeRavex(QString usuario, QString senha) : m_usuario(std::move(usuario)), m_senha(std::move(senha))
{
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        record(req);
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        const QString alvo = QString::fromStdString(req.target.empty() ? req.path : req.target);
        c.caminho = alvo.section(QLatin1Char('?'), 0, 0);
        c.consulta = alvo.section(QLatin1Char('?'), 1);
        c.corpo = QByteArray::fromStdString(req.body);
        c.autorizacao = QString::fromStdString(req.get_header_value("Authorization"));
        c.tipo = QString::fromStdString(req.get_header_value("Content-Type"));
        const Resposta r = responde(c);
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), "application/json");
    };
    server().Get(".*", handler);
    server().Post(".*", handler);
    server().Put(".*", handler);
}

void FakeRavex::roteiro(const QString& operacao, int status, const QByteArray& corpo)
{
    std::lock_guard lock(m_lock);
    m_roteiro[operacao].append({status, corpo});
}

int FakeRavex::adicionaViagem(const QString& identificador)
{
    std::lock_guard lock(m_lock);
    const int id = ++m_proximo;
    m_viagens[id] = {identificador, false, {}};
    return id;
}

int FakeRavex::adicionaEntrega(int viagem, const QString& ponto, const QString& sequencia)
{
    std::lock_guard lock(m_lock);
    const int id = ++m_proximo;
    m_entregas[id] = {viagem, ponto, sequencia, {}};
    return id;
}

FakeRavex::Resposta FakeRavex::responde(Chamada& c)
{
    std::lock_guard lock(m_lock);
    const QString caminho = c.caminho;
    const QString prefixoViagem = QString::fromLatin1(kLocalizarViagem);
    QMap<QString, QString> ids;
    if (caminho == QLatin1String(kLogin))
        c.operacao = QStringLiteral("login");
    else if (caminho.startsWith(prefixoViagem) && !caminho.mid(prefixoViagem.size()).isEmpty() &&
             !caminho.mid(prefixoViagem.size()).contains(QLatin1Char('/'))) {
        c.operacao = QStringLiteral("localizarViagem");
        ids[QStringLiteral("identificador")] = QUrl::fromPercentEncoding(caminho.mid(prefixoViagem.size()).toUtf8());
    } else if (caminho == QLatin1String(kViagem))
        c.operacao = QStringLiteral("viagem");
    else if (casa(caminho, kLocalizarEntrega, ids))
        c.operacao = QStringLiteral("localizarEntrega");
    else if (casa(caminho, kEntrega, ids))
        c.operacao = QStringLiteral("entrega");
    else if (casa(caminho, kNota, ids))
        c.operacao = QStringLiteral("nota");
    else if (casa(caminho, kItem, ids))
        c.operacao = QStringLiteral("item");
    else if (casa(caminho, kCancelar, ids))
        c.operacao = QStringLiteral("cancelar");
    if (c.operacao.isEmpty()) {
        const Resposta r = respondeRoteirizacao(c);
        if (!c.operacao.isEmpty()) {
            c.status = r.status;
            m_chamadas.append(c);
            return r;
        }
    }
    c.ids = ids;

    const auto registra = [&](Resposta r) {
        c.status = r.status;
        m_chamadas.append(c);
        return r;
    };
    if (c.operacao.isEmpty())
        return registra({404, falha("Recurso não encontrado")});

    if (c.operacao == QLatin1String("login")) {
        if (c.metodo != QLatin1String("POST") || !c.tipo.startsWith(QLatin1String("application/x-www-form-urlencoded")))
            return registra({400, json(Json{{"error", "invalid_request"}})});
        const QUrlQuery form(QString::fromUtf8(c.corpo));
        const auto valor = [&](const char* k) {
            return QUrl::fromPercentEncoding(form.queryItemValue(QString::fromLatin1(k), QUrl::FullyEncoded).toUtf8());
        };
        if (valor("grant_type") != QLatin1String("password") || valor("username") != m_usuario ||
            valor("password") != m_senha)
            return registra({400, json(Json{{"error", "invalid_grant"}})});
        const QString token = QStringLiteral("ravex-token-%1").arg(m_tokens.size() + 1);
        m_tokens << token;
        return registra({200, json(Json{{"access_token", token.toStdString()}, {"token_type", "bearer"},
                                        {"expires_in", 7200}})});
    }
    if (!c.autorizacao.startsWith(QLatin1String("Bearer ")) || !m_tokens.contains(c.autorizacao.mid(7)))
        return registra({401, falha("Não autorizado")});
    if (auto it = m_roteiro.find(c.operacao); it != m_roteiro.end() && !it->isEmpty())
        return registra(it->takeFirst());

    const bool leitura = c.operacao.startsWith(QLatin1String("localizar"));
    if (leitura != (c.metodo == QLatin1String("GET")) ||
        (c.operacao == QLatin1String("cancelar")) != (c.metodo == QLatin1String("PUT")))
        return registra({405, falha("Método não permitido")});
    Json j;
    if (!leitura) {
        if (!c.tipo.startsWith(QLatin1String("application/json")))
            return registra({400, falha("Conteúdo não é JSON")});
        j = Json::parse(c.corpo.toStdString(), nullptr, false);
        if (!j.is_object())
            return registra({400, falha("Corpo inválido")});
    }
    const int viagem = numero(ids.value(QStringLiteral("id_viagem_monitoramento")));
    const bool viagemAtiva = m_viagens.contains(viagem) && !m_viagens[viagem].cancelada;

    if (c.operacao == QLatin1String("localizarViagem")) {
        for (auto v = m_viagens.cbegin(); v != m_viagens.cend(); ++v)
            if (!v->cancelada && v->identificador == ids.value(QStringLiteral("identificador")))
                return registra({200, json(Json{{"success", true}, {"data", {{"id", v.key()}}}})});
        return registra({404, falha("Viagem não encontrada")});
    }
    if (c.operacao == QLatin1String("viagem")) {
        if (!temChaves(j, {"identificador", "estimativaInicio", "estimativaFim", "tipo", "pesoBrutoTotal",
                           "pesoLiquidoTotal", "valor", "embarcadorId", "unidadeId", "veiculoId"}) ||
            texto(j, "identificador").isEmpty())
            return registra({400, falha("Campos obrigatórios ausentes")});
        for (const Viagem& v : std::as_const(m_viagens))
            if (!v.cancelada && v.identificador == texto(j, "identificador"))
                return registra({409, falha("Viagem já cadastrada para o identificador")});
        const int id = ++m_proximo;
        m_viagens[id] = {texto(j, "identificador"), false, c.corpo};
        return registra({200, aceito(id)});
    }
    if (c.operacao == QLatin1String("cancelar")) {
        if (!m_viagens.contains(viagem))
            return registra({404, falha("Viagem não encontrada")});
        if (!temChaves(j, {"motivoId"}) || !j["motivoId"].is_number_integer())
            return registra({400, falha("Motivo inválido")});
        if (m_viagens[viagem].cancelada)
            return registra({200, falha("Viagem já cancelada")});
        m_viagens[viagem].cancelada = true;
        return registra({200, aceito(viagem)});
    }
    if (!viagemAtiva)
        return registra({404, falha("Viagem não encontrada")});
    if (c.operacao == QLatin1String("localizarEntrega")) {
        for (const Entrega& e : std::as_const(m_entregas))
            if (e.viagem == viagem && e.ponto == ids.value(QStringLiteral("id_integracao_ravex_pedido")))
                return registra({200, json(Json{{"success", true}, {"data", {{"id", viagem}}}})});
        return registra({404, falha("Entrega não encontrada")});
    }
    if (c.operacao == QLatin1String("entrega")) {
        if (!temChaves(j, {"sequencia", "pesoBruto", "pesoLiquido", "pontoReferenciaId"}))
            return registra({400, falha("Campos obrigatórios ausentes")});
        for (const Entrega& e : std::as_const(m_entregas))
            if (e.viagem == viagem && e.sequencia == texto(j, "sequencia"))
                return registra({409, falha("Sequência já cadastrada na viagem")});
        const int id = ++m_proximo;
        m_entregas[id] = {viagem, texto(j, "pontoReferenciaId"), texto(j, "sequencia"), c.corpo};
        return registra({200, aceito(id)});
    }
    const int entrega = numero(ids.value(QStringLiteral("id_entrega_monitoramento")));
    if (!m_entregas.contains(entrega) || m_entregas[entrega].viagem != viagem)
        return registra({404, falha("Entrega não encontrada na viagem")});
    if (c.operacao == QLatin1String("nota")) {
        if (!temChaves(j, {"numero", "serie", "pesoBruto", "valor", "remetenteId", "numeroPedido"}) ||
            (j.contains("numeroCte") && !temChaves(j, {"dataEmissaoCte", "valorCte"})))
            return registra({400, falha("Campos obrigatórios ausentes")});
        for (const Nota& n : std::as_const(m_notas))
            if (n.viagem == viagem && n.numero == texto(j, "numero") && n.serie == texto(j, "serie"))
                return registra({409, falha("Nota fiscal já cadastrada na viagem")});
        const int id = ++m_proximo;
        m_notas[id] = {viagem, entrega, texto(j, "numero"), texto(j, "serie"), c.corpo};
        return registra({200, aceito(id)});
    }
    // item
    const int nota = numero(ids.value(QStringLiteral("id_integracao_monitoramento_nota")));
    if (!m_notas.contains(nota) || m_notas[nota].entrega != entrega)
        return registra({404, falha("Nota fiscal não encontrada na entrega")});
    if (!temChaves(j, {"sequencia", "referenciaItem", "quantidade", "pesoBruto", "produtoId"}))
        return registra({400, falha("Campos obrigatórios ausentes")});
    for (const Item& i : std::as_const(m_itens))
        if (i.nota == nota && i.sequencia == texto(j, "sequencia"))
            return registra({409, falha("Item já cadastrado na nota fiscal")});
    const int id = ++m_proximo;
    m_itens[id] = {nota, texto(j, "sequencia"), c.corpo};
    return registra({200, aceito(id)});
}

int FakeRavex::planejaRota(const QString& placa, const nlohmann::ordered_json& metros, const QList<PedidoRota>& pedidos)
{
    std::lock_guard lock(m_lock);
    const int id = ++m_proximo;
    m_rotas[id] = {placa, metros, pedidos};
    return id;
}

int FakeRavex::adicionaTransportadora(const QString& documento)
{
    std::lock_guard lock(m_lock);
    const int id = ++m_proximo;
    m_transportadoras[documento] = id;
    return id;
}

QMap<int, QByteArray> FakeRavex::objetos(const QString& tipo) const
{
    std::lock_guard lock(m_lock);
    return m_objetos.value(tipo);
}

// The route planner's calls; c.operacao stays empty for a path of the trips.
FakeRavex::Resposta FakeRavex::respondeRoteirizacao(Chamada& c)
{
    QMap<QString, QString> ids;
    const QString caminho = c.caminho;
    struct Rota_ {
        const char* padrao;
        const char* operacao;
        const char* metodo;
    };
    static const Rota_ rotas[] = {
        {kGrupoReferencia, "grupo", "POST"},   {kEstado, "estado", "GET"},         {kCidade, "cidade", "GET"},
        {kPontoReferencia, "ponto", "POST"},   {kProduto, "produto", "POST"},      {kPedido, "pedido", "POST"},
        {kItemPedido, "itemPedido", "POST"},   {kTipoVeiculo, "tipoVeiculo", "POST"}, {kVeiculo, "veiculo", "POST"},
        {kItensRota, "itensRota", "GET"},      {kCancelarRota, "cancelarRota", "PUT"},
        {kCancelarPedido, "cancelarPedido", "PUT"},
    };
    for (const Rota_& r : rotas)
        if (casa(caminho, r.padrao, ids)) {
            c.operacao = QString::fromLatin1(r.operacao);
            break;
        }
    if (c.operacao.isEmpty()) {
        const auto prefixo = [&](const char* p, const char* op) {
            const QString pp = QString::fromLatin1(p);
            if (caminho.startsWith(pp) && !caminho.mid(pp.size()).isEmpty() && !caminho.mid(pp.size()).contains(u'/')) {
                c.operacao = QString::fromLatin1(op);
                ids[QStringLiteral("id")] = QUrl::fromPercentEncoding(caminho.mid(pp.size()).toUtf8());
                return true;
            }
            return false;
        };
        if (!prefixo(kTransportadora, "transportadora") && !prefixo(kAlterarPontoReferencia, "alterarPonto") &&
            !prefixo(kAlterarVeiculo, "alterarVeiculo") && caminho == QLatin1String("/api/roteirizacoes"))
            c.operacao = QStringLiteral("rotas");
    }
    if (c.operacao.isEmpty())
        return {404, {}};
    c.ids = ids;
    if (!c.autorizacao.startsWith(QLatin1String("Bearer ")) || !m_tokens.contains(c.autorizacao.mid(7)))
        return {401, falha("Não autorizado")};
    if (auto it = m_roteiro.find(c.operacao); it != m_roteiro.end() && !it->isEmpty())
        return it->takeFirst();
    Json j;
    if (c.metodo != QLatin1String("GET")) {
        if (!c.tipo.startsWith(QLatin1String("application/json")))
            return {400, falha("Conteúdo não é JSON")};
        j = Json::parse(c.corpo.toStdString(), nullptr, false);
        if (!j.is_object())
            return {400, falha("Corpo inválido")};
    }
    const auto conhecido = [&](const char* tipo, const QString& id) {
        return m_objetos.value(QString::fromLatin1(tipo)).contains(numero(id));
    };
    const auto novo = [&](const char* tipo, const char* chave) -> Resposta {
        if (chave)
            for (const QByteArray& o : m_objetos.value(QString::fromLatin1(tipo)))
                if (texto(Json::parse(o.toStdString()), chave) == texto(j, chave))
                    return {409, falha("Já cadastrado")};
        const int id = ++m_proximo;
        m_objetos[QString::fromLatin1(tipo)][id] = c.corpo;
        return {200, aceito(id)};
    };
    const QString op = c.operacao;
    if (op == QLatin1String("estado")) {
        static const QMap<QString, int> estados{{QStringLiteral("MS"), 50}, {QStringLiteral("SP"), 35},
                                                {QStringLiteral("PR"), 41}, {QStringLiteral("MT"), 51}};
        if (ids.value(QStringLiteral("pais")) != QLatin1String("Brasil") || !estados.contains(ids.value(QStringLiteral("sigla"))))
            return {404, falha("Estado não encontrado")};
        return {200, json(Json{{"success", true},
                               {"data", {{"id", estados.value(ids.value(QStringLiteral("sigla")))},
                                         {"sigla", ids.value(QStringLiteral("sigla")).toStdString()}}}})};
    }
    if (op == QLatin1String("cidade")) {
        static const QMap<QString, int> cidades{{QStringLiteral("50|CAMPO GRANDE"), 5002704},
                                                {QStringLiteral("50|DOURADOS"), 5003702},
                                                {QStringLiteral("50|ITAPORÃ"), 5004304},
                                                {QStringLiteral("35|SÃO PAULO"), 3550308}};
        const QString chave = ids.value(QStringLiteral("estadoId")) + u'|' + ids.value(QStringLiteral("nome")).toUpper();
        if (!cidades.contains(chave))
            return {404, falha("Cidade não encontrada")};
        return {200, json(Json{{"success", true}, {"data", {{"id", cidades.value(chave)}}}})};
    }
    if (op == QLatin1String("grupo")) {
        if (!temChaves(j, {"nome"}) || texto(j, "nome").isEmpty())
            return {400, falha("Nome obrigatório")};
        return novo("grupo", "nome");
    }
    if (op == QLatin1String("ponto")) {
        if (!temChaves(j, {"codigo", "cnPjCpf", "nome", "grupoReferenciaId", "cidadeId"}))
            return {400, falha("Campos obrigatórios ausentes")};
        if (!conhecido("grupo", texto(j, "grupoReferenciaId")) || texto(j, "cidadeId").isEmpty())
            return {422, falha("Grupo de referência ou cidade desconhecidos")};
        return novo("ponto", "codigo");
    }
    if (op == QLatin1String("alterarPonto")) {
        if (c.metodo != QLatin1String("PUT") || !conhecido("ponto", ids.value(QStringLiteral("id"))))
            return {404, falha("Ponto de referência não encontrado")};
        m_objetos[QStringLiteral("ponto")][numero(ids.value(QStringLiteral("id")))] = c.corpo;
        return {200, json(Json{{"success", true}, {"data", {{"id", numero(ids.value(QStringLiteral("id")))}}}})};
    }
    if (op == QLatin1String("produto")) {
        if (!temChaves(j, {"codigo", "descricao", "unidade", "pesoLiquido", "pesoBruto"}))
            return {400, falha("Campos obrigatórios ausentes")};
        return novo("produto", "codigo");
    }
    if (op == QLatin1String("pedido")) {
        if (!temChaves(j, {"numero", "pesoBruto", "valorPedido", "unidadeId", "pontoReferenciaId"}))
            return {400, falha("Campos obrigatórios ausentes")};
        if (!conhecido("ponto", texto(j, "pontoReferenciaId")))
            return {422, falha("Ponto de referência desconhecido")};
        return novo("pedido", "numero");
    }
    if (op == QLatin1String("itemPedido")) {
        if (!conhecido("pedido", ids.value(QStringLiteral("id_pedido"))))
            return {404, falha("Pedido não encontrado")};
        if (!temChaves(j, {"quantidade", "valorUnitario", "produtoId"}) || !conhecido("produto", texto(j, "produtoId")))
            return {422, falha("Produto desconhecido")};
        return novo("itemPedido", nullptr);
    }
    if (op == QLatin1String("tipoVeiculo")) {
        if (!temChaves(j, {"nome", "peso", "cubagem", "tara", "ehCavalo"}))
            return {400, falha("Campos obrigatórios ausentes")};
        return novo("tipoVeiculo", "nome");
    }
    if (op == QLatin1String("transportadora")) {
        if (!m_transportadoras.contains(ids.value(QStringLiteral("id"))))
            return {404, falha("Transportadora não encontrada")};
        return {200, json(Json{{"success", true},
                               {"data", {{"id", m_transportadoras.value(ids.value(QStringLiteral("id")))}}}})};
    }
    if (op == QLatin1String("veiculo")) {
        if (!temChaves(j, {"transportadoraId", "tipoVeiculoId", "placa", "peso", "tara", "eixos"}) ||
            !conhecido("tipoVeiculo", texto(j, "tipoVeiculoId")))
            return {422, falha("Tipo de veículo desconhecido")};
        return novo("veiculo", "placa");
    }
    if (op == QLatin1String("alterarVeiculo")) {
        if (c.metodo != QLatin1String("PUT") || !conhecido("veiculo", ids.value(QStringLiteral("id"))))
            return {404, falha("Veículo não encontrado")};
        return {200, aceito(numero(ids.value(QStringLiteral("id"))))};
    }
    if (op == QLatin1String("rotas")) {
        const QUrlQuery janela(c.consulta);
        if (!QDateTime::fromString(janela.queryItemValue(QStringLiteral("pDataInicial")), Qt::ISODateWithMs).isValid() ||
            !QDateTime::fromString(janela.queryItemValue(QStringLiteral("pDataFinal")), Qt::ISODateWithMs).isValid())
            return {400, falha("Período inválido")};
        Json dados = Json::array();
        for (auto r = m_rotas.cbegin(); r != m_rotas.cend(); ++r)
            dados.push_back(Json{{"id", r.key()}, {"veiculo", {{"Placa", r->placa.toStdString()}}},
                                 {"distanciaAjustadaemMetros", r->metros}});
        return {200, json(Json{{"success", true}, {"data", dados}})};
    }
    if (op == QLatin1String("itensRota")) {
        const int rota = numero(ids.value(QStringLiteral("id_rota")));
        if (!m_rotas.contains(rota))
            return {404, falha("Roteirização não encontrada")};
        Json dados = Json::array();
        for (const PedidoRota& p : m_rotas[rota].pedidos)
            dados.push_back(Json{{"id", rota * 100 + int(dados.size()) + 1},
                                 {"pedido", {{"numero", p.numero.toStdString()},
                                             {"ordemCarregamento", p.ordem ? Json(*p.ordem) : Json(nullptr)}}}});
        return {200, json(Json{{"success", true}, {"data", dados}})};
    }
    // The cancellations name the route by the planner's own return id.
    if (numero(ids.value(QStringLiteral("roteiro_integracao_ravex"))) < 0)
        return {400, falha("Roteirização inválida")};
    return {200, aceito(numero(ids.value(QStringLiteral("roteiro_integracao_ravex"))))};
}

QList<FakeRavex::Chamada> FakeRavex::chamadas() const
{
    std::lock_guard lock(m_lock);
    return m_chamadas;
}

QList<FakeRavex::Chamada> FakeRavex::chamadas(const QString& operacao) const
{
    QList<Chamada> r;
    for (const Chamada& c : chamadas())
        if (c.operacao == operacao)
            r << c;
    return r;
}

QMap<int, FakeRavex::Viagem> FakeRavex::viagens() const
{
    std::lock_guard lock(m_lock);
    return m_viagens;
}

QMap<int, FakeRavex::Entrega> FakeRavex::entregas() const
{
    std::lock_guard lock(m_lock);
    return m_entregas;
}

QMap<int, FakeRavex::Nota> FakeRavex::notas() const
{
    std::lock_guard lock(m_lock);
    return m_notas;
}

QMap<int, FakeRavex::Item> FakeRavex::itens() const
{
    std::lock_guard lock(m_lock);
    return m_itens;
}

QStringList FakeRavex::tokens() const
{
    std::lock_guard lock(m_lock);
    return m_tokens;
}

} // namespace korva::test

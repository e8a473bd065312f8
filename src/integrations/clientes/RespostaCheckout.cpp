#include "integrations/clientes/RespostaCheckout.h"
#include "core/Utf8.h"
#include "net/LeituraJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace korva::checkout {

namespace {

using Json = nlohmann::ordered_json;


[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

Json objeto(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        falha(S("Retorno da API vazio. Por favor verifique."));
    Json j = net::leJsonOrdenado(texto);
    if (j.is_discarded() && net::jsonProfundoDemais(texto))
        falha(net::mensagemJsonProfundo());
    if (j.is_discarded() || !j.is_object())
        falha(S("Retorno da API inválido: ") + texto.left(200));
    return j;
}

const Json* membro(const Json& j, const char* nome)
{
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(nome);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

const Json& objetoDe(const Json& j, const char* nome)
{
    static const Json vazio = Json::object();
    const Json* m = membro(j, nome);
    return m && m->is_object() ? *m : vazio;
}

const Json& primeiroDe(const Json* lista)
{
    static const Json vazio = Json::object();
    return lista && lista->is_array() && !lista->empty() ? lista->front() : vazio;
}

QString textoDe(const Json& j, const char* nome)
{
    const Json* m = membro(j, nome);
    if (!m)
        return QString();
    if (m->is_string())
        return QString::fromStdString(m->get<std::string>());
    return QString::fromStdString(m->dump());
}

// A whole number the checkout sends as a number or as digits.
qint64 inteiroDe(const Json& j, const char* nome, const char* padrao = nullptr)
{
    QString t = textoDe(j, nome).trimmed();
    if (t.isEmpty() && padrao)
        t = QString::fromLatin1(padrao);
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        falha(QLatin1Char('\'') + t.left(60) + S("' não é um valor inteiro válido."));
    return v;
}

std::optional<QDateTime> dataDe(const Json& j, const char* nome)
{
    const QString t = textoDe(j, nome).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        falha(QLatin1Char('\'') + t.left(60) + S("' não é uma data válida."));
    if (d.timeSpec() == Qt::LocalTime)
        d.setTimeSpec(Qt::UTC);
    return d.toUTC();
}

} // namespace

int StatusTransacao(const QString& status)
{
    QString t = status;
    for (QChar& c : t)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    static const struct {
        const char* texto;
        int codigo;
    } kStatus[] = {{"PENDENTE", 1},   {"PENDING", 1},        {"PAGO", 2},         {"PAID", 2},
                   {"NEGADO", 3},     {"DENIED", 3},         {"EXPIRADO", 4},     {"EXPIRED", 4},
                   {"CANCELADO", 5},  {"CANCELED", 5},       {"ANULADO", 5},      {"VOIDED", 5},
                   {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"AUTHORIZED", 7},
                   {"CHARGEBACK", 8}};
    for (const auto& s : kStatus)
        if (t == QString::fromUtf8(s.texto))
            return s.codigo;
    return 0;
}

Link leLink(const QString& resposta)
{
    const Json j = objeto(resposta);
    Link l;
    l.id = textoDe(j, "id");
    l.url = textoDe(j, "shortUrl");
    l.centavos = inteiroDe(j, "price");
    l.expira = dataDe(j, "expirationDate");
    return l;
}

Pagamento lePagamentos(const QString& resposta)
{
    const Json j = objeto(resposta);
    Pagamento p;
    const Json* pedidos = membro(j, "orders");
    if (!pedidos || !pedidos->is_array() || pedidos->empty())
        return p;
    const Json& primeiro = primeiroDe(pedidos);
    const Json& pg = objetoDe(primeiro, "payment");
    p.encontrado = true;
    p.orderNumber = textoDe(primeiro, "orderNumber");
    p.criado = dataDe(pg, "createdDate");
    p.status = StatusTransacao(textoDe(pg, "status"));
    p.centavos = inteiroDe(pg, "price");
    return p;
}

Pedido lePedido(const QString& resposta)
{
    const Json j = objeto(resposta);
    Pedido p;
    p.centavos = inteiroDe(primeiroDe(membro(objetoDe(j, "cart"), "items")), "unitPrice", "0");
    const Json& pg = objetoDe(j, "payment");
    p.evento = dataDe(pg, "createdDate");
    p.fim = dataDe(pg, "finishedDate");
    p.status = StatusTransacao(textoDe(pg, "status"));
    p.bandeira = textoDe(pg, "brand");
    p.codigoAutorizacao = textoDe(pg, "authorizationCode");
    return p;
}

qint64 leStatusTransacao(const QString& resposta)
{
    return inteiroDe(objeto(resposta), "status");
}

Token leToken(const QString& resposta)
{
    const Json j = objeto(resposta);
    Token t;
    t.token = textoDe(j, "access_token");
    t.segundos = inteiroDe(j, "expires_in");
    if (t.token.isEmpty() || t.segundos <= 0)
        falha(S("Token não recebido."));
    return t;
}

} // namespace korva::checkout

/*
 * Plays a SOAP 1.1 trip service with two operations, ImportarViagem and CancelarViagem, holding
 * the imported trips in memory. The constructor hooks atende() to the service path; it logs the
 * call, checks action, envelope and arguments against the DescritoresRavex descriptors, then gives
 * a scripted reply if one is queued or applies the login and trip rules. Malformed requests get an
 * HTTP error, mostly with a SOAP fault, while business refusals are a 200 whose Id is 0. The
 * script, the call log and the trips are guarded by m_mutex.
 */
#include "support/FakeMonitoramentoRotas.h"

#include "integrations/monitoramento/WSIntegracaoRavex.h"

#include "support/XmlDosFakes.h"

#include <pugixml.hpp>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva::test {

namespace {

using xml::elementos;
using xml::local;
using xml::nsDe;

// Envelope and Body must both be in this namespace, or the request counts as having no body.
const char* const kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// The children of n against the members of d: each known, in declared order,
// in ns, every always-written member present. Empty when right.
QString confere(pugi::xml_node n, const net::soap::DescricaoContrato& d, const QString& ns)
{
    int ultimo = -1;
    std::vector<bool> vistos(d.membros.size());
    for (pugi::xml_node f : elementos(n)) {
        if (nsDe(f) != ns)
            return u"elemento %1 fora do namespace"_s.arg(local(f.name()));
        const int i = d.indice(local(f.name()));
        if (i < 0)
            return u"elemento %1 desconhecido em %2"_s.arg(local(f.name()), d.nome);
        // Positions must strictly rise, so a repeated element is refused as well as a misplaced
        // one. With members A, B, C, the sequence B, A stops at 0 <= 1, while A, C gets through
        // here and fails below only if B is not optional.
        if (i <= ultimo)
            return u"elemento %1 fora de ordem em %2"_s.arg(local(f.name()), d.nome);
        ultimo = i;
        vistos[size_t(i)] = true;
        const net::soap::DescricaoMembro& m = d.membros[size_t(i)];
        if (m.lista && m.lista->contrato)
            for (pugi::xml_node e : elementos(f)) {
                if (local(e.name()) != m.lista->item)
                    return u"entrada %1 em %2"_s.arg(local(e.name()), m.nome);
                const QString erro = confere(e, *m.lista->contrato, ns);
                if (!erro.isEmpty())
                    return erro;
            }
    }
    for (size_t i = 0; i < d.membros.size(); ++i)
        if (!d.membros[i].opcional && !vistos[i])
            return u"elemento %1 ausente em %2"_s.arg(d.membros[i].nome, d.nome);
    return {};
}

// Text of the first matching child, compared without its prefix; a null string when there is none.
QString textoDe(pugi::xml_node pai, const char* nome)
{
    for (pugi::xml_node f : elementos(pai))
        if (local(f.name()) == QLatin1String(nome))
            return QString::fromUtf8(f.text().get());
    return {};
}

// An empty node when there is no such child; pugixml lets callers go on walking it and finds
// nothing.
pugi::xml_node filho(pugi::xml_node pai, const char* nome)
{
    for (pugi::xml_node f : elementos(pai))
        if (local(f.name()) == QLatin1String(nome))
            return f;
    return {};
}

// Covers the double quote too, which retorno() needs as it puts the namespace inside an attribute.
QByteArray escapa(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

} // namespace

// primeiroId is the Id of the first imported trip and the next ones count up from it. It has to be
// positive: 0 is the answer for a refusal, and a cancellation with an Id of 0 or less is turned
// down.
FakeMonitoramentoRotas::FakeMonitoramentoRotas(QString ns, QString login, QString senha, int primeiroId)
    : m_ns(std::move(ns))
    , m_login(std::move(login))
    , m_senha(std::move(senha))
    , m_proximo(primeiroId)
{
    server().Post(caminho().toStdString(), [this](const httplib::Request& req, httplib::Response& res) { atende(req, res); });
}

// Replaces whatever was still queued. Each reply is used once; when the queue is empty the normal
// rules apply again.
void FakeMonitoramentoRotas::roteiro(QList<Reply> respostas)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_roteiro = std::move(respostas);
}

// Builds the response envelope for op. An Id of 0 tells the client the call was refused.
QByteArray FakeMonitoramentoRotas::retorno(const QString& op, int id, const QString& mensagem,
                                           const QString& identificador) const
{
    QByteArray b = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                   "envelope/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/"
                   "2001/XMLSchema\"><soap:Body><"
                   + op.toUtf8() + "Response xmlns=\"" + escapa(ns()) + "\"><" + op.toUtf8() + "Result><Id>"
                   + QByteArray::number(id) + "</Id>";
    // A null message leaves the element out, while an empty one writes it empty. The identifier
    // below is left out in both cases.
    if (!mensagem.isNull())
        b += "<Mensagem>" + escapa(mensagem) + "</Mensagem>";
    if (!identificador.isEmpty())
        b += "<Identificador>" + escapa(identificador) + "</Identificador>";
    return b + "</" + op.toUtf8() + "Result></" + op.toUtf8() + "Response></soap:Body></soap:Envelope>";
}

QByteArray FakeMonitoramentoRotas::fault(const QString& texto) const
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
           "envelope/\"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode><faultstring>"
           + escapa(texto) + "</faultstring><detail /></soap:Fault></soap:Body></soap:Envelope>";
}

QList<FakeMonitoramentoRotas::Chamada> FakeMonitoramentoRotas::chamadas() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_chamadas;
}

QMap<QString, int> FakeMonitoramentoRotas::viagens() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_viagens;
}

void FakeMonitoramentoRotas::atende(const httplib::Request& req, httplib::Response& res)
{
    const auto responde = [&](int status, const QByteArray& corpo) {
        res.status = status;
        res.set_content(corpo.toStdString(), "text/xml; charset=utf-8");
    };
    // A prefix test, so "text/xml; charset=utf-8" passes. A request refused here is not logged in
    // chamadas().
    if (req.get_header_value("Content-Type").rfind("text/xml", 0) != 0) {
        res.status = 415;
        return;
    }
    QString acao = QString::fromStdString(req.get_header_value("SOAPAction"));
    // SOAP 1.1 clients send the action in quotes. The size test keeps a lone quote from being
    // taken for a pair.
    if (acao.size() >= 2 && acao.startsWith(u'"') && acao.endsWith(u'"'))
        acao = acao.mid(1, acao.size() - 2);
    // Held to the end of the call except for scripted replies, so the check for a known trip and
    // its insertion cannot interleave with another request.
    std::unique_lock<std::mutex> l(m_mutex);
    // Logged before any check of the content, so tests can also see calls that end in a fault.
    m_chamadas.append({acao, QByteArray::fromStdString(req.body)});
    const QString espaco = ns();
    QString op;
    // The action must be exactly the namespace, "/" and the operation name; otherwise op stays
    // empty and the call gets a fault.
    for (const QString& o : {u"ImportarViagem"_s, u"CancelarViagem"_s})
        if (acao == espaco + u"/"_s + o)
            op = o;
    if (op.isEmpty())
        return responde(500, fault(u"Server did not recognize the value of HTTP Header SOAPAction: %1."_s.arg(acao)));

    pugi::xml_document doc;
    if (!doc.load_buffer(req.body.data(), req.body.size()))
        return responde(400, fault(u"Requisição inválida"_s));
    const pugi::xml_node env = doc.document_element();
    pugi::xml_node corpo;
    if (local(env.name()) == u"Envelope"_s && nsDe(env) == QLatin1String(kSoap11))
        for (pugi::xml_node f : elementos(env))
            if (local(f.name()) == u"Body"_s && nsDe(f) == QLatin1String(kSoap11))
                corpo = f;
    // A wrong envelope leaves corpo empty, so it ends in the same fault as a body without the
    // operation.
    const QList<pugi::xml_node> partes = elementos(corpo);
    if (partes.size() != 1 || local(partes[0].name()) != op || nsDe(partes[0]) != espaco)
        return responde(500, fault(u"Corpo sem o elemento %1"_s.arg(op)));
    const pugi::xml_node operacao = partes[0];

    const DescritoresRavex d(espaco);
    // A reference into d, which therefore has to live as long as desc is used.
    const net::soap::DescricaoOperacao& desc = op == u"ImportarViagem"_s ? d.ImportarViagem : d.CancelarViagem;
    const QList<pugi::xml_node> args = elementos(operacao);
    // Checked first because the loop below indexes args and the descriptor's parameters together.
    if (size_t(args.size()) != desc.parametros.size())
        return responde(500, fault(u"Parâmetros de %1 em número errado"_s.arg(op)));
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (local(args[i].name()) != desc.parametros[size_t(i)].nome || nsDe(args[i]) != espaco)
            return responde(500, fault(u"Parâmetro %1 fora de ordem"_s.arg(local(args[i].name()))));
        if (desc.parametros[size_t(i)].contrato) {
            const QString erro = confere(args[i], *desc.parametros[size_t(i)].contrato, espaco);
            if (!erro.isEmpty())
                return responde(500, fault(u"Erro de formato: "_s + erro));
        }
    }
    // Comes after the format checks and before the login: a malformed request does not use up a
    // scripted reply, and a scripted one is given whatever the credentials. It also leaves
    // m_viagens alone, so a scripted success imports no trip.
    if (!m_roteiro.isEmpty()) {
        const Reply r = m_roteiro.takeFirst();
        // The reply may carry a delay; with the lock released, chamadas() and other requests are
        // not held up meanwhile.
        l.unlock();
        answer(r, res);
        return;
    }
    if (textoDe(operacao, "Login") != m_login || textoDe(operacao, "Senha") != m_senha)
        return responde(200, retorno(op, 0, u"Login ou senha inválidos."_s));
    if (op == u"ImportarViagem"_s) {
        // Relies on the count check above and on the descriptor declaring at least three
        // parameters for this operation.
        const QString identificador = textoDe(args[2], "Identificador");
        // The service takes no trip without its number or its deliveries.
        if (identificador.trimmed().isEmpty())
            return responde(200, retorno(op, 0, u"Viagem sem identificador."_s));
        // A missing Entregas and an empty one are refused alike.
        if (elementos(filho(args[2], "Entregas")).isEmpty())
            return responde(200, retorno(op, 0, u"Viagem %1 sem entregas."_s.arg(identificador), identificador));
        // An identifier stays taken until its trip is cancelled.
        if (m_viagens.contains(identificador))
            return responde(200, retorno(op, 0, u"A viagem %1 já foi importada."_s.arg(identificador), identificador));
        // Ids are not reused: with a first Id of 100, a trip imported, cancelled and imported
        // again gets 100 and then 101.
        const int id = m_proximo++;
        m_viagens.insert(identificador, id);
        return responde(200, retorno(op, id, u"Viagem importada com sucesso."_s, identificador));
    }
    const QString identificador = textoDe(operacao, "Identificador");
    const int id = textoDe(operacao, "IdViagem").toInt();
    // Identifier and Id must belong to the same trip. Text that is no number becomes 0, and
    // value() also gives 0 for an unknown identifier, so without the first test those two would
    // match each other.
    if (id <= 0 || m_viagens.value(identificador) != id)
        return responde(200, retorno(op, 0, u"Viagem %1 não encontrada."_s.arg(id), identificador));
    // A second cancellation of the same trip is then refused as not found, and the identifier can
    // be imported again.
    m_viagens.remove(identificador);
    return responde(200, retorno(op, id, u"Viagem cancelada."_s, identificador));
}

} // namespace korva::test

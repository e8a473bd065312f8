// The web service's replies, read as received (UTF-8 JSON): no database, no
// network, so the fuzzer reaches them alone.
#include "banking/U_PlugBoleto.h"

#include "core/Excecao.h"
#include "net/LeituraJson.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace korva {

namespace {

Json le(const QByteArray& resposta)
{
    // Bounded depth: a reply nested past it is refused as unreadable.
    Json j = net::leJsonOrdenado(resposta.toStdString());
    if (j.is_discarded())
        throw Exception(u"Resposta inválida do serviço de boletos."_s);
    return j;
}

const Json* membro(const Json& j, const char* nome)
{
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(nome);
    return it == j.end() ? nullptr : &*it;
}

const Json* primeiro(const Json* lista)
{
    return lista && lista->is_array() && !lista->empty() ? &lista->front() : nullptr;
}

// A text member as its text, a number or any other value as its JSON text.
QString texto(const Json* j)
{
    if (!j || j->is_null())
        return {};
    if (j->is_string())
        return QString::fromStdString(j->get<std::string>());
    return QString::fromStdString(j->dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json* sucesso(const Json& j)
{
    const Json* dados = membro(j, "_dados");
    return dados ? membro(*dados, "_sucesso") : nullptr;
}

} // namespace

QString LerResultadoEnvioPlugBoleto(const QByteArray& Resposta)
{
    const Json j = le(Resposta);
    return primeiro(sucesso(j)) ? u"SUCESSO"_s : u"ERRO"_s;
}

QString LerIdIntegracaoPlugBoleto(const QByteArray& Resposta)
{
    if (Resposta.trimmed().isEmpty())
        return {};
    const Json j = le(Resposta);
    const Json* s = primeiro(sucesso(j));
    return s ? texto(membro(*s, "idintegracao")) : QString();
}

QString LerErroEnvioPlugBoleto(const QByteArray& Resposta)
{
    const Json j = le(Resposta);
    const Json* dados = membro(j, "_dados");
    const Json* falha = primeiro(dados ? membro(*dados, "_falha") : nullptr);
    const Json* erro = falha ? membro(*falha, "_erro") : nullptr;
    const Json* erros = erro ? membro(*erro, "erros") : nullptr;
    if (!erros)
        return {};
    QString t = QString::fromStdString(erros->dump(-1, ' ', false, Json::error_handler_t::replace));
    t.remove(u'{');
    t.remove(u'}');
    return t;
}

QString LerProtocoloPlugBoleto(const QByteArray& Resposta)
{
    const Json j = le(Resposta);
    const Json* dados = membro(j, "_dados");
    return dados ? texto(membro(*dados, "protocolo")) : QString();
}

std::vector<SituacaoBoletoPlugBoleto> LerBoletosPlugBoleto(const QByteArray& Resposta)
{
    const Json j = le(Resposta);
    std::vector<SituacaoBoletoPlugBoleto> boletos;
    const Json* dados = membro(j, "_dados");
    if (!dados || !dados->is_array())
        return boletos;
    for (const Json& b : *dados)
        boletos.push_back({texto(membro(b, "idintegracao")), texto(membro(b, "situacao")), texto(membro(b, "motivo"))});
    return boletos;
}

// Failed and rejected boletos have nothing to print; a saved one is not
// registered yet, and the print request's reply tells.
bool SituacaoPermiteImpressao(const QString& Situacao)
{
    const QString s = Situacao.toUpper();
    return s != u"FALHA" && s != u"REJEITADO";
}

} // namespace korva

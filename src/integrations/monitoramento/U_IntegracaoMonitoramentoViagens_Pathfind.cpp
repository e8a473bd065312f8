// Pathfind: loading confirmation, trip liberation, its query and its revert.
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/monitoramento/RespostaMonitoramento.h"

#include "db/Field.h"
#include "db/Query.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"

#include <QApplication>
#include <QPalette>

#include <nlohmann/json.hpp>

#include <optional>


using namespace Qt::StringLiterals;

namespace korva {

namespace {

QColor destaque() { return QApplication::palette().color(QPalette::Highlight); }
const QColor kVerde(Qt::darkGreen);

QString campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); }

} // namespace

QString TF_IntegracaoMonitoramentoViagens::enderecoComRota(const QString& endereco) const
{
    // The route id goes in as one path segment: a "/" or "?" in it cannot
    // change the address the credentials are sent to.
    Q_Romaneio->first();
    const QString rota = Q_Romaneio->recordCount() > 0 ? campo(*Q_Romaneio, "ROTA_MONITORAMENTO_ID") : QString();
    QString e = endereco;
    return e.replace(u":idRoute"_s, net::HttpClient::pathSegment(rota));
}

namespace {

// One Pathfind call: false when it failed (the status 0 and an empty reply,
// or 999 and the refusal of a credential over plain http).
template <class Chama>
bool tenta(Chama&& chama, const QString& api, int& status, QString& resposta)
{
    try {
        chama();
        return true;
    } catch (const net::HttpError& e) {
        status = e.text() == net::HttpClient::plainHttpRefusal(api) ? 999 : 0;
        resposta = status == 999 ? e.text() : QString();
        return false;
    }
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const QString& ARecurso, int AIdAPI)
{
    exibirLog(u"Enviando Carregamento dos Pedidos"_s, Qt::black);
    if (!recursoParametrizado(AIdAPI, ARecurso, u"confirmarCarregamento"_s))
        ui::Abort();
    const QString endereco = campo(*Q_ParametrosIntegracao, "RECURSO");
    nlohmann::ordered_json objeto;
    nlohmann::ordered_json pois = nlohmann::ordered_json::array();
    db::Query& q = *Q_ValidaRotaMonitoramentoPOI;
    if (q.recordCount() > 0) {
        objeto["idRoute"] = campo(q, "ROTA_MONITORAMENTO_ID").toStdString();
        const int atual = q.recNo();
        for (; !q.eof(); q.next())
            pois.push_back(campo(q, "ROTA_MONITORAMENTO_POI").toStdString());
        q.setRecNo(atual);
    }
    objeto["pois"] = pois;
    const QString corpo = u"["_s + QString::fromStdString(objeto.dump()) + u"]"_s;

    int status = 0;
    QString resposta;
    bool ok = tenta(
        [&] {
            const Resposta r = chama("POST", endereco, corpo.toUtf8());
            status = r.status;
            resposta = r.corpo;
        },
        campo(*Q_ParametrosIntegracao, "INTEGRACAO"), status, resposta);
    ok = ok && status == 200 && !monitoramento::jsonNaoObjeto(resposta);
    if (ok) {
        vStatusCode = 200;
        atualizaStatus(1);
        GravaLogIntegracao(ARecurso, 0, u"Confirmação de Careregamento Concluído"_s, resposta, corpo, chave(),
                           vStatusCode, AIdAPI);
        exibirLog(u"Carregamento de Pedidos confirmado"_s, kVerde);
        return true;
    }
    vStatusCode = status;
    vRecurso = u"confirmarCarregamento"_s;
    vJsonEnvio = corpo;
    vIdentificador = u"Confirmação de Careregamento Pendente"_s;
    exibirLog(u"Atenção! Falha na Confirmação do Carregamento de Pedidos - "_s + mascarado(resposta) +
                  u", verique no console de integração"_s,
              Qt::red);
    ui::Abort();
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const QString& ARecurso, int AIdAPI)
{
    exibirLog(u"Enviando Liberação de Viagem"_s, Qt::black);
    if (!recursoParametrizado(AIdAPI, ARecurso, u"liberarViagem"_s))
        ui::Abort();
    const QString endereco = enderecoComRota(campo(*Q_ParametrosIntegracao, "RECURSO"));
    int status = 0;
    QString resposta;
    bool ok = tenta(
        [&] {
            const Resposta r = chama("POST", endereco, "{}");
            status = r.status;
            resposta = r.corpo;
        },
        campo(*Q_ParametrosIntegracao, "INTEGRACAO"), status, resposta);
    ok = ok && status == 202 && !monitoramento::jsonNaoObjeto(resposta);
    if (ok) {
        vStatusCode = 202;
        atualizaStatus(2);
        exibirLog(u"Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
                  "sistema de monitoramento"_s,
                  destaque());
        GravaLogIntegracao(ARecurso, 0, u"Liberação de Viagem Concluído"_s, resposta, endereco, chave(), vStatusCode,
                           AIdAPI);
        return true;
    }
    vStatusCode = status;
    vRecurso = u"liberarViagem"_s;
    vJsonEnvio = u"Apenas url: "_s + endereco;
    vIdentificador = u"Liberação de Viagem Pendente"_s;
    exibirLog(u"Atenção! Falha na Liberação da Viagem - "_s + mascarado(resposta), Qt::red);
    ui::Abort();
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(const QString& ARecurso, int AIdAPI)
{
    exibirLog(u"Consultando Liberação de Viagem"_s, Qt::black);
    if (!recursoParametrizado(AIdAPI, ARecurso, u"ConsultarLiberacaoViagem"_s))
        ui::Abort();
    const QString endereco = enderecoComRota(campo(*Q_ParametrosIntegracao, "RECURSO"));
    int status = 0;
    QString resposta;
    const bool chamou = tenta(
        [&] {
            const Resposta r = chama("GET", endereco, "{}");
            status = r.status;
            resposta = r.corpo;
        },
        campo(*Q_ParametrosIntegracao, "INTEGRACAO"), status, resposta);
    const std::optional<QString> situacao = chamou ? monitoramento::statusResposta(resposta) : std::nullopt;
    if (!situacao) {
        vStatusCode = status;
        vJsonEnvio = u"Apenas url: "_s + endereco;
        vIdentificador = u"Processo de Liberação de Viagem Pendente"_s;
        exibirLog(u"Atenção! Falha na Liberação da Viagem - "_s + mascarado(resposta), Qt::red);
        ui::Abort();
    }
    if (*situacao != u"DONE"_s) {
        exibirLog(u"Processo de Liberação Viagem pendente no Pathfind"_s, destaque());
        return true;
    }
    vStatusCode = status;
    atualizaStatus(3);
    exibirLog(u"Processo de Liberação de Viagem Concluído"_s, kVerde);
    GravaLogIntegracao(ARecurso, 0, u"Processo de Liberação de Viagem Concluído"_s, resposta, endereco, chave(),
                       vStatusCode, AIdAPI);
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const QString& ARecurso, int AIdAPI)
{
    exibirLog(u"Cancelando Liberação de Viagem"_s, Qt::black);
    if (!recursoParametrizado(AIdAPI, ARecurso, u"ReverterLiberacaoViagem"_s))
        ui::Abort();
    const QString endereco = enderecoComRota(campo(*Q_ParametrosIntegracao, "RECURSO"));
    int status = 0;
    QString resposta;
    const bool chamou = tenta(
        [&] {
            const Resposta r = chama("POST", endereco, "{}");
            status = r.status;
            resposta = r.corpo;
        },
        campo(*Q_ParametrosIntegracao, "INTEGRACAO"), status, resposta);
    const std::optional<QString> situacao = chamou ? monitoramento::statusResposta(resposta) : std::nullopt;
    if (!situacao) {
        vStatusCode = status;
        vJsonEnvio = u"Apenas url: "_s + endereco;
        vIdentificador = u"Processo de Cancelamento da Liberação de Viagem Pendente"_s;
        exibirLog(u"Atenção! Falha no Cancelamento da Liberação da Viagem - "_s + mascarado(resposta), Qt::red);
        return false;
    }
    if (*situacao != u"REVERTED"_s) {
        exibirLog(u"statuscode: "_s + QString::number(status) + u" error: "_s + mascarado(resposta), Qt::red);
        return true;
    }
    vStatusCode = status;
    atualizaStatus(0);
    exibirLog(u"Liberação de Viagem Cancelada"_s, kVerde);
    GravaLogIntegracao(ARecurso, 0, u"Processo de Cancelamento da Liberação de Viagem Concluído"_s, resposta,
                       endereco, chave(), vStatusCode, AIdAPI);
    return true;
}

} // namespace korva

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

// Each Pathfind operation goes through chamaPathfind, which shows a starting line, checks the
// resource, sends the request and returns a Chamada holding address, status and answer. The caller
// then decides what counts as success and moves the trip with atualizaStatus: 1 after the loading
// is confirmed, 2 when the release is requested, 3 when it is done, 0 when it is reverted. On
// failure vStatusCode, vJsonEnvio and vIdentificador are filled before the red line is shown.
// Confirmation, release and query then abort, while the revert returns false.
QColor destaque() { return QApplication::palette().color(QPalette::Highlight); }
const QColor kVerde(Qt::darkGreen);

QString campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); }

} // namespace

// Moves Q_Romaneio to its first row. With no rows the route is an empty string, so the marker is
// still taken out of the address. For example "trips/:idRoute/x" with route 55 gives "trips/55/x".
QString TF_IntegracaoMonitoramentoViagens::enderecoComRota(const QString& endereco) const
{
    // The route id goes in as one path segment: a "/" or "?" in it cannot
    // change the address the credentials are sent to.
    Q_Romaneio->first();
    const QString rota = Q_Romaneio->recordCount() > 0 ? campo(*Q_Romaneio, "ROTA_MONITORAMENTO_ID") : QString();
    QString e = endereco;
    return e.replace(u":idRoute"_s, net::HttpClient::pathSegment(rota));
}

// An HttpError does not leave this method: chamou stays false and resposta carries the error text
// instead of an answer, so callers must test chamou before trusting status or body. The address is
// filled before the try, so a failed call can still be reported with it.
TF_IntegracaoMonitoramentoViagens::Chamada TF_IntegracaoMonitoramentoViagens::chamaPathfind(
    const QString& inicio, const QString& ARecurso, int AIdAPI, const QString& operacao, const QByteArray& metodo,
    const QByteArray& corpo, bool comRota)
{
    exibirLog(inicio, Qt::black);
    if (!recursoParametrizado(AIdAPI, ARecurso, operacao))
        ui::Abort();
    Chamada c;
    const QString recurso = campo(*Q_ParametrosIntegracao, "RECURSO");
    c.endereco = comRota ? enderecoComRota(recurso) : recurso;
    try {
        const Resposta r = chama(metodo, c.endereco, corpo);
        c.status = r.status;
        c.resposta = r.corpo;
        c.chamou = true;
    } catch (const net::HttpError& e) {
        // The refusal to send over plain HTTP is told from other failures only by its text, so
        // both sides must build the same message. It gives status 999; any other HttpError gives
        // 0.
        const bool recusa = e.text() == net::HttpClient::plainHttpRefusal(campo(*Q_ParametrosIntegracao, "INTEGRACAO"));
        c.status = recusa ? 999 : 0;
        c.resposta = recusa ? e.text() : falhaDaChamada(e);
    }
    return c;
}

// Gives nothing when the call failed or when no status can be read from the answer, and has then
// already shown the failure. The HTTP status is not judged here, and the state's meaning is left
// to the caller.
std::optional<QString> TF_IntegracaoMonitoramentoViagens::situacaoLida(const Chamada& c, const QString& identificador,
                                                                       const QString& falha)
{
    std::optional<QString> situacao = c.chamou ? monitoramento::statusResposta(c.resposta) : std::nullopt;
    if (!situacao) {
        vStatusCode = c.status;
        vJsonEnvio = u"Apenas url: "_s + c.endereco;
        vIdentificador = identificador;
        exibirLog(falha + mascarado(c.resposta), Qt::red);
    }
    return situacao;
}

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const QString& ARecurso, int AIdAPI)
{
    nlohmann::ordered_json objeto;
    nlohmann::ordered_json pois = nlohmann::ordered_json::array();
    db::Query& q = *Q_ValidaRotaMonitoramentoPOI;
    // With route 7 and points A and B the body is [{"idRoute":"7","pois":["A","B"]}]. Without rows
    // idRoute is left out and the body is [{"pois":[]}].
    if (q.recordCount() > 0) {
        objeto["idRoute"] = campo(q, "ROTA_MONITORAMENTO_ID").toStdString();
        const int atual = q.recNo();
        for (; !q.eof(); q.next())
            pois.push_back(campo(q, "ROTA_MONITORAMENTO_POI").toStdString());
        // The walk moved the shared query to its end; this puts it back on the row it had.
        q.setRecNo(atual);
    }
    objeto["pois"] = pois;
    const QString corpo = u"["_s + QString::fromStdString(objeto.dump()) + u"]"_s;
    const Chamada c = chamaPathfind(u"Enviando Carregamento dos Pedidos"_s, ARecurso, AIdAPI,
                                    u"confirmarCarregamento"_s, "POST", corpo.toUtf8(), false);
    const int status = c.status;
    const QString& resposta = c.resposta;
    if (c.chamou && status == 200 && !monitoramento::jsonNaoObjeto(resposta)) {
        vStatusCode = 200;
        atualizaStatus(1);
        GravaLogIntegracao(ARecurso, 0, u"Confirmação de Careregamento Concluído"_s, resposta, corpo, chave(),
                           vStatusCode, AIdAPI);
        exibirLog(u"Carregamento de Pedidos confirmado"_s, kVerde);
        return true;
    }
    // Unlike the other operations, which report only the address, this one keeps the body, since
    // the route and points travel there.
    vStatusCode = status;
    vRecurso = u"confirmarCarregamento"_s;
    vJsonEnvio = corpo;
    vIdentificador = u"Confirmação de Careregamento Pendente"_s;
    exibirLog(u"Atenção! Falha na Confirmação do Carregamento de Pedidos - "_s + mascarado(resposta) +
                  u", verique no console de integração"_s,
              Qt::red);
    // Abort does not return, which is why no return follows it.
    ui::Abort();
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const QString& ARecurso, int AIdAPI)
{
    const Chamada c = chamaPathfind(u"Enviando Liberação de Viagem"_s, ARecurso, AIdAPI, u"liberarViagem"_s, "POST",
                                    "{}", true);
    const int status = c.status;
    const QString& resposta = c.resposta;
    const QString& endereco = c.endereco;
    const bool ok = c.chamou;
    // 202 means the request was accepted, not finished, so the trip only reaches status 2 here;
    // ConsultarLiberacaoViagem moves it to 3 later.
    if (ok && status == 202 && !monitoramento::jsonNaoObjeto(resposta)) {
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
    const Chamada c = chamaPathfind(u"Consultando Liberação de Viagem"_s, ARecurso, AIdAPI,
                                    u"ConsultarLiberacaoViagem"_s, "GET", "{}", true);
    const std::optional<QString> situacao =
        situacaoLida(c, u"Processo de Liberação de Viagem Pendente"_s, u"Atenção! Falha na Liberação da Viagem - "_s);
    if (!situacao)
        ui::Abort();
    const int status = c.status;
    const QString& resposta = c.resposta;
    const QString& endereco = c.endereco;
    // A release still running is not an error: nothing is stored, and the query can be repeated
    // until the answer is DONE.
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

// False means that no state could be read. A state other than REVERTED is shown in red and returns
// true, with atualizaStatus not called.
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const QString& ARecurso, int AIdAPI)
{
    const Chamada c = chamaPathfind(u"Cancelando Liberação de Viagem"_s, ARecurso, AIdAPI,
                                    u"ReverterLiberacaoViagem"_s, "POST", "{}", true);
    // A failure here is shown, not logged: the Cancela driver goes on.
    const std::optional<QString> situacao =
        situacaoLida(c, u"Processo de Cancelamento da Liberação de Viagem Pendente"_s,
                     u"Atenção! Falha no Cancelamento da Liberação da Viagem - "_s);
    if (!situacao)
        return false;
    const int status = c.status;
    const QString& resposta = c.resposta;
    const QString& endereco = c.endereco;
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

#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace korva::test {

// The transport-management system's four WCF services under
// "/RUD.WebService/<Cargas|NFe|CTe|MDFe>.svc", as the real one answers them:
// SOAP 1.2 only (415 otherwise), the action "http://tempuri.org/I<service>/<op>"
// of the path's service (else an ActionNotSupported fault), the header
// element Token of namespace "Token" holding the installation's token (else
// a fault). AdicionarCarga checks the products' and drivers' namespaces and
// every CNPJ or CPF's check digits (a fault otherwise), keeps one open load
// per load-list number and one order protocol per shipper's order (an order
// sent again keeps its protocol), closes the load when asked (moving it on to
// "AgNFe"). BuscarSituacaoCarga answers the load's state.
class FakeTms : public FakeHttpServer {
public:
    explicit FakeTms(QString token, int primeiraCarga = 7001, int primeiroPedido = 9001);

    // baseUrl() + "/RUD.WebService": the API's URL.
    QString url() const { return baseUrl() + QStringLiteral("/RUD.WebService"); }

    // Answers (status, body) that replace the next verdicts of op after the
    // checks, in order.
    void roteiro(const QString& op, QList<Reply> respostas);
    // Runs in the server's thread when op arrives, before it is answered.
    void aoReceber(const QString& op, std::function<void()> f);
    // A reply envelope of AdicionarCarga with its code, message and protocols
    // (none when both are 0).
    static QByteArray retornoAdicionarCarga(int codigo, const QString& mensagem, int carga = 0, int pedido = 0);
    static QByteArray fault(const QString& texto);

    struct Chamada {
        QString servico;
        QString operacao;
        QByteArray corpo;
    };
    QList<Chamada> chamadas() const;
    QList<Chamada> chamadas(const QString& operacao) const;

    struct Carga {
        int protocolo = 0;
        QString numero;
        QString situacao;
        // Shipper's order -> order protocol, in the order they came.
        QList<QPair<QString, int>> pedidos;
    };
    // By load protocol.
    QMap<int, Carga> cargas() const;
    // A load's state as the service moves it (tests move it on).
    void defineSituacao(int protocolo, const QString& situacao);

private:
    void atende(const QString& servico, const httplib::Request& req, httplib::Response& res);

    QString m_token;
    int m_proximaCarga;
    int m_proximoPedido;
    mutable std::mutex m_mutex;
    QMap<QString, QList<Reply>> m_roteiro;
    QMap<QString, std::function<void()>> m_ganchos;
    QList<Chamada> m_chamadas;
    QMap<int, Carga> m_cargas;
};

} // namespace korva::test

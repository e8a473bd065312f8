#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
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
// a fault). AdicionarCarga checks every element's namespace and order
// against the catalogue's contracts (a fault otherwise) and every CNPJ or
// CPF's check digits, refuses (300) a branch or a vehicle (trailers too) it
// was not told of and a new order for a load already closed, keeps one open
// load per load-list number and one order protocol per shipper's order (an
// order sent again keeps its protocol), closes the load when asked (moving it
// on to "AgNFe"). BuscarSituacaoCarga answers the load's state. Scripted
// answers keep their delay and drop.
// EnviarArquivoXMLNFe takes only a stream of UTF-16LE code units without
// byte-order mark holding one of the XML files it was told to expect (or any
// XML when it was told none), and
// answers a token; IntegrarNotasFiscais refuses a token it did not give or
// protocols that are not an order of that load. The CT-e and MDF-e fetches
// (document kinds "Todos" and "PDF" only) answer what the load was given.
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
    // A reply envelope of op with its code and message and no payload.
    static QByteArray retorno(const QString& op, int codigo, const QString& mensagem);
    // A reply envelope of EnviarArquivoXMLNFe.
    static QByteArray retornoEnvioXml(int codigo, const QString& mensagem, const QString& token);
    // The branches (CodigoIntegracao) and vehicles (plates, any punctuation)
    // registered at the service.
    void conheceFilial(const QString& codigo);
    void conheceVeiculo(const QString& placa);
    // A token the service knows (a file it received before).
    void emiteToken(const QString& token);

    // The XML files EnviarArquivoXMLNFe accepts (none given: any XML).
    void esperaXml(const QString& xml);
    struct Documento {
        int numero = 0;
        int serie = 1;
        QString chave;
        QString dataEmissao;
        QString situacao;
        QByteArray pdf;
        QString xml;
        // A CT-e's order protocols.
        QList<int> pedidos;
        // The PDF as sent (empty: pdf in base64).
        QByteArray pdfBase64;
    };
    // The documents the load's fetches answer; total: NumeroTotalDeRegistro
    // (-1: their count).
    void emiteCTe(int protocoloCarga, QList<Documento> ctes, int total = -1);
    void emiteMDFe(int protocoloCarga, QList<Documento> mdfes);
    // The cancellation: a request needs a reason and a user; each query answers
    // the next of these states (the last one again), "Cancelada" cancels the
    // load (its number then makes a new load).
    void roteiroCancelamento(QStringList situacoes, const QString& motivoRejeicao = {});
    struct Pedido {
        int protocolo = 0;
        QString motivo;
        QString usuario;
    };
    QList<Pedido> cancelamentosPedidos() const;
    // Once every order of a closed load is tied to its file, the load gets a
    // CT-e for each two orders and one MDF-e, of the company cnpj (the demo).
    void emiteAoIntegrar(const QString& cnpj) { m_emiteCnpj = cnpj; }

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
        // Order protocols whose file is tied.
        QList<int> integrados;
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
    QSet<QString> m_filiais, m_veiculos;
    QStringList m_xmls;
    QMap<QString, QString> m_tokens; // token -> XML
    QMap<int, QPair<QList<Documento>, int>> m_ctes;
    QMap<int, QList<Documento>> m_mdfes;
    QString m_emiteCnpj;
    QStringList m_situacoesCancelamento{QStringLiteral("Cancelada")};
    QString m_motivoRejeicao;
    QList<Pedido> m_cancelamentos;
};

} // namespace korva::test

#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>

namespace korva::test {

// The route-monitoring SOAP service (SiviraFullWebServiceSoap) at
// "/sivirafull/Service.asmx": SOAP 1.1 only (415 otherwise), the action
// "<ns>/ImportarViagem" or "<ns>/CancelarViagem" (else the service's fault),
// the request's elements in the order and with the members the descriptor set
// of ns declares (else a fault). A wrong login, a trip whose Identificador is
// already imported and not cancelled, and a cancel of a trip it does not know
// are answered Id 0 with the service's text, and so is a trip without its
// Identificador or without deliveries; an imported trip gets the next number
// from the first one given, a cancel its own number back. A scripted answer
// keeps its delay and its drop.
class FakeMonitoramentoRotas : public FakeHttpServer {
public:
    // An empty ns: the service's own address (known once started).
    FakeMonitoramentoRotas(QString ns, QString login, QString senha, int primeiroId = 77);
    QString ns() const { return m_ns.isEmpty() ? endereco() : m_ns; }

    static QString caminho() { return QStringLiteral("/sivirafull/Service.asmx"); }
    QString endereco() const { return baseUrl() + caminho(); }

    // Answers that replace the next verdicts (after the checks), in order.
    void roteiro(QList<Reply> respostas);
    // A reply of the service: the Retorno of op, under "<op>Result".
    QByteArray retorno(const QString& op, int id, const QString& mensagem, const QString& identificador = {}) const;
    QByteArray fault(const QString& texto) const;

    struct Chamada {
        QString acao;
        QByteArray corpo;
    };
    QList<Chamada> chamadas() const;
    // Identificador -> trip number of the trips imported and not cancelled.
    QMap<QString, int> viagens() const;

private:
    void atende(const httplib::Request& req, httplib::Response& res);

    QString m_ns;
    QString m_login;
    QString m_senha;
    int m_proximo;
    mutable std::mutex m_mutex;
    QList<Reply> m_roteiro;
    QList<Chamada> m_chamadas;
    QMap<QString, int> m_viagens;
};

} // namespace korva::test

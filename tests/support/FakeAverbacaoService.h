#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <mutex>

namespace korva::test {

// The insurer's endorsement service (ATM: RPC/encoded SOAP in ISO-8859-1,
// "urn:ATMWebSvr") as a local fake: averbaCTe20 on its endpoint and on the
// path its WSDL names. It refuses, as the service does, a wrong SOAP action,
// an envelope not in ISO-8859-1 or that it cannot read, a missing value (a
// fault each), and a wrong user, password or ATM code (its ERRO answer); it
// endorses the CT-e whose key the XML carries, or answers what it is told:
// TESTE, ERRO 001 with the existing protocol, ERRO 005, a fault, an HTTP 500
// page, a late answer, a dropped connection, an answer without AVERBADO,
// TESTE or ERRO, text that is not XML.
class FakeAverbacaoService : public FakeHttpServer {
public:
    struct Acesso {
        QString usuario;
        QString senha;
        QString codAtm;
    };
    enum class Modo { Averbado, Teste, Erro001, Erro005, Fault, Http500, Atraso, Queda, SemElementos, NaoXml };
    // What one averbaCTe20 carried, as the service decoded it.
    struct Averbacao {
        QString caminho;
        QString usuario;
        QString senha;
        QString codatm;
        QString xmlCTe;
    };

    static constexpr const char* kCaminho = "/index.soap";
    // Where the WSDL says the service is.
    static constexpr const char* kCaminhoWsdl = "/atm/webservice/averbacao.soap";

    explicit FakeAverbacaoService(Acesso acesso);
    ~FakeAverbacaoService() override { stop(); }

    void setModo(Modo modo, int atrasoMs = 0);
    // The endorsement's date and time in the answers (default: now).
    void setMomento(const QDateTime& momento);
    // The address to put in averbacao/endereco (the host: the default path
    // applies).
    QString endereco() const { return baseUrl(); }
    QList<Averbacao> averbacoes() const;
    // The protocol the service gives the CT-e of this key.
    static QString protocolo(const QString& chave);
    // The service's demo access (the demo's insurer).
    static Acesso acessoDemo();

private:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
    };
    Resposta responde(const QString& caminho, const QString& acao, const QByteArray& corpo);
    QByteArray resposta(const QString& xml) const;
    QByteArray wsdl() const;

    Acesso m_acesso;
    mutable std::mutex m_lock;
    Modo m_modo = Modo::Averbado;
    int m_atrasoMs = 0;
    QDateTime m_momento;
    QList<Averbacao> m_averbacoes;
};

} // namespace korva::test

#pragma once

#include "support/FakeHttpServer.h"

#include <QList>
#include <QMap>
#include <QString>

#include <mutex>
#include <optional>

namespace korva::test {

// The postal-code web service (RPC/encoded SOAP, "urn:U_QVR-IQVRCep") as a
// local fake: ConsultaCep and ConsultaEndereco on its one path. It refuses,
// as the service does, a wrong SOAP action, an envelope it cannot read and
// wrong access values (a fault each), and a ConsultaCep code that is not
// eight digits; it answers the addresses it holds (none, one, several for a
// code) or, when told, a fault, an HTTP 500 page, a late answer or a dropped
// connection.
class FakeCepService : public FakeHttpServer {
public:
    struct Endereco {
        QString cod_munic;
        QString cep; // eight digits
        QString endereco;
        QString uf;
        QString nome_munic;
        QString bairro;
    };
    enum class Modo { Normal, Fault, Http500, Atraso, Queda };

    static constexpr const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/IQVRCep";

    FakeCepService(QString hashAut, QString info);
    // Stopped before its members go: a late request still in its handler ends first.
    ~FakeCepService() override { stop(); }

    // Addresses the service knows (a code may have several).
    void adiciona(const Endereco& e);
    void setModo(Modo modo, int atrasoMs = 0);
    // The address to put in cep/endereco.
    QString endereco() const;
    // The demo's addresses.
    void carregaDemo();

    // The service's answer to one request body with its SOAP action.
    struct Resposta {
        int status = 200;
        QByteArray corpo;
    };
    Resposta responde(const QString& acao, const QByteArray& corpo);

    static QByteArray fault(const QString& codigo, const QString& texto);

private:
    QByteArray resposta(const QString& operacao, const QList<Endereco>& itens) const;

    QString m_hash;
    QString m_info;
    mutable std::mutex m_lock;
    QList<Endereco> m_enderecos;
    Modo m_modo = Modo::Normal;
    int m_atrasoMs = 0;
};

} // namespace korva::test

#pragma once

#include "support/FakeHttpServer.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <mutex>

namespace korva::test {

// The freight-payment-card service (document/literal SOAP) as a local fake:
// WSTransacional's execute on its one path. It refuses, as the service does,
// a SOAP action that is not empty, an envelope it cannot read, an operation
// outside its namespace and a context it does not know (a fault each); a
// known context answers the fields it was given.
class FakePamCardService : public FakeHttpServer {
public:
    using Campos = QList<QPair<QString, QString>>;
    static constexpr const char* kCaminho = "/WSTransacional";

    explicit FakePamCardService(QString ns);
    ~FakePamCardService() override { stop(); }

    void responde(const QString& context, const Campos& campos);
    QString endereco() const { return baseUrl() + QString::fromLatin1(kCaminho); }
    // The context and fields of each execute it took.
    QList<QPair<QString, Campos>> pedidos() const;

private:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
    };
    Resposta atende(const QString& acao, const QByteArray& corpo);

    QString m_ns;
    mutable std::mutex m_lock;
    QMap<QString, Campos> m_respostas;
    QList<QPair<QString, Campos>> m_pedidos;
};

} // namespace korva::test

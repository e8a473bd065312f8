#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace korva::test {

// The card checkout on loopback, refusing what the real one refuses. Paths
// under /api: "public/v2/token" (Basic with the user and password given, a
// new bearer each time, the earlier ones refused 401 from then on),
// "public/v1/products" (links: create, update, query, delete; the body
// checked: members in order, strings, whole cents and grams), their
// "/payments" (the payment scripted per link; an empty 404 once the link
// expired), "public/v2/orders/N" (the checkout's order of a payment) and its
// "/capture" and "/void" (with or without ?amount=): a capture twice, a void
// of a void, an amount beyond the authorised one and anything of an unknown
// order are refused 400 with the checkout's error body. A bearer is refused
// 401 once its "expires_in" has passed; a void is final: the link's payment
// and the order read "Voided" from then on.
class FakeCheckout : public FakeHttpServer {
public:
    FakeCheckout(QString usuario, QString senha);

    // Resource paths of the console, by resource name.
    static QMap<QString, QString> servicos();

    // A link made before the fake started (the demo's), of that price.
    void conhece(const QString& idLink, qint64 centavos);
    // The link's payment from now on: status text and cents; the order
    // number it gets ("pedido-<link>").
    void paga(const QString& idLink, const QString& status, qint64 centavos);
    // The link's validity passed: its payments query answers an empty 404.
    void expira(const QString& idLink);
    // The status the next capture or void of the order answers (2 and 5 by default).
    void statusCaptura(const QString& orderNumber, int status);
    void statusVoid(const QString& orderNumber, int status);
    // The status text the checkout order shows (the link's payment by default).
    void statusPedido(const QString& orderNumber, const QString& status);
    // The checkout order's cart without items.
    void semItens(const QString& orderNumber);
    // Seconds the tokens last ("expires_in").
    void setValidadeToken(int segundos);
    // The current token's time passes: refused from now on, as expired.
    void expiraToken();

    int tokensEmitidos() const;
    QString tokenAtual() const;
    // Cents captured and voided per order; the bodies refused, with why.
    QMap<QString, qint64> capturado() const;
    QMap<QString, qint64> cancelado() const;
    QStringList recusas() const;
    // The links as they stand: id -> the body last sent (empty once deleted).
    QMap<QString, QByteArray> links() const;

private:
    struct Link {
        QByteArray corpo;
        bool excluido = false, expirado = false;
        QString status;
        qint64 centavos = 0;
    };
    struct Ordem {
        QString link;
        qint64 autorizado = 0, capturado = 0, cancelado = 0;
        bool capturou = false, cancelou = false;
        int statusCaptura = 2, statusVoid = 5;
        bool semItens = false;
        QString status;
    };
    void responde(httplib::Response& res, int status, const QByteArray& corpo);
    bool autorizado(const httplib::Request& req, httplib::Response& res);
    QString checaCorpo(const QByteArray& corpo, bool criar) const;
    void recusa(httplib::Response& res, int status, const QString& motivo);

    QString m_usuario, m_senha;
    mutable std::mutex m_m;
    int m_tokens = 0;
    int m_validade = 1200;
    // When the current token stops being taken.
    QDateTime m_fimToken;
    int m_proximo = 0;
    QString m_token;
    QMap<QString, Link> m_links;
    QMap<QString, Ordem> m_ordens;
    QStringList m_recusas;
};

} // namespace korva::test

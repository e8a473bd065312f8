#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace korva::checkout {

// The checkout's replies as the card operations record them. Each reader
// raises with the text the operation answers: an empty reply "Retorno da API
// vazio. Por favor verifique.", a reply that is no JSON object, a number or
// date that is none. Amounts are whole cents; dates UTC (a date without its
// zone taken as written).

// The status code of a payment's status text (letters a-z folded); 0 when none.
int StatusTransacao(const QString& status);

struct Link {
    QString id, url;
    qint64 centavos = 0;
    std::optional<QDateTime> expira;
};
Link leLink(const QString& resposta);

// The first payment of a link; found false when the link has none.
struct Pagamento {
    bool encontrado = false;
    QString orderNumber;
    std::optional<QDateTime> criado;
    int status = 0;
    qint64 centavos = 0;
};
Pagamento lePagamentos(const QString& resposta);

// The checkout's order of a payment: its first item's price (0 without one).
struct Pedido {
    qint64 centavos = 0;
    std::optional<QDateTime> evento, fim;
    int status = 0;
    QString bandeira, codigoAutorizacao;
};
Pedido lePedido(const QString& resposta);

// A capture's or void's status number.
qint64 leStatusTransacao(const QString& resposta);

struct Token {
    QString token;
    qint64 segundos = 0;
};
// The access token and how long it lasts; raises when either is missing.
Token leToken(const QString& resposta);

} // namespace korva::checkout

#pragma once

#include "integrations/clientes/ClientesIntegracao.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace korva::test {

// The card checkout installed for a test: each link operation is recorded
// ("CriarLinkPagamento 123") and answers as scripted by its name: "OK" (the
// default), a refusal's text, or "!" + a text to raise it. An "OK" writes on
// the session what the checkout stores: the link, its deletion, the payments
// found (the reply's orderNumber), the void, each with its history row.
class CheckoutGravador {
public:
    CheckoutGravador();
    ~CheckoutGravador();
    CheckoutGravador(const CheckoutGravador&) = delete;
    CheckoutGravador& operator=(const CheckoutGravador&) = delete;

    QStringList chamadas;
    QMap<QString, QString> respostas;
    // The reply of ConsultarPagamentoIDLink (JSON).
    QString pagamentos;
};

} // namespace korva::test

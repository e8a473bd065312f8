#pragma once

#include <QString>
#include <QVariant>

namespace korva::devolucao {

// The texts the return order's header and its entry screen share.
extern const QString kMesmaData;
extern const QString kBloqueado;
extern const QString kNaoRepresentante;
extern const QString kTabelaRepresentante;
extern const QString kCondicao;
extern const QString kEspecieCliente;
extern const QString kEspecieRepresentante;

// The customer's latest blocking-history row says "B".
bool ClienteBloqueado(const QVariant& Cliente);
// Another order of the customer (not Pedido) emitted on the server's day:
// days compared, the server's time would match only at midnight.
bool PedidoDoClienteNoDia(const QVariant& Cliente, const QVariant& Pedido);

} // namespace korva::devolucao

#pragma once

// The reply envelope and the page of the transport-management services: two
// shapes in `RUD.WebService`, instantiated by a payload under the name the
// service's table gives (never computed from the payload).

#include "net/soap/Contrato.h"

namespace korva::tms {

QString nsRud();

// `CodigoMensagem`, `DataRetorno`, `Mensagem`, `Objeto` (the payload, named
// "Objeto"; nillable unless a boolean, an int or an enumeration), `Status`.
net::soap::DescricaoContrato Retorno(const QString& nome, net::soap::DescricaoMembro objeto);
// `Itens` (the list) and `NumeroTotalDeRegistro`.
net::soap::DescricaoContrato Paginacao(const QString& nome, const net::soap::DescricaoLista& itens);

} // namespace korva::tms

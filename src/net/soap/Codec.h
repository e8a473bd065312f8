#pragma once

// The wire form of data contracts: the request of an operation (document/
// literal, every element in its declaring contract's namespace as the default
// xmlns, no prefixes) and the reading of its result.

#include "net/soap/Contrato.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace korva::net::soap {

QString nsEnvelope(VersaoSoap v);

// The shortest text with "." that reads back as d, never in exponent form;
// a value that is not finite raises std::invalid_argument.
QString textoDecimal(double d);

// The request: header children (XML fragments, copied as given), then the
// operation element with its parameters in declared order, both in the
// service namespace ns. args holds one
// value per parameter; they stay the caller's. A bad fragment, a missing
// argument or a value of another kind raises std::invalid_argument.
QByteArray envelope(VersaoSoap versao, const DescricaoOperacao& op, const std::vector<Valor>& args,
                    const QList<QByteArray>& cabecalhos = {}, const QString& ns = nsServico());

// The result of op's reply (its response and result elements in ns), in
// either SOAP version: nullptr when the result
// element is absent or nil. A fault raises Fault with its text; a reply that
// is not XML, has no body or no "<op>Response", a value of the wrong form or a
// nil one of a member that is not nillable, raises FormatError "Resposta inválida do serviço: " + op.
std::unique_ptr<Objeto> leResultado(const QByteArray& xml, const DescricaoOperacao& op, const QString& ns = nsServico());

} // namespace korva::net::soap

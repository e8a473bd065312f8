#pragma once

#include <QString>

#include <exception>

namespace korva::net {

// What a user reads of a failed outside call: the service and the cause in
// Portuguese for a transport failure or a reply that is not the service's
// (HttpError::mensagem), the service's own text for a SOAP fault, what() of
// anything else. The technical text (what()) belongs to the call log.
QString mensagemFalha(const std::exception& e, const QString& servico);

} // namespace korva::net

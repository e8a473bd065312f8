/*
 * Picks the user's message by the exception's dynamic type; a SOAP format error is worded as an
 * HttpError with an invalid reply.
 */
#include "net/FalhaServico.h"

#include "net/HttpClient.h"
#include "net/Soap.h"

namespace korva::net {

QString mensagemFalha(const std::exception& e, const QString& servico)
{
    if (const auto* http = dynamic_cast<const HttpError*>(&e))
        return http->mensagem(servico);
    if (dynamic_cast<const soap::FormatError*>(&e))
        return HttpError::respostaInvalida(QString()).mensagem(servico);
    return QString::fromUtf8(e.what());
}

} // namespace korva::net

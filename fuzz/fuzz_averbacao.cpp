// The insurer's replies and WSDL, and the freight-payment-card replies, over
// any bytes: the SOAP reader (envelope, fault, Latin-1 by the declaration),
// the endorsement answer inside it and on its own, the WSDL's port address,
// the payment card's returned fields.
#include "net/Soap.h"
#include "shipping/U_AverbacaoSeguro.h"
#include "shipping/U_AverbacaoSeguroATM.h"
#include "shipping/WS_PamCard.h"

#include <cstdint>
#include <stdexcept>

namespace {

void resposta(const QString& texto)
{
    try {
        (void)korva::LeRetornoAverbacao(texto).ProtocoloAverbacao.size();
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registrado = (korva::RegistraWS_PamCard(QStringLiteral("urn:pamcard")), true);
    (void)registrado;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        resposta(korva::net::soap::leResposta(bytes, QStringLiteral("averbaCTe20")).texto);
    } catch (const korva::net::soap::FormatError&) {
    } catch (const korva::net::soap::Fault&) {
    }
    try {
        (void)korva::LeResponseTO(korva::net::soap::leResposta(bytes, QStringLiteral("execute"), QStringLiteral("return"))).size();
    } catch (const korva::net::soap::FormatError&) {
    } catch (const korva::net::soap::Fault&) {
    }
    resposta(QString::fromUtf8(bytes));
    (void)korva::LeEnderecoWsdlATM(bytes).size();
    return 0;
}

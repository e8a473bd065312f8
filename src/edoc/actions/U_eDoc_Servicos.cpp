/*
 * Holds the single ServicosCentro table in a function-local static and tests a std::function slot
 * before calling it, so an empty one raises NotAvailableYet instead of std::bad_function_call.
 */
#include "edoc/actions/U_eDoc_Servicos.h"

#include "framework/NotAvailable.h"

namespace korva {

ServicosCentro& servicosCentro()
{
    static ServicosCentro s;
    return s;
}

std::unique_ptr<BoletosCentro> criaBoletosCentro()
{
    if (!servicosCentro().boletos)
        throw NotAvailableYet(QStringLiteral("Boletos"));
    return servicosCentro().boletos();
}

void abreCertificadoCentro(const CertificadoNota& nota)
{
    if (!servicosCentro().certificado)
        throw NotAvailableYet(QStringLiteral("Certificados"));
    servicosCentro().certificado(nota);
}

} // namespace korva

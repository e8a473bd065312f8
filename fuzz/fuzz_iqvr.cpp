// The XML-storage service's replies over any bytes: the SOAP reply reader
// (envelope, fault, multi-references), the array of its document class and
// the stored flag.
#include "inbound/sefaz/WS_MDE.h"
#include "net/Soap.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const korva::NFeStruct& n :
             korva::LeNFeStructArray(korva::net::soap::leResposta(xml, QStringLiteral("ConsultaNotasDestinadas"))))
            (void)n.chave.size();
    } catch (const korva::net::soap::FormatError&) {
    } catch (const korva::net::soap::Fault&) {
    }
    try {
        (void)korva::LeByte(korva::net::soap::leResposta(xml, QStringLiteral("XmlArmazenado")));
    } catch (const korva::net::soap::FormatError&) {
    } catch (const korva::net::soap::Fault&) {
    }
    return 0;
}

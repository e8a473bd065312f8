// The postal-code service's replies over any bytes: the SOAP reply reader
// (envelope, fault, multi-references) and the array of its address class.
#include "net/Soap.h"
#include "sales/WS_CEP.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* operacao : {"ConsultaCep", "ConsultaEndereco"}) {
        try {
            const korva::CepStructArray r = korva::LeCepStructArray(korva::net::soap::leResposta(xml, QString::fromLatin1(operacao)));
            for (const korva::CepStruct& c : r)
                (void)c.cep.size();
        } catch (const korva::net::soap::FormatError&) {
        } catch (const korva::net::soap::Fault&) {
        }
    }
    return 0;
}

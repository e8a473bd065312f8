// The route-monitoring service's replies over any bytes: the Retorno under
// "<op>Result" or as the response's single child, faults of SOAP 1.1.
#include "integrations/monitoramento/WSIntegracaoRavex.h"
#include "net/Soap.h"
#include "net/soap/Codec.h"

#include <cstdint>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DescritoresRavex d(QStringLiteral("http://rotas.exemplo/sivirafull/Service.asmx"));
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const net::soap::DescricaoOperacao* op : {&d.ImportarViagem, &d.CancelarViagem}) {
        try {
            (void)leRetornoRavex(xml, d, *op);
        } catch (const net::soap::FormatError&) {
        } catch (const net::soap::Fault&) {
        }
    }
    return 0;
}

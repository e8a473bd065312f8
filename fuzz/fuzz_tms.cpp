// The transport-management services' replies over any bytes, read through
// the real catalogue's operations as the load integration reads them. The
// first line names the operation ("ICargas AdicionarCarga"); an unknown
// name picks one of every interface's operations by the line's bytes.
#include "ContratosTms.h"
#include "integrations/tms/contratos/CatalogoTms.h"
#include "integrations/tms/contratos/ContratoTipado.h"
#include "net/Soap.h"
#include "net/soap/Codec.h"

#include <cstdint>
#include <stdexcept>

using namespace korva;
using namespace korva::net::soap;

namespace {

const DescricaoOperacao* operacaoDa(const QByteArray& linha)
{
    const tms::CatalogoTms& cat = tms::CatalogoTms::instancia();
    const QList<QByteArray> partes = linha.trimmed().split(' ');
    if (partes.size() == 2)
        if (const DescricaoOperacao* op = cat.operacao(QString::fromLatin1(partes[0]), QString::fromLatin1(partes[1])))
            return op;
    std::vector<const DescricaoOperacao*> todas;
    for (const char* i : {"ICargas", "INFe", "ICTe", "IMDFe"})
        for (const DescricaoOperacao* op : cat.operacoes(QString::fromLatin1(i)))
            todas.push_back(op);
    if (todas.empty())
        return nullptr;
    return todas[size_t(qHash(linha)) % todas.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype fim = entrada.indexOf('\n');
    const DescricaoOperacao* op = operacaoDa(fim < 0 ? QByteArray() : entrada.left(fim));
    if (!op)
        return 0;
    const QByteArray xml = fim < 0 ? entrada : entrada.mid(fim + 1);
    try {
        std::unique_ptr<Objeto> r = leResultado(xml, *op);
        if (!r)
            return 0;
        if (op->nome == QLatin1String("AdicionarCarga")) {
            // The road of the load integration: the load's protocols.
            const tms::contratos::Retorno<tms::contratos::Protocolos> p(std::move(r));
            (void)p.CodigoMensagem();
            if (const auto o = p.Objeto())
                (void)(o->protocoloIntegracaoCarga() + o->protocoloIntegracaoPedido());
            return 0;
        }
        const tms::contratos::Retorno<QString> e(std::move(r));
        (void)e.CodigoMensagem();
        (void)e.Mensagem();
    } catch (const FormatError&) {
    } catch (const Fault&) {
    } catch (const std::invalid_argument&) {
        // Not a reply envelope: the typed reading refuses it.
    }
    return 0;
}

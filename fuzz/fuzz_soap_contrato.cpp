// A data-contract service's replies over any bytes: the envelope in either
// SOAP version, faults, and a result of every member kind, nested contracts
// (one that holds itself, for depth) and lists.
#include "net/Soap.h"
#include "net/soap/Codec.h"

#include <cstdint>

using namespace korva::net::soap;

namespace {

const QString kNs = nsContrato(QStringLiteral("RUD.WebService"));
// Declared ahead because kNos takes its address while kNo's own member list refers back to kNos.
// Initialisation runs top to bottom, so kNs, kEnum and the lists must stay above kNo, which uses
// them while it is built.
extern const DescricaoContrato kNo;
const DescricaoEnumeracao kEnum{QStringLiteral("Situacao"), kNs, {QStringLiteral("Todos"), QStringLiteral("Ação")}};
const DescricaoLista kNos{QStringLiteral("ArrayOfNo"), QStringLiteral("No"), kNs, Especie::Contrato, &kNo, nullptr};
const DescricaoLista kTextos{QStringLiteral("ArrayOfstring"), QStringLiteral("string"), nsArrays(), Especie::Texto, nullptr, nullptr};
const DescricaoLista kInts{QStringLiteral("ArrayOfint"), QStringLiteral("int"), nsArrays(), Especie::Int, nullptr, nullptr};
const DescricaoLista kEnums{QStringLiteral("ArrayOfSituacao"), QStringLiteral("Situacao"), kNs, Especie::Enumeracao, nullptr, &kEnum};
// Member J names kNo itself and L a list of it, so the input decides how deep a reply nests. kNo
// is still under construction when it is passed for J, so nothing may read its contents at that
// moment.
const DescricaoContrato kNo{QStringLiteral("No"), kNs,
    {membro(QStringLiteral("A"), Especie::Texto), membro(QStringLiteral("B"), Especie::Int), membro(QStringLiteral("C"), Especie::Long),
     membro(QStringLiteral("D"), Especie::Double), membro(QStringLiteral("E"), Especie::Booleano),
     membro(QStringLiteral("F"), Especie::Decimal), membro(QStringLiteral("G"), Especie::DataHora),
     membro(QStringLiteral("H"), Especie::Qualquer), membro(QStringLiteral("I"), Especie::Fluxo),
     membro(QStringLiteral("J"), kNo), membro(QStringLiteral("K"), kEnum), membro(QStringLiteral("L"), kNos),
     membro(QStringLiteral("M"), kTextos), membro(QStringLiteral("N"), kInts), membro(QStringLiteral("O"), kEnums)}};
const DescricaoOperacao kOp{QStringLiteral("Op"), {}, &kNo};
// Mirror of kOp: the contract is the single parameter and there is no result, so an object read
// through kOp can be written through this one.
const DescricaoOperacao kEco{QStringLiteral("Eco"), {membro(QStringLiteral("no"), kNo)}, nullptr};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        std::unique_ptr<Objeto> r = leResultado(xml, kOp);
        if (r) {
            // Whatever was read can be written again.
            std::vector<Valor> args;
            // Ownership moves into the argument and r is null from here on; the one value matches
            // kEco's one parameter.
            args.push_back(Valor::objeto(std::move(r)));
            (void)envelope(VersaoSoap::Soap12, kEco, args);
        }
    } catch (const FormatError&) {
    } catch (const Fault&) {
    }
    return 0;
}

// Report models (the system's JSON layout) over any bytes: read, or refused
// as a format the system does not support; never a crash. The model comes
// without queries, so the JSON, the header fields and the first band's
// elements are read, then the band's query is missing.
#include "framework/ModeloDocumento.h"
#include "framework/RelatorioModelo.h"

#include "db/Query.h"

#include <cstdint>

// The model's queries live in the document-model unit, which needs the whole
// module; an empty set is all this harness needs of it.
namespace korva {
ModeloDocumento::Consultas::Consultas(QObject* dono) : m_dono(dono) {}
ModeloDocumento::Consultas::~Consultas() = default;
QString ModeloDocumento::Consultas::nome(const db::Query* consulta) { return consulta->objectName(); }
} // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const korva::ModeloDocumento::Consultas semConsultas(nullptr);
    const QByteArray modelo(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        korva::RelatorioModelo r(modelo, semConsultas, QStringLiteral("Relatório"));
    } catch (const korva::RelatorioModelo::FormatoNaoSuportado&) {
    }
    return 0;
}

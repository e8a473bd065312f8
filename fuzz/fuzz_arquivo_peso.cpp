// Weight files and warehouse return files come from the scales and the
// warehouse: any line must be read or refused with a reason, never crash.
#include "billing/detalhe_romaneio/ArquivosRomaneio.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korva::arquivos_romaneio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The files are Latin-1 text; the first byte picks which reader.
    if (size == 0)
        return 0;
    const QString linha = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QString motivo;
    if (data[0] % 2 == 0) {
        if (const auto l = leLinhaPeso(linha, &motivo)) {
            (void)l->numeroCaixa();
            (void)l->idLote();
        } else if (motivo.isEmpty()) {
            std::abort(); // a refusal always says why
        }
        (void)numeroVirgula(linha);
    } else {
        // A warehouse layout of fixed fields over the line's first 40 columns.
        const QList<CampoLayout> layout = {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 7},
                                           {QStringLiteral("CODIGO_PRODUTO"), 8, 6},
                                           {QStringLiteral("QUANTIDADE"), 14, 6},
                                           {QStringLiteral("PESO"), 20, 8},
                                           {QStringLiteral("CODIGO_BARRAS"), 28, 13}};
        if (!leLinhaArmazem(layout, linha, &motivo) && motivo.isEmpty())
            std::abort();
    }
    return 0;
}

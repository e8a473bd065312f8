// The traceability export's link setting: any text either raises or gives
// only names that may be pasted into the entries query (a schema per server).
#include "integrations/safetrace/LigacoesSafeTrace.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression ligacao(QStringLiteral("^[A-Z0-9_]{1,63}$"));
    static const QRegularExpression servidor(QStringLiteral("^[a-z0-9_]{1,63}$"));
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QMap<QString, QString> m = korva::LigacoesSafeTrace(texto);
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (!ligacao.match(it.key()).hasMatch() || !servidor.match(it.value()).hasMatch())
                std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

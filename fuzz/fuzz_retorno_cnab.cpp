// Return files are bank input of fixed layout: any bytes must end in titles
// read or a clear refusal, never in a crash or a half-filled container.
#include "banking/engine/TgbCobranca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString arquivo = dir.filePath(QStringLiteral("retorno.ret"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    korva::TgbCobranca cob;
    cob.NomeArquivo = arquivo;
    try {
        if (cob.LerRetorno()) {
            // Reading back every title and the listing must hold too.
            for (int i = 0; i < cob.Titulos.Count(); ++i)
                (void)cob.Titulos.Items(i).NossoNumero.size();
            (void)cob.Relatorio();
        }
    } catch (const std::runtime_error&) {
        // A refusal: the container must be left without titles.
        if (cob.Titulos.Count() != 0)
            std::abort();
    }
    return 0;
}

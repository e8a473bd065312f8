// The stored boleto key of an approved account is read back from the
// database: any stored text is deciphered and split or refused, never crash.
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace korva;

// Deciphering needs the installation's key part: a value of the harness's
// own, in a settings file only its user may read, as the module requires.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("korva.ini"));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n");
        f.close();
    }
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    qputenv("KORVA_CONFIG", QFile::encodeName(arquivo));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString cifrada = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QString chave = CriptografaTexto(QStringLiteral("D"), cifrada, QString());
        (void)SeparaTexto(chave, QStringLiteral("|"));
    } catch (const std::exception&) {
        // a key that is no hexadecimal text is refused
    }
    return 0;
}

// The stored boleto key of an approved account is read back from the
// database: any stored text is deciphered and split or refused, never crash.
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace korva;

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

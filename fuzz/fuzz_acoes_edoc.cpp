// The document manager's replies to the centre's voiding and e-mail, over any
// bytes: the acceptance test, the refusal's text, the protocol and message of
// an accepted range, the e-mail reply as logged; and the export's file name
// from any key text, which must stay inside its folder.
#include "edoc/actions/U_eDoc_RetornoAcoes.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool aceita = inutilizacaoAceita(texto);
    try {
        validaExceptionInutilizacao(texto);
        if (!aceita)
            std::abort();
    } catch (const std::exception&) {
        if (aceita)
            std::abort();
    }
    if (aceita) {
        try {
            const TRetornoInutilizacao r = lerRetornoInutilizacao(texto);
            if (r.protocolo.isEmpty() || r.protocolo.contains(QLatin1Char(' ')))
                std::abort();
        } catch (const std::exception&) {
        }
    }
    textoRetornoEmail(texto);
    const QString pasta = QStringLiteral("/tmp/korva-xml");
    for (const QString& chave : {texto, texto.trimmed(), texto.left(44)}) {
        try {
            const QString arquivo = arquivoDaChave(pasta, chave, QStringLiteral("xml"));
            if (QDir::cleanPath(arquivo) != arquivo || !arquivo.startsWith(pasta + QLatin1Char('/')))
                std::abort();
        } catch (const std::exception&) {
        }
    }
    return 0;
}

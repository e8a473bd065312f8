// Document models (DOCX, ODT, RTF) over any bytes: recognised and filled, or
// refused with the model's error; never a crash.
#include "framework/PreencheDocumento.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray modelo(reinterpret_cast<const char*>(data), qsizetype(size));
    const korva::SubstituicoesDocumento subs{{QStringLiteral("<<NOME>>"), QStringLiteral("José & Cia <Ltda>")}};
    const korva::FormatoDocumento f = korva::FormatoDoConteudo(modelo);
    for (const korva::FormatoDocumento alvo : {f, korva::FormatoDocumento::Docx, korva::FormatoDocumento::Odt}) {
        try {
            korva::PreencheDocumento(alvo, modelo, subs);
        } catch (const korva::ErroDocumento&) {
        }
    }
    return 0;
}

#include "entry/Telas.h"
#include "entry/TelaCertificado.h"

#include <cstring>

namespace korva {

namespace {

struct Tela {
    const char* nome;
    void (*abre)();
};

// One row per screen; its opener does what the screen's own caller does
// (creates it, sets its fields, calls its entry method, frees it).
const Tela kTelas[] = {
    {nullptr, nullptr},
    // The manual-invoice screen's certificate and guide of its invoice.
    {"certificado", AbreTelaCertificado},
};

} // namespace

QStringList NomesTelas()
{
    QStringList nomes;
    for (const Tela& t : kTelas)
        if (t.nome)
            nomes << QString::fromLatin1(t.nome);
    return nomes;
}

} // namespace korva

using namespace korva;

extern "C" bool abre_tela(void*, const char* Nome)
{
    if (!Nome)
        return false;
    for (const Tela& t : kTelas)
        if (t.nome && std::strcmp(t.nome, Nome) == 0) {
            CarregaModulo();
            t.abre();
            return true;
        }
    return false;
}

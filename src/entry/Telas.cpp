#include "entry/Telas.h"

#include "finance/U_Titulo_Receber_Novo.h"
#include "ui/Dialogs.h"

#include <cstring>
#include <memory>

namespace korva {

namespace {

// The receivable titles list, as the financial menu opens it.
void abreTitulosReceber()
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(new TF_Titulo_Receber_Novo());
    F_Titulo_Receber_Novo = lista.get();
    ui::Dialogs::instance().showModal(lista.get());
}

struct Tela {
    const char* nome;
    void (*abre)();
};

// One row per screen; its opener does what the screen's own caller does
// (creates it, sets its fields, calls its entry method, frees it).
const Tela kTelas[] = {
    {"titulos-receber", abreTitulosReceber},
    {nullptr, nullptr},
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

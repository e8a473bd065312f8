#include "entry/Telas.h"

#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Dialogs.h"

#include <cstring>

namespace korva {

namespace {

// The order list, as the host's menu opens it.
void abrePedidos()
{
    TF_DigitacaoPedido tela;
    F_DigitacaoPedido = &tela;
    ui::Dialogs::instance().showModal(&tela);
    F_DigitacaoPedido = nullptr;
}

struct Tela {
    const char* nome;
    void (*abre)();
};

// One row per screen; its opener does what the screen's own caller does
// (creates it, sets its fields, calls its entry method, frees it).
const Tela kTelas[] = {
    {nullptr, nullptr},
    {"pedidos", abrePedidos},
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

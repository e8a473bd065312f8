// "&Gerar Romaneio" of the order list: the builder of the company's kind,
// restricted to the orders the list handed over in key 2.
#include "core/U_KORVA.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "shipping/romaneio/MontagemRomaneioSql.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

namespace {

void abre(TF_DigitacaoPedido& lista, bool carregamento, bool entregou)
{
    std::unique_ptr<TF_AdicionaPedidoRomaneio> tela;
    if (carregamento) {
        auto* t = new TF_AdicionaPedidoRomaneioCarregamento();
        F_AdicionaPedidoRomaneioCarregamento = t;
        tela.reset(t);
    } else {
        tela = std::make_unique<TF_AdicionaPedidoRomaneio>();
        F_AdicionaPedidoRomaneio = tela.get();
    }
    tela->vFiltro_digitacao_pedido = lista.vFiltro_digitacao_pedido;
    // The variant's queries have no marker: the hand-over changes nothing there.
    if (entregou)
        for (db::Query* q : {&tela->Q_PedidosRegiao, &tela->Q_PedidosEquipe})
            SubstituiSQL(*q, montagem_romaneio_sql::kFiltroPedidos, montagem_romaneio_sql::kFiltroClausulaIn);
    ui::Dialogs::instance().showModal(tela.get());
}

[[maybe_unused]] const bool s_registrada = (setAbreMontagemRomaneio(abre), true);

} // namespace

} // namespace korva

#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace korva {

// Shipping's transfer of shipped boxes between orders, as the cancellation
// dialog uses it: made with the dialog as owner for one call and released
// after it. The shipping screen itself comes with its subsystem.
class TF_ExportacaoProdutosExpedidos {
public:
    virtual ~TF_ExportacaoProdutosExpedidos() = default;
    // Sets the origin and destination orders and shows the transfer
    // modally; vFinalizadaTransferencia then tells whether every shipped box
    // was transferred.
    virtual void SetarPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    // Moves every shipped box of the destination back to the origin; false
    // when that fails.
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) = 0;

    bool vFinalizadaTransferencia = false;
};

using FabricaExportacaoProdutosExpedidos = std::function<std::unique_ptr<TF_ExportacaoProdutosExpedidos>(QWidget* dono)>;

// This version's transfer screen: a transfer answers "A função "Transferir
// Expedição" ainda não está disponível nesta versão."; an undo has nothing to
// move back.
std::unique_ptr<TF_ExportacaoProdutosExpedidos> ExportacaoProdutosExpedidosVersao(QWidget* dono);
// The screen the cancellation dialog makes (tests put a scripted one).
FabricaExportacaoProdutosExpedidos& fabricaExportacaoProdutosExpedidos();

} // namespace korva

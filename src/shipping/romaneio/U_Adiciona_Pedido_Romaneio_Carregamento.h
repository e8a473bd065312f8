#pragma once

#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio.h"

namespace korva {

// The builder of a company that loads by shared positions: every order
// (states R and E too) of the period, the load list's cost object, one
// position for the orders one addition attaches, no delivery inversion, and
// no closing while a load list is on screen.
class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
    Q_OBJECT
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(QWidget* parent = nullptr);
    ~TF_AdicionaPedidoRomaneioCarregamento() override;

    // Refuses with the category's message when an order of the key list has
    // another cost object than the load list.
    void VerificaObjetoCustoRomaneio(const QString& chaves, const QString& romaneio);
    // The cost-object check for the key list, then each order through the
    // overdue check into the load list at the given position.
    void IncluiPedidosRomaneioCarregamento(int n, int posicao, const QString& romaneio, const QString& chaves,
                                           const QList<double>& pedidos);
    bool FormClose() override;

protected:
    void adiciona(bool todos) override;
    QString sqlPeso() const override;
    void preparaEnvio(const QString&) override {}
    bool reabreExisteRomaneio() const override { return true; }
};

extern TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento;

} // namespace korva
